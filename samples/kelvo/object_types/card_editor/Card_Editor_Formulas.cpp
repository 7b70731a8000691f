#include "object_types/card_editor/Card_Editor_Formulas.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/card_editor/Card_Editor_Pools.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Style.h"
#include "shell/Main_Window.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Value Card_Editor_Title(Ov_Object& window)
{
    // The two titles are made once: the title is read at every update of the window.
    static const Ov_Value deck_title(Ov_String("Deck Editor"));
    static const Ov_Value card_title(Ov_String("Card Editor"));
    return Ov_Lenient_Object(window, Ov_OPERATES_ON).Is_Valid() ? deck_title : card_title;
}

Ov_Wrapper* Fetch_Drawing_Area(Ov_Object& self)
{
    return Ov_Lenient_Object(Ov_Lenient_Object(self.Get_Owner(Ov_LENIENT_READ), WINDOW_GROUP), VIEWER_OBJECT).To_Wrapper();
}

int Visible_Region_Position(Ov_Object& mirror)
{
    Ov_Object owner = mirror.Get_Owner(Ov_LENIENT_READ);
    Ov_Object view = Ov_Lenient_Object(Ov_Lenient_Object(owner, WINDOW_GROUP), VIEWER_OBJECT);
    Ov_Object region = Ov_Lenient_Object(view, VIEW_LOCATION);
    Ov_Object border = Ov_Lenient_Object(owner, BORDER);
    int left = 0, top = 0, width = 0, height = 0;
    // With no card shown (an empty deck) there is no region to mirror: nothing is drawn.
    if (!view_rectangle_in(region, view, left, top, width, height)) {
        if (border.Is_Valid())
            border.Set(Ov_VISIBLE, false);
        mirror.Set(Ov_TOP, 0)
            .Set(Ov_WIDTH, 0)
            .Set(Ov_HEIGHT, 0)
            .Set(Ov_LINE_STYLE, Ov_Style().To_Wrapper())
            .Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper());
        return 0;
    }
    // A document may give the region any place and size: the frame around it is summed in
    // 64 bits and kept in the coordinate range.
    if (border.Is_Valid())
        border.Set(Ov_LEFT, Ov_Coordinate_Sum(left, -2))
            .Set(Ov_TOP, Ov_Coordinate_Sum(top, -2))
            .Set(Ov_WIDTH, Ov_Coordinate_Sum(width, 4))
            .Set(Ov_HEIGHT, Ov_Coordinate_Sum(height, 4))
            .Set(Ov_VISIBLE, true);
    mirror.Set(Ov_LINE_STYLE, region.Get(Ov_LINE_STYLE, Ov_LENIENT_READ))
        .Set(Ov_FILL_STYLE, region.Get(Ov_FILL_STYLE, Ov_LENIENT_READ))
        .Set(GUIDE_OBJECT, region.Get(GUIDE_OBJECT, Ov_LENIENT_READ), Ov_SET_MAY_CREATE)
        .Set(Ov_TOP, top)
        .Set(Ov_WIDTH, width)
        .Set(Ov_HEIGHT, height);
    return left;
}

int Watch_For_Card_Behavior(Ov_Object& window)
{
    Ov_Object deck = Ov_Lenient_Object(window, Ov_OPERATES_ON);
    Ov_Object card = Ov_Lenient_Object(window, Ov_SELECTED);
    if (deck.Is_Valid()) {
        Ov_Value_List cards = deck_cards(deck);
        if (card.Is_Valid() && !(cards.Has_Data() && Ov_Find_Part(cards, card)))
            show_card_in_editor(window, first_card_of(deck));
        return 0;
    }
    // A lone card dropped into a deck: this window becomes the deck's editor, unless the
    // deck has one.
    Ov_Object new_deck = deck_of_card(card);
    if (!new_deck.Is_Valid())
        return 0;
    if (find_deck_editor(new_deck).Is_Valid())
        hide_editor(window);
    else
        window.Set(Ov_OPERATES_ON, new_deck);
    return 0;
}

void Hide_Editor_Window(Ov_Object command)
{
    Ov_Object menubar = Ov_Lenient_Object(command, Ov_SAVED_OLD_OWNER);
    hide_editor(menubar.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ));
}

void Destroy_Card_Window(Ov_Object window)
{
    hide_editor(window);
}

Ov_Object_Method::Wrapper hide_editor_window_wrapper(Hide_Editor_Window, "hide_editor_window");
Ov_Object_Method::Wrapper destroy_card_window_wrapper(Destroy_Card_Window, "destroy_card_window");

}  // namespace

Ov_Formula card_editor_title(Card_Editor_Title, "card_editor_title");
Ov_Formula fetch_drawing_area(Fetch_Drawing_Area, "fetch_drawing_area");
Ov_Formula visible_region_position(Visible_Region_Position, "visible_region_position");
Ov_Formula watch_for_card_behavior(Watch_For_Card_Behavior, "watch_for_card_behavior");
const Ov_Object_Method hide_editor_window(&hide_editor_window_wrapper, Hide_Editor_Window);
const Ov_Object_Method destroy_card_window(&destroy_card_window_wrapper, Destroy_Card_Window);
