#pragma once

// Quits the application and ends the process at once with exit code 0,
// without returning to the event loop or running further clean-up. The
// registered exit steps run first, in order.
void exitApplication();

// A step exitApplication runs before ending the process (e.g. stopping the
// download library), registered by subsystems above the core. GUI thread.
void addExitStep(void (*step)());
