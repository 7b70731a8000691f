/*
 * Builds the prototype objects for cards, card views, decks and page-flip controls, and installs
 * three hooks that other parts of the program call. Init runs the Make functions in dependency
 * order; they pass results on through shared handles such as Empty_Sign, Flip_Arrows_Panel and
 * Page_Flip_Buttons, so a handle must be filled before a later function reads it. Behaviour comes
 * mostly from formulas in slots: a deck or control holds the state, and the buttons and commands
 * inside it read that through their owners. Create and copy demons finish what instances need
 * beyond inheritance. Cleanup destroys the prototypes in reverse and puts the earlier handles
 * back.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Card_Prototypes.h"

#include <utility>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "commands/editing/Ov_Drop_Targets.h"
#include "editor/Drawing_Area.h"
#include "editor/Duplicate_Behaviors.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "editor/System_Image.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Group.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Demons.h"
#include "object_types/types/Card_Formulas.h"
#include "objects/Ov_Lenient_Reads.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Object_Visibility.h"
#include "object_types/types/Deck_Drops.h"
#include "object_types/types/Deck_Formulas.h"
#include "object_types/types/Deck_Shuffle.h"
#include "object_types/types/Page_Flip_Events.h"
#include "object_types/types/Page_Flip_Formulas.h"
#include "object_types/base/Widget_Value_Formulas.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Measuring.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// Assigned by Make_Flip_Arrows and then placed inside Page_Flip_Buttons, which is itself the
// prototype for the button rows of both the deck and the stand-alone control.
Ov_Object Flip_Arrows_Panel;
Ov_Object Page_Flip_Buttons;
Ov_Style Purple_Line_Style;

namespace {

// What the handles and hooks held before init_card_prototypes (nothing in the program; a
// test's bare prototypes), put back by the cleanup.
Ov_Object earlier_deck, earlier_card, earlier_card_view;
Find_Selection_Widget_Procedure* earlier_find_selection_widget = nullptr;
Page_Flip_Events_Procedure* earlier_page_flip_events = nullptr;
Ov_Shown_Elsewhere_Test earlier_shown_elsewhere = nullptr;

// The events of a stand-alone page-flip control's shuffle button and flip arrows, as the
// duplication of behaviours takes them.
Page_Flip_Event_Pair page_flip_events_of(const Ov_Object& control)
{
    // The order matters: the shuffle event comes first in the pair, the arrows' select event
    // second.
    return {page_flip_shuffle_event(control), page_flip_select_event(control)};
}

// Makes a new list on every call, so two slots filled through this function start with separate
// lists.
Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

Ov_Value Picture(const char* file_name)
{
    return Ov_Value(find_system_image(file_name).To_Wrapper());
}

// A picture object of one of the program's images, drawn in black.
Ov_Object Picture_Object(const char* name, const char* file_name)
{
    Ov_Object picture = Ov_Bitmap.Create(name);
    picture.Set(Ov_IMAGE, Picture(file_name)).Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    return picture;
}

// A command that marks growing as inactive for its owner's selection handles.
Ov_Object No_Growing()
{
    // A new command object on every call, because the callers add it as a part under
    // Ov_INACTIVE_COMMANDS, and a part belongs to one owner.
    Ov_Object commands = Ov_Command.Create();
    commands.Add(Ov_GROW_INACTIVE, true);
    return commands;
}

// The event instance that records a command: its slots follow the command's.
Ov_Object Recording_Event(const Ov_Object& event_kind, std::initializer_list<Ov_Slot_Key> followed)
{
    // The followed slots are formulas reading the event's owner, so they give the command's values
    // only once the event is a part of that command. The callers attach it under
    // Ov_IMPLEMENTATION_PARENT for this reason.
    Ov_Object event = event_kind.Create();
    for (Ov_Slot_Key key : followed)
        event.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
    return event;
}

// Packs slot keys as a list value. Each key is stored as a plain int, so whoever reads the list
// has to read ints.
Ov_Value Keys(std::initializer_list<Ov_Slot_Key> keys)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (Ov_Slot_Key key : keys)
        list.Add(int{key});
    return Ov_Value(list.To_Wrapper());
}

// The object's demon set, copied, with its own create and copy demons.
void Give_Demons(Ov_Object& object, Ov_Object_Demon create, Ov_Object_Demon copy)
{
    // Works on a copy, so the demon set the object held before is not changed for anything else
    // that uses it. Only the create and copy demons are replaced; the other demons in the set stay
    // as they were.
    Ov_Demon_Set demons = object.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, create);
    demons.Set_Object_Demon(Ov_COPY_DEMON, copy);
    object.Set_Demons(demons);
}

// Builds the drawing area that holds a card's objects, with the visible region as a part of it.
// The region starts at 20, 20 with size 100 by 150, and those numbers decide both which objects a
// card shows and how large the card is.
void Make_Card_View()
{
    Ov_Object view = make_drawing_area("Card_View");
    Ov_Object region = Visible_Region.Create("Card_View");
    Ov_Value_List styles = Ov_Value_List::New_Empty_List();
    styles.Add(Ov_Value(LINE_STYLE_Holder.To_Wrapper())).Add(Ov_Value(FILL_STYLE_Holder.To_Wrapper()));
    // The region's line and fill are shown as styles: documents may give them nothing else.
    region.Set(Ov_LEFT, 20)
        .Set(Ov_TOP, 20)
        .Set(Ov_WIDTH, 100)
        .Set(Ov_HEIGHT, 150)
        .Add(TOOL_ITEM_VALUE, 2)
        .Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper(), Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_White.To_Wrapper(), Ov_SET_MAY_CREATE)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(VALUE_SLOTS, Ov_Value(styles.To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(Ov_SLOTS_TO_SAVE,
             Keys({Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_LINE_STYLE, Ov_FILL_STYLE, GUIDE_OBJECT}),
             Ov_SET_MAY_CREATE)
        .Set_Type_Check(Ov_LINE_STYLE, Ov_STYLE_TYPE_CHECK)
        .Set_Type_Check(Ov_FILL_STYLE, Ov_STYLE_TYPE_CHECK);
    // The region is a part of the view and also the value of VIEW_LOCATION below. Code that wants
    // the region reads that slot instead of searching the parts, and the card formulas must leave
    // the region out when they list the contents.
    view.Add_Part(region);
    view.Set(DIALOG, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(VIEWER, Ov_Object(), Ov_SET_MAY_CREATE)
        .Add(VIEW_LOCATION, region)
        .Set(BEHAVIOR_CONTROL, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_GROWING, false, Ov_SET_MAY_CREATE);
    Give_Demons(view, card_view_create_demon, card_view_copy_demon);
    Card_View = view;
}

// Builds the card as three nested layers: the card itself, an offset group of the card's size, and
// the aggregate that holds the instances. CONTENTS finds the objects to show, Ov_ITEMS turns them
// into instances, and Ov_GRAPHICAL_PARTS puts those in order. Ov_OPERATES_ON starts as null and
// has to be set to a card view before the card has a face to show.
void Make_Card()
{
    Ov_Object card = Ov_Group.Create("Card");
    card.Set(Ov_PRETEND_TO_BE_LEAF, true, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, card_view_width)
        .Set(Ov_HEIGHT, card_view_height)
        .Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Add(CONTENTS, find_visible_card_contents);
    // Added before the offset group, so it precedes the shown objects among the card's parts. Its
    // size follows the card's, which in turn comes from the visible region.
    Ov_Object background = Ov_Roundtangle.Create("card_view_background");
    background.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(GUIDE_OBJECT, get_guide_object, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, object_is_visible);
    card.Add_Part(background);
    Ov_Object offset = Ov_Group.Create("card offset group");
    offset.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(VALUE_SLOTS, Empty_List(), Ov_SET_MAY_CREATE);
    // The aggregate is shifted by minus the region's corner. With the region at 20, 20 it sits at
    // -20, -20, so an object at 35, 50 in the view appears at 15, 30 on the card. Its own size
    // follows its parts, while the offset group around it keeps the card's size.
    Ov_Object contents = Ov_Aggregate.Create("card contents");
    contents.Set(Ov_LEFT, card_view_left)
        .Set(Ov_TOP, card_view_top)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(VALUE_SLOTS, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, generate_card_items.Persistent_Constraint(), Ov_SET_MAY_CREATE)
        .Set(Ov_GRAPHICAL_PARTS, sort_card_items)
        .Set_Demon_Bits(Ov_GRAPHICAL_PARTS, 4);
    // The same key is used at two levels: VIEWER of the card is the offset group, and VIEWER of
    // that group is the contents aggregate. Reaching the instances from a card takes both steps.
    offset.Add_Part(VIEWER, contents);
    card.Add_Part(VIEWER, offset);
    card.Add_Part(Ov_INACTIVE_COMMANDS, No_Growing());
    Give_Demons(card, card_create_demon, card_copy_demon);
    Card = card;
}

// Builds the picture a flip book shows when it has no cards. Its list of slots to save is empty,
// and it is registered under a fixed name so that a saved sign can be matched to this prototype on
// loading; changing that name would break existing documents.
void Make_Empty_Sign()
{
    Empty_Sign = Picture_Object("Empty_Sign", "empty.gif");
    Empty_Sign.Add(TOOL_ITEM_VALUE, 2)
        .Set(Ov_SLOTS_TO_SAVE, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object), Ov_SET_MAY_CREATE);
    Ov_Default_Load_Save_Context.Add_Prototype("EMPTY_SIGN", Empty_Sign.To_Wrapper());
}

// Turns a copy of the panel's own command into the one that flips pages, with its own do, undo and
// redo methods. It reads Ov_COMMAND from the panel, so it must run while the panel still has that
// part.
Ov_Object Make_Flip_Command(const Ov_Object& panel)
{
    Ov_Object command = panel.Get_Object(Ov_COMMAND).Copy("flip_book_switch");
    command.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, flip_book_active, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(flip_book_do), Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_METHOD, Ov_Value(flip_book_undo), Ov_SET_MAY_CREATE)
        .Set(Ov_REDO_METHOD, Ov_Value(flip_book_redo), Ov_SET_MAY_CREATE);
    // The recording event copies the modified object and the old and new values from the command.
    // Ov_SLOT_FOR_VALUE then names Ov_VALUE as the slot those values belong to.
    Ov_Object event = Recording_Event(Change_Property_Event, {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE});
    event.Set(Ov_SLOT_FOR_VALUE, int{Ov_VALUE}, Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return command;
}

// Builds the panel with the left and right arrows. It carries two commands, one for flipping and
// one for reshuffling, and a formula in Ov_COMMAND picks between them. The undo handler is given
// to the reshuffle command only.
void Make_Flip_Arrows(const Ov_Object& undo_handler)
{
    Ov_Object panel = Button_Panel.Create("Page_Flip");
    panel.Add(RESHUFFLE_ACTIVE, false)
        .Set(Ov_FILL_STYLE, select_flip_color)
        .Set(Ov_ITEM_OFFSET, shrink_for_windows, Ov_SET_MAY_CREATE)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE);
    Ov_Object inactive = Ov_Command.Create();
    inactive.Add(Ov_GROW_INACTIVE, true).Add(Ov_GROUP_INACTIVE, true).Add(Ov_CLEAR_INACTIVE, true);
    inactive.Add(Ov_CUT_INACTIVE, satellite_cut_inactive);
    panel.Set_Part(Ov_INACTIVE_COMMANDS, inactive, Ov_SET_MAY_CREATE);
    // The arrows differ in their Ov_VALUE: true for left, false for right. Swapping these would
    // swap the meaning of the two pictures.
    Ov_Object left = Picture_Object("left", "left.gif");
    left.Add(Ov_VALUE, true);
    Ov_Object right = Picture_Object("right", "right.gif");
    right.Add(Ov_VALUE, false);
    Ov_Value_List arrows = Ov_Value_List::New_Empty_List();
    arrows.Add(Ov_Value(left.To_Wrapper())).Add(Ov_Value(right.To_Wrapper()));
    panel.Set(Ov_ITEMS, Ov_Value(arrows.To_Wrapper()));

    // Has to come before the panel's original command is removed and destroyed below, since the
    // flip command is copied from it.
    Ov_Object flip_command = Make_Flip_Command(panel);
    panel.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE);
    Ov_Object reshuffle = Reshuffle_Command.Create();
    reshuffle.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OPERATES_ON), Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_HANDLER, undo_handler, Ov_SET_MAY_CREATE);
    panel.Add_Part(RESHUFFLE_COMMAND, reshuffle);
    panel.Add_Part(FLIP_COMMAND, flip_command);
    // The panel's own command gives way to the choice between the two commands.
    Ov_Object own_command = panel.Get_Object(Ov_COMMAND);
    // The part is detached first, which frees the Ov_COMMAND key; only then can the key be added
    // again as an ordinary slot holding a formula.
    panel.Remove_Part(Ov_COMMAND);
    own_command.Destroy();
    panel.Add(Ov_COMMAND, select_flip_command).Set_Inherit_Rule(Ov_COMMAND, 1);
    // From here on the panel takes its target and its active state from its owner. Any object that
    // holds the panel must therefore have Ov_OPERATES_ON, RESHUFFLE_ACTIVE and Ov_ACTIVE_2, as the
    // row in Make_Page_Flip_Buttons does.
    panel.Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_OPERATES_ON))
        .Set(RESHUFFLE_ACTIVE, Ov_From_Owner(RESHUFFLE_ACTIVE))
        .Set(Ov_ACTIVE_2, Ov_From_Owner(Ov_ACTIVE_2), Ov_SET_MAY_CREATE);
    Flip_Arrows_Panel = panel;
}

// Builds the shuffle button. Its command has undo and redo methods and a Shuffle_Event that
// records the modified object with its old and new values.
Ov_Object Make_Shuffle_Button()
{
    Ov_Object button = Button.Create("shuffle");
    button.Set(Ov_ACTIVE_2, Ov_From_Owner(Ov_ACTIVE_2), Ov_SET_MAY_CREATE)
        .Set(Ov_LEAVE_ROOM_FOR_FRINGE, false)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_FONT, Ov_Font(0, false, true, false, 0).To_Wrapper())
        .Set(Ov_ITEM_OFFSET, expand_shuffle_size, Ov_SET_MAY_CREATE);
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "shuffle", Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(shuffle_deck_do), Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_METHOD, Ov_Value(shuffle_deck_undo), Ov_SET_MAY_CREATE)
        .Set(Ov_REDO_METHOD, Ov_Value(shuffle_deck_redo), Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT,
                     Recording_Event(Shuffle_Event, {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE}), Ov_SET_MAY_CREATE);
    return button;
}

// Builds the button that opens and closes the lid. Its label is a formula, and the two pictures
// lie beside it in Ov_VALUE_1 and Ov_VALUE_2. Unlike the shuffle command, this one gets no undo or
// redo method here, and Ov_IMPLEMENTATION_PARENT holds true instead of a recording event.
Ov_Object Make_Lid_Button()
{
    Ov_Object button = Button.Create("lid");
    button.Set(Ov_ACTIVE_2, Ov_From_Owner(Ov_ACTIVE_2), Ov_SET_MAY_CREATE)
        .Set(Ov_ITEM_OFFSET, shrink_for_windows, Ov_SET_MAY_CREATE)
        .Set(Ov_LEAVE_ROOM_FOR_FRINGE, false)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object command = button.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, lid_is_open, Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE_1, Picture_Object("open_lid", "open_lid.gif"), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE_2, Picture_Object("close_lid", "close_lid.gif"), Ov_SET_MAY_CREATE)
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(toggle_lid), Ov_SET_MAY_CREATE);
    return button;
}

// Puts lid, shuffle button and flip arrows side by side in one row. The slots created on the row
// are the ones its buttons read through their owner, so whoever uses the row sets the target and
// active state once, on the row.
void Make_Page_Flip_Buttons()
{
    Ov_Object lid = Make_Lid_Button();
    Ov_Object shuffle = Make_Shuffle_Button();
    Ov_Object row = Ov_Group.Create("Page_Flip_Buttons");
    row.Add(RESHUFFLE_ACTIVE, false)
        .Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE_2, true, Ov_SET_MAY_CREATE)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout, Ov_SET_MAY_CREATE)
        .Set(Ov_H_SPACING, 2, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    row.Add_Part(lid);
    row.Add_Part(SHUFFLE, shuffle);
    // The panel itself goes in, not an instance of it, so the prototype row owns it.
    // Flip_Arrows_Panel must have been built by then.
    row.Add_Part(PAGE_FLIP, Flip_Arrows_Panel);
    Page_Flip_Buttons = row;
}

// A grey frame whose size follows a sibling's, with the margin added.
Ov_Object Frame_Around(Ov_Slot_Key sibling, int margin)
{
    Ov_Object frame = Border_Rectangle.Create();
    frame.Set(Ov_WIDTH, Ov_From_Sibling(sibling, Ov_WIDTH, margin, 1.0f))
        .Set(Ov_HEIGHT, Ov_From_Sibling(sibling, Ov_HEIGHT, margin, 1.0f))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    return frame;
}

// A deck's and a stand-alone control's bookkeeping formulas (the empty sign and the index, the
// control's place and presence) act through what they set; nothing that draws reads them, so
// every update does, from the moment the object is made or copied.
void Keep_Deck_Read(const Ov_Object& deck, const Ov_Object& book)
{
    // VALUE_TAMER holds the formula that wraps the deck's value around, and the book's Ov_ACTIVE
    // holds the one that watches its parts. A deck without a valid book registers just the first.
    Ov_Register_Eager_Slot(deck, VALUE_TAMER);
    if (book.Is_Valid())
        Ov_Register_Eager_Slot(book, Ov_ACTIVE);
}

// A deck with cards keeps its flip book's empty sign aside, as a plain value, which a copy of
// the deck or a deck made from it would share. The first of them to run out of cards would
// make that sign its own page and take it along when it goes, leaving the other a book without
// a sign, which counts as having no cards (none flipped, none saved). A new deck takes a sign
// of its own unless the sign is its own page already.
void Own_Empty_Sign(Ov_Object book)
{
    if (!book.Is_Valid())
        return;
    // The quiet read lets a book with no EMPTY_PART slot pass as one without a sign, and it then
    // gets a new one below.
    const Ov_Object sign = Ov_Object_In(book.Get(EMPTY_PART, Ov_QUIET_READ));
    if (sign.Is_Valid() && sign.Get_Owner(Ov_QUIET_READ) == book)
        return;
    // The new sign is stored as a slot value and not added as a part, so it does not become a page
    // of the book here.
    book.Set(EMPTY_PART, Empty_Sign.Create(), Ov_SET_MAY_CREATE);
}

// What a new deck and a copy both need once the group's demon has run: the flip book, read
// once, gets a sign of its own and is kept read with the deck.
void Settle_Deck(const Ov_Object& deck)
{
    // Both steps below use this one result. The sign is settled before the book's Ov_ACTIVE is
    // registered, because the watcher formula works with the sign.
    const Ov_Object book = Ov_Lenient_Object(deck, FLIP_BOOK);
    Own_Empty_Sign(book);
    Keep_Deck_Read(deck, book);
}

void Deck_Create_Demon(const Ov_Object& deck)
{
    // The group's own demon runs first, so that the deck's parts, the flip book among them, are
    // there when Settle_Deck looks for them. The copy demon keeps the same order.
    Ov_Group_Create_Demon(deck);
    Settle_Deck(deck);
}

void Deck_Copy_Demon(const Ov_Object& deck)
{
    Ov_Group_Copy_Demon(deck);
    Settle_Deck(deck);
}

void Keep_Control_Read(const Ov_Object& control)
{
    // The first slot removes the control when what it belongs to is destroyed; the second keeps
    // its place following the original.
    Ov_Register_Eager_Slot(control, SATELLITE_REMOVER);
    Ov_Register_Eager_Slot(control, Ov_LEFT);
}

void Control_Create_Demon(const Ov_Object& control)
{
    Ov_Group_Create_Demon(control);
    Keep_Control_Read(control);
}

void Control_Copy_Demon(const Ov_Object& control)
{
    Ov_Group_Copy_Demon(control);
    Keep_Control_Read(control);
}

// Builds the page-flip control that stands apart from its deck and reaches it through
// Ov_OPERATES_ON. The target travels inward: the row reads it from the control, and the arrows
// panel reads it from the row.
void Make_Page_Flip()
{
    Ov_Object control = Ov_Group.Create("Page_Flip");
    control.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Add(SATELLITE_REMOVER, remove_if_destroyed)
        .Set(Ov_PRETEND_TO_BE_LEAF, true, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE_2, true, Ov_SET_MAY_CREATE)
        .Set(Ov_LEFT, follow_original)
        .Add(PARENT_VISIBLE, true)
        .Add(SUB_VISIBLE, true)
        .Set(Ov_VISIBLE, merge_flip_visible)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    // The margins match the offsets below. For a row 100 wide at left 7, the outer frame is 114
    // wide and leaves 7 on both sides, while the inner frame at left 4 is 106 wide and leaves 3 on
    // both sides. Changing an offset means changing its margin by twice as much.
    control.Add_Part(Frame_Around(PART, 14));
    Ov_Object inner = Frame_Around(PART, 6);
    inner.Set(Ov_LEFT, 4).Set(Ov_TOP, 4).Set(Ov_SELECTED, true, Ov_SET_MAY_CREATE);
    control.Add_Part(inner);
    Ov_Object row = Page_Flip_Buttons.Create();
    row.Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_OPERATES_ON)).Set(Ov_LEFT, 7).Set(Ov_TOP, 7);
    control.Add_Part(PART, row);
    control.Add_Part(Ov_INACTIVE_COMMANDS, No_Growing());
    Give_Demons(control, Control_Create_Demon, Control_Copy_Demon);
    Page_Flip = control;
}

// Builds the sign that lies centred on its owner, with its visibility left to a formula. The
// background takes its size from the text, 2 wider and equally high, and is added first so that
// the text comes after it.
void Make_Shuffle_Sign()
{
    Ov_Object sign = Ov_Group.Create("Shuffle_Sign");
    sign.Set(Ov_LEFT, Ov_Center_X_Is_Center_Of_Owner)
        .Set(Ov_TOP, Ov_Center_Y_Is_Center_Of_Owner)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_VISIBLE, shuffle_sign_visible);
    Ov_Object background = Ov_Rectangle.Create("indicator_background");
    background.Set(Ov_WIDTH, Ov_From_Sibling(FLASH, Ov_WIDTH, 2, 1.0f))
        .Set(Ov_HEIGHT, Ov_From_Sibling(FLASH, Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_White.To_Wrapper())
        .Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    Ov_Object text = Ov_Text.Create("indicator_text");
    text.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_TEXT, "SHUFFLE").Set(Ov_FONT, Ov_Font(0, true, false, false, 3).To_Wrapper());
    sign.Add_Part(background);
    // FLASH names the text part here, which the background's size formulas look up. On the deck
    // the same key holds a boolean.
    sign.Add_Part(FLASH, text);
    Shuffle_Sign = sign;
}

// Builds the group whose pages are the deck's cards. Its Ov_VALUE follows the deck's, so the page
// shown is chosen by setting the deck's value, and its size follows its parts.
Ov_Object Make_Flip_Book()
{
    Ov_Object book = Ov_Flip_Book_Group.Create("internal_flip_book");
    book.Set(Ov_ACTIVE_2, Widgets_Are_Active, Ov_SET_MAY_CREATE)
        .Add(TOOL_ITEM_VALUE, 7)
        .Set(VALUE_SLOTS, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(WINDOW_GROUP, true, Ov_SET_MAY_CREATE)
        .Set(Ov_LEFT, 10)
        .Set(Ov_TOP, 10)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_VALUE, Ov_From_Owner(Ov_VALUE).Persistent_Constraint())
        .Set(Ov_ACTIVE, flip_book_parts_watcher, Ov_SET_MAY_CREATE);
    // The prototype book takes Empty_Sign itself as a part, so Make_Empty_Sign must have run.
    // Decks made from the prototype are given signs of their own by Own_Empty_Sign.
    book.Add_Part(EMPTY_PART, Empty_Sign);
    return book;
}

// Builds the command that handles objects dropped on a deck. Its target is the owner's flip book,
// so it works only as a part of the deck. The order, owner and page slots are created empty, ready
// for what undo and redo need about a drop.
Ov_Object Make_Drop_Target()
{
    Ov_Object target = Drop_Target_Command.Create();
    target.Set(Ov_OPERATES_ON, Ov_From_Owner(FLIP_BOOK), Ov_SET_MAY_CREATE)
        .Set(Ov_DROP_TARGET_TEST, Ov_Value(deck_drop_test), Ov_SET_MAY_CREATE)
        .Set(OLD_ORDER, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(NEW_ORDER, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(OLD_OWNER, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(OLD_PAGE, Ov_No_Value, Ov_SET_MAY_CREATE)
        .Set(NEW_OWNER, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(deck_drop_do), Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_METHOD, Ov_Value(deck_drop_undo), Ov_SET_MAY_CREATE)
        .Set(Ov_REDO_METHOD, Ov_Value(deck_drop_redo), Ov_SET_MAY_CREATE);
    // The event follows the same order, owner and page slots as the command. A slot added to the
    // command for undo has to be listed here as well if the recorded event is to carry it.
    target.Set_Part(Ov_IMPLEMENTATION_PARENT,
                    Recording_Event(Move_Grow_Event, {Ov_OBJECT_MODIFIED, Ov_OLD_VALUE, Ov_VALUE, OLD_ORDER, NEW_ORDER,
                                                      OLD_OWNER, OLD_PAGE, NEW_OWNER}),
                    Ov_SET_MAY_CREATE);
    return target;
}

// Assembles the deck from the pieces built before: background and frames, the flip book, the
// button row, the shuffle sign and the drop command. The lid's effect reaches the drawing through
// SUB_VISIBLE, which the background, both grey frames and the row read for their visibility.
void Make_Deck()
{
    Ov_Object deck = Ov_Group.Create("Deck_Proto");
    deck.Add(RESHUFFLE_ACTIVE, false)
        .Set(Ov_ACTIVE, deck_is_active, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE_2, true, Ov_SET_MAY_CREATE)
        .Set(SATELLITE_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE)
        .Set(VALUE_TAMER, value_wrap_around, Ov_SET_MAY_CREATE)
        .Set(Ov_PRETEND_TO_BE_LEAF, true, Ov_SET_MAY_CREATE)
        .Add(FLASH, false)
        .Add(FLASH_ACTIVE, true)
        .Add(SUB_VISIBLE, guides_are_visible)
        .Set(Ov_WIDTH, width_of_deck)
        .Set(Ov_HEIGHT, height_of_deck);
    // flash_object sets ANIMATION_METHOD on what it flashes; having the slot keeps a deck's
    // first shuffle from warning that it is missing.
    deck.Set(Ov_ANIMATION_METHOD, Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr)), Ov_SET_MAY_CREATE);

    Ov_Object background = Border_Rectangle.Create();
    background.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_VISIBLE, Ov_From_Owner(SUB_VISIBLE));
    deck.Add_Part(background);
    // With the book at left 10 and 100 wide, this frame starts at 7 and is 107 wide, so it ends at
    // 114: 3 beyond the book on the left and 4 on the right.
    Ov_Object book_frame = Frame_Around(FLIP_BOOK, 7);
    book_frame.Set(Ov_LEFT, Ov_From_Sibling(FLIP_BOOK, Ov_LEFT, -3, 1.0f))
        .Set(Ov_TOP, Ov_From_Sibling(FLIP_BOOK, Ov_TOP, -3, 1.0f))
        .Set(Ov_SELECTED, true, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, Ov_From_Owner(SUB_VISIBLE));
    deck.Add_Part(book_frame);
    Ov_Object indicator = Ov_Rectangle.Create("drop_indicator");
    // Lies outside the book's frame: for a book at left 10 and 100 wide it starts at 3 and is 115
    // wide, ending at 118. It has a line but no fill, and a formula decides when it shows.
    indicator.Set(Ov_LEFT, Ov_From_Sibling(FLIP_BOOK, Ov_LEFT, -7, 1.0f))
        .Set(Ov_TOP, Ov_From_Sibling(FLIP_BOOK, Ov_TOP, -7, 1.0f))
        .Set(Ov_WIDTH, Ov_From_Sibling(FLIP_BOOK, Ov_WIDTH, 15, 1.0f))
        .Set(Ov_HEIGHT, Ov_From_Sibling(FLIP_BOOK, Ov_HEIGHT, 15, 1.0f))
        .Set(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper())
        .Set(Ov_LINE_STYLE, Purple_Line_Style.To_Wrapper())
        .Set(Ov_VISIBLE, red_line_is_on);
    deck.Add_Part(indicator);
    deck.Add_Part(FLIP_BOOK, Make_Flip_Book());
    Ov_Object row_frame = Frame_Around(PAGE_FLIP, 7);
    // The frame starts 3 before the row in both directions: left 7 against 10, and 7 below the
    // book against 10. With the book's bottom at 160, the frame's top is 167 and the row's is 170.
    row_frame.Set(Ov_LEFT, 7)
        .Set(Ov_TOP, Ov_Bottom_Of_Sibling(FLIP_BOOK, 7, 1.0f))
        .Set(Ov_SELECTED, true, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, Ov_From_Owner(SUB_VISIBLE));
    deck.Add_Part(row_frame);
    Ov_Object row = Page_Flip_Buttons.Create();
    // The row works on its owner, the deck itself. In the stand-alone control the same row works
    // on the object the control points to.
    row.Set(RESHUFFLE_ACTIVE, Ov_From_Owner(RESHUFFLE_ACTIVE))
        .Set(Ov_OPERATES_ON, Ov_Same_As(Ov_OWNER))
        .Set(Ov_LEFT, 10)
        .Set(Ov_TOP, Ov_Bottom_Of_Sibling(FLIP_BOOK, 10, 1.0f))
        .Set(Ov_VISIBLE, Ov_From_Owner(SUB_VISIBLE));
    deck.Add_Part(PAGE_FLIP, row);
    deck.Add_Part(Shuffle_Sign.Create());
    deck.Add_Part(Ov_DROP_TARGET, Make_Drop_Target());
    deck.Add_Part(Ov_INACTIVE_COMMANDS, No_Growing());
    Give_Demons(deck, Deck_Create_Demon, Deck_Copy_Demon);
    Deck_Proto = deck;
}

}  // namespace

// Saves what the handles and hooks hold, then installs its own. It needs one cleanup for each
// call: a second init in between would save the first call's prototypes over the earlier ones.
void init_card_prototypes(const Ov_Object& undo_handler)
{
    // Must be set before Make_Deck, which gives this style to the drop indicator.
    Purple_Line_Style = Ov_Line_4.Copy_With_Color_Of(Ov_Purple);
    // Comes before Make_Card_View, which puts the line and fill style holders in the region's
    // list.
    Make_Global_Key_Holders();
    earlier_deck = Deck_Proto;
    earlier_card = Card;
    earlier_card_view = Card_View;
    earlier_find_selection_widget = find_selection_widget_procedure;
    find_selection_widget_procedure = selection_widget_of;
    earlier_page_flip_events = page_flip_events_procedure;
    page_flip_events_procedure = page_flip_events_of;
    // A widget on a card's face is shown by the cards at its own size, which it must measure
    // while no editor shows the face as well as when one does.
    earlier_shown_elsewhere = Ov_Set_Shown_Elsewhere_Test(is_on_a_card_face);
    // The order follows the use of the handles: the arrows go into the button row, the row into
    // the control and the deck, and the empty and shuffle signs into the deck, which therefore
    // comes last.
    Make_Card_View();
    Make_Card();
    Make_Empty_Sign();
    Make_Flip_Arrows(undo_handler);
    Make_Page_Flip_Buttons();
    Make_Page_Flip();
    Make_Shuffle_Sign();
    Make_Deck();
}

// Undoes init_card_prototypes. It destroys whatever the handles hold when it is called, so it
// belongs after an init and before the handles are given other objects.
void cleanup_card_prototypes()
{
    // Runs against the order of construction, so the deck goes before the prototypes its parts
    // were made from. Handles that are not valid are skipped, and all of them end up null.
    for (Ov_Object* handle : {&Deck_Proto, &Shuffle_Sign, &Page_Flip, &Page_Flip_Buttons, &Flip_Arrows_Panel,
                              &Empty_Sign, &Card, &Card_View}) {
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
    // Comes after the loop, or the restored prototypes would be destroyed with the others. The
    // exchange also empties the saved handles, so they keep no reference to the objects.
    Deck_Proto = std::exchange(earlier_deck, Ov_Object());
    Card = std::exchange(earlier_card, Ov_Object());
    Card_View = std::exchange(earlier_card_view, Ov_Object());
    if (earlier_find_selection_widget)
        find_selection_widget_procedure = std::exchange(earlier_find_selection_widget, nullptr);
    if (earlier_page_flip_events)
        page_flip_events_procedure = std::exchange(earlier_page_flip_events, nullptr);
    Ov_Set_Shown_Elsewhere_Test(std::exchange(earlier_shown_elsewhere, nullptr));
    Purple_Line_Style = Ov_Style();
}
