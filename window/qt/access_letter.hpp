#pragma once
#include <optional>

class QKeyEvent;

// The letter that a key pressed with Alt stands for as an access key: the key's own letter
// where the active layout types a Latin one, or else the letter that the same key has on a
// US keyboard, by its physical place, as Windows reads access keys in a Russian or Greek
// layout. Empty for a key that has no letter either way.
std::optional<char> accessLetterOf(const QKeyEvent& event);
