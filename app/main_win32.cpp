#include <windows.h>

#include <cstdlib>

#include "runtime/command_line.hpp"
#include "runtime/local_date.hpp"
#include "window/win32/win32_forms_engine.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // The C run time's wide arguments, split from the UTF-16 command line (GetCommandLineW)
    // without passing through the ANSI code page; no shell library is loaded for it.
    Win32FormsEngine engine(instance, runtime::argumentText(__argc, __wargv), runtime::localDate);
    return engine.run();
}
