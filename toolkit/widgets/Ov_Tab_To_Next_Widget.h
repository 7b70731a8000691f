#pragma once

// Moving the editing from one text field to the next with Tab (to the one before with
// Shift-Tab). An instance of Tab_To_Next_Widget_Interactor put into a window or group
// reaches every text field among that owner's graphical parts, in their order, as a ring:
// Tab finishes the edit under way (committed when its text changed, else aborted), and
// starts the next active field with its whole text selected; the field started carries
// KEY_SELECTED until the next Tab. Without an edit under way, Tab continues after the field
// it started last, or starts the first.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

// The slot of the tab command that remembers the field it started last; it has no name.
inline constexpr Ov_Slot_Key Ov_LAST_TABBED_FIELD_KEY{477};

// "generate_list_of_text_widgets", the tab interactor's LIST_OF_TEXT_WIDGETS: a new list of
// the owner's graphical parts that are text fields (instances of Text_Input_Widget), in
// order; the empty list without owner or parts.
extern Ov_Formula generate_list_of_text_widgets;

// "tab_to_next_widget", the DO_METHOD of the tab command (the tab interactor's command). A
// field between whose interactor runs is finished first: its check (TEXT_CHECK_LEGAL_METHOD)
// decides: 1 aborts it and 2 keeps it going, both moving nowhere. The search for an active
// field goes forward from the candidate whatever the direction; a candidate not in the list
// ends the program with "Next widget not in list".
extern const Ov_Object_Method tab_to_next_widget;
