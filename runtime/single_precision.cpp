#include "runtime/single_precision.hpp"

#include <cmath>
#include <limits>

namespace runtime {

std::optional<float> nearestSingle(double value)
{
    // Converting a double beyond the float range is undefined, so it is refused first;
    // the negated test also refuses NaN.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace runtime
