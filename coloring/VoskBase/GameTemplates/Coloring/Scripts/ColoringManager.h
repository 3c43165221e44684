// coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringManager.h
// The single-layer tap-to-fill template: one picture colored through one paint layer, the paint
// board (the first child, with its sprite renderer and paint manager). A press picks the region
// under the finger; a brush stroke is baked into the picture on release, but only inside the
// picked region. A bucket tap grows a round stamp on a masked copy of the paint board and bakes
// it the same way; up to MaxConcurrentFillLimit fills run at once, one per region.
//
// The mask is cleared when the component is created, so a bake before the first pick keeps
// nothing. A press outside every region logs "No white pixels found" and keeps the last pick.
// FillDuration 0 or negative ends a fill in one frame.
#pragma once
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushData.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/MaskData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class PaintManager;
class SpriteRenderer;
}  // namespace engine

namespace VoskBase::Core::GameTemplates::Coloring {

class ColoringManager : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // from the scene content
    bool UseFixedPoints = false;
    std::vector<engine::Vector2> Points;

private:
    bool _isBucketColoring = false;

public:
    bool IsBucketColoring() const { return _isBucketColoring; }
    void SetIsBucketColoring(bool on);

    bool UseSpeed = false;
    float FillSpeed = 1;
    float FillDuration = 0;
    int MaxConcurrentFillLimit = 4;
    BrushData CurrentBrushData;

    engine::Event<> OnPointerDownEvent;
    engine::Event<> OnPointerUpEvent;
    engine::Event<> OnBucketFillComplete;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    /// Picks the region under picture pixel (x, y); outOfBounds when there is none to pick.
    bool CreateNewMask(int x, int y, bool& outOfBounds);
    /// The picked region's MaskIndex, -1 when none is picked.
    int GetMaskIndex() const;
    engine::Routine BucketColor(engine::Vector2Int texturePosition);
    void SaveColorToTexture(engine::PaintManager& paintManager, const engine::Texture2D& mask);
    engine::Vector2Int WorldPositionToTexturePosition(engine::Vector3 worldPosition) const;
    void CopyTexture(const engine::Texture2D& in, engine::Texture2D& out) const;
    void CreateSprite(const engine::TexturePtr& texture);

    // For the screens and tests: the baked picture and the regions found.
    const engine::TexturePtr& CurrentTexture() const { return _currentTexture; }
    const std::vector<MaskData>& Regions() const { return _maskDataList; }
    int ActiveFills() const { return int(_activeBucketFillIndices.size()); }

    static int MaskTex();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::SpriteRenderer> _paintBoardSpriteRenderer;
    engine::Ref<engine::PaintManager> _paintManager;
    engine::Fresh<engine::TexturePtr> _currentTexture;
    engine::Fresh<engine::TexturePtr> _originalTexture;
    engine::Fresh<engine::TexturePtr> _maskTexture;
    engine::Ref<engine::Camera> _mainCamera;
    int _width = 0, _height = 0;
    engine::Fresh<MaskData> _currentMaskData;
    engine::Fresh<std::vector<MaskData>> _maskDataList;
    engine::Fresh<std::vector<int>> _activeBucketFillIndices;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
