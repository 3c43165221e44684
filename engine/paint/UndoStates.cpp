/*
 * Saves the tiles of a paint layer before they change, so that whole strokes can be stepped back
 * and forth. BeforeWrite copies touched tiles into the pending state, Commit moves that state to
 * the undo list, and Step trades its pixels with the layer's while passing it between the undo and
 * redo lists. BeforeWrite has to run before the pixels are written, or the kept side would already
 * show the change.
 */
#include "engine/paint/UndoStates.h"

#include <algorithm>

#include "engine/paint/PaintLayer.h"

namespace engine {
namespace {

using dab::Intersect;

}  // namespace

void UndoStates::BeforeWrite(RectInt r) {
    PaintLayer& l = *_layer;
    r = Intersect(r, l.crop());
    if (r.width <= 0 || r.height <= 0) return;
    // Clear leaves the marks empty, so the first write after it sizes them to the current layer.
    if (_pendingMark.size() != size_t(l.tileCount())) _pendingMark.assign(size_t(l.tileCount()), 0);
    const RectInt crop = l.crop();
    // Both ends are inclusive, hence the - 1: with 64-texel tiles, x 60 and width 10 from the
    // crop's edge cover texels 60 to 69, tiles 0 and 1.
    const int tx0 = (r.x - crop.x) / PaintLayer::TileSize, tx1 = (r.x + r.width - 1 - crop.x) / PaintLayer::TileSize;
    const int ty0 = (r.y - crop.y) / PaintLayer::TileSize, ty1 = (r.y + r.height - 1 - crop.y) / PaintLayer::TileSize;
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int index = tx + ty * l.tilesX();
            // A tile already kept holds the pixels from before the whole change; a second copy
            // would catch it half painted.
            if (_pendingMark[size_t(index)]) continue;
            _pendingMark[size_t(index)] = 1;
            const RectInt tr = l.TileRect(index);
            Tile t{index, std::vector<uint32_t>(size_t(tr.width) * size_t(tr.height))};
            l.CopyOut(tr, t.pixels.data());
            _pending.tiles.push_back(std::move(t));
        }
}

bool UndoStates::Commit() {
    if (!recording || _pending.tiles.empty()) return false;
    _undo.push_back(std::move(_pending));
    _pending = {};
    std::fill(_pendingMark.begin(), _pendingMark.end(), 0);
    _redo.clear();
    // A depth of 0 or less counts as 1, so the state just pushed survives.
    const size_t keep = size_t(std::max(1, depth));
    if (_undo.size() > keep) _undo.erase(_undo.begin(), _undo.begin() + std::ptrdiff_t(_undo.size() - keep));
    ++_committed;
    OnCommitted.Raise();
    return true;
}

// The layer's tiles and the state's trade places. A state's tiles are distinct, so the order
// does not matter.
void UndoStates::Swap(State& s) {
    thread_local std::vector<uint32_t> current;
    for (Tile& t : s.tiles) {
        const RectInt tr = _layer->TileRect(t.index);
        current.resize(t.pixels.size());
        _layer->CopyOut(tr, current.data());
        _layer->CopyIn(tr, t.pixels.data());
        // The state takes the layer's former pixels, and its old buffer serves as scratch for the
        // next tile.
        t.pixels.swap(current);
    }
}

// An uncommitted change goes back first, so the layer is at its last committed state.
static void DropPending(UndoStates::State& pending, std::vector<uint8_t>& marks, PaintLayer& layer) {
    for (auto it = pending.tiles.rbegin(); it != pending.tiles.rend(); ++it)
        layer.CopyIn(layer.TileRect(it->index), it->pixels.data());
    pending = {};
    std::fill(marks.begin(), marks.end(), 0);
}

// Moves the newest state of `from` to `to`, swapping its side into the layer.
bool UndoStates::Step(std::vector<State>& from, std::vector<State>& to) {
    if (!_pending.tiles.empty()) DropPending(_pending, _pendingMark, *_layer);
    if (from.empty()) return false;
    State s = std::move(from.back());
    from.pop_back();
    Swap(s);
    to.push_back(std::move(s));
    return true;
}

bool UndoStates::Undo() { return Step(_undo, _redo); }
// With nothing to redo, Step is not reached and a pending change stays; Undo drops it even when it
// then returns false.
bool UndoStates::Redo() { return !_redo.empty() && Step(_redo, _undo); }

void UndoStates::Clear() {
    _pending = {};
    _pendingMark.clear();
    _undo.clear();
    _redo.clear();
}

size_t UndoStates::bytes() const {
    size_t n = 0;
    auto add = [&](const State& s) {
        for (const Tile& t : s.tiles) n += t.pixels.size() * sizeof(uint32_t);
    };
    add(_pending);
    for (const State& s : _undo) add(s);
    for (const State& s : _redo) add(s);
    return n;
}

}  // namespace engine
