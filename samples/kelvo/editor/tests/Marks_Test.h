/*
 * Gives tests a running editor plus deck and card prototypes, and helpers that turn the outlines
 * of a marking map into plain boxes to compare. The fixture makes the editor first, then the
 * prototypes, and notes which ones were absent before. Its destructor destroys the kept objects,
 * then only the prototypes noted as absent, while the editor still exists.
 */
#pragma once

// Shared by the tests of the marks and outlines: the assembled editor (with its behaviour
// control), objects of the drawing, and the outlines a marking map shows.

#include <ostream>
#include <utility>
#include <vector>

#include "Editor_Harness.h"
#include "Object_Lists.h"
#include "Ov_Test_Support.h"
#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace marks_test {

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

// Lets a failed comparison print readable numbers, such as (5, 7, 20, 10) for left, top, width and
// height.
inline std::ostream& operator<<(std::ostream& stream, const Box& box)
{
    return stream << "(" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << ")";
}

using editor_test::Object_List;

// Keeps the order of the list, with positions counted from 0; an empty list gives an empty vector.
inline std::vector<Ov_Object> Objects_In(const Ov_Value_List& list)
{
    std::vector<Ov_Object> objects;
    for (int i = 0; i < list.Length(); ++i)
        objects.push_back(Ov_Object(list.Get_Nth(i)));
    return objects;
}

inline std::vector<Ov_Object> Objects_In(const Ov_Value& value)
{
    return Objects_In(Ov_Value_List(value));
}

class Marks_Test : public ::testing::Test {
protected:
    Marks_Test()
    {
        if (!Deck_Proto.Is_Valid()) {
            Make_Deck_Prototype();
            made_deck = true;
        }
        // Both flags are read before Make_Card_Prototypes runs, since afterwards the handles no
        // longer show what was there at the start.
        made_card = !Card.Is_Valid();
        made_card_view = !Card_View.Is_Valid();
        Make_Card_Prototypes();
    }
    ~Marks_Test() override
    {
        // Objects made from the prototypes go before the prototypes themselves; the check skips
        // those a test has already destroyed.
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        if (made_deck) {
            Deck_Proto.Destroy();
            Deck_Proto = Ov_Object();
        }
        // The pairs carry pointers to the shared handles, so the reset reaches Card and Card_View
        // themselves. An emptied handle makes the next fixture see the prototype as absent and
        // note it as its own.
        for (auto [made_here, handle] : {std::pair{made_card, &Card}, std::pair{made_card_view, &Card_View}})
            if (made_here) {
                handle->Destroy();
                *handle = Ov_Object();
            }
    }

    Ov_Object Keep(Ov_Object object)
    {
        made.push_back(object);
        return object;
    }

    // A rectangle of the drawing area.
    Ov_Object Rectangle_At(Box box)
    {
        // Not passed to Keep, unlike a deck: the rectangle becomes a part of the drawing area.
        Ov_Object rectangle = Ov_Rectangle.Create();
        rectangle.Set(Ov_LEFT, box.left).Set(Ov_TOP, box.top).Set(Ov_WIDTH, box.width).Set(Ov_HEIGHT, box.height);
        editor.drawing_area.Add_Part(rectangle);
        return rectangle;
    }

    // A deck of the cards (rectangles), showing the first.
    Ov_Object Deck_Of(int cards)
    {
        Ov_Object deck = Keep(Deck_Proto.Create());
        for (int i = 0; i < cards; ++i)
            deck.Get_Object(FLIP_BOOK).Add_Part(Ov_Rectangle.Create());
        return deck;
    }

    // The outlines (rectangle feedback boxes) of a marking map, in the window's coordinates.
    static std::vector<Box> Outlines(const Ov_Object& map)
    {
        std::vector<Box> boxes;
        for (const Ov_Object& item : Objects_In(map.Get(Ov_GRAPHICAL_PARTS))) {
            Ov_Object box = item.Get_Object(Ov_RECT_FEEDBACK_OBJECT);
            boxes.push_back({box.Get(Ov_LEFT), box.Get(Ov_TOP), box.Get(Ov_WIDTH), box.Get(Ov_HEIGHT)});
        }
        return boxes;
    }

    // The window's box of a box of the drawing area.
    static Box In_Window(Box box)
    {
        // Only the position shifts, so {5, 7, 20, 10} becomes {5 + Holder_Left, 7 + Holder_Top,
        // 20, 10}, ready to compare with what Outlines returns.
        return {box.left + ov_editor::Holder_Left, box.top + ov_editor::Holder_Top, box.width, box.height};
    }

    // Must stay declared before control, whose initializer reads it; members are initialized in
    // the order they are declared.
    ov_editor::Editor_Harness editor;
    Ov_Object control = editor.behaviour_control;
    std::vector<Ov_Object> made;
    bool made_deck = false, made_card = false, made_card_view = false;
};

}  // namespace marks_test
