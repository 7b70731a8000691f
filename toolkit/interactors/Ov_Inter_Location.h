#pragma once

// Ov_Inter_Location: where a graphical object is, or should go (type name
// "Ov_Inter_Location"). It is either a rectangle (left, top, width, height) or a line (its
// two end points x1, y1, x2, y2), in the coordinates of a reference object, usually the
// object's owner. The move/grow and new-points interactors compute one per mouse event and
// install it into objects; commands keep two (the old place and the new) for undo.
//
// Setters change shared data in place, so that every holder sees the change, unless
// make_unique asks for a private copy first. That is what lets an interactor recompute the
// one location that sits in its slot on every mouse event without allocating, and then
// announce it with Note_Changed. An empty location gets new data (a default rectangle) on
// its first set.
//
// Every getter, and every operation that needs data, ends the program with
// "Ov_Inter_Location not initialized" on an empty location.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Wrapper_Data.h"

// How Install treats each of the four numbers (one set mode per number).
inline constexpr int Ov_LOCATION_MODE_SET = 0;    // the number is the slot's new value
inline constexpr int Ov_LOCATION_MODE_ADD = 1;    // the number is added to the slot's value
inline constexpr int Ov_LOCATION_MODE_LEAVE = 2;  // the slot is left alone

// The data: a plain record; the handle below keeps its rules.
class Ov_Inter_Location_Data : public Ov_Wrapper_Data<Ov_Inter_Location_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Inter_Location";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // A rectangle at 0, 0 of size 0 in no reference object's coordinates, growing.
    Ov_Inter_Location_Data() = default;
    // From parts, with every set mode 0.
    Ov_Inter_Location_Data(bool as_line, Ov_Object reference, int n1, int n2, int n3, int n4, bool growing,
                           bool directional, bool reversed);

    // "(" the numbers ")" " w.r.t. " and the reference object; only left and top for a
    // rectangle that is not growing.
    void Print(std::ostream& stream) const override;
    // Same reference object, kind, growing flag and numbers; directional, reversed and the
    // set modes are not compared.
    bool Contents_Equal(const Ov_Inter_Location_Data& other) const;
    // A line whose ends are equal, or a rectangle with no area (width or height <= 0).
    bool Is_Zero_Size() const;

    // A search of a drawing makes and drops a location for every part it looks at: the
    // records come from a pool of their own instead of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* record, std::size_t size);

    Ov_Object reference;  // the object in whose coordinates the numbers are; may be null
    bool as_line = false;  // true: x1, y1, x2, y2; false: left, top, width, height
    // For a rectangle, whether width and height belong to it and are installed (false:
    // only left and top mean anything). A line installs both ends whatever this says.
    bool growing = true;
    bool directional = true;  // for a line, whether it has a direction; true for rectangles
    bool reversed = false;    // the two ends were exchanged
    std::array<std::int32_t, 4> modes{};    // one set mode per number
    std::array<std::int32_t, 4> numbers{};  // in the order the kind gives
};

class Ov_Inter_Location : public Ov_Handle<Ov_Inter_Location, Ov_Inter_Location_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty location.
    constexpr Ov_Inter_Location() noexcept = default;
    // New data from parts; not reversed, every set mode 0.
    Ov_Inter_Location(bool as_line, const Ov_Object& reference, int n1, int n2, int n3, int n4, bool growing = true,
                      bool directional = true);
    // The graphical object's place in its owner's coordinates, growing: its ends when it is
    // a line (an instance of Ov_Line or with a true AS_LINE; taken in reverse order when
    // its REVERSED is true), else its LEFT, TOP, WIDTH and HEIGHT.
    explicit Ov_Inter_Location(const Ov_Object& object);

    // Setters. Each takes make_unique: shared data is copied first, so no other holder sees the change.

    // Kind, reference and the four numbers; growing and directional become true, reversed
    // false; the set modes stay.
    void Set_Location(bool as_line, const Ov_Object& reference, int n1, int n2, int n3, int n4,
                      bool make_unique = false);
    // Kind, reference, and the first two numbers only, which makes the location not
    // growing. Needs data already (ends the program with "Set Location with only 2 values,
    // but no existing width and height" on an empty location).
    void Set_Location(bool as_line, const Ov_Object& reference, int n1, int n2, bool make_unique = false);
    // A fifth number would be taken for make_unique.
    void Set_Location(bool, const Ov_Object&, int, int, int, bool = false) = delete;
    void Set_Points(int n1, int n2, int n3, int n4, bool make_unique = false);  // the numbers
    void Set_Ref_Obj(const Ov_Object& reference, bool make_unique = false);   // the reference only
    void Set_As_Line(bool as_line, bool make_unique = false);
    bool Set_Growing(bool growing, bool make_unique = false);  // gives the flag back
    void Set_Directional(bool directional, bool make_unique = false);
    void Set_Reversed(bool reversed, bool make_unique = false);
    void Set_Modes(int m1, int m2, int m3, int m4, bool make_unique = false);  // the four set modes
    void Set_Modes(int mode, bool make_unique = false);                          // all four to one mode
    // Two or three modes would be taken for a mode and make_unique.
    void Set_Modes(int, int) = delete;
    void Set_Modes(int, int, int) = delete;
    void Set_Mode_1(int mode, bool make_unique = false);  // the set mode of one number
    void Set_Mode_2(int mode, bool make_unique = false);
    void Set_Mode_3(int mode, bool make_unique = false);
    void Set_Mode_4(int mode, bool make_unique = false);
    // Kind, reference and numbers of the other location (which must have data); the flags
    // and set modes of this one stay.
    void Copy_Values_From(const Ov_Inter_Location& other, bool make_unique = false);
    // This takes the other's kind, reference and numbers, and the other is given this
    // one's former ones by the four-number Set_Location (so its growing and directional
    // become true and reversed false).
    void Swap(Ov_Inter_Location& other, bool make_unique = false);
    // Exchanges the two ends: the two points of a line; for a rectangle the corner moves to
    // the opposite one and width and height change sign. Toggles reversed and gives it.
    bool Reverse(bool make_unique = false);
    // Re-expresses the location in the reference object's coordinates (always on a private
    // copy). Gives whether the first point could be translated; the new reference is stored
    // even when it could not.
    bool Translate_To(const Ov_Object& reference);

    void Get_Location(bool& as_line, Ov_Object& reference, int& n1, int& n2, int& n3, int& n4) const;
    void Get_Points(int& n1, int& n2, int& n3, int& n4) const;
    Ov_Object Get_Ref_Obj() const;
    void Get_As_Line(bool& as_line) const;
    bool Is_As_Line() const;
    bool Get_Growing() const;
    bool Get_Directional() const;
    bool Get_Reversed() const;
    void Get_Modes(int& m1, int& m2, int& m3, int& m4) const;
    void Get_Modes(int& m1, int& m2) const;  // the first two
    // A line whose ends are equal, or a rectangle with width <= 0 or height <= 0.
    bool Is_Zero_Size() const;

    // A location with its own new data holding every field of this one (empty for empty).
    Ov_Inter_Location Copy() const;
    // The same data, or two data of the same reference object, kind, growing flag and
    // numbers (directional, reversed and the set modes are not compared). An empty and a
    // non-empty location differ; two empty ones are equal.
    bool operator==(const Ov_Inter_Location& other) const;
    // Whether this rectangle (its bounds one past its width and height) holds the other
    // location's box, translated into this location's reference object when theirs differ.
    // False when that translation fails. Ends the program when this is a line or either is empty.
    bool Contains(const Ov_Inter_Location& other) const;
    // Whether the two boxes share an area (a line's box is its ordered ends); the reference
    // objects are not looked at.
    bool Overlaps(const Ov_Inter_Location& other) const;
    // Sets the object's position slots (LEFT, TOP and, when growing, WIDTH and HEIGHT; or
    // X1, Y1, X2, Y2 for a line) by the set modes, translating the points from the
    // reference object into the object's owner when that is another object. Gives false
    // when that translation failed (the numbers are then installed as they stand). With the
    // interactor tracing of slot settings on, writes what it translates and sets. Ends the
    // program on an empty location.
    bool Install(const Ov_Object& object) const;  // with the location's own growing flag
    bool Install(const Ov_Object& object, bool growing) const;

private:
    // The data to change: new default data for an empty location, a private copy of
    // shared data when make_unique asks for one.
    Ov_Inter_Location_Data& Data_For_Change(bool make_unique);
    // The data to read; ends the program on an empty location.
    const Ov_Inter_Location_Data& Data_For_Read() const;
};

// The empty location, for callers that must pass one.
extern const Ov_Inter_Location Ov_No_Location;
