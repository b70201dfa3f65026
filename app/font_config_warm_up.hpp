#pragma once

#include <thread>

// Reads the font configuration and its caches on a thread of its own while Qt loads its
// platform and connects to the display: the window's first font no longer waits for it.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    // Waits until the configuration is in place, so that Qt finds it and never reads it
    // a second time.
    void finish();

private:
    std::jthread reader_;
};
