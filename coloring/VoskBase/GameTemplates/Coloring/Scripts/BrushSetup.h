// coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushSetup.h
// How the template's tool settings reach a paint manager, and how long a bucket fill grows: one
// rule for every coloring component.
//
// - A paint manager whose current tool is not the brush is left alone.
// - A pattern paints with the manager's own brush, additive, in the data's colour and size.
// - Otherwise the package's shared brush is used exactly in brush mode (colour and size from the
//   data); in bucket mode the manager's own brush takes the colour and keeps its size.
#pragma once
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushData.h"

namespace engine {
class PaintManager;
}

namespace VoskBase::Core::GameTemplates::Coloring {

/// Whether a bucket fill of this duration grows over frames; one of 0 or less, or an endless one
/// (a fill speed of 0), ends the fill in one frame.
inline bool FillGrowsOverTime(float duration) { return duration > 0 && duration < 1e30f; }

/// The shader property id of "_MaskTex", the region mask of the paint material.
int MaskTexProperty();

/// False when the paint manager was left alone.
bool ApplyBrushData(const BrushData& brushData, engine::PaintManager* paintManager, bool bucket);

}  // namespace VoskBase::Core::GameTemplates::Coloring
