#include "coloring/sprite_coloring/PaintSnapshot.h"

#include <algorithm>
#include <cstring>

namespace SpriteColoringShared {
namespace {
// A word with the top bit set starts a run: its low bits count the pixels, the next word is the
// pixel. Otherwise the word counts the literal pixels that follow it.
constexpr uint32_t RunBit = 0x80000000u;
constexpr uint32_t MaxCount = 0x7fffffffu;
// Shorter runs cost more as a run (two words) than as literals.
constexpr std::size_t MinRun = 3;

// Pixels are read and written as words through memcpy, which the compiler turns into plain
// loads and stores without breaking the aliasing rules.
uint32_t Load(const engine::Color32* px, std::size_t i) {
    uint32_t w;
    std::memcpy(&w, px + i, sizeof w);
    return w;
}
}  // namespace

std::vector<uint32_t> PaintSnapshot::Pack(const engine::Color32* pixels, std::size_t count) {
    static_assert(sizeof(engine::Color32) == sizeof(uint32_t));
    std::vector<uint32_t> out;
    const engine::Color32* px = pixels;
    std::size_t i = 0, literalStart = 0;
    auto flushLiterals = [&](std::size_t end) {
        while (literalStart < end) {
            std::size_t n = std::min<std::size_t>(end - literalStart, MaxCount);
            out.push_back(static_cast<uint32_t>(n));
            const std::size_t at = out.size();
            out.resize(at + n);
            std::memcpy(out.data() + at, px + literalStart, n * sizeof(uint32_t));
            literalStart += n;
        }
    };
    while (i < count) {
        const uint32_t v = Load(px, i);
        std::size_t r = i + 1;
        while (r < count && Load(px, r) == v && r - i < MaxCount) ++r;
        if (r - i >= MinRun) {
            flushLiterals(i);
            out.push_back(RunBit | static_cast<uint32_t>(r - i));
            out.push_back(v);
            literalStart = r;
        }
        i = r;
    }
    flushLiterals(count);
    out.shrink_to_fit();
    return out;
}

bool PaintSnapshot::Unpack(const std::vector<uint32_t>& words, engine::Color32* pixels, std::size_t count) {
    engine::Color32* px = pixels;
    std::size_t at = 0, w = 0;
    while (w < words.size()) {
        const uint32_t head = words[w++];
        const std::size_t n = head & MaxCount;
        if (n > count - at) return false;
        if (head & RunBit) {
            if (w >= words.size()) return false;
            uint8_t b[4];
            std::memcpy(b, &words[w++], sizeof b);
            std::fill_n(px + at, n, engine::Color32(b[0], b[1], b[2], b[3]));
        } else {
            if (n > words.size() - w) return false;
            std::memcpy(static_cast<void*>(px + at), words.data() + w, n * sizeof(uint32_t));
            w += n;
        }
        at += n;
    }
    return at == count;
}

std::shared_ptr<const PaintSnapshot> PaintSnapshot::Take(const engine::RenderTexture& buffer) {
    const engine::Color32* pixels = buffer.colorBuffer8();
    if (!pixels) return nullptr;
    auto s = std::make_shared<PaintSnapshot>();
    s->_width = buffer.width();
    s->_height = buffer.height();
    s->_words = Pack(pixels, static_cast<std::size_t>(s->_width) * static_cast<std::size_t>(s->_height));
    return s;
}

bool PaintSnapshot::RestoreInto(engine::RenderTexture& buffer) const {
    if (buffer.width() != _width || buffer.height() != _height || !buffer.EnsureCreated() || buffer.isFloat())
        return false;
    const std::size_t n = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    // The words are our own packing of exactly n pixels, so unpacking cannot stop half way.
    const bool ok = Unpack(_words, buffer.colorBuffer8(), n);
    buffer.MarkContentsChanged();
    return ok;
}

}  // namespace SpriteColoringShared
