// app/framework/labelled_assets/LabelledAssetHandler.h
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "engine/assets/Assets.h"

namespace VazeDuzOzadiv::Modules::LabelledAssets {

/// The catalog kind each asset type is listed under. Modules that bring an asset type (sprites,
/// clips, atlases) add their own specialisation next to that type.
template <class T> struct AssetKind;
template <> struct AssetKind<engine::TextAsset> { static constexpr const char* name = "TextAsset"; };
template <> struct AssetKind<engine::TemplateAsset> { static constexpr const char* name = "Template"; };

/// Resolves once, label after label, the locations of every asset under the labels of a table,
/// keeps them per kind, and then loads one asset or a list of assets by name.
class LabelledAssetHandler {
public:
    /// Label -> kind, in the order the labels are resolved.
    using LabelTable = std::vector<std::pair<std::string, std::string>>;
    using Locations = std::vector<engine::AssetLocation>;
    /// How a label is resolved; the engine's catalog unless a caller gives another.
    using Resolver = std::function<engine::AssetHandle<Locations>(const std::string& label, const std::string& kind)>;

    explicit LabelledAssetHandler(const LabelTable& labelsAndTypes, Resolver resolver = {});

    /// One asset. A location whose asset name is the name, or whose address is the name or ends
    /// in "/" + name, wins; only without one is the first address containing the name taken.
    template <class T>
    engine::AssetHandle<std::shared_ptr<T>> Load(const std::string& name) const {
        const Locations* list = KindLocations(AssetKind<T>::name);
        if (!list) return {};
        const engine::AssetLocation* loc = PickOne(*list, name);
        if (!loc) return {};
        return engine::Assets::LoadAssetAsync<T>(*loc);
    }

    /// Several assets in one operation: for each name in order, every location whose address
    /// contains it, so a location matching two names is loaded twice.
    template <class T>
    engine::AssetHandle<std::vector<std::shared_ptr<T>>> Load(const std::vector<std::string>& names) const {
        const Locations* list = KindLocations(AssetKind<T>::name);
        if (!list) return {};
        return engine::Assets::LoadAssetsAsync<T>(PickAll(*list, names));
    }

    /// Kind -> locations, filled as the labels resolve.
    const std::map<std::string, Locations>& locationsByType() const { return _state->locationsByType; }

private:
    struct State {
        std::map<std::string, Locations> locationsByType;
        LabelTable labels;
        Resolver resolver;
        std::vector<engine::AssetHandle<Locations>> pending;  // keeps the open resolve alive
    };

    static void LoadResourcesLocations(const std::shared_ptr<State>& state, size_t index);
    /// Logs "No label found" and gives nullptr while the kind has not resolved.
    const Locations* KindLocations(const std::string& kind) const;
    static const engine::AssetLocation* PickOne(const Locations& list, const std::string& name);
    static Locations PickAll(const Locations& list, const std::vector<std::string>& names);

    std::shared_ptr<State> _state;
};

}  // namespace VazeDuzOzadiv::Modules::LabelledAssets
