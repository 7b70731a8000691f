#pragma once

// Value lists used as small sets: the objects a demonstration changed, the objects the
// user highlighted, the actions two demonstrations share, the predicates of a decision.
// "Equal" is the toolkit's value equality (objects and wrappers by identity or by the
// wrapper's own equality), and "holds" a search by it from the list's first item.
//
// None of them sorts, and every membership test is a linear search, so they take time in
// proportion to the product of the lengths. They move the lists' current items as they walk
// and leave them wherever the walk ended: callers must not rely on a current item after a
// call. Lists whose data is shared are copied before they are changed.

#include <cstdint>

#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Whether the list holds the item. Unlike the operations below, it searches on a handle of
// its own, so the list's current item stays where it was.
bool List_Holds(const Ov_Value_List& list, const Ov_Value& item);

// Deletes from the list every item the other list does not hold (repetitions kept).
void List_Keep_Members_Of(Ov_Value_List& list, Ov_Value_List& other);
// Deletes from the list every item the other list holds.
void List_Remove_Members_Of(Ov_Value_List& list, Ov_Value_List& other);
// Appends, in the other list's order, each of its items the list does not hold yet (an item
// repeated in the other list is added once).
void List_Add_Missing(Ov_Value_List& list, Ov_Value_List& other);
// Replaces the list by a new one of the first occurrence of each distinct item, in order.
void List_Remove_Duplicates(Ov_Value_List& list);
// The same for objects: items are read as objects (anything else with a payload ends the
// program) and the new list holds each object once.
void List_Remove_Duplicate_Objects(Ov_Value_List& list);

// Whether the lengths are equal and a holds every item of b (the counts of repeated items
// are not compared: (1, 2) and (1, 1) are the same set, (1, 1) and (1, 2) are not).
bool List_Same_Set(Ov_Value_List& a, Ov_Value_List& b);
// Whether the pairs (keys[i], values[i]) agree with those of (other_keys, other_values): the
// keys are no more than the other keys, and for every i some position j where other_keys
// holds keys[i] has other_values[j] equal to values[i]. A key repeated in other_keys passes
// when any of its occurrences maps to the same value.
bool List_Consistent_Mapping(Ov_Value_List& keys, Ov_Value_List& values, Ov_Value_List& other_keys,
                             Ov_Value_List& other_values);
// Whether two values, each a list or an object, stand for the same objects: two lists are
// the same set, two objects the same object (two nulls are equal), and a list and an object
// are equal when the list holds exactly that one object. Other values end the program.
bool List_Values_Equal(const Ov_Value& a, const Ov_Value& b);

// A new list of the last n items of the list, last first: the whole list reversed when it
// is shorter, and empty when n is 0 or less.
Ov_Value_List List_Last_N_Reversed(Ov_Value_List& list, std::int32_t n);
