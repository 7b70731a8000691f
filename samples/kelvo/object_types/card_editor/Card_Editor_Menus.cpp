/*
 * Builds the card editor's menus out of command prototypes and keeps a handle to what it makes.
 * Each menu has its own builder, which makes the entries through small helpers and hands their
 * list to Menu, the step that wraps them in a command. The helpers record the objects in
 * made_objects as they go, entries before their menu, and the clean-up walks that record
 * backwards.
 */
#include "object_types/card_editor/Card_Editor_Menus.h"

#include <initializer_list>
#include <vector>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "graphics/Ov_Formula_Makers.h"
#include "object_types/card_editor/Card_Editor_Commands.h"
#include "object_types/card_editor/Card_Editor_Formulas.h"
#include "objects/Ov_Lenient_Reads.h"
#include "shell/Command_Prototypes.h"
#include "shell/Edit_Menu_Prototypes.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Every menu and entry made, for the clean-up.
std::vector<Ov_Object> made_objects;

// Creates and records in one step, so the clean-up reaches the entry even when the caller keeps no
// handle to it.
Ov_Object Entry(const Ov_Object& prototype, const char* name = nullptr)
{
    made_objects.push_back(prototype.Create(name));
    return made_objects.back();
}

Ov_Object Plain(const char* name, const char* label)
{
    Ov_Object command = Entry(Ov_Command, name);
    command.Set(Ov_LABEL, Ov_Value(label));
    return command;
}

Ov_Object Separator()
{
    return Entry(Menu_Line_Command);
}

// The entry works on the selection of the editor whose menu bar ran it.
Ov_Object Selecting(const Ov_Object& prototype, const char* name = nullptr)
{
    Ov_Object command = Entry(prototype, name);
    // A formula in two steps, from the entry to its SAVED_OLD_OWNER and on to that object's
    // SELECTION_WIDGET. A fixed widget here would tie the shared entry to one window.
    command.Set(Ov_SELECTION_WIDGET, Ov_From_Part(Ov_SAVED_OLD_OWNER, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE);
    return command;
}

Ov_Value Entries(std::initializer_list<Ov_Object> entries)
{
    return Ov_Value_Of(Ov_List_Of_Objects(std::vector<Ov_Object>(entries)));
}

Ov_Object Menu(const char* name, const char* label, const Ov_Value& entries)
{
    Ov_Object menu = Plain(name, label);
    menu.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE).Set(Ov_ITEMS, entries, Ov_SET_MAY_CREATE);
    return menu;
}

Ov_Object Card_Menu()
{
    Ov_Object new_card = Plain("new_window", "New Card");
    Ov_Object delete_card = Plain("delete_card", "Delete Card");
    for (Ov_Object* never : {&new_card, &delete_card})
        never->Set(Ov_ACTIVE, false);
    Ov_Object close = Plain("hide_window", "Close");
    // Hiding a window is no edit to undo, so Close is marked like the menus to stay out of the
    // history.
    close.Set(Ov_DO_METHOD, Ov_Value(hide_editor_window)).Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    return Menu("Card Creator Menu", "Card", Entries({new_card, delete_card, Separator(), close}));
}

// For commands that a maker function returns complete: they do not pass through Entry, so without
// this the clean-up would miss them.
Ov_Object Kept(const Ov_Object& entry)
{
    made_objects.push_back(entry);
    return entry;
}

Ov_Object Edit_Menu(const Card_Editor_Menu_Parts& parts)
{
    return Menu("Card Edit Menu", "Edit",
                Entries({Entry(Undo_Command, "undo"), Entry(Redo_Command, "redo"), Separator(),
                         Selecting(Cut_Command, "cut"), Selecting(Copy_Command, "copy"),
                         Selecting(Paste_Command, "paste"), Selecting(Duplicate_Command, "duplicate"), Separator(),
                         Kept(make_highlight_item_command(parts.behavior_control)),
                         Kept(make_shuffle_deck_command()), Separator(), Selecting(Edit_Prop_Command),
                         Selecting(Edit_Font_Command)}));
}

Ov_Object Arrange_Menu(const Card_Editor_Menu_Parts& parts)
{
    // Control-h is the Edit menu's marking of objects here; the main window's Ungroup keeps it.
    Ov_Object ungroup = Selecting(Ungroup_Command);
    ungroup.Set(Ov_ACCELERATOR, false, Ov_SET_MAY_CREATE);
    Ov_Object gridding = Entry(Gridding);
    // Gridding acts on the main menu bar's object and not on a selection, so it is made with Entry
    // rather than Selecting.
    gridding.Set(Ov_OPERATES_ON, parts.menubar, Ov_SET_MAY_CREATE);
    return Menu("Arrange Menu", "Arrange",
                Entries({Selecting(To_Top_Command), Selecting(To_Bottom_Command), Separator(),
                         Selecting(Group_Command), ungroup, Separator(), gridding}));
}

}  // namespace

Ov_Value make_card_editor_menus(const Card_Editor_Menu_Parts& parts)
{
    Ov_Object card = Card_Menu();
    Ov_Object edit = Edit_Menu(parts);
    Ov_Object arrange = Arrange_Menu(parts);
    return Entries({card, edit, arrange});
}

void cleanup_card_editor_menus()
{
    // Newest first, so that a menu goes before the entries it lists. For the Card menu the order
    // is the menu, the separator, Close, Delete Card, New Card. An object that is already gone is
    // passed over.
    for (auto made = made_objects.rbegin(); made != made_objects.rend(); ++made)
        if (made->Is_Valid())
            made->Destroy();
    made_objects.clear();
}
