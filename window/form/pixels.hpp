#pragma once
// The design's twips as the pixels of a screen of a given resolution.
#include "window/form/design.hpp"

namespace form {

struct PixelRect {
    int left, top, width, height;
    bool operator==(const PixelRect&) const = default;
};

// Twips to the nearest pixel at `dpi` pixels per inch: 15 twips a pixel at 96 dpi.
constexpr int pixels(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

// The engines' way back: pixels at `dpi` as twips, to the nearest; and a place the form
// computes in single precision (a centred corner) as the nearest pixel.
int twips(int pixels, int dpi);
int nearestPixel(float twips, int dpi);

// Where a control lies at `dpi`. A caption that would overlap the top of the field it
// captions is cut short there, so that the field is drawn whole whatever the stacking.
PixelRect pixelRect(const ControlDesign& control, int dpi);

}  // namespace form
