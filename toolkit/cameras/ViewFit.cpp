/*
 * Finds the camera position and size that show a world box as large as possible beside the
 * screen's furniture. FitView asks FreeAreas for the free rectangles, measures each with
 * UnitsPerPixel, keeps the one needing the fewest world units per pixel and hands it to Place.
 * SeenRect goes the other way, from a view to the world it covers. The functions share no state;
 * pixels and world units meet only in that one scale.
 */
#include "toolkit/cameras/ViewFit.h"

#include <algorithm>

namespace ColoringGames {

namespace {
// Each side is floored at 0 first, or two negative sides would multiply to a positive area.
float Area(const engine::Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

// The world units one window pixel spans for the box to fill the area less its margin; 0 when
// it cannot.
float UnitsPerPixel(const engine::Rect& area, const engine::Rect& box, float margin) {
    const float w = area.width - 2 * margin, h = area.height - 2 * margin;
    if (w <= 0 || h <= 0) return 0;
    // The larger ratio makes both sides fit. A 7 by 10 box in an 800 by 600 area with margin 50
    // needs 0.01 across and 0.02 up, so 0.02 is used.
    return std::max(box.width / w, box.height / h);
}

CameraView Place(const engine::Rect& box, engine::Vector2 window, const engine::Rect& area, float unitsPerPixel) {
    // The camera looks at the window's middle; the box's middle goes to the area's.
    const engine::Vector2 off = (area.center() - window * 0.5f) * unitsPerPixel;
    // The camera moves opposite to the area's offset: an area centred 200 pixels right of the
    // middle at 0.01 units per pixel puts the camera 2 units left of the box.
    return {box.center() - off, window.y * 0.5f * unitsPerPixel};
}
}  // namespace

std::vector<engine::Rect> FreeAreas(engine::Vector2 window, const std::vector<engine::Rect>& furniture) {
    const engine::Rect whole(0, 0, window.x, window.y);
    std::vector<engine::Rect> areas{whole};
    for (const engine::Rect& f : furniture) {
        if (f.width <= 0 || f.height <= 0 || !f.Overlaps(whole)) continue;
        std::vector<engine::Rect> next;
        for (const engine::Rect& a : areas) {
            // The area clipped to each side of the piece; one that does not meet the piece stays whole.
            if (!a.Overlaps(f)) {
                next.push_back(a);
                continue;
            }
            // The four strips run the full length of the area and so overlap at the corners. A
            // panel over x 0 to 200 of an 800 by 600 window leaves only the right strip, 600 by
            // 600; strips without a positive size are dropped.
            const engine::Rect sides[] = {
                engine::Rect::MinMaxRect(a.xMin(), a.yMin(), std::min(a.xMax(), f.xMin()), a.yMax()),
                engine::Rect::MinMaxRect(std::max(a.xMin(), f.xMax()), a.yMin(), a.xMax(), a.yMax()),
                engine::Rect::MinMaxRect(a.xMin(), a.yMin(), a.xMax(), std::min(a.yMax(), f.yMin())),
                engine::Rect::MinMaxRect(a.xMin(), std::max(a.yMin(), f.yMax()), a.xMax(), a.yMax())};
            for (const engine::Rect& s : sides)
                if (s.width > 0 && s.height > 0) next.push_back(s);
        }
        areas = std::move(next);
    }
    // Stable, so areas of equal size keep the order they were cut in. The list is empty when
    // furniture covers the window.
    std::stable_sort(areas.begin(), areas.end(), [](const engine::Rect& a, const engine::Rect& b) { return Area(a) > Area(b); });
    return areas;
}

CameraView FitView(const engine::Rect& box, engine::Vector2 window, const std::vector<engine::Rect>& furniture,
                   float marginPixels) {
    const engine::Rect whole(0, 0, window.x, window.y);
    if (box.width <= 0 || box.height <= 0 || window.x <= 0 || window.y <= 0) return {box.center(), 0};
    float best = 0;
    engine::Rect bestArea = whole;
    for (const engine::Rect& a : FreeAreas(window, furniture)) {
        const float u = UnitsPerPixel(a, box, marginPixels);
        // Fewer units per pixel means a larger box on screen. On a tie the earlier area stays,
        // which is the larger one or its equal.
        if (u > 0 && (best == 0 || u < best)) {
            best = u;
            bestArea = a;
        }
    }
    // No area had room, so bestArea is still the whole window, and the margin is given up too.
    if (best == 0) best = std::max(box.width / window.x, box.height / window.y);
    return Place(box, window, bestArea, best);
}

engine::Rect SeenRect(const CameraView& view, engine::Vector2 window) {
    // The window's height is tested to avoid dividing by zero.
    const float halfH = view.orthographicSize, halfW = window.y > 0 ? halfH * window.x / window.y : 0;
    return engine::Rect::MinMaxRect(view.position.x - halfW, view.position.y - halfH, view.position.x + halfW,
                                    view.position.y + halfH);
}

}  // namespace ColoringGames
