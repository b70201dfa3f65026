#pragma once
#include <optional>
#include <string>

#include "daycount/exact_count.hpp"
#include "startup/options.hpp"

namespace startup {

// The exit status when the arguments cannot be used: an option or a holiday file that
// could not be read, or no last date for an answer on the console.
inline constexpr int badArgumentsStatus = 2;

// What the options bring to a computation besides the two input texts.
struct StartOptions {
    daycount::WorkingWeek week;          // for the exact count
    std::optional<std::string> problem;  // why the options or their holiday files could not be read
};

// The working week of the options, their holiday files read; a file that cannot be read
// is a problem as a bad option is.
StartOptions startOptionsFor(const Options& options);

}  // namespace startup
