// Dialog windows and the standard dialog functions, answered as a user answers them while
// the dialog waits: their layout and place, what each way of answering gives, the free lists
// that reuse windows, the file-name questions and the about box.

#include <filesystem>
#include <functional>
#include <string>

#include "Dialog_Test.h"
#include "Reference_Picture.h"
#include "Scoped_Environment_Variable.h"
#include "Window_Picture.h"
#include "Winapi_Test_State.h"
#include "widgets/Ov_About_Orvane.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Dialog_Formulas.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Standard_Dialogs.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "platform_windows/Ov_Win_Main.h"

using namespace widget_test;

namespace {

// The screen object's size for the scope, then its own again.
class Scoped_Screen_Object_Size {
public:
    // In the initialisers width and height name the members, which take the screen object's size
    // before the body overwrites it. In the body the same names mean the parameters, so what is
    // set there is the requested size.
    Scoped_Screen_Object_Size(int width, int height)
        : width(Ov_Screen.Get(Ov_WIDTH)), height(Ov_Screen.Get(Ov_HEIGHT))
    {
        Ov_Screen.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    }
    // Here the names mean the members again, so the saved size goes back, also when a failed
    // ASSERT leaves the test early.
    ~Scoped_Screen_Object_Size() { Ov_Screen.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height); }
    // A copy would put the saved size back a second time when it is destroyed, perhaps in the
    // middle of another scope.
    Scoped_Screen_Object_Size(const Scoped_Screen_Object_Size&) = delete;
    Scoped_Screen_Object_Size& operator=(const Scoped_Screen_Object_Size&) = delete;

private:
    int width, height;
};

// Helpers for the dialog tests. The functions that run a dialog give control back once it is
// answered, so a test first hands its answer to When_Shown and then runs the dialog. The answer
// gets the waiting window and has to end the wait itself, by a key, a click, closing or aborting.
class Dialogs : public Dialog_Test {
protected:
    static Ov_Value_List Lines(std::initializer_list<const char*> texts)
    {
        Ov_Value_List lines;
        for (const char* text : texts)
            lines.Add(Ov_Value(text));
        return lines;
    }

    // Prompt, entry field and buttons are parts of a group inside the window and not of the window
    // itself, so the helpers below start from the group.
    static Ov_Object Group_Of(const Ov_Object& dialog) { return dialog.Get_Object(Ov_DIALOG_GROUP); }
    static Ov_Object Entry_Of(const Ov_Object& dialog) { return Group_Of(dialog).Get_Object(Ov_TEXT_WIDGET); }
    // The button of the dialog's panel with that place in it.
    static Ov_Object Button_Of(const Ov_Object& dialog, int place)
    {
        // Places count from 0: in the text and the choice dialog 0 is OK and 1 is Cancel.
        Ov_Value_List buttons(Group_Of(dialog).Get_Object(Ov_BUTTON_PANEL_KEY).Get(Ov_GRAPHICAL_PARTS));
        return Ov_Object(buttons.Get_Nth(place));
    }
    // The alert's OK button, below its prompt.
    static Ov_Object OK_Of(const Ov_Object& alert)
    {
        // Place 0 of an alert's group is the prompt, so the button is at place 1.
        return Ov_Object(Ov_Value_List(Group_Of(alert).Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1));
    }
    // True for the front modal window alone. A dialog that has opened another one still waits, yet
    // gives false here until the inner one is answered.
    static bool Waiting(const Ov_Object& dialog) { return Ov_Front_Modal_Window() == dialog; }

    // The text dialog's answer when the user does what the answer does.
    Ov_Value Text_Answer(const Answer& answer, const char* initial = "start")
    {
        When_Shown(answer);
        return Ov_Run_Text_Input_Dialog(Lines({"Name?"}), Ov_String(initial), -10000, -10000, true);
    }
    Ov_Value Choice_Answer(const Answer& answer)
    {
        When_Shown(answer);
        return Ov_Run_Choice_Dialog(Lines({"Go on?"}), -10000, -10000, true);
    }
};

// [SECTION] Layout and place

TEST_F(Dialogs, AnEmptyDialogHasItsLeastSizeAndPromptLinesAreCentredFiveApart)
{
    Ov_Object empty = Kept(empty_dialog_window.Create());
    Ov_Screen.Add_Part(empty);
    Settle();
    EXPECT_EQ(int(empty.Get(Ov_WIDTH)), 120);
    EXPECT_EQ(int(empty.Get(Ov_HEIGHT)), 75);

    Ov_Object prompted = Kept(empty_dialog_window.Create());
    prompted.Set(Ov_ITEMS, Lines({"A first line", "two", "and the longest line of all"}).To_Wrapper());
    Ov_Screen.Add_Part(prompted);
    Settle();
    // The first part of the group is itself an aggregate, which holds one part for each prompt
    // line.
    Ov_Object map = Ov_Object(Ov_Value_List(Group_Of(prompted).Get(Ov_GRAPHICAL_PARTS)).Get_First());
    Ov_Value_List lines(map.Get(Ov_GRAPHICAL_PARTS));
    ASSERT_EQ(lines.Length(), 3);
    // No line has been seen yet; the first one only sets the centre that the next is compared
    // with.
    int centre = -1;
    for (int i = 0; i < 3; ++i) {
        Ov_Object line = Ov_Object(lines.Get_Nth(i));
        int line_centre = int(line.Get(Ov_LEFT)) + int(line.Get(Ov_WIDTH)) / 2;
        if (centre >= 0) {
            EXPECT_NEAR(line_centre, centre, 1) << "line " << i;
        }
        centre = line_centre;
        if (i > 0) {
            Ov_Object above = Ov_Object(lines.Get_Nth(i - 1));
            // A line at 0 that is 13 high puts the next one at 18.
            EXPECT_EQ(int(line.Get(Ov_TOP)), int(above.Get(Ov_TOP)) + int(above.Get(Ov_HEIGHT)) + 5);
        }
    }
    // The window is 10 wider than its prompt but not below the least width: a prompt of 200 gives
    // 210, one of 80 gives 120.
    EXPECT_EQ(int(prompted.Get(Ov_WIDTH)), std::max(120, int(map.Get(Ov_WIDTH)) + 10));
}

TEST_F(Dialogs, MinusTenThousandCentresTheWindowOnTheScreen)
{
    // The screen object takes the display's size when the toolkit starts: both are set here.
    ov_test::Scoped_Screen_Size screen(1024, 768);
    // Declared after the display's size, so it is undone first: the screen object gets its own
    // size back while the display still has the test's.
    Scoped_Screen_Object_Size screen_object(1024, 768);
    Ov_Object window = Kept(Ov_Window.Create());
    window.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 100);
    Ov_Set_Dialog_Position(window, -10000, -10000);
    // Half of what the window leaves free: (1024 - 300) / 2 = 362 across and (768 - 100) / 2 = 334
    // down.
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 362);
    EXPECT_EQ(int(window.Get(Ov_TOP)), 334);
    // The two coordinates are judged separately: 7 is taken as it stands although the other one
    // still asks for centring.
    Ov_Set_Dialog_Position(window, 7, -10000);
    EXPECT_EQ(int(window.Get(Ov_LEFT)), 7);
}

// [SECTION] The text dialog

TEST_F(Dialogs, TheTextDialogGivesTheTypedTextZeroForCancelAndNoValueWhenClosed)
{
    // The expectations inside an answer run while the dialog waits, the outer one on the value it
    // gives afterwards. The initial text must be selected as a whole when the dialog appears.
    EXPECT_EQ(Text_Answer([](const Ov_Object& dialog) {
                  EXPECT_TRUE(All_Selected(Entry_Of(dialog)));
                  Type_Into(dialog, "typed");
                  Press_Return_In(dialog);
              }),
              Ov_Value("typed"));
    EXPECT_EQ(Text_Answer([](const Ov_Object& dialog) {
                  Type_Into(dialog, "clicked");
                  Click_On(dialog, Button_Of(dialog, 0));
              }),
              Ov_Value("clicked"));
    Ov_Value cancelled = Text_Answer([](const Ov_Object& dialog) { Click_On(dialog, Button_Of(dialog, 1)); });
    // Cancel and closing must stay distinguishable for the caller: Cancel gives the integer 0,
    // closing gives a value that holds nothing. The tag is therefore checked as well as the value.
    EXPECT_EQ(cancelled.Get_Tag(), Ov_INT_TAG);
    EXPECT_EQ(cancelled, Ov_Value(0));
    EXPECT_FALSE(Text_Answer([](const Ov_Object& dialog) { Close(dialog); }).Has_Value());
    // One window served every question; an empty initial text starts an empty field.
    EXPECT_EQ(Dialogs_Shown(), 4);
    Text_Answer(
        [](const Ov_Object& dialog) {
            EXPECT_EQ(Shown(Entry_Of(dialog)), "");
            Press_Return_In(dialog);
        },
        "");
}

TEST_F(Dialogs, WithoutValidInputNeitherReturnNorOkEndsTheTextDialog)
{
    Ov_Value answer = Text_Answer([](const Ov_Object& dialog) {
        // The parameter is a const reference, so the slot is set through a copy of the handle,
        // which names the same dialog.
        Ov_Object(dialog).Set(Ov_VALID_INPUT, false);
        Settle();
        Press_Return_In(dialog);
        // Checked after each attempt, while the dialog is up: had Return already ended the wait,
        // the click on OK would prove nothing.
        EXPECT_TRUE(Waiting(dialog));
        Click_On(dialog, Button_Of(dialog, 0));
        EXPECT_TRUE(Waiting(dialog));
        // The window can serve a later question, so the slot is put back before the window is
        // given up.
        Ov_Object(dialog).Set(Ov_VALID_INPUT, true);
        Close(dialog);
    });
    // An accepted answer would carry the text of the field. No value shows that closing ended the
    // wait.
    EXPECT_FALSE(answer.Has_Value());
}

// [SECTION] The choice dialog

TEST_F(Dialogs, TheChoiceDialogGivesTheLabelOfTheCommandThatAnswered)
{
    // Unlike the text dialog, which gives 0 for Cancel, this one gives the label of either button,
    // so callers must compare with "Cancel" and not test for zero.
    EXPECT_EQ(Choice_Answer([](const Ov_Object& dialog) { Click_On(dialog, Button_Of(dialog, 0)); }), Ov_Value("OK"));
    EXPECT_EQ(Choice_Answer([](const Ov_Object& dialog) { Click_On(dialog, Button_Of(dialog, 1)); }),
              Ov_Value("Cancel"));
    // Return is OK, also in the window that answered Cancel last.
    EXPECT_EQ(Choice_Answer([](const Ov_Object& dialog) { Press_Return_In(dialog); }), Ov_Value("OK"));
    // Declared outside the answers and captured by reference, because the dialog parameter is gone
    // when the run function returns. The window of this question is compared below with that of
    // the next.
    Ov_Object last;
    EXPECT_FALSE(Choice_Answer([&last](const Ov_Object& dialog) {
                     last = dialog;
                     Close(dialog);
                 }).Has_Value());
    // Every question was asked in the one window, given back and taken again.
    Ov_Object first;
    EXPECT_EQ(Choice_Answer([&first](const Ov_Object& dialog) {
                  first = dialog;
                  Press_Return_In(dialog);
              }),
              Ov_Value("OK"));
    EXPECT_EQ(first, last);
}

// [SECTION] Any dialog window

TEST_F(Dialogs, AbortingADialogWindowEndsItsWaitWithFalse)
{
    Ov_Object dialog = Kept(empty_dialog_window.Create());
    Ov_Screen.Add_Part(dialog);
    // Aborting gives the value false, which differs from closing a text or choice dialog, where no
    // value comes back.
    When_Shown([](const Ov_Object& shown) { Ov_Abort_Widget_Or_Interactor(shown); });
    EXPECT_EQ(Ov_Run_Dialog_Window(dialog, true), Ov_Value(false));
}

TEST_F(Dialogs, AWindowWithoutCommandWaitsUntilItsOwnMethodsEndIt)
{
    Ov_Object window = Kept(Ov_Window.Create());
    window.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 80);
    When_Shown([](const Ov_Object& shown) {
        // A plain window has no command for Return to run, so the key must leave it waiting. The
        // value 5 given to Ov_Finish_Pop_Up_Waiting then comes out of the run function unchanged.
        Press_Return_In(shown);
        EXPECT_TRUE(Waiting(shown));
        Ov_Finish_Pop_Up_Waiting(shown, Ov_Value(5));
    });
    EXPECT_EQ(Ov_Run_Dialog_Window(window, true), Ov_Value(5));
}

TEST_F(Dialogs, TheStandardCommandsEndTheWaitOfTheirWidgetsWindow)
{
    // The empty dialog is given buttons of its own here, so what is tested is the pair of standard
    // commands and not the panel of the text or choice dialog.
    Ov_Object dialog = Kept(empty_dialog_window.Create());
    Ov_Object ok = Button.Create();
    ok.Set(Ov_COMMAND, Ov_Standard_OK_Command.Create());
    Ov_Object cancel = Button.Create();
    cancel.Set(Ov_COMMAND, Ov_Standard_Cancel_Command.Create());
    for (const Ov_Object& button : {ok, cancel})
        Group_Of(dialog).Add_Part(button);
    When_Shown([&](const Ov_Object& shown) { Click_On(shown, ok); });
    // The command's VALUE, which its button sets as it runs it.
    Ov_Value answer = Ov_Run_Dialog_Window(dialog, true);
    // Two empty values could also compare equal, so the answer must first be shown to hold
    // something.
    EXPECT_TRUE(answer.Is_Valid());
    EXPECT_EQ(answer, ok.Get_Object(Ov_COMMAND).Get(Ov_VALUE));
    // The same window is run a second time, so the first answer must not linger: Cancel has to
    // give no value although OK gave one before.
    When_Shown([&](const Ov_Object& shown) { Click_On(shown, cancel); });
    EXPECT_FALSE(Ov_Run_Dialog_Window(dialog, true).Has_Value());
}

TEST_F(Dialogs, TheStandardOkCommandWithoutWidgetOrWindowEndsTheProgram)
{
    Ov_Object command = Kept(Ov_Standard_OK_Command.Create());
    // The method is called directly instead of by a button, so nothing has told the command which
    // widget it belongs to. That is the first error.
    Ov_Object_Method ok = command.Get(Ov_DO_METHOD);
    EXPECT_OV_FATAL(ok(command), ov_test::Fatal_Text("Lost widget"));
    Ov_Object loose = Kept(Button.Create());
    // Now the command has a widget, but the button was added to no window, so the search gets one
    // step further and ends with the other error.
    command.Set(Ov_SAVED_OLD_OWNER, loose, Ov_SET_MAY_CREATE);
    EXPECT_OV_FATAL(ok(command), ov_test::Fatal_Text("Lost window"));
}

// [SECTION] Alerts

TEST_F(Dialogs, AnAlertFromInsideAnAlertTakesASecondWindowAndTheLastReturnedServesNext)
{
    // Answers are used in the order they are registered: the first gets the outer alert and the
    // second the nested one. The nested call returns after the inner click, and only then is the
    // outer alert clicked. The inner window is thus given back first and the outer one last.
    Ov_Object outer, inner, next;
    When_Shown([&](const Ov_Object& dialog) {
        outer = dialog;
        EXPECT_EQ(Prompt_Of(dialog), "first\nsecond line");
        Ov_Run_Alert_Dialog(Ov_String("nested"), 10, 10, true);
        Click_On(dialog, OK_Of(dialog));
    });
    When_Shown([&](const Ov_Object& dialog) {
        inner = dialog;
        EXPECT_EQ(Prompt_Of(dialog), "nested");
        // Coordinates other than -10000 are used directly, also for the nested alert.
        EXPECT_EQ(int(dialog.Get(Ov_LEFT)), 10);
        Click_On(dialog, OK_Of(dialog));
    });
    Ov_Run_Alert_Dialog(Lines({"first", "second line"}), -10000, -10000, true);
    // If an answer had not run, its handle would still be empty and the comparisons below would
    // say nothing.
    ASSERT_TRUE(outer.Is_Valid() && inner.Is_Valid());
    EXPECT_NE(outer, inner);
    EXPECT_FALSE(outer.Get_Owner().Is_Valid()) << "an answered alert leaves the screen";
    When_Shown([&](const Ov_Object& dialog) {
        next = dialog;
        Press_Return_In(dialog);
    });
    Ov_Run_Alert_Dialog(Ov_String("again"), -10000, -10000, true);
    // The free list hands out the window returned last: inner went in first, outer after it, so
    // outer comes out.
    EXPECT_EQ(next, outer);
}

// [SECTION] File names

TEST_F(Dialogs, FileNameQuestionsGiveTheTypedNameOrTheEmptyText)
{
    When_Shown([](const Ov_Object& dialog) {
        EXPECT_EQ(Prompt_Of(dialog), "Type filename for Read:");
        EXPECT_EQ(Shown(Entry_Of(dialog)), "a.txt");
        EXPECT_TRUE(All_Selected(Entry_Of(dialog)));
        Type_Into(dialog, "b.txt");
        Press_Return_In(dialog);
    });
    // Compares the characters and not the addresses of the two texts.
    EXPECT_STREQ(Ov_Ask_File_Name_For_Read(Ov_String("a.txt")), "b.txt");
    When_Shown([](const Ov_Object& dialog) { Click_On(dialog, Button_Of(dialog, 1)); });
    // The text dialog's 0 for Cancel becomes the empty text here, and so does its missing value
    // after closing, as the write question shows. Callers cannot tell the two apart, nor either
    // from an empty name.
    EXPECT_STREQ(Ov_Ask_File_Name_For_Read(Ov_String("a.txt")), "");
    When_Shown([](const Ov_Object& dialog) {
        EXPECT_EQ(Prompt_Of(dialog), "Type filename for Write:");
        Close(dialog);
    });
    EXPECT_STREQ(Ov_Ask_File_Name_For_Write(Ov_String("a.txt")), "");
}

// A reused text dialog answers with what is typed in it, whichever way its last use ended.
TEST_F(Dialogs, AReusedTextDialogGivesTheTextTypedInIt)
{
    // The ways to leave the first use: Cancel, closing, and closing with typed text that was not
    // accepted. The last would show if such text were carried into the next question.
    const std::function<void(const Ov_Object&)> ends[] = {
        [](const Ov_Object& dialog) { Click_On(dialog, Button_Of(dialog, 1)); },
        [](const Ov_Object& dialog) { Close(dialog); },
        [](const Ov_Object& dialog) {
            Type_Into(dialog, "dropped");
            Close(dialog);
        },
    };
    for (std::size_t end = 0; end < std::size(ends); ++end) {
        // Names the failing way by its index: 0 is Cancel, 1 is closing, 2 is typing and then
        // closing.
        SCOPED_TRACE(end);
        When_Shown(ends[end]);
        // The result is ignored, since this question serves to leave a used window behind.
        Ov_Run_Text_Input_Dialog(Lines({"Name?"}), Ov_String("first"), -10000, -10000, true);
        When_Shown([](const Ov_Object& dialog) {
            // The field must show the new initial text, neither "first" nor "dropped".
            EXPECT_EQ(Shown(Entry_Of(dialog)), "second");
            Type_Into(dialog, "typed");
            Press_Return_In(dialog);
        });
        EXPECT_EQ(Ov_Run_Text_Input_Dialog(Lines({"Name?"}), Ov_String("second"), -10000, -10000, true),
                  Ov_Value("typed"));
    }
}

// [SECTION] Pictures

enum class Dialog_Kind { Alert, Text_Input, Choice };

// One picture test: which dialog to run, in which look, and the name of the reference file in the
// tests' data directory.
struct Dialog_Picture_Case {
    Dialog_Kind kind;
    Ov_Widget_Look look;
    const char* picture;
};

class Dialog_Pictures : public Dialogs, public ::testing::WithParamInterface<Dialog_Picture_Case> {};

TEST_P(Dialog_Pictures, ShowTheReviewedPicture)
{
    // Set before the dialog runs, because the run functions take no look of their own.
    Ov_Set_Default_Widget_Look(GetParam().look);
    Settle();
    ov_test::Picture shown;
    When_Shown([&shown](const Ov_Object& dialog) {
        Settle();
        // The picture has to be taken inside the answer, while the window is on the screen; it is
        // compared after the dialog has closed. Closing serves for the three kinds alike, and the
        // values they give are not looked at.
        shown = ov_test::Window_Picture(Handle_Of(dialog), dialog.Get(Ov_WIDTH), dialog.Get(Ov_HEIGHT));
        Close(dialog);
    });
    Ov_Value_List prompt = Lines({"Something to say", "on two lines"});
    switch (GetParam().kind) {
    case Dialog_Kind::Alert:
        Ov_Run_Alert_Dialog(prompt, -10000, -10000, true);
        break;
    case Dialog_Kind::Text_Input:
        Ov_Run_Text_Input_Dialog(prompt, Ov_String("some text"), -10000, -10000, true);
        break;
    case Dialog_Kind::Choice:
        Ov_Run_Choice_Dialog(prompt, -10000, -10000, true);
        break;
    }
    EXPECT_REFERENCE_PICTURE(shown, ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" /
                                        GetParam().picture);
}

// Three dialogs in three looks make nine cases. A new kind or look needs a case here and its own
// reference file; a new kind also needs a branch in the switch above.
INSTANTIATE_TEST_SUITE_P(
    EachDialogAndLook, Dialog_Pictures,
    ::testing::Values(Dialog_Picture_Case{Dialog_Kind::Alert, Ov_MOTIF_LOOK, "alert_motif.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Alert, Ov_WINDOWS_LOOK, "alert_windows.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Alert, Ov_MACINTOSH_LOOK, "alert_macintosh.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Text_Input, Ov_MOTIF_LOOK, "text_input_dialog_motif.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Text_Input, Ov_WINDOWS_LOOK, "text_input_dialog_windows.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Text_Input, Ov_MACINTOSH_LOOK, "text_input_dialog_macintosh.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Choice, Ov_MOTIF_LOOK, "choice_dialog_motif.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Choice, Ov_WINDOWS_LOOK, "choice_dialog_windows.bmp"},
                      Dialog_Picture_Case{Dialog_Kind::Choice, Ov_MACINTOSH_LOOK, "choice_dialog_macintosh.bmp"}),
    Picture_Case_Name());

// [SECTION] The about box

class About_Box : public Dialogs {
protected:
    // Runs the command through its DO method with no button or menu item involved. The call
    // returns when the window it shows is answered, so the answer must be registered before.
    static void Run_About_Command()
    {
        Ov_Object_Method about = Ov_About_Orvane_Command.Get(Ov_DO_METHOD);
        about(Ov_About_Orvane_Command);
    }
};

TEST_F(About_Box, WithoutItsPictureTheAboutCommandSaysSo)
{
    // A window made before is made again from the picture at the next request.
    if (Ov_Object made = Ov_Get_About_Orvane_Window(); made.Is_Valid())
        made.Destroy();
    std::filesystem::path nowhere = std::filesystem::temp_directory_path() / "no_orvane_here";
    // Set after the old window is gone and before the next request, which looks for the picture
    // below this directory. The path is declared first and so outlives the pointer passed here.
    ov_test::Scoped_Environment_Variable directory("ORVANE_DIR", nowhere.c_str());
    EXPECT_FALSE(Ov_Get_About_Orvane_Window().Is_Valid());
    When_Shown([](const Ov_Object& dialog) {
        EXPECT_EQ(Prompt_Of(dialog), "Can't find About Orvane Picture");
        Press_Return_In(dialog);
    });
    Run_About_Command();
}

TEST_F(About_Box, TheAboutWindowIsThePicturesSizeFixedMadeOnceAndClosedByAClickOrReturn)
{
    Ov_Object about = Ov_Get_About_Orvane_Window();
    ASSERT_TRUE(about.Is_Valid()) << "lib/images/aboutorvane.gif below " << Ov_Get_Toolkit_Directory();
    EXPECT_EQ(int(about.Get(Ov_WIDTH)), 640);
    EXPECT_EQ(int(about.Get(Ov_HEIGHT)), 320);
    // Equal least and greatest sizes, both switched on by the USE slots below, leave the window a
    // single possible size.
    for (Ov_Slot_Key key : {Ov_MIN_WIDTH, Ov_MAX_WIDTH})
        EXPECT_EQ(int(about.Get(key)), 640);
    for (Ov_Slot_Key key : {Ov_MIN_HEIGHT, Ov_MAX_HEIGHT})
        EXPECT_EQ(int(about.Get(key)), 320);
    for (Ov_Slot_Key key : {Ov_USE_MIN_WIDTH, Ov_USE_MAX_WIDTH, Ov_USE_MIN_HEIGHT, Ov_USE_MAX_HEIGHT})
        EXPECT_TRUE(about.Get(key).Is_Valid());
    EXPECT_EQ(about.Get(Ov_TITLE), Ov_Value("About Orvane"));

    When_Shown([&](const Ov_Object& dialog) {
        EXPECT_EQ(dialog, about);
        // The point lies in the lower right of the 640 x 320 window and on no button: the click
        // itself closes it.
        Click_In(dialog, 600, 300);
    });
    Run_About_Command();
    When_Shown([&](const Ov_Object& dialog) {
        EXPECT_EQ(dialog, about);
        Press_Return_In(dialog);
    });
    Run_About_Command();
    // Closing hides the window without destroying it, so the third request still gives the same
    // object.
    EXPECT_EQ(Ov_Get_About_Orvane_Window(), about);
}

TEST_F(About_Box, ItsTextsLieOnThePlainPartOfThePictureAndItShowsTheReviewedPicture)
{
    Ov_Object about = Ov_Get_About_Orvane_Window();
    ASSERT_TRUE(about.Is_Valid());
    Ov_Value_List parts(about.Get(Ov_GRAPHICAL_PARTS));
    ASSERT_EQ(parts.Length(), 7) << "the picture, five credit lines and the version";
    // The picture alone, shown in a window of its own.
    Ov_Object bare = Kept(Ov_Window.Create("bare_about_picture"));
    // The window starts at the picture's corner and has its size, so a text's LEFT and TOP in the
    // about window can be used directly as pixel positions in this picture.
    bare.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 640).Set(Ov_HEIGHT, 320);
    // An instance of the picture part is shown, so the about window keeps its own part.
    bare.Add_Part(Ov_Object(parts.Get_First()).Create());
    Ov_Screen.Add_Part(bare);
    Settle();
    ov_test::Picture picture = ov_test::Window_Picture(Handle_Of(bare), 640, 320);
    // The bottom right pixel stands for the plain colour that the texts must lie on.
    const std::uint32_t plain = picture.At(639, 319);
    for (int i = 1; i < 7; ++i) {
        Ov_Object text = Ov_Object(parts.Get_Nth(i));
        SCOPED_TRACE(std::string(Ov_String(text.Get(Ov_TEXT))));
        int left = text.Get(Ov_LEFT), top = text.Get(Ov_TOP), width = text.Get(Ov_WIDTH), height = text.Get(Ov_HEIGHT);
        // These end the test before the loop below could read outside the picture.
        ASSERT_LE(left + width, 640);
        ASSERT_LE(top + height, 320);
        // Counts the pixels in the text's whole rectangle that differ from the plain colour, so
        // one pixel of the drawing below a text is enough to fail.
        int under = 0;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                under += picture.At(x, y) != plain;
        EXPECT_EQ(under, 0);
    }
    // Takes the bare copy off the screen before the about window is shown and pictured.
    bare.Destroy();

    ov_test::Picture shown;
    When_Shown([&](const Ov_Object& dialog) {
        shown = ov_test::Window_Picture(Handle_Of(dialog), 640, 320);
        Press_Return_In(dialog);
    });
    Run_About_Command();
    EXPECT_REFERENCE_PICTURE(shown, ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" /
                                        "about_orvane.bmp");
}

}  // namespace
