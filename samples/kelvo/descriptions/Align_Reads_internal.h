#pragma once

// Internal to descriptions: how the alignment, connection and chain descriptions read their
// slots. Point lists and Connects come from documents and from the learner, so an item of
// another type reads as no name, or as the empty Connect, keeping the positions of the rest.

#include <cstdint>
#include <utility>
#include <vector>

#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/Point_Name_List.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The source of the stationary names in a constraint table, and of the pairs of a first
// Connect whose guide is a location.
inline constexpr std::int32_t Stationary_Source = -1;
inline constexpr std::int32_t Location_Guide_Source = 4;

// A flag slot's value: true for any non-zero number or true, false for anything else.
inline bool Flag_In(const Ov_Value& value)
{
    return Ov_Int_Or_Zero(value) != 0;
}

// Whether the list names points of lines (its first name decides).
inline bool Names_Of_Line_Kind(const Ov_Value_List& names)
{
    return names.Is_Valid() && is_line_name(Listed_Point_Name(names.Get_First()));
}

// The Connect's pairs (guide point, object point), as far as both lists go.
inline std::vector<std::pair<Point_Name, Point_Name>> Point_Pairs(const Connect& connect)
{
    return Name_Pairs_Of(connect.Get_Guide_Points(), connect.Get_Object_Points());
}

// The Connects of a list, an item of another type read as the empty Connect.
inline std::vector<Connect> Connects_In(const Ov_Value_List& list)
{
    std::vector<Connect> connects;
    for (const Ov_Value& item : Ov_Items_In(list))
        connects.push_back(Connect::Holds_Type(item) ? Connect(item) : Connect());
    return connects;
}

// An alignment's slots.
struct Align_Reads {
    std::vector<Point_Name> stationary;
    std::vector<Connect> connects;
    bool as_line = false;
    bool directional = false;
};

inline Align_Reads Read_Align(const Ov_Object& align)
{
    Align_Reads reads;
    reads.stationary = Names_In(Ov_Lenient_List(align, STATIONARY));
    reads.connects = Connects_In(Ov_Lenient_List(align, ACTIONS));
    reads.as_line = Flag_In(align.Get(Ov_AS_LINE, Ov_LENIENT_READ));
    reads.directional = Flag_In(align.Get(Ov_DIRECTIONAL, Ov_LENIENT_READ));
    return reads;
}
