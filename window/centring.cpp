#include "window/centring.hpp"

#include <cmath>

namespace window {

QPoint centredTopLeft(const QRect& screen, const QSize& outer)
{
    const float left = static_cast<float>(screen.width() - outer.width()) / 2.0f;
    const float top = static_cast<float>(screen.height() - outer.height()) / 2.0f;
    return {screen.x() + static_cast<int>(std::lround(left)), screen.y() + static_cast<int>(std::lround(top))};
}

}  // namespace window
