#pragma once

// The seven menus of Inspector_Menu_Bar (Objects, View, Windows, Break/Trace, Why-Not,
// Interactors, Animations): each a command whose ITEMS are its entries, every entry a
// command registered under its name with its label, method, accelerator and activity
// formula, separators between groups.

#include "objects/Ov_Object.h"

// Fills the bar's ITEMS with the seven menus.
void Ov_Build_Inspector_Menus(Ov_Object bar);
// Destroys the menus' commands (the module's cleanup).
void Ov_Release_Inspector_Menus();
