/*
 * Feeds a table of byte strings through DecodeUtf8 and compares the resulting code points.
 */
#include <gtest/gtest.h>
#include "engine/ui/text/Utf8.h"

using namespace engine;

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    constexpr char32_t R = ReplacementCharacter;
    struct Case { const char* name; std::string in; std::u32string out; };
    // A cut-off but so far valid prefix yields one R for the whole prefix (E2 82 gives one), while
    // overlong, surrogate and out-of-range forms yield one for each byte (ED A0 80 gives three).
    for (const Case& c : std::vector<Case>{
             {"ascii", "Ab1", U"Ab1"},
             {"two three four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xA8", U"\u00E9\u20AC\U0001F3A8"},
             {"stray continuation", "a\x80" "b", {U'a', R, U'b'}},
             {"truncated at end", "a\xE2\x82", {U'a', R}},
             {"truncated before ascii", "\xE2\x82" "A", {R, U'A'}},
             {"overlong", "\xC0\x80\xE0\x80\x80", {R, R, R, R, R}},
             {"surrogate", "\xED\xA0\x80", {R, R, R}},
             {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
             {"bad lead", "\xFF\xFE", {R, R}},
             {"nul kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
         }) {
        EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.name;
    }
}
