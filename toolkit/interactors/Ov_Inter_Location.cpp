/*
 * Holds a place for an object, either a rectangle as left, top, width and height or a line as its
 * two ends, relative to a reference object. Locations are handles that can share one data record:
 * setters go through Data_For_Change, which can first make the record private, and getters go
 * through Data_For_Read, which stops on an empty handle. A location can be read from an object,
 * moved to another reference, reversed or compared, and Install finally writes it into an object's
 * slots, translated to that object's owner and subject to a mode for each number.
 */
#include "interactors/Ov_Inter_Location.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Fixed_Size_Pool.h"

// Constant initialization makes this empty location usable even from the initializers of other
// globals.
constinit const Ov_Inter_Location Ov_No_Location;

namespace {

constexpr const char* Not_Initialized = "Ov_Inter_Location not initialized";

bool Tracing_Slot_Settings()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
}

// A box in one coordinate system, from its top left corner to its bottom right one. The
// sums that make boxes are taken in 64 bits so that no location overflows them.
struct Box {
    std::int64_t left, top, right, bottom;
};

// A line's box: its ends ordered per axis.
Box Box_Of_Line(const std::array<std::int32_t, 4>& n)
{
    // The line from (10, 40) to (30, 20) gives left 10, top 20, right 30, bottom 40.
    return {std::min(n[0], n[2]), std::min(n[1], n[3]), std::max(n[0], n[2]), std::max(n[1], n[3])};
}

// A rectangle's box, its right and bottom `extra` past its width and height.
Box Box_Of_Rectangle(const std::array<std::int32_t, 4>& n, int extra)
{
    // The numbers 10, 20, 30, 40 with an extra of 1 give right 41 and bottom 61.
    return {n[0], n[1], std::int64_t(n[0]) + n[2] + extra, std::int64_t(n[1]) + n[3] + extra};
}

// A box coordinate back in int, for a translation; only a corner past int's range is
// clamped, which no window ever reaches.
int Clamped(std::int64_t n)
{
    return int(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The data
// ---------------------------------------------------------------------------------------

void* Ov_Inter_Location_Data::operator new(std::size_t size)
{
    // The pool hands out blocks of exactly this record's size, so a larger derived record must
    // come from the general heap.
    return size == sizeof(Ov_Inter_Location_Data) ? Ov_Pool_Of<Ov_Inter_Location_Data>().Allocate() : ::operator new(size);
}

void Ov_Inter_Location_Data::operator delete(void* record, std::size_t size)
{
    // The same size test as in operator new, so that each block goes back to where it came from.
    if (size == sizeof(Ov_Inter_Location_Data))
        Ov_Pool_Of<Ov_Inter_Location_Data>().Free(record);
    else
        ::operator delete(record);
}

Ov_Inter_Location_Data::Ov_Inter_Location_Data(bool as_line, Ov_Object reference, int n1, int n2, int n3, int n4,
                                               bool growing, bool directional, bool reversed)
    : reference(std::move(reference)), as_line(as_line), growing(growing), directional(directional),
      reversed(reversed), numbers{n1, n2, n3, n4}
{
}

void Ov_Inter_Location_Data::Print(std::ostream& stream) const
{
    // A line prints as (1,2).(3,4), a growing rectangle as (1,2,3,4) and one that is not growing
    // as (1,2), each followed by the reference.
    stream << '(';
    if (as_line)
        stream << numbers[0] << ',' << numbers[1] << ").(" << numbers[2] << ',' << numbers[3] << ')';
    else if (growing)
        stream << numbers[0] << ',' << numbers[1] << ',' << numbers[2] << ',' << numbers[3] << ')';
    else
        stream << numbers[0] << ',' << numbers[1] << ')';
    stream << " w.r.t. " << reference;
}

bool Ov_Inter_Location_Data::Contents_Equal(const Ov_Inter_Location_Data& other) const
{
    // The directional and reversed flags and the modes are left out, so locations that differ only
    // in those are equal. All four numbers count, even when growing is false on both sides.
    return reference == other.reference && as_line == other.as_line && growing == other.growing &&
           numbers == other.numbers;
}

bool Ov_Inter_Location_Data::Is_Zero_Size() const
{
    // A line has no size only when its ends coincide; a horizontal or vertical one still has a
    // length.
    if (as_line)
        return numbers[0] == numbers[2] && numbers[1] == numbers[3];
    // One side of zero or less is enough, so a reversed rectangle, whose width and height are
    // negative, counts as zero size too.
    return numbers[2] <= 0 || numbers[3] <= 0;
}

// ---------------------------------------------------------------------------------------
// Making
// ---------------------------------------------------------------------------------------

Ov_Inter_Location::Ov_Inter_Location(bool as_line, const Ov_Object& reference, int n1, int n2, int n3, int n4,
                                     bool growing, bool directional)
    : Ov_Handle(new Ov_Inter_Location_Data(as_line, reference, n1, n2, n3, n4, growing, directional, false))
{
}

Ov_Inter_Location::Ov_Inter_Location(const Ov_Object& object)
{
    // Ov_Line is tested first because the prototype may not exist at this point. An object that is
    // not an instance of it can still be treated as a line through its Ov_AS_LINE slot.
    bool as_line = (Ov_Line.Is_Valid() && object.Is_Instance_Of(Ov_Line)) ||
                   object.Get_Without_Error(Ov_AS_LINE).Is_Valid();
    bool reversed = object.Get_Without_Error(Ov_REVERSED).Is_Valid();
    if (as_line) {
        int x1 = object.Get(Ov_X1), y1 = object.Get(Ov_Y1), x2 = object.Get(Ov_X2), y2 = object.Get(Ov_Y2);
        // The ends are swapped to match the flag, so the first point of the location is the second
        // point of the object.
        if (reversed) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        bool directional = object.Get_Without_Error(Ov_DIRECTIONAL).Is_Valid();
        data = new Ov_Inter_Location_Data(true, object.Get_Owner(), x1, y1, x2, y2, true, directional, reversed);
    } else {
        // The numbers are taken as they stand in the slots, and the owner becomes the reference
        // because the object's position is relative to it.
        data = new Ov_Inter_Location_Data(false, object.Get_Owner(), object.Get(Ov_LEFT), object.Get(Ov_TOP),
                                          object.Get(Ov_WIDTH), object.Get(Ov_HEIGHT), true, true, reversed);
    }
}

Ov_Inter_Location_Data& Ov_Inter_Location::Data_For_Change(bool make_unique)
{
    // An empty handle gets a fresh record whatever make_unique says. With make_unique false a
    // shared record is changed in place, and every handle sharing it sees the change.
    if (!data)
        data = new Ov_Inter_Location_Data;
    else if (make_unique)
        Unshared_Data();
    return *data;
}

const Ov_Inter_Location_Data& Ov_Inter_Location::Data_For_Read() const
{
    // The dereference below relies on Ov_Fatal_Error not returning.
    if (!data)
        Ov_Fatal_Error(Not_Initialized);
    return *data;
}

Ov_Inter_Location Ov_Inter_Location::Copy() const
{
    if (!data)
        return Ov_Inter_Location();
    // Copying the handle would share the record; this makes a second one, so later changes to
    // either do not reach the other, even with make_unique false.
    return Ov_Inter_Location(new Ov_Inter_Location_Data(*data));
}

// ---------------------------------------------------------------------------------------
// Setters
// ---------------------------------------------------------------------------------------

void Ov_Inter_Location::Set_Location(bool as_line, const Ov_Object& reference, int n1, int n2, int n3, int n4,
                                     bool make_unique)
{
    Ov_Inter_Location_Data& d = Data_For_Change(make_unique);
    d.as_line = as_line;
    d.reference = reference;
    d.numbers = {n1, n2, n3, n4};
    // A full location replaces the flags as well, but the modes stay as they were.
    d.growing = true;
    d.directional = true;
    d.reversed = false;
}

void Ov_Inter_Location::Set_Location(bool as_line, const Ov_Object& reference, int n1, int n2, bool make_unique)
{
    // Tested before Data_For_Change, which would otherwise make a record whose width and height
    // nobody had set.
    if (!data)
        Ov_Fatal_Error("Set Location with only 2 values, but no existing width and height");
    Ov_Inter_Location_Data& d = Data_For_Change(make_unique);
    d.as_line = as_line;
    d.reference = reference;
    d.numbers[0] = n1;
    d.numbers[1] = n2;
    // The last two numbers stay in the record, but Install then sets only the left and top of a
    // rectangle. A line still has all four numbers set.
    d.growing = false;
}

void Ov_Inter_Location::Set_Points(int n1, int n2, int n3, int n4, bool make_unique)
{
    // What the numbers mean follows the as_line flag already in the record: two ends for a line, a
    // corner and a size for a rectangle.
    Data_For_Change(make_unique).numbers = {n1, n2, n3, n4};
}

void Ov_Inter_Location::Set_Ref_Obj(const Ov_Object& reference, bool make_unique)
{
    // The numbers are not converted and now count from the new reference; Translate_To is the call
    // that keeps the place and converts them.
    Data_For_Change(make_unique).reference = reference;
}

void Ov_Inter_Location::Set_As_Line(bool as_line, bool make_unique)
{
    // The numbers are only read differently from now on: a rectangle 10, 20, 30, 40 becomes the
    // line from (10, 20) to (30, 40).
    Data_For_Change(make_unique).as_line = as_line;
}

bool Ov_Inter_Location::Set_Growing(bool growing, bool make_unique)
{
    return Data_For_Change(make_unique).growing = growing;
}

void Ov_Inter_Location::Set_Directional(bool directional, bool make_unique)
{
    Data_For_Change(make_unique).directional = directional;
}

void Ov_Inter_Location::Set_Reversed(bool reversed, bool make_unique)
{
    // Sets the flag alone; Reverse also changes the numbers.
    Data_For_Change(make_unique).reversed = reversed;
}

void Ov_Inter_Location::Set_Modes(int m1, int m2, int m3, int m4, bool make_unique)
{
    // Each mode governs the number at the same index when the location is installed, so m1 goes
    // with left or X1 and m4 with height or Y2.
    Data_For_Change(make_unique).modes = {m1, m2, m3, m4};
}

void Ov_Inter_Location::Set_Modes(int mode, bool make_unique)
{
    Data_For_Change(make_unique).modes = {mode, mode, mode, mode};
}

void Ov_Inter_Location::Set_Mode_1(int mode, bool make_unique)
{
    Data_For_Change(make_unique).modes[0] = mode;
}

void Ov_Inter_Location::Set_Mode_2(int mode, bool make_unique)
{
    Data_For_Change(make_unique).modes[1] = mode;
}

void Ov_Inter_Location::Set_Mode_3(int mode, bool make_unique)
{
    Data_For_Change(make_unique).modes[2] = mode;
}

void Ov_Inter_Location::Set_Mode_4(int mode, bool make_unique)
{
    Data_For_Change(make_unique).modes[3] = mode;
}

void Ov_Inter_Location::Copy_Values_From(const Ov_Inter_Location& other, bool make_unique)
{
    if (!other.data)
        Ov_Fatal_Error("Other Ov_Inter_Location not initialized");
    // Held apart first: the other may share this data, which make_unique is about to leave.
    const Ov_Inter_Location_Data& source = *other.data;
    bool as_line = source.as_line;
    Ov_Object reference = source.reference;
    std::array<std::int32_t, 4> numbers = source.numbers;
    // Only the line flag, the reference and the numbers are taken over; the other flags and the
    // modes remain this location's own.
    Ov_Inter_Location_Data& d = Data_For_Change(make_unique);
    d.as_line = as_line;
    d.reference = std::move(reference);
    d.numbers = numbers;
}

void Ov_Inter_Location::Swap(Ov_Inter_Location& other, bool make_unique)
{
    const Ov_Inter_Location_Data& former = Data_For_Change(make_unique);
    // Saved before Copy_Values_From overwrites them. The other location must have data, or that
    // call ends in a fatal error. The modes are not exchanged.
    bool as_line = former.as_line;
    Ov_Object reference = former.reference;
    std::array<std::int32_t, 4> n = former.numbers;
    Copy_Values_From(other);
    other.Set_Location(as_line, reference, n[0], n[1], n[2], n[3], make_unique);
}

bool Ov_Inter_Location::Reverse(bool make_unique)
{
    Ov_Inter_Location_Data& d = Data_For_Change(make_unique);
    std::array<std::int32_t, 4>& n = d.numbers;
    if (d.as_line) {
        // Exchanging the ends leaves the line covering the same points but running the other way.
        std::swap(n[0], n[2]);
        std::swap(n[1], n[3]);
    } else {
        // In two's complement arithmetic, which wraps at the ends of the range instead of
        // overflowing: a location reversed twice is the location it was, even at the
        // extremes.
        auto wrapped = [](std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); };
        // The corner moves to the opposite one and the size changes sign: 10, 20, 30, 40 becomes
        // 40, 60, -30, -40, and reversing that gives 10, 20, 30, 40 again.
        n = {wrapped(std::int64_t(n[0]) + n[2]), wrapped(std::int64_t(n[1]) + n[3]), wrapped(-std::int64_t(n[2])),
             wrapped(-std::int64_t(n[3]))};
    }
    d.reversed = !d.reversed;
    return d.reversed;
}

bool Ov_Inter_Location::Translate_To(const Ov_Object& reference)
{
    // Called only for its check: Data_For_Change would quietly make a record for an empty handle.
    Data_For_Read();
    Ov_Inter_Location_Data& d = Data_For_Change(true);
    if (d.reference == reference)
        return true;
    std::array<std::int32_t, 4>& n = d.numbers;
    // For a rectangle only the corner is translated, as width and height are distances that do not
    // depend on the reference. A line needs its second end translated as well.
    bool translated = Ov_Translate_Coordinates(d.reference, n[0], n[1], reference, n[0], n[1]);
    if (d.as_line)
        Ov_Translate_Coordinates(d.reference, n[2], n[3], reference, n[2], n[3]);
    // Replaced only after both points are done, since each translation starts from the old
    // reference.
    d.reference = reference;
    return translated;
}

// ---------------------------------------------------------------------------------------
// Getters
// ---------------------------------------------------------------------------------------

void Ov_Inter_Location::Get_Location(bool& as_line, Ov_Object& reference, int& n1, int& n2, int& n3, int& n4) const
{
    const Ov_Inter_Location_Data& d = Data_For_Read();
    as_line = d.as_line;
    reference = d.reference;
    Get_Points(n1, n2, n3, n4);
}

void Ov_Inter_Location::Get_Points(int& n1, int& n2, int& n3, int& n4) const
{
    const std::array<std::int32_t, 4>& n = Data_For_Read().numbers;
    n1 = n[0];
    n2 = n[1];
    n3 = n[2];
    n4 = n[3];
}

Ov_Object Ov_Inter_Location::Get_Ref_Obj() const
{
    return Data_For_Read().reference;
}

void Ov_Inter_Location::Get_As_Line(bool& as_line) const
{
    as_line = Data_For_Read().as_line;
}

bool Ov_Inter_Location::Is_As_Line() const
{
    return Data_For_Read().as_line;
}

bool Ov_Inter_Location::Get_Growing() const
{
    return Data_For_Read().growing;
}

bool Ov_Inter_Location::Get_Directional() const
{
    return Data_For_Read().directional;
}

bool Ov_Inter_Location::Get_Reversed() const
{
    return Data_For_Read().reversed;
}

void Ov_Inter_Location::Get_Modes(int& m1, int& m2, int& m3, int& m4) const
{
    const std::array<std::int32_t, 4>& m = Data_For_Read().modes;
    m1 = m[0];
    m2 = m[1];
    m3 = m[2];
    m4 = m[3];
}

void Ov_Inter_Location::Get_Modes(int& m1, int& m2) const
{
    // The two modes that govern the position: left and top, or the first end of a line.
    const std::array<std::int32_t, 4>& m = Data_For_Read().modes;
    m1 = m[0];
    m2 = m[1];
}

bool Ov_Inter_Location::Is_Zero_Size() const
{
    return Data_For_Read().Is_Zero_Size();
}

// ---------------------------------------------------------------------------------------
// Comparing and testing
// ---------------------------------------------------------------------------------------

bool Ov_Inter_Location::operator==(const Ov_Inter_Location& other) const
{
    // Also covers two empty handles, which are equal to each other.
    if (data == other.data)
        return true;
    // An empty location never equals one that has data, whatever its numbers.
    if (!data || !other.data)
        return false;
    return data->Contents_Equal(*other.data);
}

bool Ov_Inter_Location::Contains(const Ov_Inter_Location& other) const
{
    const Ov_Inter_Location_Data& d = Data_For_Read();
    if (d.as_line)
        Ov_Fatal_Error("Can't test contain inside an Ov_Inter_Location that is a Line");
    if (!other.data)
        Ov_Fatal_Error("Other Ov_Inter_Location not initialized");
    const Ov_Inter_Location_Data& o = *other.data;
    // Both bounds reach one past the width and height, so that a line drawn along the
    // rectangle's right or bottom edge still counts as inside.
    Box outer = Box_Of_Rectangle(d.numbers, 1);
    Box inner = o.as_line ? Box_Of_Line(o.numbers) : Box_Of_Rectangle(o.numbers, 1);
    // The other box is brought into this location's coordinates. If its first corner cannot be
    // translated, the two cannot be compared and the answer is no.
    if (o.reference != d.reference) {
        int left, top, right, bottom;
        if (!Ov_Translate_Coordinates(o.reference, Clamped(inner.left), Clamped(inner.top), d.reference, left, top))
            return false;
        right = Clamped(inner.right);
        bottom = Clamped(inner.bottom);
        Ov_Translate_Coordinates(o.reference, right, bottom, d.reference, right, bottom);
        inner = {left, top, right, bottom};
    }
    // Equal edges count as inside: in a rectangle 0, 0, 10, 10, whose bounds end at 11, the
    // rectangle 5, 5, 5, 5 also ends at 11 and fits, while 5, 5, 6, 6 ends at 12 and does not.
    return !(inner.left < outer.left || outer.right < inner.left || outer.right < inner.right ||
             inner.top < outer.top || outer.bottom < inner.top || outer.bottom < inner.bottom);
}

bool Ov_Inter_Location::Overlaps(const Ov_Inter_Location& other) const
{
    const Ov_Inter_Location_Data& d = Data_For_Read();
    if (!other.data)
        Ov_Fatal_Error("Other Ov_Inter_Location not initialized");
    const Ov_Inter_Location_Data& o = *other.data;
    // The numbers are compared untranslated, unlike in Contains, so the answer has meaning only
    // when both locations use the same reference.
    Box a = d.as_line ? Box_Of_Line(d.numbers) : Box_Of_Rectangle(d.numbers, 0);
    Box b = o.as_line ? Box_Of_Line(o.numbers) : Box_Of_Rectangle(o.numbers, 0);
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 10
    // and one starting there are apart.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// ---------------------------------------------------------------------------------------
// Installing
// ---------------------------------------------------------------------------------------

bool Ov_Inter_Location::Install(const Ov_Object& object) const
{
    // Without an explicit choice the location's own growing flag decides whether a rectangle's
    // size is set.
    return Install(object, Data_For_Read().growing);
}

bool Ov_Inter_Location::Install(const Ov_Object& object, bool growing) const
{
    const Ov_Inter_Location_Data& d = Data_For_Read();
    // Held apart: reading and setting the object's slots may run demons that change this
    // location.
    const std::array<std::int32_t, 4> stored = d.numbers;
    // Two sets of numbers are needed: n is translated to the owner's coordinates for plain
    // setting, while stored keeps the original distances for adding.
    std::array<std::int32_t, 4> n = stored;
    std::array<std::int32_t, 4> modes = d.modes;
    bool as_line = d.as_line;
    bool translated = true;
    Ov_Object owner = object.Get_Owner();
    // An object without an owner, or one whose owner is already the reference, takes the numbers
    // as they are, and the result stays true.
    if (owner.Is_Valid() && owner != d.reference) {
        if (Tracing_Slot_Settings())
            std::cout << "Translating set coordinates from " << d.reference << " to " << owner << std::endl;
        translated = Ov_Translate_Coordinates(d.reference, n[0], n[1], owner, n[0], n[1]);
        if (as_line)
            Ov_Translate_Coordinates(d.reference, n[2], n[3], owner, n[2], n[3]);
    }

    static constexpr Ov_Slot_Key Rectangle_Keys[] = {Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT};
    static constexpr Ov_Slot_Key Line_Keys[] = {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2};
    static constexpr const char* Rectangle_Labels[] = {" left=", " top=", " width=", " height="};
    static constexpr const char* Line_Labels[] = {" X1=", " Y1=", " X2=", " Y2="};
    const Ov_Slot_Key* keys = as_line ? Line_Keys : Rectangle_Keys;
    const char* const* labels = as_line ? Line_Labels : Rectangle_Labels;
    // A rectangle that is not growing stops after left and top and keeps its size; a line has both
    // ends set in either case.
    int count = as_line || growing ? 4 : 2;

    // A number added as a change is added untranslated: it is a distance, not a place.
    // Every slot is read before any is set, so each change starts from where the object
    // was when the install began.
    std::array<std::int32_t, 4> values{};
    // With left at 100 and a stored 5, the add mode gives 105 however far apart the reference and
    // the owner are. The sum is taken in 64 bits and clamped to the range of int.
    for (int i = 0; i < count; ++i)
        if (modes[i] == Ov_LOCATION_MODE_ADD)
            values[i] = Clamped(std::int64_t(int(object.Get(keys[i]))) + stored[i]);
        else
            values[i] = n[i];
    if (Tracing_Slot_Settings()) {
        std::cout << "++Object setting obj position=" << object;
        for (int i = 0; i < count; ++i)
            if (modes[i] != Ov_LOCATION_MODE_LEAVE)
                std::cout << labels[i] << values[i];
        std::cout << std::endl;
    }
    Ov_Object target = object;
    // A slot in leave mode is skipped altogether, not set again to its present value.
    for (int i = 0; i < count; ++i)
        if (modes[i] != Ov_LOCATION_MODE_LEAVE)
            target.Set(keys[i], int(values[i]));
    // False reports that the first point could not be translated; the slots have been set even
    // then.
    return translated;
}
