/*
 * Loads font files, shapes text with HarfBuzz and rasterizes glyphs with FreeType. Find looks a
 * name up in a process-wide table and calls Load when needed; both libraries then read the same
 * bytes held by Impl. Shape works in font units and returns sizes relative to one em, so its
 * result fits any pixel size. Glyph takes the glyph indices that Shape returns and, like Atlas,
 * works per pixel size, each size with its own atlas and glyph table filled on demand.
 */
#include "engine/ui/text/Font.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr uintmax_t MaxFontFileBytes = 64u << 20;

std::vector<std::string>& SearchFolders() {
    static std::vector<std::string> folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype",
                                               "/usr/share/fonts"};
    return folders;
}

// A null entry records a name that was not found. std::less<> allows a lookup by string_view
// without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > MaxFontFileBytes) return false;
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)));
}

// Wide enough for the widest glyphs at that size; small sizes share a modest atlas.
int AtlasWidthFor(int pixelSize) { return Mathf::Clamp(Mathf::NextPowerOfTwo(pixelSize * 4), 256, 2048); }

struct SizeCache {
    // At 100 px the width is 400 raised to 512; at 40 px 160 becomes 256.
    explicit SizeCache(int pixelSize) : atlas(AtlasWidthFor(pixelSize)) {}
    GlyphAtlas atlas;
    std::unordered_map<uint32_t, GlyphImage> glyphs;
    bool fullReported = false;
};

}  // namespace

struct Font::Impl {
    std::string name;
    std::vector<unsigned char> bytes;  // both libraries read the file from here
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    float unitsPerEm = 1;
    std::map<int, std::unique_ptr<SizeCache>> sizes;
    std::set<char32_t> reportedMissing;

    ~Impl() {
        // Users go before what they use: the face needs its library, and bytes, a member, is freed
        // only after this body.
        if (hbFont) hb_font_destroy(hbFont);
        if (hbFace) hb_face_destroy(hbFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    SizeCache& Size(int px) {
        auto& slot = sizes[px];
        if (!slot) slot = std::make_unique<SizeCache>(px);
        return *slot;
    }

    GlyphImage Rasterize(uint32_t glyph, int px, SizeCache& cache) {
        GlyphImage image;
        // All sizes share one face, so the size is set again for each glyph.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0 ||
            FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            Log::Warning(Str("Font '", name, "': glyph ", glyph, " could not be rendered at ", px, " px"));
            return image;
        }
        const FT_Bitmap& bm = face->glyph->bitmap;
        int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || w == 0 || h == 0) return image;
        // A negative pitch means the rows are stored bottom-up; start from the top row either way.
        const uint8_t* top = bm.pitch >= 0 ? bm.buffer : bm.buffer + static_cast<ptrdiff_t>(h - 1) * -bm.pitch;
        // The signed pitch leads from top to the next row down: with h 10 and pitch -16, top is
        // buffer + 144 and nine steps of -16 reach buffer.
        std::optional<RectInt> r = cache.atlas.Add(w, h, top, bm.pitch);
        if (!r) {
            if (!cache.fullReported)
                Log::Warning(Str("Font '", name, "': glyph cache at ", px, " px is full; further glyphs are blank"));
            cache.fullReported = true;
            return image;
        }
        image.atlasRect = *r;
        image.left = face->glyph->bitmap_left;
        // bitmap_top is the height of the top row above the baseline: 12 with 15 rows gives -3, a
        // glyph reaching below it.
        image.bottom = face->glyph->bitmap_top - h;
        return image;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Owned from the start: a failed return below frees what was opened, as the destructor skips
    // null handles.
    auto impl = std::make_unique<Impl>();
    impl->name = std::filesystem::path(path).stem().string();
    if (!ReadFile(path, impl->bytes)) {
        Log::Error(Str("Font: cannot read '", path, "'"));
        return nullptr;
    }
    // FreeType does not copy the bytes, so the vector must keep its storage as long as the face
    // exists.
    if (FT_Init_FreeType(&impl->library) != 0 ||
        FT_New_Memory_Face(impl->library, impl->bytes.data(), static_cast<FT_Long>(impl->bytes.size()), 0,
                           &impl->face) != 0) {
        Log::Error(Str("Font: '", path, "' is not a font file"));
        return nullptr;
    }
    // unitsPerEm is a divisor in Metrics and Shape, so zero is refused here.
    if (!FT_IS_SCALABLE(impl->face) || impl->face->units_per_EM == 0) {
        Log::Error(Str("Font: '", path, "' has no scalable outlines"));
        return nullptr;
    }
    impl->unitsPerEm = static_cast<float>(impl->face->units_per_EM);
    impl->blob = hb_blob_create(reinterpret_cast<const char*>(impl->bytes.data()),
                                static_cast<unsigned>(impl->bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    impl->hbFace = hb_face_create(impl->blob, 0);
    impl->hbFont = hb_font_create(impl->hbFace);
    // Shape in font units; layout scales to any pixel size without shaping again.
    int upem = static_cast<int>(impl->face->units_per_EM);
    hb_font_set_scale(impl->hbFont, upem, upem);
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::Find(std::string_view name) {
    auto& loaded = Loaded();
    // This can be a remembered miss: it returns null without a search or a second log line.
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::shared_ptr<Font> font;
    for (const std::string& folder : SearchFolders()) {
        for (const char* ext : {".ttf", ".otf"}) {
            std::filesystem::path p = std::filesystem::path(folder) / (std::string(name) + ext);
            std::error_code ec;
            // A file that fails to load leaves font null, and the search goes on with the next
            // extension or folder.
            if (std::filesystem::is_regular_file(p, ec)) font = Load(p.string());
            if (font) break;
        }
        if (font) break;
    }
    if (!font) Log::Error(Str("Font: no font named '", name, "' in the font folders"));
    loaded.emplace(std::string(name), font);
    return font;
}

void Font::AddSearchFolder(const std::string& folder) {
    auto& folders = SearchFolders();
    // Put in front, so it is searched before the others. Fonts already loaded stay as they are.
    folders.insert(folders.begin(), folder);
    // Names not found so far may be found now.
    std::erase_if(Loaded(), [](const auto& entry) { return entry.second == nullptr; });
}

const std::string& Font::name() const { return _impl->name; }

FontMetrics Font::Metrics(float pixelSize) const {
    float s = pixelSize / _impl->unitsPerEm;
    const FT_Face f = _impl->face;
    return {f->ascender * s, f->descender * s, f->height * s};
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> out;
    if (text.empty()) return out;
    hb_buffer_t* buf = hb_buffer_create();
    // One element per character, so each cluster is an index into text.
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buf);
    hb_shape(_impl->hbFont, buf, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    // An advance of 1024 in a 2048 unit font becomes 0.5, or 10 pixels at size 20.
    float em = 1.0f / _impl->unitsPerEm;
    out.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        out.push_back({info[i].codepoint, info[i].cluster, pos[i].x_advance * em, pos[i].x_offset * em,
                       pos[i].y_offset * em});
        // After shaping, codepoint holds a glyph index, with 0 for a missing glyph; the character
        // has to be found through the cluster. Each is reported once per font.
        char32_t cp = info[i].cluster < text.size() ? text[info[i].cluster] : 0;
        if (info[i].codepoint == 0 && _impl->reportedMissing.insert(cp).second)
            Log::Warning(Str("Font '", _impl->name, "' has no glyph for U+", std::hex, std::uppercase,
                             static_cast<uint32_t>(cp)));
    }
    hb_buffer_destroy(buf);
    return out;
}

const GlyphImage& Font::Glyph(uint32_t glyph, int pixelSize) {
    int px = Mathf::Clamp(pixelSize, 1, MaxPixelSize);
    SizeCache& cache = _impl->Size(px);
    auto it = cache.glyphs.find(glyph);
    // Failed and blank glyphs are stored too, so they are not tried again. References into an
    // unordered_map survive later insertions, so the returned one stays valid while the font
    // lives.
    if (it == cache.glyphs.end()) it = cache.glyphs.emplace(glyph, _impl->Rasterize(glyph, px, cache)).first;
    return it->second;
}

const GlyphAtlas& Font::Atlas(int pixelSize) {
    return _impl->Size(Mathf::Clamp(pixelSize, 1, MaxPixelSize)).atlas;
}

}  // namespace engine
