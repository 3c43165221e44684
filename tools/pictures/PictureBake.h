// Bakes one picture page into every form the games read: the line page, the coloured page, the
// thumbnail, one sprite per part (coloured and blank) with its place, and catalog entries.
#pragma once
#include <string>
#include <vector>
#include "tools/pictures/Image.h"
#include "tools/pictures/PictureSource.h"
#include "tools/pictures/SvgRenderer.h"

namespace pictures {

struct BakeOptions {
    std::string source;          // the picture's SVG
    std::string name;            // picture name: folder and address
    std::string outDir;          // <content>/pictures/<name>
    std::string fileDir;         // outDir relative to the content folder, for the catalog
    std::string workDir;         // scratch files and the ID map the region check reads
    std::string manifest;        // catalog entries: {"assets": [...]}
    std::string addressPrefix = "Assets/Pictures";
    int thumbWidth = 512, thumbHeight = 384;
};

/// Where each part sits, found from a quarter-size sheet (a part is drawn alone in each cell),
/// grown by a margin so anti-aliased edges lost at small size are kept. Unlike the rest of the
/// tools these rects count y from the page top, the way the SVG places things.
std::vector<PixelRect> PartBounds(const PictureSource& src, const SvgRenderer& svg, const std::string& workStem,
                                  std::string& error);

/// Where rectangles go on a sheet of a given width (widened to the widest piece), with a gap
/// between neighbours; the sheet is as tall as it needs to be.
struct Packed { int width = 0, height = 0; std::vector<std::pair<int, int>> at; };
Packed PackSkyline(const std::vector<std::pair<int, int>>& sizes, int sheetWidth, int gap);

/// Inks the paper regions of at most maxArea pixels; returns how many pixels it inked.
int InkSpecks(Image& linePage, int maxArea, int threshold = 128);

bool BakePicture(const BakeOptions& options, std::vector<std::string>& errors);

}  // namespace pictures
