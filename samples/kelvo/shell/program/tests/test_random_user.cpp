// A random user tries the whole program (Random_Program_User.h): each seed's steps run in a
// child process on the program started anew, in a folder of the test's own; a seed that ends
// the program, or that a sanitizer stops, fails with the way to the fault shortened.
//
// A campaign runs seeds one after the other for a given time:
//   KELVO_RANDOM_USER_SECONDS=600 [KELVO_RANDOM_USER_SEED=1000] [KELVO_RANDOM_USER_STEPS=3000]
//   [KELVO_RANDOM_USER_SHORTEN_SECONDS=300 (0: not shortened)] [KELVO_RANDOM_USER_SUMMARY=<file>]
//   kelvo_program_tests --gtest_filter=Random_User_Campaign.*
// (scripts/random-user does so); KELVO_RANDOM_USER_SHOW=<seed> writes out the steps of a seed.
// Each seed's outcome is one line, also appended to the summary file when one is named.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Program_Test.h"
#include "Random_Program_User.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Object_Prototypes.h"
#include "shell/Command_Prototypes.h"
#include "shell/Document_Files.h"
#include "shell/Run_Mode.h"

namespace {

using namespace ov_program_user;

class Random_User_Folder {
public:
    Random_User_Folder()
        : folder(std::filesystem::temp_directory_path() / ("kelvo-random-user-" + std::to_string(::getpid()))),
          before(std::filesystem::current_path())
    {
        std::filesystem::create_directories(folder);
    }
    ~Random_User_Folder()
    {
        std::filesystem::current_path(before);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Random_User_Folder(const Random_User_Folder&) = delete;
    Random_User_Folder& operator=(const Random_User_Folder&) = delete;

    const std::filesystem::path folder, before;
};

struct Seed_Run {
    std::uint32_t seed;
    std::size_t steps;
};

class Random_User : public ::testing::TestWithParam<Seed_Run> {};

TEST_P(Random_User, TakesEveryStepWithoutEndingTheProgram)
{
    // A seed's run is the same each time; a second round of the tests in one process would
    // only spend the time again.
    static std::set<std::uint32_t> ran;
    const Seed_Run run = GetParam();
    if (!ran.insert(run.seed).second)
        GTEST_SKIP() << "seed " << run.seed << " already ran in this process";
    Random_User_Folder place;
    const std::vector<Step> steps = Steps_Of(run.seed, run.steps);
    const Run_Outcome outcome = Run_In_Child(steps, run.seed, place.folder);
    if (!outcome.passed)
        ADD_FAILURE() << Failure_Report(run.seed, steps, outcome, place.folder);
}

// Seed 10100136 to its step 842: the automatic pass of a Wrong at step 818 stored into the
// copy of a selection, which the copy of its decision held, a value that reached that copy
// through another decision, and the Replace at step 841 searched the two for forbidden
// objects until the stack was gone. Shortening kept 650 of its steps after 40 minutes: the
// learning that builds the two decisions is spread over the whole run.
// Seed 13702011 to its step 640: a damaged copy opened at step 519 gave a timer an interval
// of 2^31 - 1 ms, a click switched it on, and the file dialog of the damaged copy opened at
// step 624 was never answered: the user's answers come from a timer that fires in every pass,
// which had fallen behind the clock, and the timers compared the two due times as on a circle,
// where they lay more than half of it apart.
// Seed 13903123 to its step 240: a damaged copy without its drawing area, opened at step 232,
// held the line a move acts on as a part of the move itself, and a click in run mode at step
// 239 ran the move, which looked for a group to move above the line and read the action's
// place.
INSTANTIATE_TEST_SUITE_P(Seeds, Random_User,
                         ::testing::Values(Seed_Run{1, 2000}, Seed_Run{3, 2000}, Seed_Run{10100136, 842},
                                           Seed_Run{13702011, 640}, Seed_Run{13903123, 240}));

std::uint32_t Number_From(const char* name, std::uint32_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::uint32_t(std::strtoul(text, nullptr, 10)) : otherwise;
}

class Random_User_Check : public program_test::Program_Test_In_Folder {
protected:
    Random_User_Check() : Program_Test_In_Folder("kelvo-random-user-check-") {}
};

// During a demonstration a deck's flip book may show the ghost of a page, which documents
// leave out with the rest of the demonstration's feedback: the document opens to the deck
// showing its own page, with its frames laid out around that page. The user's check of a
// saved file describes the deck as its document keeps it (seeds 28034 and 32000 took the
// frames laid out around a ghost for a difference).
TEST_F(Random_User_Check, ADeckShowingTheGhostOfAPageIsDescribedAsItsDocumentShowsIt)
{
    Ov_Object deck = Deck_Proto.Create();
    editor.drawing_area.Add_Part(deck);
    Ov_Object book = deck.Get_Object(FLIP_BOOK);
    Ov_Object card = Card_Proto.Create();
    book.Add_Part(card);
    // The ghost of the card as it was, wider: it stands in front of the card.
    Ov_Object ghost = Rectangle_Proto.Create();
    ghost.Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 20).Set(ACTUAL_OBJECT, card, Ov_SET_MAY_CREATE);
    book.Add_Part(ghost);
    Settle();
    ASSERT_TRUE(Ov_Object(Ov_Value_List(book.Get(Ov_GRAPHICAL_PARTS)).Get_First()) == ghost);

    Ov_Object save = Save_File_Command.Create();
    save.Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
    ASSERT_TRUE(write_document(Ov_String("deck.kvo"), save));
    save.Destroy();
    const std::optional<std::vector<std::string>> read = Describe_Document("deck.kvo", editor.drawing_area);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Describe_Drawing(editor));
}

// A game may teach a timer's tick to copy running timers, so that every second of the game
// multiplies them: the user stops every timer once more than 16 run (leaving run mode first),
// and lets 16 run on.
TEST_F(Random_User_Check, StopsTheTimersOfAGameThatBreedsThem)
{
    auto running = [this] { return Ov_Value_List(editor.menubar.Get(TIMER_LIST)).Length(); };
    auto switch_on = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Ov_Object timer = Timer_Proto.Create();
            editor.drawing_area.Add_Part(timer);
            timer.Set(Ov_ACTIVE, true);
        }
        Settle();
    };
    // One step that leaves the clock and the timers alone; what the user wrote of it.
    auto take = [this](const Step& step) {
        std::ostringstream log;
        const std::vector<Step> steps{step};
        Random_Program_User user(program, steps, log, 1);
        EXPECT_EQ(user.Run(), "");
        return log.str();
    };
    const Step type_nothing{80, 8, 0, 0}, press_left{90, 18, 0, 0};

    switch_on(16);
    ASSERT_EQ(running(), 16);
    EXPECT_EQ(take(type_nothing), "step 0: type \"\"\n");
    EXPECT_EQ(running(), 16);

    switch_on(1);
    EXPECT_THAT(take(type_nothing), ::testing::EndsWith("step 0: the game's timers run away (17 running)\n"
                                                        "step 0: menu \"Behavior\": \"Stop All Timers\"\n"));
    EXPECT_EQ(running(), 0);

    switch_on(17);
    Choose(View_Menu, Hide_Windows);
    ASSERT_TRUE(Run_Frame_Window.Is_Valid() && Run_Frame_Window.Get(Ov_VISIBLE).Is_Valid());
    ASSERT_EQ(running(), 17);
    EXPECT_THAT(take(press_left), ::testing::EndsWith("step 0: run window closed\n"
                                                      "step 0: menu \"Behavior\": \"Stop All Timers\"\n"));
    EXPECT_EQ(running(), 0);
}

// A damaged copy differs from the saved file in one place: a cut ends inside a line, a
// change replaces one line (an integer by an end of the range) or drops or doubles one; and
// a step always damages alike, so that a shortened run opens the copy the whole run opened.
TEST(Random_User_Damage, DamagesASavedFileInOnePlaceAndAlwaysAlike)
{
    const std::string saved = "D0\nOv_BOOL\nfalse\nD1\nOv_STANDARD_SAVE\nPWINDOW_VIEW\nD2\nOv_INT\n100\nD3\nOv_STRING\n"
                              "8\nUntitled\nPOv_White\nD4\nOv_VALUE_LIST\n1\nR1\nN\nN\n";
    const std::vector<std::string> lines = Lines_Of(saved);
    const std::set<std::string> extremes{"-2147483648", "2147483647", "2147483646", "-2147483647"};
    std::set<std::string> kinds;
    for (std::uint16_t n = 0; n < 300; ++n) {
        const Step step{n, std::uint16_t(n * 7), std::uint16_t(n * 13), std::uint16_t(n * 4)};
        Damage_Draw draw(step), again(step);
        const Damage damage = Damaged(saved, draw);
        EXPECT_EQ(Damaged(saved, again).text, damage.text);
        ASSERT_NE(damage.text, saved) << damage.how;
        if (!damage.text.ends_with('\n')) {
            kinds.insert("cut");
            EXPECT_TRUE(saved.starts_with(damage.text)) << damage.how;
            EXPECT_NE(saved[damage.text.size()], '\n') << damage.how;
            continue;
        }
        const std::vector<std::string> read = Lines_Of(damage.text);
        if (read.size() != lines.size()) {
            kinds.insert(read.size() < lines.size() ? "dropped" : "doubled");
            EXPECT_EQ(std::max(read.size(), lines.size()) - std::min(read.size(), lines.size()), 1u) << damage.how;
            continue;
        }
        std::vector<std::size_t> changed;
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (read[line] != lines[line])
                changed.push_back(line);
        ASSERT_EQ(changed.size(), 1u) << damage.how;
        if (extremes.contains(read[changed[0]])) {
            kinds.insert("extreme");
            EXPECT_TRUE(Is_Integer(lines[changed[0]])) << damage.how;
        } else {
            kinds.insert("changed");
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"changed", "cut", "doubled", "dropped", "extreme"}));
}

// A save as game.kvo, then two saves that nothing changed, each followed by the opening of a
// damaged copy drawn from its step's numbers (a line of the view doubled; the height of the
// view at an end of the range), through File > Open: the first is refused (the alert
// dismissed, the drawing kept), the second opens, and neither is taken for a save.
TEST(Random_User_Damage, OpensDamagedCopiesOfItsSavesThroughTheFileMenu)
{
    constexpr std::uint16_t save_as = 1, save = 0, every_fourth = 0, game_kvo = 0, typed = 30;
    const std::vector<Step> steps{
        {0, save_as, 0, 1}, {typed, game_kvo, 0, 0}, {0, save, 2, every_fourth}, {0, save, 5, every_fourth}};
    Random_User_Folder place;
    testing::internal::CaptureStdout();
    const std::string fault = Run_Steps(steps, 0, place.folder);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(fault, "");
    EXPECT_NE(log.find("step 2: damaged copy damaged-1.kvo of game.kvo: line 12 of 39 \"100\" doubled\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("step 2: damaged copy damaged-1.kvo refused, the drawing kept\n"), std::string::npos) << log;
    EXPECT_NE(log.find("step 3: damaged copy damaged-2.kvo opened\n"), std::string::npos) << log;
}

// The line of a failing child's output that says what went wrong: a check of the random user,
// its watchdog or a sanitizer, else the fatal error's last line before its question; the
// last line when none is found.
std::string Fault_Line(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream text(output);
    for (std::string line; std::getline(text, line);)
        if (!line.empty())
            lines.push_back(line);
    for (const std::string& line : lines)
        for (const char* mark : {"** Check failed", "** Random user: a step took too long", "ERROR: AddressSanitizer",
                                 "ERROR: LeakSanitizer", "runtime error:"})
            if (line.find(mark) != std::string::npos)
                return line;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].starts_with("**  Do you want to enter the Inspector") || lines[i].starts_with("**  Program aborted."))
            return lines[i - 1];
    return lines.empty() ? "(no output)" : lines.back();
}

TEST(Random_User_Campaign, ReportsTheLineThatSaysWhatWentWrong)
{
    EXPECT_EQ(Fault_Line("Completed Behavior Creation\n** Orvane_Error: old part <a> in Ov_ATTACHED_OBJECT not part of "
                         "me <b>\n**  Do you want to enter the Inspector viewing object <b>? (type `y' or `n'): \n"
                         "**  Program aborted.\n(press return to exit)\n"),
              "** Orvane_Error: old part <a> in Ov_ATTACHED_OBJECT not part of me <b>");
    EXPECT_EQ(Fault_Line("** Error ** action value of the wrong type: (NULL)\n** Check failed: seed 1, step 2: x.kvo was "
                         "saved but does not open\n"),
              "** Check failed: seed 1, step 2: x.kvo was saved but does not open");
    EXPECT_EQ(Fault_Line("a\n** Random user: a step took too long\n"), "** Random user: a step took too long");
    EXPECT_EQ(Fault_Line("a\nlast\n"), "last");
}

// After Help > Smash History a learnt description may ask where an object the smash destroyed
// is: that one line is then allowed, and any other line of an object gone is still a fault.
TEST(Random_User_Campaign, AnAllowedLineOfAnObjectGoneLeavesTheNextOneReported)
{
    std::ostringstream stream;
    Fault_Line_Watch watch(stream, [](const std::string& line) { return line == "Allowed called on destroyed"; });
    stream << "Allowed called on destroyed\nplain output\n";
    EXPECT_EQ(watch.Line(), "");
    stream << "Get_Translated_Location called on destroyed\nAllowed called on destroyed\n";
    EXPECT_EQ(watch.Line(), "Get_Translated_Location called on destroyed");
    EXPECT_EQ(stream.str(), "Allowed called on destroyed\nplain output\nGet_Translated_Location called on destroyed\n"
                            "Allowed called on destroyed\n")
        << "the lines still go to the stream";
}

// Seeds one after the other while the time lasts; each failing seed is reported (shortened
// unless the budget is 0), and each seed's outcome is one line.
TEST(Random_User_Campaign, RunsSeedsForTheGivenTime)
{
    const std::uint32_t seconds = Number_From("KELVO_RANDOM_USER_SECONDS", 0);
    if (seconds == 0)
        GTEST_SKIP() << "KELVO_RANDOM_USER_SECONDS is not set";
    const std::uint32_t first = Number_From("KELVO_RANDOM_USER_SEED", 1000);
    const std::size_t count = Number_From("KELVO_RANDOM_USER_STEPS", 3000);
    const auto budget = std::chrono::seconds(Number_From("KELVO_RANDOM_USER_SHORTEN_SECONDS", 300));
    const char* summary_file = std::getenv("KELVO_RANDOM_USER_SUMMARY");
    Random_User_Folder place;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::size_t seeds = 0, failed = 0;
    for (std::uint32_t seed = first; std::chrono::steady_clock::now() < end; ++seed, ++seeds) {
        const std::vector<Step> steps = Steps_Of(seed, count);
        const Run_Outcome outcome = Run_In_Child(steps, seed, place.folder);
        std::ostringstream line;
        line << "seed " << seed << ": ";
        if (outcome.passed)
            line << "passed";
        else
            line << "FAILED at step " << outcome.failed_at << " of " << count << " (status " << outcome.status
                 << "): " << Fault_Line(outcome.output);
        std::cout << line.str() << std::endl;
        if (summary_file && *summary_file)
            std::ofstream(summary_file, std::ios::app) << line.str() << std::endl;
        if (!outcome.passed) {
            ++failed;
            std::cout << outcome.output << std::endl;
            ADD_FAILURE() << Failure_Report(seed, steps, outcome, place.folder, budget);
        }
    }
    std::cout << seeds << " seeds of " << count << " steps, " << failed << " failed" << std::endl;
}

// The steps of one seed as the user takes them, written out, in this process:
//   KELVO_RANDOM_USER_SHOW=<seed> [KELVO_RANDOM_USER_STEPS=3000]
TEST(Random_User_Campaign, ShowsTheStepsOfASeed)
{
    const char* shown = std::getenv("KELVO_RANDOM_USER_SHOW");
    if (!shown || !*shown)
        GTEST_SKIP() << "KELVO_RANDOM_USER_SHOW is not set";
    const std::uint32_t seed = Number_From("KELVO_RANDOM_USER_SHOW", 0);
    Random_User_Folder place;
    EXPECT_EQ(Run_Steps(Steps_Of(seed, Number_From("KELVO_RANDOM_USER_STEPS", 3000)), seed, place.folder), "");
}

}  // namespace
