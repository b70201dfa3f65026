#include "runtime/number_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace runtime {

std::string writeNumber(double value)
{
    if (std::isnan(value))
        return " NaN";
    std::string text(1, std::signbit(value) && value != 0.0 ? '-' : ' ');
    if (std::isinf(value))
        return text + "Infinity";
    if (value == 0.0)
        return text + '0';

    // A whole number below 1E+15 has at most fifteen digits and is written exactly as an
    // integer, without the tables that rounding to a precision reads (some 190 KiB).
    if (const double magnitude = std::fabs(value); magnitude < 1e15 && std::trunc(magnitude) == magnitude) {
        std::array<char, 16> whole{};
        const auto end =
            std::to_chars(whole.data(), whole.data() + whole.size(), static_cast<std::int64_t>(magnitude)).ptr;
        return text.append(whole.data(), end);
    }

    // Fifteen significant digits, rounded once: "d.dddddddddddddde+XX".
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const auto e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, e - 2);
    int exponent = 0;
    const char* exponentStart = scientific.data() + e + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, scientific.data() + scientific.size(), exponent);
    // The largest doubles would round up past the double range and no longer read back;
    // they are written as the largest fifteen-digit number that stays inside it.
    if (exponent == 308 && digits > "179769313486231")
        digits = "179769313486231";
    digits.erase(digits.find_last_not_of('0') + 1);

    if (exponent >= 15 || exponent < -4) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int size = std::abs(exponent);
        if (size < 10)
            text += '0';
        text += std::to_string(size);
        return text;
    }
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
}

}  // namespace runtime
