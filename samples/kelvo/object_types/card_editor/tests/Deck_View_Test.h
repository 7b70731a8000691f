#pragma once

// What the deck view's tests share: the whole editor started as the program starts it, a
// deck of three cards c1, c2, c3 in its drawing, each with a view of its own, and the deck's
// editor open on c1; its deck area, strip and menus as the user reaches them.

#include <functional>
#include <string>
#include <vector>

#include "Card_Editor_Test.h"
#include "graphics/Ov_Formula_Makers.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/card_editor/Card_Editor_Deck_View.h"

namespace deck_view_test {

using Names = std::vector<std::string>;

using card_editor_test::Objects;
using card_editor_test::Objects_Of;

inline Names Names_Of(const Ov_Value& value)
{
    Names names;
    for (const Ov_Object& object : Objects_Of(value))
        names.push_back(object.Is_Valid() && object.Get_Name() ? object.Get_Name() : "?");
    return names;
}

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

inline Box Box_Of(const Ov_Object& object)
{
    return {int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP)), int(object.Get(Ov_WIDTH)), int(object.Get(Ov_HEIGHT))};
}

inline Box Grown(Box box, int by)
{
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

class Deck_View_Test : public card_editor_test::Card_Editor_Test {
protected:
    void SetUp() override
    {
        Card_Editor_Test::SetUp();
        deck = Deck_Proto.Create("deck");
        deck.Set(Ov_LEFT, 100).Set(Ov_TOP, 50);
        editor.drawing_area.Add_Part(deck);
        Give_Cards({"c1", "c2", "c3"});
        open_deck_editor(deck);
        Settle();
        window = Only_Open_Editor();
        area = Deck_Area(window);
    }

    // The deck's cards become new cards of these names, in this order.
    void Give_Cards(std::initializer_list<const char*> names)
    {
        for (const Ov_Object& card : cards)
            Book().Remove_Part(card);
        cards.clear();
        for (const char* name : names)
            cards.push_back(Card_Proto.Create(name));
        for (auto card = cards.rbegin(); card != cards.rend(); ++card)
            Book().Add_Part(*card);
        Settle();
    }

    Ov_Object Book() const { return deck.Get_Object(FLIP_BOOK); }
    // The deck area's column holds the caption and the deck view.
    Ov_Object Column_Part(int rank) const
    {
        return Ov_Value_List(area.Get_Object(PART).Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank);
    }
    Ov_Object Deck_View() const { return Column_Part(1); }
    Ov_Object Strip() const { return Deck_View().Get_Object(PART); }
    std::vector<Ov_Object> Miniatures() const { return Objects_Of(Strip().Get(Ov_GRAPHICAL_PARTS)); }
    Ov_Object View_Part(int rank) const { return Ov_Value_List(Deck_View().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank); }
    Ov_Object Frame() const { return View_Part(1); }
    Ov_Object Highlights() const { return View_Part(2); }

    // Chooses the entry of the editor's menu as the user does: press on the menu, drag to the
    // entry, release there. While the entry is under the mouse, `hovering` sees the menu as the
    // user does.
    void Choose_In_Editor(int menu, int entry, const std::function<void()>& hovering = {})
    {
        Ov_Object title = Item(Editor_Menu_Bar(window), menu);
        Press_At(program_test::Middle_Of(title));
        Ov_Object chosen = Item(Ov_Pop_Up_Menu_Of(title.Get_Object(Ov_SUB_MENU)), entry);
        Move_To(program_test::Middle_Of(chosen));
        if (hovering)
            hovering();
        Release_At(program_test::Middle_Of(chosen));
    }
    Ov_Object Editor_Entry(int menu, int entry) const
    {
        Ov_Object menu_command = Ov_Value_List(Editor_Menu_Bar(window).Get(Ov_ITEMS)).Get_Nth(menu);
        return Ov_Value_List(menu_command.Get(Ov_ITEMS)).Get_Nth(entry);
    }

    Ov_Object deck;
    std::vector<Ov_Object> cards;
    Ov_Object window;
    Ov_Object area;
};

}  // namespace deck_view_test
