#include "behaviour_data/Object_Type_Services.h"
#include "object_types/card_editor/Card_Editor_Deck_View.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Highlight_Lists.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/card_editor/Card_Editor_Pools.h"
#include "platform_windows/Ov_Input_Char.h"
#include "shell/Main_Window.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

using namespace card_reads;

namespace {

// How far below the window its deck area and its strip lie.
constexpr int deck_area_depth = 2;
constexpr int strip_depth = 5;

Ov_Object Owner_Up(const Ov_Object& object, int levels)
{
    Ov_Object owner = object;
    for (int level = 0; level < levels && owner.Is_Valid(); ++level)
        owner = owner.Get_Owner(Ov_LENIENT_READ);
    return owner;
}

bool Is_Card(const Ov_Object& object)
{
    return object.Is_Valid() && Card.Is_Valid() && object.Is_Instance_Of(Card);
}

// The index of the object among the list's items, or -1.
int Index_In(Ov_Value_List list, const Ov_Object& object)
{
    if (!object.Is_Valid() || !list.Is_Valid() || !list.Find(Ov_Value_Of(object)))
        return -1;
    return list.Nth();
}

// The miniature at the index among the strip's parts, or the null object.
Ov_Object Miniature_At(const Ov_Object& strip, int index)
{
    Ov_Value_List parts = Ov_Lenient_List(strip, Ov_GRAPHICAL_PARTS);
    return index >= 0 && index < parts.Length() ? Ov_Object_In(parts.Get_Nth(index)) : Ov_Object();
}

// [SECTION] Formulas

bool Deck_Exists(Ov_Object& area)
{
    return Ov_Lenient_Object(Owner_Up(area, deck_area_depth), Ov_OPERATES_ON).Is_Valid();
}

int Deck_Editor_Height(Ov_Object& area)
{
    return Whole_Or_Object_Truth(area, Ov_VISIBLE) ? 150 : 0;
}

Ov_Value Get_Deck_Contents(Ov_Object& strip)
{
    Ov_Object deck = Ov_Lenient_Object(Owner_Up(strip, strip_depth), Ov_OPERATES_ON);
    Ov_Value_List cards = Ov_Lenient_List(Ov_Lenient_Object(deck, FLIP_BOOK), Ov_FLIP_BOOK_PARTS);
    return Ov_Value_Of(cards.Has_Data() ? cards : Ov_Value_List::New_Empty_List());
}

Ov_Wrapper* Get_Selected_Card(Ov_Object& strip)
{
    return Ov_Lenient_Object(Owner_Up(strip, strip_depth), Ov_SELECTED).To_Wrapper();
}

Ov_Wrapper* Fetch_Item_Contents(Ov_Object& miniature)
{
    Ov_Object item = Ov_Lenient_Object(miniature, Ov_ITEM);
    return (Is_Card(item) ? Ov_Lenient_Object(item, Ov_OPERATES_ON) : item).To_Wrapper();
}

int Set_Card_Selected_Position(Ov_Object& frame)
{
    Ov_Object strip = Ov_Lenient_Object(frame, Ov_OPERATES_ON);
    const int index = Index_In(Ov_Lenient_List(strip, Ov_ITEMS), Ov_Lenient_Object(strip, Ov_SELECTED));
    Ov_Object miniature = Miniature_At(strip, index);
    if (!miniature.Is_Valid()) {
        frame.Set(Ov_VISIBLE, false);
        return 0;
    }
    frame.Set(Ov_TOP, Ov_Lenient_Int(miniature, Ov_TOP) - 5)
        .Set(Ov_WIDTH, Ov_Lenient_Int(miniature, Ov_WIDTH) + 10)
        .Set(Ov_HEIGHT, Ov_Lenient_Int(miniature, Ov_HEIGHT) + 10)
        .Set(Ov_VISIBLE, true);
    return Ov_Lenient_Int(miniature, Ov_LEFT) - 5;
}

Ov_Value Find_Highlighted_Cards(Ov_Object& highlights)
{
    Ov_Object strip = Ov_Lenient_Object(highlights, Ov_OPERATES_ON);
    Ov_Value_List items = Ov_Lenient_List(strip, Ov_ITEMS);
    Ov_Value_List found = Ov_Value_List::New_Empty_List();
    Ov_Value_List marked = Ov_Lenient_List(Ov_Lenient_Object(highlights, BEHAVIOR_CONTROL), HIGHLIGHTED_OBJECTS);
    for (const Ov_Object& object : Ov_Objects_In(marked)) {
        Ov_Object miniature = Miniature_At(strip, Index_In(items, object));
        if (miniature.Is_Valid())
            found.Add(Ov_Value_Of(miniature));
    }
    return Ov_Value_Of(found);
}

bool Local_Control_Not_Waiting(Ov_Object& interactor)
{
    return Ov_Lenient_Int(Ov_Lenient_Object(interactor, BEHAVIOR_CONTROL), DIALOG_NAME) != 0;
}

// [SECTION] The strip's commands

// The card of the clicked miniature (the command's VALUE) of the strip that the command's
// interactor belongs to, or the null object.
Ov_Object Clicked_Card(const Ov_Object& command, Ov_Object& strip)
{
    strip = Owner_Up(command, 2);
    Ov_Value_List parts = Ov_Quiet_List(strip, Ov_GRAPHICAL_PARTS);
    const int index = Index_In(parts, Ov_Quiet_Object(command, Ov_VALUE));
    Ov_Value_List items = Ov_Quiet_List(strip, Ov_ITEMS);
    if (index < 0 || index >= items.Length())
        return Ov_Object();
    return Ov_Object_In(items.Get_Nth(index));
}

void Select_Card_From_Deck(Ov_Object command)
{
    Ov_Object strip;
    Ov_Object card = Clicked_Card(command, strip);
    if (Is_Card(card))
        show_card_in_editor(editor_window_of_strip(strip), card);
}

void Highlight_Card_From_Deck(Ov_Object command)
{
    Ov_Object strip;
    Ov_Object card = Clicked_Card(command, strip);
    Ov_Object control = Ov_Quiet_Object(command, BEHAVIOR_CONTROL);
    if (!card.Is_Valid() || !control.Is_Valid())
        return;
    Ov_Value_List marked = Ov_Quiet_List(control, HIGHLIGHTED_OBJECTS).Copy();
    if (!marked.Has_Data())
        marked = Ov_Value_List::New_Empty_List();
    if (marked.Find(Ov_Value_Of(card)))
        remove_highlighted_object(card, marked);
    else
        add_highlighted_object(card, marked);
    control.Set(HIGHLIGHTED_OBJECTS, Ov_Value_Of(marked));
}

Ov_Object_Method::Wrapper select_card_from_deck_wrapper(Select_Card_From_Deck, "select_card_from_deck");
Ov_Object_Method::Wrapper highlight_card_from_deck_wrapper(Highlight_Card_From_Deck, "highlight_card_from_deck");

// [SECTION] Building

Ov_Object Unrecorded_Command(const Ov_Object& interactor, const Ov_Object_Method& do_method)
{
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE).Set(Ov_DO_METHOD, Ov_Value(do_method));
    return command;
}

Ov_Object Card_Strip(const Ov_Object& behavior_control)
{
    Ov_Object miniature = Card.Create("strip card");
    miniature.Set(Ov_ITEM, Ov_Object(), Ov_SET_MAY_CREATE).Set(Ov_OPERATES_ON, fetch_item_contents);

    Ov_Object strip = Ov_Map.Create("card strip");
    strip.Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_TOP_OFFSET, 5)
        .Set(Ov_LEFT_OFFSET, 5)
        .Set(Ov_H_SPACING, 5)
        .Set(Ov_SELECTED, get_selected_card, Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, get_deck_contents)
        .Set(Ov_ITEM_PROTOTYPE, miniature);

    Ov_Object select = Ov_Choice_Interactor.Create("select card");
    select.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    Unrecorded_Command(select, select_card_from_deck);

    Ov_Object highlight = Ov_Choice_Interactor.Create("highlight card");
    highlight.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET))
        .Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("RIGHT_DOWN", true)))
        .Set(BEHAVIOR_CONTROL, behavior_control, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, local_control_not_waiting);
    Unrecorded_Command(highlight, highlight_card_from_deck)
        .Set(BEHAVIOR_CONTROL, behavior_control, Ov_SET_MAY_CREATE);

    strip.Add_Part(select).Add_Part(highlight);
    return strip;
}

Ov_Object Selected_Card_Frame()
{
    Ov_Object frame = Ov_Rectangle.Create("selected card frame");
    frame.Set(Ov_OPERATES_ON, Ov_From_Owner(PART), Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper())
        .Set(Ov_LINE_STYLE, Purple_Line_Style.To_Wrapper())
        .Set(Ov_LEFT, set_card_selected_position);
    return frame;
}

// A box 4 pixels outside its ITEM, a miniature: a yellow line 4 wide under a green one 2 wide.
Ov_Object Highlight_Box()
{
    const Ov_Style yellow(1.0, 1.0, 0.0, 4, 1, 0, 0, Ov_Default_Dash_List, 2, 0, 0, Ov_Null_Image_Array);
    const Ov_Style green(0.0, 1.0, 0.0, 2, 1, 0, 0, Ov_Default_Dash_List, 2, 0, 0, Ov_Null_Image_Array);
    Ov_Object outer = Ov_Rectangle.Create();
    outer.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper())
        .Set(Ov_LINE_STYLE, yellow.To_Wrapper());
    Ov_Object inner = Ov_Rectangle.Create();
    inner.Set(Ov_TOP, 1)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH, -2, 1.0f))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT, -2, 1.0f))
        .Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper())
        .Set(Ov_LINE_STYLE, green.To_Wrapper());

    Ov_Object box = Ov_Group.Create("highlight box");
    box.Set(Ov_ITEM, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_LEFT, Ov_From_Part(Ov_ITEM, Ov_LEFT, -4, 1.0f))
        .Set(Ov_TOP, Ov_From_Part(Ov_ITEM, Ov_TOP, -4, 1.0f))
        .Set(Ov_WIDTH, Ov_From_Part(Ov_ITEM, Ov_WIDTH, 8, 1.0f))
        .Set(Ov_HEIGHT, Ov_From_Part(Ov_ITEM, Ov_HEIGHT, 8, 1.0f));
    box.Add_Part(outer).Add_Part(inner);
    return box;
}

Ov_Object Highlight_Strip(const Ov_Object& behavior_control)
{
    Ov_Object highlights = Ov_Map.Create("highlight strip");
    highlights.Set(BEHAVIOR_CONTROL, behavior_control, Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, Ov_From_Owner(PART), Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, find_highlighted_cards)
        .Set(Ov_ITEM_PROTOTYPE, Highlight_Box());
    return highlights;
}

Ov_Object Deck_View(const Ov_Object& behavior_control)
{
    Ov_Object view = Scrolling_Group.Create("deck view");
    view.Set(Ov_WIDTH, Ov_Fill_To_Right)
        .Set(Ov_HEIGHT, Ov_Fill_To_Bottom)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_INNER_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_INNER_HEIGHT, Ov_Height_Of_Parts);
    view.Add_Part(PART, Card_Strip(behavior_control))
        .Add_Part(Selected_Card_Frame())
        .Add_Part(Highlight_Strip(behavior_control));
    return view;
}

}  // namespace

Ov_Formula deck_exists(Deck_Exists, "deck_exists");
Ov_Formula deck_editor_height(Deck_Editor_Height, "deck_editor_height");
Ov_Formula get_deck_contents(Get_Deck_Contents, "get_deck_contents");
Ov_Formula get_selected_card(Get_Selected_Card, "get_selected_card");
Ov_Formula fetch_item_contents(Fetch_Item_Contents, "fetch_item_contents");
Ov_Formula set_card_selected_position(Set_Card_Selected_Position, "set_card_selected_position");
Ov_Formula find_highlighted_cards(Find_Highlighted_Cards, "find_highlighted_cards");
Ov_Formula local_control_not_waiting(Local_Control_Not_Waiting, "local_control_not_waiting");
const Ov_Object_Method select_card_from_deck(&select_card_from_deck_wrapper, Select_Card_From_Deck);
const Ov_Object_Method highlight_card_from_deck(&highlight_card_from_deck_wrapper, Highlight_Card_From_Deck);

Ov_Object editor_window_of_strip(const Ov_Object& strip)
{
    return Owner_Up(strip, strip_depth);
}

Ov_Object make_card_editor_deck_area(const Ov_Object& behavior_control)
{
    Ov_Object caption = Ov_Text.Create();
    caption.Set(Ov_TEXT, "The Deck");

    Ov_Object column = Ov_Group.Create("deck column");
    column.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_LEFT_OFFSET, 3)
        .Set(Ov_TOP_OFFSET, 2)
        .Set(Ov_RIGHT_OFFSET, 3)
        .Set(Ov_BOTTOM_OFFSET, 3);
    column.Add_Part(caption).Add_Part(Deck_View(behavior_control));

    Ov_Object area = Ov_Group.Create("deck area");
    area.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, deck_editor_height).Set(Ov_VISIBLE, deck_exists);
    area.Add_Part(make_gray_border()).Add_Part(PART, column);
    return area;
}
