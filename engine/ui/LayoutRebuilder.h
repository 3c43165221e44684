// Runs the layout pass (see LayoutInterfaces.h). Every frame the UI runs it over each root
// canvas before events and again before drawing, so layouts follow their content without being
// marked dirty; code that needs the result at once calls ForceRebuildLayoutImmediate.
#pragma once

namespace engine {

class RectTransform;

struct LayoutRebuilder {
    /// The whole pass over the subtree of rect, both axes.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    /// The pass over every enabled root canvas.
    static void RebuildAll();
};

}  // namespace engine
