// The catalog of shipped assets: every asset with its address (file extension kept), labels,
// kind and file, in catalog order.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Vector.h"

namespace engine {

struct AssetLocation {
    std::string address;              // "Assets/Audio/ZorbelColoringBgMusic.mp3"
    std::vector<std::string> labels;
    std::string kind;                 // "AudioClip", "Sprite", "Texture", "SpriteAtlas", "TextAsset", "Template", "Video"
    std::filesystem::path file;       // absolute path of the baked file
    Vector2 pivot{0.5f, 0.5f};        // sprites: normalized pivot
    float pixelsPerUnit = 100;
    Vector4 border;                   // sprites: left, bottom, right, top in pixels
    /// The asset's name: the address's file name without its extension.
    std::string name() const;
    /// The text form names are matched against: the address.
    const std::string& ToString() const { return address; }
    bool HasLabel(const std::string& label) const;
};

class Catalog {
public:
    /// Reads "catalog.json" of the content folder. Entries whose file is missing are logged and
    /// dropped. Returns false (with a logged error) when the catalog itself cannot be read.
    static bool Load(const std::filesystem::path& catalogFile);
    /// Loads the content folder's catalog once; later calls do nothing.
    static bool EnsureLoaded();
    static void Clear();
    /// Adds an entry (tests and generated content).
    static void Add(AssetLocation loc);

    static const std::vector<AssetLocation>& All();
    /// Locations that carry the label and are of the kind (any kind when empty), catalog order.
    static std::vector<AssetLocation> ByLabel(const std::string& label, const std::string& kind = {});
    static std::optional<AssetLocation> Find(const std::string& address);
};

}  // namespace engine
