/*
 * Copies one BrushData onto a paint manager's brush and tool settings, the pattern case first and
 * the rest split by bucket, and supplies the id under which paint materials take their mask.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushSetup.h"

#include "engine/gfx/Shader.h"
#include "engine/paint/PaintManager.h"

namespace VoskBase::Core::GameTemplates::Coloring {

int MaskTexProperty() {
    // Looked up on the first call and kept for all later ones.
    static const int id = engine::Shader::PropertyToID("_MaskTex");
    return id;
}

bool ApplyBrushData(const BrushData& brushData, engine::PaintManager* paintManager, bool bucket) {
    if (!paintManager || !paintManager->tools().currentIsBrush()) return false;
    engine::BrushToolSettings& tool = paintManager->tools().brushTool;
    if (brushData.UsePattern) {
        paintManager->sharedBrush = false;
        paintManager->brush().mode = engine::PaintMode::Additive;
        paintManager->brush().color = brushData.BrushColor;
        paintManager->brush().size = brushData.BrushSize;
        tool.usePattern = true;
        tool.patternTexture = brushData.PatternTexture;
        tool.patternScale = brushData.PatternScale;
        return true;
    }
    paintManager->sharedBrush = !bucket;
    if (bucket) {
        // Size is left out because BucketColor writes it on each frame as the stamp grows.
        paintManager->brush().color = brushData.BrushColor;
    } else {
        engine::SharedBrush().color = brushData.BrushColor;
        engine::SharedBrush().size = brushData.BrushSize;
    }
    // Mode and pattern flag are both put back, since an earlier pattern call on this manager left
    // them set.
    paintManager->brush().mode = engine::PaintMode::Default;
    tool.usePattern = false;
    return true;
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
