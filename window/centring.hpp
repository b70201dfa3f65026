#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace window {

// Where a window of the given outer size (frame and title bar included) goes so that its
// middle lies on the middle of the screen. Computed in single precision and not bounded:
// a window larger than the screen gets a negative left or top.
QPoint centredTopLeft(const QRect& screen, const QSize& outer);

}  // namespace window
