#pragma once
#include "window/form/design.hpp"

namespace form {

struct TwipPoint {
    float left, top;
    bool operator==(const TwipPoint&) const = default;
};

// Where a window of the given outer size (frame and title bar included) goes so that its
// middle lies on the middle of the screen. Computed in single precision and not bounded:
// a window larger than the screen gets a negative left or top.
TwipPoint centredTopLeft(const TwipRect& screen, int outerWidth, int outerHeight);

}  // namespace form
