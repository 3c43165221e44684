/*
 * Keeps the sorting layers in one list whose index is the drawing rank, while each entry carries
 * an id that survives reordering. Users store the id and look the rank up when they sort. The list
 * and the id counter belong together, and Reset restores both.
 */
#include "engine/gfx/scene/SortingLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"

#include <algorithm>

namespace engine {
namespace {

struct Layer {
    std::string name;
    int id;
};

std::vector<Layer>& Layers() {
    static std::vector<Layer> layers{{"Default", SortingLayer::DefaultID}};
    return layers;
}

int& NextId() {
    // Starts at 1 because 0 is DefaultID.
    static int next = 1;
    return next;
}

}  // namespace

int SortingLayer::Define(const std::string& name) {
    int existing = NameToID(name);
    if (existing >= 0) return existing;
    int id = NextId()++;
    Layers().push_back({name, id});
    return id;
}

void SortingLayer::SetOrder(const std::vector<std::string>& names) {
    // Defining first guarantees that the pass below finds each listed name.
    for (const std::string& n : names) Define(n);
    std::vector<Layer> ordered;
    // A name listed twice keeps its first place. With layers Default, A, B and names B, B, this
    // pass yields B and the next appends Default, A.
    for (const std::string& n : names)
        for (const Layer& l : Layers())
            if (l.name == n && std::none_of(ordered.begin(), ordered.end(), [&](const Layer& o) { return o.id == l.id; }))
                ordered.push_back(l);
    for (const Layer& l : Layers())
        if (std::none_of(ordered.begin(), ordered.end(), [&](const Layer& o) { return o.id == l.id; }))
            ordered.push_back(l);
    Layers() = std::move(ordered);
}

int SortingLayer::NameToIDOrDefault(const std::string& name, const char* who) {
    const int id = NameToID(name);
    if (id >= 0) return id;
    Log::Error(Str(who, ": unknown sorting layer '", name, "'; using Default"));
    return DefaultID;
}

int SortingLayer::NameToID(const std::string& name) {
    for (const Layer& l : Layers())
        if (l.name == name) return l.id;
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& l : Layers())
        if (l.id == id) return l.name;
    return {};
}

bool SortingLayer::IsValid(int id) { return !IDToName(id).empty(); }

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    // The recursion ends after one step because Default is in the list from the start and SetOrder
    // carries unlisted layers over.
    return GetLayerValueFromID(DefaultID);
}

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> out;
    for (const Layer& l : Layers()) out.push_back(l.name);
    return out;
}

void SortingLayer::Reset() {
    Layers() = {{"Default", DefaultID}};
    // Numbering starts again, so an id kept from before a reset may name a different layer
    // afterwards.
    NextId() = 1;
}
namespace { const ResetEntry reset{"gfx.scene.sorting-layers", ResetPhase::Settings, &SortingLayer::Reset}; }

}  // namespace engine
