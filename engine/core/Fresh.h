// Runtime state of a component that a clone must not take over.
//
// Instantiate copies a component by default-constructing it and then running its member-wise copy
// assignment from the original, so every field is copied unless it says otherwise. A field
// declared Fresh<T> says otherwise: while a clone is being made its copy assignment leaves its own
// value alone, so the copy keeps what its default member initializer gave it (a pointer into the
// original's state, a running tween, a pressed flag, an owned worker); a Fresh copy-constructed
// during a clone starts as T(). Outside a clone, and for moves, it is a plain T, so code that hands
// runtime state from one object to another keeps working. Everything else about it is T's: a
// class type is a T (its members, its assignment from a T, passing it as a T&); a scalar or a
// pointer converts to T, is assigned from T and takes the arithmetic and member-access operators.
// Made from a T only explicitly (declare `Fresh<bool> _down{false};`), so that `c ? fresh : t`
// has one meaning.
#pragma once
#include <type_traits>
#include <utility>
#include "engine/core/detail/CloneScope.h"

namespace engine {

template <class T, bool IsClass = std::is_class_v<T>>
class Fresh;

template <class T>
class Fresh<T, true> : public T {
public:
    using T::T;
    Fresh() = default;
    explicit Fresh(const T& v) : T(v) {}
    explicit Fresh(T&& v) : T(std::move(v)) {}
    Fresh(const Fresh& o) : T(Copy(o)) {}
    Fresh(Fresh&& o) noexcept(std::is_nothrow_move_constructible_v<T>) : T(std::move(o.value())) {}
    Fresh& operator=(const Fresh& o) {
        if constexpr (std::is_copy_assignable_v<T>)
            if (!detail::CloneInProgress() && this != &o) value() = o.value();
        return *this;
    }
    Fresh& operator=(Fresh&& o) noexcept(std::is_nothrow_move_assignable_v<T>) {
        value() = std::move(o.value());
        return *this;
    }
    // Whatever T takes; a braced list ({}, {x, y}) makes a Fresh and moves it in.
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Fresh> && std::is_assignable_v<T&, U &&>)
    Fresh& operator=(U&& v) {
        value() = std::forward<U>(v);
        return *this;
    }

    T& value() { return *this; }
    const T& value() const { return *this; }

private:
    // A move-only T (an owner) is never copied: a copy of the holder starts without it.
    static T Copy(const Fresh& o) {
        if constexpr (std::is_copy_constructible_v<T>)
            if (!detail::CloneInProgress()) return T(o.value());
        return T();
    }
};

template <class T>
class Fresh<T, false> {
public:
    Fresh() = default;
    explicit Fresh(T v) : _v(v) {}
    Fresh(const Fresh& o) : _v(detail::CloneInProgress() ? T{} : o._v) {}
    Fresh& operator=(const Fresh& o) {
        if (!detail::CloneInProgress()) _v = o._v;
        return *this;
    }
    Fresh& operator=(T v) { _v = v; return *this; }

    operator T&() { return _v; }
    operator const T&() const { return _v; }
    T& value() { return _v; }
    const T& value() const { return _v; }

    T operator->() const requires std::is_pointer_v<T> { return _v; }
    auto& operator*() const requires std::is_pointer_v<T> { return *_v; }

    T& operator++() { return ++_v; }
    T& operator--() { return --_v; }
    T operator++(int) { return _v++; }
    T operator--(int) { return _v--; }
    template <class U> T& operator+=(const U& u) { return _v += u; }
    template <class U> T& operator-=(const U& u) { return _v -= u; }
    template <class U> T& operator*=(const U& u) { return _v *= u; }
    template <class U> T& operator/=(const U& u) { return _v /= u; }
    template <class U> T& operator%=(const U& u) { return _v %= u; }
    template <class U> T& operator|=(const U& u) { return _v |= u; }
    template <class U> T& operator&=(const U& u) { return _v &= u; }
    template <class U> T& operator^=(const U& u) { return _v ^= u; }

private:
    T _v{};
};

}  // namespace engine
