#include "window/qt/access_letter.hpp"

#include <QKeyEvent>

#include <linux/input-event-codes.h>

#include <utility>

namespace {

// The kernel names its key codes after the letters of a US keyboard; XKB, on X11 and on
// Wayland alike, numbers the same keys 8 higher.
constexpr quint32 xkbKeycodeOffset = 8;
constexpr std::pair<int, char> usLetters[] = {
    {KEY_A, 'a'}, {KEY_B, 'b'}, {KEY_C, 'c'}, {KEY_D, 'd'}, {KEY_E, 'e'}, {KEY_F, 'f'}, {KEY_G, 'g'},
    {KEY_H, 'h'}, {KEY_I, 'i'}, {KEY_J, 'j'}, {KEY_K, 'k'}, {KEY_L, 'l'}, {KEY_M, 'm'}, {KEY_N, 'n'},
    {KEY_O, 'o'}, {KEY_P, 'p'}, {KEY_Q, 'q'}, {KEY_R, 'r'}, {KEY_S, 's'}, {KEY_T, 't'}, {KEY_U, 'u'},
    {KEY_V, 'v'}, {KEY_W, 'w'}, {KEY_X, 'x'}, {KEY_Y, 'y'}, {KEY_Z, 'z'},
};

}  // namespace

std::optional<char> accessLetterOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char>('a' + (key - Qt::Key_A));
    for (const auto& [code, letter] : usLetters)
        if (event.nativeScanCode() == static_cast<quint32>(code) + xkbKeycodeOffset)
            return letter;
    return std::nullopt;
}
