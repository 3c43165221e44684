/*
 * Turns set descriptions into picture pages in three stages. ParseSets reads the descriptions from
 * JSON, Composer::Plan picks motifs and fits them into fixed boxes, and Composer::Write copies
 * their groups into one SVG. All of Plan's random choices come from one seeded generator, so
 * adding, dropping or reordering a draw changes the pages that follow it. Preview shares the
 * placement and drawing order but uses no randomness and does not apply the region or colour
 * limits. A plan holds pointers to the library's motifs, so the library must outlive it.
 */
#include "tools/pictures/Composer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>
#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "tools/pictures/Svg.h"

namespace pictures {
namespace {

// A region of the page with y growing downwards, so a box ends at y + h: the ground's 1100 + 436
// reaches the page's bottom edge at 1536. maxScale limits how far a small motif is enlarged to
// fill its box.
struct SlotBox {
    const char* name;
    double x, y, w, h;
    double maxScale;
};

// Boxes on the 2048 x 1536 page, kept apart so no motif covers another and leaves slivers; only
// the ground runs behind the subject and the side motifs, which stand on it.
constexpr SlotBox Slots[] = {
    {"subject", 520, 170, 1008, 1230, 1.25},
    // Floating subjects stay clear of the ground: where their bottom dips into it, the backdrop
    // between them and the ground would be cut into slivers.
    {"subject-float", 520, 140, 1008, 990, 1.25},
    {"ground", 0, 1100, 2048, 436, 1.0},
    {"side-left", 40, 640, 420, 700, 1.0},
    {"side-right", 1588, 640, 420, 700, 1.0},
    {"sky-left", 50, 50, 420, 380, 1.0},
    {"sky-right", 1578, 50, 420, 380, 1.0},
};
// Lower numbers are drawn first and so lie underneath. Any name that is not ground, side or sky
// gets 3, which puts the subject on top.
constexpr int DrawOrder(const std::string_view slot) {
    return slot == "ground" ? 0 : slot.starts_with("side") ? 1 : slot.starts_with("sky") ? 2 : 3;
}

// Null means that no box has this name. Callers passing a slot name from a motif must check it
// first; those passing a literal from the table dereference the result directly.
const SlotBox* FindSlot(const std::string& name) {
    for (const SlotBox& s : Slots)
        if (name == s.name) return &s;
    return nullptr;
}

// A fixed generator (splitmix64) so a set comes out the same on every machine and compiler.
class Rng {
public:
    explicit Rng(uint64_t seed) : _s(seed) {}
    uint64_t Next() {
        uint64_t z = (_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0..n-1. For n <= 0 it returns 0 without advancing the generator, so a caller using the
    // result as an index must know that its list is not empty.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    template <class T>
    void Shuffle(std::vector<T>& v) {
        // Fisher-Yates from the back, with every draw made by Below. std::shuffle would not do
        // here: the standard leaves its use of the generator to the library, so its order can
        // differ between compilers.
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }

private:
    uint64_t _s;
};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// An empty tag list matches nothing, so a set without background tags gets bare subjects.
bool AnyTag(const Motif& m, const std::vector<std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return m.HasTag(t); });
}

// Uses the largest scale that fits both sides of the box and stays within maxScale, then centres
// the motif across it. A 1000 x 1000 anchored subject gets min(1.008, 1.23, 1.25) = 1.008 and
// lands at x 520, y 170 + 1230 - 1008 = 392, its bottom on the box's bottom edge. The motif's
// width and height must not be zero.
Placement Place(const Motif& m, const SlotBox& slot, bool mirror) {
    const SlotBox& box = slot.name == std::string_view("subject") && !m.anchorBottom ? *FindSlot("subject-float") : slot;
    Placement p;
    p.motif = &m;
    // The name comes from the slot, not from the box: a floating subject is still recorded as
    // "subject", which MotifSet and Write look for.
    p.slot = slot.name;
    p.scale = std::min({box.w / m.width, box.h / m.height, box.maxScale});
    double w = m.width * p.scale, h = m.height * p.scale;
    p.x = box.x + (box.w - w) / 2;
    p.y = m.anchorBottom ? box.y + box.h - h : box.y + (box.h - h) / 2;
    p.mirror = mirror;
    return p;
}

}  // namespace

std::string PagePlan::MotifSet() const {
    std::string subject;
    std::vector<std::string> rest;
    for (const Placement& p : placements) {
        if (p.slot == "subject")
            subject = p.motif->name;
        else
            rest.push_back(p.motif->name);
    }
    // Sorting makes the key independent of the slots: a cat with a tree and a sun is
    // "cat+sun+tree" wherever the two stand. Pages that differ only in slots or mirroring
    // therefore count as the same.
    std::sort(rest.begin(), rest.end());
    std::string key = subject;
    for (const std::string& r : rest) key += "+" + r;
    return key;
}

bool Composer::Plan(const SetSpec& spec, std::vector<PagePlan>& pages, std::string& error) const {
    pages.clear();
    std::vector<const Motif*> subjects, backgrounds;
    for (const Motif& m : _library.motifs()) {
        if (m.kind == MotifKind::Subject && AnyTag(m, spec.subjectTags)) subjects.push_back(&m);
        if (m.kind == MotifKind::Background && AnyTag(m, spec.backgroundTags)) backgrounds.push_back(&m);
    }
    // Tested before the subjects, so a set of zero pages succeeds even when no motif matches its
    // tags.
    if (spec.count <= 0) return true;
    if (subjects.empty()) {
        error = engine::Str(spec.name, ": no subject motif has any of the set's tags");
        return false;
    }
    Rng rng(spec.seed);
    std::set<std::string> used;
    std::vector<const Motif*> cycle;
    const Motif* last = nullptr;
    for (int i = 0; i < spec.count; ++i) {
        // Subjects come round in a shuffled cycle, so every subject appears before any repeats.
        if (cycle.empty()) {
            cycle = subjects;
            rng.Shuffle(cycle);
            // Subjects are taken from the back, so the back of a new cycle must not be the subject
            // just used. With a single subject the repeat cannot be avoided.
            if (cycle.size() > 1 && cycle.back() == last) std::swap(cycle.front(), cycle.back());
        }
        // Only looked at here; it leaves the cycle once a page with it has been accepted.
        const Motif* subject = cycle.back();
        bool placed = false;
        // The demands loosen as attempts fail: every 40th attempt draws a new subject, from 200 on
        // a page may go without background, and from 300 on a standing subject no longer gets
        // ground first. A rejected attempt has still used up random numbers, so the next one
        // differs.
        for (int attempt = 0; attempt < 400 && !placed; ++attempt) {
            // Try the subjects in turn when one has no fresh background left.
            if (attempt > 0 && attempt % 40 == 0) subject = subjects[static_cast<size_t>(rng.Below(int(subjects.size())))];
            PagePlan page;
            page.name = engine::Str(spec.name, "_", i + 1);
            page.placements.push_back(Place(*subject, *FindSlot("subject"), rng.Below(2) == 1));
            // A bare subject is the last resort, once the sets with backgrounds run out.
            int wanted = rng.Below(MaxBackgrounds + 1);
            // The first draw gives 0..3; a zero is drawn again as 1..3 during the first 200
            // attempts. The number is a ceiling: the page gets fewer when the pool runs out of
            // motifs with a free slot.
            if (wanted == 0 && attempt < 200) wanted = 1 + rng.Below(MaxBackgrounds);
            std::vector<const Motif*> pool = backgrounds;
            rng.Shuffle(pool);
            // Something that stands wants ground under it: a ground goes first while any is left.
            if (subject->anchorBottom && attempt < 300)
                std::stable_partition(pool.begin(), pool.end(), [](const Motif* m) { return m->FitsSlot("ground"); });
            std::set<std::string> taken;
            for (const Motif* b : pool) {
                // The subject is already among the placements, hence the - 1.
                if (static_cast<int>(page.placements.size()) - 1 >= wanted) break;
                std::vector<std::string> free;
                for (const std::string& s : b->slots)
                    if (FindSlot(s) && !taken.count(s)) free.push_back(s);
                if (free.empty()) continue;
                const std::string& slot = free[static_cast<size_t>(rng.Below(int(free.size())))];
                taken.insert(slot);
                // Side and sky motifs face the middle of the page.
                bool mirror = slot.ends_with("right") || (slot == "ground" && rng.Below(2) == 1);
                page.placements.push_back(Place(*b, *FindSlot(slot), mirror));
            }
            std::stable_sort(page.placements.begin(), page.placements.end(), [](const Placement& a, const Placement& b) {
                return DrawOrder(a.slot) < DrawOrder(b.slot);
            });
            // The backdrop is one area; the ground may be cut in two by what stands on it.
            page.areaEstimate = 1;
            // Colours are compared as text, so without a common case "#cdefff" and "#CDEFFF" would
            // count as two.
            std::set<std::string> colors{Upper(spec.backdrop)};
            for (const Placement& p : page.placements) {
                // A ground counts one extra for the backdrop or ground it may split: a subject of
                // 20 areas on a ground of 3 gives 1 + 20 + 3 + 1 = 25.
                page.areaEstimate += p.motif->areas + (p.slot == "ground");
                colors.insert(p.motif->colors.begin(), p.motif->colors.end());
            }
            page.colors = static_cast<int>(colors.size());
            if (page.areaEstimate > MaxRegions || used.count(page.MotifSet())) continue;
            if (spec.maxColors > 0 && page.colors > spec.maxColors) continue;
            // The key has to be taken before the page is moved from. Only accepted pages are
            // entered, so a set over the colour limit does not block anything.
            used.insert(page.MotifSet());
            pages.push_back(std::move(page));
            placed = true;
        }
        if (!placed) {
            error = engine::Str(spec.name, ": page ", i + 1, " of ", spec.count,
                                " has no motif set left that is unused and within ", MaxRegions, " regions",
                                spec.maxColors > 0 ? engine::Str(" and ", spec.maxColors, " colours") : std::string());
            // The caller gets the whole set or nothing.
            pages.clear();
            return false;
        }
        last = subject;
        // When a substitute was placed, the cycle's own subject stays at the back and gets another
        // chance on the next page.
        if (!cycle.empty() && cycle.back() == subject) cycle.pop_back();
    }
    return true;
}

// Order matters: an earlier motif can take the slot a later one needs. On failure the page may
// still hold the motifs placed before the one that failed.
bool Composer::Preview(const std::vector<std::string>& motifs, PagePlan& page, std::string& error) const {
    page = PagePlan{};
    page.name = "Preview";
    std::set<std::string> taken;
    for (const std::string& name : motifs) {
        const Motif* m = _library.Find(name);
        if (!m) {
            error = engine::Str("no motif named ", name);
            return false;
        }
        auto slot = std::find_if(m->slots.begin(), m->slots.end(), [&](const std::string& s) { return !taken.count(s); });
        if (slot == m->slots.end() || !FindSlot(*slot)) {
            error = engine::Str(name, ": its slots are taken");
            return false;
        }
        taken.insert(*slot);
        page.placements.push_back(Place(*m, *FindSlot(*slot), slot->ends_with("right")));
        // Sums the motifs' own areas only, without the additions Plan makes for the backdrop and a
        // ground.
        page.areaEstimate += m->areas;
    }
    std::stable_sort(page.placements.begin(), page.placements.end(),
                     [](const Placement& a, const Placement& b) { return DrawOrder(a.slot) < DrawOrder(b.slot); });
    return true;
}

std::string Composer::Write(const PagePlan& page, const std::string& backdrop) const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("viewBox") = engine::Str("0 0 ", PageWidth, " ", PageHeight).c_str();
    root.append_attribute("stroke") = "#000";
    root.append_attribute("stroke-width") = "10";
    root.append_attribute("stroke-linejoin") = "round";
    root.append_attribute("stroke-linecap") = "round";
    // The subject motif names what the page shows: the library check compares pages by it.
    for (const Placement& p : page.placements)
        if (p.slot == "subject") root.append_attribute("data-subject") = p.motif->name.c_str();
    root.append_child("title").text().set(page.name.c_str());
    pugi::xml_node back = root.append_child("g");
    back.append_attribute("id") = "Backdrop";
    pugi::xml_node rect = back.append_child("rect");
    rect.append_attribute("width") = PageWidth;
    rect.append_attribute("height") = PageHeight;
    rect.append_attribute("fill") = backdrop.c_str();

    for (const Placement& p : page.placements) {
        pugi::xml_node mroot = p.motif->doc->document_element();
        // Falls back to 10, the width set on the page's root, for motifs that state none.
        std::string ownWidth = svg::InheritedProperty(mroot, "stroke-width", "10");
        const double s = p.scale;
        // A negative x scale flips the motif to the left of its origin, so the origin moves to the
        // right edge. With width 400, scale 0.5 and p.x 100, it translates to 300: motif x 0 lands
        // at 300 and x 400 at 100, the same span as unmirrored.
        std::string transform = p.mirror ? engine::Str("translate(", svg::FormatNumber(p.x + p.motif->width * s), " ",
                                                       svg::FormatNumber(p.y), ") scale(", svg::FormatNumber(-s), " ",
                                                       svg::FormatNumber(s), ")")
                                         : engine::Str("translate(", svg::FormatNumber(p.x), " ",
                                                       svg::FormatNumber(p.y), ") scale(", svg::FormatNumber(s), ")");
        // Only groups directly under the motif's root reach the page; anything else there is left
        // out.
        for (pugi::xml_node part : mroot.children("g")) {
            // A deep copy, so the edits below leave the library's motif as it was for other pages.
            pugi::xml_node g = root.append_copy(part);
            // The motif's name in front keeps equal part ids of different motifs apart.
            g.attribute("id").set_value(engine::Str(p.motif->name, "_", part.attribute("id").as_string()).c_str());
            std::string own = g.attribute("transform").as_string();
            // SVG applies the rightmost transform first, so the part's own must come after the
            // placement.
            svg::SetProperty(g, "transform", own.empty() ? transform : transform + " " + own);
            // Lines keep their page width whatever the scale: divide every width by it.
            svg::SetProperty(g, "stroke-width",
                             svg::FormatNumber(std::atof(svg::InheritedProperty(part, "stroke-width", ownWidth).c_str()) / s));
            // Descendants that state a width of their own need the division too; the others
            // inherit the group's, already divided. At scale 0.5 a width of 10 is written as 20
            // and drawn as 10.
            std::vector<pugi::xml_node> stack{g};
            while (!stack.empty()) {
                pugi::xml_node n = stack.back();
                stack.pop_back();
                for (pugi::xml_node c : n.children()) {
                    if (c.type() != pugi::node_element) continue;
                    std::string w = svg::OwnProperty(c, "stroke-width");
                    if (!w.empty()) svg::SetProperty(c, "stroke-width", svg::FormatNumber(std::atof(w.c_str()) / s));
                    stack.push_back(c);
                }
            }
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return out.str();
}

// Sets are appended to what the vector already holds, and on failure the ones read before the
// faulty set remain in it.
bool ParseSets(const std::string& json, std::vector<SetSpec>& sets, std::string& error) {
    engine::JsonParseResult r = engine::JsonValue::Parse(json);
    if (!r.ok) {
        error = r.error;
        return false;
    }
    auto strings = [](const engine::JsonValue& a) {
        std::vector<std::string> out;
        for (const engine::JsonValue& v : a.items()) out.push_back(v.AsString());
        return out;
    };
    for (const engine::JsonValue& s : r.value["sets"].items()) {
        SetSpec spec;
        spec.name = s["name"].AsString();
        spec.count = static_cast<int>(s["count"].AsInt());
        spec.subjectTags = strings(s["subjects"]);
        spec.backgroundTags = strings(s["backgrounds"]);
        spec.backdrop = s["backdrop"].AsString(spec.backdrop);
        spec.seed = static_cast<uint64_t>(s["seed"].AsInt(1));
        spec.maxColors = static_cast<int>(s["colors"].AsInt(0));
        if (spec.name.empty() || spec.count < 0 || spec.count > 500 || spec.maxColors < 0) {
            error = engine::Str("set \"", spec.name, "\": needs a name, a count of 0..500 and no negative colour limit");
            return false;
        }
        sets.push_back(std::move(spec));
    }
    return true;
}

}  // namespace pictures
