#pragma once

// Comparisons of two locations by their named points and measures: which points line up
// (alignment), whether a named point of one meets a named point or the region of another
// (connection), which names stayed fixed when an object moved, and how far apart two
// centres are. Every comparison is exact; the only tolerance is the slack of the region
// tests (Shape_Overlap.h).
//
// Name lists are value lists of Point_Name values; results are appended to the lists the
// caller passes unless said otherwise. An empty location is no location: it lines up with
// nothing, connects to nothing, overlaps nothing and keeps no name.

#include <cstdint>

#include "descriptions/geometry/Point_Name.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Value_List.h"

// The pairs of names at which A and B line up, appended to the parallel lists: first the
// points of A and B that coincide, then either the x and y parts of every pair (when A is a
// horizontal or vertical line that lined up) or the measures of the same axis class with
// equal values. A pair is not added when both its names are already in their lists, nor when
// a size point of A would pair with anything but a size point.
void find_alignment_points(const Ov_Inter_Location& a, const Ov_Inter_Location& b, Ov_Value_List& names_a,
                           Ov_Value_List& names_b);

// Every pair of connection candidates (INSIDE, OVERLAPS and the points of each shape) that
// connects with slack, A's candidates outer; repeats are kept.
void find_connection_points(const Ov_Inter_Location& a, const Ov_Inter_Location& b, Ov_Value_List& names_a,
                            Ov_Value_List& names_b);

// Whether name A of location A meets name B of location B: a region against the other
// name, points by both parts, a negated name by any of its alternatives, measures by value
// (WIDTH or HEIGHT against DELTA_X or DELTA_Y also when opposite). Names that do not fit
// their shape never meet. Allocates nothing.
bool points_connected(const Ov_Inter_Location& a, Point_Name name_a, const Ov_Inter_Location& b, Point_Name name_b,
                      bool slack);

// Whether every pair of the parallel lists connects, walking the first list. False for an
// empty first list (no pair connects nothing) and when the second list runs out first.
bool all_points_connected(const Ov_Inter_Location& a, const Ov_Value_List& names_a, const Ov_Inter_Location& b,
                          const Ov_Value_List& names_b, bool slack);

// all_points_connected, and when that fails and B is a line that may be taken either way
// (allow_reverse, or B not directional), the same against B with its ends exchanged.
// `reversed` tells whether the exchanged line was tried.
bool points_connected_either_way(const Ov_Inter_Location& a, const Ov_Value_List& names_a,
                                 const Ov_Inter_Location& b, const Ov_Value_List& names_b, bool slack,
                                 bool allow_reverse, bool& reversed);

// points_connected_either_way without slack or reversal of directional lines.
bool connected_plain(const Ov_Inter_Location& a, const Ov_Inter_Location& b, const Ov_Value_List& names_a,
                     const Ov_Value_List& names_b);

// Whether every name of the list has the same value on A and on B (true for an empty list).
// A compound name is compared by its x and y parts; a region, or a number without a name,
// is never the same. False when either location is empty.
bool same_points(const Ov_Inter_Location& a, const Ov_Inter_Location& b, const Ov_Value_List& names);

// The value as two places are compared whatever they are measured from and however they were
// made: a location is copied without its reference object and marked growing; any other
// value comes back as it is.
Ov_Value comparable_location(const Ov_Value& value);

// The names whose value the object kept when it went from `old_location` to
// `new_location`, appended to the result: per axis nothing, the one name that stayed, or the
// axis's pair of negated names when two different ones stayed (the axis is fully fixed).
// Nothing when one of the two is a line and the other is not.
void find_stationary_points(const Ov_Inter_Location& old_location, const Ov_Inter_Location& new_location,
                            Ov_Value_List& result);
// The same with only the sizes compared: for two places measured from different owners,
// whose numbers say nothing about where the one lies from the other.
void find_kept_sizes(const Ov_Inter_Location& old_location, const Ov_Inter_Location& new_location,
                     Ov_Value_List& result);

// The square of the distance between the centres, B first re-expressed in A's reference
// object when theirs differ (the caller's B changes). Saturates at 2147483647, which is
// also the answer when either location is empty.
std::int32_t center_distance_squared(const Ov_Inter_Location& a, Ov_Inter_Location& b);

// Re-expresses B in A's reference object when they differ and A's is a valid object.
void share_reference_object(const Ov_Inter_Location& a, Ov_Inter_Location& b);

// Whether name A says at least as much as name B about where two shapes meet, in the order
// keep_strongest_pairs uses.
bool At_Least_As_Strong(Point_Name a, Point_Name b);
// Keeps, of the parallel lists, only the pairs that no other pair is at least as strong as
// (INSIDE is strongest, then OVERLAPS, then each name only as itself); the lists are replaced.
void keep_strongest_pairs(Ov_Value_List& names_a, Ov_Value_List& names_b);

// The pairs of (A1, B1) that also are pairs of (A2, B2), each pair of the second lists
// matched once, appended to the outputs in the order of the first lists.
void common_point_pairs(const Ov_Value_List& a1, const Ov_Value_List& b1, const Ov_Value_List& a2,
                        const Ov_Value_List& b2, Ov_Value_List& out_a, Ov_Value_List& out_b);
