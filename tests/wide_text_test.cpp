#include <gtest/gtest.h>

#include <string>

#include "runtime/wide_text.hpp"

using runtime::utf8;
using runtime::wide;

TEST(WideText, UTF8AndUTF16TurnIntoEachOther)
{
    const struct {
        std::string utf8;
        std::wstring utf16;
    } rows[] = {
        {"", L""},
        {"12/31/1998 /6", L"12/31/1998 /6"},
        {"D\xC3\xA9""c", L"D\u00E9c"},
        {"\xF0\x9F\x93\x85", L"\U0001F4C5"},  // outside the BMP: a surrogate pair
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(wide(row.utf8), row.utf16);
        EXPECT_EQ(utf8(row.utf16), row.utf8);
    }
}

TEST(WideText, InvalidUTF8BecomesTheReplacementCharacter)
{
    EXPECT_EQ(wide("a\xC3"), L"a\uFFFD");         // a sequence cut short
    EXPECT_EQ(wide("\xFF""b"), L"\uFFFD" L"b");  // a byte that UTF-8 never uses
}
