#include "window/form/centring.hpp"

namespace form {

TwipPoint centredTopLeft(const TwipRect& screen, int outerWidth, int outerHeight)
{
    const float left = static_cast<float>(screen.width - outerWidth) / 2.0f;
    const float top = static_cast<float>(screen.height - outerHeight) / 2.0f;
    return {static_cast<float>(screen.left) + left, static_cast<float>(screen.top) + top};
}

}  // namespace form
