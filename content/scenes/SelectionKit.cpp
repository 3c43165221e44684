// content/scenes/SelectionKit.cpp
#include "content/scenes/SelectionKit.h"
#include "content/scenes/HubKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace content::selection {

namespace {
constexpr float RowCentreY = -300;
// The tray runs under the whole row, a little in from the screen's sides.
constexpr float TrayInset = 60, TrayHeight = 660, TrayRim = 40;
}  // namespace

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

engine::Entity* MakePageTray(engine::RectTransform* canvas, const std::string& name, engine::Color rim) {
    engine::Entity* screen = engine::Entity::Create<engine::RectTransform>(name, canvas);
    auto* tray = static_cast<engine::RectTransform*>(screen->transform());
    tray->SetAnchors({0, 0.5f}, {1, 0.5f});
    tray->SetAnchoredPosition({0, RowCentreY});
    tray->SetSizeDelta({-2 * TrayInset, TrayHeight});
    screen->SetActive(false);
    auto* backdrop = screen->AddComponent<engine::Image>();
    backdrop->sprite = kit::LoadSprite("Assets/Sprites/UI/Tab.png");
    if (backdrop->hasBorder()) backdrop->type = engine::Image::Type::Sliced;
    backdrop->color = rim;
    backdrop->raycastTarget = false;
    // Only the rim shows the colour: a darker shade of a warm colour is brown, pleasant as a rim
    // round the cards but not behind them.
    engine::Image* inner = kit::MakeStretchedImage(tray, "TrayInner", backdrop->sprite);
    auto* innerRect = static_cast<engine::RectTransform*>(inner->transform());
    innerRect->SetOffsetMin({TrayRim, TrayRim});
    innerRect->SetOffsetMax({-TrayRim, -TrayRim});
    inner->color = engine::Color(1, 1, 1, 0.6f);
    return screen;
}

engine::ScrollRect* MakeTrayRow(engine::RectTransform* canvas, engine::Vector2 cellSize) {
    engine::ScrollRect* row = MakePageRow(canvas, cellSize);
    // The cards scroll inside the tray's rim, not over it.
    const float rowInset = TrayInset + TrayRim;
    static_cast<engine::RectTransform*>(row->transform())->SetSizeDelta({-2 * rowInset, 700});
    auto* grid = row->content->entity()->GetComponent<engine::GridLayoutGroup>();
    grid->padding.left = grid->padding.right = 140 - int(rowInset);
    return row;
}

engine::ScrollRect* MakePageRow(engine::RectTransform* canvas, engine::Vector2 cellSize) {
    engine::ScrollRect* row = hub::MakeCardScroll(canvas, 1, cellSize, {56, 0}, RowCentreY, 700);
    row->entity()->SetName("PageScroll");
    auto* grid = row->content->entity()->GetComponent<engine::GridLayoutGroup>();
    grid->padding.left = grid->padding.right = 140;
    row->content->entity()->AddComponent<engine::ContentSizeFitter>()->horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return row;
}

}  // namespace content::selection
