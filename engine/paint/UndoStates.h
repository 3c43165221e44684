// Undo states of one paint layer.
//
// Rules:
// - Changes gather into a pending state (only the tiles they touched, as they were before). The
//   end of a stroke (its release, or FinishPainting while it is open), a point drawn, a fill or
//   a gradient commits the pending state when recording is on; changes
//   made while recording is off stay pending and go into the next committed state. So a bucket
//   fill that grows with recording off and draws its last stamp with recording on is one state,
//   and one Undo takes the whole fill away.
// - Committing drops every redo state; past `depth` states the oldest is forgotten.
// - committed() counts commits and OnCommitted is raised with each one, so a caller records its
//   own undo entry only when a state was committed.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/core/Event.h"
#include "engine/core/Rect.h"

namespace engine {

class PaintLayer;

class UndoStates {
public:
    explicit UndoStates(PaintLayer& layer) : _layer(&layer) {}

    /// Serves another layer from now on: the states go, the settings, the commit count and the
    /// listeners stay (a paint manager made anew keeps its undo states object).
    void Attach(PaintLayer& layer) {
        Clear();
        _layer = &layer;
    }

    bool recording = true;
    /// How many states are kept (at least 1).
    int depth = 20;

    bool CanUndo() const { return !_undo.empty(); }
    bool CanRedo() const { return !_redo.empty(); }
    /// False when there is nothing to step. An uncommitted change is dropped first (the layer
    /// returns to the last committed state before stepping back).
    bool Undo();
    bool Redo();

    uint64_t committed() const { return _committed; }
    Event<> OnCommitted;

    /// Forgets every state (the layer was made anew).
    void Clear();
    /// Bytes the states hold (pixels of the changed tiles).
    size_t bytes() const;

    // ---- used by PaintLayer ----
    /// Before writing into `r` (layer texel space): keeps the tiles it touches as they are.
    void BeforeWrite(RectInt r);
    /// Commits the pending change when recording is on. True when a state was committed.
    bool Commit();
    bool pending() const { return !_pending.tiles.empty(); }

    // One copy per tile: the side of the state the layer is not on. A state in the undo list
    // holds its tiles as they were before it, one in the redo list as they were after it; a
    // step swaps them with the layer's, so each step leaves the other side for the way back.
    struct Tile {
        int index;                    // tile number in the layer's tile grid
        std::vector<uint32_t> pixels;
    };
    struct State {
        std::vector<Tile> tiles;
    };

private:
    void Swap(State& s);
    bool Step(std::vector<State>& from, std::vector<State>& to);

    PaintLayer* _layer;
    State _pending;
    std::vector<uint8_t> _pendingMark;  // per tile: already kept in the pending state
    std::vector<State> _undo, _redo;
    uint64_t _committed = 0;
};

}  // namespace engine
