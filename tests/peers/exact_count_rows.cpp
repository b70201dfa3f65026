// Reads rows of "FIRST LAST MASK [HOLIDAY...]" (ISO dates; the mask as --weekend takes it)
// from standard input and writes the exact count of each, one a line, so that a peer can
// check many rows in one run.
#include <iostream>
#include <sstream>
#include <string>

#include "daycount/exact_count.hpp"
#include "peer_rows.hpp"

int main()
{
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string first, last, mask;
        words >> first >> last >> mask;
        const daycount::HolidayCalendar calendar = peers::holidaysOfRow(words);
        const auto count = daycount::countWorkingDays(peers::isoDate(first), peers::isoDate(last),
                                                      *daycount::Weekend::fromMask(mask), calendar);
        std::cout << count.workingDays << '\n';
    }
}
