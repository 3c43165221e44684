// coloring/glow/SelectCurrentColor.cpp
#include "coloring/glow/SelectCurrentColor.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

// Moves the colour mark to the pressed button: the button raises a shared static event,
// CurrentColorSelector answers while enabled by hiding the marks in its list, and the button shows
// its own.
void SelectCurrentColor::OnFirstFrame() {
    if (!button) button = entity()->GetComponent<engine::Button>();
    if (button) button->onClick.Add([this] { SelectColor(); });
}

void SelectCurrentColor::SelectColor() {
    // Must come before the activation below, or the listener would hide the new mark.
    SelectCurrentColorAction.Raise();
    engine::Transform* own = button ? button->transform() : transform();
    if (own->childCount() > 0) own->GetChild(0)->entity()->SetActive(true);
}

void CurrentColorSelector::OnEnabled() {
    _chosen = SelectCurrentColor::SelectCurrentColorAction.Add([this] {
        for (const engine::Ref<engine::Image>& img : currentImages)
            if (img) img->entity()->SetActive(false);
    });
}

void CurrentColorSelector::OnDisabled() { _chosen.value().Remove(); }
