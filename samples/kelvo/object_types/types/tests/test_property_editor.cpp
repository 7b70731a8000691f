// The property editor on objects of the application: its rows, the fields' checks, OK as one
// recorded property change with undo and redo, the ways of leaving it, and OK refused for a
// text that fails its converter or an object destroyed meanwhile.

#include <gtest/gtest.h>

#include "Form_Dialog_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "object_types/types/Property_Editor.h"
#include "objects/Ov_Object_Method.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace form_dialog_test;

namespace {

// How often the window's command for the letter x ran.
int letter_x_runs = 0;
void Count_Letter_X(Ov_Object)
{
    ++letter_x_runs;
}
Ov_Object_Method::Wrapper count_letter_x_wrapper(Count_Letter_X, "test_property_editor_count_letter_x");
const Ov_Object_Method count_letter_x(&count_letter_x_wrapper, Count_Letter_X);

class Property_Editor_Test : public Form_Dialog_Test {
protected:
    Property_Editor_Test()
    {
        make_property_editor(handler);
        arc = Kept(Arc_Proto.Create());
        arc.Set(Ov_LEFT, 20).Set(Ov_TOP, 20).Set(Ov_WIDTH, 60).Set(Ov_HEIGHT, 40);
        window.Add_Part(arc);
        Settle();
    }
    ~Property_Editor_Test() override { cleanup_property_editor(); }

    // An editor of the pool, opened on the object as the shell opens one.
    Ov_Object Open_On(const Ov_Object& object)
    {
        if (!editor.Is_Valid()) {
            editor = Property_Editor.Create();
            editor.Set(Ov_LEFT, 450).Set(Ov_TOP, 100);
            Ov_Screen.Add_Part(editor);
        }
        editor.Set(Ov_OPERATES_ON, object).Set(Ov_VISIBLE, true);
        Settle();
        return editor;
    }

    Ov_Object Rows() const { return editor.Get_Object(PART).Get_Object(PART); }
    std::vector<Ov_Object> Labels() const { return Parts_Of(Part_Of(Rows(), 0)); }
    std::vector<Ov_Object> Fields() const { return Parts_Of(Rows().Get_Object(PART)); }
    Ov_Object Button(int n) const { return Part_Of(Part_Of(editor, 2), n); }
    void Okay() { Click_On(editor, Button(0)); }
    void Cancel() { Click_On(editor, Button(1)); }
    bool Free() const
    {
        return !bool(editor.Get(Ov_VISIBLE)) && !Ov_Object(editor.Get(Ov_OPERATES_ON)).Is_Valid();
    }
    // Types the text into the field and ends the edit with a click on the title beside the
    // fields (Return would press OK as well).
    void Type_Field(const Ov_Object& field, const char* text)
    {
        Click_On(editor, field);
        Type_Into(editor, text);
        Click_On(editor, Part_Of(editor, 0));
    }

    Ov_Object arc;
    Ov_Object editor;
};

TEST_F(Property_Editor_Test, AnArcShowsItsTwoAnglesInRightAlignedRowsAsHighAsTheFields)
{
    Open_On(arc);
    std::vector<Ov_Object> labels = Labels();
    std::vector<Ov_Object> fields = Fields();
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(Text_Of_Value(labels[0].Get(Ov_TEXT)), "Angle1:");
    EXPECT_EQ(Text_Of_Value(labels[1].Get(Ov_TEXT)), "Angle2:");
    EXPECT_EQ(int(labels[0].Get(Ov_LEFT)) + int(labels[0].Get(Ov_WIDTH)),
              int(labels[1].Get(Ov_LEFT)) + int(labels[1].Get(Ov_WIDTH)));
    for (int row = 0; row < 2; ++row) {
        auto middle = [](const Ov_Object& o) { return int(o.Get(Ov_TOP)) + int(o.Get(Ov_HEIGHT)) / 2; };
        EXPECT_NEAR(middle(labels[row]), middle(fields[row]), 1) << "row " << row;
    }
    EXPECT_EQ(Shown(fields[0]), "0");
    EXPECT_EQ(Shown(fields[1]), "360");
}

TEST_F(Property_Editor_Test, ATextTheConverterRefusesIsTakenBackWhenTheEditEnds)
{
    Open_On(arc);
    Type_Field(Fields()[0], "abc");
    EXPECT_EQ(Shown(Fields()[0]), "0");
    Type_Field(Fields()[1], "90");
    EXPECT_EQ(Shown(Fields()[1]), "90");
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 360);
}

// Return during an edit ends it and presses OK with the text just typed; after a text its
// converter refuses, Return only takes the text back and the editor stays open.
TEST_F(Property_Editor_Test, ReturnEndsTheEditAndPressesOkUnlessTheTextIsRefused)
{
    Open_On(arc);
    Click_On(editor, Fields()[1]);
    Type_Into(editor, "abc");
    Press_Return_In(editor);
    EXPECT_FALSE(Free());
    EXPECT_EQ(Shown(Fields()[1]), "360");
    Click_On(editor, Fields()[1]);
    Type_Into(editor, "90");
    Press_Return_In(editor);
    EXPECT_TRUE(Free());
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 90);
    EXPECT_EQ(History().size(), 1u);
}

// The window's accelerators see a key only when no field edits: an accepted edit lets its
// own last event go on to them, not the keys of the field's next edit.
TEST_F(Property_Editor_Test, TheKeysOfALaterEditGoToTheFieldAloneNotToTheWindowsAccelerators)
{
    Open_On(arc);
    letter_x_runs = 0;
    Ov_Object letter_x = Kept(Ov_Command.Create("letter_x"));
    letter_x.Set(Ov_DO_METHOD, Ov_Value(count_letter_x)).Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char("x", true)));
    Ov_Add_Accelerator_Command(letter_x, editor);
    Type_Into(editor, "x");
    ASSERT_EQ(letter_x_runs, 1) << "with no field editing, the key is the window's";
    Type_Field(Fields()[1], "90");
    Click_On(editor, Fields()[1]);
    Type_Into(editor, "x");
    EXPECT_EQ(letter_x_runs, 1);
    Click_On(editor, Part_Of(editor, 0));
    EXPECT_EQ(Shown(Fields()[1]), "90");  // "90x" is no angle, and is taken back
}

TEST_F(Property_Editor_Test, OkSetsEverySlotAsOneRecordedChangeThatUndoAndRedoReplay)
{
    Open_On(arc);
    Type_Field(Fields()[1], "200");
    Okay();
    EXPECT_TRUE(Free());
    EXPECT_EQ(int(arc.Get(Ov_ANGLE1)), 0);
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 200);
    ASSERT_EQ(History().size(), 1u);
    EXPECT_TRUE(History()[0].Is_Instance_Of(Change_Property_Event));
    Undo();
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 360);
    Redo();
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 200);

    // The freed editor serves the next object with that object's values.
    arc.Set(Ov_ANGLE1, 45);
    Open_On(arc);
    EXPECT_EQ(Shown(Fields()[0]), "45");
    EXPECT_EQ(Shown(Fields()[1]), "200");
}

TEST_F(Property_Editor_Test, CancelAndTheFrameChangeNothingAndFreeTheEditor)
{
    Open_On(arc);
    Type_Field(Fields()[1], "100");
    Cancel();
    EXPECT_TRUE(Free());
    Open_On(arc);
    Type_Field(Fields()[1], "100");
    Close(editor);
    EXPECT_TRUE(Free());
    EXPECT_TRUE(editor.Is_Valid());
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 360);
    EXPECT_TRUE(History().empty());
}

TEST_F(Property_Editor_Test, OkWithATextThatFailsItsConverterBeepsAndChangesNothing)
{
    arc.Set(Ov_ANGLE1, 400);
    Open_On(arc);
    EXPECT_EQ(Shown(Fields()[0]), "400");
    Type_Field(Fields()[1], "10");
    int beeps = Winapi_Beep_Count();
    Okay();
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_TRUE(bool(editor.Get(Ov_VISIBLE)));
    EXPECT_EQ(Ov_Object(editor.Get(Ov_OPERATES_ON)), arc);
    EXPECT_EQ(int(arc.Get(Ov_ANGLE1)), 400);
    EXPECT_EQ(int(arc.Get(Ov_ANGLE2)), 360);
    EXPECT_TRUE(History().empty());
    // Mended, the same window takes it.
    Type_Field(Fields()[0], "40");
    Okay();
    EXPECT_EQ(int(arc.Get(Ov_ANGLE1)), 40);
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(Property_Editor_Test, OkOnADestroyedObjectSaysSoRecordsNothingAndFreesTheEditor)
{
    Open_On(arc);
    arc.Destroy();
    Settle();
    testing::internal::CaptureStdout();
    Okay();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** property okay set on invalid object\n");
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(Free());
}

TEST_F(Property_Editor_Test, AWindowViewsTitleTakesTheTypedText)
{
    Ov_Object view = Kept(Window_View_Proto.Create());
    view.Set(Ov_LEFT, 100).Set(Ov_TOP, 100);
    window.Add_Part(view);
    Open_On(view);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Text_Of_Value(Labels()[0].Get(Ov_TEXT)), "Title:");
    Type_Field(Fields()[0], "Board");
    Okay();
    EXPECT_EQ(Text_Of_Value(view.Get(Ov_TITLE)), "Board");
}

}  // namespace
