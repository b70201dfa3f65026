#pragma once
#include <optional>

namespace runtime {

// The nearest single-precision value; empty when the value lies beyond the single range.
std::optional<float> nearestSingle(double value);

}  // namespace runtime
