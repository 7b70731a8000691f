// The file commands' own dialogs, answered while they wait: a timer of the toolkit, due in
// every pass of the nested event loop (the clock is manual), finishes the dialog in front with
// the answer the test gives, after noting how it was shown.

#include <windows.h>
#include <winapi_testing.h>

#include "Dialog_Answers.h"
#include "Document_Test.h"
#include "Winapi_Test_State.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace document_test {
namespace {

// How the dialog in front looked when it was answered.
struct Shown_Dialog {
    std::string title;
    int left = 0, top = 0;
    std::string field;
    std::string prompt;
};

class Document_Prompts : public ::testing::Test {
protected:
    Document_Prompts()
    {
        answering = this;
        timer = ROOT.Create("document prompt answers");
        timer.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&answer_wrapper, Answer_Front)));
        Ov_Register_Timer(Ov_Time(0), timer, Ov_DO_METHOD, false);
        Winapi_Advance_Clock(1);
    }
    ~Document_Prompts() override
    {
        Ov_Stop_Timer(timer, Ov_DO_METHOD);
        timer.Destroy();
        answering = nullptr;
        Ov_Clear_Modal_Windows();
    }

    static std::string Text_Of(const Ov_Value& value)
    {
        return Ov_String::Holds_Type(value) ? std::string(static_cast<const char*>(Ov_String(value))) : "";
    }

    static void Answer_Front(Ov_Object, Ov_Time&)
    {
        Ov_Object dialog = Ov_Front_Modal_Window();
        if (!answering || !dialog.Is_Valid())
            return;
        Shown_Dialog shown;
        shown.title = Text_Of(dialog.Get(Ov_TITLE));
        shown.left = dialog.Get(Ov_LEFT);
        shown.top = dialog.Get(Ov_TOP);
        Ov_Object field = dialog.Get_Object(Ov_DIALOG_GROUP).Get_Object(Ov_TEXT_WIDGET, Ov_GET_ERROR_VALUE);
        if (field.Is_Valid())
            shown.field = Text_Of(field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ).Get(Ov_TEXT));
        Ov_Value_List lines(dialog.Get(Ov_ITEMS));
        if (lines.Length() > 0)
            shown.prompt = Text_Of(lines.Get_First());
        answering->shown.push_back(shown);
        Ov_Finish_Pop_Up_Waiting(dialog, answering->reply);
        PostThreadMessageA(Ov_Main_Thread_Id(), WM_USER, 0, 0);
    }
    static inline Ov_Timer_Method::Wrapper answer_wrapper{Answer_Front, "test_answer_document_prompt"};
    static inline Document_Prompts* answering = nullptr;

    ov_test::Scoped_Manual_Clock clock{100000};
    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};
    Ov_Object timer;
    Ov_Value reply;
    std::vector<Shown_Dialog> shown;
};

TEST_F(Document_Prompts, TheFileNamePromptIsCentredShowsTheDefaultAndGivesTheNameTyped)
{
    int screen_width = Ov_Screen.Get(Ov_WIDTH), screen_height = Ov_Screen.Get(Ov_HEIGHT);
    reply = Ov_Value("picked.kelvo");
    Ov_String name = ask_file_name("Open File", Ov_String("old.kelvo"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Open File");
    EXPECT_EQ(shown[0].field, "old.kelvo");
    EXPECT_EQ(shown[0].prompt, "Filename:");
    EXPECT_EQ(shown[0].left, (screen_width - 200) / 2);
    EXPECT_EQ(shown[0].top, (screen_height - 89) / 2);
    EXPECT_EQ(std::string(static_cast<const char*>(name)), "picked.kelvo");
    Ov_Object dialog = load_save_dialog();

    // Cancel's 0, the close box's no value and an empty name are all a cancel; one dialog
    // serves every question.
    for (const Ov_Value& answer : {Ov_Value(0), Ov_Value(), Ov_Value("")}) {
        reply = answer;
        EXPECT_FALSE(ask_file_name("Save File", Ov_String()).Is_Valid());
    }
    EXPECT_EQ(shown.back().field, "");
    EXPECT_EQ(load_save_dialog(), dialog);
    destroy_load_save_dialog();
}

// The name typed into the question replaces the default, and Return answers with it; so again
// when the reused dialog asks the next question.
TEST(File_Name_Question, TakesTheNameTypedAndReturn)
{
    ov_test::Scoped_Manual_Clock clock{100000};
    for (const char* title : {"Open File", "Save File As"}) {
        SCOPED_TRACE(title);
        shell_test::Dialog_Answers answers({shell_test::Dialog_Answers::Typed("typed.kelvo")});
        Ov_String name = ask_file_name(title, Ov_String("old.kelvo"));
        EXPECT_EQ(answers.Unexpected(), 0);
        EXPECT_EQ(std::string(name.Is_Valid() ? static_cast<const char*>(name) : ""), "typed.kelvo");
    }
    destroy_load_save_dialog();
}

TEST_F(Document_Prompts, AnAlertHasItsCornerAtTheMiddleOfTheScreen)
{
    reply = Ov_Value(true);
    show_document_alert("File could not be opened.");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "File could not be opened.");
    EXPECT_EQ(shown[0].left, int(Ov_Screen.Get(Ov_WIDTH)) / 2);
    EXPECT_EQ(shown[0].top, int(Ov_Screen.Get(Ov_HEIGHT)) / 2);
}

}  // namespace
}  // namespace document_test
