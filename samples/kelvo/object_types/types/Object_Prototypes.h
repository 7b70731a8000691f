#pragma once

// The prototypes of the objects a user puts into an application, made once at start-up by
// init_object_prototypes, on the toolkit's shapes and widgets, the card prototypes
// (Card_Prototypes.h) and the editor's window-view region. Each carries how the editor makes
// it (TOOL_ITEM_VALUE, GROWING), whether it is a guide object (GUIDE_OBJECT), the slots that
// behaviours read and change (VALUE_SLOTS, key holders), what a document keeps of it
// (SLOTS_TO_SAVE and SAVE_OBJECT_METHOD), its property entries (PROPERTY_MENU) and when it
// shows (VISIBLE: object_is_visible).
//
//   prototype          instance of             tool  document name
//   Image_Proto        Ov_Bitmap                 2   IMAGE record ("IMAGE_TYPE")
//   Line_Proto         Ov_Line                   5   "LINE"
//   Arrow_Line_Proto   Ov_Arrow_Line             5   "ARROW_LINE"
//   Rectangle_Proto    Ov_Rectangle              2   "RECTANGLE"
//   Text_Proto         Ov_Text                   2   "TEXT1" ("TEXT": older, without FILL_STYLE)
//   Arc_Proto          Ov_Arc                    2   "ARC1" ("ARC": older, without the angles)
//   String_Proto       Text_Input_Widget         3   WIDGET record ("STRING")
//   Number_Proto       Ov_Number_Input_Widget    3   WIDGET record ("NUMBER")
//   Check_Proto        Checkbox                  8   WIDGET record ("CHECK")
//   Radio_Proto        Radio_Button              8   WIDGET record ("RADIO")
//   Button_Proto       Button                    8   WIDGET record ("BUTTON")
//   Window_View_Proto  Visible_Region            2   "WINDOW_VIEW" ("REGION": older)
//
// Typing into a string or number box runs a Change_Property_Event of its VALUE; a check box
// or radio button holds a plain bool and runs the same event with bools; pressing a button
// runs a Trigger_Event labelled "Push" whose VALUE is the button's label. Their behaviours
// are those events' ACTIONS.
//
// Property entries are instances of Edit_Text_Prop (the text as it is), Edit_Number_Prop
// (a whole number within MIN_VALUE 0 and MAX_VALUE 360) and Edit_Time_Prop
// (Timer_Prototype.h), each with its own LABEL and SLOT_FOR_VALUE.

#include <array>

#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Save_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

// Image_Proto and Line_Proto are declared in the libraries below
// (behaviour_data/Object_Type_Services.h, events/Revision_Prototypes.h), the string and
// number boxes, check boxes, radio buttons, buttons and window views in Object_Kinds.h;
// init_object_prototypes fills them with the prototypes made here.
extern Ov_Object Arrow_Line_Proto;
extern Ov_Object Rectangle_Proto;
extern Ov_Object Text_Proto;
extern Ov_Object Arc_Proto;
// The shell's resize prototype; it fills the handle.
extern Ov_Object Resize_Proto;

extern Ov_Object Edit_Text_Prop;
extern Ov_Object Edit_Number_Prop;

// The nine keys of the mouse events a demonstration can give an object, in this order:
// CLICK_EVENT, DBLCLICK_EVENT, DOWN_EVENT, DBLDOWN_EVENT, DRAG_EVENT, DBLDRAG_EVENT,
// UP_EVENT, DBLUP_EVENT, MOVE_EVENT (registered by name, the editor's keys among them).
extern const std::array<Ov_Slot_Key, 9>& Mouse_Event_Keys();

// The document records of pictures and widgets.
//   IMAGE   FILENAME (a string), LEFT, TOP, FILL_STYLE, LINE_STYLE. The picture is read
//           from FILENAME, a regular file opened only for reading; a picture that cannot be
//           read shows "broken.gif" and keeps its FILENAME.
//   WIDGET  the prototype (one of the five widget prototypes, or an instance of one), LABEL,
//           LEFT, TOP, a flag and WIDTH when the width is the user's own (no formula), a flag
//           and HEIGHT likewise, one value for each other slot of SLOTS_TO_SAVE, and the
//           behaviour of the widget's event (an object, or N).
//   IMAGE1, WIDGET1  as IMAGE and WIDGET, followed by what the colour dialog changed that
//           those do not keep (the guide flag of a picture; the line and fill styles and the
//           guide flag of a string or number box coloured along with other things): for each,
//           a flag that is true when the value is not the prototype's, and the value then.
//           Written only for a thing that has such a change, so that other documents stay
//           as they were.
//   IMAGE2  as IMAGE1, with a flag and WIDTH when the width is the picture's own (a learnt
//           move wrote it over its image's), a flag and HEIGHT likewise, after LINE_STYLE.
//           Written only for a picture with such a size.
extern const Ov_Save_Object_Method save_image;    // "save_image"
extern const Ov_Load_Method load_image_method;    // "load_image"
extern const Ov_Load_Method load_image1_method;   // "load_image1"
extern const Ov_Load_Method load_image2_method;   // "load_image2"
extern const Ov_Save_Object_Method save_widget;   // "save_widget"
extern const Ov_Load_Method load_widget_method;   // "load_widget"
extern const Ov_Load_Method load_widget1_method;  // "load_widget1"

// The record of a group the user made (Group): the standard group record as long as the group
// has nothing the standard record cannot keep; a group whose guide flag differs from its
// prototype's is written as
//   GROUP1  the standard group record's lines (the prototype, its slots to save, the parts),
//           followed for the guide flag by a flag that is true when the value is not the
//           prototype's, and the value then.
// The shell gives the group prototype save_group; GROUP1 is read by load_group1_method.
extern const Ov_Save_Object_Method save_group;    // "save_group"
extern const Ov_Load_Method load_group1_method;   // "load_group1"

// Makes the prototypes and entries above, fills Image_Proto and Line_Proto, and registers with
// the default context, in order: the key holders' record, IMAGE, IMAGE1, IMAGE2 and
// "IMAGE_TYPE", "LINE", "ARROW_LINE", "RECTANGLE", "TEXT" and "TEXT1", the default font's table
// entry with the FONT record, "ARC" and "ARC1", "STRING", the WIDGET and WIDGET1 records,
// "NUMBER", "CHECK", "RADIO", "BUTTON", the TIME record, "WINDOW_VIEW", "REGION" and the GROUP1
// record. Needs the toolkit started with the widgets, the events' prototypes, the editor's and
// the shell's key holders.
void init_object_prototypes();
// Destroys what init_object_prototypes made and puts back what Image_Proto and Line_Proto
// held before it.
void cleanup_object_prototypes();
