// coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h
// The one implementation behind ColoringMultipleSprites and ColoringMultipleSpritesParallax: a
// line-art sprite split into regions, one child part per region with its own paint layer, brush
// strokes masked to the part, a growing bucket stamp, the outline above all parts, and the save
// that composes every part back into one picture.
//
// The twins differ only where their save lives, whether the saved image is read at all, the layer
// and name kept for their parts and the tool particle effect; those are the virtual hooks below.
//
// Rules:
// - Initialization spreads over frames: RegionsPerFrame regions a frame while splitting, one
//   frame per fixed point, then the parts made in batches (up to PartsPerFrame, and no more once
//   their squares hold PartTexelsPerFrame texels), each batch waiting for its paint layers (made
//   on the next frame) while the next batch is made. Parts keep region order. A second
//   Initialize while loading is ignored.
// - Regions of one pixel or less are skipped, fixed points too: no paint layer can be made for them.
// - A part's square (its picture and mask) lives until its paint layer has read it; then the
//   part's sprite shows the layer's crop over the square's texel space and the save composes by
//   the layer's mask, so a page holds no square.
// - A region search that faults is logged and the picture finishes loading with no parts; file
//   errors of the load are logged and the picture starts white. Either way loading finishes:
//   Loading false, Loaded true, OnLoadingComplete raised, _loadComplete set.
// - A press raises OnPointerDown first, then starts a stroke (brush) or a fill (bucket, only when
//   the part is not filling). PressCommits tells whether that press will commit an undo state, so
//   a listener that records undo entries records one only for a press that makes one.
// - FillDuration 0 or negative (or FillSpeed 0 with UseSpeed) ends a fill in one frame.
// - A save reports its outcome in LastSave(): saved, or why nothing was.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushData.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartSquare.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
class Camera;
class Entity;
class PaintManager;
class SpriteRenderer;
}  // namespace engine

namespace VoskBase::Core::GameTemplates::Coloring {

class FilterTexture;
class SplitTexture;

/// What the last save did; a manager reads it after the save routine ends.
struct SaveOutcome {
    bool saved = false;
    std::filesystem::path path;  // where it was written, or would have been
};

class PartsColoringBase : public engine::Behaviour {
public:
    // A page of the largest kind (50 regions) is ready to color in well under a second this way;
    // a part's cost grows with its square, so a frame of big squares (a sky, a ground) makes few.
    static constexpr int RegionsPerFrame = 16;
    static constexpr int PartsPerFrame = 8;
    static constexpr int64_t PartTexelsPerFrame = int64_t(1) << 21;

    bool _loadComplete = false;
    // from the scene content
    std::string UniqueId;
    bool InitializeOnStart = true;
    bool UseFixedPoints = false;
    std::vector<engine::Vector2> Points;
    engine::TexturePtr BorderTexture;

protected:
    bool _isBucketColoring = false;

public:
    bool IsBucketColoring() const { return _isBucketColoring; }
    /// Enables the paint package's own pointer input exactly in brush mode.
    void SetIsBucketColoring(bool on);

    bool UseSpeed = false;
    float FillSpeed = 1;
    float FillDuration = 0;
    BrushData CurrentBrushData;

    engine::Event<engine::PaintManager*> OnPointerDown;
    engine::Event<engine::PaintManager*> OnPointerUp;
    engine::Event<> OnLoadingComplete;

    void Initialize();
    bool Loading() const { return _loading; }
    void SetLoading(bool v) { _loading = v; }
    bool Loaded() const { return _loaded; }
    void SetLoaded(bool v) { _loaded = v; }

    engine::Routine BucketFill(engine::Vector2 screenPosition, engine::Ref<engine::SpriteRenderer> spriteRenderer,
                               engine::Ref<engine::PaintManager> paintManager);
    void InitBrush(BrushData brushData, engine::PaintManager* paintManager);
    /// One stamp of the fill at size, then the gradient stamp without recording; recording back on
    /// when reEnable.
    void DrawPoint(float size, bool reEnable, engine::PaintManager* paintManager, engine::Vector2 screenPosition);

    const SaveOutcome& LastSave() const { return _lastSave; }

    /// Whether the last press on a part will commit an undo state: a stroke began, or a fill
    /// started; false for a press on a part that is still filling.
    bool PressCommits() const { return _pressCommits; }

    static engine::Vector2Int WorldToTexture(engine::Vector3 worldPosition, const engine::SpriteRenderer& spriteRenderer);
    static engine::Vector2 TextureToLocal(engine::Vector2Int texturePosition, const engine::SpriteRenderer& spriteRenderer);
    static engine::Vector3 TextureToWorld(engine::Vector2Int texturePosition, const engine::SpriteRenderer& spriteRenderer);

    // The parts, for the managers and the save: in part order.
    const std::vector<engine::Ref<engine::PaintManager>>& PaintManagers() const { return _paintManagerReferences; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Reads the saved picture at initialization, or not.
    virtual void ReadSavedImage(int width, int height) = 0;
    /// A part was made.
    virtual void OnPartMade(engine::Entity&) {}
    /// The outline's object was made, above every part.
    virtual void OnBorderMade(engine::Entity&) {}
    virtual bool UsesToolParticles() const { return false; }
    /// The whole-picture region search, spread over frames (one region a frame).
    virtual engine::Task<std::vector<std::vector<int>>> SearchRegions(SplitTexture& split);
    /// InitBrush is about to set up a paint manager.
    virtual void OnInitBrush(bool /*bucket*/) {}

    /// Reads a saved picture into _loadedTexture (left as it is when the file is missing).
    void LoadTextureFrom(const std::filesystem::path& path, int width, int height);
    /// Composes every part and the outline into one picture of width x height and writes
    /// folder / fileName, one part per frame; an empty UniqueId saves nothing.
    engine::Routine SaveParts(std::filesystem::path folder, std::string fileName, int width, int height);
    /// The same save in one call, for a caller that is about to let the picture go.
    bool SavePartsNow(const std::filesystem::path& folder, const std::string& fileName, int width, int height);
    /// The parts composed in the call, encoded and written on the engine's worker: LastSave() says
    /// saved once the write has ended. A read of the file, or a scene switch, waits for it.
    void SavePartsLater(const std::filesystem::path& folder, const std::string& fileName, int width, int height);
    /// Hooks a part's press and release to this component; placement is where its paint goes in
    /// the saved picture.
    void AddPart(engine::Entity& part, engine::SpriteRenderer& renderer, engine::PaintManager& paintManager,
                 PartPlacement placement);
    /// BorderTexture, derived from the dark lines of picture when the content gave none.
    void EnsureBorder(const engine::TexturePtr& picture);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::SpritePtr _sprite;
    engine::Fresh<bool> _ownBorder{false};  // BorderTexture was derived here, not given
    engine::Fresh<engine::TexturePtr> _loadedTexture;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Fresh<std::vector<engine::Ref<engine::PaintManager>>> _paintManagerReferences;
    engine::Fresh<std::vector<engine::Vector2Int>> _paddings;
    engine::Fresh<std::vector<engine::Ref<engine::Entity>>> _bucketFillQueue;

public:
    static int MaskTex();

private:
    struct Part {
        engine::Ref<engine::Entity> entity;
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Ref<engine::PaintManager> paintManager;
        PartPlacement placement;
    };

    engine::Routine InitializeRoutine();
    void PartPointerDown(size_t part, engine::Vector2 screenPosition);
    void PartPointerUp(size_t part);
    bool IsFilling(const engine::Entity* part) const;
    void FinishLoading();
    void ComposeSavedPart(size_t i, std::vector<engine::Color32>& out, int width, int height) const;
    /// Every part and the outline in one picture of width x height.
    std::vector<engine::Color32> ComposeSaved(int width, int height) const;
    /// A batch of parts whose paint layers are set up: trimmed, input off, kept in part order.
    void KeepLayers(const std::vector<engine::Ref<engine::PaintManager>>& batch);

    engine::Fresh<bool> _loading{false};
    engine::Fresh<bool> _loaded{false};
    engine::Fresh<bool> _pressCommits{false};
    engine::Fresh<SaveOutcome> _lastSave;
    engine::Fresh<std::vector<Part>> _parts;
};

}  // namespace VoskBase::Core::GameTemplates::Coloring
