#pragma once

// Ov_Drawonable_Pointer: a drawing surface stored in a slot or value. The value's tag is
// the one registered as "Ov_Ov_Drawonable" (enumeration class 0x4000) and its payload the
// plain surface pointer: a value neither owns nor counts the surface. Values of the tag
// print through the surface's Print.

#include "objects/Ov_Value.h"

class Ov_Drawonable;

class Ov_Drawonable_Pointer {
public:
    constexpr Ov_Drawonable_Pointer() noexcept = default;
    constexpr Ov_Drawonable_Pointer(Ov_Drawonable* surface) noexcept : surface(surface) {}
    // The surface of a value of the surface tag, or null for ZERO. Any other value ends the
    // program with "** Tried to set a Ov_Ov_Drawonable pointer wrapper with a non
    // Ov_Ov_Drawonable wrapper: " and the value.
    Ov_Drawonable_Pointer(const Ov_Value& value);
    // As the value constructor.
    Ov_Drawonable_Pointer& operator=(const Ov_Value& value);

    // The value to store: the surface tag and the pointer (null included).
    operator Ov_Value() const;
    // The surface, borrowed; null when none.
    Ov_Drawonable* Get() const { return surface; }
    operator Ov_Drawonable*() const { return surface; }
    Ov_Drawonable* operator->() const { return surface; }

    // The tag of surface values, registered with its printing on first use.
    static Ov_ID_Tag Type_Tag();
    // Whether the value carries the surface tag.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Tag() == Type_Tag(); }

private:
    Ov_Drawonable* surface = nullptr;
};
