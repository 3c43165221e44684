// coloring/glow/SelectCurrentColor.h
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// A colour button of the glow screen: pressing it hides every colour's mark, then shows its own
/// (its button's first child).
class SelectCurrentColor : public engine::Behaviour {
public:
    static inline engine::Event<> SelectCurrentColorAction;

    // from the scene content
    engine::Ref<engine::Button> button;

    SelectCurrentColor() = default;
    void SelectColor();

protected:
    void OnFirstFrame() override;
};

/// Hides the marks of all colour buttons whenever one is chosen.
class CurrentColorSelector : public engine::Behaviour {
public:
    // from the scene content
    std::vector<engine::Ref<engine::Image>> currentImages;

    CurrentColorSelector() = default;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Fresh<engine::Subscription> _chosen;
};
