// coloring/sprite_coloring/old/FillEffectManager.h
//
// The bucket-fill reveal of the older engine: for the 1.25 s before a fill lands, a disc of the
// fill colour grows from the touch point, clipped to the touched part, over a picture of the part
// as it was before the fill.
//
// Rules worth knowing:
// - While the previous reveal's copy exists, ApplyFillEffect does nothing (the fill still lands).
// - The copy is only a picture: a sprite renderer with the part's sprite, a copy of the part's
//   material whose "_OverlayTex" is a copy of the paint before the fill, and a sprite mask of the
//   sprite. It has no collider and no paintable, so no stroke or ray lands in it, and it makes
//   no buffer of its own.
// - After the blob's destroyDelay the copy and its texture copy are destroyed; the sprite, its
//   texture and the part's own buffer are content or the part's, never touched.
#pragma once
#include <string>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Layers.h"

namespace ColoringGames {

class FillEffectManager : public engine::Behaviour {
public:
    // from the scene content
    /// Layers the touch ray may hit (the parts).
    int raycastLayer = -1;
    /// Template key of the growing blob: a sprite renderer and a FillEffectScaler.
    std::string fillEffectPref;

    /// Starts one reveal at the pointer, tinted with col.
    void ApplyFillEffect(engine::Color col);

    engine::Entity* tempActiveObejct() const { return _tempActiveObejct.get(); }
    engine::Entity* tempFillEffect() const { return _tempFillEffect.get(); }

private:
    engine::Ref<engine::Entity> _tempActiveObejct;
    engine::Ref<engine::Entity> _tempFillEffect;
};

}  // namespace ColoringGames
