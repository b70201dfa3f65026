#include "startup/startup_plan.hpp"

#include "runtime/text_ops.hpp"

namespace startup {

using namespace runtime;

StartupPlan planStartup(std::string_view argumentText)
{
    if (positionOf(argumentText, "?") != 0 || argumentText.empty())
        return StartupPlan{.showUsage = true, .inputs = std::nullopt};

    // Blanks only: the inputs keep their design texts.
    if (withoutLeadingBlanks(argumentText).empty())
        return StartupPlan{};

    if (const auto slash = positionOf(argumentText, " /"); slash != 0) {
        // The date ends at the first blank, which may come before the one of " /".
        const auto blank = positionOf(argumentText, " ");
        return StartupPlan{
            .showUsage = false,
            .inputs = InputTexts{leftBytes(argumentText, blank - 1), bytesFrom(argumentText, slash + 2)}};
    }
    return StartupPlan{.showUsage = false, .inputs = InputTexts{std::string(argumentText), "5"}};
}

}  // namespace startup
