/*
 * Builds, prints and edits the four values that Chain handles share. Each setter goes through
 * Data_To_Change, which first gives an empty handle data and then detaches it from other holders,
 * so a change shows in this handle alone. A handle that detaches also stops being equal to those
 * it shared with.
 */
#include "descriptions/geometry/Chain.h"

#include <ostream>
#include <utility>

const Chain No_Chain;

Chain_Data::Chain_Data(Ov_Value guide, Ov_Value guide_points, Ov_Value next_points, Ov_Value object_points)
    : guide(std::move(guide)),
      guide_points(std::move(guide_points)),
      next_points(std::move(next_points)),
      object_points(std::move(object_points))
{
}

void Chain_Data::Print(std::ostream& stream) const
{
    stream << "{ guide: " << guide << " guide_pts: " << guide_points << " next_pts: " << next_points
           << " object_pts: " << object_points << " }";
}

Chain::Chain(const Ov_Value& guide, const Ov_Value& guide_points, const Ov_Value& next_points,
             const Ov_Value& object_points)
    : Ov_Handle(new Chain_Data(guide, guide_points, next_points, object_points))
{
}

Chain_Data& Chain::Data_To_Change()
{
    if (!data)
        data = new Chain_Data(Ov_No_Value, Ov_No_Value, Ov_No_Value, Ov_No_Value);
    // The empty case is settled first because detaching needs data to work on; the setters may
    // write through this reference without another check.
    return *Unshared_Data();
}

void Chain::Set_Guide(const Ov_Value& value)
{
    Data_To_Change().guide = value;
}

void Chain::Set_Guide_Points(const Ov_Value& value)
{
    Data_To_Change().guide_points = value;
}

void Chain::Set_Next_Points(const Ov_Value& value)
{
    Data_To_Change().next_points = value;
}

void Chain::Set_Object_Points(const Ov_Value& value)
{
    Data_To_Change().object_points = value;
}
