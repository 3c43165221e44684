// content/scenes/lab/GridMarks.h
// Draws a grid's vertex marks in the world, as a scene editor would: a dot of radius vertSize in
// vertColor at every vertex while showInEditor is set, and at every cell's middle too with
// showMidPoint. The marks follow the grid whenever it is rebuilt.
#pragma once
#include <cstddef>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "toolkit/leveleditors/GridManager.h"

namespace content::lab {

class GridMarks : public engine::Behaviour {
public:
    // from the scene content
    engine::Ref<Tervane::LevelEditors::GridManager> grid;
    /// A round dot; its drawn circle is dotRadius units across at scale 1.
    engine::SpritePtr dot;
    float dotRadius = 0.15f;
    int sortingOrder = 0;

    /// How many marks are shown now.
    int Shown() const;

protected:
    void OnLateFrame() override;

private:
    struct Look {
        size_t vertices = 0, cells = 0;
        engine::Vector3 first, last;
        float size = 0;
        engine::Color color;
        bool vertexMarks = false, midMarks = false;
        bool operator==(const Look&) const = default;
    };
    Look Now() const;
    void Rebuild(const Look& look);

    engine::Fresh<Look> _drawn;
    engine::Fresh<std::vector<engine::Ref<engine::Entity>>> _marks;
};

}  // namespace content::lab
