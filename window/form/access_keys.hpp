#pragma once
#include <optional>

#include "window/form/design.hpp"

namespace form {

// The control whose access key is this letter, in either case: the letter after the "&" in
// its design text ("E&xit" has x). Alt and that letter clicks it.
std::optional<ControlId> accessKeyOwner(char letter);

}  // namespace form
