// The motifs pages are composed from: one SVG per motif, its parts drawn at the size it is meant
// to be placed, and its role written on the root element:
//   <svg viewBox="0 0 W H" data-kind="subject|background" data-tags="animals pets"
//        data-slots="sky-left sky-right" data-anchor="bottom|center">
#pragma once
#include <memory>
#include <string>
#include <vector>
#include <pugixml.hpp>

namespace pictures {

enum class MotifKind { Subject, Background };

struct Motif {
    std::string name;
    MotifKind kind = MotifKind::Subject;
    std::vector<std::string> tags;
    std::vector<std::string> slots;  // backgrounds: where it may go; subjects go in "subject"
    bool anchorBottom = true;        // stands on the bottom of its slot, else centred in it
    double width = 0, height = 0;
    int areas = 0;                   // filled shapes: an upper bound on the regions it brings
    std::vector<std::string> colors; // its parts' fill colours ("#RRGGBB"), each once
    std::shared_ptr<pugi::xml_document> doc;

    bool HasTag(const std::string& tag) const;
    bool FitsSlot(const std::string& slot) const;
};

class MotifLibrary {
public:
    /// Reads every *.svg of a folder, in name order; broken motifs are reported and skipped.
    bool LoadFolder(const std::string& folder, std::vector<std::string>& errors);
    /// Adds one motif from SVG text; the name is the motif's and the prefix of its part ids.
    bool Add(const std::string& name, const std::string& svgText, std::string& error);

    const std::vector<Motif>& motifs() const { return _motifs; }
    const Motif* Find(const std::string& name) const;

private:
    std::vector<Motif> _motifs;
};

}  // namespace pictures
