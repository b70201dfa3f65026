#pragma once

#include <optional>
#include <string>

// Whether the process's limits leave the window program what it needs to start. Qt, GLib
// and fontconfig do not survive a descriptor or an allocation that fails while they
// start: they hang, abort or crash, or Qt blames the display. A soft limit below the need
// is raised, as far as the hard limit allows; what is still missing is told, naming the
// limit, for the program to end with instead of starting.
std::optional<std::string> windowResourcesProblem();
