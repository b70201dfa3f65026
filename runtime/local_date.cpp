#include "runtime/local_date.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include <ctime>
#endif

namespace runtime {

using namespace std::chrono;

// The standard library of our compilers has no time-zone database yet, so the local
// calendar date comes from the system.
year_month_day localDate()
{
#ifdef _WIN32
    // The system's own local time: the C run time would follow a POSIX-style TZ variable.
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return year_month_day{year{local.wYear}, month{local.wMonth}, day{local.wDay}};
#else
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                          day{static_cast<unsigned>(local.tm_mday)}};
#endif
}

}  // namespace runtime
