#pragma once

// What lies below the descriptions of a learning step, kept while the step describes its
// candidates. The step learns a selection for each highlighted object it cannot relate
// otherwise, and each selection gets count tests of the selections learnt for the others, so
// the descriptions of the step hold about the square of the highlighted objects in references
// to one another. Two walks run for every selection learnt: the generalising rewrite of the
// tests just made (Behaviour_Rewriting.h) and the marking of the leaves below the selection
// (Leaf_Expressions.h). Walked whole, each goes through nearly every description of the step,
// and the step grew with the cube of the highlighted objects. With what is kept here they pass
// over the descriptions below which they can change or count nothing.
//
// "Below" is what both walks follow: the items of a list, the guide of a connection, and the
// values of the slots that a description or an action lists in DESCRIPTION_SLOTS. A record is
// settled when what lies below it was read: it then knows the plain objects (neither
// descriptions nor actions; a reverse marker also counts as the object it stands for) that
// can be met at or below it, and each record below notes the settled records whose slots hold
// it. Everything below a settled record is settled. A record changed in place is unsettled
// together with every settled record above it: while it describes candidates the learner
// changes what descriptions hold in two places, storing a leaf's result into the description
// that waits for it and handing a selection the predicates learnt for more objects, and says
// so first (unsettle_description); a shared connection's guide, which a leaf may set, is no
// slot of a description, and setting it unsettles everything. Records are settled only while
// a Description_Reach_Scope lives; nested scopes share the outermost's, which forgets
// everything when it goes. The settled records are held, so no address is reused while they
// are kept.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "descriptions/Outermost_Memory.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// Whether the walks go into the object: a valid description or action. Anything else is a
// plain object, which the reach records by number.
bool is_walked_into(const Ov_Object& object);

// Whether the description or action can be met at or below the value, along what the walks
// follow; false for any other record. Walks the descriptions afresh, with or without a scope.
bool value_reaches_record(const Ov_Value& value, const Ov_Object& record);

// Records are settled while one lives (see the top of this file); nested ones share the
// outermost's reach, which forgets everything when it goes.
class Description_Reach;
using Description_Reach_Scope = Outermost_Memory<Description_Reach>;
extern template class Outermost_Memory<Description_Reach>;

// The plain objects a walk looks for, made ready to be asked about again and again.
class Plain_Objects_Sought {
public:
    // Unusable (every question answers that the walk must go on) when no scope lives or one
    // of the objects is a description or an action.
    explicit Plain_Objects_Sought(const std::vector<Ov_Object>& objects);

    // Whether none of the objects can be met at or below the description or action, which
    // is settled first when it is not. False whenever that is not known.
    bool Found_Nowhere_Below(const Ov_Object& record) const;

private:
    bool usable = false;
    std::vector<std::uint64_t> bits;
};

// Settles every description and action at or below the value; nothing when no scope lives.
void settle_descriptions_below(const Ov_Value& value);
// The settled records from which one of the records can be reached (those of them that are
// settled included); every other settled record reaches none of them. Empty when no scope lives.
std::unordered_set<const void*> settled_records_reaching(const std::vector<const void*>& records);
// Whether the record is settled now.
bool is_settled_description(const void* record);

// A description or action is about to change in place: it and every settled record above it
// are unsettled.
void unsettle_description(const Ov_Object& record);
// Something that is not a slot of a description changes (a shared connection's guide):
// nothing stays settled.
void unsettle_all_descriptions();
