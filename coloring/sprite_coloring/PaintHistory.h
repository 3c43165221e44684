// coloring/sprite_coloring/PaintHistory.h
//
// Undo and redo of paint buffers, one step per stroke, for both sprite-painting engines: each
// engine's HistoryController is this history over its own Paintable and InputController.
//
// Rules worth knowing:
// - A snapshot copies the part's whole buffer before a stroke's first stamp; undo puts the copy
//   back and keeps a copy of what it replaced for redo; a new stroke drops every redo entry.
// - Each entry owns its copy (a render texture of the buffer's size and format); the part's own
//   buffer is never held. At 2048 x 1536 a copy is 12 MB, so each stack keeps MaxEntries and the
//   oldest entry is released when a push would go past it. An undo moves one entry to the redo
//   stack and a redo moves it back, so the two together never hold more than MaxEntries copies.
// - t, redos minus undos since the last stroke or reset, is -(redo entries) by construction.
// - An entry whose part is gone (or lost its buffer) is released, never restored; Undo and Redo
//   then go on to the next entry, so one button press still moves one real step.
// The part type needs Buffer() giving the engine::RenderTexturePtr of its paint buffer.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include "engine/core/Ref.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"

namespace SpriteColoringShared {

template <class PaintableT>
struct HistoryData {
    engine::Ref<PaintableT> paintable;
    engine::RenderTexturePtr buffer;  // the copy, owned by the entry
};

/// A copy of the buffer with the same description (size, format, depth, filtering); null when the
/// buffer has no pixels to copy.
inline engine::RenderTexturePtr CopyBuffer(const engine::RenderTexture& buffer) {
    if (!buffer.IsCreated()) return nullptr;
    auto copy = engine::RenderTexture::Make(buffer.width(), buffer.height(), buffer.depth(), buffer.format());
    copy->filterMode = buffer.filterMode;
    copy->wrapMode = buffer.wrapMode;
    copy->name = buffer.name + " (history)";
    if (!copy->Create()) return nullptr;
    engine::Graphics::CopyTexture(buffer, *copy);
    return copy;
}

template <class PaintableT>
class PaintHistory {
public:
    using Entry = HistoryData<PaintableT>;
    /// Each stack's depth, as the tap-to-fill undo list keeps.
    static constexpr std::size_t MaxEntries = 20;

    /// The stroke starting on part: pushes a copy of its buffer and drops every redo entry.
    void Snapshot(PaintableT* part) {
        if (!part) return;
        Push(_undo, Copy(part));
        if (t() != 0) ClearRedoStack();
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
    /// Bytes held by every copy of both stacks.
    std::size_t memoryBytes() const { return Bytes(_undo) + Bytes(_redo); }

private:
    static engine::RenderTexture* BufferOf(PaintableT* part) {
        return part && part->Buffer() ? part->Buffer().get() : nullptr;
    }
    static Entry Copy(PaintableT* part) {
        engine::RenderTexture* buffer = BufferOf(part);
        return Entry{engine::Ref<PaintableT>(part), buffer ? CopyBuffer(*buffer) : nullptr};
    }
    static void Push(std::deque<Entry>& stack, Entry e) {
        if (!e.buffer) return;
        stack.push_back(std::move(e));
        while (stack.size() > MaxEntries) stack.pop_front();  // the oldest copy goes with it
    }
    /// Moves the newest restorable entry of from into its part, keeping what it replaced in to.
    static bool Step(std::deque<Entry>& from, std::deque<Entry>& to) {
        while (!from.empty()) {
            Entry e = std::move(from.back());
            from.pop_back();
            engine::RenderTexture* buffer = BufferOf(e.paintable.get());
            if (!buffer || !e.buffer || buffer->width() != e.buffer->width() ||
                buffer->height() != e.buffer->height())
                continue;  // its part is gone: the copy is released, the next entry is the step
            Push(to, Copy(e.paintable.get()));
            engine::Graphics::CopyTexture(*e.buffer, *buffer);
            return true;
        }
        return false;
    }
    static std::size_t Bytes(const std::deque<Entry>& stack) {
        std::size_t n = 0;
        for (const Entry& e : stack)
            if (e.buffer) n += static_cast<std::size_t>(e.buffer->width()) * e.buffer->height() * (e.buffer->isFloat() ? 16 : 4);
        return n;
    }

    std::deque<Entry> _undo, _redo;
};

}  // namespace SpriteColoringShared
