// Copies what an SVG borrows from other SVG files (<use href="kit.svg#Button">, and whatever the
// borrowed pieces point at in turn) into the file itself, so the rasterizer, which only follows
// references inside one document, draws it. Art shares one kit this way instead of copies.
#pragma once
#include <string>

namespace pictures {

/// Reads svgPath and returns the self-contained text; external files are looked up relative to
/// the file that names them. False with a reason on a missing file or id, or a reference cycle.
bool InlineExternalRefs(const std::string& svgPath, std::string& out, std::string& error);

}  // namespace pictures
