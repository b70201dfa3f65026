#include "window/form/pixels.hpp"

#include <algorithm>
#include <cmath>

namespace form {

int nearestPixel(double twips, int dpi)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

int twips(int pixels, int dpi)
{
    return static_cast<int>(std::lround(static_cast<double>(pixels) * 1440.0 / dpi));
}

PixelRect pixelRect(const ControlDesign& control, int dpi)
{
    const TwipRect& r = control.rect;
    PixelRect rect{nearestPixel(r.left, dpi), nearestPixel(r.top, dpi), nearestPixel(r.width, dpi),
                   nearestPixel(r.height, dpi)};
    if (control.captionOf) {
        const int fieldTop = nearestPixel(design(*control.captionOf).rect.top, dpi);
        if (rect.top < fieldTop)
            rect.height = std::min(rect.height, fieldTop - rect.top);
    }
    return rect;
}

}  // namespace form
