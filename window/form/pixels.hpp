#pragma once
// The design's twips as the pixels of a screen of a given resolution.
#include "window/form/design.hpp"

namespace form {

struct PixelRect {
    int left, top, width, height;
    bool operator==(const PixelRect&) const = default;
};

// Twips as the nearest pixel at `dpi` pixels per inch, 15 twips a pixel at 96 dpi, halves
// away from zero: a size or place of the design, or one the form computes in single
// precision (a centred corner).
int nearestPixel(double twips, int dpi);

// The engines' way back: pixels at `dpi` as twips, to the nearest.
int twips(int pixels, int dpi);

// Where a control lies at `dpi`. A caption that would overlap the top of the field it
// captions is cut short there, so that the field is drawn whole whatever the stacking.
PixelRect pixelRect(const ControlDesign& control, int dpi);

}  // namespace form
