#pragma once

// The commands behind "Edit Properties..." and "Move Smoothly": a property editor for each
// selected object, and a one-second animation of every later move of the selected objects.
//
// Property editors come from a pool: an editor is busy while its OPERATES_ON holds the object
// it shows, free (hidden) once the editor has let go of it. Editors join the pool as they are
// made and leave it only when they are destroyed.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// "selected_has_properties" (bool): a selected object is a card or a deck, or has property
// entries (a non-empty PROPERTY_MENU).
extern Ov_Formula selected_has_properties;
// "edit_properties": open_property_editor for each selected object, in selection order.
extern const Ov_Object_Method edit_properties;

// Shows the object's properties: raises the editor that shows it already, else gives it to a
// free editor, else makes a new editor centred on the screen. An object without property
// entries opens the card editor when it is a card, the deck editor when it is a deck, and
// nothing otherwise.
void open_property_editor(const Ov_Object& object);
// Lets go of the pool (the editors themselves belong to the screen and their prototype).
void release_property_editors();

// "set_move_smooth": from now on every change of LEFT or TOP of each selected object moves it
// there over one second. Nothing is recorded (the command gets IMPLEMENTATION_PARENT true).
extern const Ov_Object_Method set_move_smooth;
