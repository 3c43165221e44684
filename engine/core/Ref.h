// Weak handle to an entity or component.
#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include "engine/core/Object.h"
#include "engine/core/detail/CloneScope.h"

namespace engine {

// While an entity hierarchy is being cloned, every handle that is made or changed registers
// itself with the clone, and unregisters when it dies; when the copy is done the live ones that
// point inside the original hierarchy are pointed at the copies of their targets. Registering
// on every write (not on one kind of copy) catches handles that reach the copy through a
// temporary, a growing vector, a conversion or a move.

/// Reads as empty once its object is destroyed. Dereferencing an empty handle throws
/// NullReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : _ptr(o.raw()), _life(o.lifeToken()) { Track(); }
    Ref(const Ref& o) : _ptr(o._ptr), _life(o._life) { Track(); }
    Ref(Ref&& o) noexcept : _ptr(std::exchange(o._ptr, nullptr)), _life(std::move(o._life)) { Track(); }
    ~Ref() {
        if (detail::CloneInProgress()) detail::UnregisterClonedRef(this);
    }
    Ref& operator=(const Ref& o) {
        _ptr = o._ptr;
        _life = o._life;
        Track();
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            _ptr = std::exchange(o._ptr, nullptr);
            _life = std::move(o._life);
        }
        Track();
        return *this;
    }
    Ref& operator=(T* p) { Reset(p); return *this; }
    Ref& operator=(std::nullptr_t) { _ptr = nullptr; _life.reset(); return *this; }

    void Reset(T* p) {
        _ptr = p;
        if (p) _life = static_cast<const Object*>(p)->life(); else _life.reset();
        Track();
    }
    /// The object, or nullptr when empty or destroyed.
    T* get() const { return _life && _life->alive ? _ptr : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        T* p = get();
        if (!p) throw NullReferenceError("reference to a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(T* p) const requires(!std::is_const_v<T>) { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // For the clone remapper and conversions; the pointer may be dangling.
    T* raw() const { return _ptr; }
    const std::shared_ptr<detail::Life>& lifeToken() const { return _life; }

private:
    void Track() {
        if (detail::CloneInProgress()) detail::RegisterClonedRef(this, &Ref::CloneGet, &Ref::CloneSet);
    }
    // Neither needs T complete: a component's copy assignment, where handles get tracked, is
    // compiled wherever the component is added, and its handles' targets may be declared only.
    // Only a live target can be in the copied hierarchy; a dead one's address may be reused.
    static Object* CloneGet(void* r) {
        auto* self = static_cast<Ref*>(r);
        return self->_life && self->_life->alive ? self->_life->object : nullptr;
    }
    // The copy of an object has the original's type, so T sits at the same offset inside it.
    static void CloneSet(void* r, Object* from, Object* to) {
        auto* self = static_cast<Ref*>(r);
        auto at = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
        self->_ptr = reinterpret_cast<T*>(at(self->_ptr) - at(from) + at(to));
        self->_life = to->life();
    }

private:
    T* _ptr = nullptr;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
