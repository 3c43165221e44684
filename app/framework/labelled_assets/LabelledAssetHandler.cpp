// app/framework/labelled_assets/LabelledAssetHandler.cpp
#include "app/framework/labelled_assets/LabelledAssetHandler.h"
#include "app/framework/Log.h"
#include "engine/core/Log.h"

namespace VazeDuzOzadiv::Modules::LabelledAssets {
namespace {
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// "Mermaid_1" is also a fragment of "Mermaid_10", and "Foods_1.png" of "LTDFoods_1.png": the
// asset's own name or the last part of its address must decide before any fragment does.
bool IsExactMatch(const engine::AssetLocation& loc, const std::string& name) {
    return loc.name() == name || loc.address == name || EndsWith(loc.address, "/" + name);
}
}  // namespace

LabelledAssetHandler::LabelledAssetHandler(const LabelTable& labelsAndTypes, Resolver resolver)
    : _state(std::make_shared<State>()) {
    _state->labels = labelsAndTypes;
    _state->resolver = resolver ? std::move(resolver) : Resolver([](const std::string& label, const std::string& kind) {
        return engine::Assets::LoadResourceLocationsAsync(label, kind);
    });
    LoadResourcesLocations(_state, 0);
}

// One label at a time; each answer starts the next, so the kinds fill in table order.
void LabelledAssetHandler::LoadResourcesLocations(const std::shared_ptr<State>& state, size_t index) {
    state->pending.clear();
    if (index >= state->labels.size()) return;
    // Copies, not a structured binding: the answer's callback below captures them.
    const std::string label = state->labels[index].first;
    const std::string kind = state->labels[index].second;
    engine::AssetHandle<Locations> handle = state->resolver(label, kind);
    if (!handle.IsValid()) {
        // A label that cannot be asked for must not leave the labels after it unresolved.
        Log::PrintError(engine::Str("Failed to resolve label: ", label));
        LoadResourcesLocations(state, index + 1);
        return;
    }
    state->pending.push_back(handle);
    std::weak_ptr<State> weak = state;
    handle.Completed([weak, index, label = label, kind = kind](const engine::AssetHandle<Locations>& done) {
        auto s = weak.lock();
        if (!s) return;  // the handler went before its labels resolved
        if (done.Status() == engine::AsyncStatus::Succeeded)
            s->locationsByType[kind] = done.Result();
        else
            Log::PrintError(engine::Str("Failed to resolve label: ", label, " (", done.Error(), ")"));
        LoadResourcesLocations(s, index + 1);
    });
}

const LabelledAssetHandler::Locations* LabelledAssetHandler::KindLocations(const std::string& kind) const {
    auto it = _state->locationsByType.find(kind);
    if (it == _state->locationsByType.end()) {
        Log::PrintError(engine::Str("No label found: ", kind));
        return nullptr;
    }
    return &it->second;
}

const engine::AssetLocation* LabelledAssetHandler::PickOne(const Locations& list, const std::string& name) {
    const engine::AssetLocation* pick = nullptr;
    for (const auto& loc : list)
        if (IsExactMatch(loc, name)) { pick = &loc; break; }
    if (!pick) {
        for (const auto& loc : list)
            if (loc.ToString().find(name) != std::string::npos) { pick = &loc; break; }
        if (pick) Log::Print(engine::Str("No exact match for ", name, ", taking ", pick->ToString()));
    }
    if (!pick) {
        Log::PrintError(engine::Str("No asset found: ", name));
        return nullptr;
    }
    Log::Print(engine::Str("Loading asset: ", pick->ToString()));
    return pick;
}

LabelledAssetHandler::Locations LabelledAssetHandler::PickAll(const Locations& list, const std::vector<std::string>& names) {
    Locations out;
    for (const auto& name : names)
        for (const auto& loc : list)
            if (loc.ToString().find(name) != std::string::npos) out.push_back(loc);
    return out;
}

}  // namespace VazeDuzOzadiv::Modules::LabelledAssets
