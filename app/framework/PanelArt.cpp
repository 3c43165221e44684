// app/framework/PanelArt.cpp
#include "app/framework/PanelArt.h"
#include <algorithm>
#include <unordered_map>
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"

namespace VazeDuzOzadiv {

void PanelArt::Release(engine::Entity* root) {
    if (!_state) _state = std::make_shared<State>();
    State& state = *_state;
    ++state.load;
    state.loading = false;
    if (!root) return;

    const std::vector<engine::Image*> images = root->GetComponentsInChildren<engine::Image>(true);
    std::unordered_map<const engine::Sprite*, long> holders;
    for (engine::Image* image : images)
        if (image->sprite && !image->sprite->address.empty()) ++holders[image->sprite.get()];
    std::vector<engine::Image*> letGo;
    for (engine::Image* image : images) {
        const engine::SpritePtr& s = image->sprite;
        if (!s || s->address.empty()) continue;
        // Held outside the panel too, its pixels would stay and a second copy would come back.
        // (Its texture may still be held by the frame last drawn, which lets go of it itself.)
        if (s.use_count() != holders[s.get()]) continue;
        letGo.push_back(image);
    }
    for (engine::Image* image : letGo) {
        state.held.push_back({image, image->sprite->address});
        image->sprite.reset();
    }
}

void PanelArt::Restore(std::function<void()> done) {
    if (!released()) {
        if (done) done();
        return;
    }
    State& state = *_state;
    // Each address loads once: which[i] is held[i]'s place among the locations, -1 when the
    // catalog no longer has it.
    std::vector<engine::AssetLocation> locations;
    std::vector<int> which;
    for (size_t i = 0; i < state.held.size(); ++i) {
        const std::string& address = state.held[i].address;
        size_t first = 0;
        while (state.held[first].address != address) ++first;
        if (first < i) {
            which.push_back(which[first]);
            continue;
        }
        std::optional<engine::AssetLocation> loc = engine::Catalog::Find(address);
        if (!loc) engine::Log::Error(engine::Str("PanelArt: ", address, " is no longer in the catalog"));
        which.push_back(loc ? int(locations.size()) : -1);
        if (loc) locations.push_back(*loc);
    }

    state.loading = true;
    const uint64_t load = ++state.load;
    std::weak_ptr<State> weak = _state;
    auto handle = engine::Assets::LoadAssetsAsync<engine::Sprite>(locations);
    handle.Completed([weak, load, which, locations, done = std::move(done)](const auto& finished) {
        std::shared_ptr<State> s = weak.lock();
        if (!s || !s->loading || s->load != load) return;
        std::vector<engine::SpritePtr> sprites = finished.Result();
        if (sprites.size() != locations.size()) {
            // The list fails as a whole: the rest of the art still comes back.
            sprites.assign(locations.size(), nullptr);
            for (size_t i = 0; i < locations.size(); ++i) {
                std::string error;
                sprites[i] = engine::Assets::LoadNow<engine::Sprite>(locations[i], error);
            }
        }
        for (size_t i = 0; i < s->held.size(); ++i)
            if (engine::Image* image = s->held[i].image.get(); image && which[i] >= 0) image->sprite = sprites[size_t(which[i])];
        s->held.clear();
        s->loading = false;
        if (done) done();
    });
}

}  // namespace VazeDuzOzadiv
