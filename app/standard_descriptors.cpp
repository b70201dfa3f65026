#include "app/standard_descriptors.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

ClosedStandardStreams openClosedStandardDescriptors()
{
    ClosedStandardStreams closed;
    bool* const wasClosed[] = {&closed.input, &closed.output, &closed.error};
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        *wasClosed[descriptor] = true;
        // The lowest free number is taken, and the ones below are open by now.
        int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened == -1)  // no /dev/null (a bare chroot): a place holder that no write reaches
            opened = open("/", O_PATH);
        if (opened != -1 && opened != descriptor)
            close(opened);
    }
    return closed;
}
