#pragma once
#include <chrono>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace daycount {

// Days off besides the weekend: each day once, in order.
class HolidayList {
public:
    HolidayList() = default;
    // Any order; a day given twice is kept once.
    explicit HolidayList(std::vector<std::chrono::sys_days> days);

    // The holidays from `first` to `last`, both included.
    [[nodiscard]] std::span<const std::chrono::sys_days> within(std::chrono::sys_days first,
                                                                std::chrono::sys_days last) const;
    [[nodiscard]] std::size_t size() const { return days_.size(); }

private:
    std::vector<std::chrono::sys_days> days_;
};

// Why a holiday file gave no list; names the file and, for a bad line, its number and text.
struct HolidayProblem {
    std::string message;
    bool operator==(const HolidayProblem&) const = default;
};

// The dates of a holiday file's text, one a line as YYYY-MM-DD: blank lines and lines
// that begin with "#" are skipped, and anything after the date and a blank or tab is a
// comment ("2027-12-25 Christmas Day"). CR LF line ends and a UTF-8 byte-order mark are
// accepted. `fileName` names the file in a problem.
std::variant<std::vector<std::chrono::sys_days>, HolidayProblem> readHolidayDates(std::string_view text,
                                                                                 std::string_view fileName);

// The holidays of all the files together, or the first problem met: nothing is taken
// from a list with a bad line.
std::variant<HolidayList, HolidayProblem> readHolidayFiles(std::span<const std::string> paths);

}  // namespace daycount
