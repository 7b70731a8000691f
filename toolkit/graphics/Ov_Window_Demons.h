#pragma once

// The demons of windows. They keep each window's change record, destroy what a destroyed
// window owns, and compare the window's slots with its surface's state: every difference
// becomes a flag of the change record, and the record goes on the changed-window list for
// the window's draw method to apply in the next update (Ov_Window_Surface.h).

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"

// Create demon: no surface yet, a new change record (local to the window), rank 0, and
// GRAPHICAL_PARTS listing the window's own parts.
void Ov_Window_Create_Demon(const Ov_Object& window);
// Copy demon: the same for a copy, its parts matched by SOURCE_OF_COPY.
void Ov_Window_Copy_Demon(const Ov_Object& window);
// Destroy demon: destroys the window's window and group parts, then its surface, change
// record and interactor list. Nothing for the prototype Ov_Window.
void Ov_Window_Destroy_Demon(const Ov_Object& window);
// What the destroy demon does with the window's interactor list: the interactor module,
// which sits above the graphics layer, installs the release of ~INTER_LIST~ here (the slot
// becomes 0, the list is emptied and let go). While it is null, the list is left alone.
using Ov_Window_Inter_List_Release_Procedure = void(const Ov_Object& window);
extern Ov_Window_Inter_List_Release_Procedure* Ov_Window_Inter_List_Release;
// Part-side part demon: placed under a screen, group or window, the window and its window
// parts are to get surfaces (or, realized, to move); removed, they are to lose them. Any
// other owner, or one inside the window, ends the program.
void Ov_Window_Owner_Demon(const Ov_Object& window, const Ov_Object& old_owner, const Ov_Object& new_owner);
// Slot demon of LEFT, TOP, WIDTH and HEIGHT: flags the position and size that differ from
// the surface's.
void Ov_Window_Geometry_Demon(Ov_Slot slot);
// Slot demon of the other watched window slots: flags every property that differs from the
// surface's.
void Ov_Window_Property_Demon(Ov_Slot slot);
