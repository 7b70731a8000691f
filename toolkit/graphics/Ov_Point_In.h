#pragma once

// Hit tests: which object a point hits. Each object answers through its point-in methods:
// ~POINT_IN_OBJ_METHOD~ whether the point hits the object itself, ~POINT_IN_PART_METHOD~
// which of its direct parts is hit, ~POINT_IN_LEAF_METHOD~ which object at any depth. The
// point is always given in the reference object's system. Windows and groups search their
// GRAPHICAL_PARTS from the top (the last) down, stop at the first hit, and do not look into
// a group whose own box misses the point; the screen searches its windows, the most
// recently added first. An invisible object is never hit, and a miss is the null object:
// hit tests never report errors.
//
// `want_self`: whether a window or group that is hit where none of its parts is answers
// itself. `want_groups`: whether groups count as hits; without it a group with parts is
// looked through (the leaf search) or skipped (the part search), unless it pretends to be a
// leaf (PRETEND_TO_BE_LEAF).

#include "graphics/Ov_Graphics_Method_Types.h"
#include "objects/Ov_Object.h"

// The object when the point hits it, else null: the object's ~POINT_IN_OBJ_METHOD~.
Ov_Object Ov_Point_In_Obj(const Ov_Object& object, int x, int y, const Ov_Object& reference);
// The direct part of the object hit, else null: its ~POINT_IN_PART_METHOD~.
Ov_Object Ov_Point_In_Part(const Ov_Object& object, int x, int y, const Ov_Object& reference, bool want_self,
                           bool want_groups);
// The object at any depth below the object that the point hits, else null: its
// ~POINT_IN_LEAF_METHOD~.
Ov_Object Ov_Point_In_Leaf(const Ov_Object& object, int x, int y, const Ov_Object& reference, bool want_self,
                           bool want_groups);
// Whether the object is hit only inside its box (its point-in method is the generic one)
// and the point misses that box; false when it is hit, or may be hit elsewhere. No method
// is called: only the object's slots are read.
bool Ov_Point_Misses_Box(const Ov_Object& object, int x, int y, const Ov_Object& reference);
// Whether the point lies inside every owner of the object up to the reference (so that the
// object could be seen there): true for a screen and for the reference itself, false when
// the reference is neither the object nor one of its owners.
bool Ov_Point_In_All_Owners(const Ov_Object& object, int x, int y, const Ov_Object& reference);
// Whether the object is a group or map whose parts count: an instance of Ov_Group or
// Ov_Map whose PRETEND_TO_BE_LEAF does not hold a true value.
bool Ov_Is_Group_With_Parts(const Ov_Object& object);

// The registered point-in methods.
// "generic_point_in_obj": a visible object is hit inside its box [0, WIDTH) x [0, HEIGHT).
Ov_Object generic_point_in_obj(Ov_Object object, int x, int y, Ov_Object reference);
extern const Ov_Point_In_Method generic_point_in_obj_method;
// "generic_point_in_part": a leaf has no parts; it answers itself when want_self, as the
// object test does (a group with parts only when want_groups).
Ov_Object generic_point_in_part(Ov_Object object, int x, int y, Ov_Object reference, bool want_self,
                                bool want_groups);
extern const Ov_Point_In_Or_Self_Method generic_point_in_part_method;
// "generic_point_in_leaf": the object test, except for a group with parts without want_groups.
Ov_Object generic_point_in_leaf(Ov_Object object, int x, int y, Ov_Object reference, bool want_self,
                                bool want_groups);
extern const Ov_Point_In_Or_Self_Method generic_point_in_leaf_method;
// "ov_group_point_in_part", of windows and groups: the topmost part hit.
Ov_Object ov_group_point_in_part(Ov_Object group, int x, int y, Ov_Object reference, bool want_self,
                                 bool want_groups);
extern const Ov_Point_In_Or_Self_Method ov_group_point_in_part_method;
// "ov_group_point_in_leaf", of windows and groups: the deepest object hit below the topmost
// part hit; a group that pretends to be a leaf is hit whole.
Ov_Object ov_group_point_in_leaf(Ov_Object group, int x, int y, Ov_Object reference, bool want_self,
                                 bool want_groups);
extern const Ov_Point_In_Or_Self_Method ov_group_point_in_leaf_method;
// "screen_point_in_part": the window hit (only when want_groups).
Ov_Object screen_point_in_part(Ov_Object screen, int x, int y, Ov_Object reference, bool want_self,
                               bool want_groups);
extern const Ov_Point_In_Or_Self_Method screen_point_in_part_method;
// "screen_point_in_leaf": the deepest object hit in the window hit.
Ov_Object screen_point_in_leaf(Ov_Object screen, int x, int y, Ov_Object reference, bool want_self,
                               bool want_groups);
extern const Ov_Point_In_Or_Self_Method screen_point_in_leaf_method;
