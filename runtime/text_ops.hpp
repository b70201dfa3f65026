#pragma once
// Text operations with 1-based character positions: position 0 means "not found".
#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

// 1-based position of the first occurrence of `what` in `text`, exact match; 0 when absent.
std::size_t positionOf(std::string_view text, std::string_view what);

// The first n characters (all of them when the text is shorter).
std::string leftChars(std::string_view text, std::size_t n);

// The characters from 1-based position p to the end; empty when p is past the end.
std::string charsFrom(std::string_view text, std::size_t p);

// The text without its leading blanks.
std::string withoutLeadingBlanks(std::string_view text);

// A one-character text of the given character code.
std::string charFromCode(unsigned char code);

// The text with each line break (CR, LF, or CR LF) written as `lineBreak`.
std::string withLineBreaks(std::string_view text, std::string_view lineBreak);

}  // namespace runtime
