// Quit, Cycle_Value, and Open, Save and Save As through the document format, with the
// file-name dialogs replaced by answers the tests give.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "objects/Ov_After_Fatal_Error.h"
#include <gmock/gmock.h>

#include "Editing_Test.h"
#include "Scoped_Value.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Editing_Method_Types.h"
#include "commands/editing/Ov_File_Commands.h"
#include "graphics/Ov_Main_Loop.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "objects/Ov_String.h"
#include "widgets/Ov_Widget_Look.h"

using namespace editing_test;

namespace {

using Quit_And_Cycle = Editing_Test;

// The label follows the look of the object in Ov_SAVED_OLD_OWNER. A holder with the Windows look
// gives "Exit", one with the Motif look gives "Quit", and a command that was given no such owner
// falls back to "Quit".
TEST_F(Quit_And_Cycle, QuitIsExitInTheWindowsLookAndStopsTheMainLoop)
{
    Ov_Object button = ROOT.Create("look_holder");
    button.Add(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
    Ov_Object quit = Quit_No_Ask_Command.Create();
    quit.Set(Ov_SAVED_OLD_OWNER, button, Ov_SET_MAY_CREATE);
    EXPECT_EQ(quit.Get(Ov_LABEL), "Exit");
    Ov_Object motif = ROOT.Create("motif_holder");
    motif.Add(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
    Ov_Object other = Quit_No_Ask_Command.Create();
    other.Set(Ov_SAVED_OLD_OWNER, motif, Ov_SET_MAY_CREATE);
    EXPECT_EQ(other.Get(Ov_LABEL), "Quit");
    EXPECT_EQ(Quit_No_Ask_Command.Create().Get(Ov_LABEL), "Quit");

    // The flag is forced to true first, so the false read afterwards can only come from running
    // the command.
    ov_test::Scoped_Value<bool> running(Ov_Main_Loop_Running, true);
    Run(quit);
    EXPECT_FALSE(Ov_Main_Loop_Running);
    // The commands go before the two holders that their Ov_SAVED_OLD_OWNER slots refer to.
    for (Ov_Object* made : {&quit, &other, &button, &motif})
        made->Destroy();
}

TEST_F(Quit_And_Cycle, CycleValueStepsThroughItsLabelsAndUndoShowsTheOneBefore)
{
    Ov_Object cycle = Command_Of(Cycle_Value_Command);
    Ov_Value_List labels = Ov_Value_List::New_Empty_List();
    for (const char* label : {"a", "b", "c"})
        labels.Add(Ov_Value(label));
    cycle.Set(Ov_LABEL_LIST, Ov_Value(labels.To_Wrapper()));
    EXPECT_EQ(cycle.Get(Ov_LABEL), "a");
    // Three runs over three labels: the first two step to "b" and "c", and the third covers the
    // wrap from the last label back to "a".
    for (const char* expected : {"b", "c", "a"}) {
        Run(cycle);
        EXPECT_EQ(cycle.Get(Ov_LABEL), expected);
    }
    // Undo takes back one run, not all three, and goes backwards over the wrap: the label returns
    // from "a" to "c".
    Undo();
    EXPECT_EQ(cycle.Get(Ov_LABEL), "c");
    Redo();
    EXPECT_EQ(cycle.Get(Ov_LABEL), "a");

    // Without a label list there is nothing to step through. The label reads "**ERROR**", and a
    // run must leave Ov_VALUE at 0 instead of counting on.
    Ov_Object empty = Command_Of(Cycle_Value_Command);
    EXPECT_EQ(empty.Get(Ov_LABEL), "**ERROR**");
    Run(empty);
    EXPECT_EQ(empty.Get(Ov_VALUE), 0);
    EXPECT_EQ(empty.Get(Ov_LABEL), "**ERROR**");
}

// [SECTION] Files

// What the dialogs were asked and what they answer.
struct Dialog_Script {
    // Returned by Answer for the open and the save dialog alike; a test sets it before it runs a
    // command.
    std::string answer;
    // The default name passed to the latest Answer call. A test that puts its own text here can
    // tell afterwards whether a dialog was asked at all.
    std::string asked_default;
    // The lines of the alerts so far, each followed by "|". Text is appended, so a match with one
    // message also shows that no second alert came.
    std::string alert;
};
// Shared by the dialog functions, which are plain functions and cannot reach the fixture. The
// File_Commands constructor clears it, so nothing carries over from one test to the next.
Dialog_Script script;

void Record_Alert(const Ov_Value_List& lines, int, int, bool)
{
    std::ostringstream text;
    // Walking a list calls Start and Next on it, which the const parameter does not allow, so a
    // local list is walked.
    Ov_Value_List walk = lines;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        text << walk.Get() << "|";
    script.alert += text.str();
}

Ov_String Answer(const Ov_String& default_name)
{
    // An empty default is stored as "" without asking the Ov_String for its text pointer.
    script.asked_default = default_name.Length() ? static_cast<const char*>(default_name) : "";
    return Ov_String(script.answer.c_str());
}

// Read when the save command calls its method, so a test can change the list between two saves and
// the next one writes the changed items.
Ov_Value_List saved_items;
// Has no data until Take_Loaded runs, so Has_Data tells whether an open got as far as handing over
// its items.
Ov_Value_List loaded_items;

Ov_Value_List Items_To_Save(Ov_Object)
{
    return saved_items;
}
// The command slots hold the address of this wrapper, so it lives at namespace scope and outlasts
// the commands that the tests make.
Ov_Items_To_Save_Method::Wrapper items_to_save_wrapper(Items_To_Save, "test_items_to_save");

void Take_Loaded(Ov_Object, Ov_Value_List items)
{
    loaded_items = items;
}
Ov_Handle_Loaded_Items_Method::Wrapper take_loaded_wrapper(Take_Loaded, "test_take_loaded");

// Gives each test a folder of its own process, freshly set script and item lists, and the scripted
// dialogs. Derived tests make their commands through File_Command, so that the method slot matches
// the direction of the command.
class File_Commands : public Editing_Test {
protected:
    File_Commands()
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("editing_files_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        script = {};
        saved_items = Ov_Value_List::New_Empty_List();
        // One number and one string, so the round trip through the document covers two kinds of
        // value.
        saved_items.Add(Ov_Value(1)).Add(Ov_Value("two"));
        loaded_items = Ov_Value_List();
    }
    ~File_Commands() override
    {
        std::filesystem::remove_all(folder);
        saved_items = Ov_Value_List();
        loaded_items = Ov_Value_List();
    }

    // Open gets the method that receives items and any other prototype gets the one that supplies
    // them. With with_method false the slot stays as the prototype has it, which the death test
    // needs.
    Ov_Object File_Command(const Ov_Object& prototype, bool with_method = true)
    {
        Ov_Object command = Command_Of(prototype);
        if (with_method && prototype == Open_Command)
            command.Set(Ov_HANDLE_OPEN_SAVE_METHOD, Ov_Value(&take_loaded_wrapper));
        else if (with_method)
            command.Set(Ov_HANDLE_OPEN_SAVE_METHOD, Ov_Value(&items_to_save_wrapper));
        return command;
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    // Reads in binary mode, so a carriage return in the file would show up. A file that does not
    // exist gives "", the same as an empty one, so a check for existence has to test for text.
    static std::string Contents(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The slot may be absent or hold something other than a string; both read as "", meaning that
    // no file name is remembered.
    std::string Remembered() const
    {
        const Ov_Value& name = widget.Get(Ov_DEFAULT_LOAD_SAVE_FILENAME, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
        return name.Get_Tag() == Ov_STRING_TAG ? static_cast<const char*>(Ov_String(name)) : "";
    }

    // A member, so the replacements are in place before the constructor body runs and stay for the
    // whole test. Both file-name dialogs share Answer.
    ov_test::Scoped_Value<Ov_File_Command_Dialogs> dialogs{Ov_File_Dialogs, {Record_Alert, Answer, Answer}};
    std::filesystem::path folder;
};

TEST_F(File_Commands, SaveAsWritesOpenReadsBackAndSaveWritesWithoutAsking)
{
    std::string path = Path("doc.kv");
    script.answer = path;
    Run(File_Command(Save_As_Command));
    EXPECT_EQ(Remembered(), path);
    std::string written = Contents(path);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written.find('\r'), std::string::npos);

    // The name is cleared so that finding it again after Open shows that Open itself stored it.
    widget.Set(Ov_DEFAULT_LOAD_SAVE_FILENAME, "", Ov_SET_MAY_CREATE);
    // The answer comes in quotes, while the name remembered below has none: Open strips them
    // before it uses the name.
    script.answer = "\"" + path + "\"";
    Run(File_Command(Open_Command));
    EXPECT_EQ(loaded_items, saved_items);
    EXPECT_EQ(Remembered(), path);

    // The third item makes the new contents differ from the old, which is how the test sees that
    // Save really wrote.
    saved_items.Add(Ov_Value(3));
    // If Save did ask, Answer would replace "none" with the default name, and the file at path
    // would stay as it was.
    script.answer = "not asked";
    script.asked_default = "none";
    Run(File_Command(Save_Command));
    EXPECT_EQ(script.asked_default, "none");
    EXPECT_NE(Contents(path), written);
    EXPECT_TRUE(script.alert.empty());
}

TEST_F(File_Commands, OpenAlertsForAMissingFileAndForOneThatIsNoDocument)
{
    std::string missing = Path("missing.kv");
    script.answer = missing;
    Run(File_Command(Open_Command));
    EXPECT_EQ(script.alert, "File could not be opened:|" + missing + "|");
    // A name that could not be opened is remembered all the same, unlike the name of a file with
    // the wrong contents further down.
    EXPECT_EQ(Remembered(), missing);

    std::string foreign = Path("one_string.kv");
    {
        std::ofstream file(foreign, std::ios::binary);
        file << "D1\nOv_String\nhello\n";
    }
    widget.Set(Ov_DEFAULT_LOAD_SAVE_FILENAME, "", Ov_SET_MAY_CREATE);
    // Replacing the whole script also empties the alert text, which would otherwise still hold the
    // first message.
    script = {foreign, "", ""};
    Run(File_Command(Open_Command));
    EXPECT_EQ(script.alert, "File does not contain valid data:|" + foreign + "|");
    EXPECT_FALSE(loaded_items.Has_Data());
    EXPECT_EQ(Remembered(), "");
}

TEST_F(File_Commands, AQuoteOnlyAtTheStartIsTheOnlyOneStripped)
{
    // A closing quote goes only together with an opening one. In the third case a single character
    // is both the first and the last, so it must be taken off once, leaving an empty name.
    const char* cases[][2] = {{"\"my file\"", "my file"}, {"\"my file", "my file"}, {"\"", ""}, {"plain", "plain"}};
    for (const auto& c : cases)
        EXPECT_STREQ(static_cast<const char*>(Ov_Strip_Quotes(Ov_String(c[0]))), c[1]) << c[0];
}

TEST_F(File_Commands, ASaveThatCannotBeWrittenAlertsAndRemembersNothing)
{
    // The folder in this path is never made, and Save As does not make it either, so opening for
    // writing fails.
    std::string path = Path("no_such_folder/doc.kv");
    script.answer = path;
    Run(File_Command(Save_As_Command));
    EXPECT_EQ(script.alert, "File could not be opened for writing:|" + path + "|");
    EXPECT_EQ(Remembered(), "");
}

// An item that cannot be written (an object without a save method) ends the save, not the
// program: the alert, the reason on the error stream, the old file as it was and nothing
// beside it.
TEST_F(File_Commands, ASaveOfAnItemThatCannotBeWrittenAlertsAndKeepsTheOldFile)
{
    std::string path = Path("doc.kv");
    script.answer = path;
    Run(File_Command(Save_As_Command));
    const std::string good = Contents(path);

    Ov_Object unsaveable = ROOT.Create("unsaveable");
    // The object comes after 1 and "two", which can be written, so the save fails partway. The
    // unchanged file then shows that a partial result does not replace it.
    saved_items.Add(Ov_Value(unsaveable.To_Wrapper()));
    testing::internal::CaptureStderr();
    Run(File_Command(Save_Command));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("<unsaveable> does not have a save method"));
    EXPECT_EQ(script.alert, "File could not be saved:|" + path + "|");
    EXPECT_EQ(Contents(path), good);
    // Counts the entries of the folder: doc.kv alone, so the failed save left no partial file
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    // The list still holds the object, so it is replaced before the object is destroyed.
    saved_items = Ov_Value_List::New_Empty_List();
    unsaveable.Destroy();
}

TEST_F(File_Commands, AfterAFatalErrorASaveGoesBesideTheFileAndNeverOverIt)
{
    std::string path = Path("doc.kv");
    script.answer = path;
    Run(File_Command(Save_As_Command));
    std::string good = Contents(path);

    ov_test::Scoped_Value<bool> after_error(Ov_Running_After_Fatal_Error, true);
    saved_items.Add(Ov_Value(3));
    Run(File_Command(Save_Command));
    EXPECT_EQ(Contents(path), good);
    EXPECT_NE(Contents(path + ".after-error"), good);
    // A missing file reads as "", which also differs from the good contents, so this check is
    // needed to show that the second file was written.
    EXPECT_FALSE(Contents(path + ".after-error").empty());
    EXPECT_EQ(script.alert,
              "The program goes on after a fatal error, so the document was saved to:|" + path + ".after-error|");
    // The remembered name stays the document's own, not the one ending in ".after-error".
    EXPECT_EQ(Remembered(), path);
}

using File_Commands_Death_Test = File_Commands;

TEST_F(File_Commands_Death_Test, SaveWithoutAMethodEndsTheProgramAndLeavesTheFile)
{
    std::string path = Path("kept.kv");
    {
        std::ofstream file(path, std::ios::binary);
        file << "old contents\n";
    }
    // Storing the name directly gives Save a file to write to without a dialog, so the missing
    // method is the only thing that can stop it.
    widget.Set(Ov_DEFAULT_LOAD_SAVE_FILENAME, path.c_str(), Ov_SET_MAY_CREATE);
    Ov_Object save = File_Command(Save_Command, false);
    save.Set_Name("bare_save");
    EXPECT_OV_FATAL(Run(save), ov_test::Fatal_Text_After("** Orvane_Error: Save Command <bare_save> must have a method "
                                                        "in Ov_HANDLE_OPEN_SAVE_METHOD slot\n"));
    // The check for a method has to come before the file is opened for writing, since opening it
    // would already have emptied it.
    EXPECT_EQ(Contents(path), "old contents\n");
}

}  // namespace
