// content/scenes/SelectionKit.cpp
#include "content/scenes/SelectionKit.h"
#include "content/scenes/SceneKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace content::selection {

namespace {
// The band keeps clear of the shared back button at its left and mirrors that margin on the
// right, so the centred tab sits in the middle of the screen.
constexpr float TabBandInset = 300;
}  // namespace

engine::PageScrollView* MakeTabBand(engine::RectTransform* canvas, engine::Vector2 tabCell) {
    engine::Image* shelf = kit::MakeImage(canvas, "TabShelf", kit::LoadSprite("Assets/Sprites/UI/Panel.png"), kit::Top,
                                          {0, -430}, {0, 380});
    auto* shelfRect = static_cast<engine::RectTransform*>(shelf->transform());
    shelfRect->SetAnchors({0, 1}, {1, 1});
    shelfRect->SetSizeDelta({-2 * TabBandInset + 40, 380});
    engine::RectTransform* viewport = kit::MakeRect(canvas, "CategoryTabs", kit::Top, {0, -430}, {0, 360});
    viewport->SetAnchors({0, 1}, {1, 1});
    viewport->SetSizeDelta({-2 * TabBandInset, 360});
    // An invisible graphic so a swipe anywhere in the band turns it.
    viewport->entity()->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
    viewport->entity()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = kit::MakeRect(viewport, "Content", kit::Centre, {}, {0, tabCell.y});
    auto* grid = content->entity()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = tabCell;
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

}  // namespace content::selection
