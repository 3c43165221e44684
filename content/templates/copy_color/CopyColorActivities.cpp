/*
 * Builds each copy-and-color activity from one library picture: a coloured model, the same picture
 * split into numbered parts, and a palette of matching pencils. BuildActivity loads the picture
 * and numbers its colours once, then hands that numbering to both MakeParts and MakePalette, so a
 * badge and a pencil with the same number stand for the same colour. The palette's content entity
 * is then shared by the handler and the game component on the root. Registration stores only the
 * picture's name; loading waits until a template is built.
 */
#include "content/templates/copy_color/CopyColorActivities.h"

#include <algorithm>
#include <cmath>
#include <map>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/CopyColorGame.h"
#include "coloring/color_by_number/CopyandColorActivity.h"
#include "coloring/color_by_number/PartNumbers.h"
#include "coloring/color_by_number/TapPaintable.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextCoverage.h"
#include "engine/ui/text/TextLayout.h"

namespace content::templates {
namespace {
namespace Library = VoskBase::Core::GameTemplates::Coloring;
namespace Cbn = _Wombrel::ColorByNumber::Scripts;
using engine::Vector2;
using engine::Vector3;

constexpr const char* KeyPrefix = "CopyColor";
constexpr const char* KeySuffix = ".prefab";
constexpr const char* Layer = "Character";
// The world shows the reference screen at 100 pixels a unit: the model on the left, the picture
// to color in the middle, the palette along the right edge.
constexpr Vector3 ModelAt{-6.9f, -0.2f, 0};
// The card behind the model is 1.18 times this, about 5.43 units, so it spans x from -9.61 to
// -4.19. A picture that fills PictureSide in width starts at 1.2 - 5.3 = -4.1, so enlarging or
// moving either one soon makes them overlap.
constexpr float ModelSide = 4.6f;
constexpr Vector3 PictureAt{1.2f, -0.45f, 0};
constexpr float PictureSide = 10.6f;
// Drawing order from back to front: model card and paper at 10, model at 11, parts from 20 up,
// labels at 100.
constexpr int PaperOrder = 10, FirstPartOrder = 20, LabelOrder = 100;
// Number labels in picture pixels: as large as the part's widest point allows, within these.
constexpr float LabelMin = 80, LabelMax = 150;
/// Spots narrower than this (a sliver between lines) get no label of their own.
constexpr float LabelMinRadius = 12;
constexpr int BadgeSide = 128;
constexpr Vector2 PaletteSize{200, 1180};
constexpr Vector2 PencilSize{160, 176};
constexpr float PencilSpacing = 12;
constexpr const char* PlateAtlas = "Assets/SpriteAtlas/ColorPalette.spriteatlas";
constexpr const char* WhitePlate = "21";

// Weighted brightness from 0 to 1, with alpha ignored. Pure yellow gives 0.886 and pure blue
// 0.114, so against the palette's limit of 0.6 yellow gets ink digits and blue gets white ones.
float Luminance(engine::Color32 c) { return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f; }

// A round white badge with an ink ring and the number in ink: the label of every part of that number.
engine::SpritePtr NumberBadge(int number) {
    // Each number's badge is drawn once and then shared by all its labels, so a change to a
    // returned sprite would show on every label with that number.
    static std::map<int, engine::SpritePtr> made;
    if (auto it = made.find(number); it != made.end()) return it->second;
    const int S = BadgeSide;
    std::vector<engine::Color32> px(size_t(S) * size_t(S), engine::Color32{0, 0, 0, 0});
    const engine::Color32 ink = engine::Color32(kit::Ink), white{255, 255, 255, 255};
    // With a side of 128 the disc's radius is 63, which leaves a clear pixel at the border, and
    // the ring is 11.52 wide: ink from 51.48 outward, white inside.
    const float r = S * 0.5f - 1, ring = S * 0.09f;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float d = std::hypot(x + 0.5f - S * 0.5f, y + 0.5f - S * 0.5f);
            // Fades the rim over one pixel: a pixel centre 62.5 from the middle gets 63 - 62.5 =
            // 0.5 alpha, and one at 63 or beyond stays clear.
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            if (a <= 0) continue;
            engine::Color32 c = d > r - ring ? ink : white;
            c.a = uint8_t(a * 255);
            px[size_t(x) + size_t(y) * size_t(S)] = c;
        }
    engine::TextSettings text;
    text.font = engine::Font::Find(kit::FontName);
    // Two digits need more width, so they are set at 64 pixels and a single digit at 76 (76.8 cut
    // to a whole number).
    text.fontSize = number >= 10 ? S / 2 : int(S * 0.6f);
    text.size = {float(S), float(S)};
    text.alignment = engine::TextAlignment::MiddleCenter;
    text.wrap = false;
    const std::vector<uint8_t> cover = engine::RenderToCoverage(engine::TextLayout::Build(std::to_string(number), text));
    // The coverage is read with the same index as the pixels, so it must have exactly one value
    // per pixel; otherwise the badge is left without its number.
    if (cover.size() == px.size())
        for (size_t i = 0; i < px.size(); ++i) {
            const float a = cover[i] / 255.0f;
            if (a <= 0 || px[i].a == 0) continue;
            // Moves each channel from the badge's colour toward ink by the glyph's coverage: 0
            // leaves it as it was and 1 gives full ink. Alpha isn't touched, so the disc keeps its
            // soft rim.
            px[i].r = uint8_t(px[i].r + (ink.r - px[i].r) * a);
            px[i].g = uint8_t(px[i].g + (ink.g - px[i].g) * a);
            px[i].b = uint8_t(px[i].b + (ink.b - px[i].b) * a);
        }
    auto t = engine::Texture2D::Create(S, S, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(px);
    t->Apply(false);
    engine::SpritePtr s = engine::Sprite::Create(t, engine::Rect(0, 0, float(S), float(S)), {0.5f, 0.5f},
                                                 Library::PicturePixelsPerUnit);
    s->name = "Number" + std::to_string(number);
    return made[number] = s;
}

engine::SpriteRenderer* MakeSprite(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite,
                                   Vector3 at, int order) {
    engine::Entity* e = engine::Entity::Create(name, parent);
    e->transform()->SetLocalPosition(at);
    auto* r = e->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// The coloured model on a card, left of the picture.
void MakeModel(engine::Transform* root, const std::string& picture) {
    engine::SpriteRenderer* card =
        MakeSprite(root, "ModelCard", kit::LoadSprite("Assets/Sprites/UI/Panel.png"), ModelAt, PaperOrder);
    if (card->sprite) {
        // The two axes are scaled separately, so the card comes out 5.43 units square whatever the
        // shape of its sprite. Without a sprite there are no bounds to divide by, hence the check.
        const float side = ModelSide * 1.18f;
        card->transform()->SetLocalScale({side / card->sprite->bounds().size().x, side / card->sprite->bounds().size().y, 1});
    }
    engine::SpriteRenderer* model =
        MakeSprite(root, "Model", kit::LoadSprite("Assets/Pictures/" + picture + "/Thumb.png"), ModelAt, PaperOrder + 1);
    if (model->sprite) {
        // One scale for both axes keeps the model's proportions: a sprite 9.2 units on its longer
        // side gets 4.6 / 9.2 = 0.5.
        const float s = ModelSide / std::max(model->sprite->bounds().size().x, model->sprite->bounds().size().y);
        model->transform()->SetLocalScale({s, s, 1});
    }
}

// The picture: white paper with its lines, and over it every numbered part in its own colours,
// hidden until it is colored, with its number label as its first child.
void MakeParts(engine::Transform* character, const ::Coloring::StoredPicture& stored,
               const Cbn::PartNumbering& numbering) {
    MakeSprite(character, "Paper", Library::LineArtSprite(stored), {}, PaperOrder);
    for (int p = 0; p < int(stored.parts().size()); ++p) {
        const ::Coloring::PicturePart& part = stored.parts()[size_t(p)];
        const Cbn::ColorNames number = numbering.numbers[size_t(p)];
        // A part with an empty box or no number gets no entity at all, so there is nothing to tap
        // and only the paper's line art shows there. Part indices can therefore differ from child
        // positions under the character.
        if (part.rect.width <= 0 || part.rect.height <= 0 || number == Cbn::ColorNames::None) continue;
        // Later parts are drawn over earlier ones. Labels stay above them only while
        // FirstPartOrder + p is below LabelOrder, which holds up to part index 79.
        engine::SpriteRenderer* r =
            MakeSprite(character, part.name, Library::PartSprite(stored, p, true), Library::PartPosition(stored, p),
                       FirstPartOrder + p);
        engine::Entity* e = r->entity();
        // Shaped from the sprite: a tap reaches this part only. Off until a pencil is picked.
        e->AddComponent<engine::PolygonCollider2D>()->SetEnabled(false);
        e->AddComponent<TapPaintable>();
        e->AddComponent<Cbn::ColorTap>()->colorNames = number;

        // The part's labels under one first child, which a correct tap hides: one on every spot of
        // a part made of several, the tiniest spots left to their larger ones.
        engine::Entity* labels = engine::Entity::Create("Number", e->transform());
        const std::vector<Cbn::LabelSpot> spots = Cbn::RegionLabelSpotsOf(stored, p);
        for (size_t i = 0; i < spots.size(); ++i) {
            const Cbn::LabelSpot& spot = spots[i];
            // The first spot is labelled however narrow it is, so a part with any spot shows its
            // number. The loop stops at the first narrow spot after it, which relies on the spots
            // coming widest first.
            if (i > 0 && spot.radius < LabelMinRadius) break;
            // In picture pixels: a radius of 60 gives 102, a radius of 20 gives 34 and is raised
            // to 80, and a radius of 100 gives 170 and is cut to 150.
            const float side = std::clamp(spot.radius * 1.7f, LabelMin, LabelMax);
            // Turns a spot measured from the part box's corner into an offset from the box's
            // centre, in units. In a box 200 pixels wide, x = 150 becomes (150 - 100) / 100 = 0.5.
            const Vector3 at{(float(spot.x) - part.rect.width * 0.5f) / Library::PicturePixelsPerUnit,
                             (float(spot.y) - part.rect.height * 0.5f) / Library::PicturePixelsPerUnit, 0};
            engine::SpriteRenderer* label =
                MakeSprite(labels->transform(), "Label", NumberBadge(Cbn::ColorNumber(number)), at, LabelOrder);
            // The badge is BadgeSide pixels at the picture's own pixels per unit, so this ratio
            // makes it cover side picture pixels: 102 / 128 is about 0.8. The character's scale
            // then applies on top.
            label->transform()->SetLocalScale({side / BadgeSide, side / BadgeSide, 1});
        }
    }
}

// The pencils along the right edge, one per number in number order, in a scroll view; returns the
// scroll content.
engine::RectTransform* MakePalette(engine::Transform* root, const Cbn::PartNumbering& numbering) {
    engine::RectTransform* canvas = kit::MakeCanvas("PaletteCanvas", 1, root);
    engine::Image* back = kit::MakeImage(canvas, "Palette", kit::LoadSprite("Assets/Sprites/Palette/PaletteStrip.png"),
                                         kit::Right, {Cbn::CopyandColorActivity::PaletteShownX, -40}, PaletteSize);
    engine::RectTransform* viewport = kit::MakeRect(back->transform(), "Viewport", kit::Centre, {}, PaletteSize - Vector2{20, 40});
    auto* catcher = viewport->entity()->AddComponent<engine::Image>();
    catcher->color = engine::Color(1, 1, 1, 0);  // a drag between pencils scrolls
    viewport->entity()->AddComponent<engine::RectMask2D>();
    // Each pencil takes 176 + 12, plus one closing gap. Six pencils need 6 * 188 + 12 = 1140,
    // exactly the viewport's height (1180 - 40), so a seventh is the first to need scrolling.
    const float height = numbering.colours.size() * (PencilSize.y + PencilSpacing) + PencilSpacing;
    engine::RectTransform* content = kit::MakeRect(viewport, "Content", kit::Top, {0, -height / 2}, {PencilSize.x, height});
    auto* scroll = back->entity()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->vertical = true;

    // The plate is white so that tinting the image below shows the pencil's colour unchanged.
    const engine::SpritePtr plate = kit::AtlasSprite(PlateAtlas, WhitePlate);
    for (size_t k = 0; k < numbering.colours.size(); ++k) {
        const int number = int(k) + 1;
        // The pencil's centre, measured down from the content's top: -100 for the first, then 188
        // lower for each one after. With five pencils the last is at -852 and its lower edge at
        // -940, leaving the 12 gap within the height of 952.
        const float y = -PencilSpacing - PencilSize.y * 0.5f - float(k) * (PencilSize.y + PencilSpacing);
        engine::Button* b = kit::MakeButton(content, "Pencil" + std::to_string(number), plate, kit::Top, {0, y}, PencilSize);
        const engine::Color32 c = numbering.colours[k];
        if (auto* img = b->GetComponent<engine::Image>()) img->color = engine::Color(c);
        kit::MakeText(b->transform(), "Number", std::to_string(number), 78, kit::Centre, {0, 8}, {150, 110},
                      Luminance(c) > 0.6f ? kit::Ink : engine::Color::white());
        auto* pencil = b->entity()->AddComponent<Cbn::ColorPaletteTap>();
        pencil->colorName = Cbn::ColorNameOf(number);
        pencil->color = engine::Color(c);
        // The click handler keeps this reference and tests it at each click, so a click after the
        // pencil is gone does nothing.
        engine::Ref<Cbn::ColorPaletteTap> ref(pencil);
        b->onClick.AddBound([ref] {
            if (ref) ref->SelectCurrentColor();
        });
    }
    return content;
}

void BuildActivity(engine::Entity& root, const std::string& picture) {
    std::optional<::Coloring::StoredPicture> stored = Library::LoadLibraryPicture(picture);
    if (!stored) return;  // logged by the library; the activity finds no parts
    const int layer = engine::Layers::NameToLayer(Layer);
    if (layer >= 0) root.layer = layer;
    const Cbn::PartNumbering numbering = Cbn::NumberPartsByColour(*stored);

    MakeModel(root.transform(), picture);
    engine::Entity* character = engine::Entity::Create("Character", root.transform());
    character->transform()->SetLocalPosition(PictureAt);
    // Fits the picture's longer side to PictureSide: at 100 pixels per unit, 1060 pixels give a
    // scale of 1 and 2120 give 0.5. Parts and labels are children of the character, so they scale
    // with the paper and stay aligned.
    const float s = PictureSide * Library::PicturePixelsPerUnit / float(std::max(stored->width(), stored->height()));
    character->transform()->SetLocalScale({s, s, 1});
    MakeParts(character->transform(), *stored, numbering);
    engine::RectTransform* content = MakePalette(root.transform(), numbering);

    auto* handler = root.AddComponent<Cbn::ColoringCharacterHandler>();
    handler->character = character;
    handler->content = content->entity();
    root.AddComponent<CopyandColor::Scripts::CopyColorGame>()->palette = content->entity();
}
}  // namespace

// Indices start at 0, so the first key is "CopyColor0.prefab"; the index isn't checked against the
// list.
std::string CopyColorKey(int index) { return KeyPrefix + std::to_string(index) + KeySuffix; }

std::vector<std::string> CopyColorKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < int(std::size(CopyColorPictures)); ++i) keys.push_back(CopyColorKey(i));
    return keys;
}

void RegisterCopyColorActivities() {
    for (int i = 0; i < int(std::size(CopyColorPictures)); ++i) {
        // The key holds only the position in CopyColorPictures, so reordering that list changes
        // which picture an existing key opens. The builder captures its own copy of the name
        // because it runs after this loop has ended.
        const std::string picture = CopyColorPictures[i];
        engine::Templates::Register(CopyColorKey(i), [picture](engine::Entity& root) { BuildActivity(root, picture); });
    }
}

}  // namespace content::templates
