// content/scenes/lab/WatercolorPigments.h
// The pigments of the "Watercolor" lab game, as absorption K and scattering S per channel of a
// layer of thickness 1 (red, green, blue). Chosen from how the paints behave: transparent, so
// a thin wash is light and layers glaze; a blue that reflects some green and a yellow that
// passes red and green, so yellow over blue (or blue over yellow) is green; a rose over yellow
// is red-orange, blue over rose a violet, ultramarine over burnt sienna a granulating grey.
#pragma once
#include <vector>
#include "coloring/watercolor/Pigment.h"

namespace content::lab {

inline std::vector<ColoringGames::Pigment> WatercolorPigments() {
    using ColoringGames::Pigment;
    return {
        Pigment("Hansa Yellow", 0, 1, {0.03f, 0.1f, 1.5f}, {0.15f, 0.15f, 0.12f}),
        Pigment("Orange", 1, 1, {0.03f, 0.6f, 2.6f}, {0.2f, 0.15f, 0.12f}),
        Pigment("Cadmium Red", 2, 1, {0.04f, 2.4f, 2.6f}, {0.3f, 0.15f, 0.15f}),
        Pigment("Quinacridone Rose", 3, 1, {0.06f, 1.9f, 0.5f}, {0.15f, 0.12f, 0.15f}),
        Pigment("Dioxazine Violet", 4, 1, {0.8f, 2.0f, 0.25f}, {0.12f, 0.12f, 0.15f}),
        Pigment("Ultramarine", 5, 1, {1.6f, 1.1f, 0.08f}, {0.08f, 0.08f, 0.15f}),
        Pigment("Phthalo Blue", 6, 1, {2.2f, 0.45f, 0.06f}, {0.12f, 0.12f, 0.2f}),
        Pigment("Sap Green", 7, 1, {1.4f, 0.15f, 1.8f}, {0.12f, 0.15f, 0.12f}),
        Pigment("Burnt Sienna", 8, 1, {0.25f, 1.0f, 1.9f}, {0.3f, 0.2f, 0.2f}),
        Pigment("Indigo", 9, 1, {1.8f, 1.5f, 0.9f}, {0.12f, 0.12f, 0.12f}),
    };
}

}  // namespace content::lab
