#pragma once

// Putting a line style, a fill style and the guide flag on selected objects as one undoable
// command, as the colour dialogs' Apply and the tool panel's colour selector both do. The
// command records what undo and redo need:
//
//   VALUE              [line style, fill style] applied
//   GUIDE_OBJECT       the guide flag applied
//   OBJECT_MODIFIED    the object changed, the list of them, or the null object
//   OLD_VALUE          [old line, old fill] of the object, a list of such pairs, or []
//   OLD_GUIDE_OBJECT   the old guide flag, or the list of them
//
// An old style is Ov_No_Value where the object's slot held none (or was missing): applying
// leaves such a slot alone, and so do undo and redo, which change exactly the slots that were
// changed.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// Which objects are left out when several are selected: those placed by a click
// (TOOL_ITEM_VALUE 8) always; with `also_without_kind`, those without a kind (0) as well.
// A single selected object is left out when placed by a click or a string or number box
// (kinds 8, 3, 4). An empty selection changes nothing and records the null object, so that
// the command never undoes an earlier application.
void apply_styles_to(Ov_Object& command, const std::vector<Ov_Object>& selected, const Ov_Value& line,
                     const Ov_Value& fill, bool guide, bool also_without_kind);
// Undo (`redo` false): each recorded object's own old styles and guide flag; redo: the
// applied pair and flag again. Nothing when the command changed no object.
void restore_applied_styles(const Ov_Object& command, bool redo);
