#pragma once
#include <functional>
#include <optional>
#include <string>

// Which Qt platform to start on, from the session's environment, before Qt starts.
struct PlatformChoice {
    std::optional<std::string> platform;  // for QT_QPA_PLATFORM; empty: leave Qt's own choice
    std::optional<std::string> problem;   // why no window can be shown; then nothing starts
};

// `x11Display` and `waylandDisplay` are DISPLAY and WAYLAND_DISPLAY (null when unset);
// `chosen` is QT_QPA_PLATFORM. Where an X display is there, X11 comes first: there the
// window can place itself, which no Wayland client can. Qt's plugins are looked through
// only in a Wayland session, since the look is a noticeable part of the start.
PlatformChoice choosePlatform(const char* chosen, const char* x11Display, const char* waylandDisplay,
                              const std::function<bool()>& waylandPluginInstalled);
