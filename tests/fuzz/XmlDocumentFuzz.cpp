// XML text: parsing never throws or crashes, the typed readers take any attribute or child
// text, and a parsed tree serializes, indented or on one line, to text that parses again.
#include "engine/storage/XmlDocument.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::XmlElement;

namespace {
void ReadTyped(const XmlElement& e, int depth) {
    for (const auto& [name, value] : e.attributes) {
        e.GetIntAttribute(name);
        e.GetInt64Attribute(name);
        e.GetFloatAttribute(name);
        e.GetDoubleAttribute(name);
        e.GetBoolAttribute(name);
    }
    for (const XmlElement& c : e.children) {
        e.GetChildInt(c.name);
        e.GetChildInt64(c.name);
        e.GetChildFloat(c.name);
        e.GetChildDouble(c.name);
        e.GetChildBool(c.name);
        if (depth < 8) ReadTyped(c, depth + 1);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::XmlParseResult parsed = XmlElement::Parse(fuzz::Text(data, size));
    if (!parsed.ok) return 0;
    ReadTyped(parsed.root, 0);
    fuzz::Expect(XmlElement::Parse(parsed.root.Serialize()).ok, "an indented serialization does not parse");
    fuzz::Expect(XmlElement::Parse(parsed.root.Serialize("")).ok, "a one-line serialization does not parse");
    return 0;
}
