// The floor for a Win32 program: a window with the same eight native controls, sizes and
// fonts as zol.exe's, and no logic of its own.
#include <windows.h>

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HFONT boldFont(int pixels)
{
    return CreateFontW(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Microsoft Sans Serif");
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(RGB(192, 192, 192));
    windowClass.lpszClassName = L"bare";
    RegisterClassExW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, 369, 138};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"bare", L"bare", style, CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
    const struct {
        const wchar_t* className;
        const wchar_t* text;
        DWORD style;
        RECT place;
        bool large;
    } controls[] = {
        {L"BUTTON", L"E&xit", BS_PUSHBUTTON | WS_TABSTOP, {288, 92, 65, 33}, false},
        {L"STATIC", L" ZOL  =  341 days ", SS_CENTER, {155, 16, 150, 24}, true},
        {L"EDIT", L"12/31/2027", ES_CENTER | WS_TABSTOP, {16, 104, 81, 19}, false},
        {L"STATIC", L" Work =  293 days ", SS_CENTER, {153, 48, 150, 24}, true},
        {L"STATIC", L"Last Date", SS_LEFT, {16, 88, 65, 16}, false},
        {L"EDIT", L"6", ES_CENTER | WS_TABSTOP, {104, 104, 65, 19}, false},
        {L"STATIC", L"Days/Week", SS_LEFT, {104, 88, 73, 16}, false},
        {L"BUTTON", L"&Compute", BS_PUSHBUTTON | WS_TABSTOP, {216, 92, 65, 33}, false},
    };
    const HFONT small = boldFont(10);
    const HFONT large = boldFont(18);
    for (const auto& control : controls) {
        HWND handle = CreateWindowExW(control.className[0] == L'E' ? WS_EX_CLIENTEDGE : 0, control.className,
                                      control.text, WS_CHILD | WS_VISIBLE | control.style, control.place.left,
                                      control.place.top, control.place.right, control.place.bottom, window, nullptr,
                                      instance, nullptr);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(control.large ? large : small), FALSE);
    }
    ShowWindow(window, show);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
