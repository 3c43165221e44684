/*
 * Caches art already resampled to its drawn scale, so repeated draws can reuse the pixels. Find
 * snaps a request to a grid, looks it up by key and starts a picture only when the request
 * repeats; rows are then made under a shared per-frame budget, with null returned until the last
 * one is done. Runs keeps a second cache, of where each row of a source level has visible texels.
 * Both live in one State, and EndFrame must follow each frame to age entries, advance the frame
 * count and refill the budget.
 */
#include "engine/gfx/ScaledArt.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Reset.h"
#include "engine/gfx/FastSpans.h"
#include "engine/gfx/Sampler.h"

namespace engine::raster {
namespace {

// The grid requests snap to: steps to 2^-20 texel per pixel, phases to 1/4096 pixel. A picture
// a few thousand pixels wide then strays from the draw's own coordinates by far less than the
// 1/256 texel the bilinear weights resolve.
constexpr double StepGrid = 1 << 20;
constexpr int PhaseGrid = 4096;

// Rows resampled per frame, counted in pixels: a full screen of art takes a few frames.
constexpr int64_t PixelsPerFrame = 600'000;
// Requests are kept this many drawn frames after their last use before they age out anyway.
constexpr uint64_t KeepFrames = 600;
// A request not yet made into a picture waits this many drawn frames for its repeat: a glide
// that steps a whole pixel every few frames asks only on the frames it steps.
constexpr uint64_t KeepAsked = 30;
constexpr size_t DefaultBudget = size_t(64) << 20;

// Holds what the pixels depend on, as integers so that equality is exact. The drawn position is
// left out, so the same art at another place shares one picture.
struct Key {
    uint64_t version;
    int64_t sx, sy;
    int32_t phaseS, phaseT;
    int32_t i0, i1, k0, k1;
    int16_t mip;
    int16_t wrap;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        uint64_t h = k.version * 0x9E3779B97F4A7C15ull;
        for (int64_t v : {k.sx, k.sy, int64_t(k.phaseS) << 32 | uint32_t(k.phaseT), int64_t(k.i0) << 32 | uint32_t(k.i1),
                          int64_t(k.k0) << 32 | uint32_t(k.k1), int64_t(k.mip) << 16 | k.wrap})
            h = (h ^ static_cast<uint64_t>(v)) * 0x100000001B3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// An entry is first only asked for (no picture), then being made (rowsDone counts up), then ready.
// The weak pointer lets the texture die while it is cached; EndFrame then removes the entry.
struct Entry {
    std::weak_ptr<const Texture> texture;
    std::shared_ptr<ScaledPicture> picture;
    int rowsDone = 0;
    bool ready = false;
    uint64_t firstFrame = 0, lastFrame = 0;
    uint64_t askedBefore = 0;  // the frame it was asked on before lastFrame
    int x = 0, y = 0;          // where it was last drawn
    bool moved = false;  // drawn at two places
    // Columns' taps, while the picture is being made.
    std::vector<int32_t> ix0, ix1;
    std::vector<uint8_t> fx;
    int lo = 0, hi = 0;  // texels the columns read
};

// Finds the first and last texels with nonzero alpha: alphas 0, 9, 0, 9, 0 give 1 and 3. A row
// with none gives first = width and last = -1, an empty range.
void Scan(const Color32* row, int width, int32_t& first, int32_t& last) {
    first = width;
    last = -1;
    for (int x = 0; x < width; ++x)
        if (row[x].a != 0) {
            first = x;
            break;
        }
    for (int x = width - 1; x >= first; --x)
        if (row[x].a != 0) {
            last = x;
            break;
        }
}

struct RunsEntry {
    std::weak_ptr<const Texture> texture;
    std::shared_ptr<RowRuns> runs;  // null until asked for on a second frame
    uint64_t firstFrame = 0, lastFrame = 0;
};

struct State {
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::unordered_map<uint64_t, RunsEntry> runs;  // by content version and mip
    uint64_t frame = 1;
    bool askedThisFrame = false;
    int64_t budgetLeft = PixelsPerFrame;
    // Sum of BytesOf over the entries. A picture counts in full from the moment it is started.
    size_t bytes = 0;
    size_t budget = DefaultBudget;
    bool enabled = true;
    int64_t hits = 0, rows = 0;
};

State& S() {
    static State s;
    return s;
}
const ResetEntry reset{"gfx.scaled-art", ResetPhase::Services, [] {
    ScaledArt::Drop();
    S().budget = DefaultBudget;
    S().enabled = true;
}};

size_t BytesOf(const Entry& e) { return e.picture ? e.picture->pixels.size() * sizeof(Color32) : 0; }

void Erase(State& s, std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    // The size has to be taken off while the entry still exists. A caller holding the shared
    // pointer keeps the pixels alive, no longer counted.
    s.bytes -= BytesOf(it->second);
    s.entries.erase(it);
}

// Frees the least recently drawn pictures until `more` bytes fit.
bool MakeRoom(State& s, size_t more) {
    while (s.bytes + more > s.budget) {
        auto oldest = s.entries.end();
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
            if (it->second.picture && (oldest == s.entries.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        // Pictures asked for in the current frame are not evicted, or those of one frame could
        // keep pushing each other out.
        if (oldest == s.entries.end() || oldest->second.lastFrame == s.frame) return false;
        Erase(s, oldest);
    }
    return true;
}

// Works out once per column which two texels it reads and with what weight, since each row needs
// the same. With sx 2, phaseS 0.25 and pixel 3, s is 6.5: texels 6 and 7, weight 128, in a level
// wide enough to hold both.
void StartPicture(Entry& e, const ScaledRequest& r) {
    auto pic = std::make_shared<ScaledPicture>();
    pic->width = r.i1 - r.i0 + 1;
    pic->height = r.k1 - r.k0 + 1;
    pic->i0 = r.i0;
    pic->k0 = r.k0;
    pic->pixels.resize(static_cast<size_t>(pic->width) * pic->height);
    pic->runs.first.resize(static_cast<size_t>(pic->height));
    pic->runs.last.resize(static_cast<size_t>(pic->height));
    e.picture = std::move(pic);
    const int W = r.level.width;
    e.ix0.resize(static_cast<size_t>(e.picture->width));
    e.ix1.resize(e.ix0.size());
    e.fx.resize(e.ix0.size());
    // The range starts empty. Under repeat, a picture crossing the seam can widen it to the whole
    // row.
    e.lo = W;
    e.hi = -1;
    for (int k = 0; k < e.picture->width; ++k) {
        double s = r.sx * (r.i0 + k + r.phaseS);
        int64_t s8 = sampler::RoundToInt64(sampler::WrapTexel(s, W, r.wrap) * 256.0);
        e.ix0[k] = sampler::WrapIndex(static_cast<int>(s8 >> 8), W, r.wrap);
        e.ix1[k] = sampler::WrapIndex(static_cast<int>(s8 >> 8) + 1, W, r.wrap);
        e.fx[k] = static_cast<uint8_t>(s8 & 255);
        e.lo = std::min({e.lo, e.ix0[k], e.ix1[k]});
        e.hi = std::max({e.hi, e.ix0[k], e.ix1[k]});
    }
}

// Row k of the picture, with the taps, weights and rounding of the upright bilinear spans.
void ResampleRow(Entry& e, const ScaledRequest& r, int row) {
    ScaledPicture& pic = *e.picture;
    const TextureLevel& lv = r.level;
    double t = r.sy * (pic.k0 + row + r.phaseT);
    int64_t t8 = sampler::RoundToInt64(sampler::WrapTexel(t, lv.height, r.wrap) * 256.0);
    int iy0 = sampler::WrapIndex(static_cast<int>(t8 >> 8), lv.height, r.wrap);
    int iy1 = sampler::WrapIndex(static_cast<int>(t8 >> 8) + 1, lv.height, r.wrap);
    int fy = static_cast<int>(t8 & 255);
    const Color32 *r0, *r1;
    if (lv.index8) {
        // An indexed level's rows, as colours over the texels the columns read.
        thread_local std::vector<Color32> expanded0, expanded1;
        r0 = lv.ExpandedRow(iy0, e.lo, e.hi, expanded0);
        r1 = lv.ExpandedRow(iy1, e.lo, e.hi, expanded1);
    } else {
        r0 = lv.rgba8 + static_cast<size_t>(iy0) * lv.width;
        r1 = lv.rgba8 + static_cast<size_t>(iy1) * lv.width;
    }
    Color32* out = pic.pixels.data() + static_cast<size_t>(row) * pic.width;
    const int n = pic.width;
    if (fy == 0) {
        spans::LerpColumns(r0, 0, e.ix0.data(), e.ix1.data(), e.fx.data(), n, out);
    } else if (e.hi - e.lo + 1 > 2 * n) {
        // A column reads two texels, so n columns use at most 2n. Over a longer span, blending
        // whole rows would spend work on texels no column reads: 100 columns across 400 texels use
        // at most 200.
        spans::LerpTaps(r0, r1, fy, e.ix0.data(), e.ix1.data(), e.fx.data(), n, out);
    } else {
        thread_local std::vector<Color32> lerped;
        lerped.resize(static_cast<size_t>(e.hi - e.lo + 1));
        // The blended row begins at texel lo, which is why LerpColumns is given lo as its offset.
        spans::LerpRows(r0 + e.lo, r1 + e.lo, fy, e.hi - e.lo + 1, lerped.data());
        spans::LerpColumns(lerped.data(), e.lo, e.ix0.data(), e.ix1.data(), e.fx.data(), n, out);
    }
    Scan(out, n, pic.runs.first[static_cast<size_t>(row)], pic.runs.last[static_cast<size_t>(row)]);
}

}  // namespace

std::shared_ptr<const ScaledPicture> ScaledArt::Find(ScaledRequest& r) {
    State& s = S();
    if (!s.enabled || (!r.level.rgba8 && !r.level.index8) || r.level.width < 1 || r.level.height < 1 || r.i1 < r.i0 || r.k1 < r.k0)
        return nullptr;
    const int64_t area = int64_t(r.i1 - r.i0 + 1) * (r.k1 - r.k0 + 1);
    // One picture may take at most half the budget.
    if (area * int64_t(sizeof(Color32)) > static_cast<int64_t>(s.budget / 2)) return nullptr;
    s.askedThisFrame = true;

    Key key{r.version,
            std::llround(r.sx * StepGrid),
            std::llround(r.sy * StepGrid),
            static_cast<int32_t>(std::lround(r.phaseS * PhaseGrid)),
            static_cast<int32_t>(std::lround(r.phaseT * PhaseGrid)),
            r.i0, r.i1, r.k0, r.k1,
            static_cast<int16_t>(r.mip),
            static_cast<int16_t>(r.wrap)};
    // The request is rewritten from its key, so rows made in different frames use identical
    // numbers. The caller sees the snapped values even when null is returned below. A phase of 0.3
    // becomes 1229 / 4096.
    r.sx = static_cast<double>(key.sx) / StepGrid;
    r.sy = static_cast<double>(key.sy) / StepGrid;
    r.phaseS = static_cast<double>(key.phaseS) / PhaseGrid;
    r.phaseT = static_cast<double>(key.phaseT) / PhaseGrid;

    auto [it, fresh] = s.entries.try_emplace(key);
    Entry& e = it->second;
    // A first request leaves only a note, so art whose scale changes on every frame costs no
    // resampling.
    if (fresh) {
        e.texture = r.texture;
        e.firstFrame = e.lastFrame = s.frame;
        e.x = r.x;
        e.y = r.y;
        return nullptr;
    }
    // A second request in the same frame must not overwrite the earlier one. Asked for in frame 7
    // and twice in frame 8, askedBefore stays 7, and 7 + 1 == 8 marks a steady repeat.
    if (e.lastFrame != s.frame) e.askedBefore = e.lastFrame;
    e.lastFrame = s.frame;
    const bool lastFrameToo = e.askedBefore + 1 == s.frame;
    e.moved = e.moved || e.x != r.x || e.y != r.y;
    e.x = r.x;
    e.y = r.y;
    if (e.ready) {
        ++s.hits;
        return e.picture;
    }
    // Asked once so far, only now and then at one place, or no time left.
    if (e.firstFrame == s.frame || (!e.picture && !lastFrameToo && !e.moved) || s.budgetLeft <= 0) return nullptr;
    if (!e.picture) {
        // This entry has no picture yet, so MakeRoom cannot erase it and e stays valid.
        if (!MakeRoom(s, static_cast<size_t>(area) * sizeof(Color32))) return nullptr;
        StartPicture(e, r);
        s.bytes += BytesOf(e);
    }
    const int height = e.picture->height;
    // The budget is tested before each row, so the last row may take it below zero. With 600,000
    // pixels to itself, a picture 1000 wide gets 600 rows a frame, and one 1500 high takes three
    // frames.
    while (e.rowsDone < height && s.budgetLeft > 0) {
        ResampleRow(e, r, e.rowsDone++);
        s.budgetLeft -= e.picture->width;
        ++s.rows;
    }
    if (e.rowsDone < height) return nullptr;
    e.ready = true;
    e.ix0 = {};
    e.ix1 = {};
    e.fx = {};
    ++s.hits;
    return e.picture;
}

std::shared_ptr<const RowRuns> ScaledArt::Runs(const std::weak_ptr<const Texture>& texture, uint64_t version,
                                               int mip, const TextureLevel& level) {
    State& s = S();
    if (!s.enabled || (!level.rgba8 && !level.index8) || level.width < 1 || level.height < 1 || mip > 255) return nullptr;
    s.askedThisFrame = true;
    // The mip fills the low 8 bits, hence the limit of 255 above: version 5, mip 2 gives 1282.
    auto [it, fresh] = s.runs.try_emplace(version << 8 | static_cast<uint64_t>(mip));
    RunsEntry& e = it->second;
    e.lastFrame = s.frame;
    if (fresh) {
        e.texture = texture;
        e.firstFrame = s.frame;
        return nullptr;
    }
    // Another request within the first frame still gets null. The scan covers the whole level in
    // one go and does not draw on the pixel budget.
    if (!e.runs && e.firstFrame < s.frame) {
        auto runs = std::make_shared<RowRuns>();
        runs->first.resize(static_cast<size_t>(level.height));
        runs->last.resize(static_cast<size_t>(level.height));
        std::vector<Color32> expanded(level.index8 ? static_cast<size_t>(level.width) : 0);
        for (int y = 0; y < level.height; ++y) {
            const Color32* row = level.rgba8 + static_cast<size_t>(y) * level.width;
            if (level.index8) {
                level.ExpandRow(y, 0, level.width - 1, expanded.data());
                row = expanded.data();
            }
            Scan(row, level.width, runs->first[static_cast<size_t>(y)], runs->last[static_cast<size_t>(y)]);
        }
        e.runs = std::move(runs);
    }
    return e.runs;
}

void ScaledArt::EndFrame() {
    State& s = S();
    // A frame that drew nothing ages nothing; a picture whose texture is gone goes all the same.
    const bool drawn = s.askedThisFrame;
    s.askedThisFrame = false;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        const Entry& e = it->second;
        // A ready picture is kept longer than one still waiting or unfinished: last asked for in
        // frame 10, an unready entry goes at the end of frame 41.
        bool stale = e.texture.expired() ||
                     (drawn && e.lastFrame + (e.ready ? KeepFrames : KeepAsked) < s.frame);
        if (stale)
            Erase(s, it++);
        else
            ++it;
    }
    for (auto it = s.runs.begin(); it != s.runs.end();) {
        const RunsEntry& e = it->second;
        // An entry without runs goes after one drawn frame that did not ask for it, so runs are
        // made only for levels asked for in two drawn frames in a row.
        bool stale = e.texture.expired() ||
                     (drawn && (e.runs ? e.lastFrame + KeepFrames < s.frame : e.lastFrame < s.frame));
        it = stale ? s.runs.erase(it) : std::next(it);
    }
    // Frames without requests do not advance the count, so a pause does not break a run of
    // consecutive frames.
    if (!drawn) return;
    ++s.frame;
    s.budgetLeft = PixelsPerFrame;
}

void ScaledArt::Drop() {
    State& s = S();
    s.entries.clear();
    s.runs.clear();
    // clear bypasses Erase, so the byte count has to be reset by hand.
    s.bytes = 0;
    s.hits = s.rows = 0;
    s.askedThisFrame = false;
    s.budgetLeft = PixelsPerFrame;
}

void ScaledArt::SetMemoryBudget(size_t bytes) {
    State& s = S();
    s.budget = bytes;
    // Pictures asked for in the current frame are spared, so usage can stay above a lowered budget
    // for a while.
    MakeRoom(s, 0);
}
size_t ScaledArt::memoryBudget() { return S().budget; }

void ScaledArt::SetEnabled(bool on) {
    S().enabled = on;
    if (!on) Drop();
}
bool ScaledArt::enabled() { return S().enabled; }

ScaledArt::Stats ScaledArt::stats() {
    const State& s = S();
    Stats st;
    // Only finished pictures are counted, while bytes also covers those still being made.
    for (const auto& [k, e] : s.entries) st.pictures += e.ready;
    st.bytes = s.bytes;
    st.hits = s.hits;
    st.rowsResampled = s.rows;
    return st;
}

}  // namespace engine::raster
