#pragma once

// Least form until the events and actions land: the prototype of actions, which the walks
// over behaviours need first. A behaviour is a list of actions and decisions; an action's
// slots hold descriptions of the objects it changes (OBJECT_MODIFIED) and of the value it
// sets (VALUE), and its DESCRIPTION_SLOTS lists those slots, so that the walks enter actions
// as they enter descriptions. The events' module replaces this prototype with its own at
// start-up, and its action kinds extend it.

#include "objects/Ov_Object.h"

// The prototype of every action: an instance of ROOT named "Action_Command" whose
// OBJECT_MODIFIED is the null object, VALUE no value and DESCRIPTION_SLOTS
// (OBJECT_MODIFIED, VALUE). Null until Make_Action_Prototypes; while null nothing is an
// action.
extern Ov_Object Action_Command;

// Makes Action_Command unless it exists.
void Make_Action_Prototypes();
