#pragma once

// What the deck tests share: a drawing group (a window group with a selection widget whose
// menu bar shows guides) holding a deck at (100, 50), cards made as named rectangles, the
// page names of the deck, and a history that records commands as the window's undo
// handler does. Everything made is destroyed at the end.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace deck_test {

inline Ov_Value List_Of(std::initializer_list<Ov_Object> objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Ov_Value(object.To_Wrapper()));
    return Ov_Value(list.To_Wrapper());
}

// The names of the objects of the list ("Empty_Sign" for every instance of it), "<null>" for
// a null one, "?" for what is no object.
inline std::vector<std::string> Names_In(const Ov_Value& value)
{
    std::vector<std::string> names;
    if (!Ov_Value_List::Holds_Type(value))
        return names;
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        if (!Ov_Object::Holds_Type(list.Get())) {
            names.push_back(list.Get().Get_Tag() == Ov_NULL_WRAPPER_TAG ? "<null>" : "?");
            continue;
        }
        Ov_Object object(list.Get());
        if (object.Is_Instance_Of(Empty_Sign))
            names.push_back("Empty_Sign");
        else
            names.push_back(object.Get_Name() ? object.Get_Name() : "<unnamed>");
    }
    return names;
}

using Names = std::vector<std::string>;

class Deck_Test : public ::testing::Test {
protected:
    Deck_Test()
    {
        menubar = ROOT.Create("deck test menu bar");
        menubar.Add(GUIDE_OBJECT, true);
        selection = ROOT.Create("deck test selection");
        selection.Add(Ov_VALUE, List_Of({})).Add(MENUBAR, menubar);
        drawing = Ov_Group.Create("deck test drawing");
        drawing.Add(Ov_SELECTION_WIDGET, selection).Add(WINDOW_GROUP, true);
        deck = Deck_Proto.Create("deck");
        deck.Set(Ov_LEFT, 100).Set(Ov_TOP, 50);
        drawing.Add_Part(deck);
        history = Ov_Multiple_Undo_Object.Create("deck test history");
    }
    ~Deck_Test() override
    {
        history.Destroy();
        drawing.Destroy();
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        selection.Destroy();
        menubar.Destroy();
    }

    // A 20 x 30 rectangle named after the card.
    Ov_Object Card_Named(const char* name)
    {
        Ov_Object card = Ov_Rectangle.Create(name);
        card.Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 30);
        made.push_back(card);
        return card;
    }
    Ov_Object Book() const { return deck.Get_Object(FLIP_BOOK); }
    // The deck's pages become the named cards, in this order.
    void Give_Cards(std::initializer_list<const char*> names)
    {
        std::vector<Ov_Object> cards;
        for (const char* name : names)
            cards.push_back(Card_Named(name));
        deck.Set(Ov_VALUE, 0);
        for (auto card = cards.rbegin(); card != cards.rend(); ++card)
            Book().Add_Part(*card);
        Settle();
    }
    // What the update reads of a deck: its flip book's ACTIVE and its VALUE_TAMER.
    void Settle() const
    {
        Book().Get(Ov_ACTIVE);
        deck.Get(VALUE_TAMER);
    }
    Names Pages() const { return Names_In(Book().Get(Ov_FLIP_BOOK_PARTS)); }
    int Index() const { return int(deck.Get(Ov_VALUE)); }
    Ov_Object Row() const { return deck.Get_Object(PAGE_FLIP); }
    Ov_Object Arrows() const { return Row().Get_Object(PAGE_FLIP); }
    Ov_Object Flip_Command() const { return Arrows().Get_Object(FLIP_COMMAND); }
    Ov_Object Drop_Target() const { return deck.Get_Object(Ov_DROP_TARGET); }

    // Records the command and its implementation parents as the window's undo handler does.
    void Record(const Ov_Object& command)
    {
        Ov_Register_Command_Method register_command = history.Get(Ov_REGISTER_COMMAND);
        register_command(history, command);
        Ov_Process_All_Parent_Commands(command, history, register_command);
    }
    int History_Length() const
    {
        const Ov_Value& entries = history.Get(Ov_COMMAND);
        return Ov_Value_List::Holds_Type(entries) ? Ov_Value_List(entries).Length() : 0;
    }
    void Undo() { Ov_Object_Method(history.Get(Ov_PERFORM_UNDO))(history); }
    void Redo() { Ov_Object_Method(history.Get(Ov_PERFORM_REDO))(history); }

    Ov_Object menubar, selection, drawing, deck, history;
    std::vector<Ov_Object> made;
};

}  // namespace deck_test
