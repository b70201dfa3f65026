#pragma once
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <vector>

struct IAccPropServices;

// What more a control has to say than its text: a tooltip for the mouse, and the
// description that screen readers read (the system's dynamic annotation of accessible
// properties). The common controls are loaded when the mouse first comes over the window,
// COM when an accessibility client first asks for it: neither costs the start anything.
class ControlDescriptions {
public:
    ControlDescriptions() = default;
    ~ControlDescriptions();
    ControlDescriptions(const ControlDescriptions&) = delete;
    ControlDescriptions& operator=(const ControlDescriptions&) = delete;

    // Empty text takes the description away.
    void set(HWND control, std::wstring text);
    // The mouse is over `window`, which holds the controls; `message` is its mouse message.
    void mouseOver(HWND window, const MSG& message);
    // An accessibility client asks for `window`'s objects: from now on they are described.
    void annotate(HWND window);
    // The control's place or size changed: its tooltip follows it.
    void moved(HWND control);

private:
    struct Entry {
        HWND control;
        std::wstring text;
    };
    void apply(const Entry& entry);

    std::vector<Entry> entries_;
    HWND window_ = nullptr;  // known once either has begun
    HWND tooltip_ = nullptr;
    IAccPropServices* annotations_ = nullptr;
    bool comStarted_ = false;
};
