// A small XML element tree of our own, so no parser's types leak into the rest of the app.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlParseResult;

/// One element: its name, attributes in document order, child elements and text. The text is
/// the element's own character data (CDATA included) joined; where text and children mix, their
/// interleaving is not kept. Comments, processing instructions and the DOCTYPE are dropped.
/// The parser is forgiving where no harm comes of it: an unknown entity such as &nbsp; stays
/// as written, and of a repeated attribute the first counts.
///
/// The typed readers trim white space and give the fallback for a missing or unreadable value:
/// integers in decimal, floats in the "C" locale, bools as true/false/1/0. Floats are written
/// in their shortest form that reads back to the same value, bools as true/false.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;

    XmlElement() = default;
    explicit XmlElement(std::string elementName) : name(std::move(elementName)) {}

    /// The attribute's value, or nullptr.
    const std::string* FindAttribute(std::string_view attribute) const;
    std::string GetAttribute(std::string_view attribute, std::string_view fallback = "") const;
    int GetIntAttribute(std::string_view attribute, int fallback = 0) const;
    int64_t GetInt64Attribute(std::string_view attribute, int64_t fallback = 0) const;
    float GetFloatAttribute(std::string_view attribute, float fallback = 0) const;
    double GetDoubleAttribute(std::string_view attribute, double fallback = 0) const;
    bool GetBoolAttribute(std::string_view attribute, bool fallback = false) const;

    /// Replaces the value in place or appends the attribute.
    void SetAttribute(std::string_view attribute, std::string_view value);
    void SetAttribute(std::string_view attribute, const char* value) { SetAttribute(attribute, std::string_view(value)); }
    void SetAttribute(std::string_view attribute, int value);
    void SetAttribute(std::string_view attribute, int64_t value);
    void SetAttribute(std::string_view attribute, float value);
    void SetAttribute(std::string_view attribute, double value);
    void SetAttribute(std::string_view attribute, bool value);

    /// The first child of that name, or nullptr.
    const XmlElement* FindChild(std::string_view childName) const;
    XmlElement* FindChild(std::string_view childName);
    /// Every child of that name, in order.
    std::vector<const XmlElement*> Children(std::string_view childName) const;
    XmlElement& AddChild(std::string childName);

    /// The text of the first child of that name, read as the type; the fallback when missing.
    std::string GetChildText(std::string_view childName, std::string_view fallback = "") const;
    int GetChildInt(std::string_view childName, int fallback = 0) const;
    int64_t GetChildInt64(std::string_view childName, int64_t fallback = 0) const;
    float GetChildFloat(std::string_view childName, float fallback = 0) const;
    double GetChildDouble(std::string_view childName, double fallback = 0) const;
    bool GetChildBool(std::string_view childName, bool fallback = false) const;

    /// Sets the text of the first child of that name, adding the child when missing.
    void SetChildText(std::string_view childName, std::string_view value);
    void SetChildText(std::string_view childName, const char* value) { SetChildText(childName, std::string_view(value)); }
    void SetChildText(std::string_view childName, int value);
    void SetChildText(std::string_view childName, int64_t value);
    void SetChildText(std::string_view childName, float value);
    void SetChildText(std::string_view childName, double value);
    void SetChildText(std::string_view childName, bool value);

    /// The root element of the text. Never throws: malformed XML, a text with no element, or
    /// elements nested deeper than MaxDepth give ok = false and the error with its offset.
    static XmlParseResult Parse(std::string_view text);
    /// A whole document with an XML declaration, this element as its root. Each level is
    /// indented by indent; an empty indent writes everything on one line.
    std::string Serialize(std::string_view indent = "  ") const;

    static constexpr int MaxDepth = 256;

    friend bool operator==(const XmlElement&, const XmlElement&) = default;
};

struct XmlParseResult {
    bool ok = false;
    XmlElement root;
    std::string error;
};

}  // namespace engine
