/*
 * Keeps the editor windows in two lists and moves them between the screen and the hidden pool.
 * Opening looks for a window that already shows the card or its deck, then reuses a hidden window,
 * and creates one from the prototype as a last resort. Attach_Card and Detach_View move the card's
 * view in and out of a window and keep the view's DIALOG in step with it. Hiding changes
 * open_editors, so loops that may hide a window run over a copy of the list.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/card_editor/Card_Editor_Pools.h"

#include <algorithm>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/card_editor/Card_Editor_Slot_Keys.h"
#include "object_types/card_editor/Card_Editor_Window.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Between calls a window in use stands in one of these lists: open_editor_window moves it to the
// first, hide_editor to the second.
std::vector<Ov_Object> open_editors;
std::vector<Ov_Object> hidden_editors;

bool Remove_From(std::vector<Ov_Object>& list, const Ov_Object& object)
{
    auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

bool Is_Card(const Ov_Object& object)
{
    return object.Is_Valid() && Card.Is_Valid() && object.Is_Instance_Of(Card);
}

Ov_Object Selection_Widget_Of(const Ov_Object& window)
{
    return Ov_Lenient_Object(window, Ov_SELECTION_WIDGET);
}

// The main menu bar's MULTI_SELECTIONS with the widget added or taken out; the list is
// replaced, not changed in place, so that the formulas reading it hear of the change.
void Join_Selections(Ov_Object menubar, const Ov_Object& widget)
{
    std::vector<Ov_Object> widgets = Ov_Objects_In(Ov_Quiet_List(menubar, Ov_MULTI_SELECTIONS));
    if (std::find(widgets.begin(), widgets.end(), widget) != widgets.end())
        return;
    widgets.push_back(widget);
    menubar.Set(Ov_MULTI_SELECTIONS, Ov_Value_Of(Ov_List_Of_Objects(widgets)), Ov_SET_MAY_CREATE);
}

// A widget that is not in the list leaves the slot untouched, so its readers are not told of a
// change that did not happen.
void Leave_Selections(Ov_Object menubar, const Ov_Object& widget)
{
    std::vector<Ov_Object> widgets = Ov_Objects_In(Ov_Quiet_List(menubar, Ov_MULTI_SELECTIONS));
    if (!Remove_From(widgets, widget))
        return;
    menubar.Set(Ov_MULTI_SELECTIONS, Ov_Value_Of(Ov_List_Of_Objects(widgets)));
}

void Clear_Selection(const Ov_Object& window)
{
    Ov_Object widget = Selection_Widget_Of(window);
    if (widget.Is_Valid())
        widget.Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
}

// The card view leaves the window's drawing holder and belongs to no dialog.
void Detach_View(const Ov_Object& window, Ov_Object view)
{
    if (!view.Is_Valid())
        return;
    Ov_Object holder = Ov_Lenient_Object(window, WINDOW_GROUP);
    // The part is removed just when this window's holder still owns the view; a view that has
    // moved elsewhere keeps its new owner.
    if (holder.Is_Valid() && view.Get_Owner(Ov_LENIENT_READ) == holder)
        holder.Remove_Part(VIEWER_OBJECT);
    view.Set(DIALOG, Ov_Object(), Ov_SET_MAY_CREATE);
}

// Shows the card's view in the window, with palette and selection active; with no card,
// nothing is shown and both are inactive.
void Attach_Card(Ov_Object window, const Ov_Object& card)
{
    // The card itself is not shown: its view is the object in its OPERATES_ON. An object that is
    // no card gives a null view and takes the path without a card.
    Ov_Object view = Is_Card(card) ? Ov_Lenient_Object(card, Ov_OPERATES_ON) : Ov_Object();
    Ov_Object palette = Ov_Lenient_Object(window, PALETTE);
    Ov_Object widget = Selection_Widget_Of(window);
    const bool shown = view.Is_Valid();
    if (shown) {
        // A view shown in another editor leaves it first: a view has one owner.
        Ov_Object other = Ov_Lenient_Object(view, DIALOG);
        // Hiding has to come before DIALOG is set below, because hide_editor ends by clearing the
        // view's DIALOG and would wipe out the new value.
        if (other.Is_Valid() && other != window)
            hide_editor(other);
        Ov_Lenient_Object(window, WINDOW_GROUP).Set_Part(VIEWER_OBJECT, view);
        view.Set(DIALOG, window, Ov_SET_MAY_CREATE);
        window.Set(Ov_VALUE, view);
    }
    if (palette.Is_Valid())
        palette.Set(Ov_ACTIVE, shown);
    if (widget.Is_Valid())
        widget.Set(Ov_ACTIVE, shown);
}

// A new editor window: an instance of the prototype, whose watcher every update reads.
Ov_Object New_Editor_Window()
{
    Ov_Object window = Card_Editor_Window.Create();
    // Done at creation and not at each opening, so a window reused from the hidden pool is not
    // registered again.
    Ov_Register_Eager_Slot(window, WATCHER);
    return window;
}

}  // namespace

const std::vector<Ov_Object>& open_card_editors()
{
    return open_editors;
}

const std::vector<Ov_Object>& hidden_card_editors()
{
    return hidden_editors;
}

Ov_Value_List deck_cards(const Ov_Object& deck)
{
    return Ov_Lenient_List(Ov_Lenient_Object(deck, FLIP_BOOK), Ov_FLIP_BOOK_PARTS);
}

// Climbs two owners, from the card to its flip book and from there to the deck, and checks the
// type at both steps. A card lying straight in a drawing fails the first check and counts as a
// lone card.
Ov_Object deck_of_card(const Ov_Object& card)
{
    Ov_Object book = card.Is_Valid() ? card.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
    if (!book.Is_Valid() || !book.Is_Instance_Of(Ov_Flip_Book_Group))
        return Ov_Object();
    Ov_Object deck = book.Get_Owner(Ov_LENIENT_READ);
    return deck.Is_Valid() && Deck_Proto.Is_Valid() && deck.Is_Instance_Of(Deck_Proto) ? deck : Ov_Object();
}

Ov_Object first_card_of(const Ov_Object& deck)
{
    // Parts of the flip book that are not cards are skipped.
    for (const Ov_Object& part : Ov_Objects_In(deck_cards(deck)))
        if (Is_Card(part))
            return part;
    return Ov_Object();
}

// Callers rule out a null object first: it would match any window with an empty OPERATES_ON, such
// as a lone card's editor.
bool card_editor_is_open(const Ov_Object& object, const Ov_Object& card)
{
    // A copy: switching the card may hide other windows.
    const std::vector<Ov_Object> windows = open_editors;
    for (const Ov_Object& window : windows) {
        if (Ov_Quiet_Object(window, Ov_OPERATES_ON) != object &&
            Ov_Quiet_Object(window, Ov_SELECTED) != object)
            continue;
        if (card.Is_Valid())
            show_card_in_editor(window, card);
        Ov_To_Top(window);
        return true;
    }
    return false;
}

Ov_Object find_deck_editor(const Ov_Object& deck)
{
    for (const Ov_Object& window : open_editors)
        if (deck.Is_Valid() && Ov_Quiet_Object(window, Ov_OPERATES_ON) == deck)
            return window;
    return Ov_Object();
}

void open_card_in_editor(const Ov_Object& card)
{
    if (!card.Is_Valid() || card_editor_is_open(card, Ov_Object()))
        return;
    // The card was not on show, so its deck is tried next, this time passing the card so that the
    // window found switches to it.
    Ov_Object deck = deck_of_card(card);
    if (deck.Is_Valid() && card_editor_is_open(deck, card))
        return;
    open_editor_window(card, deck);
}

void open_deck_in_editor(const Ov_Object& deck)
{
    if (!deck.Is_Valid() || card_editor_is_open(deck, Ov_Object()))
        return;
    open_editor_window(first_card_of(deck), deck);
}

void hide_open_card_editors()
{
    const std::vector<Ov_Object> windows = open_editors;
    for (const Ov_Object& window : windows)
        hide_editor(window);
}

Ov_Object open_editor_window(const Ov_Object& card, const Ov_Object& deck)
{
    Ov_Object window;
    // Takes the window hidden longest ago, since hide_editor adds at the end, and drops entries
    // that are no longer valid on the way.
    while (!window.Is_Valid() && !hidden_editors.empty()) {
        window = hidden_editors.front();
        hidden_editors.erase(hidden_editors.begin());
    }
    if (!window.Is_Valid())
        window = New_Editor_Window();
    window.Set(Ov_OPERATES_ON, deck).Set(Ov_SELECTED, card);

    Join_Selections(Ov_Lenient_Object(window, MENUBAR), Selection_Widget_Of(window));
    Ov_Object palette = Ov_Lenient_Object(window, PALETTE);
    // A reused window would otherwise keep the tool chosen in its last session.
    if (palette.Is_Valid())
        palette.Set(Ov_VALUE, palette.Get(DEFAULT_VALUE, Ov_LENIENT_READ));
    Attach_Card(window, card);

    open_editors.push_back(window);
    Ov_Screen.Add_Part(window);
    // Centred; a screen smaller than the window keeps its title bar on the screen.
    const int left = (Ov_Lenient_Int(Ov_Screen, Ov_WIDTH) - Ov_Lenient_Int(window, Ov_WIDTH)) / 2;
    // On a screen 1024 wide a window of 600 gets the left (1024 - 600) / 2 = 212; on one 500 wide
    // the result is -50, which the next line raises to 0.
    const int top = (Ov_Lenient_Int(Ov_Screen, Ov_HEIGHT) - Ov_Lenient_Int(window, Ov_HEIGHT)) / 2;
    window.Set(Ov_LEFT, std::max(left, 0)).Set(Ov_TOP, std::max(top, 0));
    return window;
}

void show_card_in_editor(const Ov_Object& shown_window, const Ov_Object& card)
{
    Ov_Object window = shown_window;
    if (!window.Is_Valid())
        return;
    // The old view has to leave before the new card is attached, as the holder has a single place
    // for a view. VALUE is emptied here too, because Attach_Card sets it just when there is a view
    // to show.
    Ov_Object old_view = Ov_Quiet_Object(window, Ov_VALUE);
    if (old_view.Is_Valid()) {
        Detach_View(window, old_view);
        window.Set(Ov_VALUE, Ov_Object());
    }
    window.Set(Ov_SELECTED, card);
    Attach_Card(window, card);
    Clear_Selection(window);
}

void hide_editor(const Ov_Object& window)
{
    if (!window.Is_Valid())
        return;
    // Read before VALUE is emptied below; Detach_View at the end still needs the view.
    Ov_Object view = Ov_Quiet_Object(window, Ov_VALUE);
    Ov_Object(window).Detach_From_Owner();
    Ov_Object(window).Set(Ov_OPERATES_ON, Ov_Object()).Set(Ov_SELECTED, Ov_Object()).Set(Ov_VALUE, Ov_Object());
    // Hiding a window twice must not list it twice, or two later openings would take the same
    // window.
    if (std::find(hidden_editors.begin(), hidden_editors.end(), window) == hidden_editors.end())
        hidden_editors.push_back(window);
    Remove_From(open_editors, window);
    Clear_Selection(window);
    Leave_Selections(Ov_Lenient_Object(window, MENUBAR), Selection_Widget_Of(window));
    Detach_View(window, view);
}

void destroy_card_editor_windows()
{
    // Hiding first brings the open windows into the hidden list, so one loop covers both pools,
    // and it takes the cards' views out before their windows are destroyed.
    hide_open_card_editors();
    for (Ov_Object& window : hidden_editors)
        if (window.Is_Valid())
            window.Destroy();
    hidden_editors.clear();
    open_editors.clear();
}
