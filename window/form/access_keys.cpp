#include "window/form/access_keys.hpp"

namespace form {

namespace {

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<ControlId> accessKeyOwner(char letter)
{
    for (const ControlDesign& control : controls) {
        const auto mark = control.text.find('&');
        if (mark != std::string_view::npos && mark + 1 < control.text.size() &&
            lowered(control.text[mark + 1]) == lowered(letter))
            return control.id;
    }
    return std::nullopt;
}

}  // namespace form
