#pragma once
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

// Qt's connection to the X server; null when Qt is not on xcb (offscreen, for one, offers
// the X11 interface without a connection).
inline xcb_connection_t* qtX11Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    return x11->connection();
}

// A reply from the X server, freed as libxcb wants.
template <class Reply> using OwnedReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The atoms of these names, asked for together in one round trip to the server; NONE for
// one the server did not answer.
template <std::size_t count>
std::array<xcb_atom_t, count> atomsNamed(xcb_connection_t* connection, const std::array<std::string_view, count>& names)
{
    std::array<xcb_intern_atom_cookie_t, count> cookies{};
    for (std::size_t i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, count> atoms{};
    for (std::size_t i = 0; i < count; ++i) {
        const OwnedReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr),
                                                        &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}
