#pragma once

// Describing demonstrated values. When a demonstration shows that an action should use
// another object or value, the learner does not keep the plain value: it looks for a
// description that yields it, preferably one phrased in terms of the objects the user
// highlighted, so that the behaviour generalises (the top card of a highlighted deck, the
// object connected to a highlighted one, a learnt selection). Each description made from
// highlighted objects comes with leaf expressions, appended to the caller's list, through
// which the highlighted objects are described in their turn.
//
// Objects are described here, lists of objects in Object_List_Descriptions.cpp, numbers,
// locations and other values in Other_Value_Descriptions.cpp.

#include <cstdint>

#include "behaviour_data/Context.h"
#include "descriptions/Outermost_Memory.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// How the demonstrated value is to be described.
enum Describe_Mode : std::int32_t {
    Describe_Learning = 0,
    Describe_Automatic = 1,   // a number is described by an equal slot only
    Describe_Replacing = 2,   // true and false describe themselves
};

// What every describer receives, handed on unchanged to the describers it calls.
struct Describe_Arguments {
    Describe_Arguments(const Context& context, const Ov_Value& value, const Ov_Value_List& highlighted,
                       const Ov_Value_List& ghosts, bool candidate_mode, Ov_Value_List& leaves,
                       std::int32_t mode = Describe_Learning, bool found = false)
        : context(context), value(value), highlighted(highlighted), ghosts(ghosts), candidate_mode(candidate_mode),
          leaves(leaves), mode(mode), found(found)
    {
    }

    // Out: the description found, or the value itself when none was.
    Ov_Value result;
    Context context;            // the Context of the difference
    Ov_Value value;             // what is to be described
    Ov_Value_List highlighted;  // the objects the user highlighted
    Ov_Value_List ghosts;       // further objects of the demonstration
    // Set when candidate objects of a predicate are described rather than a demonstrated
    // value: a selection found may then pick several objects. Handed to every leaf made.
    bool candidate_mode;
    Ov_Value_List& leaves;      // the leaf expressions made are appended here
    std::int32_t mode;          // a Describe_Mode
    // In: whether a source of the value was already accepted earlier. Out: whether a
    // description was accepted.
    bool found;
};

// Dispatches on the value: an object (describe_object, then pruned for the Context's
// explained slot), a location, a non-empty list of objects (describe_object_list, then
// pruned likewise), an int or long (describe_number), anything else (describe_other_value).
void describe_value(Describe_Arguments& arguments);

// While one lives, describe_object remembers what it made in candidate mode: an object
// described again in the same situation (the same object, found flag, mode, highlighted and
// ghost lists, and Context situation, Context::Append_Situation) gets the description made
// the first time, shared, and no leaves, since the first description's leaves are the ones
// that complete it. Describing a candidate may learn a selection, whose own predicates
// describe the candidates it is told from, each of which may learn a selection in its turn:
// in a wall of touching objects the same objects are described again and again down every
// path through the wall. A description whose leaves are still pending is not given again;
// nor is the description of a selected object, whose search makes it the Context's target.
// For a stretch in which neither the drawing nor the behaviour changes; nested ones share
// the outermost's memory, which goes with it.
struct Object_Description_Memory;
using Remembered_Object_Descriptions = Outermost_Memory<Object_Description_Memory>;
extern template class Outermost_Memory<Object_Description_Memory>;

// An object (the arguments' value): by the sources the Context knows for it, else as the
// top card of a highlighted deck, as connected to (or chained from) a highlighted object,
// or as a part of a highlighted group. A ghost is described by its actual object, a
// Drawing_Group always by itself (found false). A description whose value is a list gets a
// selection that picks the object out of it, but for a candidate object (candidate mode)
// among more than 32 highlighted objects, which is described by itself (found false): learning
// to tell one from so many that all relate to one another grows with a high power of their
// number. A description the decision under revision
// already stands for is refused unless a source was accepted before; the object is then
// described by itself with found false. Writes "*** Object Description Failure ***" when
// the description found yields no object.
void describe_object(Describe_Arguments& arguments);

// The best of the sources of an object (parallel to their values): a single value before
// any list, among single values one that is no selection, among selections the one that
// yields fewer objects when picking all, among lists the shortest first one. Ov_No_Value
// when there are none.
Ov_Value choose_source_description(const Context& context, const Ov_Value_List& sources, const Ov_Value_List& values);

// What find_reference_object found: the reference object (null for none), its location,
// and the pairs of its points and the described object's points that connect.
struct Reference_Object {
    Ov_Object object;
    Ov_Inter_Location location;
    Ov_Value_List reference_points = Ov_Value_List::New_Empty_List();
    Ov_Value_List object_points = Ov_Value_List::New_Empty_List();
};

// The first candidate, not forbidden, in the location's reference object, that the
// location connects to at some point, unless the only points are those the Context
// explains already. Each candidate is read where its drawing shows it (a ghost as the
// Context shows it); objects without a location, destroyed ones too, are passed over.
Reference_Object find_reference_object(const Context& context, const Ov_Inter_Location& location,
                                       const Ov_Value_List& candidates);

// Moves out of the candidates, to the end of `moved`, every candidate related to the object:
// the object itself or its ghost, a candidate inside the object (or it inside the
// candidate), one inside the group that holds the object (group_holding) or holding the
// object in its own group, a part of it or one it is a part of.
void move_related_candidates(const Context& context, const Ov_Object& object, Ov_Value_List& candidates,
                             Ov_Value_List& moved);

// Follows a chain of lines joined end to end from the reference: while the reference is a
// line and it meets another candidate at the same points as the described object meets
// it, the count grows, the reference is forbidden in the Context and the walk moves on.
// The reference, its location and points become the last link's; `next_points` become the
// points at which a link meets the next one (the walk stops when these change).
void extend_chain(Context& context, const Ov_Value_List& candidates, const Ov_Value_List& object_points,
                  Reference_Object& reference, Ov_Value_List& next_points, std::int32_t& count);

// What find_connection_reference found.
struct Connection_Reference {
    Reference_Object reference;        // the object connected to (the chain's end), or none
    Ov_Value_List object_points;       // the described object's points, strongest pairs kept
    std::int32_t count;                // the links of the chain followed, 1 for none
    Ov_Value_List next_points;         // where a link meets the next, when a chain was tried
    Context chain_context;             // the Context with the chain's links forbidden
    bool chained;                      // whether a chain of lines was tried
};

// The highlighted object an object is connected to, as the Context shows its place: the
// first candidate not related to the object (move_related_candidates) that
// find_reference_object takes, and for a line joined at one point to another line the chain
// followed among the candidates that are neither related nor the reference.
Connection_Reference find_connection_reference(const Context& context, const Ov_Object& object,
                                               const Ov_Value_List& candidates);

// Whether the object is the card the deck showed as the Context shows the deck (through its
// layer, so before the demonstration; a ghost deck reads as its deck): its flip book was
// active, and the card at the deck's VALUE (an index outside the cards shows none) is the
// object (ghosts mapped).
bool is_top_card_of(const Context& context, const Ov_Object& deck, const Ov_Object& object);

// Whether the object was drawn as a line (its TOOL_ITEM_VALUE is the line tools' 5); a
// reverse marker is read through its REVERSE_OBJECT.
bool is_line_tool_object(const Ov_Object& object);

// The group that holds the object as the Context shows it, for a description of group
// membership: the owner when it is a resize-parts group or a deck, a card view's VIEWER, a
// flip book's owner; the null object otherwise.
Ov_Object group_holding(const Context& context, const Ov_Object& object);

// The deck whose card the object is, as the Context shows it (a flip book stands for its
// deck); the null object otherwise.
Ov_Object deck_holding(const Context& context, const Ov_Object& object);

// Part of describe_value, in Object_List_Descriptions.cpp: a list of objects covered with
// as few descriptions as possible (the objects' sources and connections to common
// reference objects among the highlighted ones); what is left becomes a constant list, and
// objects the chosen descriptions yield beyond the list are excluded by a learnt selection.
// found tells whether any description was chosen.
void describe_object_list(Describe_Arguments& arguments);

// Adds a reference group to the three parallel lists: each group with the same reference
// that shares point pairs with the new one keeps only the shared pairs; when none did, the
// new group is appended.
void add_reference_group(Ov_Value_List& references, Ov_Value_List& guide_lists, Ov_Value_List& object_lists,
                         const Ov_Object& reference, const Ov_Value_List& guide_points,
                         const Ov_Value_List& object_points);

// Parts of describe_value, in Other_Value_Descriptions.cpp.
// A location: by which of its points are fixed by alignments with highlighted objects and
// by the alignments the behaviour has; the result is a list of Connect values.
void describe_location(Describe_Arguments& arguments);
// An integer: an Add_Command whose alternatives run from the constant alone to the slot of
// a highlighted object nearest to it plus a constant.
void describe_number(Describe_Arguments& arguments);
// Any other value: the first equal slot of a highlighted object, else the value itself.
void describe_other_value(Describe_Arguments& arguments);
