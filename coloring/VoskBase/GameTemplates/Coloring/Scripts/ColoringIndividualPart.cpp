/*
 * Makes a picture of separate child sprites paintable and saves its painted parts as one image.
 * The first-frame routine gives each usable part its own masked material, hands it to the base
 * class with its place in the line art, waits for the paint managers and only then reports the
 * load as complete. Saving and loading build their path by the same rule and both depend on the
 * line art sprite found during that set-up.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringIndividualPart.h"

#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/TextureFromSprite.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "engine/storage/Paths.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
constexpr const char* SaveFilesFolder = "SaveFiles";
constexpr const char* BrushLog = "here";

// A sprite named "Cat" with the id "7" gives SaveFiles/Cat/7.png below the data folder.
std::filesystem::path SavePathOf(const std::string& spriteName, const std::string& uniqueId) {
    return engine::Paths::DataFolder() / SaveFilesFolder / spriteName / (uniqueId + ".png");
}

// Where a part's texture lies in the picture: its lower-left corner in picture pixels, measured
// in the picture's own space so that scaling the whole page changes nothing.
PartPlacement PlacementIn(const engine::SpriteRenderer& picture, const engine::SpriteRenderer& part) {
    const engine::Sprite& sprite = *part.sprite;
    const engine::Vector2 pivot = sprite.pivot();
    const float ppu = sprite.pixelsPerUnit();
    // The pivot is divided by the pixels per unit to get local units; going back by it from the
    // part's origin reaches the lower-left corner.
    const engine::Vector3 corner =
        part.transform()->TransformPoint({-pivot.x / ppu, -pivot.y / ppu, 0});
    const engine::Vector3 local = picture.transform()->InverseTransformPoint(corner);
    const engine::TexturePtr& texture = picture.sprite->texture();
    const float pictureUnit = picture.sprite->pixelsPerUnit();
    // Adding half the texture size moves the origin from the picture's centre to its corner, which
    // presumes a centred pivot. With a width of 200 at 100 pixels per unit, a local x of -0.5
    // becomes -50 + 100 = 50.
    return PartPlacement{{engine::Mathf::RoundToInt(local.x * pictureUnit + float(texture->width()) * 0.5f),
             engine::Mathf::RoundToInt(local.y * pictureUnit + float(texture->height()) * 0.5f)},
            sprite.texture()->width(),
            sprite.texture()->height()};
}
}  // namespace

engine::TexturePtr ColoringIndividualPart::textureFromSprite(const engine::Sprite& sprite) {
    return TextureFromSprite(sprite);
}

void ColoringIndividualPart::OnFirstFrame() { StartRoutine(SetUp()); }

void ColoringIndividualPart::OnInitBrush(bool bucket) {
    if (!bucket) engine::Log::Info(BrushLog);
}

engine::Routine ColoringIndividualPart::SetUp() {
    alphaMaterial = std::make_shared<engine::Material>("AlphaMaskPaint");
    std::vector<engine::Ref<engine::Entity>> parts;
    const std::vector<engine::Transform*> children = transform()->children();
    // The empty case is tested first because size() is unsigned and 0 - 1 would wrap to a huge
    // count.
    const size_t count = children.empty() ? 0 : children.size() - 1;
    // The last child is the line art: the picture the parts are saved into.
    engine::SpriteRenderer* picture =
        children.empty() ? nullptr : children.back()->entity()->GetComponent<engine::SpriteRenderer>();
    // Without a line art sprite the parts are still set up, but no border is made and saving or
    // loading does nothing.
    if (picture && picture->sprite) {
        _spriteRenderer = picture;
        _sprite = picture->sprite;
    }
    for (size_t i = 0; i < count; ++i) {
        engine::Entity* child = children[i]->entity();
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        auto* paint = child->GetComponent<engine::PaintManager>();
        if (!renderer || !renderer->sprite || !paint) {
            engine::Log::Warning(engine::Str(name(), ": ", child->name(), " has no sprite or paint manager to color"));
            continue;
        }
        engine::TexturePtr mask = textureFromSprite(*renderer->sprite);
        // Each part needs its own copy, since the mask is stored in the material and a shared one
        // would keep just the last mask set.
        auto material = std::make_shared<engine::Material>(*alphaMaterial);
        material->SetTexture(MaskTex(), mask);
        paint->material = material;
        paint->shaderTextureName = "_MainTex";
        // A paint manager that started before this set-up shows through no mask yet.
        if (paint->initialized()) paint->Init();
        // With no line art there is no picture space to measure in, so the part goes to (0, 0) at
        // its texture's size.
        const PartPlacement placement =
            _spriteRenderer ? PlacementIn(*_spriteRenderer, *renderer)
                            : PartPlacement{{0, 0}, renderer->sprite->texture()->width(), renderer->sprite->texture()->height()};
        AddPart(*child, *renderer, *paint, placement);
        parts.push_back(child);
    }
    for (engine::Ref<engine::Entity>& part : parts) {
        engine::Ref<engine::PaintManager> paint;
        // A part destroyed during the wait ends it too; otherwise _loadComplete would never be
        // set.
        co_await engine::Until([&part, &paint] {
            if (part) paint = part->GetComponent<engine::PaintManager>();
            return !part || (paint && paint->initialized());
        });
        if (paint) paint->paintObject().processInput = false;
    }
    if (_sprite) EnsureBorder(_sprite->texture());
    // Set last, so that whoever waits for it finds the parts registered and the waits for their
    // paint managers over.
    _loadComplete = true;
}

engine::Routine ColoringIndividualPart::SaveTextureToFile() {
    if (!_sprite || !_sprite->texture()) {
        engine::Log::Warning(engine::Str(name(), ": nothing saved, the picture has no line art"));
        co_return;
    }
    const std::filesystem::path path = SavePathOf(_sprite->name, UniqueId);
    // The line art's size is the canvas that the placements were measured in, so both must come
    // from the same texture.
    co_await SaveParts(path.parent_path(), path.filename().string(), _sprite->texture()->width(),
                       _sprite->texture()->height());
}

void ColoringIndividualPart::LoadTexture(int width, int height) {
    if (_sprite) LoadTextureFrom(SavePathOf(_sprite->name, UniqueId), width, height);
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
