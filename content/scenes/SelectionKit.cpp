// content/scenes/SelectionKit.cpp
#include "content/scenes/SelectionKit.h"
#include "content/scenes/HubKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace content::selection {

engine::PageScrollView* MakeTabBand(engine::RectTransform* canvas, engine::Vector2 cellSize, float inset, float height) {
    engine::RectTransform* viewport = kit::MakeRect(canvas, "CategoryTabs", kit::Top, {0, -430}, {0, height});
    viewport->SetAnchors({0, 1}, {1, 1});
    viewport->SetSizeDelta({-2 * inset, height});
    // An invisible graphic so a swipe anywhere in the band turns it.
    viewport->entity()->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = kit::MakeRect(viewport, "Content", kit::Centre, {}, {0, cellSize.y});
    auto* grid = content->entity()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = {24, 0};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    content->entity()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* view = viewport->entity()->AddComponent<engine::PageScrollView>();
    view->content = content;
    view->swipeThreshold = 0.1f;
    return view;
}

engine::PageScrollView* MakeTabShelf(engine::RectTransform* canvas, engine::Vector2 tabCell) {
    // The band keeps clear of the shared back button at its left and mirrors that margin on the
    // right, so the centred tab sits in the middle of the screen.
    constexpr float Inset = 300;
    engine::Image* shelf = kit::MakeImage(canvas, "TabShelf", kit::LoadSprite("Assets/Sprites/UI/Panel.png"), kit::Top,
                                          {0, -430}, {0, 380});
    auto* shelfRect = static_cast<engine::RectTransform*>(shelf->transform());
    shelfRect->SetAnchors({0, 1}, {1, 1});
    shelfRect->SetSizeDelta({-2 * Inset + 40, 380});
    return MakeTabBand(canvas, tabCell, Inset, 360);
}

engine::ScrollRect* MakePageRow(engine::RectTransform* canvas, engine::Vector2 cellSize) {
    engine::ScrollRect* row = hub::MakeCardScroll(canvas, 1, cellSize, {56, 0}, -300, 700);
    row->entity()->SetName("PageScroll");
    auto* grid = row->content->entity()->GetComponent<engine::GridLayoutGroup>();
    grid->padding.left = grid->padding.right = 140;
    row->content->entity()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return row;
}

}  // namespace content::selection
