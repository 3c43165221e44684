// Base of everything that lives in a scene (entities and components).
//
// An object reads as "alive" from its creation until its destruction is carried out at the end
// of the frame (or at once for DestroyImmediate). Weak handles (Ref<T>) observe that state
// through a shared life token, so a handle kept across frames reads as empty once its object is
// gone and never touches freed memory.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;
struct WorldAccess;

namespace detail {
struct Life {
    Object* object = nullptr;
    bool alive = true;
};
}  // namespace detail

/// Thrown when code reaches through an empty handle or a destroyed object. The engine catches it
/// at every hook, routine step and callback it runs, logs it and goes on.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique per object for the life of the process.
    int64_t GetInstanceID() const { return _id; }
    /// False once the object's destruction has been carried out.
    bool IsAlive() const { return _life->alive; }
    /// True once Destroy was called, even before it is carried out.
    bool IsDestroyPending() const { return _destroyPending; }

    const std::shared_ptr<detail::Life>& life() const { return _life; }

protected:
    friend class World;
    friend struct WorldAccess;
    void MarkDead() { _life->alive = false; }

    std::shared_ptr<detail::Life> _life;
    int64_t _id;
    bool _destroyPending = false;
};

}  // namespace engine
