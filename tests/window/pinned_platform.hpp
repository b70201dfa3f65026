#pragma once
#include <vector>

#include "window/zol.hpp"

// The window's platform for tests: today is 26 January 1998, and every message is kept
// in `messages` instead of being shown.
inline ZolPlatform pinnedPlatform(std::vector<ZolPlatform::Message>& messages)
{
    using namespace std::chrono;
    return {.today = [] { return 1998y / January / 26; },
            .showMessage = [&messages](QWidget*, const ZolPlatform::Message& m) { messages.push_back(m); }};
}
