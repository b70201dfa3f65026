#include "window/qt/x11_frame.hpp"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "window/qt/x11_atoms.hpp"

namespace {

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): 18 fields, the flags first and the gravity last.
constexpr std::uint32_t hintFields = 18;
constexpr std::uint32_t gravityField = 17;
constexpr std::uint32_t gravityGiven = 1u << 9;  // PWinGravity
constexpr std::uint32_t positionGiven = 1u << 0 | 1u << 2;  // USPosition, PPosition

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
    shownDesktop_ = desktopShown();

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
    mapsItself_ = true;
}

void X11Frame::mapInPlace()
{
    if (!std::exchange(mapsItself_, false))
        return;
    // The manager reads the hints as soon as the window asks to be mapped, and Qt's own
    // show writes them again, with static gravity, right before it maps: the window is
    // mapped here first, with centre gravity, and Qt's show finds it mapped. A server grab
    // would not keep KWin on Wayland from reading Qt's hints, since Xwayland serves its
    // compositor through a grab.
    setGravity(XCB_GRAVITY_CENTER);
    xcb_map_window(connection_, atoms_->window);
    xcb_flush(connection_);
    // Placed once the manager has mapped it into its frame, within milliseconds.
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 500; ++attempt) {
        const auto cookie = xcb_get_window_attributes(connection_, atoms_->window);
        const OwnedReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection_, cookie, nullptr), &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            break;
        std::this_thread::sleep_for(1ms);
    }
    centreGravity_ = false;  // Qt's show gives it static gravity again
}

QRect X11Frame::clientRect() const
{
    const double scale = window_.devicePixelRatioF();
    const auto inScreenPixels = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    const QRect logical = window_.geometry();
    const QRect fromQt(inScreenPixels(logical.x()), inScreenPixels(logical.y()), inScreenPixels(logical.width()),
                       inScreenPixels(logical.height()));
    if (atoms_ == nullptr)
        return fromQt;  // no window on the server yet
    const auto geometry = xcb_get_geometry(connection_, atoms_->window);
    const auto onRoot = xcb_translate_coordinates(connection_, atoms_->window, atoms_->root, 0, 0);
    const OwnedReply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(connection_, geometry, nullptr), &std::free);
    const OwnedReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection_, onRoot, nullptr), &std::free);
    if (!size || !place)
        return fromQt;
    return {place->dst_x, place->dst_y, size->width, size->height};
}

QRect X11Frame::screenRect(const QScreen& screen) const
{
    // One screen is the whole root window; of several, Qt's keeps the corner and scales the
    // size, to a pixel at most.
    const QRect logical = screen.geometry();
    if (QGuiApplication::screens().size() == 1) {
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        return {0, 0, root->width_in_pixels, root->height_in_pixels};
    }
    const double scale = screen.devicePixelRatio();
    return {logical.topLeft(), QSize(static_cast<int>(std::lround(logical.width() * scale)),
                                     static_cast<int>(std::lround(logical.height() * scale)))};
}

void X11Frame::moveClient(QPoint topLeft)
{
    if (atoms_ == nullptr) {  // no window on the server yet: Qt's pixels will do until then
        const double scale = window_.devicePixelRatioF();
        window_.move(static_cast<int>(std::lround(topLeft.x() / scale)),
                     static_cast<int>(std::lround(topLeft.y() / scale)));
        return;
    }
    // The centre gravity was for the first mapping: a manager that honours it (KWin) would
    // read this request as one to move by half the frame.
    if (centreGravity_)
        setGravity(XCB_GRAVITY_STATIC);
    const std::array<std::uint32_t, 2> place{static_cast<std::uint32_t>(topLeft.x()),
                                             static_cast<std::uint32_t>(topLeft.y())};
    xcb_configure_window(connection_, atoms_->window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
    xcb_flush(connection_);
}

// The window's WM_NORMAL_HINTS as Qt wrote them, with `edit` applied to their fields.
template <class Edit> void X11Frame::editHints(Edit edit)
{
    const auto hints = property(connection_, atoms_->window, XCB_ATOM_WM_NORMAL_HINTS, hintFields);
    if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) != hintFields * 4)
        return;
    std::array<std::uint32_t, hintFields> fields{};
    std::copy_n(static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get())), hintFields, fields.begin());
    edit(fields);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, atoms_->window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, hintFields, fields.data());
}

void X11Frame::setGravity(std::uint32_t gravity)
{
    editHints([gravity](auto& fields) {
        fields[0] |= gravityGiven;
        fields[gravityField] = gravity;
    });
    centreGravity_ = gravity == XCB_GRAVITY_CENTER;
}

// The desktop shown and the one the window is on, as one number to compare.
std::uint32_t X11Frame::desktopShown() const
{
    const auto number = [this](xcb_window_t window, xcb_atom_t atom) -> std::uint32_t {
        const auto value = property(connection_, window, atom, 1);
        if (!value || value->format != 32 || xcb_get_property_value_length(value.get()) != 4)
            return 0xffff;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(value.get())) & 0xffff;
    };
    return number(atoms_->root, atoms_->currentDesktop) << 16 | number(atoms_->window, atoms_->windowDesktop);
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
        } else if ((changed->window == atoms_->window && changed->atom == atoms_->windowDesktop) ||
                   (changed->window == atoms_->root && changed->atom == atoms_->currentDesktop)) {
            if (takenOff_)
                desktopSwitched_ = true;
            // Activating a window may set the desktop shown to the same one again.
            const std::uint32_t shown = desktopShown();
            desktopSwitchedSinceAsked_ = desktopSwitchedSinceAsked_ || shown != shownDesktop_;
            shownDesktop_ = shown;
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
            // Placed now, the window's first place is told no more: a manager that reads it
            // again when it shows the window again (mutter, back on its desktop) would put a
            // window the user has moved back there.
            if (!placed_)
                editHints([](auto& fields) { fields[0] &= ~positionGiven; });
            placed_ = true;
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
