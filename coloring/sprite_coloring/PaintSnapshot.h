// coloring/sprite_coloring/PaintSnapshot.h
//
// A paint buffer's pixels kept for undo, packed. Paint is mostly runs of one value (clear paper,
// a filled part, the inside of a stroke), so runs are stored as a count and a pixel and the rest
// as literal pixels: a painted 2048 x 1536 buffer (12 MB raw) packs to well under a megabyte,
// and no input packs to more than its raw size plus a word per literal stretch. Packing and
// unpacking are single passes over the pixels, a few milliseconds at 2048 x 1536, once a stroke.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/gfx/RenderTexture.h"

namespace SpriteColoringShared {

class PaintSnapshot {
public:
    /// The buffer's pixels, or null when it has no 8-bit pixels to keep.
    static std::shared_ptr<const PaintSnapshot> Take(const engine::RenderTexture& buffer);

    /// Puts the pixels back; false (nothing written) when the buffer is not the snapshot's size.
    bool RestoreInto(engine::RenderTexture& buffer) const;

    int width() const { return _width; }
    int height() const { return _height; }
    /// Bytes held.
    std::size_t bytes() const { return _words.capacity() * sizeof(uint32_t) + sizeof(*this); }

    /// The packing itself, for tests and benchmarks.
    static std::vector<uint32_t> Pack(const engine::Color32* pixels, std::size_t count);
    static bool Unpack(const std::vector<uint32_t>& words, engine::Color32* pixels, std::size_t count);

private:
    int _width = 0, _height = 0;
    std::vector<uint32_t> _words;
};

}  // namespace SpriteColoringShared
