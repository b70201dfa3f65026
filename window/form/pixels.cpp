#include "window/form/pixels.hpp"

#include <algorithm>
#include <cmath>

namespace form {

int twips(int pixels, int dpi)
{
    return static_cast<int>(std::lround(static_cast<double>(pixels) * 1440.0 / dpi));
}

int nearestPixel(float twips, int dpi)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

PixelRect pixelRect(const ControlDesign& control, int dpi)
{
    const TwipRect& r = control.rect;
    PixelRect rect{pixels(r.left, dpi), pixels(r.top, dpi), pixels(r.width, dpi), pixels(r.height, dpi)};
    if (control.captionOf) {
        const int fieldTop = pixels(design(*control.captionOf).rect.top, dpi);
        if (rect.top < fieldTop)
            rect.height = std::min(rect.height, fieldTop - rect.top);
    }
    return rect;
}

}  // namespace form
