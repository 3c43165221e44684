// Bakes one picture into the form it ships in (see coloring/pictures/StoredPicture.h): the grey
// line art, the region map, the highlights, the parts and a thumbnail, with catalog entries.
// Every rule a picture keeps is checked on the way; a picture that breaks one is not written.
#pragma once
#include <string>
#include <vector>
#include "tools/pictures/Image.h"

namespace pictures {

struct BakeOptions {
    std::string source;          // the picture's SVG
    std::string name;            // picture name: folder and address
    std::string outDir;          // <content>/pictures/<name>
    std::string fileDir;         // outDir relative to the content folder, for the catalog
    std::string workDir;         // scratch renders
    std::string manifest;        // catalog entries: {"assets": [...]}
    std::string report;          // the region check's report, when wanted
    std::string check;           // what the library check reads: subject, regions, line signature
    std::string look;            // a folder for Color.png and Line.png as composed at load, to look at
    std::string addressPrefix = "Assets/Pictures";
    /// A coloring item: one character on nothing, in the square frame, with a subject.
    bool item = false;
    /// The thumbnail shows the middle of the picture at its own aspect; an item's is square,
    /// thumbWidth a side, since the selection screens show square ones.
    int thumbWidth = 512, thumbHeight = 384;
};

/// Inks the paper regions of at most maxArea pixels; returns how many pixels it inked.
int InkSpecks(Image& linePage, int maxArea, int threshold = 128);

/// How far a picture composed at load may be from the render of its source: the mean difference
/// per channel (0..255, colours weighted by cover), and the share of pixels off by more than 64.
struct Likeness { double meanDiff = 0, farShare = 0; };
Likeness Compare(const Image& a, const std::vector<engine::Color32>& b);

bool BakePicture(const BakeOptions& options, std::vector<std::string>& errors);

}  // namespace pictures
