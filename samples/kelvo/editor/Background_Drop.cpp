/*
 * Decides whether a drag may enter the drawing's background, and prepares the move's undo on the
 * way. background_drop takes the first dragged object's owner as the old owner, has Record_Orders
 * store both owners' part lists in the command, and then scans the dragged objects for one that
 * must not land there. The scan relies on is_or_contains_window_view, which calls itself down the
 * tree of parts. The lists are stored as copies, so the later move does not alter what undo needs.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Background_Drop.h"

#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"

namespace {

// The drag takes the background over: the move stops here. 0 lets it go on.
constexpr int takes_over = 1;
constexpr int goes_on = 0;

// A null prototype handle answers false, so the handle is tested before the object is asked.
bool Is_Instance(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

// Gives a fresh list even when the slot holds no list, so the order slots can be read as lists
// later.
Ov_Value Copy_Of_List(const Ov_Value& value)
{
    if (!Ov_Value_List::Holds_Type(value))
        return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
    return Ov_Value(Ov_Value_List(value).Copy().To_Wrapper());
}

// The orders a move from `from` into `owner` changes, for its undo.
void Record_Orders(Ov_Object& command, const Ov_Object& owner, const Ov_Object& from)
{
    // Within one owner nothing has to be moved back. The slots are still written, so that values
    // from an earlier test on the same command do not linger.
    if (from == owner) {
        command.Set(OLD_ORDER, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()))
            .Set(NEW_ORDER, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()))
            .Set(OLD_OWNER, Ov_Object())
            .Set(OLD_PAGE, Ov_No_Value);
        return;
    }
    Ov_Slot_Key old_parts = Is_Instance(from, Ov_Flip_Book_Group) ? FLIP_BOOK_PARTS : Ov_GRAPHICAL_PARTS;
    command.Set(NEW_ORDER, Copy_Of_List(owner.Get_Without_Error(Ov_GRAPHICAL_PARTS)))
        .Set(OLD_ORDER, Copy_Of_List(from.Get_Without_Error(old_parts)))
        .Set(OLD_OWNER, from)
        .Set(OLD_PAGE, page_shown(from));
}

bool Card_Or_Deck(const Ov_Object& object)
{
    return Is_Instance(object, Card) || Is_Instance(object, Deck_Proto);
}

int background_drop(Ov_Object command, const Ov_Inter_Location&, Ov_Value value)
{
    if (!Ov_Value_List::Holds_Type(value))
        return goes_on;
    Ov_Value_List dragged(value);
    if (dragged.Length() == 0)
        return goes_on;
    Ov_Object owner = command.Get_Owner();
    Ov_Object from = Ov_Object_In(dragged.Get_First()).Get_Owner(Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    // Recorded before any of the returns below, so the command has its orders whichever way the
    // test ends.
    Record_Orders(command, owner, from);
    if (from == owner || (from.Is_Valid() && from.Is_Part_Of(owner)))
        return goes_on;
    bool in_card_editor = owner.Get_Without_Error(DIALOG).Is_Valid();
    for (dragged.Start(); !dragged.Past_Last(); dragged.Next()) {
        Ov_Object object = Ov_Object_In(dragged.Get());
        if (!object.Is_Valid())
            continue;
        // In a card editor a card or deck is judged just by whether it holds or views this
        // drawing; the window view test applies to the other objects.
        if (in_card_editor && Card_Or_Deck(object)) {
            if (is_inside_or_viewed_by(owner, object))
                return takes_over;
        } else if (is_or_contains_window_view(object)) {
            return takes_over;
        }
    }
    return goes_on;
}

Ov_Drop_Target_Background_Interim_Do_Method::Wrapper background_drop_wrapper(background_drop,
                                                                            "background_drop_test");

}  // namespace

const Ov_Drop_Target_Background_Interim_Do_Method background_drop_test(&background_drop_wrapper, background_drop);

bool is_or_contains_window_view(const Ov_Object& object)
{
    // The object itself is tested first, then its parts. A part without a list of parts ends its
    // branch with false.
    if (Is_Instance(object, Visible_Region))
        return true;
    const Ov_Value& parts = object.Get_Without_Error(Ov_GRAPHICAL_PARTS);
    if (!Ov_Value_List::Holds_Type(parts))
        return false;
    Ov_Value_List list(parts);
    for (list.Start(); !list.Past_Last(); list.Next())
        if (is_or_contains_window_view(Ov_Object_In(list.Get())))
            return true;
    return false;
}
