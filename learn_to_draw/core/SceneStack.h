// learn_to_draw/core/SceneStack.h
#pragma once
#include <string>
#include <vector>

namespace DrawingLessons {

/// Last in, first out stack of scene names, empty when built.
class SceneStack {
public:
    int Count() const { return static_cast<int>(_names.size()); }
    void Push(const std::string& sceneName);
    /// On an empty stack: a logged error and an empty name. Callers test Count first.
    std::string Pop();
    std::string Peek() const;

private:
    std::vector<std::string> _names;
};

}  // namespace DrawingLessons
