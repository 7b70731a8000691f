// Short sequences of a user's steps through the whole program that once ended it, each
// shortened from a random user's run (test_random_user.cpp) and written out as the user
// takes them. Points are the drawing area's.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Behaviour_Steps.h"
#include "Editor_Controls.h"
#include "Program_Test.h"
#include "Random_Program_User.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "descriptions/Question_Choice.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"

using namespace program_test;

namespace {

class Short_Sequence : public Program_Test {
protected:
    int Selected() const { return Ov_Value_List(editor.selection_widget.Get(Ov_VALUE)).Length(); }
    // A rectangle drawn with the Rect tool, then the Arrow tool taken again.
    Ov_Object Draw_Rectangle(POINT from, POINT to)
    {
        program.Choose("Rect");
        program.Drag(from, to);
        program.Choose("Arrow");
        return Newest_Drawn();
    }
};

// Right after Done, the demonstration is the latest thing that happened; it holds the user's
// own steps beside the actions, and Stop That! on an object it made stops none of those steps.
TEST_F(Short_Sequence, StopThatRightAfterDoneOnAnObjectTheDemonstrationMadeKeepsIt)
{
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    const Ov_Object drawn = Draw_Rectangle({100, 100}, {160, 140});
    ASSERT_TRUE(program.Click_Button("Done"));
    program.Click(program.Centre_Of(drawn));
    ASSERT_EQ(Selected(), 1);

    ASSERT_TRUE(program.Click_Button("Stop That!"));
    EXPECT_EQ(program.Dialog(), 2);
    EXPECT_TRUE(drawn.Get_Owner() == editor.drawing_area);
    ASSERT_TRUE(program.Click_Button("Stop"));
    EXPECT_EQ(program.Dialog(), 2);
    EXPECT_TRUE(drawn.Get_Owner() == editor.drawing_area);
}

class Short_Sequence_Saving : public Program_Test_In_Folder {
protected:
    Short_Sequence_Saving() : Program_Test_In_Folder("kelvo-short-sequence-") {}

    // The inspector's text that shows the value of the slot, or null.
    static Ov_Object Inspector_Value_Text(const Ov_Object& inspector, Ov_Slot_Key key)
    {
        Ov_Value_List texts(Ov_Object_In(inspector.Get(Ov_GROUP_OBJECT)).Get(Ov_GRAPHICAL_PARTS));
        for (texts.Start(); !texts.Past_Last(); texts.Next()) {
            const Ov_Object text = Ov_Object_In(texts.Get());
            if (int(Ov_Lenient_Value(text, Ov_INSPECTING_SLOT)) == key &&
                Ov_Lenient_Value(text, Ov_INSPECTING_VALUE).Is_Valid())
                return text;
        }
        return Ov_Object();
    }
    // The sizes the card shows the things of its face at, in stacking order.
    static std::vector<std::pair<int, int>> Shown_Sizes(const Ov_Object& card)
    {
        std::vector<std::pair<int, int>> sizes;
        Ov_Value_List items(card.Get_Object(VIEWER).Get_Object(VIEWER).Get(Ov_GRAPHICAL_PARTS));
        for (items.Start(); !items.Past_Last(); items.Next())
            sizes.emplace_back(int(Ov_Object(items.Get()).Get(Ov_WIDTH)), int(Ov_Object(items.Get()).Get(Ov_HEIGHT)));
        return sizes;
    }
};

// Widgets drawn on a card's face in the card editor, where they measure their labels, keep
// on the card the sizes they had there once no window shows the face: when the editor is
// closed, and in the document opened again. (The random user's seeds 141016 and 141074
// saved a face's number box 24 high and a radio button 55 wide; the card opened again drew
// them at the sizes widgets take before they are measured, 10 high and 32 wide.)
TEST_F(Short_Sequence_Saving, WidgetsOnACardsFaceKeepTheirSizesWhenNoWindowShowsTheFace)
{
    program.Choose("Card");
    program.Drag({200, 200}, {240, 240});
    const Ov_Object card = Part_Of_Kind(Card_Proto);
    program.Double_Click(program.Centre_Of(card));
    const Ov_Object card_editor = Card_Editor_Of(card);
    ASSERT_TRUE(card_editor.Is_Valid());
    const Ov_Object palette = card_editor.Get_Object(PALETTE);
    Click(ov_editor::Palette_Button({palette}, "Radio Button Widget"));
    Drag(In_Face(card, {40, 60}), In_Face(card, {90, 80}));
    Click(ov_editor::Palette_Button({palette}, "Number_Box"));
    Drag(In_Face(card, {40, 100}), In_Face(card, {90, 120}));
    const std::vector<std::pair<int, int>> drawn = Shown_Sizes(card);
    ASSERT_EQ(drawn.size(), 2u);

    Winapi_User_Close(Handle(card_editor));
    Settle();
    ASSERT_FALSE(Card_Editor_Of(card).Is_Valid());
    EXPECT_EQ(Shown_Sizes(card), drawn) << "with the editor closed";

    File(Save_As, "card.kvo");
    Choose(0, New);
    File(Open, "card.kvo");
    EXPECT_EQ(Shown_Sizes(Part_Of_Kind(Card_Proto)), drawn) << "opened again";
}

// Return on the value of a card's face part in the inspector, as shown, leaves the card its
// face, and the saved document opens to the drawing saved. (The random user's seed 72053
// clicked that value through an inspector lying over the behaviour dialog and pressed Return:
// the part was destroyed, and the document opened again had it back.)
TEST_F(Short_Sequence_Saving, ACardsFacePartConfirmedInTheInspectorStaysAndTheCardOpensAgainAsSaved)
{
    program.Choose("Card");
    program.Drag({200, 200}, {240, 240});
    const Ov_Object card = Part_Of_Kind(Card_Proto);
    const Ov_Object face = card.Get_Object(VIEWER);
    program.Choose("Arrow");
    program.Click(program.Centre_Of(card));
    enum { Help_Menu = 5, Inspect_Selected = 1 };
    Choose(Help_Menu, Inspect_Selected);
    ASSERT_GT(Inspector_Window_List.Length(), 0);
    const Ov_Object inspector = Ov_Object_In(Inspector_Window_List.Get_Nth(Inspector_Window_List.Length() - 1));
    ASSERT_EQ(Ov_Lenient_Object(inspector, Ov_INSPECTING_OBJECT), card);
    const Ov_Object shown = Inspector_Value_Text(inspector, VIEWER);
    ASSERT_TRUE(shown.Is_Valid());
    Click(shown);
    Winapi_Inject_Key(VK_RETURN, TRUE);
    Winapi_Inject_Key(VK_RETURN, FALSE);
    Settle();
    ASSERT_TRUE(face.Is_Valid());
    EXPECT_EQ(card.Get_Object(VIEWER), face);
    EXPECT_EQ(face.Get_Owner(), card);

    const std::vector<std::string> saved = ov_program_user::Describe_Drawing(editor);
    File(Save_As, "card.kvo");
    Choose(0, New);
    File(Open, "card.kvo");
    EXPECT_EQ(ov_program_user::Describe_Drawing(editor), saved);
}

// A right click on a delete marker, while the behaviour dialog asks about a correction that
// deleted an object, marks nothing, and the behaviour learnt saves and opens again. (The
// random user's seed 71077 marked a bracket of the marker; the behaviour learnt named it,
// and every later save failed for want of a way to write it.)
TEST_F(Short_Sequence_Saving, ARightClickOnADeleteMarkerMarksNothingAndTheBehaviourLearntSaves)
{
    program.Choose("Circle");
    program.Drag({120, 120}, {160, 160});
    const Ov_Object ball = Part_Of_Kind(Arc_Proto);
    program.Choose("Rect");
    program.Drag({300, 300}, {320, 320});
    const Ov_Object box = Part_Of_Kind(Rectangle_Proto);
    program.Choose("Click");
    program.Click(program.In_Window({140, 140}));
    // A click on the ball moves it; the correction stops the move and deletes the box.
    const Behaviour_Steps steps{program};
    ASSERT_TRUE(program.Click_Button("Do Something!"));
    ASSERT_TRUE(steps.Put_At(ball, 180, {10, 10}));
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_TRUE(steps.Put_At(ball, 300, {10, 10}));
    steps.Click_On(ball, {10, 10});
    ASSERT_TRUE(program.Click_Button("Stop That!"));
    program.Click(program.Centre_Of(ball));
    ASSERT_TRUE(program.Click_Button("Stop"));
    program.Click_Mode(false);
    program.Click(program.Centre_Of(box));
    enum { Edit_Menu = 1, Clear = 6 };
    Choose(Edit_Menu, Clear);
    ASSERT_TRUE(program.Click_Button("Done"));
    ASSERT_EQ(program.Dialog(), Question_Dialog);

    // The marker's top edge, above the ghost of the box that covers the rest of it.
    const Ov_Object marker = Ov_Lenient_Object(box, MARKER_OBJECT);
    ASSERT_TRUE(marker.Is_Valid());
    program.Right_Click(program.In_Window({int(marker.Get(Ov_LEFT)) + 5, int(marker.Get(Ov_TOP)) + 1}));
    EXPECT_EQ(Ov_Value_List(editor.behavior_control.Get(HIGHLIGHTED_OBJECTS)).Length(), 0);
    // The ball is the reason, marked clear of the click arrow over its middle.
    program.Right_Click(program.In_Window({335, 140}));
    ASSERT_TRUE(steps.Marked(ball));
    ASSERT_TRUE(program.Click_Button("Learn"));
    ASSERT_EQ(program.Dialog(), 0);

    const std::vector<std::string> saved = ov_program_user::Describe_Drawing(editor);
    File(Save_As, "marker.kvo");
    Choose(0, New);
    File(Open, "marker.kvo");
    EXPECT_EQ(ov_program_user::Describe_Drawing(editor), saved);
}

}  // namespace
