#include "runtime/number_reader.hpp"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace runtime {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal order of magnitude of a plain decimal number such as "0.00123e-5": positive
// means at least 1, so an out-of-range reading can be told apart as overflow or underflow.
long long magnitudeOf(std::string_view number)
{
    std::size_t i = 0;
    while (i < number.size() && number[i] == '0')
        ++i;
    long long integerDigits = 0;
    for (; i < number.size() && isDigit(number[i]); ++i)
        ++integerDigits;
    long long fractionZeros = 0;
    if (i < number.size() && number[i] == '.') {
        ++i;
        if (integerDigits == 0)
            for (; i < number.size() && number[i] == '0'; ++i)
                ++fractionZeros;
        while (i < number.size() && isDigit(number[i]))
            ++i;
    }
    long long exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '-' || number[i] == '+'))
            ++i;
        // Saturate: any exponent this large is out of range either way.
        for (; i < number.size() && isDigit(number[i]); ++i)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (number[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return integerDigits > 0 ? integerDigits + exponent : exponent - fractionZeros;
}

}  // namespace

std::optional<double> readNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only a digit or a decimal mark followed by a digit starts a number; this keeps
    // words such as "inf" and "nan" from being read as numbers.
    const bool startsNumber = i < text.size() && (isDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() &&
                                                                       isDigit(text[i + 1])));
    if (!startsNumber)
        return 0.0;

    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (magnitudeOf(std::string_view(first, static_cast<std::size_t>(end - first))) > 0)
            return std::nullopt;
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace runtime
