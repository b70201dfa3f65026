#include "app/font_config_warm_up.hpp"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace {

// A new thread is often started on its creator's processor and shares it with Qt's start
// until the kernel spreads them, which can take milliseconds: the reader is kept off the
// processor the start runs on, where the program may use others.
void keepOffThisProcessor(std::jthread& thread)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0 ||
        !CPU_ISSET(here, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        reader_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
        return;
    }
    keepOffThisProcessor(reader_);
}

void FontConfigWarmUp::finish()
{
    if (reader_.joinable())
        reader_.join();
}
