// content/scenes/SelectionKit.h
// What the category selection screens' content shares: the band of category tabs along the top.
#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/RectTransform.h"

namespace content::selection {

/// A shelf across the top, clear of the shared back button at its left and as far from the right
/// edge, holding a page-snapping view of tab cells of tabCell in one row; a swipe anywhere in the
/// band turns it. The tabs go under the view's content.
engine::PageScrollView* MakeTabBand(engine::RectTransform* canvas, engine::Vector2 tabCell);

}  // namespace content::selection
