/*
 * Tests BreakLines on invented glyph widths, so no font is involved. Items turns a string into one
 * width and space flag per character, and Broken cuts the same string by the returned index
 * ranges, so expected lines can be written as plain text.
 */
#include <gtest/gtest.h>
#include <string>
#include "engine/ui/text/LineBreaker.h"

using namespace engine;

namespace {

// Every letter is 10 px wide, a space 5 px.
std::vector<BreakItem> Items(const std::string& s) {
    std::vector<BreakItem> items;
    for (char c : s) items.push_back({c == ' ' ? 5.0f : 10.0f, c == ' '});
    return items;
}

std::vector<std::string> Broken(const std::string& s, float maxWidth, bool* brokeWord = nullptr) {
    LineBreaks b = BreakLines(Items(s), maxWidth);
    if (brokeWord) *brokeWord = b.brokeWord;
    std::vector<std::string> out;
    // The end index is exclusive, and characters in no range, such as spaces at a break, vanish
    // from the result.
    for (const BrokenLine& l : b.lines) out.push_back(s.substr(l.begin, l.end - l.begin));
    return out;
}

}  // namespace

TEST(LineBreaker, WrapsAtSpacesAndCutsLongWords) {
    using V = std::vector<std::string>;
    struct Case { std::string text; float width; V lines; bool brokeWord; };
    // "a bcdefgh" at 40: "a bc" takes 35 and d would make 45, so the line ends at the space,
    // leaving "a". The rest is 70 wide with no space in it, so it is cut after four letters into
    // "bcde" and "fgh". A negative width turns wrapping off.
    for (const Case& c : std::vector<Case>{
             {"aa bb cc", 50, {"aa bb", "cc"}, false},
             {"aa bb cc", 45, {"aa bb", "cc"}, false},     // exactly full still fits
             {"aa bb cc", 44, {"aa", "bb", "cc"}, false},
             {"aa bb cc", -1, {"aa bb cc"}, false},
             {"aa   bb", 30, {"aa", "bb"}, false},         // spaces hang and vanish at the break
             {"abcdefg", 30, {"abc", "def", "g"}, true},
             {"a bcdefgh", 40, {"a", "bcde", "fgh"}, true},
             {" bcd", 28, {"", "bc", "d"}, true},          // what follows a space break is cut too
             {"abc", 0, {"a", "b", "c"}, true},            // one glyph per line at least
             {"", 50, {""}, false},
         }) {
        bool broke = false;
        EXPECT_EQ(Broken(c.text, c.width, &broke), c.lines) << c.text << " @" << c.width;
        EXPECT_EQ(broke, c.brokeWord) << c.text << " @" << c.width;
    }
}

TEST(LineBreaker, WidthExcludesTrailingSpaces) {
    // "ab" and two spaces take 30, c makes 40 and d 50, which is over 45, so "cd" moves down. Each
    // line then measures 20, without the 10 or 5 px of spaces behind it.
    LineBreaks b = BreakLines(Items("ab  cd "), 45);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_FLOAT_EQ(b.lines[0].width, 20);
    EXPECT_FLOAT_EQ(b.lines[1].width, 20);
}
