/*
 * Builds the pieces a dialog is put together from: groups, maps with their choosers, sample
 * drawings, commands and the window itself. Values travel by formula: a chooser's slot is computed
 * by the caller's `fetch`, its map reads it from the chooser, the box reads it from the map, and
 * groups further out or in pass it on with Ov_From_Owner or Ov_From_Part. Many formulas therefore
 * find their value once the object is a part of an owner, or beside a sibling, that has the slot
 * they name. Right_Column takes the commands made by Apply_Command and Close_Command as its
 * buttons.
 */
#include "object_types/types/Dialog_Parts_internal.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Apply_Dialog_Methods.h"
#include "object_types/types/Dialog_Formulas.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Style_Naming.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace dialog_parts {

// The order of the calls matters: Destroy_All relies on a prototype being kept before any kept
// instance of it. Returning the handle lets a caller keep and use a new prototype in one
// expression.
Ov_Object Kept_Prototypes::Keep(const Ov_Object& prototype)
{
    prototypes.push_back(prototype);
    return prototype;
}

void Kept_Prototypes::Destroy_All()
{
    // Backwards, so that an instance goes before the prototype it was made from. A null handle in
    // the list is passed over.
    for (auto prototype = prototypes.rbegin(); prototype != prototypes.rend(); ++prototype)
        if (prototype->Is_Valid())
            prototype->Destroy();
    // With the list empty, a second call does nothing and the object can collect prototypes again.
    prototypes.clear();
}

Ov_Value Style_Value(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

namespace {

// The default-constructed Ov_Style stands for no fill, so what lies under the frame stays visible
// inside the line.
Ov_Object Frame_Rectangle(const Ov_Style& line)
{
    Ov_Object frame = Ov_Rectangle.Create();
    frame.Set(Ov_LINE_STYLE, Style_Value(line)).Set(Ov_FILL_STYLE, Style_Value(Ov_Style()));
    return frame;
}

// The owner's LINE_SLOT, and FILL_SLOT too for a sample that shows a fill.
void Follow_Owner_Styles(Ov_Object& object, bool filled)
{
    // FILL_SLOT is left off an unfilled group, so that it never asks its owner for a slot a dialog
    // without a fill need not have.
    if (filled)
        object.Set(FILL_SLOT, Ov_From_Owner(FILL_SLOT), Ov_SET_MAY_CREATE);
    object.Set(LINE_SLOT, Ov_From_Owner(LINE_SLOT), Ov_SET_MAY_CREATE);
}

// The group carries the style slots itself because its parts read them with Ov_From_Owner, which
// looks one level up. In Right_Column a style passes from the column's owner to the column, the
// sample box, this group and then the square or arrow; a group left out of that chain would cut
// the sample off from the choice.
Ov_Object Sample(bool filled)
{
    Ov_Object column = Sized_By_Parts(Ov_Group);
    column.Set(Ov_TOP, Ov_Center_Y_Is_Center_Of_Owner)
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_LEFT_OFFSET, 10)
        .Set(Ov_RIGHT_OFFSET, 10)
        .Set(Ov_V_SPACING, 10);
    Follow_Owner_Styles(column, filled);
    Ov_Object square = Ov_Rectangle.Create();
    square.Set(Ov_WIDTH, 50)
        .Set(Ov_HEIGHT, filled ? 50 : 40)
        .Set(Ov_LINE_STYLE, Ov_From_Owner(LINE_SLOT));
    if (filled)
        square.Set(Ov_FILL_STYLE, Ov_From_Owner(FILL_SLOT));
    else
        square.Set(Ov_FILL_STYLE, Style_Value(Ov_Style()));
    Ov_Object arrow = Ov_Arrow_Line.Create();
    arrow.Set(Ov_WIDTH, 50)
        .Set(Ov_HEIGHT, 50)
        .Set(Ov_HEAD_LENGTH, 10)
        .Set(Ov_HEAD_WIDTH, 6)
        .Set(Ov_LINE_STYLE, Ov_From_Owner(LINE_SLOT));
    column.Add_Part(square).Add_Part(arrow);
    return column;
}

}  // namespace

// Both sizes are formulas, so parts added after this call still count and the caller need not set
// a size again.
Ov_Object Sized_By_Parts(const Ov_Object& prototype, const char* name)
{
    Ov_Object object = prototype.Create(name);
    object.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    return object;
}

// Takes its size from its owner, so an owner that uses it must not compute that size from its
// parts, or the two would depend on each other.
Ov_Object Border()
{
    Ov_Object border = Border_Rectangle.Create();
    border.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray));
    return border;
}

Ov_Object Make_Feedback_Prototype()
{
    Ov_Object feedback = Ov_Group.Create("selection feedback");
    // Null in the prototype; Choice_Box sets it to the chooser on the instance it makes, so that
    // one prototype can serve several boxes.
    feedback.Add(Ov_OPERATES_ON, Ov_Object());
    feedback.Set(Ov_LEFT, feedback_left)
        .Set(Ov_TOP, feedback_top)
        .Set(Ov_WIDTH, feedback_width)
        .Set(Ov_HEIGHT, feedback_height);
    Ov_Object outer = Frame_Rectangle(Ov_Line_2);
    outer.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    Ov_Object inner = Frame_Rectangle(Ov_White);
    // Starts at 2, 2, where the 2-pixel line of the outer frame ends, so that the white line runs
    // just inside the black one and the mark shows on dark and light items alike.
    inner.Set(Ov_LEFT, 2).Set(Ov_TOP, 2).Set(Ov_WIDTH, feedback_inside_width).Set(Ov_HEIGHT, feedback_inside_height);
    feedback.Add_Part(outer).Add_Part(inner);
    return feedback;
}

Ov_Object Item_Square(const char* name, int width, int height)
{
    Ov_Object square = Ov_Rectangle.Create(name);
    // The rectangle is itself the map's item, so ITEM is in its own slot and Ov_Same_As reads it
    // there. The map's items must be style values, as Style_List makes them.
    square.Set(Ov_WIDTH, width)
        .Set(Ov_HEIGHT, height)
        .Set(Ov_LINE_STYLE, Style_Value(Ov_Black))
        .Set(Ov_FILL_STYLE, Ov_Same_As(Ov_ITEM));
    return square;
}

Ov_Object Line_Sample_Item(const char* name, int width, int height)
{
    Ov_Object item = Ov_Group.Create(name);
    item.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    Ov_Object back = Ov_Rectangle.Create();
    // Added before the line, so that the white fill lies under it.
    back.Set(Ov_WIDTH, width)
        .Set(Ov_HEIGHT, height)
        .Set(Ov_LINE_STYLE, Style_Value(Ov_Black))
        .Set(Ov_FILL_STYLE, Style_Value(Ov_White));
    Ov_Object line = Ov_Line.Create();
    // Integer halves: a card 25 wide and 40 high gets a line at x = 12 from y = 5 to y = 35. The
    // height must be above 10 for the line to run downwards. ITEM is read from the owner here,
    // since the map puts it on the group and not on the line.
    line.Set(Ov_X1, width / 2)
        .Set(Ov_Y1, 5)
        .Set(Ov_X2, width / 2)
        .Set(Ov_Y2, height - 5)
        .Set(Ov_LINE_STYLE, Ov_From_Owner(Ov_ITEM));
    item.Add_Part(back).Add_Part(line);
    return item;
}

Ov_Object Row_Map(const Ov_Value& items, int spacing, const Ov_Object& item_prototype)
{
    Ov_Object map = Ov_Map.Create();
    map.Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE)
        .Set(Ov_H_SPACING, spacing, Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, items)
        .Set(Ov_ITEM_PROTOTYPE, item_prototype);
    return map;
}

Ov_Value Style_List(const std::vector<Ov_Style>& styles)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Style& style : styles)
        list.Add(Style_Value(style));
    return Ov_Value(list.To_Wrapper());
}

// The same `key` names two levels, the map within the box and the chooser within the map, so one
// formula, Ov_From_Part(key, slot), serves both. The path is `fetch` on the chooser, then the
// map's `slot`, then the box's. The map passed in becomes a part itself, not an instance of it, so
// each box needs a map of its own.
Ov_Object Choice_Box(Ov_Slot_Key key, Ov_Slot_Key slot, Ov_Object map, const Ov_Formula& fetch, int first_choice,
                     const Ov_Object& feedback_prototype)
{
    Ov_Object box = Sized_By_Parts(Ov_Group);
    box.Set(slot, Ov_From_Part(key, slot), Ov_SET_MAY_CREATE);
    Ov_Object chooser = Ov_Choice_Interactor.Create();
    chooser.Set(Ov_HOW_SET, Ov_CHOICE_SET, Ov_SET_MAY_CREATE);
    // A choice only prepares what Apply will do: it changes nothing in the drawing, so it
    // stays out of the undo history.
    chooser.Get_Object(Ov_COMMAND).Set(Ov_IMPLEMENTATION_PARENT, true);
    map.Set(slot, Ov_From_Part(key, slot), Ov_SET_MAY_CREATE);
    map.Add_Part(key, chooser);
    // The chooser's VALUE is one of the map's graphical items, not the style in that item's ITEM.
    // The map must therefore have its ITEMS and ITEM_PROTOTYPE before this call, and enough items
    // to reach `first_choice`.
    const Ov_Value_List items(map.Get(Ov_GRAPHICAL_PARTS));
    chooser.Set(Ov_VALUE, items.Get_Nth(first_choice));
    chooser.Set(slot, fetch, Ov_SET_MAY_CREATE);
    box.Add_Part(key, map);
    // Made last, since it needs the finished chooser, and added after the map so that the frame is
    // drawn over the items.
    Ov_Object feedback = feedback_prototype.Create();
    feedback.Set(Ov_OPERATES_ON, chooser);
    box.Add_Part(feedback);
    return box;
}

Ov_Object Section_Column()
{
    Ov_Object column = Sized_By_Parts(Ov_Group);
    column.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_H_ALIGN, Ov_LEFT_ALIGN)
        .Set(Ov_LEFT_OFFSET, 10)
        .Set(Ov_TOP_OFFSET, 10)
        .Set(Ov_RIGHT_OFFSET, 10)
        .Set(Ov_BOTTOM_OFFSET, 10)
        .Set(Ov_V_SPACING, 5);
    return column;
}

Ov_Object Label(const char* text)
{
    Ov_Object label = Ov_Text.Create();
    label.Set(Ov_TEXT, text);
    return label;
}

// Must be added to a group that has a part COLOR_SRC, for the width, and a COLOR_SLOT, for the
// name. The slot is handed from that group to the row and on to the name's text, whose TEXT is
// worked out by name_of_color.
Ov_Object Title_Row(const char* title)
{
    Ov_Object row = Ov_Group.Create();
    row.Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_V_ALIGN, Ov_BOTTOM_ALIGN)
        .Set(Ov_H_SPACING, 10)
        .Set(Ov_WIDTH, Ov_From_Sibling(COLOR_SRC, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(COLOR_SLOT, Ov_From_Owner(COLOR_SLOT), Ov_SET_MAY_CREATE);
    Ov_Object name = Ov_Text.Create();
    name.Set(COLOR_SLOT, Ov_From_Owner(COLOR_SLOT), Ov_SET_MAY_CREATE)
        .Set(Ov_TEXT, name_of_color)
        .Set(Ov_FONT, Ov_Font(0, false, false, false, 0).To_Wrapper());
    // The title goes in first, so the horizontal layout puts it left of the colour's name; the key
    // PART lets other code reach it.
    row.Add_Part(PART, Label(title));
    row.Add_Part(name);
    return row;
}

Ov_Object Dialog_Window(const char* name, const char* title, const Ov_Object& undo_handler)
{
    Ov_Object window = Ov_Window.Create(name);
    // VISIBLE is false from the start, so adding the window to Ov_Screen does not yet show it.
    window.Set(Ov_TITLE, title)
        .Set(Ov_UNDO_HANDLER, undo_handler, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, false)
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(destroy_dialog));
    return window;
}

Ov_Object Right_Column(Ov_Slot_Key height_from, bool filled, const Ov_Object& apply, const Ov_Object& close)
{
    Ov_Object column = Ov_Group.Create();
    // The height comes from a sibling and not from the parts: the sample box below fills what
    // height is left in this column, so a height computed from the parts would depend on itself.
    column.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_V_SPACING, 10)
        .Set(Ov_BOTTOM_OFFSET, 10)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_From_Sibling(height_from, Ov_HEIGHT));
    Follow_Owner_Styles(column, filled);
    Ov_Object sample_box = Ov_Group.Create();
    // The width comes from the sample alone. Ov_Width_Of_Parts would also count the border, which
    // takes its own width from this box, and the two would go round in a circle.
    sample_box.Set(Ov_WIDTH, Ov_From_Part(PALETTE, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_Fill_To_Rest_Of_Height);
    Follow_Owner_Styles(sample_box, filled);
    // Goes in before the sample, so that its grey fill lies behind the square and the arrow.
    sample_box.Add_Part(Border());
    sample_box.Add_Part(PALETTE, Sample(filled));
    Ov_Object buttons = Button_Panel.Create();
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    // The button panel takes the commands as its items, in this order: Apply, then Close.
    items.Add(Ov_Value(apply.To_Wrapper())).Add(Ov_Value(close.To_Wrapper()));
    buttons.Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray)).Set(Ov_ITEMS, Ov_Value(items.To_Wrapper()));
    column.Add_Part(sample_box);
    column.Add_Part(buttons);
    return column;
}

Ov_Object Close_Command(const Ov_Object& window)
{
    Ov_Object close = Ov_Command.Create();
    close.Set(Ov_LABEL, "Close")
        .Set(Ov_OPERATES_ON, window, Ov_SET_MAY_CREATE)
        .Set(Ov_IMPLEMENTATION_PARENT, true)
        .Set(Ov_DO_METHOD, Ov_Value(close_dialog));
    return close;
}

// The slots for the guide objects and toolbar values start as false or null and give the do, undo
// and redo methods a place on the command to keep their state. PALETTE and MENUBAR are plain slots
// that refer to the window and the menu bar; neither becomes a part of the command.
Ov_Object Apply_Command(const char* name, const Ov_Object& window, const Ov_Object& menubar, int dialog)
{
    Ov_Object apply = Ov_Command.Create(name);
    apply.Set(Ov_LABEL, "Apply")
        .Set(Ov_DO_METHOD, Ov_Value(apply_dialog_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(apply_dialog_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(apply_dialog_redo))
        .Set(Ov_ACTIVE, apply_active)
        .Set(PALETTE, window, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTION_WIDGET, Ov_From_Part(MENUBAR, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(OLD_GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(TOOLBAR, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(OLD_TOOLBAR_VALUE, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(NEW_TOOLBAR_VALUE, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(DIALOG, dialog, Ov_SET_MAY_CREATE);
    Ov_Object event = Change_Property_Event.Create();
    // The event repeats the command's own values: what the command has in these three slots shows
    // through its owner, so they need setting in one place.
    for (Ov_Slot_Key key : {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE})
        event.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    Ov_Value_List slots = Ov_Value_List::New_Empty_List();
    // Slot keys are stored as plain integers, in a list because one Apply can change both styles.
    slots.Add(Ov_Value(int{Ov_LINE_STYLE})).Add(Ov_Value(int{Ov_FILL_STYLE}));
    event.Set(Ov_SLOT_FOR_VALUE, Ov_Value(slots.To_Wrapper()), Ov_SET_MAY_CREATE);
    // An object here, where Close_Command has true, so Apply is recorded. Adding the event as a
    // part also makes the command its owner, which the Ov_From_Owner formulas above need.
    apply.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return apply;
}

}  // namespace dialog_parts
