#pragma once

// The prototypes of descriptions and the behaviour holder. A description is an object that
// stands, inside a learnt behaviour, wherever an action or another description needs to say
// which object or which value; it is computed anew each time the behaviour runs. Every
// description is an instance of Description_Command or of one of its kinds, and each
// capability is a method object in one of its slots, so kinds differ only by slot values.
//
// The handles are null until init_descriptions (Description_Frame.h) makes the prototypes,
// and null again after cleanup_descriptions; while Description_Command is null nothing is a
// description. Code tests a description's kind with the instance test against these.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// What an event keeps its behaviour in: ACTIONS and ITEM_PROTOTYPE (saved as "BEHAVIOR").
extern Ov_Object Behavior_Holder;
// The prototype of every description.
extern Ov_Object Description_Command;

// The kinds, in the order they are made.
extern Ov_Object Choice_Command;           // a decision between alternatives
extern Ov_Object Select_Command;           // candidates chosen by a learnt test
extern Ov_Object Align_Command;            // a place given by alignment to guides
extern Ov_Object Connect_Command;          // the objects connected to a guide
extern Ov_Object Chain_Command;            // the objects reached along a chain
extern Ov_Object Top_Card_Command;         // the top card of decks
extern Ov_Object In_Group_Command;         // the parts of groups, cards or decks
extern Ov_Object Fetch_Command;            // one property of objects
extern Ov_Object Add_Command;              // the sum of terms
extern Ov_Object Holder_Command;           // a held value or description
extern Ov_Object Anticipate_Command;       // a value a property is going to receive
extern Ov_Object Prototype_Command;        // the prototype of objects
extern Ov_Object Distance_Squared_Command; // the squared distance of two centres (no name)
extern Ov_Object Equal_Command;            // whether two values are equal
extern Ov_Object Number_Test_Comand;       // two numbers compared by an operator
extern Ov_Object Connect_Test_Comand;      // whether two objects touch at named points
extern Ov_Object Min_Max_Command;          // a new extreme during a selection walk
extern Ov_Object Reversed_Command;         // whether the candidate is a reverse marker
extern Ov_Object Action_Parts;             // the parts an action will work on
extern Ov_Object Virtual_Deck;             // a deck showing computed objects
extern Ov_Object Object_Temp;              // an object with a value, for the learner only
extern Ov_Object Variable_Command;         // the variables' prototype: stands for nothing
extern Ov_Object Default_Command;          // the object the action is applied to
extern Ov_Object Select_Object;            // the candidate a selection is testing
extern Ov_Object Create_Variable;          // the object a creation action made
extern Ov_Object Mouse_Down_Event;         // the event's DOWN_ARROW
extern Ov_Object Mouse_Last_Event;         // the event's LAST_ARROW
extern Ov_Object Mouse_Move_Event;         // the event's MOVE_ARROW

// Whether the object is an instance of the prototype; false while the prototype is null.
bool Is_Instance_Of_Prototype(const Ov_Object& object, const Ov_Object& prototype);
// The description the value holds (a valid object that is an instance of
// Description_Command), else the null object.
Ov_Object Description_In(const Ov_Value& value);
// Whether the value holds an object that is an instance of the prototype.
bool Holds_Instance_Of(const Ov_Value& value, const Ov_Object& prototype);
