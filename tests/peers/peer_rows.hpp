#pragma once
// What the peer programs read and write: ISO dates ("2027-12-31") and a row's holidays.
#include <chrono>
#include <cstdio>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "daycount/holidays.hpp"

namespace peers {

inline std::chrono::sys_days isoDate(const std::string& text)
{
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d);
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d}};
}

inline std::string isoText(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// The rest of a row's words, each an ISO date, as the holidays of a count.
inline daycount::HolidayCalendar holidaysOfRow(std::istream& words)
{
    std::vector<daycount::HolidayList::Day> holidays;
    for (std::string holiday; words >> holiday;)
        holidays.push_back({isoDate(holiday), ""});
    daycount::HolidayCalendar calendar;
    calendar.add(std::make_shared<daycount::HolidayList>("", std::move(holidays)));
    return calendar;
}

}  // namespace peers
