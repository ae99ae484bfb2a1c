#pragma once

#include <functional>

// Notices the X display going away (a logout on many desktops). Qt's xcb plugin then
// prints a warning and calls exit() from inside the event loop, so neither aboutToQuit
// nor any destructor of the app runs. The warning passes through the message handler
// first: there, on the main thread and with the broken connection confirmed, the given
// step runs once, before Qt ends the process.
class DisplayConnectionWatch {
public:
    // Chains to the message handler in place; the step must not touch the display.
    static void install(std::function<void()> onLost);
    static void uninstall();

    // True once the app's X connection has broken; false on other platforms.
    static bool isConnectionBroken();
};
