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
#include <utility>

namespace engine {

class ShownChanges {
public:
    static std::uint64_t Count() { return _count; }
    static void Mark() { ++_count; }

private:
    static inline std::uint64_t _count = 0;
};

// A field a frame shows. Assigning a different value counts a change; reading is plain. A value
// changed in part goes through Edit, so that no write slips past the count.
template <class T>
class Shown {
public:
    Shown() = default;
    Shown(const T& value) : _value(value) {}  // NOLINT: a field's initial value, as a plain T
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
    const T* operator->() const { return &_value; }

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

}  // namespace engine
