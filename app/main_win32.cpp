#include <windows.h>

#include "runtime/command_line.hpp"
#include "runtime/local_date.hpp"
#include "window/win32/zol_window.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    ZolWindow window(instance, runtime::argumentText(GetCommandLineW()), runtime::localDate);
    return window.run();
}
