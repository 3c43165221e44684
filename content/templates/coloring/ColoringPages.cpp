/*
 * Registers a builder for each page listed in ColoringCategories and derives page names and keys
 * from the same category and number. The page's name ties the steps together: it selects the
 * library picture, becomes the coloring's UniqueId and, with the suffix, forms the template key.
 * Registering stores only callbacks; the picture is loaded and its child entity made when a
 * builder runs.
 */
#include "content/templates/coloring/ColoringPages.h"

#include <algorithm>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringMultipleSprites.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/LibraryPicture.h"
#include "content/scenes/TapToFillKit.h"
#include "engine/core/Entity.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace content::templates {
namespace {
namespace Template = VoskBase::Core::GameTemplates::Coloring;

constexpr const char* KeySuffix = ".prefab";
constexpr const char* PictureName = "Picture";
constexpr const char* PageLayer = "Character";

void BuildPage(engine::Entity& root, const std::string& name) {
    std::optional<::Coloring::StoredPicture> stored = Template::LoadLibraryPicture(name);
    if (!stored) return;  // logged by the library; the screen finds no coloring component
    const int layer = engine::Layers::NameToLayer(PageLayer);
    // A negative index means the layer isn't defined; root and picture then keep the layer they
    // were created with.
    if (layer >= 0) root.layer = layer;

    engine::Entity* picture = engine::Entity::Create(PictureName, root.transform());
    if (layer >= 0) picture->layer = layer;
    Template::ShowLineArt(*picture, *stored);
    // Divides by the longer side, so neither side exceeds PageSide: at 100 pixels per unit, a 1024
    // x 768 picture gets 5.12 * 100 / 1024 = 0.5 and shows 5.12 x 3.84 units.
    const float scale = PageSide * Template::PicturePixelsPerUnit / float(std::max(stored->width(), stored->height()));
    picture->transform()->SetLocalPosition({0, 0, 0});
    picture->transform()->SetLocalScale({scale, scale, 1});

    auto* coloring = picture->AddComponent<Template::ColoringMultipleSprites>();
    coloring->UniqueId = name;
    coloring->FillDuration = lab::FillSeconds;
    coloring->CurrentBrushData.BrushSize = lab::BrushSize;
    lab::UsePaintingArt(coloring->CurrentBrushData);
}
}  // namespace

std::string ColoringPageName(AppShell::Category category, int index) {
    return AppShell::ToString(category) + "_" + std::to_string(index);
}

std::string ColoringPageKey(AppShell::Category category, int index) {
    return ColoringPageName(category, index) + KeySuffix;
}

int ColoringPageCount(AppShell::Category category) {
    for (const ColoringCategory& c : ColoringCategories)
        if (c.category == category) return c.count;
    return 0;
}

void RegisterColoringPages() {
    for (const ColoringCategory& c : ColoringCategories)
        for (int n = 1; n <= c.count; ++n) {
            const std::string name = ColoringPageName(c.category, n);
            // Both callbacks hold their own copy of the name, as they outlive this loop. The key
            // must stay equal to what ColoringPageKey returns, or lookups by that key miss the
            // template.
            engine::Templates::Register(
                name + KeySuffix, [name](engine::Entity& root) { BuildPage(root, name); },
                [name] { Template::ReadLibraryPictureAhead(name); });
        }
}

}  // namespace content::templates
