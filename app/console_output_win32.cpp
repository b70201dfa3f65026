#include "app/console_output_win32.hpp"

#include <string>

#include "runtime/wide_text.hpp"

namespace {

bool usable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

bool hasStandardOutput()
{
    return usable(GetStdHandle(STD_OUTPUT_HANDLE));
}

bool writeToStandard(DWORD which, std::string_view text)
{
    const HANDLE handle = GetStdHandle(which);
    if (!usable(handle))
        return false;
    if (text.empty())
        return true;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = runtime::wide(text);
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != FALSE;
    }
    DWORD written = 0;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE &&
           written == text.size();
}

int writeAnswer(const console::Answer& answer)
{
    if (!writeToStandard(STD_OUTPUT_HANDLE, answer.out))
        return console::computationFailed;
    writeToStandard(STD_ERROR_HANDLE, answer.err);
    return answer.status;
}
