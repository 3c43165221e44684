/*
 * Exercises XmlElement, a tree of named elements with attributes, text and children, through
 * parsing, typed reading, building and writing. Parse hands back a success flag, an error text and
 * the root together, so tests check the flag before they use the tree. The typed getters return
 * the caller's fallback for values that are missing or do not fit. The last tests cover damaged
 * input, tolerated oddities, entity definitions and the nesting limit.
 */
#include "engine/storage/XmlDocument.h"
#include <gtest/gtest.h>

using engine::XmlElement;

namespace {

// The shape of a pixel-art progress file: attributes, repeated elements and element texts.
constexpr const char* Progress = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- saved progress -->
<Progress version="2" name="Cat &amp; Dog" done="true" zoom=" 1.5 ">
  <Width>32</Width>
  <Height>24</Height>
  <Cell x="1" y="2" color="3"/>
  <Cell x="4" y="5" color="6"/>
  <Note><![CDATA[a <raw> note]]></Note>
</Progress>
)";

TEST(XmlDocument, ParsesAttributesChildrenAndTexts) {
    auto r = XmlElement::Parse(Progress);
    ASSERT_TRUE(r.ok) << r.error;
    const XmlElement& root = r.root;
    EXPECT_EQ(root.name, "Progress");
    ASSERT_EQ(root.attributes.size(), 4u);
    EXPECT_EQ(root.attributes[1].first, "name");
    EXPECT_EQ(root.GetAttribute("name"), "Cat & Dog");
    EXPECT_EQ(root.GetIntAttribute("version"), 2);
    EXPECT_TRUE(root.GetBoolAttribute("done"));
    // The attribute holds " 1.5 ", so blanks around a number must be ignored.
    EXPECT_EQ(root.GetFloatAttribute("zoom"), 1.5f);
    EXPECT_EQ(root.GetChildInt("Width"), 32);
    EXPECT_EQ(root.GetChildInt64("Height"), 24);
    // CDATA is taken literally: "<raw>" stays text and does not become a child.
    EXPECT_EQ(root.GetChildText("Note"), "a <raw> note");
    auto cells = root.Children("Cell");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->GetIntAttribute("color"), 6);
    // Width, Height, two Cells and Note.
    EXPECT_EQ(root.children.size(), 5u);  // the comment is not an element
}

TEST(XmlDocument, TypedReadersFallBack) {
    XmlElement e("E");
    e.attributes = {{"word", "abc"}, {"partial", "12abc"}, {"big", "99999999999"}, {"fraction", "2.5"},
                    {"yes", "1"}, {"maybe", "perhaps"}, {"plus", "+7"}, {"empty", ""}};
    struct Case { const char* attribute; int asInt; bool asBool; };
    // A number must fill the whole text and fit the type: "12abc" is not 12, 2.5 is not cut to 2,
    // and 99999999999 falls back instead of wrapping. The attribute called "yes" holds "1", which
    // reads both as 1 and as true.
    for (const Case& c : std::vector<Case>{{"word", -1, false}, {"partial", -1, false}, {"big", -1, false},
                                           {"fraction", -1, false}, {"yes", 1, true}, {"maybe", -1, false},
                                           {"plus", 7, false}, {"empty", -1, false}, {"missing", -1, false}}) {
        EXPECT_EQ(e.GetIntAttribute(c.attribute, -1), c.asInt) << c.attribute;
        EXPECT_EQ(e.GetBoolAttribute(c.attribute, false), c.asBool) << c.attribute;
    }
    // The text that was too large for an int fits in 64 bits.
    EXPECT_EQ(e.GetInt64Attribute("big"), 99999999999);
    EXPECT_EQ(e.GetDoubleAttribute("fraction"), 2.5);
    EXPECT_EQ(e.GetFloatAttribute("word", 9), 9);
    EXPECT_EQ(e.GetChildInt("Missing", 4), 4);
    EXPECT_EQ(e.GetChildText("Missing", "none"), "none");
}

TEST(XmlDocument, BuildSerializeParseRoundTrip) {
    XmlElement root("Save");
    root.SetAttribute("name", "quotes \" & <tags>");
    root.SetAttribute("count", 3);
    root.SetAttribute("stamp", int64_t{-9000000000000000000});
    root.SetAttribute("zoom", 0.1f);
    // One third has no exact binary form, so the equality check after parsing passes only if
    // enough digits are written.
    root.SetAttribute("precise", 1.0 / 3.0);
    root.SetAttribute("open", false);
    root.SetAttribute("count", 4);  // replaced in place
    root.SetChildText("Title", "Zoë's <picture>");
    root.SetChildText("Score", 12);
    // Overwrites the 12: the read after each round trip must give 13.
    root.SetChildText("Score", 13);
    XmlElement& cell = root.AddChild("Cell");
    cell.SetAttribute("x", 1);
    cell.AddChild("Empty");
    // Indentation must not come back as element text, or the parsed tree would differ from root.
    // The empty indent also puts everything on one line.
    for (const char* indent : {"  ", "\t", ""}) {
        std::string text = root.Serialize(indent);
        // A backward search limited to position 0 is a test for a prefix.
        EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
        auto back = XmlElement::Parse(text);
        ASSERT_TRUE(back.ok) << back.error << "\n" << text;
        EXPECT_EQ(back.root, root) << text;
        EXPECT_EQ(back.root.GetFloatAttribute("zoom"), 0.1f);
        EXPECT_EQ(back.root.GetDoubleAttribute("precise"), 1.0 / 3.0);
        EXPECT_EQ(back.root.GetChildInt("Score"), 13);
    }
    EXPECT_EQ(root.Serialize("").find('\n'), std::string::npos);
    // Title is one level below the root, so it gets exactly one indent.
    EXPECT_NE(root.Serialize("  ").find("\n  <Title>"), std::string::npos);
    EXPECT_NE(root.Serialize().find("zoom=\"0.1\""), std::string::npos);
}

TEST(XmlDocument, MalformedTextIsAnError) {
    // Covers input with no element, unclosed and mismatched tags, an unquoted attribute, an open
    // comment, a name starting with a digit, two roots, and a declaration with no root.
    for (const char* bad : {"", "   ", "just text", "<a>", "<a></b>", "<a x=1/>", "<a><!-- open", "<1a/>", "<a/><b/>", "<?xml version=\"1.0\"?>"}) {
        auto r = XmlElement::Parse(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
        // A failed parse gives a nameless root, so a half-read tree cannot be taken for a result.
        EXPECT_TRUE(r.root.name.empty()) << bad;
    }
}

TEST(XmlDocument, ForgivingWhereHarmless) {
    // Strict XML refuses both a repeated attribute and an undeclared entity. Here the first x wins
    // and the entity stays as literal text.
    auto r = XmlElement::Parse(R"(<a x="1" x="2">&nbsp;text</a>)");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.GetIntAttribute("x"), 1);
    EXPECT_EQ(r.root.text, "&nbsp;text");
}

TEST(XmlDocument, EntityDefinitionsDoNotExpand) {
    // A file may declare entities; none of them grows the tree.
    const char* bomb = R"(<?xml version="1.0"?>
<!DOCTYPE r [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>
<r>&b;</r>)";
    auto r = XmlElement::Parse(bomb);
    // Refusing the document is fine as well. If it is accepted, a full expansion of b would give
    // 10 times 10, or 100 characters, which the limit just excludes.
    if (r.ok) {
        EXPECT_LT(r.root.text.size(), 100u);
    }
}

TEST(XmlDocument, DeepNestingIsRefused) {
    // nest(2) gives "<a><a></a></a>".
    auto nest = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<a>";
        for (int i = 0; i < depth; ++i) s += "</a>";
        return s;
    };
    // The limit is inclusive: exactly MaxDepth levels still parse.
    EXPECT_TRUE(XmlElement::Parse(nest(XmlElement::MaxDepth)).ok);
    // Input this deep must end in an error; handling it by plain recursion could exhaust the
    // stack.
    auto r = XmlElement::Parse(nest(100000));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nested deeper"), std::string::npos) << r.error;
}

}  // namespace
