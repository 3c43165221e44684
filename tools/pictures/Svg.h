// Small SVG helpers shared by the picture tools: colours, presentation properties, transforms.
#pragma once
#include <string>
#include <string_view>
#include <pugixml.hpp>

namespace pictures::svg {

/// A 2D affine map as SVG writes it: [a c e; b d f].
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Affine operator*(const Affine& o) const;
    /// The factor by which the map scales lengths (for a stroke width); exact for uniform scales.
    double LengthScale() const;
};

/// Parses a transform list ("translate(..) scale(..) rotate(..) matrix(..) skewX(..)"); false on
/// anything it cannot read, leaving out as identity.
bool ParseTransform(std::string_view text, Affine& out);

/// "#RRGGBB" in upper case for hex and the few colour names the art uses, "none" for none,
/// "" for anything else (paint servers, currentColor, unknown names).
std::string NormalizeColor(std::string_view text);

/// A property's own value on this element: the style attribute's declaration wins over the
/// presentation attribute, as in CSS. Empty when the element does not set it.
std::string OwnProperty(const pugi::xml_node& node, const char* name);
/// The value the element sees, walking up to the root; fallback when nobody sets it.
std::string InheritedProperty(pugi::xml_node node, const char* name, std::string_view fallback);
/// Sets the presentation attribute and drops any style declaration of the same name, so the
/// new value is the one that counts.
void SetProperty(pugi::xml_node node, const char* name, std::string_view value);

/// The combined transform from the root's user space to this element's.
Affine TransformTo(pugi::xml_node node);

bool IsShape(const pugi::xml_node& node);
bool HasClass(const pugi::xml_node& node, std::string_view cls);

std::string FormatNumber(double v);

}  // namespace pictures::svg
