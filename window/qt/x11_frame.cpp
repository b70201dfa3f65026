#include "window/qt/x11_frame.hpp"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace {

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The atoms asked for together, in one round trip to the server.
template <std::size_t count>
std::array<xcb_atom_t, count> atomsNamed(xcb_connection_t* connection, const std::array<std::string_view, count>& names)
{
    std::array<xcb_intern_atom_cookie_t, count> cookies{};
    for (std::size_t i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, count> atoms{};
    for (std::size_t i = 0; i < count; ++i) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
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
    const auto [supported, request, extents] = atomsNamed<3>(
        connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});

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
