#pragma once

// Whether the window system composes windows, so that see-through parts of a
// window show what lies below it. Windows always does; on X11 it takes a
// compositing manager, without which transparent pixels show black.
class Compositor
{
public:
    // GUI thread, after the application object exists.
    static bool isRunning();
};
