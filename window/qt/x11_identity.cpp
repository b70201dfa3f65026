#include "window/qt/x11_identity.hpp"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "window/icons/zol_icon_sizes.hpp"
#include "window/qt/x11_atoms.hpp"

namespace {

// The whole pages of an image that has been sent: they are read once, and go back to the
// file they came from instead of staying in memory.
void letGo(std::span<const std::uint32_t> image)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(image.data()) + page - 1) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(image.data() + image.size()) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace

void tellX11Desktop(QWidget& window)
{
    xcb_connection_t* connection = qtX11Connection();
    if (connection == nullptr)
        return;
    const auto atoms = atomsNamed<4>(
        connection, {"_NET_WM_ICON", "_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID", "UTF8_STRING"});
    if (std::find(atoms.begin(), atoms.end(), xcb_atom_t{XCB_ATOM_NONE}) != atoms.end())
        return;
    const auto [icon, kdeDesktopFile, gtkApplicationId, utf8] = atoms;
    const auto xWindow = static_cast<xcb_window_t>(window.winId());

    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    if (!entry.isEmpty())
        for (const xcb_atom_t property : {kdeDesktopFile, gtkApplicationId})
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xWindow, property, utf8, 8,
                                static_cast<std::uint32_t>(entry.size()), entry.constData());
    // After the 32 pixels Qt has put there: the property holds one image after another.
    for (const auto image : zolIconSizes)
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, xWindow, icon, XCB_ATOM_CARDINAL, 32,
                            static_cast<std::uint32_t>(image.size()), image.data());
    xcb_flush(connection);  // written out: the images are no longer read
    for (const auto image : zolIconSizes)
        letGo(image);
}
