/*
 * Opens its own connection to the named X display and copies the pixels of the first viewable
 * child of the root window whose _NET_WM_PID matches the program. X errors do not end the process
 * meanwhile: a handler installed around the walk records them in one flag, which is cleared before
 * a picture is requested and read after a sync. Flag and handler belong to the whole process, so
 * two calls must not overlap.
 */
#include "tests/Desktop/WindowPicture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/core/Color.h"

using namespace engine;

namespace {

/// Xlib's own handler ends the process at the first error.
bool failed = false;

int noteFailure(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // Masks out one colour and shifts it down by the mask's trailing zeros: pixel 0x123456 with
    // mask 0xFF00 gives 0x3400, then 0x34.
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

/// The process that the window says it belongs to; 0 when it says none.
pid_t programOf(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left,
                           &value) != Success)
        return 0;
    // Xlib hands out each 32 bits of a property as a long.
    const pid_t program =
        type == XA_CARDINAL && format == 32 && count == 1 ? static_cast<pid_t>(*reinterpret_cast<long*>(value)) : 0;
    if (value) XFree(value);
    return program;
}

std::optional<Image> pictureOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    // A window that is not mapped, or has an unmapped ancestor, has no contents to read.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return std::nullopt;
    // Drops an error left by an earlier window, which would otherwise spoil this picture.
    failed = false;
    // XDestroyImage is a macro.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> shown(
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    // Waits until the server has answered everything, so that a late error is noted before the
    // flag is read.
    XSync(display, False);
    if (!shown || failed) return std::nullopt;
    Image picture(attributes.width, attributes.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(shown.get(), x, y);
            picture.at(x, y) = {channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                                channel(pixel, shown->blue_mask), kOpaque};
        }
    return picture;
}

}  // namespace

std::optional<Image> pictureOfWindow(const std::string& displayName, pid_t program) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    if (!display) throw std::runtime_error("cannot open the display " + displayName);
    const XErrorHandler earlier = XSetErrorHandler(noteFailure);

    std::optional<Image> picture;
    Window root = 0;
    Window parent = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &windows, &count);
    // A match that yields no picture does not end the search, since a program may own several
    // windows.
    for (const Window window : std::span(windows, count))
        if (!picture && programOf(display.get(), window) == program) picture = pictureOf(display.get(), window);
    XFree(windows);
    XSetErrorHandler(earlier);
    return picture;
}
