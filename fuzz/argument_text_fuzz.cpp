// Any argument text either asks for the usage message or yields input texts cut from it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.hpp"
#include "startup/startup_plan.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto plan = startup::planStartup(text);
    if (plan.showUsage) {
        FUZZ_CHECK(text.empty() || text.find('?') != std::string_view::npos);
        FUZZ_CHECK(!plan.inputs);
        return 0;
    }
    FUZZ_CHECK(!text.empty() && text.find('?') == std::string_view::npos);
    if (!plan.inputs) {
        FUZZ_CHECK(text.find_first_not_of(' ') == std::string_view::npos);
        return 0;
    }
    const auto& [lastDate, daysPerWeek] = *plan.inputs;
    if (text.find(" /") == std::string_view::npos) {
        FUZZ_CHECK(lastDate == text && daysPerWeek == "5");
    } else {
        FUZZ_CHECK(text.starts_with(lastDate) && text.ends_with(daysPerWeek));
        FUZZ_CHECK(lastDate.find(' ') == std::string::npos);
    }
    return 0;
}
