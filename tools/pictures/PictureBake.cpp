#include "tools/pictures/PictureBake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include "engine/storage/JsonValue.h"
#include "tools/pictures/RegionLabels.h"

namespace pictures {
namespace {

constexpr int BoundsScale = 4;   // the bounds sheet is drawn at a quarter size
constexpr int BoundsColumns = 8;
constexpr int BoundsMargin = 8;  // page pixels added around what the small sheet showed
constexpr int SheetGap = 4;
// Where two lines nearly meet, anti-aliasing leaves dots of paper a few pixels big. Nobody can
// see or tap them; they would only count as regions, so they are inked. Anything bigger is a
// real pocket in the drawing and is left for the region check to report.
constexpr int SpeckInk = 16;

engine::JsonValue Rect(PixelRect r) {
    engine::JsonValue a = engine::JsonValue::Array();
    for (int v : {r.x, r.y, r.width, r.height}) a.Push(v);
    return a;
}

engine::JsonValue Numbers(std::initializer_list<double> values) {
    engine::JsonValue a = engine::JsonValue::Array();
    for (double v : values) a.Push(v);
    return a;
}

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
        e.Set("border", Rect({0, 0, 0, 0}));
    }
    return e;
}

}  // namespace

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

std::vector<PixelRect> PartBounds(const PictureSource& src, const SvgRenderer& svg, const std::string& stem,
                                  std::string& error) {
    const int W = src.width(), H = src.height();
    const int cw = (W + BoundsScale - 1) / BoundsScale, ch = (H + BoundsScale - 1) / BoundsScale;
    const int n = static_cast<int>(src.parts().size());
    const int cols = std::min(n, BoundsColumns), rows = (n + BoundsColumns - 1) / BoundsColumns;
    std::vector<SheetCell> cells;
    for (int i = 0; i < n; ++i)
        cells.push_back({i, false, 0, 0, double(W), double(H), double(i % cols * cw), double(i / cols * ch),
                         double(W) / BoundsScale, double(H) / BoundsScale});
    Image sheet;
    if (!svg.Render(src.SheetSvg(cells, cols * cw, rows * ch), stem, &sheet, error)) return {};
    std::vector<PixelRect> out;
    for (int i = 0; i < n; ++i) {
        int topRow = i / cols;
        PixelRect cell{i % cols * cw, sheet.height - (topRow + 1) * ch, cw, ch};
        PixelRect b = sheet.Crop(cell).AlphaBounds();
        if (b.Empty()) {
            out.push_back({});
            continue;
        }
        int top = ch - (b.y + b.height);  // from the cell's top, the page's way up
        int x0 = std::max(0, b.x * BoundsScale - BoundsMargin), y0 = std::max(0, top * BoundsScale - BoundsMargin);
        int x1 = std::min(W, (b.x + b.width) * BoundsScale + BoundsMargin);
        int y1 = std::min(H, (top + b.height) * BoundsScale + BoundsMargin);
        out.push_back({x0, y0, x1 - x0, y1 - y0});  // top-down here: y counts from the page top
    }
    return out;
}

Packed PackSkyline(const std::vector<std::pair<int, int>>& sizes, int sheetWidth, int gap) {
    Packed p;
    p.at.resize(sizes.size());
    for (const auto& [w, h] : sizes) sheetWidth = std::max(sheetWidth, w);
    p.width = sheetWidth;
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, then widest: big pieces set the skyline and small ones fill the dips.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second : sizes[a].first > sizes[b].first;
    });
    struct Step { int x, width, y; };
    // Every piece carries its gap on the right; the last one in a row may hang it past the edge.
    std::vector<Step> sky{{0, sheetWidth + gap, 0}};
    for (size_t i : order) {
        const int w = sizes[i].first + gap, h = sizes[i].second + gap;
        int bestY = INT32_MAX, bestX = 0;
        size_t bestStep = 0;
        // Bottom-left rule: the lowest spot where the piece fits, leftmost among equals.
        for (size_t s = 0; s < sky.size(); ++s) {
            if (sky[s].x + w > sheetWidth + gap) break;
            int y = 0, covered = 0;
            for (size_t t = s; t < sky.size() && covered < w; ++t) {
                y = std::max(y, sky[t].y);
                covered += sky[t].width;
            }
            if (covered < w) break;
            if (y < bestY) {
                bestY = y;
                bestX = sky[s].x;
                bestStep = s;
            }
        }
        if (bestY == INT32_MAX) {  // cannot happen: the sheet is as wide as the widest piece
            bestX = 0;
            bestY = p.height + gap;
            bestStep = 0;
        }
        p.at[i] = {bestX, bestY};
        p.height = std::max(p.height, bestY + h - gap);
        // Raise the skyline under the piece.
        Step raised{bestX, w, bestY + h};
        std::vector<Step> next(sky.begin(), sky.begin() + static_cast<long>(bestStep));
        next.push_back(raised);
        for (size_t t = bestStep; t < sky.size(); ++t) {
            int end = sky[t].x + sky[t].width;
            if (end <= raised.x + raised.width) continue;
            int start = std::max(sky[t].x, raised.x + raised.width);
            next.push_back({start, end - start, sky[t].y});
        }
        sky = std::move(next);
    }
    return p;
}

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
    std::error_code ec;
    fs::create_directories(fs::path(o.outDir) / "parts", ec);
    fs::create_directories(o.workDir, ec);
    if (ec) return fail("cannot make folders: " + ec.message());
    // Parts that vanished since the last bake must not linger in the folder.
    for (const auto& f : fs::directory_iterator(fs::path(o.outDir) / "parts", ec)) fs::remove(f.path(), ec);

    SvgRenderer svg;
    std::string err;
    const std::string stem = (fs::path(o.workDir) / o.name).string();
    const std::string out = o.outDir + "/";
    Image color;
    if (!svg.Render(src.ColoredSvg(), stem + ".color", &color, err, "white")) return fail(err);
    if (!svg.Render(src.LineSvg(), stem + ".line", nullptr, err, "white")) return fail(err);
    if (!svg.Render(src.IdMapSvg(), stem + ".idmap", nullptr, err)) return fail(err);
    fs::copy_file(stem + ".color.png", out + "Color.png", fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("cannot copy into " + o.outDir + ": " + ec.message());
    Image line;
    if (!line.Load(stem + ".line.png", err)) return fail(err);
    InkSpecks(line, SpeckInk);
    if (!line.Save(out + "Line.png", false, err)) return fail(err);
    if (!color.Downscale(o.thumbWidth, o.thumbHeight).Save(out + "Thumb.png", false, err)) return fail(err);

    // Every part twice (coloured, then blank), packed on one big sheet rendered in one go.
    std::vector<PixelRect> bounds = PartBounds(src, svg, stem + ".bounds", err);
    if (bounds.empty()) return fail(err);
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> placed;
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i].Empty()) {
            errors.push_back(o.name + ": part " + src.parts()[i].id + " draws nothing (warning)");
            continue;
        }
        placed.push_back(static_cast<int>(i));
        sizes.push_back({bounds[i].width, bounds[i].height});
        sizes.push_back({bounds[i].width, bounds[i].height});
    }
        double area = 0;
    for (const auto& [w, h] : sizes) area += double(w + SheetGap) * (h + SheetGap);
    Packed pack = PackSkyline(sizes, static_cast<int>(std::sqrt(area * 1.1)), SheetGap);
    std::vector<SheetCell> cells;
    for (size_t k = 0; k < sizes.size(); ++k) {
        const PixelRect& b = bounds[placed[k / 2]];
        cells.push_back({placed[k / 2], k % 2 == 1, double(b.x), double(b.y), double(b.width), double(b.height),
                         double(pack.at[k].first), double(pack.at[k].second), double(b.width), double(b.height)});
    }
    Image sheet;
    if (!svg.Render(src.SheetSvg(cells, pack.width, pack.height), stem + ".parts", &sheet, err)) return fail(err);

    engine::JsonValue partsJson = engine::JsonValue::Array();
    std::vector<engine::JsonValue> entries;
    const std::string prefix = o.addressPrefix + "/" + o.name + "/";
    for (size_t k = 0; k < cells.size(); k += 2) {
        const SheetCell& c = cells[k];
        const PartInfo& part = src.parts()[c.part];
        auto cellRect = [&](const SheetCell& s) {
            return PixelRect{int(s.dstX), sheet.height - int(s.dstY + s.dstH), int(s.dstW), int(s.dstH)};
        };
        Image colored = sheet.Crop(cellRect(c)), blank = sheet.Crop(cellRect(cells[k + 1]));
        PixelRect t = colored.AlphaBounds(), tb = blank.AlphaBounds();
        if (t.Empty()) continue;
        if (!tb.Empty()) {
            int x0 = std::min(t.x, tb.x), y0 = std::min(t.y, tb.y);
            int x1 = std::max(t.x + t.width, tb.x + tb.width), y1 = std::max(t.y + t.height, tb.y + tb.height);
            t = {x0, y0, x1 - x0, y1 - y0};
        }
        int top = int(c.srcY) + int(c.dstH) - (t.y + t.height);
        PixelRect onPage{int(c.srcX) + t.x, src.height() - (top + t.height), t.width, t.height};
        std::string file = "parts/" + part.id + ".png", lineFile = "parts/" + part.id + "_Line.png";
        if (!colored.Crop(t).Save(out + file, true, err) || !blank.Crop(t).Save(out + lineFile, true, err))
            return fail(err);
        engine::JsonValue p = engine::JsonValue::Object();
        p.Set("name", part.id);
        p.Set("color", part.color);
        p.Set("rect", Rect(onPage));
        p.Set("sprite", file);
        p.Set("lineSprite", lineFile);
        partsJson.Push(p);
        entries.push_back(Entry(prefix + "Parts/" + part.id + ".png", "Sprites", "Sprite", o.fileDir + "/" + file, true));
        entries.push_back(
            Entry(prefix + "Parts/" + part.id + "_Line.png", "Sprites", "Sprite", o.fileDir + "/" + lineFile, true));
    }

    engine::JsonValue doc = engine::JsonValue::Object();
    doc.Set("name", o.name);
    doc.Set("width", src.width());
    doc.Set("height", src.height());
    doc.Set("line", "Line.png");
    doc.Set("color", "Color.png");
    doc.Set("thumbnail", "Thumb.png");
    doc.Set("parts", partsJson);
    if (!WriteTextFile(out + "Parts.json", doc.Dump(true) + "\n", err)) return fail(err);

    entries.push_back(Entry(prefix + "Line.png", nullptr, "Texture", o.fileDir + "/Line.png", false));
    entries.push_back(Entry(prefix + "Color.png", "Sprites", "Sprite", o.fileDir + "/Color.png", true));
    entries.push_back(Entry(prefix + "Thumb.png", "Sprites", "Sprite", o.fileDir + "/Thumb.png", true));
    entries.push_back(Entry(prefix + "Parts.json", "Json", "TextAsset", o.fileDir + "/Parts.json", false));
    // The catalog's manifest form: {"assets": [...]}.
    engine::JsonValue assets = engine::JsonValue::Array();
    for (engine::JsonValue& e : entries) assets.Push(std::move(e));
    engine::JsonValue manifest = engine::JsonValue::Object();
    manifest.Set("assets", std::move(assets));
    if (!o.manifest.empty() && !WriteTextFile(o.manifest, manifest.Dump(true) + "\n", err)) return fail(err);
    return true;
}

}  // namespace pictures
