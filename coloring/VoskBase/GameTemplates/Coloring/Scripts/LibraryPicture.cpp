/*
 * Loads stored pictures from the library folder and turns them into sprites and child entities for
 * painting. A picture may be read early by ReadLibraryPictureAhead into a single shared slot, from
 * which LoadLibraryPicture takes it if the name matches; otherwise it reads the files itself.
 * AddPartChildren then builds the scene side from PartSprite, PartPosition and LineArtSprite,
 * which share one scale and centred pivots so that the parts fit under the lines.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"

#include <algorithm>
#include <mutex>
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/storage/Paths.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
constexpr const char* LibraryFolder = "pictures";
constexpr const char* LineArtName = "LineArt";

engine::TexturePtr TextureOf(const std::vector<engine::Color32>& pixels, int w, int h) {
    auto t = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(pixels);
    t->Apply(false);
    return t;
}

// PartPosition counts on the centred pivot; another pivot would shift each part against the line
// art.
engine::SpritePtr CentredSprite(const engine::TexturePtr& t, const std::string& name) {
    engine::SpritePtr s = engine::Sprite::Create(t, engine::Rect(0, 0, float(t->width()), float(t->height())),
                                                 {0.5f, 0.5f}, PicturePixelsPerUnit);
    if (s) s->name = name;
    return s;
}
// The one slot for a picture read early. The mutex guards the other fields; name tells which
// picture the result belongs to, and is empty when there is nothing to take.
struct ReadAhead {
    std::mutex m;
    std::string name;
    std::optional<::Coloring::StoredPicture> picture;
    std::string error;
};
ReadAhead& Ahead() {
    static ReadAhead a;
    return a;
}

std::optional<::Coloring::StoredPicture> Read(const std::string& name, std::string& error) {
    // The name must resolve to a place inside the library folder, and an empty name is refused.
    const auto folder = engine::Paths::ResolveInside(engine::Paths::ContentFolder() / LibraryFolder, name);
    if (!folder || name.empty()) {
        error = "no such picture in the library";
        return std::nullopt;
    }
    return ::Coloring::StoredPicture::Load(*folder, error);
}
}  // namespace

void ReadLibraryPictureAhead(const std::string& name) {
    std::string error;
    // The files are read before the lock is taken, so a load on another thread does not wait for
    // this read.
    auto picture = Read(name, error);
    ReadAhead& a = Ahead();
    std::lock_guard lock(a.m);
    // A failed read is kept too, with its error. Whatever an earlier call left in the slot is
    // replaced.
    a.name = name;
    a.picture = std::move(picture);
    a.error = error;
}

std::optional<::Coloring::StoredPicture> LoadLibraryPicture(const std::string& name) {
    const auto folder = engine::Paths::ResolveInside(engine::Paths::ContentFolder() / LibraryFolder, name);
    if (!folder || name.empty()) {
        engine::Log::Error(engine::Str("No picture named \"", name, "\" in the library"));
        return std::nullopt;
    }
    std::string error;
    std::optional<::Coloring::StoredPicture> picture;
    bool readAhead = false;
    {
        ReadAhead& a = Ahead();
        std::lock_guard lock(a.m);
        // The result is handed out once: after a match the slot is emptied, and a second load of
        // the same name reads the files again.
        if (a.name == name) {
            readAhead = true;
            picture = std::move(a.picture);
            error = std::move(a.error);
            a.name.clear();
            // A moved-from optional still counts as holding a value, so it is reset explicitly.
            a.picture.reset();
        }
    }
    // Reached only when the slot held another name or none. A failed early read is not tried
    // again; its error is logged below.
    if (!readAhead) picture = ::Coloring::StoredPicture::Load(*folder, error);
    if (!picture) engine::Log::Error(engine::Str("Picture \"", name, "\" cannot be read: ", error));
    return picture;
}

float FitScale(int width, int height, float orthographicSize, float aspect, float margin) {
    // Avoids a division by zero and leaves an empty picture at scale 1.
    if (width <= 0 || height <= 0) return 1;
    const float viewH = 2 * orthographicSize * margin, viewW = viewH * aspect;
    // The smaller ratio wins, so the whole picture fits. At 100 pixels per unit, a 2000 x 500
    // picture in a view of 20 x 10 units gets min(1, 2) = 1.
    return std::min(viewW * PicturePixelsPerUnit / float(width), viewH * PicturePixelsPerUnit / float(height));
}

engine::SpritePtr LineArtSprite(const ::Coloring::StoredPicture& picture) {
    return CentredSprite(TextureOf(picture.LineArt(), picture.width(), picture.height()), picture.name());
}

void ShowLineArt(engine::Entity& picture, const ::Coloring::StoredPicture& stored) {
    // An existing renderer is reused, so calling this again replaces the sprite and adds no second
    // renderer.
    auto* renderer = picture.GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = picture.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = LineArtSprite(stored);
}

engine::SpritePtr PartSprite(const ::Coloring::StoredPicture& picture, int p, bool colored) {
    // The at() call throws for a part number out of range.
    const ::Coloring::PicturePart& part = picture.parts().at(size_t(p));
    return CentredSprite(TextureOf(picture.PartSprite(p, colored), part.rect.width, part.rect.height), part.name);
}

engine::Vector3 PartPosition(const ::Coloring::StoredPicture& picture, int p) {
    const ::Coloring::PicturePart& part = picture.parts().at(size_t(p));
    const float W = float(picture.width()), H = float(picture.height());
    // The offset from the picture's centre to the part's centre, in units. In a picture 100 wide,
    // a part at x 10 with width 20 has its centre at 20, which is 30 pixels left of the middle.
    return {(float(part.rect.x) + float(part.rect.width) * 0.5f - W * 0.5f) / PicturePixelsPerUnit,
            (float(part.rect.y) + float(part.rect.height) * 0.5f - H * 0.5f) / PicturePixelsPerUnit, 0};
}

void AddPartChildren(engine::Entity& picture, const ::Coloring::StoredPicture& stored, int sortingOrder) {
    int order = sortingOrder;
    for (int p = 0; p < int(stored.parts().size()); ++p) {
        const ::Coloring::PicturePart& part = stored.parts()[size_t(p)];
        // An empty part gets no child and no sorting order, so child numbers can differ from part
        // numbers.
        if (part.rect.width <= 0 || part.rect.height <= 0) continue;
        engine::Entity* child = engine::Entity::Create(part.name, picture.transform());
        child->transform()->SetLocalPosition(PartPosition(stored, p));
        auto* renderer = child->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = PartSprite(stored, p, false);
        // Raised before use: with sortingOrder 5 and three parts, the parts get 6, 7 and 8 and the
        // line art gets 9.
        renderer->sortingOrder = ++order;
        child->AddComponent<engine::PaintManager>()->objectForPainting = child;
        child->AddComponent<engine::PolygonCollider2D>();  // shaped from the sprite: taps reach this part only
    }
    // The line art has the highest order, so it is drawn over the parts. It gets no PaintManager
    // and no collider, as it is not meant to be painted.
    engine::Entity* line = engine::Entity::Create(LineArtName, picture.transform());
    auto* renderer = line->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = LineArtSprite(stored);
    renderer->sortingOrder = ++order;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
