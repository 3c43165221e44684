// coloring/glow/CategoryHighlighter.h
#pragma once
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace _NeonColoring::Scripts {

/// Shrinks every tool tab back to its size when another tool is chosen; the controller then
/// grows the chosen one.
class CategoryHighlighter : public engine::Behaviour {
public:
    static constexpr float ResetSeconds = 0.5f;

    // from the scene content
    std::vector<engine::Ref<engine::RectTransform>> _rectTransforms;

    CategoryHighlighter() = default;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Fresh<engine::Subscription> _changed;
};

}  // namespace _NeonColoring::Scripts
