/*
 * Cuts a picture into regions and turns each into a child object with its own sprite, paint layer
 * and pointer events, under an outline drawn on top. InitializeRoutine does this over many frames
 * and ends in FinishLoading, also when there is no picture. Afterwards a press reaches
 * PartPointerDown, which either readies the brush or starts BucketFill, a stamp that grows until
 * it covers the part. Saving runs the other way: the parts' pixels are composed into one picture
 * in part order, then the outline is laid over them. The _parts list links these stages, and its
 * order decides both drawing and saving.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/PartsColoringBase.h"

#include <algorithm>
#include <cmath>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushSetup.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/FilterTexture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SavedPicture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/SplitTexture.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ToolParticles.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/scene/Camera.h"
#include "engine/gfx/scene/SpriteRenderer.h"
#include "engine/paint/PaintManager.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/EventTrigger.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
constexpr engine::Color32 White{255, 255, 255, 255};
constexpr engine::Color32 Black{0, 0, 0, 255};
constexpr int FillTolerance = 200;
constexpr int BorderTolerance = 100;
constexpr int OpaqueThreshold = 254;
constexpr float StartSize = 0.0141844f;
constexpr float Diagonal = 1.414f;
constexpr float BorderPixelsPerUnit = 100.0f;
}  // namespace

int PartsColoringBase::MaskTex() { return MaskTexProperty(); }

// PaintInput::enabled is static, so this switch reaches beyond this picture. Bucket mode needs no
// stroke input, because BucketFill presses and releases the paint object itself.
void PartsColoringBase::SetIsBucketColoring(bool on) {
    _isBucketColoring = on;
    engine::PaintInput::enabled = !on;
}

void PartsColoringBase::OnCreated() { _mainCamera = engine::Camera::main(); }

void PartsColoringBase::OnFirstFrame() {
    if (InitializeOnStart) Initialize();
}

void PartsColoringBase::Initialize() { StartRoutine(InitializeRoutine()); }

engine::Routine PartsColoringBase::InitializeRoutine() {
    // A second call while the first is still running ends here, so the parts are not built twice
    // side by side.
    if (_loading) co_return;
    _loading = true;
    _loaded = false;
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _sprite = _spriteRenderer ? _spriteRenderer->sprite : nullptr;
    engine::TexturePtr picture = _sprite ? _sprite->texture() : nullptr;
    if (!picture) {
        engine::Log::Error(engine::Str(name(), ": no sprite to color"));
        // A failed load still finishes, so whoever waits for OnLoadingComplete is not left
        // hanging.
        FinishLoading();
        co_return;
    }
    const int W = picture->width(), H = picture->height();
    auto fill = std::make_shared<FilterTexture>(picture, White, FillTolerance);
    auto split = std::make_shared<SplitTexture>(fill->GetTexture(), OpaqueThreshold);

    RegionList regions;
    if (!UseFixedPoints) {
        // The task and the splitter live in this coroutine's frame, which keeps them alive while
        // the search runs across frames.
        engine::Task<RegionList> search = SearchRegions(*split);
        co_await engine::Until([&search] { return search.IsCompleted(); });
        // A failed search leaves regions empty; the routine goes on, makes the outline and
        // completes the load without parts.
        if (search.IsFaulted())
            engine::Log::Error(engine::Str(name(), ": the region search failed, no parts: ", search.Error()));
        else
            regions = search.Result();
    } else {
        for (engine::Vector2 point : Points) {
            const engine::Vector2Int p = WorldToTexture(point, *_spriteRenderer);
            // A scene point can map outside the picture, and WorldToTexture does not clamp, so the
            // range is tested before Split gets it.
            if (p.x >= 0 && p.y >= 0 && p.x < W && p.y < H)
                regions.push_back(split->Split(p.x, p.y));
            else
                engine::Log::Warning(engine::Str(name(), ": a fixed point lies off the picture"));
            // One split a frame spreads the cost of many fixed points.
            co_await engine::NextFrame();
        }
    }
    // A region of one pixel has no square to paint in.
    std::erase_if(regions, [](const Region& r) { return r.size() <= 1; });
    // The fill copy and the search's page of labels are done with once the regions are found:
    // let them go before the parts' squares are made, or the page's build holds both at once.
    split.reset();
    fill->Dispose();

    // When this leaves _loadedTexture empty, saved is empty too and the parts start out white.
    ReadSavedImage(W, H);
    const std::vector<engine::Color32> saved =
        _loadedTexture ? _loadedTexture->GetPixels32() : std::vector<engine::Color32>{};
    // The colours go into the parts from this copy; a whole-page texture kept besides would
    // stay for as long as the page is shown.
    _loadedTexture = engine::TexturePtr();

    const int ownOrder = _spriteRenderer->sortingOrder;
    const float ppu = _sprite->pixelsPerUnit();
    std::vector<engine::Ref<engine::PaintManager>> batch;
    int64_t batchTexels = 0;
    // The parts come in batches: a batch is made, and while its paint layers set up on the next
    // frame the routine waits, keeps them in part order and makes the next batch.
    auto layersReady = [&batch] {
        return std::all_of(batch.begin(), batch.end(), [](const auto& w) { return !w || w->initialized(); });
    };
    // The loop runs one pass past the last region. That pass makes no part; it waits for the final
    // batch, which may not be full, and keeps its layers.
    for (size_t i = 0; i <= regions.size(); ++i) {
        const PartSquare square = i < regions.size() ? SquareOf(regions[i], W) : PartSquare{};
        const int S = square.side;
        // A batch closes at the part count or before the texel budget would be passed; a part of
        // side 1024 alone adds 1,048,576 texels. A part larger than the whole budget is still
        // made, in a batch of its own, because an empty batch is not waited for.
        const bool full = batch.size() >= size_t(PartsPerFrame) || batchTexels + int64_t(S) * S > PartTexelsPerFrame;
        if (!batch.empty() && (full || i == regions.size())) {
            // A layer that has been destroyed counts as ready, otherwise this wait would not end.
            co_await engine::Until(layersReady);
            KeepLayers(batch);
            batch.clear();
            batchTexels = 0;
        }
        if (i == regions.size()) break;
        _paddings.push_back(square.padding);
        auto mask = engine::Texture2D::Create(S, S, engine::TextureFormat::RGBA32, false);
        // Written in place: a new texture is clear, and a page's largest square is 16 MB. It
        // lives only until the part's paint layer has read it (see TrimSprite below).
        BuildPartPicture(square, regions[i], W, saved, mask->RawPixels());
        mask->Apply(false);

        engine::Entity* part = engine::Entity::Create(engine::Str("Part_", i), transform());
        // The sprite's pivot is its middle, so the child is placed at the picture pixel under the
        // square's centre. That puts the part's pixels exactly over the region they came from.
        const engine::Vector2Int centre = square.Centre();
        const engine::Vector2 local = TextureToLocal(centre, *_spriteRenderer);
        part->transform()->SetLocalPosition({local.x, local.y, 0});
        OnPartMade(*part);

        auto* renderer = part->AddComponent<engine::SpriteRenderer>();
        // Using the picture's own pixels per unit makes one part pixel as large as one picture
        // pixel.
        renderer->sprite = engine::Sprite::Create(mask, engine::Rect(0, 0, float(S), float(S)), {0.5f, 0.5f}, ppu);
        // Parts stack in region order above the picture: with an own order of 5, three parts get
        // 6, 7 and 8, and the outline gets 9.
        renderer->sortingOrder = int(i) + ownOrder + 1;
        auto* paint = part->AddComponent<engine::PaintManager>();
        paint->objectForPainting = part;
        // Each part needs a material of its own, since the mask set on it is that part's shape.
        // The same texture serves as the sprite and as the mask.
        paint->material = std::make_shared<engine::Material>("AlphaMaskPaint");
        paint->material->SetTexture(MaskTex(), mask);
        paint->shaderTextureName = "_MainTex";
        part->AddComponent<engine::PolygonCollider2D>();
        AddPart(*part, *renderer, *paint, square.Placement());
        batch.emplace_back(paint);
        batchTexels += int64_t(S) * S;
    }

    EnsureBorder(picture);
    engine::Entity* border = engine::Entity::Create("Border", transform());
    auto* borderRenderer = border->AddComponent<engine::SpriteRenderer>();
    // The outline's scale is fixed, so an outline of the picture's size lies on the parts only if
    // the picture's sprite also has 100 pixels per unit.
    borderRenderer->sprite = engine::Sprite::Create(
        BorderTexture, engine::Rect(0, 0, float(BorderTexture->width()), float(BorderTexture->height())),
        {0.5f, 0.5f}, BorderPixelsPerUnit);
    borderRenderer->sortingOrder = int(_parts.size()) + ownOrder + 1;
    OnBorderMade(*border);

    FinishLoading();
}

// The task works on the caller's splitter by reference, so the splitter must outlive it.
engine::Task<RegionList> PartsColoringBase::SearchRegions(SplitTexture& split) {
    return split.AutoSplitAsync(RegionsPerFrame);
}

// Call this only once the batch's layers are initialized, as the wait before it ensures. Keeping
// whole batches in turn leaves _paintManagerReferences in part order, apart from layers that are
// gone.
void PartsColoringBase::KeepLayers(const std::vector<engine::Ref<engine::PaintManager>>& batch) {
    for (const engine::Ref<engine::PaintManager>& layer : batch) {
        if (!layer) continue;
        // The layer holds the part picture and its mask now: the square goes, and the sprite
        // keeps only the layer's crop.
        layer->TrimSprite();
        // Input stays off until a press on this part turns it on, so a stroke begun on one part
        // does not paint its neighbours.
        layer->paintObject().processInput = false;
        _paintManagerReferences.push_back(layer);
    }
}

// The order matters: listeners of OnLoadingComplete already see _loaded as true, while
// _loadComplete turns true after they have run. Code that polls _loadComplete can therefore rely
// on their work being done.
void PartsColoringBase::FinishLoading() {
    _loading = false;
    _loaded = true;
    OnLoadingComplete.Raise();
    _loadComplete = true;
}

void PartsColoringBase::EnsureBorder(const engine::TexturePtr& picture) {
    if (BorderTexture) return;
    // One byte a texel: the dark lines are a few greys, kept exactly through the palette.
    BorderTexture = FilterTexture::Indexed(picture, Black, BorderTolerance);
    // This marks the texture as made here, so OnDestroyed releases it and leaves alone a border
    // that was supplied from outside.
    _ownBorder = bool(BorderTexture);
}

// The handlers capture the part's index rather than its address, because _parts may move its
// elements as it grows. Parts must therefore keep their positions in the list. The Ref to this
// object is tested at each event, since a part's trigger could outlast it.
void PartsColoringBase::AddPart(engine::Entity& part, engine::SpriteRenderer& renderer,
                                engine::PaintManager& paintManager, PartPlacement placement) {
    const size_t index = _parts.size();
    _parts.push_back({&part, &renderer, &paintManager, placement});
    auto* trigger = part.GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = part.AddComponent<engine::EventTrigger>();
    engine::Ref<PartsColoringBase> self = this;
    trigger->GetOrAdd(engine::EventTriggerType::PointerDown).callback.Add([self, index](engine::PointerEventData& e) {
        if (self) self->PartPointerDown(index, e.position);
    });
    trigger->GetOrAdd(engine::EventTriggerType::PointerUp).callback.Add([self, index](engine::PointerEventData&) {
        if (self) self->PartPointerUp(index);
    });
}

// A part is in the queue from the press that starts its fill until BucketFill leaves the queue.
bool PartsColoringBase::IsFilling(const engine::Entity* part) const {
    return std::any_of(_bucketFillQueue.begin(), _bucketFillQueue.end(),
                       [part](const engine::Ref<engine::Entity>& e) { return e.get() == part; });
}

void PartsColoringBase::PartPointerDown(size_t index, engine::Vector2 screenPosition) {
    Part& part = _parts.at(index);
    engine::PaintManager* paint = part.paintManager;
    if (!paint || !part.entity) return;
    // Known before the listeners run, so an undo recorder can skip a press that makes no state.
    _pressCommits = !_isBucketColoring || !IsFilling(part.entity);
    OnPointerDown.Raise(paint);
    paint->paintObject().processInput = true;
    if (UsesToolParticles()) StartToolParticles();
    if (_isBucketColoring) {
        // A second press during a fill starts nothing, so two growing stamps do not run on one
        // layer.
        if (IsFilling(part.entity)) return;
        // The part is queued before the routine starts, because a fill that gives up at once
        // removes the entry itself. Queued afterwards, the entry would stay and block later fills.
        _bucketFillQueue.push_back(part.entity);
        StartRoutine(BucketFill(screenPosition, part.renderer, part.paintManager));
    } else {
        InitBrush(CurrentBrushData, paint);
    }
}

void PartsColoringBase::PartPointerUp(size_t index) {
    Part& part = _parts.at(index);
    engine::PaintManager* paint = part.paintManager;
    if (!paint) return;
    OnPointerUp.Raise(paint);
    if (UsesToolParticles()) StopToolParticles();
    // In bucket mode the release changes nothing on the layer: the fill usually outlasts the press
    // and closes the stroke itself at its end.
    if (!_isBucketColoring) {
        paint->paintObject().processInput = false;
        paint->paintObject().FinishPainting();
    }
}

// Does nothing while a tool other than the brush is current, so that tool's settings are not
// overwritten.
void PartsColoringBase::InitBrush(BrushData brushData, engine::PaintManager* paintManager) {
    if (!paintManager || !paintManager->tools().currentIsBrush()) return;
    OnInitBrush(_isBucketColoring);
    ApplyBrushData(brushData, paintManager, _isBucketColoring);
}

// Draws two stamps at the same point: the brush itself, then the gradient on top. The first
// follows the recording setting the caller left; the second is drawn with recording off, so that
// one call does not commit two undo states.
void PartsColoringBase::DrawPoint(float size, bool reEnable, engine::PaintManager* paintManager,
                                  engine::Vector2 screenPosition) {
    engine::Brush& brush = paintManager->brush();
    engine::PaintObject& object = paintManager->paintObject();
    brush.size = size;
    object.Press(screenPosition, 1, 1);
    object.Hold(screenPosition, 1, 1);
    object.Render();
    object.Release(1);
    paintManager->undo().recording = false;
    const engine::TexturePtr before = brush.texture;
    // The gradient grows with the stamp up to its own limit: with GradientSize 1.2, a stamp of 0.5
    // gets 0.5 and a stamp of 3 gets 1.2.
    brush.size = std::min(size, CurrentBrushData.GradientSize);
    brush.texture = CurrentBrushData.GradientBrushTexture;
    brush.color = CurrentBrushData.GradientColor;
    object.Press(screenPosition, 1, 1);
    object.Hold(screenPosition, 1, 1);
    object.Render();
    object.Release(1);
    // The brush is put back because the next stamp starts from it; otherwise the growing fill
    // would be drawn with the gradient's texture and colour.
    brush.texture = before;
    brush.color = CurrentBrushData.BrushColor;
    brush.size = size;
    if (reEnable) paintManager->undo().recording = true;
}

// The arguments are taken by value because the routine outlives the event that started it. The
// Refs let it notice when the part is destroyed between frames.
engine::Routine PartsColoringBase::BucketFill(engine::Vector2 screenPosition,
                                              engine::Ref<engine::SpriteRenderer> spriteRenderer,
                                              engine::Ref<engine::PaintManager> paintManager) {
    engine::Ref<engine::Entity> part = paintManager ? paintManager->entity() : nullptr;
    // Every way out of the routine must call this, or IsFilling would keep refusing fills on the
    // part. It also clears entries whose part no longer exists.
    auto leaveQueue = [this, &part] {
        std::erase_if(_bucketFillQueue, [&part](const engine::Ref<engine::Entity>& e) { return !e || e == part; });
    };
    if (!paintManager || !spriteRenderer || !spriteRenderer->sprite || !_mainCamera) {
        leaveQueue();
        co_return;
    }
    InitBrush(CurrentBrushData, paintManager);
    const engine::Vector3 world = _mainCamera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    const engine::Vector2Int t = WorldToTexture(world, *spriteRenderer);
    const engine::Vector2Int space = spriteRenderer->sprite->space();
    // The longest distance along either axis from the press to an edge. The factor of about the
    // square root of two stretches it to cover the farthest corner. For a 256 x 256 sprite at 100
    // pixels per unit pressed at (64, 128), d is 192 and target is 1.92 * 1.414 + 0.5, about 3.21.
    const int d = std::max({t.x, space.x - t.x, t.y, space.y - t.y});
    const float target = float(d) / spriteRenderer->sprite->pixelsPerUnit() * Diagonal + 0.5f;
    // With a set speed, the time follows from the size: a target of 3.2 at speed 2 takes 1.6
    // seconds.
    if (UseSpeed) FillDuration = target / FillSpeed;

    paintManager->undo().recording = false;
    float size = StartSize;
    while (size < target) {
        // Each frame adds its share of the target: at 0.02 seconds a frame and a duration of 1,
        // that is 2 percent, or about 50 frames. Without growth over time the size jumps to the
        // target and the loop ends after one stamp. The size may overshoot slightly, so the
        // closing stamp uses target itself.
        size = FillGrowsOverTime(FillDuration) ? size + target * engine::Time::deltaTime / FillDuration : target;
        DrawPoint(size, false, paintManager, screenPosition);
        co_await engine::NextFrame();
        // The part can be destroyed while the routine waits, so the layer is tested again before
        // it is touched.
        if (!paintManager) {
            leaveQueue();
            co_return;
        }
    }
    // The final full-size stamp is drawn with recording on: its release commits the growth with
    // it, so the whole fill is one undo state.
    paintManager->undo().recording = true;
    DrawPoint(target, true, paintManager, screenPosition);
    // The fill closes the stroke here, because PartPointerUp leaves that undone in bucket mode.
    paintManager->paintObject().processInput = false;
    paintManager->paintObject().FinishPainting();
    leaveQueue();
}

// A failed read leaves _loadedTexture as it was.
void PartsColoringBase::LoadTextureFrom(const std::filesystem::path& path, int width, int height) {
    if (engine::TexturePtr loaded = ReadSavedPicture(path, width, height)) _loadedTexture = loaded;
}

void PartsColoringBase::ComposeSavedPart(size_t i, std::vector<engine::Color32>& out, int width, int height) const {
    const Part& part = _parts[i];
    if (!part.paintManager || !part.paintManager->layer()) return;
    const std::vector<engine::Color32> result = part.paintManager->ReadPixels();
    const std::vector<uint8_t> mask = part.paintManager->layer()->ReadMask();
    // ComposePart indexes both buffers by the placement's size without checking, so a layer of
    // another size has to be skipped.
    const size_t n = size_t(part.placement.width) * size_t(part.placement.height);
    if (result.size() == n && mask.size() == n)
        ComposePart(out, width, height, part.placement, result.data(), mask.data());
    else
        engine::Log::Warning(engine::Str(name(), ": part ", i, " left out of the save, its layer changed size"));
}

// Composes one part a frame to keep the screen responsive, so paint added meanwhile can still
// reach parts not yet read. Folder and name are held by value, as the caller's may be gone by
// then.
engine::Routine PartsColoringBase::SaveParts(std::filesystem::path folder, std::string fileName, int width,
                                             int height) {
    // The outcome is set to failed first, so a save that ends early, or is still running, does not
    // read as saved.
    _lastSave = SaveOutcome{false, folder / fileName};
    if (UniqueId.empty()) co_return;
    std::vector<engine::Color32> out(size_t(width) * size_t(height), engine::Color32{0, 0, 0, 0});
    for (size_t i = 0; i < _parts.size(); ++i) {
        ComposeSavedPart(i, out, width, height);
        co_await engine::NextFrame();
    }
    // The outline goes on after the parts, since it must win over paint that lies under the lines.
    if (BorderTexture) ComposeBorder(out, *BorderTexture);
    _lastSave = SaveOutcome{WriteSavedPicture(folder, fileName, out, width, height), folder / fileName};
}

// Composes all parts within one call, so the result shows a single moment, at the cost of reading
// every layer back in the same frame.
std::vector<engine::Color32> PartsColoringBase::ComposeSaved(int width, int height) const {
    std::vector<engine::Color32> out(size_t(width) * size_t(height), engine::Color32{0, 0, 0, 0});
    for (size_t i = 0; i < _parts.size(); ++i) ComposeSavedPart(i, out, width, height);
    if (BorderTexture) ComposeBorder(out, *BorderTexture);
    return out;
}

bool PartsColoringBase::SavePartsNow(const std::filesystem::path& folder, const std::string& fileName, int width,
                                     int height) {
    _lastSave = SaveOutcome{false, folder / fileName};
    if (UniqueId.empty()) return false;
    _lastSave = SaveOutcome{WriteSavedPicture(folder, fileName, ComposeSaved(width, height), width, height),
                            folder / fileName};
    return LastSave().saved;
}

void PartsColoringBase::SavePartsLater(const std::filesystem::path& folder, const std::string& fileName, int width,
                                       int height) {
    _lastSave = SaveOutcome{false, folder / fileName};
    if (UniqueId.empty()) return;
    engine::Ref<PartsColoringBase> self(this);
    // The picture is composed right here, before the call returns; only the writing is left for
    // later, so paint added afterwards is not in the file.
    WriteSavedPictureLater(folder, fileName, ComposeSaved(width, height), width, height,
                           [self, path = folder / fileName](bool saved) {
                               // A late result counts only if the last save still names the same
                               // path, so it does not overwrite the outcome of a save made to
                               // another file since.
                               if (self && self->LastSave().path == path) self->_lastSave = SaveOutcome{saved, path};
                           });
}

void PartsColoringBase::OnDestroyed() {
    if (_ownBorder) {
        _ownBorder = false;
        BorderTexture.reset();
    }
    _loadedTexture = engine::TexturePtr();
}

engine::Vector2Int PartsColoringBase::WorldToTexture(engine::Vector3 worldPosition,
                                                     const engine::SpriteRenderer& spriteRenderer) {
    const engine::Vector2Int space = spriteRenderer.sprite->space();
    const int w = space.x, h = space.y;
    const float bx = spriteRenderer.bounds().size().x;
    const engine::Vector3 position = spriteRenderer.transform()->position();
    const float k = float(w) / bx;
    return {engine::Mathf::RoundToInt(k * (worldPosition.x - position.x)) + w / 2,
            engine::Mathf::RoundToInt(k * (worldPosition.y - position.y)) + h / 2};
}

// Measures from the sprite's middle, in units before the object's scale: in a 200 x 200 sprite at
// 100 pixels per unit, pixel (150, 100) gives (0.5, 0). Children can use it directly as a local
// position.
engine::Vector2 PartsColoringBase::TextureToLocal(engine::Vector2Int texturePosition,
                                                  const engine::SpriteRenderer& spriteRenderer) {
    const engine::Vector2Int space = spriteRenderer.sprite->space();
    const float ppu = spriteRenderer.sprite->pixelsPerUnit();
    return {(float(texturePosition.x) - float(space.x) * 0.5f) / ppu,
            (float(texturePosition.y) - float(space.y) * 0.5f) / ppu};
}

// Going through the transform brings in the object's rotation and scale, which the local position
// leaves out.
engine::Vector3 PartsColoringBase::TextureToWorld(engine::Vector2Int texturePosition,
                                                  const engine::SpriteRenderer& spriteRenderer) {
    return spriteRenderer.transform()->TransformPoint(TextureToLocal(texturePosition, spriteRenderer));
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
