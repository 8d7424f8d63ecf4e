#pragma once
// What a frame shows changes only through a few doors: the transform and hierarchy setters, an
// object made or destroyed, a component switched on or off, and the fields below (a sprite's
// picture and tint, a text's words, a camera's view, a canvas element's rectangle). Each door
// counts the change here, so that a window whose count has not moved since its last drawn frame
// knows, without walking the scene, that the frame would look the same.
//
// The count is shared by every scene of the process: a change in one makes the others look
// again, which costs a walk but never a frame left undrawn.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class ShownChanges {
public:
    static std::uint64_t Count() { return _count; }
    static void Mark() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

// An answer worked out from what is shown (which camera draws where, which window is on top),
// kept until something shown changes: Still says whether the one noted for `of` still stands.
class ShownAnswer {
public:
    bool Still(const void* of) const { return _of == of && _at == ShownChanges::Count(); }
    void Noted(const void* of) {
        _of = of;
        _at = ShownChanges::Count();
    }

private:
    const void* _of = nullptr;
    std::uint64_t _at = 0;
};

// A field a frame shows. Assigning a different value counts a change; reading is plain. A value
// changed in part goes through Edit, so that no write slips past the count.
template <class T>
class Shown {
    static constexpr bool IsPointer = requires(const T& t) {
        t.get();
        typename T::element_type;
    };

public:
    Shown() = default;
    Shown(const T& value) : _value(value) {}        // NOLINT: a field's initial value, as a plain T
    Shown(T&& value) : _value(std::move(value)) {}  // NOLINT
    Shown(const Shown&) = default;
    Shown& operator=(const Shown& other) { return *this = other._value; }

    Shown& operator=(const T& value) {
        if (!(_value == value)) {
            _value = value;
            ShownChanges::Mark();
        }
        return *this;
    }
    Shown& operator=(T&& value) {
        if (!(_value == value)) {
            _value = std::move(value);
            ShownChanges::Mark();
        }
        return *this;
    }
    template <class U>
    Shown& operator+=(const U& u) {
        return *this = _value + u;
    }
    template <class U>
    Shown& operator-=(const U& u) {
        return *this = _value - u;
    }

    friend bool operator==(const Shown& a, const T& b) { return a._value == b; }
    friend bool operator==(const Shown& a, const Shown& b) { return a._value == b._value; }

    operator const T&() const { return _value; }  // NOLINT: reads as the plain value
    const T& Get() const { return _value; }
    // The members of the value; for a shared picture or material, of what it points at.
    auto operator->() const {
        if constexpr (IsPointer)
            return _value.get();
        else
            return &_value;
    }
    auto& operator*() const requires IsPointer { return *_value; }
    explicit operator bool() const requires IsPointer { return static_cast<bool>(_value); }

    // Changes the value in place (one channel of a colour, one axis of a size).
    template <class F>
    void Edit(F&& edit) {
        T value = _value;
        edit(value);
        *this = std::move(value);
    }

private:
    T _value{};
};

template <class T>
constexpr bool IsShown = false;
template <class T>
constexpr bool IsShown<Shown<T>> = true;

// Arithmetic reads the plain value (a size times a scale, a text and a suffix).
template <class T, class U>
requires(!IsShown<U>) auto operator+(const Shown<T>& a, const U& b) -> decltype(a.Get() + b) { return a.Get() + b; }
template <class T, class U>
requires(!IsShown<U>) auto operator+(const U& a, const Shown<T>& b) -> decltype(a + b.Get()) { return a + b.Get(); }
template <class T, class U>
requires(!IsShown<U>) auto operator-(const Shown<T>& a, const U& b) -> decltype(a.Get() - b) { return a.Get() - b; }
template <class T, class U>
requires(!IsShown<U>) auto operator*(const Shown<T>& a, const U& b) -> decltype(a.Get() * b) { return a.Get() * b; }

// Printed as the plain value (test messages).
template <class Os, class T>
auto operator<<(Os& os, const Shown<T>& shown) -> decltype(os << shown.Get()) {
    return os << shown.Get();
}

}  // namespace engine
