// content/scenes/SelectionKit.h
// What the category selection screens share: the band of category tabs along the top, snapping
// one tab to the centre, and the row of page cards below it.
#pragma once
#include <string>
#include "content/scenes/SceneKit.h"
#include "engine/core/Color.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace content::selection {

/// A band across the top, inset from both sides, whose tabs (cells of cellSize in one row) snap to
/// its centre; a swipe anywhere in it turns it.
engine::PageScrollView* MakeTabBand(engine::RectTransform* canvas, engine::Vector2 cellSize, float inset, float height);

/// The band on a shelf across the top, clear of the shared back button at its left and as far from
/// the right edge.
engine::PageScrollView* MakeTabShelf(engine::RectTransform* canvas, engine::Vector2 tabCell);

/// The tray the page cards stand on, across the screen under the tabs, as the screen's own
/// entity (inactive, for the screen's handler to go on): its image is the rim that takes a darker
/// shade of the centred tab's colour (first, the given one), its light inner panel keeps that
/// colour from the cards' backs.
engine::Entity* MakePageTray(engine::RectTransform* canvas, const std::string& name, engine::Color rim);

/// The scrolling row of page cards inside the tray's rim.
engine::ScrollRect* MakeTrayRow(engine::RectTransform* canvas, engine::Vector2 cellSize);

/// The scrolling row of page cards under the tabs.
engine::ScrollRect* MakePageRow(engine::RectTransform* canvas, engine::Vector2 cellSize);

/// One page card: a button showing frame with the page's thumbnail on it, carrying an Item (a
/// ButtonHandler) wired to both.
template <class Item>
Item* MakePageCard(engine::RectTransform* content, int index, const engine::SpritePtr& frame, engine::Vector2 cellSize,
                   engine::Vector2 thumbnailAt, engine::Vector2 thumbnailSize) {
    engine::Button* card = kit::MakeButton(content, "Page_" + std::to_string(index), frame, kit::Centre, {}, cellSize);
    engine::Image* picture = kit::MakeImage(card->transform(), "Thumbnail", nullptr, kit::Centre, thumbnailAt, thumbnailSize);
    picture->preserveAspect = true;
    card->entity()->SetActive(false);
    auto* item = card->entity()->template AddComponent<Item>();
    item->button = card;
    item->thumbnail = picture;
    card->entity()->SetActive(true);
    return item;
}

}  // namespace content::selection
