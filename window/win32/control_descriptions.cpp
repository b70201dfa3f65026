#include "window/win32/control_descriptions.hpp"

#include <initguid.h>  // the accessibility GUIDs are defined here, not imported from a library
#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>

namespace {

template <class Function> Function* procedure(HMODULE module, const char* name)
{
    if (module == nullptr)
        return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The tool of a control: a rectangle of the window over it, since a label lets the mouse
// through to the window beneath.
TTTOOLINFOW toolOf(HWND window, HWND control, const std::wstring* text)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    GetWindowRect(control, &tool.rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&tool.rect), 2);
    tool.lpszText = text != nullptr ? const_cast<wchar_t*>(text->c_str()) : nullptr;
    return tool;
}

}  // namespace

ControlDescriptions::~ControlDescriptions()
{
    if (annotations_ != nullptr)
        annotations_->Release();
    if (comStarted_)
        if (auto* uninitialize = procedure<void WINAPI()>(GetModuleHandleW(L"ole32.dll"), "CoUninitialize"))
            uninitialize();
    if (tooltip_ != nullptr)
        DestroyWindow(tooltip_);
}

void ControlDescriptions::set(HWND control, std::wstring text)
{
    auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.control == control; });
    if (entry == entries_.end())
        entry = entries_.insert(entries_.end(), Entry{control, {}});
    entry->text = std::move(text);
    apply(*entry);
}

void ControlDescriptions::mouseOver(HWND window, const MSG& message)
{
    if (tooltip_ != nullptr)
        return;  // it watches the window's mouse messages itself
    window_ = window;
    const HMODULE commonControls = LoadLibraryW(L"comctl32.dll");
    auto* init = procedure<BOOL WINAPI(const INITCOMMONCONTROLSEX*)>(commonControls, "InitCommonControlsEx");
    if (init == nullptr)
        return;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    init(&classes);
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                               reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE)), nullptr);
    if (tooltip_ == nullptr)
        return;
    for (const Entry& entry : entries_)
        apply(entry);
    // The message that brought it here it is handed, having come before it watched.
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void ControlDescriptions::annotate(HWND window)
{
    if (annotations_ != nullptr || comStarted_)
        return;
    window_ = window;
    const HMODULE com = LoadLibraryW(L"ole32.dll");
    auto* initialize = procedure<HRESULT WINAPI(void*, DWORD)>(com, "CoInitializeEx");
    auto* create = procedure<HRESULT WINAPI(REFCLSID, IUnknown*, DWORD, REFIID, void**)>(com, "CoCreateInstance");
    if (initialize == nullptr || create == nullptr)
        return;
    comStarted_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&annotations_)))) {
        annotations_ = nullptr;
        return;
    }
    for (const Entry& entry : entries_)
        apply(entry);
}

void ControlDescriptions::moved(HWND control)
{
    if (tooltip_ == nullptr)
        return;
    TTTOOLINFOW tool = toolOf(window_, control, nullptr);
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ControlDescriptions::apply(const Entry& entry)
{
    // Each part only once it has begun.
    if (tooltip_ != nullptr) {
        TTTOOLINFOW tool = toolOf(window_, entry.control, &entry.text);
        SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (!entry.text.empty())
            SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    if (annotations_ != nullptr) {
        if (entry.text.empty())
            annotations_->ClearHwndProps(entry.control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                         &PROPID_ACC_DESCRIPTION, 1);
        else
            annotations_->SetHwndPropStr(entry.control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                         PROPID_ACC_DESCRIPTION, entry.text.c_str());
    }
}
