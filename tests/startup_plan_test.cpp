#include <gtest/gtest.h>

#include "printers.hpp"

#include "startup/startup_plan.hpp"
#include "startup/usage_message.hpp"

using startup::InputTexts;
using startup::planStartup;
using startup::StartupPlan;

namespace {

StartupPlan usage() { return {.showUsage = true, .inputs = std::nullopt}; }
StartupPlan fill(std::string lastDate, std::string daysPerWeek)
{
    return {.showUsage = false, .inputs = InputTexts{std::move(lastDate), std::move(daysPerWeek)}};
}
StartupPlan keepDesignTexts() { return {}; }

}  // namespace

TEST(StartupPlan, DecidesAndCutsTheArgumentText)
{
    const struct {
        std::string arguments;
        StartupPlan expected;
    } rows[] = {
        {"", usage()},
        {"?", usage()},
        {"/?", usage()},
        {"12/31/1998 /?", usage()},
        {"12/31/1998?", usage()},
        {"12/31/1998", fill("12/31/1998", "5")},
        {"12/31/1998 /6", fill("12/31/1998", "6")},
        {"12/31/1998  /6", fill("12/31/1998", "6")},       // cut at the first blank
        {"12/31/1998 /", fill("12/31/1998", "")},
        {"12/31/1998 /6 x", fill("12/31/1998", "6 x")},
        {"Dec 31 1998 /6", fill("Dec", "6")},
        {"/6 12/31/1998", fill("/6 12/31/1998", "5")},     // the slash comes before any blank
        {"12/31/1998/6", fill("12/31/1998/6", "5")},
        {" 12/31/1998 /6", fill("", "6")},                 // first blank at position 1
        {" 12/31/1998", fill(" 12/31/1998", "5")},         // whole text, leading blank kept
        {"12/31/1998 6", fill("12/31/1998 6", "5")},
        {" ", keepDesignTexts()},
        {"    ", keepDesignTexts()},
        {"\t", fill("\t", "5")},                           // a tab is not a blank
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("arguments: [" + row.arguments + "]");
        EXPECT_EQ(planStartup(row.arguments), row.expected);
    }
}

TEST(UsageMessage, IsBuiltFromItsPiecesWithCarriageReturns)
{
    EXPECT_EQ(startup::usageMessage(),
              "Usage: ZOL lastdate [/n]\r"
              "where lastdate is in MM/DD/YYYY between Jan 1, 1753 and Dec 31, 2078 and /n where "
              "n=1|2|3|4|5|6|7 refering to work days per week (default=5)\r\r"
              "eg. ZOL 8/16/1996 /6\r");
    EXPECT_EQ(startup::usageTitle, "ZOL Usage");
}
