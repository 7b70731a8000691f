#pragma once

// The whole editor as the program starts it, with cards to edit: a lone card made as the
// palette's Card tool makes one (with a card view of its own), and the editor windows found
// by their parts.

#include <string>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/base/Object_Kinds.h"
#include "object_types/card_editor/Card_Editor_Pools.h"
#include "object_types/card_editor/Card_Editor_Slot_Keys.h"
#include "object_types/card_editor/Card_Editor_Window.h"
#include "shell/Card_Editor_Hooks.h"
#include "shell/program/tests/Program_Test.h"
#include "shell/tests/Shell_Test.h"

namespace card_editor_test {

using shell_test::Objects;
using shell_test::Objects_Of;

inline bool Contains(const Ov_Value& list, const Ov_Object& object)
{
    for (const Ov_Object& item : Objects_Of(list))
        if (item == object)
            return true;
    return false;
}

class Card_Editor_Test : public program_test::Program_Test {
protected:
    using program_test::Program_Test::Program_Test;

    // A card in the drawing, as the Card tool makes it, with a view of its own.
    Ov_Object New_Card(const char* name)
    {
        Ov_Object card = Card_Proto.Create(name);
        editor.drawing_area.Add_Part(card);
        return card;
    }
    static Ov_Object View_Of(const Ov_Object& card) { return card.Get_Object(Ov_OPERATES_ON); }
    static Ov_Object Holder(const Ov_Object& window) { return window.Get_Object(WINDOW_GROUP); }
    static Ov_Object Widget(const Ov_Object& window) { return window.Get_Object(Ov_SELECTION_WIDGET); }
    static Ov_Object Palette(const Ov_Object& window) { return window.Get_Object(PALETTE); }
    static Ov_Object Layout(const Ov_Object& window) { return window.Get_Object(PART); }
    static Ov_Object Editor_Menu_Bar(const Ov_Object& window)
    {
        return Ov_Object(Ov_Value_List(Layout(window).Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0));
    }
    static Ov_Object Scroller(const Ov_Object& window) { return Holder(window).Get_Owner(); }
    static Ov_Object Deck_Area(const Ov_Object& window)
    {
        return Ov_Object(Ov_Value_List(Layout(window).Get(Ov_GRAPHICAL_PARTS)).Get_Nth(3));
    }
    static std::string Title_Of(const Ov_Object& window) { return window.Get(Ov_TITLE).As_Text(); }
    bool In_Multi_Selections(const Ov_Object& window) const
    {
        return Contains(editor.menubar.Get(Ov_MULTI_SELECTIONS), Widget(window));
    }
    // The user chooses the entry of the editor's menu as from the main menu bar: press on the
    // menu, drag to the entry, release there.
    void Choose_In(const Ov_Object& window, int bar_rank, int rank)
    {
        Ov_Object bar_item = Item(Editor_Menu_Bar(window), bar_rank);
        Press_At(program_test::Middle_Of(bar_item));
        Ov_Object entry = Item(Ov_Pop_Up_Menu_Of(bar_item.Get_Object(Ov_SUB_MENU)), rank);
        Move_To(program_test::Middle_Of(entry));
        Release_At(program_test::Middle_Of(entry));
    }
    Ov_Object Only_Open_Editor() const
    {
        EXPECT_EQ(open_card_editors().size(), 1u);
        return open_card_editors().empty() ? Ov_Object() : open_card_editors().front();
    }
};

}  // namespace card_editor_test
