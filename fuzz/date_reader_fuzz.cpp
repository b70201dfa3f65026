// A date that the reader accepts is a real day of the years 1 to 9999.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "runtime/date_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace std::chrono;
    const auto reading = runtime::readDate(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* date = std::get_if<year_month_day>(&reading)) {
        FUZZ_CHECK(date->ok());
        FUZZ_CHECK(date->year() >= year{1} && date->year() <= year{9999});
    }
    return 0;
}
