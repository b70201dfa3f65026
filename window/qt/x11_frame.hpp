#pragma once
#include <QMargins>

#include <optional>

class QWidget;

// The frame that the X11 window manager will put around a top-level window that is not yet
// mapped, asked of the manager beforehand (_NET_REQUEST_FRAME_EXTENTS), so that the window
// can be centred with its frame before it first appears. Empty when Qt is not on X11, when
// no window manager that answers such a request runs, or when it does not answer in time.
std::optional<QMargins> frameBeforeMapping(QWidget& window);
