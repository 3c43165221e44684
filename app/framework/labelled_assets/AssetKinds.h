// app/framework/labelled_assets/AssetKinds.h
#pragma once
#include "app/framework/labelled_assets/LabelledAssetHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteAtlas.h"

namespace VazeDuzOzadiv::Modules::LabelledAssets {

// Ties three engine asset types to the kind names under which LabelledAssetHandler::Load looks up
// their locations. Code that loads one of these types must include this header, because the
// primary template is only declared; the name must also equal the kind string in the label table,
// or the lookup finds no list.
template <> struct AssetKind<engine::AudioClip> { static constexpr const char* name = "AudioClip"; };
template <> struct AssetKind<engine::Sprite> { static constexpr const char* name = "Sprite"; };
template <> struct AssetKind<engine::SpriteAtlas> { static constexpr const char* name = "SpriteAtlas"; };

}  // namespace VazeDuzOzadiv::Modules::LabelledAssets
