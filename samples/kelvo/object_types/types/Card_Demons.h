#pragma once

// The object demons that give every new card a card view of its own, and carry the marks of
// the behaviour dialog over to the objects of a new card's view. Each first runs the group's
// own demon.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// A new card's ITEMS (of its "card contents") start empty; when it operates on something, it
// gets a new instance of that, whose VIEWER is the card.
void card_create_demon(const Ov_Object& card);
// The same with a copy of the card view, objects included.
void card_copy_demon(const Ov_Object& card);

// A new card view takes as its VIEW_LOCATION its own instance of its prototype's region,
// found at any depth of the view (the region may lie in a group);
// when it has a valid BEHAVIOR_CONTROL, the instances of the objects that control's
// MARKED_CARD_OBJECTS lists are added to that list.
void card_view_create_demon(const Ov_Object& view);
// The same for a copy, adding the copies of the marked objects.
void card_view_copy_demon(const Ov_Object& view);

// Appends to the list each part of the object (at any depth, not looking inside a part that
// matches) whose prototype, or for mark_copies_of_marked whose SOURCE_OF_COPY, is in it.
void mark_instances_of_marked(Ov_Value_List& marked, const Ov_Object& object);
void mark_copies_of_marked(Ov_Value_List& marked, const Ov_Object& object);
