#pragma once

// Quits the application and ends the process at once with exit code 0,
// without returning to the event loop or running further clean-up.
void exitApplication();
