// Any holiday file's text is read or refused with its line named, and the exact count with
// the dates read agrees with a count day by day.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "daycount/exact_count.hpp"
#include "daycount/holidays.hpp"
#include "fuzz_check.hpp"
#include "holiday_dates_check.hpp"

using namespace std::chrono;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the weekend.
    std::string mask;
    for (int i = 0; i < 7; ++i)
        mask += (data[0] >> i) & 1 ? '1' : '0';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto dates = checkedHolidayDates(text);
    if (!dates || dates->empty())
        return 0;
    const auto& read = *dates;

    daycount::HolidayCalendar holidays;
    holidays.add(std::make_shared<daycount::HolidayList>("f", read));
    const auto [low, high] = std::minmax_element(read.begin(), read.end(),
                                                 [](const auto& a, const auto& b) { return a.date < b.date; });
    const sys_days first = low->date - days{3};
    const sys_days last = high->date + days{3};
    if (last - first > days{20000})
        return 0;
    const auto weekend = *daycount::Weekend::fromMask(mask);
    int expected = 0;
    for (sys_days day = first; day <= last; day += days{1})
        if (!weekend.isDayOff(weekday{day}) && holidays.within(day, day).empty())
            ++expected;
    FUZZ_CHECK(daycount::countWorkingDays(first, last, weekend, holidays).workingDays == expected);
    FUZZ_CHECK(daycount::countWorkingDays(last, first, weekend, holidays).workingDays == -expected);
    return 0;
}
