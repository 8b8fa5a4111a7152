/*
 * Opens its own connection to the display and sends WM_DELETE_WINDOW to the root's direct children
 * that are viewable, leaving each program to close itself.
 */
#include "tests/Desktop/CloseButton.h"

#include <X11/Xlib.h>

#include <span>
#include <stdexcept>

void pressCloseButton(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) throw std::runtime_error("cannot open the display " + displayName);

    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    for (const Window window : std::span(windows, count)) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        // Unmapped windows, and those with an unmapped ancestor, get no message.
        if (attributes.map_state != IsViewable) continue;

        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFree(windows);
    // Sending only queues the events; closing the connection also flushes them to the server.
    XCloseDisplay(display);
}
