#pragma once

// Internal to the editing commands: lists of objects held as vectors while a command works
// on them, the beep-and-abort of a command with nothing to work on, the tracing of slot
// settings, and the positions of a group's parts looked up in one pass.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

using Ov_Objects = std::vector<Ov_Object>;

// What a command works on: its selection widget, and the objects and group that
// Ov_Get_Objects_For_Command finds (the new value when it tests true, else the selection).
// False, after a beep and an abort of what ran the command, when there are none.
bool Ov_Find_Objects_Or_Abort(const Ov_Object& command, const Ov_Value& new_value, Ov_Object& widget,
                              Ov_Value_List& objects, Ov_Object& group);
// What a command keeps, as it starts on them, of the objects it works on, for its undo and
// its repeats: the objects (OBJECT_MODIFIED), the group they stand in
// (SAVED_OLD_OBJECT_OWNER), and that it is not undone (HAS_BEEN_UNDONE false).
void Ov_Record_Operands(const Ov_Object& command, const Ov_Value_List& objects, const Ov_Object& group);
// Whether the value tests true: a list when it has items, anything else by Is_Valid (0,
// false, no value and the null object do not).
bool Ov_Tests_True(const Ov_Value& value);
// Whether the tracing of slot settings is on.
bool Ov_Editing_Traced();
// Beeps on the screen and aborts what ran the command, which keeps it out of the history.
void Ov_Beep_And_Abort(const Ov_Object& command);
// The widget's OPERATES_ON, read without error.
Ov_Object Ov_Widget_Group(const Ov_Object& widget);

// The index of each part of a group in its GRAPHICAL_PARTS, taken once, so that a command
// working on many parts finds each in constant time rather than walking the list.
class Ov_Part_Positions {
public:
    explicit Ov_Part_Positions(const Ov_Object& group);
    // The part's index, or -1 when it is not a part.
    std::ptrdiff_t Index_Of(const Ov_Object& part) const;
    // The part after the index; the null object after the last.
    Ov_Object After(std::ptrdiff_t index) const;
    const Ov_Objects& Parts() const { return parts; }

private:
    Ov_Objects parts;
    std::unordered_map<const void*, std::ptrdiff_t> index;
};

// For each object, the part that follows it in the group as the group stands now (the null
// object for the frontmost or for one that is no part).
Ov_Objects Ov_Followers_In_Group(const Ov_Objects& objects, const Ov_Object& group);
