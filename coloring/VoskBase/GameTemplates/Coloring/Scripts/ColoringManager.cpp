/*
 * Colors one picture region by region. The first frame copies the picture into a texture of its
 * own and collects the regions as pixel lists; a press then looks up the region under the finger
 * and writes it out as a mask. Brush strokes and bucket fills both end in SaveColorToTexture,
 * which moves painted pixels into the current texture where the mask allows it. A bucket fill is a
 * routine that can span many frames, so it works on its own layer and its own copies of region and
 * mask, which later picks leave alone.
 */
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ColoringManager.h"

#include <algorithm>
#include <cmath>
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/BrushSetup.h"
#include "coloring/VoskBase/GameTemplates/Coloring/Scripts/ImageProcessor.h"
#include "engine/core/Entity.h"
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
#include "engine/ui/PointerEventData.h"

namespace VoskBase::Core::GameTemplates::Coloring {
namespace {
constexpr const char* NoRegionLog = "No white pixels found";
constexpr const char* CopyName = "PaintBoard Copy";
constexpr uint8_t MaskedRed = 50;  // a mask pixel whose red byte is above this is inside
constexpr float StartSize = 0.0141844f;
constexpr float Diagonal = 1.414f;
const engine::Color32 Clear{0, 0, 0, 0};
const engine::Color32 White{255, 255, 255, 255};

engine::TexturePtr NewPicture(int w, int h) {
    auto t = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    t->SetPixels32(std::vector<engine::Color32>(size_t(w) * size_t(h), Clear));
    t->Apply(false);
    return t;
}
}  // namespace

int ColoringManager::MaskTex() { return MaskTexProperty(); }

void ColoringManager::SetIsBucketColoring(bool on) {
    _isBucketColoring = on;
    // The switch is static and the inverse of the bucket flag: it turns the engine's paint input
    // off while a tap is meant to fill.
    engine::PaintInput::enabled = !on;
}

void ColoringManager::OnCreated() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Without a sprite texture the width stays 0, which OnFirstFrame takes as "no picture"; the
    // textures below are then 1 by 1.
    if (_spriteRenderer && _spriteRenderer->sprite && _spriteRenderer->sprite->texture()) {
        _width = _spriteRenderer->sprite->texture()->width();
        _height = _spriteRenderer->sprite->texture()->height();
    }
    // All three start clear, the mask included: a bake before the first pick keeps nothing.
    _currentTexture = NewPicture(std::max(1, _width), std::max(1, _height));
    _originalTexture = NewPicture(std::max(1, _width), std::max(1, _height));
    _maskTexture = NewPicture(std::max(1, _width), std::max(1, _height));
    _mainCamera = engine::Camera::main();
}

void ColoringManager::OnFirstFrame() {
    if (transform()->childCount() > 0) {
        engine::Entity* board = transform()->GetChild(0)->entity();
        _paintBoardSpriteRenderer = board->GetComponent<engine::SpriteRenderer>();
        _paintManager = board->GetComponent<engine::PaintManager>();
    }
    // Set here as well, because the static switch may still hold what an earlier screen left and
    // SetIsBucketColoring need not have been called.
    engine::PaintInput::enabled = !_isBucketColoring;
    if (!_spriteRenderer || !_spriteRenderer->sprite || _width == 0) {
        engine::Log::Error(engine::Str(name(), ": no picture to color"));
        return;
    }
    // The copy must come before CreateSprite, which replaces the very sprite whose texture is read
    // here. From then on the renderer shows _currentTexture, and baked paint appears in it.
    CopyTexture(*_spriteRenderer->sprite->texture(), *_currentTexture);
    CreateSprite(_currentTexture.value());
    // Keeps the picture as it was before any paint; the region search reads this texture.
    CopyTexture(*_currentTexture, *_originalTexture);
    _originalTexture->filterMode = engine::FilterMode::Point;
    _originalTexture->Apply(false);

    RegionList regions;
    if (UseFixedPoints) {
        ImageProcessor finder(_originalTexture.value());
        for (engine::Vector2 point : Points) {
            const engine::Vector2Int p = WorldPositionToTexturePosition(point);
            if (p.x < 0 || p.y < 0 || p.x >= _width || p.y >= _height) {
                engine::Log::Warning(engine::Str(name(), ": a fixed point lies off the picture"));
                continue;
            }
            regions.push_back(finder.FindContinuousPixels(p.x, p.y));
        }
    } else {
        ImageProcessor finder(_originalTexture.value(), regions);
    }
    for (size_t i = 0; i < regions.size(); ++i) {
        MaskData m;
        // The index counts the search results, not the stored entries: if result 1 is empty, the
        // stored regions carry 0 and 2.
        m.MaskIndex = int(i);
        const Region& r = regions[i];
        if (r.empty()) continue;
        // Pixels are stored as x + width * y, so at width 100 the pixel 250 is (50, 2). The box
        // starts at the first pixel and grows to include the others.
        m.BottomLeft = m.TopRight = {r.front() % _width, r.front() / _width};
        for (int p : r) {
            const int x = p % _width, y = p / _width;
            m.BottomLeft = {std::min(m.BottomLeft.x, x), std::min(m.BottomLeft.y, y)};
            m.TopRight = {std::max(m.TopRight.x, x), std::max(m.TopRight.y, y)};
        }
        m.WhitePixelsList = r;
        // The same pixels are held twice: the list is walked to write the mask, the set answers
        // whether a pressed pixel belongs to the region.
        m.WhitePixelsHashSet.insert(r.begin(), r.end());
        _maskDataList.push_back(std::move(m));
    }
}

bool ColoringManager::CreateNewMask(int x, int y, bool& outOfBounds) {
    const int p = x + _width * y;
    // Pressing the picked region again needs no new mask. The result is false here as well as on a
    // miss, so a caller must read outOfBounds to tell them apart.
    if (!_currentMaskData.IsEmpty() && _currentMaskData.WhitePixelsHashSet.contains(p)) {
        outOfBounds = false;
        return false;
    }
    const MaskData* found = nullptr;
    int holders = 0;
    for (const MaskData& m : _maskDataList) {
        // The box, edges included, spares most regions the hash lookup.
        if (x < m.BottomLeft.x || x > m.TopRight.x || y < m.BottomLeft.y || y > m.TopRight.y) continue;
        if (m.WhitePixelsHashSet.contains(p)) {
            found = &m;
            ++holders;
        }
    }
    // Exactly one region must hold the pixel; one held by two stored regions is refused just like
    // one held by none.
    if (holders != 1) {
        engine::Log::Info(NoRegionLog);
        outOfBounds = true;
        return false;
    }
    _currentMaskData = *found;
    // Built from a clear buffer each time, so nothing of the previously picked region stays in the
    // mask.
    std::vector<engine::Color32> mask(size_t(_width) * size_t(_height), Clear);
    for (int i : found->WhitePixelsList) mask[size_t(i)] = White;
    _maskTexture->SetPixels32(mask);
    _maskTexture->Apply(false);
    outOfBounds = false;
    return true;
}

int ColoringManager::GetMaskIndex() const { return _currentMaskData.IsEmpty() ? -1 : _currentMaskData.MaskIndex; }

void ColoringManager::OnPointerDown(engine::PointerEventData& e) {
    if (_mainCamera && _spriteRenderer) {
        const engine::Vector3 world = _mainCamera->ScreenToWorldPoint({e.position.x, e.position.y, 0});
        const engine::Vector2Int p = WorldPositionToTexturePosition(world);
        if (_isBucketColoring) {
            StartRoutine(BucketColor(p));
        } else {
            bool outOfBounds = false;
            if (CreateNewMask(p.x, p.y, outOfBounds) && _paintManager && _paintManager->material)
                _paintManager->material->SetTexture(MaskTex(), _maskTexture.value());
            if (_paintManager) {
                // Also runs when the pick did not change or the press missed, so each stroke
                // starts with the current brush data.
                _paintManager->Init();
                ApplyBrushData(CurrentBrushData, _paintManager, false);
            }
        }
    }
    OnPointerDownEvent.Raise();
}

void ColoringManager::OnPointerUp(engine::PointerEventData&) {
    // Raised before the bake: a listener that reads CurrentTexture() here does not see this stroke
    // yet.
    OnPointerUpEvent.Raise();
    if (!_isBucketColoring && _paintManager) SaveColorToTexture(*_paintManager, *_maskTexture);
}

void ColoringManager::SaveColorToTexture(engine::PaintManager& paintManager, const engine::Texture2D& mask) {
    std::vector<engine::Color32> current = _currentTexture->GetPixels32();
    const std::vector<engine::Color32> m = mask.GetPixels32();
    const std::vector<engine::Color32> painted = paintManager.ReadPixels();
    // All three buffers are walked with one index and must be equally long. On a mismatch neither
    // the picture nor the layer is changed.
    if (m.size() != current.size() || painted.size() != current.size()) {
        engine::Log::Warning(engine::Str(name(), ": a layer of another size is not baked"));
        return;
    }
    // Painted pixels replace the picture's, alpha included, with no blending, so inside the mask
    // the layer must already hold the finished look.
    for (size_t i = 0; i < current.size(); ++i)
        if (m[i].r > MaskedRed) current[i] = painted[i];
    _currentTexture->SetPixels32(current);
    _currentTexture->Apply(false);
    if (_paintBoardSpriteRenderer && _spriteRenderer) _paintBoardSpriteRenderer->sprite = _spriteRenderer->sprite;
    paintManager.Init();
}

engine::Routine ColoringManager::BucketColor(engine::Vector2Int texturePosition) {
    const int x = texturePosition.x, y = texturePosition.y;
    bool outOfBounds = false;
    // The return value is ignored on purpose: false also means that this region was picked before,
    // which is a valid fill.
    CreateNewMask(x, y, outOfBounds);
    if (outOfBounds || _currentMaskData.IsEmpty()) co_return;
    // A copy, since another tap can replace _currentMaskData while this routine is waiting.
    const MaskData region = _currentMaskData;
    const int k = region.MaskIndex;
    if (std::find(_activeBucketFillIndices.begin(), _activeBucketFillIndices.end(), k) != _activeBucketFillIndices.end() ||
        int(_activeBucketFillIndices.size()) >= MaxConcurrentFillLimit)
        co_return;
    _activeBucketFillIndices.push_back(k);
    // Each exit from here on must call this; otherwise the region could not be filled again and
    // would use up one of the concurrent fills for good.
    auto leave = [this, k] { std::erase(_activeBucketFillIndices, k); };

    // The next pick rewrites _maskTexture in place, so a running fill needs a mask of its own both
    // for display and for the bake.
    auto maskCopy = engine::Texture2D::Create(_width, _height, engine::TextureFormat::RGBA32, false);
    CopyTexture(*_maskTexture, *maskCopy);
    engine::Entity* copy = engine::Entity::Create(CopyName, transform());
    auto* renderer = copy->AddComponent<engine::SpriteRenderer>();
    if (_paintBoardSpriteRenderer) {
        renderer->sprite = _paintBoardSpriteRenderer->sprite;
        // One step above the board, so the growing paint shows over it.
        renderer->sortingOrder = _paintBoardSpriteRenderer->sortingOrder + 1;
    } else {
        renderer->sprite = _spriteRenderer->sprite;
    }
    auto* paint = copy->AddComponent<engine::PaintManager>();
    paint->objectForPainting = copy;
    auto material = std::make_shared<engine::Material>("AlphaMaskPaint");
    material->SetTexture(MaskTex(), maskCopy);
    paint->material = material;
    paint->shaderTextureName = "_MainTex";
    engine::Ref<engine::PaintManager> layer = paint;
    engine::Ref<engine::Entity> copyRef = copy;
    // The layer can be destroyed while waiting; that ends the wait too, and the check below then
    // gives up the fill.
    co_await engine::Until([&layer] { return !layer || layer->initialized(); });
    if (!layer) {
        leave();
        co_return;
    }
    // Read after the wait, so a colour changed before the layer was ready still counts; later
    // changes do not reach this fill.
    const BrushData brushData = CurrentBrushData;
    ApplyBrushData(brushData, layer, true);

    const int bw = std::abs(region.TopRight.x - region.BottomLeft.x);
    const int bh = std::abs(region.TopRight.y - region.BottomLeft.y);
    // How far the tap lies from the middle of the region's box. An off-centre tap has further to
    // grow, so the offset is added to the box size. For a box from (10, 20) to (110, 80) and a tap
    // at (30, 50), bw is 100, bh 60, dx 30 and dy 0, which makes e 130.
    const int dx = std::abs(x - region.BottomLeft.x - bw / 2), dy = std::abs(y - region.BottomLeft.y - bh / 2);
    const int e = std::max(bw + dx, bh + dy);
    // Turns pixels into units and widens by about the square root of 2 to allow for the box's
    // corners: 130 pixels at 100 per unit give 1.3 * 1.414 = 1.838, and end is 2.338.
    const float target = float(e) / _spriteRenderer->sprite->pixelsPerUnit() * Diagonal;
    const float end = target + 0.5f;
    // Speed is in size units per second and overwrites the FillDuration field: an end of 2.338 at
    // speed 2 gives 1.169 seconds.
    if (UseSpeed) FillDuration = end / FillSpeed;
    float size = StartSize;
    const engine::Vector2 texel{float(x), float(y)};
    while (size < end) {
        // Each second adds target / FillDuration, while the loop runs on to end, 0.5 beyond
        // target. With a target of 1.838 and a duration of 1, the fill therefore takes about 1.26
        // seconds. In the one-frame case the size jumps straight to end and the loop body runs
        // once.
        size = FillGrowsOverTime(FillDuration) ? size + target * engine::Time::deltaTime / FillDuration : end;
        engine::Brush& brush = layer->brush();
        brush.size = size;
        layer->paintObject().DrawPointTexel(texel, 1);
        layer->paintObject().FinishPainting();
        // The gradient is a second stamp over the first, no larger than GradientSize. Texture,
        // colour and size are put back afterwards, because the next frame's main stamp uses the
        // same brush.
        if (brushData.UseGradient && !brushData.UsePattern) {
            const engine::TexturePtr before = brush.texture;
            brush.size = std::min(size, brushData.GradientSize);
            brush.texture = brushData.GradientBrushTexture;
            brush.color = brushData.GradientColor;
            layer->paintObject().DrawPointTexel(texel, 1);
            layer->paintObject().FinishPainting();
            brush.texture = before;
            brush.color = brushData.BrushColor;
            brush.size = size;
        }
        co_await engine::NextFrame();
        // If the layer is gone after the frame, the fill is dropped with no bake and no completion
        // event.
        if (!layer) {
            leave();
            co_return;
        }
    }
    // The bake reads the layer's pixels, so it has to come before the copy is destroyed.
    SaveColorToTexture(*layer, *maskCopy);
    // Listeners see the filled picture, but ActiveFills() still counts this fill until leave()
    // runs.
    OnBucketFillComplete.Raise();
    engine::Destroy(copyRef.get());
    leave();
}

engine::Vector2Int ColoringManager::WorldPositionToTexturePosition(engine::Vector3 worldPosition) const {
    const float bx = _spriteRenderer->bounds().size().x;
    const engine::Vector3 position = transform()->position();
    // Pixels per world unit, taken from the width and used for both axes, so the picture must be
    // scaled evenly and not rotated. At 200 pixels across 4 units k is 50, and a point 1 unit
    // right of the centre lands on x = 50 + 100 = 150. The result is not clamped to the picture.
    const float k = float(_width) / bx;
    return {engine::Mathf::RoundToInt(k * (worldPosition.x - position.x)) + _width / 2,
            engine::Mathf::RoundToInt(k * (worldPosition.y - position.y)) + _height / 2};
}

void ColoringManager::CopyTexture(const engine::Texture2D& in, engine::Texture2D& out) const {
    // On a mismatch the target keeps its old pixels; callers create it at the source's size.
    if (in.width() != out.width() || in.height() != out.height()) {
        engine::Log::Warning(engine::Str(name(), ": textures of different sizes are not copied"));
        return;
    }
    out.SetPixels32(in.RawPixels(), size_t(in.width()) * size_t(in.height()));
    out.Apply(false);
}

void ColoringManager::CreateSprite(const engine::TexturePtr& texture) {
    if (!_spriteRenderer) return;
    // The centred pivot matters: WorldPositionToTexturePosition takes the object's position as the
    // middle of the picture.
    _spriteRenderer->sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())), {0.5f, 0.5f});
}

void ColoringManager::OnDestroyed() {
    _currentTexture = engine::TexturePtr();
    _originalTexture = engine::TexturePtr();
    _maskTexture = engine::TexturePtr();
}

}  // namespace VoskBase::Core::GameTemplates::Coloring
