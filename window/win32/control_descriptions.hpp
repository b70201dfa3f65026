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
// properties). The common controls and COM are loaded only once the window has been
// shown, so that they cost its start nothing.
class ControlDescriptions {
public:
    ControlDescriptions() = default;
    ~ControlDescriptions();
    ControlDescriptions(const ControlDescriptions&) = delete;
    ControlDescriptions& operator=(const ControlDescriptions&) = delete;

    // Empty text takes the description away.
    void set(HWND control, std::wstring text);
    // From now on the descriptions are given: `window` holds the controls.
    void attach(HWND window);
    // The control's place or size changed: its tooltip follows it.
    void moved(HWND control);

private:
    struct Entry {
        HWND control;
        std::wstring text;
    };
    void apply(const Entry& entry);

    std::vector<Entry> entries_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    IAccPropServices* annotations_ = nullptr;
    bool comStarted_ = false;
};
