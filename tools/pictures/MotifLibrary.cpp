/*
 * Turns SVG text into checked motifs and keeps them in the order they were added. LoadFolder
 * gathers a folder's SVG files, sorts them and hands each readable one to Add under its file stem.
 * Add reads the root's attributes, has PictureSource check the whole text as a page, and appends
 * the motif once nothing has failed. Find returns a pointer into the vector, so a later Add can
 * leave it dangling.
 */
#include "tools/pictures/MotifLibrary.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/SvgRenderer.h"

namespace pictures {
namespace {

// Text without words gives an empty list, which is how Add notices missing tags or slots.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Descends through groups and skips defs: two filled paths in nested groups with a polyline beside
// them count as 2.
int CountFills(pugi::xml_node n) {
    int count = 0;
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        std::string_view name = c.name();
        if (name == "g")
            count += CountFills(c);
        else if (name != "defs" && RoleOf(c) == ShapeRole::Fill)
            ++count;
    }
    return count;
}

}  // namespace

bool Motif::HasTag(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

bool Motif::FitsSlot(const std::string& slot) const {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

bool MotifLibrary::Add(const std::string& name, const std::string& text, std::string& error) {
    Motif m;
    m.name = name;
    m.doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result r = m.doc->load_string(text.c_str());
    pugi::xml_node root = m.doc->document_element();
    if (!r || std::string_view(root.name()) != "svg") {
        error = name + ": not an SVG";
        return false;
    }
    std::string kind = root.attribute("data-kind").as_string();
    if (kind != "subject" && kind != "background") {
        error = name + ": data-kind must be subject or background";
        return false;
    }
    m.kind = kind == "subject" ? MotifKind::Subject : MotifKind::Background;
    m.tags = Words(root.attribute("data-tags").as_string());
    m.slots = m.kind == MotifKind::Subject ? std::vector<std::string>{"subject"}
                                           : Words(root.attribute("data-slots").as_string());
    // A missing attribute, or any word but center, means bottom.
    m.anchorBottom = std::string_view(root.attribute("data-anchor").as_string("bottom")) != "center";
    std::istringstream vb(root.attribute("viewBox").as_string());
    double x = 0, y = 0;
    // "0 0 120 80" gives width 120 and height 80; commas between the numbers stop the stream, so
    // that form is refused.
    if (!(vb >> x >> y >> m.width >> m.height) || x != 0 || y != 0 || m.width <= 0 || m.height <= 0) {
        error = name + ": viewBox must be \"0 0 W H\"";
        return false;
    }
    if (m.tags.empty() || m.slots.empty()) {
        error = name + ": needs data-tags" + (m.kind == MotifKind::Background ? " and data-slots" : "");
        return false;
    }
    // The motif must itself be a clean page: every rule of a picture holds for its parts.
    PictureSource check;
    // LoadText returns false only with a problem recorded, so front() has an element to read.
    if (!check.LoadText(text)) {
        error = name + ": " + check.problems().front();
        return false;
    }
    m.areas = CountFills(root);
    for (const PartInfo& part : check.parts())
        if (std::find(m.colors.begin(), m.colors.end(), part.color) == m.colors.end()) m.colors.push_back(part.color);
    _motifs.push_back(std::move(m));
    return true;
}

bool MotifLibrary::LoadFolder(const std::string& folder, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    if (ec) {
        errors.push_back(folder + ": " + ec.message());
        return false;
    }
    // Directory order is unspecified; sorting keeps the order of motifs and errors the same from
    // run to run.
    std::sort(files.begin(), files.end());
    size_t before = errors.size();
    for (const fs::path& f : files) {
        std::string text, err;
        // A file that cannot be read never reaches Add, so err holds the message of whichever step
        // failed.
        if (!ReadTextFile(f.string(), text, err) || !Add(f.stem().string(), text, err)) errors.push_back(err);
    }
    // The list may already hold errors from the caller, so only growth during this call counts as
    // failure.
    return errors.size() == before;
}

const Motif* MotifLibrary::Find(const std::string& name) const {
    for (const Motif& m : _motifs)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace pictures
