// Edit Properties with its pool of editors, and Move Smoothly.

#include "Shell_Test.h"
#include "Scoped_Value.h"
#include "Winapi_Test_State.h"
#include "animation/Animation_Constraint.h"
#include "behaviour_data/Object_Type_Services.h"
#include "graphics/Ov_Main_Loop.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Property_Editor.h"
#include "objects/Ov_Object_Iterators.h"
#include "shell/Card_Editor_Hooks.h"
#include "shell/Property_Commands.h"

namespace {

using namespace shell_test;

// The card and deck editors the hooks were asked to open, in order.
std::vector<Ov_Object> opened_card_editors;
// Serves as both the card and the deck hook, so one list keeps the order across the two kinds.
void note_card_editor(const Ov_Object& card_or_deck)
{
    opened_card_editors.push_back(card_or_deck);
}

class Property_Commands_Test : public Shell_Test {
protected:
    // The list of opened editors is a global shared by the tests, so each test starts by emptying
    // it.
    Property_Commands_Test()
    {
        make_property_editor(history);
        opened_card_editors.clear();
    }
    // The body runs before the members are destroyed, so the manual clock and the replaced hooks
    // are still in place while the editors are released.
    ~Property_Commands_Test() override
    {
        release_property_editors();
        cleanup_property_editor();
        Ov_Update_Windows();
    }

    Ov_Object Drawn(const Ov_Object& prototype) { return Keep(prototype.Create()); }
    // The property editors made, oldest first, each checked to be on the screen.
    std::vector<Ov_Object> Editors() const
    {
        std::vector<Ov_Object> editors;
        Ov_Instance_Iterator instances(Property_Editor);
        for (instances.Start(); !instances.Past_Last(); instances.Next()) {
            // The iterator gives the newest instance first; inserting at the front turns that into
            // oldest first.
            editors.insert(editors.begin(), instances.Get());
            EXPECT_EQ(instances.Get().Get_Owner(), Ov_Screen);
        }
        return editors;
    }
    // Makes a fresh command on every call, so an editor reused between two calls was found through
    // the pool and not through the command.
    void Edit_Properties_Of(std::initializer_list<Ov_Object> objects)
    {
        Select(objects);
        Ov_Object edit = Command("edit properties", &edit_properties);
        edit.Add(Ov_SELECTION_WIDGET, selection).Set(Ov_IMPLEMENTATION_PARENT, true);
        Run(edit);
    }

    ov_test::Scoped_Manual_Clock clock{100000};
    // Puts the recording hooks in for the length of one test; the third procedure does nothing.
    ov_test::Scoped_Value<Card_Editor_Procedures> card_editors{
        card_editor_procedures, Card_Editor_Procedures{note_card_editor, note_card_editor, [] {}}};
};

TEST_F(Property_Commands_Test, EditPropertiesOpensOneEditorPerObjectAndReusesFreedOnes)
{
    Ov_Object first = Drawn(Arc_Proto), second = Drawn(Text_Proto);
    Edit_Properties_Of({first});
    Edit_Properties_Of({first});
    // Asking twice for the same object must leave one editor.
    ASSERT_EQ(Editors().size(), 1u);
    Ov_Object editor = Editors().front();
    EXPECT_EQ(editor.Get_Object(Ov_OPERATES_ON), first);
    EXPECT_EQ(Entries(), 0);

    // Closed by its user, the editor shows the next object.
    editor.Set(Ov_VISIBLE, false).Set(Ov_OPERATES_ON, Ov_Object());
    // The freed editor takes the first object of the selection, `second`. Nothing shows `first`
    // any more, so it gets a new editor, which is the last in the list.
    Edit_Properties_Of({second, first});
    ASSERT_EQ(Editors().size(), 2u);
    EXPECT_EQ(editor.Get_Object(Ov_OPERATES_ON), second);
    EXPECT_TRUE(bool(editor.Get(Ov_VISIBLE)));
    EXPECT_EQ(Editors().back().Get_Object(Ov_OPERATES_ON), first);
}

TEST_F(Property_Commands_Test, CardsAndDecksWithoutPropertiesOpenTheirOwnEditors)
{
    Ov_Object card = Drawn(Card), deck = Drawn(Deck_Proto), plain = Keep(Ov_Rectangle.Create());
    Ov_Object edit = Command("edit properties", &edit_properties);
    // The slot gets a formula, so the same command answers differently as the selection changes
    // below.
    edit.Add(Ov_SELECTION_WIDGET, selection).Set(Ov_ACTIVE, selected_has_properties, Ov_SET_MAY_CREATE);
    Select({plain});
    EXPECT_FALSE(bool(edit.Get(Ov_ACTIVE)));
    Select({card, plain, deck});
    EXPECT_TRUE(bool(edit.Get(Ov_ACTIVE)));
    Ov_Object_Method(edit.Get(Ov_DO_METHOD))(edit);
    // The rectangle between them is passed over, and the selection's order is kept.
    EXPECT_EQ(opened_card_editors, (std::vector<Ov_Object>{card, deck}));
    EXPECT_TRUE(Editors().empty());
}

TEST_F(Property_Commands_Test, AfterMoveSmoothlyTheSelectedObjectsMoveOverASecond)
{
    Ov_Object smooth = Keep(Ov_Rectangle.Create("smooth")), plain = Keep(Ov_Rectangle.Create("plain"));
    Select({smooth});
    Ov_Object command = Command("move smoothly", &set_move_smooth);
    command.Add(Ov_SELECTION_WIDGET, selection);
    Run(command);
    EXPECT_EQ(Entries(), 0);
    for (Ov_Object object : {smooth, plain})
        object.Set(Ov_LEFT, 100).Set(Ov_TOP, 200);
    // The plain rectangle takes its new place at once, while the smooth one still reads 0: its
    // move begins with this pass, before any time has gone by.
    Ov_Handle_Events_Once(false);
    EXPECT_EQ(int(plain.Get(Ov_LEFT)), 100);
    EXPECT_EQ(int(smooth.Get(Ov_LEFT)), 0);
    // Halfway through the second, only a place strictly between start and end is asked for, not an
    // exact one.
    Winapi_Advance_Clock(500);
    Ov_Handle_Events_Once(false);
    EXPECT_GT(int(smooth.Get(Ov_LEFT)), 0);
    EXPECT_LT(int(smooth.Get(Ov_LEFT)), 100);
    EXPECT_GT(int(smooth.Get(Ov_TOP)), 0);
    EXPECT_LT(int(smooth.Get(Ov_TOP)), 200);
    // 500 and 510 make 1010 milliseconds, just past the second, so the move must have ended
    // exactly on its target.
    Winapi_Advance_Clock(510);
    Ov_Handle_Events_Once(false);
    EXPECT_EQ(int(smooth.Get(Ov_LEFT)), 100);
    EXPECT_EQ(int(smooth.Get(Ov_TOP)), 200);
    // Each moved slot has an animator of its own, handed to `Keep` like the other objects the test
    // uses.
    for (Ov_Slot_Key key : {Ov_LEFT, Ov_TOP})
        Keep(Ov_Get_Animator_Of_Slot(smooth, key));
}

}  // namespace
