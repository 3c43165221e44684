// coloring/sprite_coloring/PaintHistory.h
//
// Undo and redo of paint buffers, one step per stroke, for both sprite-painting engines: each
// engine's HistoryController is this history over its own Paintable and InputController.
//
// Rules worth knowing:
// - A snapshot keeps the part's whole buffer as it was before a stroke's first stamp; undo puts
//   it back and keeps a snapshot of what it replaced for redo; a new stroke drops every redo
//   entry. Entries may belong to different parts; each restores its own.
// - Each entry owns its snapshot (PaintSnapshot: the pixels packed, a fraction of the 12 MB a
//   raw 2048 x 1536 copy costs); the part's own buffer is never held.
// - Each stack keeps at most MaxEntries, and the two together at most MaxBytes: a push past
//   either releases the oldest entries of the stack pushed to (the newest always stays). An undo
//   moves one entry to the redo stack and a redo moves it back.
// - t, redos minus undos since the last stroke or reset, is -(redo entries) by construction.
// - An entry whose part is gone (or lost its buffer) is released, never restored; Undo and Redo
//   then go on to the next entry, so one button press still moves one real step.
// The part type needs Buffer() giving the engine::RenderTexturePtr of its paint buffer.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include "coloring/sprite_coloring/PaintSnapshot.h"
#include "engine/core/Ref.h"
#include "engine/gfx/RenderTexture.h"

namespace SpriteColoringShared {

template <class PaintableT>
struct HistoryData {
    engine::Ref<PaintableT> paintable;
    std::shared_ptr<const PaintSnapshot> buffer;  // owned by the entry
};

template <class PaintableT>
class PaintHistory {
public:
    using Entry = HistoryData<PaintableT>;
    /// Each stack's depth, as the tap-to-fill undo list keeps.
    static constexpr std::size_t MaxEntries = 20;
    /// Both stacks together: what a page's history may hold beside the page itself.
    static constexpr std::size_t MaxBytes = 32u << 20;

    /// The stroke starting on part: pushes a snapshot of its buffer and drops every redo entry.
    void Snapshot(PaintableT* part) {
        if (!part) return;
        if (!_redo.empty()) ClearRedoStack();
        Push(_undo, Take(part));
    }

    void Undo() { Step(_undo, _redo); }
    void Redo() { Step(_redo, _undo); }

    void ResetHistory() {
        ClearUndoStack();
        ClearRedoStack();
    }
    void ClearUndoStack() { _undo.clear(); }
    void ClearRedoStack() { _redo.clear(); }

    const std::deque<Entry>& undoStack() const { return _undo; }
    const std::deque<Entry>& redoStack() const { return _redo; }
    /// Redos minus undos since the last stroke or reset.
    int t() const { return -static_cast<int>(_redo.size()); }
    /// Bytes held by the snapshots of both stacks.
    std::size_t memoryBytes() const { return Bytes(_undo) + Bytes(_redo); }

private:
    static engine::RenderTexture* BufferOf(PaintableT* part) {
        return part && part->Buffer() ? part->Buffer().get() : nullptr;
    }
    static Entry Take(PaintableT* part) {
        engine::RenderTexture* buffer = BufferOf(part);
        return Entry{engine::Ref<PaintableT>(part), buffer ? PaintSnapshot::Take(*buffer) : nullptr};
    }
    void Push(std::deque<Entry>& stack, Entry e) {
        if (!e.buffer) return;
        stack.push_back(std::move(e));
        while (stack.size() > 1 && (stack.size() > MaxEntries || memoryBytes() > MaxBytes))
            stack.pop_front();  // the oldest snapshot goes with its entry
    }
    /// Moves the newest restorable entry of from into its part, keeping what it replaced in to.
    void Step(std::deque<Entry>& from, std::deque<Entry>& to) {
        while (!from.empty()) {
            Entry e = std::move(from.back());
            from.pop_back();
            engine::RenderTexture* buffer = BufferOf(e.paintable.get());
            if (!buffer || !e.buffer || buffer->width() != e.buffer->width() ||
                buffer->height() != e.buffer->height())
                continue;  // its part is gone: the snapshot is released, the next entry is the step
            Entry current = Take(e.paintable.get());
            e.buffer->RestoreInto(*buffer);
            e.buffer.reset();
            Push(to, std::move(current));
            return;
        }
    }
    static std::size_t Bytes(const std::deque<Entry>& stack) {
        std::size_t n = 0;
        for (const Entry& e : stack)
            if (e.buffer) n += e.buffer->bytes();
        return n;
    }

    std::deque<Entry> _undo, _redo;
};

}  // namespace SpriteColoringShared
