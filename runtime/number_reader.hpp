#pragma once
#include <string_view>
#include <variant>

namespace runtime {

// A leading number beyond the double range; `negative` when it lies below it ("-1e400").
struct BeyondDoubleRange {
    bool negative;
    bool operator==(const BeyondDoubleRange&) const = default;
};

using NumberReading = std::variant<double, BeyondDoubleRange>;

// Reads the number at the start of a text: leading blanks and tabs skipped, an optional
// sign, digits with "." as the decimal mark and an optional exponent ("1e300").
// A text without a leading number reads as 0; a number too small for a double reads as 0;
// one beyond the double range ("1e400", "-1e400") reads as BeyondDoubleRange, with its sign.
NumberReading readNumber(std::string_view text);

}  // namespace runtime
