// Weak handle to an entity or component.
#pragma once
#include <memory>
#include <type_traits>
#include "engine/core/Object.h"

namespace engine {

namespace detail {
// While an entity hierarchy is being cloned, handles copied into the new components are recorded
// so they can be pointed at the copies of their targets afterwards.
using CloneGetFn = Object* (*)(void* ref);
using CloneSetFn = void (*)(void* ref, Object* target);
void RecordClonedRef(void* ref, CloneGetFn get, CloneSetFn set);
bool CloneInProgress();
}  // namespace detail

/// Reads as empty once its object is destroyed. Dereferencing an empty handle throws
/// NullReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : _ptr(o.raw()), _life(o.lifeToken()) {}
    Ref(const Ref& o) : _ptr(o._ptr), _life(o._life) {
        if (detail::CloneInProgress()) detail::RecordClonedRef(this, &Ref::CloneGet, &Ref::CloneSet);
    }
    Ref& operator=(const Ref& o) = default;
    Ref& operator=(T* p) { Reset(p); return *this; }
    Ref& operator=(std::nullptr_t) { _ptr = nullptr; _life.reset(); return *this; }

    void Reset(T* p) {
        _ptr = p;
        if (p) _life = static_cast<const Object*>(p)->life(); else _life.reset();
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
    static Object* CloneGet(void* r) {
        T* p = static_cast<Ref*>(r)->_ptr;
        return p ? static_cast<Object*>(const_cast<std::remove_const_t<T>*>(p)) : nullptr;
    }
    static void CloneSet(void* r, Object* o) {
        auto* self = static_cast<Ref*>(r);
        self->_ptr = o ? dynamic_cast<T*>(o) : nullptr;
        if (self->_ptr) self->_life = o->life(); else self->_life.reset();
    }

private:
    T* _ptr = nullptr;
    std::shared_ptr<detail::Life> _life;
};

}  // namespace engine
