// content/scenes/ParallaxPages.h
// The shipped parallax pages: each a stack of library pictures, back to front, each layer with
// the UniqueId its save file is named by (data folder / SaveFiles / picture / UniqueId.png).
//
// Two layers that share a UniqueId on one page, or a picture and UniqueId on two pages, would
// share one save file and overwrite each other: the content bake refuses them
// (tools/pictures/parallaxcheck, which runs DuplicateLayer over this table).
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace content::parallax {

struct Layer {
    const char* picture;   // a picture of the library
    const char* uniqueId;  // its save file's name
    float x, y;            // where its centre is, reference-screen units from the middle
    float fitWidth, fitHeight;  // the box it is scaled to fit
    int sortingOrder;      // above every part of the layers behind it
};

struct Page {
    const char* scene;
    std::span<const Layer> layers;
};

inline constexpr Layer GardenLayers[] = {
    {"FlowerGarden", "Garden", 0, 45, 1448, 1160, 0},
    {"Animals_3", "Bunny", 380, -130, 600, 600, 200},
};

inline constexpr Page ShippedPages[] = {
    {"Parallax Coloring Page", GardenLayers},
};

/// The first layer that shares its save file with another ("page: picture/UniqueId"), or "".
inline std::string DuplicateLayer(std::span<const Page> pages) {
    for (size_t p = 0; p < pages.size(); ++p)
        for (size_t l = 0; l < pages[p].layers.size(); ++l) {
            const Layer& a = pages[p].layers[l];
            for (size_t q = 0; q <= p; ++q)
                for (size_t m = 0; m < (q == p ? l : pages[q].layers.size()); ++m) {
                    const Layer& b = pages[q].layers[m];
                    const bool sameId = std::string_view(a.uniqueId) == b.uniqueId;
                    // On one page a UniqueId names one layer; across pages, one picture's file.
                    if (sameId && (q == p || std::string_view(a.picture) == b.picture))
                        return std::string(pages[p].scene) + ": " + a.picture + "/" + a.uniqueId;
                }
        }
    return {};
}

}  // namespace content::parallax
