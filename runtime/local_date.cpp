#include "runtime/local_date.hpp"

#include <ctime>

namespace runtime {

// The standard library of our compilers has no time-zone database yet, so the local
// calendar date comes from the C library; this is the only platform-specific code.
std::chrono::year_month_day localDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    using namespace std::chrono;
    return year_month_day{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                          day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace runtime
