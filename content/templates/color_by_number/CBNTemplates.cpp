// content/templates/color_by_number/CBNTemplates.cpp
#include "content/templates/color_by_number/CBNTemplates.h"
#include <algorithm>
#include <cmath>
#include <map>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "coloring/color_by_number/CBNCharacterSaveState.h"
#include "coloring/color_by_number/CBNPictureKeys.h"
#include "coloring/color_by_number/NumberBadge.h"
#include "coloring/color_by_number/PartNumbers.h"
#include "coloring/color_by_number/ColorPaletteTap.h"
#include "coloring/color_by_number/ColorTap.h"
#include "coloring/color_by_number/ColoringCharacterHandler.h"
#include "coloring/color_by_number/TapPaintable.h"
#include "content/scenes/SceneKit.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextCoverage.h"
#include "engine/ui/text/TextLayout.h"

namespace content::templates {
namespace {
namespace CBN = _Wombrel::ColorByNumber::Scripts;
namespace Template = VoskBase::Core::GameTemplates::Coloring;
namespace Keys = ColoringGames::CBNPictures;
using AppShell::CBNCategory;

// The layer is looked up by this name; when the lookup gives a negative number the entities keep
// the layer they have.
constexpr const char* LayerName = "Character";
// The side of the drawn fallback disc alone; the shipped art brings its own size.
constexpr int BadgePixels = 72;
constexpr float BadgeUnits = 0.5f;
constexpr engine::Color32 Ink{46, 36, 87, 255};
constexpr const char* NumberBadgeArt = "Assets/Sprites/CBN/NumberBadge.png";
constexpr const char* PencilArt = "Assets/Sprites/CBN/Pencil.png";
constexpr const char* PencilColorArt = "Assets/Sprites/CBN/PencilColor.png";
// The pencil art is 140 by 340. Scaled by 0.6 and turned on its side it takes 204 by 84, which
// about fills the 200 by 104 cell.
constexpr float PencilScale = 0.6f;
constexpr engine::Vector2 PencilCell{200, 104};
constexpr float PaletteWidth = 230;
constexpr int PaletteCanvasOrder = 5;


// Turns w * h pixels into a sprite with its pivot in the centre. Sprites of the full picture size
// therefore line up when placed at the same point, which is how the paper and the lines meet.
engine::SpritePtr SpriteOf(const std::vector<engine::Color32>& pixels, int w, int h, const std::string& name,
                           float pixelsPerUnit = Template::PicturePixelsPerUnit) {
    auto t = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(pixels);
    t->Apply(false);
    engine::SpritePtr s = engine::Sprite::Create(t, engine::Rect(0, 0, float(w), float(h)), {0.5f, 0.5f}, pixelsPerUnit);
    if (s) s->name = name;
    return s;
}

/// The round badge a number sits on: the shipped one, else a plain white disc with an ink rim.
std::vector<engine::Color32> BadgeBase(int& n) {
    // Callers get a single side length through n, so art that is not square, or whose texture is
    // not a Texture2D, is passed over for the drawn disc.
    if (engine::SpritePtr art = kit::LoadSprite(NumberBadgeArt))
        if (auto* tex = dynamic_cast<engine::Texture2D*>(art->texture().get()); tex && tex->width() == tex->height()) {
            n = tex->width();
            return tex->GetPixels32();
        }
    n = BadgePixels;
    std::vector<engine::Color32> px(size_t(n) * size_t(n), engine::Color32{0, 0, 0, 0});
    // For 72 pixels the centre is 35.5 and the radius 35, which keeps the disc clear of the
    // texture's border.
    const float c = (n - 1) / 2.0f, r = n / 2.0f - 1;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(float(x) - c, float(y) - c);
            // Coverage falls from 1 to 0 across one pixel for a smooth edge: with radius 35, a
            // distance of 34.5 gives 1, 35 gives 0.5 and 35.5 gives 0.
            const float inside = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            if (inside <= 0) continue;
            // The rim is the outer 4 pixels, from distance 31 outwards in the drawn disc.
            const bool rim = d > r - 4;
            px[size_t(x + y * n)] = rim ? engine::Color32{Ink.r, Ink.g, Ink.b, uint8_t(inside * 200)}
                                        : engine::Color32{255, 255, 255, uint8_t(inside * 235)};
        }
    return px;
}

/// A part's number label: the number in ink, half the badge high, on the badge.
engine::SpritePtr Badge(int number) {
    // Renders the number to a coverage mask the size of the badge and blends ink into the badge's
    // pixels by it.
    int n = 0;
    std::vector<engine::Color32> px = BadgeBase(n);
    engine::TextSettings settings;
    settings.font = engine::Font::Find(kit::FontName);
    // Two digits get a smaller size to fit the disc: on 72 pixels, 36 for "7" and 28 for "12".
    settings.fontSize = number >= 10 ? n * 2 / 5 : n / 2;
    settings.size = {float(n), float(n)};
    settings.alignment = engine::TextAlignment::MiddleCenter;
    settings.wrap = false;
    const std::vector<uint8_t> cover = engine::RenderToCoverage(engine::TextLayout::Build(std::to_string(number), settings));
    for (size_t i = 0; i < cover.size() && i < px.size(); ++i) {
        if (!cover[i]) continue;
        const float a = cover[i] / 255.0f;
        // Full coverage gives pure ink and partial coverage a mix with the badge, so the digits'
        // edges stay smooth. Alpha is the larger of the two, so a digit also shows where the badge
        // itself is see-through.
        engine::Color32& p = px[i];
        p = {uint8_t(p.r + (Ink.r - p.r) * a), uint8_t(p.g + (Ink.g - p.g) * a), uint8_t(p.b + (Ink.b - p.b) * a),
             std::max(p.a, cover[i])};
    }
    // Pixels per unit follow the art's size, so a badge is always BadgeUnits wide: 72 pixels at
    // 144 per unit make 0.5, and so do 256 at 512.
    return SpriteOf(px, n, n, "Number" + std::to_string(number), float(n) / BadgeUnits);
}

/// The picture's lines on clear: the line art's ink only, so the colours under it show.
std::vector<engine::Color32> LinesOnly(const ::Coloring::StoredPicture& p) {
    std::vector<engine::Color32> px(p.line().size());
    // A line value of 0 is full ink and becomes alpha 255, while 255 is blank and becomes 0. The
    // greys between keep the lines' soft edges.
    for (size_t i = 0; i < px.size(); ++i) px[i] = {0, 0, 0, uint8_t(255 - p.line()[i])};
    return px;
}

/// White wherever the picture is, so an uncolored part reads as paper.
std::vector<engine::Color32> Paper(const ::Coloring::StoredPicture& p) {
    std::vector<engine::Color32> px(p.regions().size());
    // Pixels that belong to no region still count as picture where the line is darker than half,
    // so there is paper under the ink as well. The rest stays clear.
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = p.regions()[i] != 0 || p.line()[i] < 128 ? engine::Color32{255, 255, 255, 255} : engine::Color32{0, 0, 0, 0};
    return px;
}

void SetLayer(engine::Entity& e, int layer) {
    // A negative layer means "leave as it is". It covers a failed layer lookup, and the badges
    // pass -1 on purpose.
    if (layer >= 0) e.layer = layer;
}

engine::Entity* MakeSprite(engine::Transform* parent, const std::string& name, const engine::SpritePtr& sprite, int order,
                           int layer) {
    engine::Entity* e = engine::Entity::Create(name, parent);
    SetLayer(*e, layer);
    auto* r = e->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return e;
}

/// The pencils' scroll view down the right edge, on an overlay canvas of its own; the pencils
/// go under the returned content.
engine::Entity* MakePalette(engine::Transform* root) {
    // The canvas is a child of the template's root, so it is removed together with the picture.
    engine::RectTransform* canvas = kit::MakeCanvas("Palette", PaletteCanvasOrder, root);
    engine::RectTransform* view = kit::MakeRect(canvas, "PaletteScroll", kit::Right, {-20, 0}, {PaletteWidth, 0});
    // Anchored to the right edge over the full height. The offsets then set the box: x from -250
    // to -20 keeps it 230 wide, with 40 free above and below on any screen height.
    view->SetAnchors({1, 0}, {1, 1});
    view->SetPivot({1, 0.5f});
    view->SetOffsetMin({-20 - PaletteWidth, 40});
    view->SetOffsetMax({-20, -40});
    // Besides tinting the strip, the image gives drags that start between two pencils something to
    // land on.
    view->entity()->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0.55f);
    view->entity()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = kit::MakeRect(view, "Content", kit::Top, {0, 0}, {PaletteWidth, 0});
    content->SetPivot({0.5f, 1});
    auto* layout = content->entity()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->padding.top = layout->padding.bottom = 20;
    // The pencils keep the size of their cell; the layout just stacks them.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAlignment::UpperCenter;
    auto* scroll = view->entity()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // The view is its own viewport, so the mask added to it above is what clips the pencils.
    scroll->viewport = view;
    scroll->horizontal = false;
    return content->entity();
}

// Adds one pencil for a palette colour: an invisible button cell with the drawn pencil and its
// number inside. The number shown and the colour name given to the tap come from the same value,
// so they cannot differ.
void AddPencil(engine::Entity& content, CBN::ColorNames number, engine::Color32 colour) {
    const int k = CBN::ColorNumber(number);
    engine::Button* b = kit::MakeButton(content.transform(), "Pencil_" + std::to_string(k), nullptr, kit::Centre, {}, PencilCell);
    b->targetGraphic->color = engine::Color(1, 1, 1, 0);  // the cell takes the touch; the pencil shows
    // Lying down, its tip towards the picture.
    engine::RectTransform* pencil = kit::MakeRect(b->transform(), "Pencil", kit::Centre, {}, {140, 340});
    // Just this rect is turned; the number badge is a child of the cell, so it stays upright.
    pencil->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    pencil->SetLocalScale({PencilScale, PencilScale, 1});
    // The coloured layer is tinted and made first, and the untinted wood is drawn over it. Neither
    // takes touches, which leaves them to the cell.
    engine::Image* body = kit::MakeImage(pencil, "Colour", kit::LoadSprite(PencilColorArt), kit::Centre, {}, {140, 340});
    body->color = engine::Color(colour);
    body->raycastTarget = false;
    kit::MakeImage(pencil, "Wood", kit::LoadSprite(PencilArt), kit::Centre, {}, {140, 340})->raycastTarget = false;
    engine::Image* badge = kit::MakeImage(b->transform(), "Number", kit::LoadSprite(NumberBadgeArt), kit::Centre, {22, 0},
                                          {64, 64});
    badge->raycastTarget = false;
    kit::MakeText(badge->transform(), "Label", std::to_string(k), 34, kit::Centre, {}, {64, 64})->raycastTarget = false;
    // Off while the tap component gets its name and colour, so whatever it does on activation sees
    // both.
    b->entity()->SetActive(false);
    auto* tap = b->entity()->AddComponent<CBN::ColorPaletteTap>();
    tap->colorName = number;
    tap->color = engine::Color(colour);
    b->entity()->SetActive(true);
    // The click handler may outlive the component, so it checks a Ref before calling.
    engine::Ref<CBN::ColorPaletteTap> ref(tap);
    b->onClick.AddBound([ref] { if (ref) ref->SelectCurrentColor(); });
}

/// A part's number badges, one at the spot of each of its areas that reads best, under one
/// "Number" holder (a colored part hides it whole). Each is sized by the screen to its spot.
void AddNumberBadges(engine::Entity& part, const ::Coloring::StoredPicture& stored, int p, const engine::SpritePtr& badge,
                     float artScale) {
    // Spots are counted in pixels from the corner of the part's own rect, not of the whole
    // picture.
    const ::Coloring::PicturePart& rect = stored.parts()[size_t(p)];
    engine::Entity* holder = engine::Entity::Create("Number", part.transform());
    for (const CBN::LabelSpot& spot : CBN::RegionLabelSpotsOf(stored, p)) {
        // Parts and lines take sorting orders counted up from 2, so 1000 keeps the badges above
        // them.
        engine::Entity* label = MakeSprite(holder->transform(), "Badge", badge, 1000, -1);
        // The half added is the pixel's centre, and taking off half the rect measures from the
        // part's middle. In a rect 101 wide, spot 50 lands on 50.5 - 50.5 = 0.
        label->transform()->SetLocalPosition({(float(spot.x) + 0.5f - rect.rect.width * 0.5f) / Template::PicturePixelsPerUnit,
                                              (float(spot.y) + 0.5f - rect.rect.height * 0.5f) / Template::PicturePixelsPerUnit, 0});
        // Until the screen fits it: the badge's own size in the world.
        label->transform()->SetLocalScale({1 / artScale, 1 / artScale, 1});
        auto* fit = label->AddComponent<CBN::NumberBadge>();
        // In the part's own units, before the scale of the art above it.
        fit->spotRadius = spot.radius / Template::PicturePixelsPerUnit;
        fit->side = BadgeUnits;
    }
}

/// The box of the picture's parts in the holder's units: what the screen fits to its play area
/// (an item's paper around the drawing is left out).
engine::Rect DrawnBox(const ::Coloring::StoredPicture& stored, float artScale) {
    // The box starts inside out, minimum at the far corner and maximum at 0, so the first part
    // with an area sets both.
    int x0 = stored.width(), y0 = stored.height(), x1 = 0, y1 = 0;
    for (const ::Coloring::PicturePart& part : stored.parts()) {
        if (part.rect.width <= 0 || part.rect.height <= 0) continue;
        x0 = std::min(x0, part.rect.x), y0 = std::min(y0, part.rect.y);
        x1 = std::max(x1, part.rect.x + part.rect.width), y1 = std::max(y1, part.rect.y + part.rect.height);
    }
    // Still inside out means that no part had an area; the whole picture is used then.
    if (x1 <= x0 || y1 <= y0) x0 = y0 = 0, x1 = stored.width(), y1 = stored.height();
    // From pixels to holder units, with the origin moved to the picture's centre. Since artScale
    // is CBNPictureSide times pixels per unit over the longer side, that side runs from minus half
    // to plus half of CBNPictureSide.
    const float k = artScale / Template::PicturePixelsPerUnit;
    return engine::Rect::MinMaxRect((x0 - stored.width() * 0.5f) * k, (y0 - stored.height() * 0.5f) * k,
                                    (x1 - stored.width() * 0.5f) * k, (y1 - stored.height() * 0.5f) * k);
}

// Builds a whole color-by-number screen piece under root from one stored picture: paper at the
// back, a hidden sprite for each numbered part, the lines on top, then the palette and the
// handler. The numbers are worked out here from the part colours, and parts and pencils share
// them.
void BuildPicture(engine::Entity& root, const std::string& source) {
    std::optional<::Coloring::StoredPicture> stored = Template::LoadLibraryPicture(source);
    if (!stored) return;  // logged by the library; the screen finds no handler
    const int layer = engine::Layers::NameToLayer(LayerName);
    SetLayer(root, layer);
    engine::Entity* character = engine::Entity::Create("Character", root.transform());
    SetLayer(*character, layer);
    const float W = float(stored->width()), H = float(stored->height());
    // Makes the picture's longer side CBNPictureSide units long whatever its pixel size; the
    // shorter side follows in proportion.
    const float scale = CBNPictureSide * Template::PicturePixelsPerUnit / std::max(W, H);

    // The art sits under a scaled child so the holder itself stays at scale 1 (the thumbnail
    // scales the holder).
    engine::Entity* art = engine::Entity::Create("Art", character->transform());
    SetLayer(*art, layer);
    art->transform()->SetLocalScale({scale, scale, 1});
    MakeSprite(art->transform(), "Paper", SpriteOf(Paper(*stored), stored->width(), stored->height(), "Paper"), 0, layer);

    // The distinct part colours in order of first use; a colour's place plus one is its number.
    std::vector<engine::Color32> colours;
    std::map<int, engine::SpritePtr> badges;
    int order = 1;
    for (int p = 0; p < int(stored->parts().size()); ++p) {
        const ::Coloring::PicturePart& part = stored->parts()[size_t(p)];
        // Skipped before its colour is looked up, so an empty part does not use up a number.
        if (part.rect.width <= 0 || part.rect.height <= 0) continue;
        // Parts coloured red, blue, red get the numbers 1, 2, 1. The match is exact, so two shades
        // that differ by one step become two numbers.
        auto at = std::find(colours.begin(), colours.end(), part.color);
        if (at == colours.end()) at = colours.insert(colours.end(), part.color);
        const int number = int(at - colours.begin()) + 1;
        const CBN::ColorNames name = CBN::ColorNameOf(number);

        engine::Entity* e = MakeSprite(art->transform(), part.name, Template::PartSprite(*stored, p, true), ++order, layer);
        e->transform()->SetLocalPosition(Template::PartPosition(*stored, p));
        auto* renderer = e->GetComponent<engine::SpriteRenderer>();
        // Past the last number the part stays visible as already coloured, without a collider,
        // badge or tap, so it never has to be filled in.
        if (name == CBN::ColorNames::None) {
            engine::Log::Warning(engine::Str("CBN picture ", source, ": part ", part.name, " has a 16th colour and no number"));
            continue;
        }
        // Transparent until it is coloured, so the white paper shows through.
        renderer->color.a = 0;
        auto* collider = e->AddComponent<engine::PolygonCollider2D>();
        collider->SetEnabled(false);  // a pencil pick turns it on
        // Drawn once for each number and shared by the parts that carry it.
        if (!badges.count(number)) badges[number] = Badge(number);
        AddNumberBadges(*e, *stored, p, badges[number], scale);
        e->AddComponent<TapPaintable>();
        auto* tap = e->AddComponent<CBN::ColorTap>();
        tap->colorNames = name;
    }
    // Takes the highest order after the parts, so a part that gets coloured does not cover the
    // ink.
    MakeSprite(art->transform(), "Lines", SpriteOf(LinesOnly(*stored), stored->width(), stored->height(), "Lines"), ++order,
               layer);

    engine::Entity* content = MakePalette(root.transform());
    // Entry k gets number k + 1, the same rule as for the parts above. The limit leaves out
    // colours beyond the last number, whose parts cannot be tapped.
    for (size_t k = 0; k < colours.size() && k < size_t(CBN::ColorNameCount); ++k)
        AddPencil(*content, CBN::ColorNameOf(int(k) + 1), colours[k]);

    // Added once the character and the palette exist, and given both before the save state joins
    // it on the same entity.
    auto* handler = root.AddComponent<CBN::ColoringCharacterHandler>();
    handler->character = character;
    handler->content = content;
    handler->pictureBox = DrawnBox(*stored, scale);
    root.AddComponent<CBN::CBNCharacterSaveState>();
}
}  // namespace

std::string CBNSourcePicture(CBNCategory category, int n) { return Keys::PictureKey(category, n); }

void RegisterCBNTemplates() {
    // Registers a builder for each picture, numbered from 1 in each category. Nothing is loaded
    // here: a picture is read when its template is built.
    for (CBNCategory c : Keys::Categories)
        for (int n = 1; n <= Keys::PicturesPerCategory; ++n) {
            const std::string source = CBNSourcePicture(c, n);
            // The key is captured by value, because the builder runs after this loop's string is
            // gone.
            engine::Templates::Register(Keys::TemplateKey(c, n), [source](engine::Entity& root) { BuildPicture(root, source); });
        }
}

}  // namespace content::templates
