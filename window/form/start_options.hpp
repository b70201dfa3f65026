#pragma once
#include "startup/options.hpp"
#include "window/form/zol.hpp"

namespace form {

// What the options bring to the window, the holiday files read; a file that cannot be
// read is a problem as a bad option is.
StartOptions startOptionsFor(const startup::Options& options);

}  // namespace form
