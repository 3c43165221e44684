// The window's frame is drawn each frame in layers: first the cameras that render into it, then
// what draws over them (the canvases of the UI). Each layer describes, as a signature, everything
// it is about to draw.
//
// Each layer names the items it draws (an identity, what the item looks like, and the window
// pixels it may touch) and describes, as a whole signature, everything else its picture depends
// on (cameras, lighting, the screen).
//
// Rules:
// - A frame is drawn in full when anything whole changed, when the window's pixels are not what
//   the last frame left (something drew into them outside the rule: Camera::Render by hand, a
//   direct draw), when items changed their order, when asked to (Invalidate, Kept(false)), or
//   when there is no last frame to compare with.
// - Otherwise only the damage is drawn: the old and the new bounds of every item that appeared,
//   went, moved or changed its look. Every draw and clear into the window during the frame is
//   limited to those rects (raster::SetDamage), so each layer draws as usual and the pixels
//   outside them stay what the last frame left, which is what this frame would have drawn there.
// - A frame with no damage is kept: nothing at all is drawn into the window.
//
// The decision is taken once per frame, by the first layer to ask Kept(), and the layers then
// follow it; EndFrame (a system at the end of Phase::Overlay) remembers what the window holds and
// which rects of it changed, for the host's upload.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Signature.h"

namespace engine {

class Texture;

/// An item whose look may change by one texture's pixels alone (a painted layer): when its
/// look changed but `rest` (the look without that texture's pixels) and its bounds did not,
/// and the texture can say which texels changed since the last frame (Texture::ChangedSince),
/// only those texels' window rects are damaged. Anything else falls back to the whole bounds.
struct PartialLook {
    uint64_t rest = 0;
    std::weak_ptr<const Texture> texture;
    uint64_t version = 0;
    /// Texel (x, y, 0, 1) of the texture to the window's clip space, and the viewport it lands in.
    Matrix4x4 texelToClip;
    RectInt viewport;
};

/// What one layer is about to draw.
class FrameDescription {
public:
    /// What the layer's whole picture depends on, besides its items.
    Signature& whole() { return _whole; }
    /// One item in drawing order: a stable identity, a signature of its look, and the window
    /// pixels it may write (a rect that is too small shows as stale pixels, so round outwards).
    void AddItem(uint64_t id, uint64_t look, RectInt bounds) { _items.push_back({id, look, bounds, nullptr}); }
    void AddItem(uint64_t id, uint64_t look, RectInt bounds, std::shared_ptr<const PartialLook> partial) {
        _items.push_back({id, look, bounds, std::move(partial)});
    }

    struct Item {
        uint64_t id, look;
        RectInt bounds;
        std::shared_ptr<const PartialLook> partial;
    };
    const std::vector<Item>& items() const { return _items; }
    void Clear() {
        _whole = {};
        _items.clear();
    }

private:
    Signature _whole;
    std::vector<Item> _items;
};

class WindowFrame {
public:
    /// Adds a layer; lower orders describe first. Returns an id for RemoveLayer.
    static int AddLayer(int order, std::function<void(FrameDescription&)> describe);
    static void RemoveLayer(int id);

    /// Whether this frame keeps the window as it is. The first call of a frame decides: the
    /// layers describe themselves then. mayKeep false (a layer that must draw) decides to draw.
    static bool Kept(bool mayKeep = true);
    /// Remembers the window's pixels and the layers' description; the frame is over.
    static void EndFrame();
    /// Whether the window's pixels changed in the last finished frame (the host uploads only then).
    static bool composed();
    /// The rects of the window the last finished frame changed; the whole window when it was
    /// drawn in full or changed outside the rule, none when it was kept. Rects never overlap.
    static const std::vector<RectInt>& changedRects();
    /// The window's content version the changed rects start from (what the frame before left).
    static uint64_t changedFrom();
    /// The rects this frame draws (empty before the decision, and for a frame drawn in full).
    static const std::vector<RectInt>& damage();
    /// Most items' rects a frame's damage is made of; more are joined (the least growth first).
    static constexpr int MaxDamageRects = 24;
    /// The next frame draws, whatever the rule says.
    static void Invalidate();
    /// Off draws every frame.
    static inline bool enabled = true;
    /// Forgets what the window held (tests, a new window).
    static void Reset();
    /// Adds EndFrame to the frame loop, once.
    static void Install();
};

}  // namespace engine
