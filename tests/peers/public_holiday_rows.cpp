// Writes the public holidays of a region, so that a peer can check every year of it in one
// run: "public_holiday_rows regions" gives every code, one a line; "public_holiday_rows CODE
// FIRST LAST" the holidays of the years FIRST to LAST, one a line as "YYYY-MM-DD<tab>name".
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "daycount/public_holidays/regions.hpp"
#include "peer_rows.hpp"

namespace ph = daycount::public_holidays;

int main(int argc, char** argv)
{
    using namespace std::chrono;
    if (argc == 2 && std::string(argv[1]) == "regions") {
        for (const ph::Country* country : ph::countries()) {
            std::printf("%s\n", std::string(country->code).c_str());
            for (const ph::StoredSubdivision& subdivision : country->subdivisions)
                std::printf("%s-%s\n", std::string(country->code).c_str(), std::string(subdivision.code).c_str());
        }
        return 0;
    }
    if (argc != 4)
        return 2;
    const auto region = ph::findRegion(argv[1]);
    if (const auto* problem = std::get_if<ph::RegionProblem>(&region)) {
        std::fprintf(stderr, "%s\n", problem->message.c_str());
        return 2;
    }
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    std::vector<daycount::Holiday> holidays;
    ph::RegionHolidays(std::get<ph::Region>(region))
        .collect(sys_days{year{first} / January / 1}, sys_days{year{last} / December / 31}, holidays);
    for (const auto& holiday : holidays)
        std::printf("%s\t%s\n", peers::isoText(holiday.date).c_str(), holiday.name.c_str());
    return 0;
}
