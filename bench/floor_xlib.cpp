// The X server's floor: a raw Xlib window of ZOL's size, filled grey, and nothing else.
#include <X11/Xlib.h>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    const int screen = DefaultScreen(display);
    XColor grey{};
    grey.red = grey.green = grey.blue = 0xC0C0;
    XAllocColor(display, DefaultColormap(display, screen), &grey);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 369, 138, 0,
                                              BlackPixel(display, screen), grey.pixel);
    XStoreName(display, window, "floor");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, grey.pixel);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == Expose)
            XFillRectangle(display, window, gc, 0, 0, 369, 138);
    }
}
