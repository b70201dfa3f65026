#pragma once
#include <optional>
#include <string_view>

namespace runtime {

// Reads the number at the start of a text: leading blanks and tabs skipped, an optional
// sign, digits with "." as the decimal mark and an optional exponent ("1e300").
// A text without a leading number reads as 0; a number too small for a double reads as 0.
// Empty when the number lies beyond the double range ("1e400").
std::optional<double> readNumber(std::string_view text);

// Whether the text's leading number, as readNumber reads it, has a minus sign.
bool readsNegative(std::string_view text);

}  // namespace runtime
