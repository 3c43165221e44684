// Sprites packed in one texture, found by name. Loaded from an atlas file:
// {"texture": "HubIcons.png", "sprites": [{"name": "...", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//  "ppu": 100, "border": [l, b, r, t]}]}, texture relative to the atlas file, rect y from the bottom.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/gfx/Sprite.h"

namespace engine {

class SpriteAtlas;
using SpriteAtlasPtr = std::shared_ptr<SpriteAtlas>;

class SpriteAtlas {
public:
    std::string name;

    /// A sprite of the same name replaces the earlier one.
    void Add(SpritePtr sprite);
    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    /// A copy named "<name>(Clone)"; null when the atlas has no such sprite.
    SpritePtr GetSprite(std::string_view spriteName) const;
    /// Copies of every sprite, named as GetSprite names them.
    std::vector<SpritePtr> GetSprites() const;
    const TexturePtr& texture() const { return _texture; }

    /// Builds an atlas over an already loaded texture. Entries that are malformed are logged and
    /// skipped; text that is not an atlas gives null and an error.
    /// scale is the texture's size over the size the file's rects were made for (a texture
    /// decoded smaller than baked): rects, borders and pixels per unit follow it, sizes in units
    /// stay.
    static SpriteAtlasPtr FromJson(std::string_view json, TexturePtr texture, std::string& error,
                                   Vector2 scale = {1, 1});
    /// Turns a decoded texture into the one the atlas keeps; gives the scale it took per axis.
    using Reduce = std::function<Vector2(Texture2D&)>;
    /// The atlas file and its texture. The texture path must stay inside the atlas's folder.
    static SpriteAtlasPtr LoadFile(const std::string& atlasPath, std::string& error, const Reduce& reduce = {});

private:
    TexturePtr _texture;
    std::vector<SpritePtr> _sprites;
};

}  // namespace engine
