/*
 * Keeps a set of dot sprites in step with a grid by comparing snapshots. Late in each frame the
 * grid's present look is taken and held against the one last drawn; only a difference destroys the
 * old marks and makes new ones.
 */
#include "content/scenes/lab/GridMarks.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gfx/scene/SpriteRenderer.h"

namespace content::lab {

using engine::Vector3;

namespace {
// Sprites face the camera from their -z side; laid flat they face up the grid's y axis.
constexpr Vector3 Flat{90, 0, 0};
}  // namespace

int GridMarks::Shown() const {
    int n = 0;
    for (const auto& m : _marks.value()) n += m && m->activeSelf();
    return n;
}

// Stands in for the whole grid: a move or a new cell size shows in the first and last vertices, a
// new layout in the counts. Without a grid it is the default Look.
GridMarks::Look GridMarks::Now() const {
    Look l;
    if (!grid) return l;
    const auto& v = grid->gridVertices;
    l.vertices = v.size();
    l.cells = grid->cells.size();
    if (!v.empty()) {
        l.first = v.front();
        l.last = v.back();
    }
    l.size = grid->vertSize;
    l.color = grid->vertColor;
    l.vertexMarks = grid->showInEditor;
    l.midMarks = grid->showInEditor && grid->showMidPoint;
    return l;
}

void GridMarks::OnLateFrame() {
    const Look now = Now();
    if (now == _drawn.value()) return;
    Rebuild(now);
    _drawn = now;
}

void GridMarks::Rebuild(const Look& look) {
    for (auto& m : _marks.value())
        if (m) engine::Destroy(m.get());
    _marks.clear();
    if (!grid) return;
    std::vector<Vector3> at;
    if (look.vertexMarks) at = grid->gridVertices;
    if (look.midMarks)
        for (const auto& c : grid->cells) at.push_back(c.midPos);
    // The dot's drawn radius is dotRadius at scale 1, so a size of 0.3 with a radius of 0.15 gives
    // scale 2.
    const float scale = dotRadius > 0 ? look.size / dotRadius : 1;
    for (const Vector3& p : at) {
        engine::Entity* e = engine::Entity::Create("GridMark", transform());
        e->transform()->SetPosition(p);
        e->transform()->SetEulerAngles(Flat);
        e->transform()->SetLocalScale({scale, scale, 1});
        auto* r = e->AddComponent<engine::SpriteRenderer>();
        r->sprite = dot;
        r->color = look.color;
        r->sortingOrder = sortingOrder;
        _marks.push_back(e);
    }
}

}  // namespace content::lab
