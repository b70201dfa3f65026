#include "window/qt/x11_frame.hpp"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Owned<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                         std::uint32_t longs)
{
    return {xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, name, XCB_ATOM_ANY, 0, longs), nullptr),
            &std::free};
}

}  // namespace

std::optional<QMargins> frameBeforeMapping(QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");

    // Only a window manager that says it answers is asked; without one nobody would.
    const auto features = property(connection, root, supported, 1024);
    if (!features || features->format != 32)
        return std::nullopt;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(features.get()));
    const int count = xcb_get_property_value_length(features.get()) / 4;
    if (std::find(atoms, atoms + count, request) == atoms + count)
        return std::nullopt;

    const auto xWindow = static_cast<xcb_window_t>(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xWindow;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (const auto answer = property(connection, xWindow, extents, 4);
            answer && answer->format == 32 && xcb_get_property_value_length(answer.get()) == 16) {
            const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
            return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                            static_cast<int>(sides[3]));
        }
        std::this_thread::sleep_for(5ms);
    }
    return std::nullopt;
}
