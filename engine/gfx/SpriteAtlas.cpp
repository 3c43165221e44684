/*
 * Builds a named set of sprites over one texture from a JSON description and hands out copies of
 * them. LoadFile reads the atlas file, checks and decodes the texture it names, lets the caller
 * reduce that texture, then passes text and texture to FromJson, which turns each entry into a
 * sprite and stores it through Add. A failure of the whole atlas comes back as null with a
 * message, while a malformed entry costs only itself. Lookups scan the list in order and return
 * clones.
 */
#include "engine/gfx/SpriteAtlas.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// A number beyond float would become an infinity and spread through the sprite's mesh.
bool Numbers(const json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        double d = j[i].get<double>();
        // The negated test also refuses NaN, which fails every comparison. 1e39 fits a double but
        // is refused here.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

// The texture named by an atlas: relative, with no way up and out of the atlas folder.
bool SafeRelative(const std::string& p) {
    std::filesystem::path path(p);
    // On Windows a path like C:a.png is relative yet names a drive, so the root name is tested as
    // well.
    if (p.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Any ".." is refused, even in sub/../a.png, which would end up back inside the folder.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

void SpriteAtlas::Add(SpritePtr sprite) {
    if (!sprite) return;
    if (!_texture) _texture = sprite->texture();
    // A replacement takes over the old sprite's slot, so the order and the count stay as they
    // were.
    for (SpritePtr& s : _sprites)
        if (s->name == sprite->name) {
            s = std::move(sprite);
            return;
        }
    _sprites.push_back(std::move(sprite));
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const SpritePtr& s : _sprites)
        if (s->name == spriteName) return s->Clone(s->name + "(Clone)");
    return nullptr;
}

std::vector<SpritePtr> SpriteAtlas::GetSprites() const {
    std::vector<SpritePtr> out;
    for (const SpritePtr& s : _sprites) out.push_back(s->Clone(s->name + "(Clone)"));
    return out;
}

SpriteAtlasPtr SpriteAtlas::FromJson(std::string_view text, TexturePtr texture, std::string& error, Vector2 scale) {
    if (!texture) {
        error = "atlas texture is missing";
        return nullptr;
    }
    // The last argument turns exceptions off: bad JSON gives a discarded value, tested next.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        error = "not an atlas file (expected an object with a \"sprites\" array)";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_texture = texture;
    int index = 0;
    for (const json& e : doc["sprites"]) {
        // Counted from 1 and before any check, so the logged number is the entry's place in the
        // file.
        ++index;
        float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0}, ppu = 100.0f;
        bool ok = e.is_object() && e.contains("name") && e["name"].is_string() && e.contains("rect") &&
                  Numbers(e["rect"], 4, rect);
        // An optional key that is absent keeps its default, but one that is present and malformed
        // rejects the whole entry.
        if (ok && e.contains("pivot")) ok = Numbers(e["pivot"], 2, pivot);
        if (ok && e.contains("border")) ok = Numbers(e["border"], 4, border);
        if (ok && e.contains("ppu")) {
            ok = e["ppu"].is_number();
            if (ok) ppu = e["ppu"].get<float>();
        }
        if (!ok) {
            Log::Error(Str("SpriteAtlas: sprite entry ", index, " is malformed; skipped"));
            continue;
        }
        // With a scale of 0.5 on both axes, a rect 100 wide at 100 pixels per unit becomes 50 wide
        // at 50, still one unit.
        SpritePtr s = Sprite::Create(texture, {rect[0] * scale.x, rect[1] * scale.y, rect[2] * scale.x, rect[3] * scale.y},
                                     {pivot[0], pivot[1]}, ppu * scale.x,
                                     {border[0] * scale.x, border[1] * scale.y, border[2] * scale.x, border[3] * scale.y});
        if (!s) continue;
        // Add matches by name, so the name must be set first; otherwise each unnamed sprite would
        // replace the one before.
        s->name = e["name"].get<std::string>();
        atlas->Add(std::move(s));
    }
    return atlas;
}

SpriteAtlasPtr SpriteAtlas::LoadFile(const std::string& atlasPath, std::string& error, const Reduce& reduce) {
    std::ifstream in(atlasPath, std::ios::binary);
    if (!in) {
        error = "cannot open " + atlasPath;
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string()) {
        error = atlasPath + ": not an atlas file (no \"texture\")";
        return nullptr;
    }
    std::string texName = doc["texture"].get<std::string>();
    if (!SafeRelative(texName)) {
        error = atlasPath + ": texture path '" + texName + "' leaves the atlas folder";
        return nullptr;
    }
    std::filesystem::path texPath = std::filesystem::path(atlasPath).parent_path() / texName;
    // A folder opens like a file but throws on the first read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(texPath, ec)) {
        error = atlasPath + ": cannot load texture " + texPath.string();
        return nullptr;
    }
    std::ifstream tin(texPath, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(tin)), std::istreambuf_iterator<char>());
    auto tex = Texture2D::Create(1, 1, TextureFormat::RGBA32, false);
    tex->name = texPath.stem().string();
    std::string why = "cannot read it";
    if (!tin || !tex->LoadImage(bytes.data(), bytes.size(), why)) {
        error = atlasPath + ": cannot load texture " + texPath.string() + ": " + why;
        return nullptr;
    }
    // The file's bytes go before the texture is reduced.
    bytes = {};
    // This must come before FromJson, which needs both the final texture and the scale to place
    // the rects.
    const Vector2 scale = reduce ? reduce(*tex) : Vector2(1, 1);
    SpriteAtlasPtr atlas = FromJson(text, tex, error, scale);
    // Two stems drop a double extension: icons.atlas.json gives icons.
    if (atlas) atlas->name = std::filesystem::path(atlasPath).stem().stem().string();
    return atlas;
}

}  // namespace engine
