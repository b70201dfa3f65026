#include "app/font_config_warm_up.hpp"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        reader_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

void FontConfigWarmUp::finish()
{
    if (reader_.joinable())
        reader_.join();
}
