#pragma once

// Connect: what an object is connected to and by which points (type name "Connect"). The
// guide is an object, a location, or a description whose value is the guide; the i-th guide
// point and the i-th object point form one pair ("the object's TOP_LEFT meets the guide's
// BOTTOM_RIGHT"). With ignore_directional a directional line may also be matched with its
// ends exchanged.
//
// Two Connects are equal only when they share their data: equal fields do not make equal
// values. Copies share the data until one of them is changed (copy on write); the point
// lists are shared, not copied, when a Connect is made.

#include <iosfwd>

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Handle.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Connect_Data : public Ov_Wrapper_Data<Connect_Data> {
public:
    static constexpr const char* Type_Name = "Connect";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Connect_Data(Ov_Value guide, Ov_Value_List guide_points, Ov_Value_List object_points, bool ignore_directional);
    // A copy holds every field (the lists' data shared, as lists copy themselves on write).
    Connect_Data(const Connect_Data& other) = default;

    // Writes "{ guide: ", the guide, " guide_pts: ", the guide points, " object_pts: ", the
    // object points and " }"; the flag is not written.
    void Print(std::ostream& stream) const override;

    Ov_Value guide;
    Ov_Value_List guide_points;
    Ov_Value_List object_points;
    bool ignore_directional;
};

class Connect : public Ov_Handle<Connect, Connect_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty Connect.
    constexpr Connect() noexcept = default;
    // A new Connect of the guide value, an object or a location.
    Connect(const Ov_Value& guide, const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
            bool ignore_directional);
    Connect(const Ov_Object& guide, const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
            bool ignore_directional);
    Connect(const Ov_Inter_Location& guide, const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
            bool ignore_directional);

    // The fields; no value, empty lists and false for the empty Connect.
    const Ov_Value& Get_Guide() const;
    const Ov_Value_List& Get_Guide_Points() const;
    const Ov_Value_List& Get_Object_Points() const;
    bool Get_Ignore_Directional() const;

    // Each changes a private copy of shared data (an empty Connect gets data first), so no
    // other holder sees the change.
    void Set_Guide(const Ov_Value& guide);
    void Set_Guide_Points(const Ov_Value_List& points);
    void Set_Object_Points(const Ov_Value_List& points);
    void Set_Ignore_Directional(bool ignore_directional);
    // The guide, on a private copy of shared data with copy_shared, else written into the
    // data in place: every holder of a shared Connect sees it (the evaluation of leaf
    // expressions fills in guides so). An empty Connect gets data first either way.
    void Set_Guide(const Ov_Value& guide, bool copy_shared);

    // The value holding this Connect (one reference added); no value when empty.
    Ov_Value To_Value() const;

    // Whether both share their data (or both are empty).
    bool operator==(const Connect& other) const { return data == other.data; }

private:
    Connect_Data& Data_To_Change();
};

// The empty Connect, for callers that must pass one.
extern const Connect No_Connect;
