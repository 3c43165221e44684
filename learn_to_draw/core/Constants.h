// learn_to_draw/core/Constants.h
#pragma once
#include <string>

namespace LearnToDraw::Scripts {

struct Constants {
    /// How the loaders recognise the module's home scene.
    static inline std::string SCENE_HOME = "HomeScene";
};

}  // namespace LearnToDraw::Scripts
