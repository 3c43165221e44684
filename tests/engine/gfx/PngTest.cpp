/*
 * Checks PNG encoding, decoding and file access against a small writer of its own, so that a
 * mistake shared by encoder and decoder can't cancel out. Pixels in memory run bottom row first,
 * while rows in a file run top first, and the expected values depend on that flip. Damaged files
 * and headers with huge claims must be refused with a message. To see what a refusal costs, the
 * global operator new is replaced for the whole program and records sizes while a
 * LargestAllocation is alive.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Png.h"

using namespace engine;

namespace {
// The largest single allocation made while a test watches, to see what a file costs.
std::atomic<bool> g_watching{false};
std::atomic<size_t> g_largest{0};

// Watches from construction to destruction. The state behind it is global, so two at once would
// disturb each other: the second resets the figure, and the first to go stops the watching for
// both. Allocations from every thread count.
struct LargestAllocation {
    // The figure is zeroed before watching starts, so nothing recorded in between is lost and
    // nothing from an earlier watch remains.
    LargestAllocation() { g_largest = 0, g_watching = true; }
    ~LargestAllocation() { g_watching = false; }
    size_t bytes() const { return g_largest; }
};
}  // namespace

// The nothrow form too: the library's own (std::stable_sort's buffer) would meet our free().
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    if (g_watching) {
        size_t seen = g_largest;
        // A failed exchange reloads seen with the current figure, so the loop ends once this size
        // is stored or another thread has stored one at least as large.
        while (n > seen && !g_largest.compare_exchange_weak(seen, n)) {}
    }
    // malloc(0) may return null, which the caller would take for a failed allocation, so an empty
    // request asks for one byte.
    return std::malloc(n ? n : 1);
}
// Goes through the nothrow form, so a size is recorded in one place, and turns its null into the
// exception plain new has to throw.
void* operator new(size_t n) {
    if (void* p = operator new(n, std::nothrow)) return p;
    throw std::bad_alloc();
}
// Out of line, or the compiler sees free() meet a pointer from new and warns.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
// The sized form must be replaced as well, since the compiler may call either one; free needs no
// size.
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

// A minimal PNG writer with stored (uncompressed) deflate blocks, so the decoder is checked
// against files built independently of the encoder, in every colour type and depth.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t c = 0xffffffffu) {
    // Starts from all ones and returns the sum without the final inversion, which is left to the
    // caller. Passing an earlier result as c carries on over more bytes.
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c;
}

// Most significant byte first, as PNG stores its numbers: 0x01020304 is appended as 1, 2, 3, 4.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, while the checksum at the end covers the four type letters
    // too.
    Put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, Crc(body.data(), body.size()) ^ 0xffffffffu);
}

std::vector<uint8_t> Ihdr(uint32_t w, uint32_t h, int depth, int colorType) {
    std::vector<uint8_t> d;
    Put32(d, w);
    Put32(d, h);
    // The three zeros are the compression, filter and interlace methods: deflate, the standard
    // filters, no interlacing. With them the header data is 13 bytes long.
    d.insert(d.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(colorType), 0, 0, 0});
    return d;
}

// rows: raw scanlines top-down, without filter bytes.
std::vector<uint8_t> MakePng(uint32_t w, uint32_t h, int depth, int colorType, const std::vector<std::vector<uint8_t>>& rows,
                             const std::vector<uint8_t>& plte = {}, const std::vector<uint8_t>& trns = {}) {
    std::vector<uint8_t> raw;
    for (const auto& r : rows) {
        // Each scanline starts with its filter type; 0 means the bytes are stored as they are.
        raw.push_back(0);
        raw.insert(raw.end(), r.begin(), r.end());
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // The body runs at least once, so a picture without rows still gets one empty final block and
    // the stream stays well formed.
    do {
        // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        // The low bit marks the final block and the zero type bits mean stored. The length
        // follows, low byte first, and then its complement as a check.
        z.push_back(last ? 1 : 0);
        z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                           static_cast<uint8_t>(~n >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes, filter bytes included, closes the zlib stream. It is
    // stored high byte first, unlike the block lengths.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Chunk(png, "IHDR", Ihdr(w, h, depth, colorType));
    // The palette must come before its transparency, and both before the image data. Empty
    // arguments leave the chunk out.
    if (!plte.empty()) Chunk(png, "PLTE", plte);
    if (!trns.empty()) Chunk(png, "tRNS", trns);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

// The same seed gives the same pixels. With opaque set, alpha is 255 throughout, which a file
// without an alpha channel needs in order to read back equal.
std::vector<Color32> RandomPixels(int w, int h, uint32_t seed, bool opaque) {
    std::mt19937 rng(seed);
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (Color32& c : px) {
        uint32_t v = rng();
        c = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
             opaque ? uint8_t(255) : static_cast<uint8_t>(v >> 24)};
    }
    return px;
}

}  // namespace

TEST(Png, RoundTripKeepsEveryPixel) {
    struct Case { int w, h; bool alpha; };
    for (Case c : {Case{1, 1, true}, Case{7, 5, true}, Case{13, 3, false}, Case{64, 33, true}, Case{33, 64, false}}) {
        std::vector<Color32> src = RandomPixels(c.w, c.h, static_cast<uint32_t>(c.w * 31 + c.h), !c.alpha);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(png::Encode(src.data(), c.w, c.h, c.alpha, bytes));
        int w = 0, h = 0;
        std::vector<Color32> back;
        std::string error;
        bool hasAlpha = false;
        ASSERT_TRUE(png::Decode(bytes.data(), bytes.size(), w, h, back, error, hasAlpha)) << error;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(hasAlpha, c.alpha);
        EXPECT_EQ(back, src) << c.w << " x " << c.h;
    }
}

TEST(Png, EncodedRowsAreTopDown) {
    // Bottom-up red row then blue row: in the file the blue row comes first.
    std::vector<Color32> px = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(png::Encode(px.data(), 1, 2, false, bytes));
    // The same picture written by hand, blue row first. A round trip alone would pass even if
    // encoder and decoder both had the rows upside down.
    std::vector<uint8_t> same = MakePng(1, 2, 8, 2, {{0, 0, 255}, {255, 0, 0}});
    int w, h;
    std::vector<Color32> a, b;
    std::string e;
    ASSERT_TRUE(png::Decode(bytes.data(), bytes.size(), w, h, a, e));
    ASSERT_TRUE(png::Decode(same.data(), same.size(), w, h, b, e));
    EXPECT_EQ(a, b);
    EXPECT_EQ(b[0], Color32(255, 0, 0, 255));  // bottom row first in memory
}

TEST(Png, GreyFilesKeepEveryLevelAndTheRowOrder) {
    struct Case { int w, h; };
    for (Case c : {Case{1, 1}, Case{5, 3}, Case{64, 33}}) {
        std::vector<uint8_t> src(static_cast<size_t>(c.w) * c.h);
        // 37 is odd, so its multiples run through all 256 levels before repeating; the 64 x 33
        // case therefore meets every one. Adding the width shifts where each picture starts.
        for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 37 + c.w);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(png::EncodeGray(src.data(), c.w, c.h, bytes));
        int w = 0, h = 0;
        std::vector<Color32> back;
        std::string error;
        // Starts out true, so the check below shows that Decode clears it.
        bool hasAlpha = true;
        ASSERT_TRUE(png::Decode(bytes.data(), bytes.size(), w, h, back, error, hasAlpha)) << error;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_FALSE(hasAlpha);
        ASSERT_EQ(back.size(), src.size());
        for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(back[i], Color32(src[i], src[i], src[i], 255)) << i;
    }
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(png::EncodeGray(nullptr, 4, 4, bytes));
    const uint8_t one = 0;
    EXPECT_FALSE(png::EncodeGray(&one, 0, 1, bytes));
}

TEST(Png, DecodesEveryColourTypeToRgba8) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        Color32 top0, bottom1;  // pixel (0, top row) and (1, bottom row)
    };
    // In the 1-bit file the high bit is the left pixel: 0x80 lights the first and 0x40 the second.
    // 16-bit samples shrink to 8 bits, 0x8000 to 128 and 0x1234 to 18. The palette file gives
    // alpha for index 0 only, and both pixels checked use that index.
    std::vector<Case> cases = {
        {"grey 8", MakePng(2, 2, 8, 0, {{10, 20}, {30, 40}}), {10, 10, 10, 255}, {40, 40, 40, 255}},
        {"grey 1-bit", MakePng(2, 2, 1, 0, {{0x80}, {0x40}}), {255, 255, 255, 255}, {255, 255, 255, 255}},
        {"grey alpha", MakePng(2, 2, 8, 4, {{10, 100, 20, 200}, {30, 0, 40, 50}}), {10, 10, 10, 100}, {40, 40, 40, 50}},
        {"rgb 16", MakePng(2, 2, 16, 2, {{0xff, 0xff, 0, 0, 0x80, 0x00, 1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0, 0x12, 0x34, 0xab, 0xcd, 0xff, 0xff}}),
         {255, 0, 128, 255}, {18, 171, 255, 255}},
        {"rgba 8", MakePng(2, 2, 8, 6, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}), {1, 2, 3, 4}, {13, 14, 15, 16}},
        {"palette + tRNS", MakePng(2, 2, 8, 3, {{0, 1}, {1, 0}}, {255, 0, 0, 0, 255, 0}, {128}),
         {255, 0, 0, 128}, {255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        std::vector<Color32> px;
        std::string error;
        ASSERT_TRUE(png::Decode(c.file.data(), c.file.size(), w, h, px, error)) << c.what << ": " << error;
        ASSERT_EQ(w, 2);
        ASSERT_EQ(h, 2);
        EXPECT_EQ(px[2], c.top0) << c.what;     // row 1 (top) starts at index 2
        EXPECT_EQ(px[1], c.bottom1) << c.what;  // row 0 (bottom)
    }
}

TEST(Png, BadFilesAreRejectedCleanly) {
    std::vector<Color32> src = RandomPixels(40, 30, 7, false);
    std::vector<uint8_t> good;
    ASSERT_TRUE(png::Encode(src.data(), 40, 30, true, good));

    std::vector<std::pair<std::string, std::vector<uint8_t>>> bad;
    // The cuts fall at telling places: nothing at all, inside the 8-byte signature, just after it,
    // inside the header chunk, right after it (8 + 25 = 33), halfway, and 20 bytes from the end,
    // which removes the 12-byte end chunk and 8 bytes before it.
    for (size_t cut : {size_t(0), size_t(7), size_t(8), size_t(20), size_t(33), good.size() / 2, good.size() - 20})
        bad.push_back({"truncated at " + std::to_string(cut), {good.begin(), good.begin() + static_cast<long>(cut)}});
    std::vector<uint8_t> flipped = good;
    // Starting at 60 leaves the signature and header whole, so the damage has to be noticed
    // further on.
    for (size_t i = 60; i < flipped.size() - 20; i += 7) flipped[i] ^= 0x5a;
    bad.push_back({"corrupted image data", flipped});
    std::mt19937 rng(3);
    std::vector<uint8_t> noise(2000);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rng());
    bad.push_back({"noise", noise});
    // With a valid signature in front, the noise gets past the first check and is read as chunks.
    std::vector<uint8_t> signedNoise = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    signedNoise.insert(signedNoise.end(), noise.begin(), noise.end());
    bad.push_back({"signature then noise", signedNoise});
    // The last three files have sound chunks and checksums; it is the size in the header that must
    // be turned down.
    bad.push_back({"huge width", MakePng(1u << 30, 1, 8, 6, {})});
    bad.push_back({"over 100 million pixels", MakePng(20000, 20000, 8, 6, {})});
    bad.push_back({"zero size", MakePng(0, 0, 8, 6, {})});

    for (const auto& [what, bytes] : bad) {
        int w = -1, h = -1;
        // The outputs start with leftovers, so the checks below show that a failed Decode empties
        // the pixels and zeroes the width.
        std::vector<Color32> px(3);
        std::string error;
        EXPECT_FALSE(png::Decode(bytes.data(), bytes.size(), w, h, px, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        EXPECT_TRUE(px.empty()) << what;
        EXPECT_EQ(w, 0) << what;
    }
}

// A small good file with a text chunk after the header whose length field claims 1.4 GB, and
// only a few of its bytes present.
static std::vector<uint8_t> LongChunkAfterHeader() {
    std::vector<uint8_t> png = MakePng(8, 8, 8, 6, std::vector<std::vector<uint8_t>>(8, std::vector<uint8_t>(32, 7)));
    const std::vector<uint8_t> chunk = {0x57, 0x00, 0x65, 0x00, 't', 'E', 'X', 't', 'd', 'a', 't', 'e'};
    // 33 is the end of the header chunk: 8 bytes of signature, then 4 of length, 4 of type, 13 of
    // data and 4 of checksum.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

TEST(Png, HeaderClaimsAreRefusedBeforeAnythingIsAllocated) {
    struct Case { const char* what; std::vector<uint8_t> bytes; const char* error; };
    // The cap is 4096 x 4096 pixels, so one more column is too large, while the cap itself passes
    // and is refused for the file's size. Even at 1 bit a pixel it needs 4096 rows of 513 bytes,
    // about 2.1 MB, and deflate shrinks data by roughly 1032 to 1 at best, far from enough for
    // these 68 bytes.
    for (const Case& c : std::vector<Case>{
             {"10000 x 10000 in a few bytes", MakePng(10000, 10000, 8, 6, {}), "image too large (10000 x 10000)"},
             {"one past the cap", MakePng(4097, 4096, 8, 6, {}), "image too large"},
             {"the cap in a few bytes", MakePng(4096, 4096, 8, 6, {}), "file too small for an image (4096 x 4096)"},
             {"1-bit grey at the cap", MakePng(4096, 4096, 1, 0, {}), "file too small for an image"},
             {"a text chunk claiming 1.4 GB", LongChunkAfterHeader(), "truncated"},
         }) {
        int w = -1, h = -1;
        std::vector<Color32> px;
        std::string error;
        // Made after the file's bytes and right before Decode, so building the cases doesn't
        // count.
        LargestAllocation largest;
        EXPECT_FALSE(png::Decode(c.bytes.data(), c.bytes.size(), w, h, px, error)) << c.what;
        // A full picture at the cap would take 4096 * 4096 * 4 bytes = 64 MiB, so a limit of 1 MiB
        // shows that its pixels were never allocated.
        EXPECT_LT(largest.bytes(), size_t{1} << 20) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Png, PicturesThatCompressWellStillDecode) {
    // A solid picture compresses close to the deflate limit; the check must still let it in.
    for (int side : {256, 4096}) {
        // The larger side is exactly the cap, so this also shows that a picture of that size is
        // accepted when its data is there.
        std::vector<Color32> solid(static_cast<size_t>(side) * side, Color32(250, 200, 10, 255));
        std::vector<uint8_t> file;
        ASSERT_TRUE(png::Encode(solid.data(), side, side, true, file, 6));
        int w = 0, h = 0;
        std::vector<Color32> px;
        std::string error;
        ASSERT_TRUE(png::Decode(file.data(), file.size(), w, h, px, error)) << side << ": " << error;
        EXPECT_EQ(w, side);
        EXPECT_EQ(px, solid);
    }
}

TEST(Png, SaveAndLoadFiles) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("zorbel-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<Color32> src = RandomPixels(9, 4, 11, false);
    std::string error;
    std::string path = (dir / "a.png").string();
    ASSERT_TRUE(png::SaveFile(path, src.data(), 9, 4, true, error)) << error;
    int w, h;
    std::vector<Color32> back;
    ASSERT_TRUE(png::LoadFile(path, w, h, back, error)) << error;
    EXPECT_EQ(back, src);

    // The parent folder doesn't exist, and saving doesn't create it.
    EXPECT_FALSE(png::SaveFile((dir / "missing" / "b.png").string(), src.data(), 9, 4, true, error));
    EXPECT_FALSE(png::LoadFile((dir / "nothing.png").string(), w, h, back, error));
    EXPECT_FALSE(png::LoadFile(dir.string(), w, h, back, error));  // a folder is no file, and no throw
    // Counted after the failed calls as well, so a file left by any of them would show up beside
    // a.png.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1);  // no temporary left behind
    std::filesystem::remove_all(dir);
}
