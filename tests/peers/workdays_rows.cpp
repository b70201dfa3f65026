// Reads rows of "TODAY N MASK [HOLIDAY...]" (ISO dates; the mask as --weekend takes it) from
// standard input and writes the date N working days away for each, one a line, or "none",
// so that a peer can check many rows in one run.
#include <iostream>
#include <sstream>
#include <string>

#include "daycount/workdays_away.hpp"
#include "peer_rows.hpp"

int main()
{
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string today, mask;
        int n = 0;
        words >> today >> n >> mask;
        const daycount::HolidayCalendar calendar = peers::holidaysOfRow(words);
        const auto found =
            daycount::dateOfWorkingDays(n, peers::isoDate(today), *daycount::Weekend::fromMask(mask), calendar);
        const auto* day = std::get_if<std::chrono::sys_days>(&found);
        std::cout << (day ? peers::isoText(*day) : "none") << '\n';
    }
}
