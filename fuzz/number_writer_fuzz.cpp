// Any double is written, and a finite one reads back within fifteen significant digits.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.hpp"
#include "runtime/number_reader.hpp"
#include "runtime/number_writer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    if (size != sizeof value)
        return -1;
    std::memcpy(&value, data, sizeof value);
    const std::string text = runtime::writeNumber(value);
    FUZZ_CHECK(!text.empty() && (text[0] == ' ' || text[0] == '-'));
    if (!std::isfinite(value))
        return 0;
    FUZZ_CHECK(text.size() <= 22);
    const auto reading = runtime::readNumber(text);
    const double* back = std::get_if<double>(&reading);
    FUZZ_CHECK(back != nullptr);
    // Fifteen digits carry a relative error of at most 5e-15; subnormals hold fewer digits.
    const double tolerance = std::fmax(std::fabs(value) * 1e-14, DBL_TRUE_MIN * 2);
    FUZZ_CHECK(std::fabs(*back - value) <= tolerance);
    return 0;
}
