#pragma once

class QWidget;

// Tells the X11 desktop what the window is: the desktop entry it belongs to
// (_KDE_NET_WM_DESKTOP_FILE, _GTK_APPLICATION_ID: the application's desktop file name,
// which this Qt does not pass on by itself), and its icon in the larger and smaller sizes
// beside Qt's own 32 pixels (_NET_WM_ICON), so that docks and task switchers, scaled or
// not, show it crisp. The sizes go to the X server straight from the program's image,
// where a QIcon would copy each of them three times on the way. Does nothing when Qt is
// not on X11; call it once Qt has made the native window, before it is first shown.
void tellX11Desktop(QWidget& window);
