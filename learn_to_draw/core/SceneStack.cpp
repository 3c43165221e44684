// learn_to_draw/core/SceneStack.cpp
#include "learn_to_draw/core/SceneStack.h"
#include "engine/core/Log.h"

namespace DrawingLessons {

// Keeps the names in a vector whose back is the top; a name pushed twice is held twice and needs
// two pops.
void SceneStack::Push(const std::string& sceneName) { _names.push_back(sceneName); }

std::string SceneStack::Pop() {
    if (_names.empty()) {
        engine::Log::Error("SceneStack: Pop on an empty stack");
        return {};
    }
    // The name is moved out first, because pop_back destroys the element it came from.
    std::string top = std::move(_names.back());
    _names.pop_back();
    return top;
}

std::string SceneStack::Peek() const {
    if (_names.empty()) {
        engine::Log::Error("SceneStack: Peek on an empty stack");
        return {};
    }
    return _names.back();
}

}  // namespace DrawingLessons
