#pragma once
#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
struct xcb_connection_t;

// What the X11 window manager tells of a top-level window's frame, for centring the outer
// window: the frame as _NET_FRAME_EXTENTS gives it, asked for before the window is first
// mapped where the manager answers such a request, and followed on the window's events
// afterwards. Nothing else is taken for a frame: a size read off the window tree before
// the manager has built its frame can be 1 by 1 pixel.
//
// A manager that tells the frame only once it has put it on (KWin) is given the window
// with centre gravity instead (ICCCM 4.1.2.3): it then places the frame so that its middle
// lies on the middle of the client, and a client centred on the screen gets a centred
// frame from its first appearance, before anyone knows the frame's size.
class X11Frame : public QAbstractNativeEventFilter
{
public:
    struct Listener {
        std::function<void()> frameChanged;  // the manager set or changed the frame
        // The manager put the window back on the screen after taking it off, with no
        // desktop switched in between: a restore from the minimised state, told even when
        // the program heard of the minimise only once it was over.
        std::function<void()> restored;
    };

    // Null when Qt is not on X11.
    static std::unique_ptr<X11Frame> follow(QWidget& window, Listener listener);
    ~X11Frame() override;

    // Around the window's first mapping (its first show), so that its first place already
    // counts the frame. Before: asks for the frame, or takes hold of the server when the
    // manager will not tell it. After: gives the window centre gravity, and lets go.
    void beforeFirstMapping();
    void afterFirstMapping();

    // The frame's sides; zero until the manager tells them.
    [[nodiscard]] QMargins margins() const { return margins_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Atoms;
    X11Frame(QWidget& window, Listener listener, xcb_connection_t* connection);
    bool readMargins();

    QWidget& window_;
    Listener listener_;
    xcb_connection_t* connection_;
    std::unique_ptr<Atoms> atoms_;
    QMargins margins_;
    bool holdingServer_ = false;
    bool mapped_ = false;
    bool takenOff_ = false;        // unmapped by the manager since it was last mapped
    bool desktopSwitched_ = false;  // and a desktop was switched meanwhile
};
