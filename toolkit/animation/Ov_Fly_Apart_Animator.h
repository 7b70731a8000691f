#pragma once

// Ov_Fly_Apart_Animator: animates the VISIBLE slot of an object by breaking it into copies
// of its drawn pieces that fly out to a circle around its window (hiding) or in from it
// (showing), the object itself hidden meanwhile. Each piece moves with an animator of its
// own (an instance of Ov_Animator with the defaults, on the piece's LEFT and TOP); the
// animator counts the pieces still flying in WIGGLES and ends when the last arrives, then
// VISIBLE takes its final value and the pieces go. The first piece leaves straight up, the
// next ones clockwise at equal angles.
//
// An object that is in no window has no pieces and the animation ends at once; one with
// nothing drawn stays running, hidden, until the animation is abandoned.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

// The prototype, an instance of Ov_Animator; the null object until the module makes it.
extern Ov_Object Ov_Fly_Apart_Animator;

// Makes the prototype.
void Ov_Make_Fly_Apart_Animator();
// Destroys the prototype (its instances go with it) and empties the global.
void Ov_Destroy_Fly_Apart_Animator();

// Adds to `pieces` a copy without constraints of every object from g down that draws
// itself (whose ~DRAW_METHOD~ is neither the aggregate's nor the fade group's), raising the
// maxima to the largest WIDTH and HEIGHT of those; the graphical parts of groups and maps
// are searched too, and a copy of one of those gets an empty GRAPHICAL_PARTS.
void Ov_Collect_Fly_Pieces(const Ov_Object& g, Ov_Value_List& pieces, int& max_width, int& max_height);

// The pieces of the object, each put in the object's window with an animator of its own and
// sent on its way, in (fly_in) from the circle around the window to where its original is,
// or out from there. Empty when the object is in no window.
Ov_Value_List Ov_Make_Fly_Pieces(const Ov_Object& animator, const Ov_Object& object, bool fly_in);

// Takes the animator's pieces (its GRAPHICAL_PARTS) out of their window and destroys them;
// GRAPHICAL_PARTS becomes empty. A piece still moving ends its flight unseen.
void Ov_Remove_Fly_Pieces(const Ov_Object& animator);

// START_DO_METHOD, DO_METHOD and ABORT_DO_METHOD of the prototype; the DO_METHOD and
// ABORT_DO_METHOD of each piece animator's command (which counts the piece as arrived).
extern const Ov_Object_Method Ov_Visible_By_Fly_Apart_Start_Do;
extern const Ov_Object_Method Ov_Fly_Apart_Animator_Do;
extern const Ov_Object_Method Ov_Fly_Apart_Animator_Abort_Do;
extern const Ov_Object_Method fly_apart_anim_done;
