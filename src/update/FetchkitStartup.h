#pragma once

// Start and stop of the download library for the application: the binding
// created with the working folder and the system proxy handed over, and all
// downloads stopped at exit (also on the immediate exit path).
class FetchkitStartup
{
public:
    static void run();
    static void stop();
};
