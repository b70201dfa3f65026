#include "window/qt/x11_frame.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "window/qt/x11_atoms.hpp"

namespace {

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): 18 fields, the flags first and the gravity last.
constexpr std::uint32_t hintFields = 18;
constexpr std::uint32_t gravityField = 17;
constexpr std::uint32_t gravityGiven = 1u << 9;  // PWinGravity

OwnedReply<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                              std::uint32_t longs)
{
    return {xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, name, XCB_ATOM_ANY, 0, longs), nullptr),
            &std::free};
}

}  // namespace

struct X11Frame::Atoms {
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t supported, request, extents, windowDesktop, currentDesktop;
};

std::unique_ptr<X11Frame> X11Frame::follow(QWidget& window, Listener listener)
{
    xcb_connection_t* connection = qtX11Connection();
    if (connection == nullptr)
        return nullptr;
    return std::unique_ptr<X11Frame>(new X11Frame(window, std::move(listener), connection));
}

X11Frame::X11Frame(QWidget& window, Listener listener, xcb_connection_t* connection)
    : window_(window), listener_(std::move(listener)), connection_(connection)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Frame::~X11Frame()
{
    if (holdingServer_) {
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
    }
    if (QCoreApplication* application = QCoreApplication::instance(); application != nullptr)
        application->removeNativeEventFilter(this);
}

void X11Frame::beforeFirstMapping()
{
    if (atoms_ != nullptr)
        return;  // mapped before
    // Made only now: a start that shows no window asks nothing of the server.
    const auto [supported, request, extents, windowDesktop, currentDesktop] =
        atomsNamed<5>(connection_, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                                    "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP"});
    atoms_ = std::make_unique<Atoms>(Atoms{static_cast<xcb_window_t>(window_.winId()),
                                           xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root,
                                           supported, request, extents, windowDesktop, currentDesktop});

    const auto features = property(connection_, atoms_->root, supported, 1024);
    if (!features || features->format != 32)
        return;  // no manager that follows the desktop conventions
    const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(features.get()));
    const auto* end = listed + xcb_get_property_value_length(features.get()) / 4;
    const auto lists = [&](xcb_atom_t atom) { return std::find(listed, end, atom) != end; };
    if (!lists(extents))
        return;  // a manager that tells no frame

    if (lists(request)) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = atoms_->window;
        message.type = request;
        xcb_send_event(connection_, 0, atoms_->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
        // Usually answered within a millisecond.
        using namespace std::chrono_literals;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (readMargins())
                return;
            std::this_thread::sleep_for(5ms);
        }
    }
    // Nobody else is served until the window has its gravity: the manager must not read its
    // hints in between Qt's writing them and the gravity being set. (Xwayland serves its
    // compositor all the same, and there KWin now and then reads them first.)
    xcb_grab_server(connection_);
    holdingServer_ = true;
}

void X11Frame::afterFirstMapping()
{
    if (!holdingServer_)
        return;
    if (const auto hints = property(connection_, atoms_->window, XCB_ATOM_WM_NORMAL_HINTS, hintFields);
        hints && hints->format == 32 && xcb_get_property_value_length(hints.get()) == hintFields * 4) {
        std::array<std::uint32_t, hintFields> fields{};
        std::copy_n(static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get())), hintFields,
                    fields.begin());
        fields[0] |= gravityGiven;
        fields[gravityField] = XCB_GRAVITY_CENTER;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, atoms_->window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, hintFields, fields.data());
    }
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
    holdingServer_ = false;
}

// The frame as the manager has set it; false while it has set none.
bool X11Frame::readMargins()
{
    const auto answer = property(connection_, atoms_->window, atoms_->extents, 4);
    if (!answer || answer->format != 32 || xcb_get_property_value_length(answer.get()) != 16)
        return false;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
    // left, right, top, bottom; a side beyond any screen is no frame.
    constexpr std::uint32_t widest = 32767;
    if (std::any_of(sides, sides + 4, [](std::uint32_t side) { return side > widest; }))
        return false;
    margins_ = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                        static_cast<int>(sides[3]));
    return true;
}

bool X11Frame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (atoms_ == nullptr || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Told to the window once Qt has handled the event itself.
    const auto tell = [this](const std::function<void()>& what) {
        if (what)
            QMetaObject::invokeMethod(&window_, what, Qt::QueuedConnection);
    };
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (changed->window == atoms_->window && changed->atom == atoms_->extents) {
            const QMargins before = margins_;
            if (changed->state == XCB_PROPERTY_DELETE || !readMargins())
                margins_ = QMargins();
            if (margins_ != before)
                tell(listener_.frameChanged);
        } else if (takenOff_ && ((changed->window == atoms_->window && changed->atom == atoms_->windowDesktop) ||
                                 (changed->window == atoms_->root && changed->atom == atoms_->currentDesktop))) {
            desktopSwitched_ = true;
        }
        break;
    }
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == atoms_->window && mapped_) {
            mapped_ = false;
            takenOff_ = true;
            desktopSwitched_ = false;
        }
        break;
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == atoms_->window) {
            const bool restored = takenOff_ && !desktopSwitched_;
            mapped_ = true;
            takenOff_ = false;
            if (restored)
                tell(listener_.restored);
        }
        break;
    default:
        break;
    }
    return false;  // Qt handles every event as ever
}
