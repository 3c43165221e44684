/*
 * Takes one SVG from source to stored picture. PictureSource derives several documents from it,
 * SvgRenderer draws them, and the region check turns the line page and the id map into a report
 * from which the region map is built. The stored form is then composed in memory and compared with
 * the coloured render before any picture file is saved. Each stage uses the results of the one
 * before, so the order matters; a failure adds to errors and ends the bake with false.
 */
#include "tools/pictures/PictureBake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include "coloring/pictures/StoredPicture.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/storage/JsonValue.h"
#include "tools/pictures/ItemRules.h"
#include "tools/pictures/LineSignature.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/RegionCheck.h"
#include "tools/pictures/RegionLabels.h"
#include "tools/pictures/RegionMap.h"
#include "tools/pictures/SvgRenderer.h"

namespace pictures {
namespace {

// Where two lines nearly meet, anti-aliasing leaves dots of paper a few pixels big. Nobody can
// see or tap them; they would only count as regions, so they are inked. Anything bigger is a
// real pocket in the drawing and is left for the region check to report.
constexpr int SpeckInk = 16;
// The composed picture against the render: edges where two fills meet without a line blend a
// little differently, nothing more may differ.
constexpr double MaxMeanDiff = 1.5, MaxFarShare = 0.002;
// Files the bake has ever written into a picture's folder; older forms are cleared away.
constexpr const char* Written[] = {"Picture.json", "Line.png", "Regions.png", "Shine.png", "Thumb.png",
                                   "Color.png", "Parts.json"};

engine::JsonValue Numbers(std::initializer_list<double> values) {
    engine::JsonValue a = engine::JsonValue::Array();
    for (double v : values) a.Push(v);
    return a;
}

// A null label still writes an empty labels array, so the key is there in every entry. The pivot,
// scale and border keys go on sprites alone.
engine::JsonValue Entry(const std::string& address, const char* label, const char* kind, const std::string& file,
                        bool sprite) {
    engine::JsonValue e = engine::JsonValue::Object();
    e.Set("address", address);
    engine::JsonValue labels = engine::JsonValue::Array();
    if (label) labels.Push(label);
    e.Set("labels", labels);
    e.Set("kind", kind);
    e.Set("file", file);
    if (sprite) {
        e.Set("pivot", Numbers({0.5, 0.5}));
        e.Set("ppu", 100);
        e.Set("border", Numbers({0, 0, 0, 0}));
    }
    return e;
}

// Sixteen greys smooth a line's edge as well as 256 to the eye, and the file takes half the bytes.
constexpr int GreyStep = 17;

// Flattens the page to grey over white and rounds to the nearest multiple of 17, which leaves the
// 16 values 0, 17 ... 255. An opaque 128 becomes (128 + 8) / 17 * 17 = 136, while pure black and
// pure white stay exact. A fully transparent pixel comes out as 255, paper.
std::vector<uint8_t> Gray(const Image& page) {
    std::vector<uint8_t> out(page.pixels.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const engine::Color32 p = page.pixels[i];
        int gray = (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
        int over = 255 - p.a * (255 - gray) / 255;  // over white
        out[i] = static_cast<uint8_t>((over + GreyStep / 2) / GreyStep * GreyStep);
    }
    return out;
}

// The caller must pass w * h pixels in row order; the count is not compared here.
Image FromPixels(int w, int h, std::vector<engine::Color32> pixels) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels = std::move(pixels);
    return img;
}

/// The picture's parts as Picture.json lists them: only parts that own a region.
engine::JsonValue PartsJson(const PictureSource& src, const RegionMap& map) {
    const int W = map.width, H = map.height;
    const size_t n = src.parts().size();
    // Each box starts inside out, minimum at the page size and maximum at -1, so the first pixel
    // sets all four sides and an x1 still at -1 marks a part without a region.
    std::vector<int> x0(n, W), y0(n, H), x1(n, -1), y1(n, -1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int id = map.ids[static_cast<size_t>(x) + static_cast<size_t>(y) * W];
            // Id 0 belongs to no region and so to no part.
            if (!id) continue;
            size_t p = static_cast<size_t>(map.part[static_cast<size_t>(id)]);
            x0[p] = std::min(x0[p], x);
            x1[p] = std::max(x1[p], x);
            y0[p] = std::min(y0[p], y);
            y1[p] = std::max(y1[p], y);
        }
    engine::JsonValue parts = engine::JsonValue::Array();
    for (size_t p = 0; p < n; ++p) {
        // Skipping parts here means a position in the JSON list can differ from the part's index
        // in the source.
        if (x1[p] < 0) continue;
        engine::JsonValue ids = engine::JsonValue::Array();
        for (int id = 1; id <= map.Count(); ++id)
            if (map.part[static_cast<size_t>(id)] == static_cast<int>(p)) ids.Push(id);
        engine::JsonValue part = engine::JsonValue::Object();
        part.Set("name", src.parts()[p].id);
        part.Set("color", src.parts()[p].color);
        part.Set("regions", ids);
        engine::JsonValue rect = engine::JsonValue::Array();
        // Both ends of the box are inside it, hence the + 1: columns 10 to 19 give x 10 and width
        // 10.
        for (int v : {x0[p], y0[p], x1[p] - x0[p] + 1, y1[p] - y0[p] + 1}) rect.Push(v);
        part.Set("rect", rect);
        parts.Push(part);
    }
    return parts;
}

/// The line art the library compares: an item whole; a composed page only its subject motif,
/// since every composed page shares grounds and skies with many others.
LineSignature SubjectSignature(const PictureSource& src, const RegionMap& map, const std::vector<uint8_t>& line,
                               bool item) {
    // A page that names no subject has nothing to mask by, so it too is compared whole.
    if (item || src.subject().empty()) return MakeLineSignature(line, map.width, map.height);
    // The underscore keeps subject names apart: with subject cat, the part cat_ear is kept and
    // cats_ear is not.
    const std::string prefix = src.subject() + "_";
    std::vector<bool> keep(static_cast<size_t>(map.Count()) + 1, false);
    for (int id = 1; id <= map.Count(); ++id)
        keep[static_cast<size_t>(id)] = src.parts()[static_cast<size_t>(map.part[static_cast<size_t>(id)])].id.starts_with(prefix);
    // The mask starts as paper and copies ink only from pixels whose region belongs to a kept
    // part. Slot 0 of keep stays false, so pixels without a region turn to paper as well.
    std::vector<uint8_t> masked(line.size(), 255);
    for (size_t i = 0; i < line.size(); ++i)
        if (keep[map.ids[i]]) masked[i] = line[i];
    return MakeLineSignature(masked, map.width, map.height);
}

}  // namespace

// The components are measured once, before any pixel changes, so inking one speck cannot alter the
// area of another. With a maxArea of 16, a dot of 16 pixels is inked and one of 17 stays.
int InkSpecks(Image& page, int maxArea, int threshold) {
    Labels paper = LabelPaper(page, threshold, false);
    int inked = 0;
    for (size_t i = 0; i < paper.label.size(); ++i) {
        int l = paper.label[i];
        if (l >= 0 && paper.components[l].area <= maxArea) {
            page.pixels[i] = {0, 0, 0, 255};
            ++inked;
        }
    }
    return inked;
}

// Each pixel counts by its worst channel, cover included: an opaque red of 200 against 100 gives
// 100, which adds to the mean and, being over 64, to the far share. Images of different size, or
// empty ones, get the worst possible result, so the limits in BakePicture refuse them.
Likeness Compare(const Image& a, const std::vector<engine::Color32>& b) {
    Likeness l;
    if (a.pixels.size() != b.size() || b.empty()) return {255, 1};
    double sum = 0;
    size_t far = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const engine::Color32 p = a.pixels[i], q = b[i];
        // Colour under no cover is no colour: compare what shows.
        int d = std::max({std::abs(p.r * p.a - q.r * q.a) / 255, std::abs(p.g * p.a - q.g * q.a) / 255,
                          std::abs(p.b * p.a - q.b * q.a) / 255, std::abs(p.a - q.a)});
        sum += d;
        if (d > 64) ++far;
    }
    l.meanDiff = sum / double(b.size());
    l.farShare = double(far) / double(b.size());
    return l;
}

// Returns true only when every requested output was written; otherwise errors has gained at least
// one line. The report, look, check and manifest outputs are optional, and an empty path switches
// each of them off.
bool BakePicture(const BakeOptions& o, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    auto fail = [&](const std::string& e) {
        errors.push_back(o.name + ": " + e);
        return false;
    };
    PictureSource src;
    if (!src.LoadFile(o.source)) {
        for (const std::string& p : src.problems()) errors.push_back(o.source + ": " + p);
        return false;
    }
    if (o.item) {
        std::vector<std::string> problems = src.ItemProblems();
        for (const std::string& p : problems) errors.push_back(o.source + ": " + p);
        if (!problems.empty()) return false;
    }
    std::error_code ec;
    fs::create_directories(o.outDir, ec);
    fs::create_directories(o.workDir, ec);
    if (ec) return fail("cannot make folders: " + ec.message());
    // Whatever an older bake left must not linger: a picture that now fails ships nothing.
    for (const char* f : Written) fs::remove(fs::path(o.outDir) / f, ec);
    fs::remove_all(fs::path(o.outDir) / "parts", ec);

    SvgRenderer svg;
    std::string err;
    const std::string stem = (fs::path(o.workDir) / o.name).string();
    Image color, line, ids, shine;
    if (!svg.Render(src.ColoredSvg(), stem + ".color", &color, err)) return fail(err);
    if (!svg.Render(src.LineSvg(), stem + ".line", &line, err, "white")) return fail(err);
    if (!svg.Render(src.IdMapSvg(), stem + ".idmap", &ids, err)) return fail(err);
    // Without highlights the shine image stays empty, and the Shine.png file, its JSON key and its
    // catalog entry all drop out further down.
    if (src.HasShine() && !svg.Render(src.ShineSvg(), stem + ".shine", &shine, err, "black")) return fail(err);
    // Has to come before CheckRegions, which would otherwise meet the specks as regions of their
    // own.
    InkSpecks(line, SpeckInk);

    // The names keep the order of src.parts(), the same order the id colours are numbered in, so
    // an index means the same part in the render, the names and the region map.
    std::vector<std::string> names;
    for (const PartInfo& p : src.parts()) names.push_back(p.id);
    RegionLimits limits;
    limits.item = o.item;
    RegionReport report = CheckRegions(line, ids, names, limits);
    // All violations are listed before the bake gives up, so one run shows everything the check
    // found.
    for (const Violation& v : report.violations)
        errors.push_back(engine::Str(o.source, ": ", ToString(v.kind), ": ", v.message));
    if (!report.Ok()) return false;
    if (!o.report.empty() && !WriteTextFile(o.report, ReportJson(report), err)) return fail(err);

    RegionMap map;
    if (!BuildRegionMap(report, names, map, err)) return fail(err);
    if (o.item) {
        // These rules are judged on the finished region map, so they cannot join the item checks
        // made right after loading.
        std::vector<std::string> problems = CheckItemRules(map, names);
        for (const std::string& p : problems) errors.push_back(o.source + ": " + p);
        if (!problems.empty()) return false;
    }

    std::vector<uint8_t> gray = Gray(line), shineCover;
    if (!shine.Empty()) {
        shineCover.resize(shine.pixels.size());
        // ShineSvg paints highlights white and the rest black, so any one channel holds the cover;
        // red is taken.
        for (size_t i = 0; i < shineCover.size(); ++i) shineCover[i] = shine.pixels[i].r;
        // Highlights that leave no visible pixel, for instance because later shapes hide them,
        // count as none.
        if (std::none_of(shineCover.begin(), shineCover.end(), [](uint8_t s) { return s > 0; })) shineCover.clear();
    }
    engine::JsonValue doc = engine::JsonValue::Object();
    doc.Set("name", o.name);
    doc.Set("width", src.width());
    doc.Set("height", src.height());
    doc.Set("drawn", o.item);
    // Stays empty for a composed page; the check file further down records the subject in both
    // cases.
    doc.Set("subject", o.item ? src.subject() : std::string());
    doc.Set("line", "Line.png");
    doc.Set("regions", "Regions.png");
    if (!shineCover.empty()) doc.Set("shine", "Shine.png");
    doc.Set("thumbnail", "Thumb.png");
    doc.Set("parts", PartsJson(src, map));
    const std::string json = doc.Dump(true) + "\n";

    // The bake reads its own output back the way the app will, and holds it to the render.
    std::optional<Coloring::StoredPicture> stored = Coloring::StoredPicture::FromPixels(
        json, src.width(), src.height(), gray, map.ids, shineCover, err);
    // Built from the same buffers that are saved below, so a mismatch is found while no picture
    // file has been written yet.
    if (!stored) return fail("the stored form does not read back: " + err);
    std::vector<engine::Color32> composed = stored->Colored();
    Likeness like = Compare(color, composed);
    // Either limit alone is enough to refuse. On a 1024 x 1024 page the far share of 0.002 lets
    // 2097 pixels be far off; 2098 fail.
    if (like.meanDiff > MaxMeanDiff || like.farShare > MaxFarShare)
        return fail(engine::Str("composed at load it differs from its render (mean ", like.meanDiff, ", ",
                                like.farShare * 100, " % of pixels far off): a fill the region map cannot "
                                "carry (see through, gradient, or a highlight under a line?)"));

    const std::string out = o.outDir + "/";
    // At least 1 on each side, since both sizes are divisors in the crop below.
    const int thumbW = std::max(1, o.thumbWidth), thumbH = o.item ? thumbW : std::max(1, o.thumbHeight);
    // The middle of the picture at the thumbnail's aspect: a page's subject stands in its middle.
    const int W = src.width(), H = src.height();
    // At least one side of the crop keeps the full picture. A 1024 x 1024 page with a 512 x 384
    // thumbnail gets cropW = min(1024, 1365) = 1024 and cropH = min(1024, 768) = 768, starting 128
    // rows in.
    const int cropW = std::min(W, static_cast<int>(std::lround(double(H) * thumbW / thumbH)));
    const int cropH = std::min(H, static_cast<int>(std::lround(double(W) * thumbH / thumbW)));
    Image thumb = FromPixels(W, H, composed).Crop({(W - cropW) / 2, (H - cropH) / 2, cropW, cropH}).Downscale(thumbW, thumbH);
    // The chain stops at the first failed save. Picture.json names the other files, so it goes
    // last and is not written when one of them could not be.
    if (!engine::png::SaveGrayFile(out + "Line.png", gray.data(), src.width(), src.height(), err) ||
        !engine::png::SaveGrayFile(out + "Regions.png", map.ids.data(), src.width(), src.height(), err) ||
        (!shineCover.empty() &&
         !engine::png::SaveGrayFile(out + "Shine.png", shineCover.data(), src.width(), src.height(), err)) ||
        !thumb.Save(out + "Thumb.png", true, err) || !WriteTextFile(out + "Picture.json", json, err))
        return fail(err);

    if (!o.look.empty()) {
        fs::create_directories(o.look, ec);
        // Both images come from the stored form, not from the SVG renders, so they show what the
        // picture looks like after composing.
        if (!FromPixels(src.width(), src.height(), composed).Save(o.look + "/Color.png", true, err) ||
            !FromPixels(src.width(), src.height(), stored->LineArt()).Save(o.look + "/Line.png", true, err))
            return fail(err);
    }
    if (!o.check.empty()) {
        engine::JsonValue c = engine::JsonValue::Object();
        c.Set("name", o.name);
        c.Set("drawn", o.item);
        c.Set("subject", src.subject());
        c.Set("regions", map.Count());
        engine::JsonValue cells = engine::JsonValue::Array();
        // Five decimals keep the file short: 0.0123456 is written as 0.01235. Line art without ink
        // gives an empty array.
        for (float v : SubjectSignature(src, map, gray, o.item).cells) cells.Push(std::round(v * 1e5) / 1e5);
        c.Set("signature", cells);
        if (!WriteTextFile(o.check, c.Dump() + "\n", err)) return fail(err);
    }

    const std::string prefix = o.addressPrefix + "/" + o.name + "/";
    std::vector<engine::JsonValue> entries;
    entries.push_back(Entry(prefix + "Picture.json", "Json", "TextAsset", o.fileDir + "/Picture.json", false));
    entries.push_back(Entry(prefix + "Line.png", nullptr, "Texture", o.fileDir + "/Line.png", false));
    entries.push_back(Entry(prefix + "Regions.png", nullptr, "Texture", o.fileDir + "/Regions.png", false));
    // Must follow the same condition as the save above, or the catalog would list a file that does
    // not exist.
    if (!shineCover.empty())
        entries.push_back(Entry(prefix + "Shine.png", nullptr, "Texture", o.fileDir + "/Shine.png", false));
    entries.push_back(Entry(prefix + "Thumb.png", "Sprites", "Sprite", o.fileDir + "/Thumb.png", true));
    engine::JsonValue assets = engine::JsonValue::Array();
    for (engine::JsonValue& e : entries) assets.Push(std::move(e));
    engine::JsonValue manifest = engine::JsonValue::Object();
    manifest.Set("assets", std::move(assets));
    // Written after every other output, so a bake that fails earlier does not write catalog
    // entries.
    if (!o.manifest.empty() && !WriteTextFile(o.manifest, manifest.Dump(true) + "\n", err)) return fail(err);
    return true;
}

}  // namespace pictures
