/*
 * Builds, reads and edits the record of a guide and its paired points that Connect handles share.
 * The object and location constructors wrap their guide in a value and hand over to the general
 * one. The setters detach shared data through Data_To_Change before writing, except Set_Guide
 * without copy_shared, which writes where every holder sees it.
 */
#include "descriptions/geometry/Connect.h"

#include <ostream>
#include <utility>

const Connect No_Connect;

Connect_Data::Connect_Data(Ov_Value guide, Ov_Value_List guide_points, Ov_Value_List object_points,
                           bool ignore_directional)
    : guide(std::move(guide)),
      guide_points(std::move(guide_points)),
      object_points(std::move(object_points)),
      ignore_directional(ignore_directional)
{
}

void Connect_Data::Print(std::ostream& stream) const
{
    stream << "{ guide: " << guide << " guide_pts: " << guide_points << " object_pts: " << object_points << " }";
}

Connect::Connect(const Ov_Value& guide, const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
                 bool ignore_directional)
    : Ov_Handle(new Connect_Data(guide, guide_points, object_points, ignore_directional))
{
}

Connect::Connect(const Ov_Object& guide, const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
                 bool ignore_directional)
    : Connect(Ov_Value(guide.To_Wrapper()), guide_points, object_points, ignore_directional)
{
}

Connect::Connect(const Ov_Inter_Location& guide, const Ov_Value_List& guide_points, const Ov_Value_List& object_points,
                 bool ignore_directional)
    : Connect(Ov_Value(guide.To_Wrapper()), guide_points, object_points, ignore_directional)
{
}

const Ov_Value& Connect::Get_Guide() const
{
    return data ? data->guide : Ov_No_Value;
}

const Ov_Value_List& Connect::Get_Guide_Points() const
{
    // Returned by reference, so the empty Connect answers with a lasting shared list and not with
    // a temporary.
    return data ? data->guide_points : Ov_Null_Value_List;
}

const Ov_Value_List& Connect::Get_Object_Points() const
{
    return data ? data->object_points : Ov_Null_Value_List;
}

bool Connect::Get_Ignore_Directional() const
{
    return data && data->ignore_directional;
}

Connect_Data& Connect::Data_To_Change()
{
    // The new data reads as the getters answered for the empty Connect, so setting one field
    // leaves the others reading as before.
    if (!data)
        data = new Connect_Data(Ov_No_Value, Ov_Value_List(), Ov_Value_List(), false);
    return *Unshared_Data();
}

void Connect::Set_Guide(const Ov_Value& guide)
{
    Set_Guide(guide, true);
}

void Connect::Set_Guide(const Ov_Value& guide, bool copy_shared)
{
    // An empty Connect has nothing to write in place, so it takes this path whatever copy_shared
    // says.
    if (copy_shared || !data) {
        Data_To_Change().guide = guide;
        return;
    }
    // With A and B sharing data, Set_Guide(g, false) on A makes B's guide g too and the two stay
    // equal; with true, B keeps its old guide and they are equal no more.
    data->guide = guide;
}

void Connect::Set_Guide_Points(const Ov_Value_List& points)
{
    Data_To_Change().guide_points = points;
}

void Connect::Set_Object_Points(const Ov_Value_List& points)
{
    Data_To_Change().object_points = points;
}

void Connect::Set_Ignore_Directional(bool ignore_directional)
{
    Data_To_Change().ignore_directional = ignore_directional;
}

Ov_Value Connect::To_Value() const
{
    return data ? Ov_Value(To_Wrapper()) : Ov_No_Value;
}
