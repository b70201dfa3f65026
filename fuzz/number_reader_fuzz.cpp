// The number reader gives a finite number or reports one beyond the double range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "runtime/number_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto reading = runtime::readNumber(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const double* value = std::get_if<double>(&reading))
        FUZZ_CHECK(std::isfinite(*value));
    return 0;
}
