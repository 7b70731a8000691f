/*
 * Keeps a deck, its flip book, its row of buttons and its stand-alone control in step. The
 * formulas compute one slot from others, and a few also write slots or move parts while they run.
 * A flip goes from an arrow's command up to the row, on to the deck, and ends in the deck's VALUE;
 * the command keeps what undo and redo need. Follow_Original and Remove_If_Destroyed share the
 * control: the first places it while it has an owner, the second detaches it or adds it back.
 */
#include "object_types/types/Page_Flip_Formulas.h"

#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

// The deck of a command of a row of page-flip buttons.
Ov_Object Deck_Of_Command(const Ov_Object& command)
{
    return Ov_Lenient_Object(command.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ), Ov_OPERATES_ON);
}

// Besides answering, this repairs the book it runs on. Its writes are guarded by tests, so a book
// already in order is left untouched when the formula runs again.
bool Flip_Book_Parts_Watcher(Ov_Object& self)
{
    const Ov_Value& held = self.Get(EMPTY_PART, Ov_QUIET_READ);
    Ov_Object sign = Ov_Object_In(held);
    if (!sign.Is_Valid())
        return false;
    int index = Ov_Lenient_Int(self, Ov_VALUE);
    Ov_Value_List pages = Ov_Lenient_List(self, Ov_FLIP_BOOK_PARTS);
    int count = pages.Length();
    if (count == 0) {
        if (!sign.Get_Owner(Ov_QUIET_READ).Is_Valid())
            self.Set_Part(EMPTY_PART, sign, 1);
        if (index != 0)
            self.Set(Ov_VALUE, 0);
        return false;
    }
    // A single page is either the sign, which leaves nothing to flip, or the one card left; index
    // 0 is the only one that fits both.
    if (count == 1) {
        if (index != 0)
            self.Set(Ov_VALUE, 0);
        return !(Ov_Object_In(pages.Get_First()) == sign);
    }
    // With 3 pages an index of 3 becomes 0, while 2 stays.
    if (index >= count)
        self.Set(Ov_VALUE, 0);
    // The sign is one of the pages exactly while it is a part of the flip book; asking its
    // owner spares a search of the pages on every change of a long deck.
    if (sign.Get_Owner(Ov_QUIET_READ) == self) {
        sign.Detach_From_Owner();
        // Stored again as a plain value, so that the read of EMPTY_PART at the top still finds the
        // sign when the pages run out.
        self.Set(EMPTY_PART, sign, Ov_SET_MAY_CREATE);
    }
    return true;
}

bool Flip_Book_Active(Ov_Object& self)
{
    Ov_Object row = self.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
    return row.Is_Valid() && Whole_Or_Object_Truth(Ov_Lenient_Object(Ov_Lenient_Object(row, Ov_OPERATES_ON), FLIP_BOOK), Ov_ACTIVE);
}

// The picture follows the deck's ACTIVE, whereas Toggle_Lid writes its ACTIVE_2.
Ov_Wrapper* Lid_Is_Open(Ov_Object& self)
{
    Ov_Slot_Key picture = Whole_Or_Object_Truth(Deck_Of_Command(self), Ov_ACTIVE) ? Ov_VALUE_1 : Ov_VALUE_2;
    return Ov_Lenient_Object(self, picture).To_Wrapper();
}

// Tests the same flag as Select_Flip_Command, so the arrows' colour and what they do change
// together.
Ov_Wrapper* Select_Flip_Color(Ov_Object& self)
{
    return (Whole_Or_Object_Truth(self, RESHUFFLE_ACTIVE) ? Ov_Motif_Light_Green : Ov_Motif_Gray).To_Wrapper();
}

Ov_Wrapper* Select_Flip_Command(Ov_Object& self)
{
    Ov_Slot_Key command = Whole_Or_Object_Truth(self, RESHUFFLE_ACTIVE) ? RESHUFFLE_COMMAND : FLIP_COMMAND;
    return Ov_Lenient_Object(self, command).To_Wrapper();
}

bool Satellite_Cut_Inactive(Ov_Object& self)
{
    // The validity test comes first because a missing owner and a missing satellite are both null
    // objects, which could otherwise compare equal.
    Ov_Object arrows = self.Get_Owner(Ov_LENIENT_READ);
    return arrows.Is_Valid() && Ov_Lenient_Object(Ov_Lenient_Object(arrows, Ov_OPERATES_ON), SATELLITE_OBJECT) == arrows;
}

int Expand_Shuffle_Size(Ov_Object& self)
{
    // The type is tested before the conversion; a slot that holds no look gives 1.
    const Ov_Value& look = self.Get(Ov_WIDGET_LOOK, Ov_LENIENT_READ);
    return Ov_Widget_Look::Holds_Type(look) && Ov_Widget_Look(look) == Ov_WINDOWS_LOOK ? 2 : 1;
}

// PARENT_VISIBLE is written by Follow_Original from the deck's VISIBLE, so a hidden deck hides its
// control too.
bool Merge_Flip_Visible(Ov_Object& self)
{
    return Whole_Or_Object_Truth(self, PARENT_VISIBLE) && Whole_Or_Object_Truth(self, SUB_VISIBLE);
}

bool On_A_Card_Face(const Ov_Object& control)
{
    return control.Get(VIEWER_OBJECT, Ov_LENIENT_READ).Is_Valid();
}

// Restacks the control directly below the deck when it lies above it in their owner.
void Keep_Below(const Ov_Object& control, const Ov_Object& deck, const Ov_Object& group)
{
    Ov_Value_List parts = Ov_Lenient_List(group, Ov_GRAPHICAL_PARTS);
    if (!parts.Has_Data() || !parts.Find(control.To_Wrapper()))
        return;
    // The search goes on from the control's own place, so it finds the deck only if the deck comes
    // later in the list, which means above. For parts (control, deck) nothing moves; for (deck,
    // control) the control is moved. The owner test leaves out a deck nested deeper in the group,
    // which is no sibling to be stacked against.
    bool deck_above = parts.Find_From_Current(deck.To_Wrapper());
    if (!deck_above && deck.Get_Owner(Ov_LENIENT_READ) == control.Get_Owner(Ov_LENIENT_READ))
        Ov_Move_Object(control, deck, false);
}

// The answer is only LEFT; the owner, stacking order, TOP and PARENT_VISIBLE are changed on the
// way. A control without an owner is not adopted here: Remove_If_Destroyed does that.
int Follow_Original(Ov_Object& self)
{
    if (On_A_Card_Face(self) || !self.Get_Owner(Ov_LENIENT_READ).Is_Valid())
        return Ov_Lenient_Int(self.Get_Prototype(), Ov_LEFT);
    Ov_Object deck = Ov_Lenient_Object(self, Ov_OPERATES_ON);
    Ov_Object group = find_window_group(deck);
    if (!deck.Is_Valid() || !group.Is_Valid())
        return 0;
    // The control must belong to the group before Keep_Below, which looks for it among the group's
    // parts, and before TOP and LEFT are given in the group's coordinates.
    if (!(self.Get_Owner(Ov_LENIENT_READ) == group)) {
        self.Detach_From_Owner();
        group.Add_Part(self);
    }
    Keep_Below(self, deck, group);
    self.Set(PARENT_VISIBLE, Whole_Or_Object_Truth(deck, Ov_VISIBLE));
    int x = Ov_Lenient_Int(deck, Ov_LEFT), y = Ov_Lenient_Int(deck, Ov_TOP);
    Ov_Translate_Coordinates(deck.Get_Owner(Ov_LENIENT_READ), x, y, group, x, y);
    // A deck at (40, 20) in the group, 100 wide and 60 high, with a control 30 wide, gives TOP 20
    // + 60 + 5 = 85 and LEFT 40 + 100 - 30 = 110.
    self.Set(Ov_TOP, y + Ov_Lenient_Int(deck, Ov_HEIGHT) + 5);
    return x + Ov_Lenient_Int(deck, Ov_WIDTH) - Ov_Lenient_Int(self, Ov_WIDTH);
}

// Run for its effect on the owner; the answer carries nothing. A control whose deck is null stays
// where it is.
bool Remove_If_Destroyed(Ov_Object& self)
{
    Ov_Object deck = Ov_Lenient_Object(self, Ov_OPERATES_ON);
    if (On_A_Card_Face(self) || !deck.Is_Valid())
        return false;
    Ov_Object group = find_window_group(deck);
    bool placed = self.Get_Owner(Ov_LENIENT_READ).Is_Valid();
    if (!group.Is_Valid()) {
        if (placed)
            self.Detach_From_Owner();
    } else if (!placed && Ov_Lenient_Object(deck, SATELLITE_OBJECT) == self) {
        // Only the control the deck still names comes back, so one that has been replaced stays
        // out.
        group.Add_Part(self);
    }
    return false;
}

void Flip_Book_Do(Ov_Object command)
{
    Ov_Object deck = Deck_Of_Command(command);
    if (!deck.Is_Valid())
        return;
    command.Set(Ov_OBJECT_MODIFIED, deck);
    int index = Ov_Lenient_Int(deck, Ov_VALUE);
    command.Set(Ov_OLD_VALUE, index);
    // On entry the command's VALUE holds the arrow, and further down it is overwritten with the
    // new index, so the direction has to be read first.
    index += Whole_Or_Object_Truth(Ov_Lenient_Object(command, Ov_VALUE), Ov_VALUE) ? 1 : -1;
    int pages = Ov_Lenient_List(Ov_Lenient_Object(deck, FLIP_BOOK), Ov_FLIP_BOOK_PARTS).Length();
    // One correction is enough, as a flip moves an index within the pages by one. With 5 pages, 4
    // + 1 = 5 becomes 0 and 0 - 1 = -1 becomes 4.
    if (index < 0)
        index += pages;
    else if (index >= pages)
        index -= pages;
    command.Set(Ov_VALUE, index);
    deck.Set(Ov_VALUE, index);
}

// Uses the deck recorded by Flip_Book_Do rather than the button's present row, so undo and redo
// reach the deck that was flipped. Without a valid deck nothing happens.
void Give_Index(const Ov_Object& command, Ov_Slot_Key index)
{
    Ov_Object deck = Ov_Lenient_Object(command, Ov_OBJECT_MODIFIED);
    if (deck.Is_Valid())
        deck.Set(Ov_VALUE, command.Get(index, Ov_LENIENT_READ));
}

void Flip_Book_Undo(Ov_Object command)
{
    Give_Index(command, Ov_OLD_VALUE);
}

void Flip_Book_Redo(Ov_Object command)
{
    Give_Index(command, Ov_VALUE);
}

// Records neither the deck nor the old state on the command, which leaves nothing for an undo to
// work from.
void Toggle_Lid(Ov_Object command)
{
    Ov_Object deck = Deck_Of_Command(command);
    if (deck.Is_Valid())
        deck.Set(Ov_ACTIVE_2, !Whole_Or_Object_Truth(deck, Ov_ACTIVE_2));
}

Ov_Object_Method::Wrapper flip_book_do_wrapper(Flip_Book_Do, "flip_book_do");
Ov_Object_Method::Wrapper flip_book_undo_wrapper(Flip_Book_Undo, "flip_book_undo");
Ov_Object_Method::Wrapper flip_book_redo_wrapper(Flip_Book_Redo, "flip_book_redo");
Ov_Object_Method::Wrapper toggle_lid_wrapper(Toggle_Lid, "toggle_lid");

}  // namespace

// The search starts at the owner, so an object that is itself a window group does not count as its
// own. Running out of owners ends the loop with the null object.
Ov_Object find_window_group(const Ov_Object& object)
{
    Ov_Object holder = object.Get_Owner(Ov_LENIENT_READ);
    while (holder.Is_Valid() && !Whole_Or_Object_Truth(holder, WINDOW_GROUP))
        holder = holder.Get_Owner(Ov_LENIENT_READ);
    return holder;
}

Ov_Formula flip_book_parts_watcher(Flip_Book_Parts_Watcher, "flip_book_parts_watcher");
Ov_Formula flip_book_active(Flip_Book_Active, "flip_book_active");
Ov_Formula lid_is_open(Lid_Is_Open, "lid_is_open");
Ov_Formula select_flip_color(Select_Flip_Color, "select_flip_color");
Ov_Formula select_flip_command(Select_Flip_Command, "select_flip_command");
Ov_Formula satellite_cut_inactive(Satellite_Cut_Inactive, "satellite_cut_inactive");
Ov_Formula expand_shuffle_size(Expand_Shuffle_Size, "expand_shuffle_size");
Ov_Formula merge_flip_visible(Merge_Flip_Visible, "merge_flip_visible");
Ov_Formula follow_original(Follow_Original, "follow_original");
Ov_Formula remove_if_destroyed(Remove_If_Destroyed, "remove_if_destroyed");
// Globals of one source file are initialised in order of definition, so the wrappers above exist
// before these methods take their addresses.
const Ov_Object_Method flip_book_do(&flip_book_do_wrapper, Flip_Book_Do);
const Ov_Object_Method flip_book_undo(&flip_book_undo_wrapper, Flip_Book_Undo);
const Ov_Object_Method flip_book_redo(&flip_book_redo_wrapper, Flip_Book_Redo);
const Ov_Object_Method toggle_lid(&toggle_lid_wrapper, Toggle_Lid);
