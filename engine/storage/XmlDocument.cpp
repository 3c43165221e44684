/*
 * Converts between XML text and the XmlElement tree, with pugixml doing the parsing and printing.
 * Parse loads a pugi document and Convert copies it recursively into elements that own their
 * strings; Serialize goes the other way through Build. The typed getters fetch a pointer to the
 * text, null when missing, and read it with Number or ReadBool; the typed setters turn the value
 * into text and end in the string_view overload. Lookups by name scan the vectors in order.
 */
#include "engine/storage/XmlDocument.h"
#include <charconv>
#include <optional>
#include <pugixml.hpp>

namespace engine {
namespace {

// Once the first search finds a non-blank character the second must find one too, so the length
// cannot wrap: " 12 " gives b = 1, a last position of 2 and length 2. Blank text gives an empty
// view.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Succeeds only if the number fills the whole trimmed text: "12px" read as an int stops at 'p' and
// gives nullopt, as does a value out of T's range.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ReadBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// to_chars without a precision gives the shortest text that reads back exactly, such as "0.1" for
// 0.1f, and that fits the buffer with room to spare.
template <class T>
std::string WriteNumber(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// T is deduced from fallback, so the getter's own type sets the range: "3000000000" gives the
// fallback when that is a 32-bit int, and the number itself when it is an int64_t.
template <class T>
T Number(const std::string* text, T fallback) {
    if (!text) return fallback;
    return ReadNumber<T>(*text).value_or(fallback);
}

// depth is 1 for the root, so level 256 is accepted and 257 refused, which also bounds this
// recursion. On failure out is left partly filled and the caller must discard it.
bool Convert(const pugi::xml_node& node, XmlElement& out, int depth, std::string& error) {
    if (depth > XmlElement::MaxDepth) {
        error = "elements nested deeper than " + std::to_string(XmlElement::MaxDepth) + " levels";
        return false;
    }
    out.name = node.name();
    for (const pugi::xml_attribute& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
    for (const pugi::xml_node& child : node.children()) {
        // With pugixml's default options, text of white space alone makes no node, so the
        // indentation between elements does not end up in out.text.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out.text += child.value();
        } else if (child.type() == pugi::node_element) {
            // The reference from emplace_back stays valid during the call, since the recursion
            // adds to the child's own vector and not to this one.
            if (!Convert(child, out.children.emplace_back(), depth + 1, error)) return false;
        }
    }
    return true;
}

// The caller has already created node with its name. Text goes in ahead of the children, so an
// element read as "x", child b, "y" is written as "xy" and then b.
void Build(const XmlElement& element, pugi::xml_node& node) {
    for (const auto& [key, value] : element.attributes) node.append_attribute(key.c_str()).set_value(value.c_str());
    if (!element.text.empty()) node.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    for (const XmlElement& child : element.children) {
        pugi::xml_node c = node.append_child(child.name.c_str());
        Build(child, c);
    }
}

// pugixml may hand over the output in several pieces, so write appends.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

// The pointer aims into attributes, so adding or removing attributes can leave it dangling.
const std::string* XmlElement::FindAttribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute) return &value;
    return nullptr;
}

std::string XmlElement::GetAttribute(std::string_view attribute, std::string_view fallback) const {
    const std::string* v = FindAttribute(attribute);
    return v ? *v : std::string(fallback);
}
int XmlElement::GetIntAttribute(std::string_view a, int fallback) const { return Number(FindAttribute(a), fallback); }
int64_t XmlElement::GetInt64Attribute(std::string_view a, int64_t fallback) const { return Number(FindAttribute(a), fallback); }
float XmlElement::GetFloatAttribute(std::string_view a, float fallback) const { return Number(FindAttribute(a), fallback); }
double XmlElement::GetDoubleAttribute(std::string_view a, double fallback) const { return Number(FindAttribute(a), fallback); }
bool XmlElement::GetBoolAttribute(std::string_view a, bool fallback) const {
    const std::string* v = FindAttribute(a);
    return v ? ReadBool(*v).value_or(fallback) : fallback;
}

void XmlElement::SetAttribute(std::string_view attribute, std::string_view value) {
    for (auto& [key, old] : attributes)
        if (key == attribute) {
            old = value;
            return;
        }
    attributes.emplace_back(std::string(attribute), std::string(value));
}
void XmlElement::SetAttribute(std::string_view a, int value) { SetAttribute(a, WriteNumber(value)); }
void XmlElement::SetAttribute(std::string_view a, int64_t value) { SetAttribute(a, WriteNumber(value)); }
void XmlElement::SetAttribute(std::string_view a, float value) { SetAttribute(a, WriteNumber(value)); }
void XmlElement::SetAttribute(std::string_view a, double value) { SetAttribute(a, WriteNumber(value)); }
// The literals pick the const char* overload. Without that overload a pointer would convert to
// bool sooner than to string_view, and this method would call itself without end.
void XmlElement::SetAttribute(std::string_view a, bool value) { SetAttribute(a, value ? "true" : "false"); }

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// Casting const away is valid here because this overload runs only on a non-const element.
XmlElement* XmlElement::FindChild(std::string_view childName) {
    return const_cast<XmlElement*>(static_cast<const XmlElement*>(this)->FindChild(childName));
}

// The pointers aim into children and do not survive a change to that vector, such as an AddChild
// on this element.
std::vector<const XmlElement*> XmlElement::Children(std::string_view childName) const {
    std::vector<const XmlElement*> out;
    for (const XmlElement& c : children)
        if (c.name == childName) out.push_back(&c);
    return out;
}

// The reference lasts until children next grows or shrinks, so finish with one child before adding
// its sibling.
XmlElement& XmlElement::AddChild(std::string childName) { return children.emplace_back(std::move(childName)); }

// The text comes back untrimmed, and a child that is present but empty gives "", not the fallback;
// GetChildInt on the same child gives its fallback.
std::string XmlElement::GetChildText(std::string_view c, std::string_view fallback) const {
    const XmlElement* child = FindChild(c);
    return child ? child->text : std::string(fallback);
}

namespace {
const std::string* ChildText(const XmlElement& e, std::string_view c) {
    const XmlElement* child = e.FindChild(c);
    return child ? &child->text : nullptr;
}
}  // namespace

int XmlElement::GetChildInt(std::string_view c, int fallback) const { return Number(ChildText(*this, c), fallback); }
int64_t XmlElement::GetChildInt64(std::string_view c, int64_t fallback) const { return Number(ChildText(*this, c), fallback); }
float XmlElement::GetChildFloat(std::string_view c, float fallback) const { return Number(ChildText(*this, c), fallback); }
double XmlElement::GetChildDouble(std::string_view c, double fallback) const { return Number(ChildText(*this, c), fallback); }
bool XmlElement::GetChildBool(std::string_view c, bool fallback) const {
    const std::string* v = ChildText(*this, c);
    return v ? ReadBool(*v).value_or(fallback) : fallback;
}

// An existing child keeps its attributes and children; only its text is replaced.
void XmlElement::SetChildText(std::string_view c, std::string_view value) {
    XmlElement* child = FindChild(c);
    if (!child) child = &AddChild(std::string(c));
    child->text = value;
}
void XmlElement::SetChildText(std::string_view c, int value) { SetChildText(c, WriteNumber(value)); }
void XmlElement::SetChildText(std::string_view c, int64_t value) { SetChildText(c, WriteNumber(value)); }
void XmlElement::SetChildText(std::string_view c, float value) { SetChildText(c, WriteNumber(value)); }
void XmlElement::SetChildText(std::string_view c, double value) { SetChildText(c, WriteNumber(value)); }
void XmlElement::SetChildText(std::string_view c, bool value) { SetChildText(c, value ? "true" : "false"); }

XmlParseResult XmlElement::Parse(std::string_view text) {
    XmlParseResult result;
    pugi::xml_document doc;
    // The default options expand only the five predefined entities: no DOCTYPE entity can grow
    // a small file into a huge tree.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
        return result;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        result.error = "no root element";
        return result;
    }
    // pugixml accepts several top-level elements, so they are refused here. root is the first one,
    // which makes looking forward enough.
    for (pugi::xml_node n = root.next_sibling(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element) {
            result.error = "more than one root element";
            return result;
        }
    }
    if (!Convert(root, result.root, 1, result.error)) {
        // Drops the part of the tree that was built before the failure.
        result.root = XmlElement();
        return result;
    }
    result.ok = true;
    return result;
}

std::string XmlElement::Serialize(std::string_view indent) const {
    pugi::xml_document doc;
    // As the document holds its own declaration node, save does not add a default one.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node root = doc.append_child(name.c_str());
    Build(*this, root);
    StringWriter writer;
    // save takes a null-terminated string, which a string_view does not promise to be.
    std::string indentText(indent);
    unsigned flags = indent.empty() ? pugi::format_raw : pugi::format_indent;
    doc.save(writer, indentText.c_str(), flags, pugi::encoding_utf8);
    return writer.out;
}

}  // namespace engine
