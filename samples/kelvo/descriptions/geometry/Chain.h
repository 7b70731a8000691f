#pragma once

// Chain: the items of a chain of connected objects as a document keeps them (type name
// "Chain"): the guide, the guide's points, the points by which each link meets the next,
// and the object's points, normally lists of Point_Names. Chain descriptions keep these
// items in their own slots; a Chain value carries them when a saved chain is read.
//
// Equality, copies and copy on write as for Connect: equal only when sharing their data.

#include <iosfwd>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

class Chain_Data : public Ov_Wrapper_Data<Chain_Data> {
public:
    static constexpr const char* Type_Name = "Chain";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Chain_Data(Ov_Value guide, Ov_Value guide_points, Ov_Value next_points, Ov_Value object_points);
    Chain_Data(const Chain_Data& other) = default;

    // Writes "{ guide: ", " guide_pts: ", " next_pts: " and " object_pts: ", each followed by
    // its field, then " }".
    void Print(std::ostream& stream) const override;

    Ov_Value guide;
    Ov_Value guide_points;
    Ov_Value next_points;
    Ov_Value object_points;
};

class Chain : public Ov_Handle<Chain, Chain_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty Chain.
    constexpr Chain() noexcept = default;
    // A new Chain of the four values (shared, not copied).
    Chain(const Ov_Value& guide, const Ov_Value& guide_points, const Ov_Value& next_points,
          const Ov_Value& object_points);

    // The fields; no value for the empty Chain.
    const Ov_Value& Get_Guide() const { return data ? data->guide : Ov_No_Value; }
    const Ov_Value& Get_Guide_Points() const { return data ? data->guide_points : Ov_No_Value; }
    const Ov_Value& Get_Next_Points() const { return data ? data->next_points : Ov_No_Value; }
    const Ov_Value& Get_Object_Points() const { return data ? data->object_points : Ov_No_Value; }

    // Each changes a private copy of shared data (an empty Chain gets data first).
    void Set_Guide(const Ov_Value& value);
    void Set_Guide_Points(const Ov_Value& value);
    void Set_Next_Points(const Ov_Value& value);
    void Set_Object_Points(const Ov_Value& value);

    // The value holding this Chain (one reference added); no value when empty.
    Ov_Value To_Value() const { return data ? Ov_Value(To_Wrapper()) : Ov_No_Value; }

    // Whether both share their data (or both are empty).
    bool operator==(const Chain& other) const { return data == other.data; }

private:
    Chain_Data& Data_To_Change();
};

// The empty Chain, for callers that must pass one.
extern const Chain No_Chain;
