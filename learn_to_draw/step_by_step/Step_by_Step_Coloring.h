// learn_to_draw/step_by_step/Step_by_Step_Coloring.h
//
// The step-by-step coloring of one drawing, as far as its painted parts reach it: they find it
// among their parents and tell it when a part is coloured. The lesson's steps, camera and back
// handling grow here.
//
// Header only, so the painting engine can call its lesson without linking the lesson's module.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace LearnToDraw::SpriteColoring::Scripts {
class Paintable;
}  // namespace LearnToDraw::SpriteColoring::Scripts

namespace DrawingLessons {

class Step_by_Step_Coloring : public engine::Behaviour {
public:
    // from the scene content
    /// The drawing's folder for part images and its preference keys.
    std::string folderName;
    std::vector<engine::Ref<LearnToDraw::SpriteColoring::Scripts::Paintable>> m_Paintables;

    /// The current part is coloured: the lesson moves on.
    virtual void ChangeState() { ++_completedSteps; }
    int completedSteps() const { return _completedSteps; }

private:
    int _completedSteps = 0;
};

}  // namespace DrawingLessons
