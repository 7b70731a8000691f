/*
 * Checks a value that holds a key or mouse event, or a pattern for such events, as a code,
 * modifier flags, a button state and a click count. Names go through the parsing constructor, and
 * the results are compared field by field, as printed text, as a packed payload or by matching.
 * Printed names are also parsed again and must give the same character, so parser, printer and key
 * name table depend on one another and have to be changed together. Errors that end the program
 * are run as death tests, which compare the text printed.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Key_Name_Table.h"

namespace {

// The fields a character is expected to have, in the order of the tables below, so that a case can
// list them without names.
struct Expected_Char {
    int code;
    bool shift, control, meta, any_modifier;
    // The cases below use state 1 for down, 2 for up, 4 for click and 5 for drag, with 0 for none.
    // Counts 1 to 5 are exact, 6 stands for MANYCLICK, 7 for any count, and 0 is what plain keys
    // have.
    int state, count;
};

// Compares field by field with EXPECT, so that one run shows each field that is wrong; `context`
// tells which case it was.
void Expect_Char(const Ov_Input_Char& character, const Expected_Char& expected, const std::string& context)
{
    SCOPED_TRACE(context);
    EXPECT_EQ(character.Code(), expected.code);
    EXPECT_EQ(character.Shift(), expected.shift);
    EXPECT_EQ(character.Control(), expected.control);
    EXPECT_EQ(character.Meta(), expected.meta);
    EXPECT_EQ(character.Any_Modifier(), expected.any_modifier);
    EXPECT_EQ(character.Button_State(), expected.state);
    EXPECT_EQ(character.Click_Count(), expected.count);
}

// With `true` an unknown name stops the program, so a misspelled name in a test cannot quietly
// become code 0.
Ov_Input_Char Parsed(const char* name)
{
    return Ov_Input_Char(name, true);
}

// The parse error goes to the standard output; joined with the error stream, the death
// test sees the whole text in the order the user would.
void Parse_With_Output_On_Error_Stream(const char* name)
{
    // The redirection is not undone: the function is called inside death tests, whose child
    // process ends with the error.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    Ov_Input_Char character(name, true);
}

// [SECTION] Parsing

TEST(InputCharParsing, NamesGiveCodeModifiersStateAndClickCount)
{
    struct Case {
        const char* name;
        Expected_Char expected;
    };
    // ANY_ in front of a button covers modifiers and click count at once, so ANY_LEFT_DOWN has the
    // any flag and count 7. After SHIFT_ it covers just the count, and before SINGLE_ just the
    // modifiers. A letter's case carries the shift: A and SHIFT_a are both 65 with shift, while
    // SHIFT_! loses it. SINGLE_ makes _UP in SINGLE_PAGE_UP a button state on code 346 instead of
    // part of the key name PAGE_UP. A lone ^ is the key, and ^^ is control with that key.
    const Case cases[] = {
        {"LEFT_DOWN", {256, false, false, false, false, 1, 1}},
        {"DOUBLE_LEFT_DOWN", {256, false, false, false, false, 1, 2}},
        {"ANY_LEFT_DOWN", {256, false, false, false, true, 1, 7}},
        {"SHIFT_ANY_LEFT_DOWN", {256, true, false, false, false, 1, 7}},
        {"ANY_MOUSE_UP", {262, false, false, false, true, 2, 7}},
        {"TRIPLE_RIGHT_CLICK", {258, false, false, false, false, 4, 3}},
        {"manyclick_middle_drag", {257, false, false, false, false, 5, 6}},
        {"CONTROL_c", {99, false, true, false, false, 0, 0}},
        {"control_c", {99, false, true, false, false, 0, 0}},
        {"^c", {99, false, true, false, false, 0, 0}},
        {"A", {65, true, false, false, false, 0, 0}},
        {"SHIFT_a", {65, true, false, false, false, 0, 0}},
        {"SHIFT_!", {33, false, false, false, false, 0, 0}},
        {"return", {13, false, false, false, false, 0, 0}},
        {"SHIFT_META_F1", {267, true, false, true, false, 0, 0}},
        {"SHFT-MET-f1", {267, true, false, true, false, 0, 0}},
        {"ANY_TAB", {9, false, false, false, true, 0, 0}},
        {"DOWN_ARROW", {317, false, false, false, false, 0, 0}},
        {"MOUSE_MOVED", {259, false, false, false, false, 0, 0}},
        {" ", {32, false, false, false, false, 0, 0}},
        {"^", {94, false, false, false, false, 0, 0}},
        {"^^", {94, false, true, false, false, 0, 0}},
        {"SINGLE_PAGE_UP", {346, false, false, false, false, 2, 1}},
        {"ANY_SINGLE_LEFT_DOWN", {256, false, false, false, true, 1, 1}},
        {"SHIFT_ANY_ANY_PAGE_DOWN", {346, true, false, false, false, 1, 7}},
        {"^MET-SHFT-FIVE_MOUSE_ENTER_WINDOW_UP", {260, true, true, true, false, 2, 5}},
    };
    for (const Case& c : cases)
        Expect_Char(Parsed(c.name), c.expected, c.name);
}

// The hyphen in LEFT-DOWN stands where an underscore belongs, so the message adds a hint below the
// name it could not find.
TEST(InputCharParsing, AnUnknownNameStopsTheProgramWithTheHyphenHint)
{
    EXPECT_OV_FATAL(Parse_With_Output_On_Error_Stream("LEFT-DOWN"),
                    ov_test::Fatal_Text_After("** Orvane Error: `LEFT-DOWN' could not be parsed as an Ov_Input_Char "
                                              "because couldn't find `LEFT-DOWN'\n"
                                              "   Maybe because you used a hyphen `-' instead of underscore `_'?\n"));
}

// SHIFT_, DOUBLE_ and the ending _DOWN are taken off before the look-up, so the message quotes the
// whole name first and then just -X, the part that was not found.
TEST(InputCharParsing, TheParseMessageNamesWhatWasLeftAfterModifiersAndPrefixes)
{
    // No hint: the only hyphen is the first character of what was not found.
    EXPECT_OV_FATAL(Parse_With_Output_On_Error_Stream("SHIFT_DOUBLE_-X_DOWN"),
                    ov_test::Fatal_Text_After("** Orvane Error: `SHIFT_DOUBLE_-X_DOWN' could not be parsed as an "
                                              "Ov_Input_Char because couldn't find `-X'\n"));
}

TEST(InputCharParsing, WithoutErrorReportsAnUnknownNameGivesCodeZeroAndTheTypeNoValue)
{
    // With `false` nothing is printed and the program goes on: the result is the empty character,
    // which Is_Valid tells apart from a real one.
    Expect_Char(Ov_Input_Char("LEFT-DOWN", false), {0, false, false, false, false, 0, 0}, "LEFT-DOWN");
    EXPECT_FALSE(Ov_Input_Char("LEFT-DOWN", false).Is_Valid());
    // Converting text to a value goes one step further and gives the no-value tag for an unknown
    // name, so a caller can tell failure from an empty character.
    EXPECT_EQ(Ov_Value_From_Text("LEFT-DOWN", Ov_Input_Char::Type_Tag()).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Ov_Value_From_Text("ANY_LEFT_DOWN", Ov_Input_Char::Type_Tag()), Ov_Value(Parsed("ANY_LEFT_DOWN")));
}

TEST(InputCharParsing, CharactersFromPartsFollowTheShiftRule)
{
    // Shift turns a small letter into its capital and a capital implies shift, so either way A is
    // 65 with shift. The character ! drops the flag, while F1 and the digit 5 keep it.
    Expect_Char(Ov_Input_Char('a', true, false, false, 0, 0), {65, true, false, false, false, 0, 0}, "shift a");
    Expect_Char(Ov_Input_Char('A', false, false, false, 0, 0), {65, true, false, false, false, 0, 0}, "A");
    Expect_Char(Ov_Input_Char('!', true, true, false, 0, 0), {33, false, true, false, false, 0, 0}, "shift !");
    Expect_Char(Ov_Input_Char(Ov_CODE_F1, true, false, false, 0, 0), {267, true, false, false, false, 0, 0}, "F1");
    Expect_Char(Ov_Input_Char('5', true, false, false, 0, 0), {53, true, false, false, false, 0, 0}, "shift 5");
}

// [SECTION] Printing

TEST(InputCharPrinting, LongFormsReadBackAsTheNamesTheyCameFrom)
{
    // These names are already in the long form, so each must come back letter for letter.
    // SINGLE_PAGE_UP and PAGE_UP are both here because dropping SINGLE_ would turn the first into
    // the second.
    for (const char* name : {"LEFT_DOWN", "DOUBLE_LEFT_DOWN", "ANY_LEFT_DOWN", "SHIFT_ANY_LEFT_DOWN", "ANY_MOUSE_UP",
                             "TRIPLE_RIGHT_CLICK", "MANYCLICK_MIDDLE_DRAG", "CONTROL_c", "SHIFT_A",
                             "SHIFT_CONTROL_META_F5", "RETURN", "DO", "KEYBOARD", "ANY_TAB", "ANY_A",
                             "^", "CONTROL_^", "SINGLE_PAGE_UP", "PAGE_UP", "ANY_SINGLE_LEFT_DOWN",
                             "SHIFT_ANY_ANY_PAGE_DOWN", "SHIFT_CONTROL_META_FIVE_MOUSE_ENTER_WINDOW_UP"})
        EXPECT_EQ(Parsed(name).As_Long_String(), name);
    std::ostringstream stream;
    stream << Parsed("^c");
    EXPECT_EQ(stream.str(), "CONTROL_c");
    // A move from the window layer (one click, no state) keeps its plain name.
    EXPECT_EQ(Ov_Input_Char(Ov_CODE_MOUSE_MOVED, false, false, false, 0, 1).As_Long_String(), "MOUSE_MOVED");
}

TEST(InputCharPrinting, EveryCharacterANameGivesPrintsNamesThatGiveItBack)
{
    // Every name the table can make: each key name (both names of 10 and 32 too) with
    // modifiers in both spellings, ANY_, a click prefix and a state suffix. Whatever
    // character a name gives, its long and its short form must give it again.
    const Ov_Key_Name_Table& table = Ov_Key_Name_Table::Get();
    // Name_Of gives one name for a code, so both names of 10 and of 32 are put in by hand; the
    // loop below then adds one of each again, which does no harm.
    std::vector<std::string> names = {"NEWLINE", "LINEFEED", "SPACE", " "};
    for (int code = 1; code < 512; ++code)
        if (const char* name = table.Name_Of(code))
            names.push_back(name);
    const char* modifiers[] = {"", "SHFT-", "^", "^MET-SHFT-", "SHIFT_CONTROL_META_"};
    const char* anys[] = {"", "ANY_"};
    const char* prefixes[] = {"", "SINGLE_", "DOUBLE_", "MANYCLICK_", "ANY_"};
    const char* suffixes[] = {"_DOWN", "_UP", "_CLICK", "_DRAG"};
    std::vector<std::string> endings;
    for (const std::string& name : names) {
        endings.push_back(name);
        // A name gets 1 + 5 * 4 = 21 endings, and with five modifier spellings, each with and
        // without ANY_, that makes 210 names to try for each key.
        for (const char* prefix : prefixes)
            for (const char* suffix : suffixes)
                endings.push_back(prefix + name + suffix);
    }
    int characters = 0;
    // Failures are collected instead of reported one by one, since a single mistake in the printer
    // could give thousands of them.
    std::vector<std::string> failures;
    for (const char* modifier : modifiers)
        for (const char* any : anys)
            for (const std::string& ending : endings) {
                const std::string name = modifier + std::string(any) + ending;
                const Ov_Input_Char character(name.c_str(), false);
                // Some combinations are not names at all; they give code 0 and are passed over,
                // because the rule speaks of characters that a name can give.
                if (!character.Is_Valid())
                    continue;
                ++characters;
                for (const std::string& printed : {character.As_Long_String(), character.As_Short_String()}) {
                    // Comparing packed values checks the fields in one step. The `false` matters
                    // here: printed text that cannot be parsed gives code 0 and is listed as a
                    // failure instead of ending the run.
                    if (Ov_Value(Ov_Input_Char(printed.c_str(), false)) != Ov_Value(character))
                        failures.push_back(name + " printed as " + printed);
                }
            }
    // If the parser refused nearly everything, the list of failures would be empty too; this lower
    // limit keeps such a run from passing.
    EXPECT_GT(characters, 10000);
    // At most 20 failures are shown, and taking the smaller of 20 and the size keeps the end
    // iterator inside the vector.
    EXPECT_EQ(failures.size(), 0u) << "the first of them: "
                                   << testing::PrintToString(std::vector<std::string>(
                                          failures.begin(), failures.begin() + std::min<std::ptrdiff_t>(
                                                                                  20, std::ssize(failures))));
}

TEST(InputCharPrinting, ShortFormsAreMenuAcceleratorLabels)
{
    struct Case {
        const char* name;
        const char* short_form;
    };
    // Control becomes ^, meta MET- and shift SHFT-, in that order. A capital letter shows its
    // shift by itself, so SHIFT_A is just A, while F1 needs the prefix. The mouse names here stay
    // as in the long form.
    for (const Case& c : {Case{"CONTROL_q", "^q"}, Case{"SHIFT_A", "A"}, Case{"SHIFT_F1", "SHFT-F1"},
                          Case{"META_x", "MET-x"}, Case{"SHIFT_CONTROL_META_F5", "^MET-SHFT-F5"},
                          Case{"ANY_LEFT_DOWN", "ANY_LEFT_DOWN"}, Case{"DOUBLE_LEFT_CLICK", "DOUBLE_LEFT_CLICK"}})
        EXPECT_EQ(Parsed(c.name).As_Short_String(), c.short_form) << c.name;
}

TEST(InputCharPrinting, EveryByteTheKeyboardCanSendHasALongForm)
{
    // Katakana, double-byte lead and trail bytes and control codes after a lead byte have no
    // name; with event tracing on, printing them must not end the program.
    for (int code = 1; code <= 0xFF; ++code)
        EXPECT_FALSE(Ov_Input_Char(code, false, false, false, 0, 0).As_Long_String().empty()) << code;
    // 0xB1 is 177. The modifiers are still printed in front of such a code, as the next line shows
    // for control.
    EXPECT_EQ(Ov_Input_Char(0xB1, false, false, false, 0, 0).As_Long_String(), "UNNAMED(code=177)");
    EXPECT_EQ(Ov_Input_Char(1, false, true, false, 0, 0).As_Long_String(), "CONTROL_UNNAMED(code=1)");
    EXPECT_EQ(Ov_Input_Char().As_Long_String(), "NO_CHAR(code=0)");
}

TEST(InputCharPrinting, CodesOnlyProgramsMakeStillStopWithoutAName)
{
    // 263 lies above 0xFF, so no keyboard byte can be meant, and a code without a name there ends
    // the program instead of printing as UNNAMED.
    EXPECT_OV_FATAL(Ov_Input_Char(263, false, false, false, 0, 0).As_Long_String(),
                    ov_test::Fatal_Text("** No string for code 263."));
    // The short form is stricter than the long one: code 0 and the byte 177, which print there as
    // NO_CHAR and UNNAMED, stop the program here.
    EXPECT_OV_FATAL(Ov_Input_Char().As_Short_String(), ov_test::Fatal_Text("** Illegal code 0."));
    EXPECT_OV_FATAL(Ov_Input_Char(0xB1, false, false, false, 0, 0).As_Short_String(),
                    ov_test::Fatal_Text("** Illegal code 177."));
}

TEST(InputCharPrinting, TheTwoNamesOfOneCodePrintOneFixedName)
{
    const Ov_Key_Name_Table& table = Ov_Key_Name_Table::Get();
    EXPECT_EQ(table.Code_Of("NEWLINE"), 10);
    EXPECT_EQ(table.Code_Of("LINEFEED"), 10);
    EXPECT_EQ(table.Code_Of("SPACE"), 32);
    EXPECT_EQ(table.Code_Of(" "), 32);
    // Either name is accepted, since both lead back to code 10.
    std::string newline = Ov_Input_Char(10, false, false, false, 0, 0).As_Long_String();
    EXPECT_TRUE(newline == "NEWLINE" || newline == "LINEFEED") << newline;
    // A code without a name gives null, so callers have to test the result, as the loop over the
    // codes above does.
    EXPECT_EQ(table.Name_Of(264), nullptr);
}

// [SECTION] Values

TEST(InputCharValues, PackingAndUnpackingKeepsEveryField)
{
    Ov_Input_Char f5(271, false, true, true, 0, 0);
    Ov_Value packed = f5;
    EXPECT_EQ(packed.Get_Tag(), Ov_Input_Char::Type_Tag());
    EXPECT_EQ(Ov_Type_Class(packed.Get_Tag()), Ov_ENUM_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(packed.Get_Tag()), "Ov_Input_Char");
    // The code fills the low bits, control is bit 17 and meta bit 18: 271 + 131072 + 262144 =
    // 393487. A change to these positions changes the payload of each value already packed.
    EXPECT_EQ(packed.Get_Payload(), 271u | 1u << 17 | 1u << 18);
    Expect_Char(Ov_Input_Char(packed), {271, false, true, true, false, 0, 0}, "control meta F5");

    Ov_Value pattern = Parsed("SHIFT_ANY_MOUSE_UP");
    // Shift is bit 16, the state starts at bit 20 and the count at bit 24, so this is 262 + 65536
    // + 2097152 + 117440512 = 119603462. In the next value bit 19 is the any flag.
    EXPECT_EQ(pattern.Get_Payload(), 262u | 1u << 16 | 2u << 20 | 7u << 24);
    Ov_Value any_down = Parsed("ANY_LEFT_DOWN");
    EXPECT_EQ(any_down.Get_Payload(), 256u | 1u << 19 | 1u << 20 | 7u << 24);
    Expect_Char(Ov_Input_Char(any_down), {256, false, false, false, true, 1, 7}, "ANY_LEFT_DOWN");
}

TEST(InputCharValues, ValuesPrintAsTheLongForm)
{
    std::ostringstream stream;
    // A value holding a character prints through the character's long form, and As_Text gives the
    // same text.
    stream << Ov_Value(Parsed("DOUBLE_LEFT_DOWN"));
    EXPECT_EQ(stream.str(), "DOUBLE_LEFT_DOWN");
    EXPECT_STREQ(Ov_Value(Parsed("CONTROL_c")).As_Text(), "CONTROL_c");
}

TEST(InputCharValues, ANullPayloadOfAnyTypeIsTheEmptyCharacter)
{
    // A payload of zero is accepted whatever the type tag says, so no value, 0 and false all
    // become the empty character. The type matters once the payload is not zero, as the next test
    // shows with 5.
    for (const Ov_Value& empty : {Ov_No_Value, Ov_Zero_Constant, Ov_Value(0), Ov_Value(false)})
        Expect_Char(Ov_Input_Char(empty), {0, false, false, false, false, 0, 0}, empty.As_Text());
}

TEST(InputCharValues, AValueOfAnotherTypeStopsTheProgram)
{
    EXPECT_OV_FATAL(Ov_Input_Char(Ov_Value(5)),
                    ov_test::Fatal_Text("** Tried to set an Ov_Input_Char with a non Ov_Input_Char wrapper."));
    // A text is not parsed here even when it spells a good name; that conversion belongs to
    // Ov_Value_From_Text.
    EXPECT_OV_FATAL(Ov_Input_Char(Ov_Value("LEFT_DOWN")),
                    ov_test::Fatal_Text("** Tried to set an Ov_Input_Char with a non Ov_Input_Char wrapper."));
}

// [SECTION] Matching and keys

TEST(InputCharMatching, PatternsMatchTheEventsTheyDescribe)
{
    struct Case {
        const char* pattern;
        const char* event;
        bool matches;
    };
    // KEYBOARD stands for any key but still compares modifiers, so it takes F5 and refuses
    // CONTROL_a. LEFT_DOWN means exactly one click without modifiers. SHIFT_ANY_LEFT_DOWN leaves
    // the count open, so it takes a triple click, but it insists on shift.
    const Case cases[] = {
        {"KEYBOARD", "a", true},
        {"KEYBOARD", "F5", true},
        {"KEYBOARD", "CONTROL_a", false},
        {"CONTROL_KEYBOARD", "CONTROL_a", true},
        {"KEYBOARD", "LEFT_DOWN", false},
        {"ANY_KEYBOARD", "SHIFT_F5", true},
        {"ANY_LEFT_DOWN", "SHIFT_LEFT_DOWN", true},
        {"ANY_LEFT_DOWN", "DOUBLE_LEFT_DOWN", true},
        {"ANY_LEFT_DOWN", "LEFT_UP", false},
        {"ANY_LEFT_DOWN", "RIGHT_DOWN", false},
        {"LEFT_DOWN", "DOUBLE_LEFT_DOWN", false},
        {"LEFT_DOWN", "CONTROL_LEFT_DOWN", false},
        {"SHIFT_ANY_LEFT_DOWN", "SHIFT_TRIPLE_LEFT_DOWN", true},
        {"SHIFT_ANY_LEFT_DOWN", "TRIPLE_LEFT_DOWN", false},
        {"CONTROL_c", "^c", true},
        {"c", "CONTROL_c", false},
        {"ANY_c", "META_c", true},
        {"LEFT_DOWN", "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Parsed(c.pattern).Matches(Parsed(c.event)), c.matches) << c.pattern << " / " << c.event;
        // Matching works the same both ways round, so a caller need not know which of the two is
        // the pattern.
        EXPECT_EQ(Parsed(c.event).Matches(Parsed(c.pattern)), c.matches) << c.event << " / " << c.pattern;
    }
}

TEST(InputCharMatching, AnyButtonInAnyStateWithAnyCountMatchesEveryButtonEventOfItsModifiers)
{
    // State and count are open, but the modifiers are set to none rather than any. That is why
    // SHIFT_LEFT_DOWN fails below, as do the keys, which are not buttons.
    Ov_Input_Char any_button(Ov_CODE_MOUSE, false, false, false, Ov_STATE_ANY, Ov_ANY_CLICK_COUNT);
    for (const char* event : {"LEFT_DOWN", "RIGHT_UP", "DOUBLE_MIDDLE_DOWN", "LEFT_CLICK", "FIVE_RIGHT_DRAG"})
        EXPECT_TRUE(any_button.Matches(Parsed(event))) << event;
    for (const char* event : {"SHIFT_LEFT_DOWN", "a", "RETURN"})
        EXPECT_FALSE(any_button.Matches(Parsed(event))) << event;
}

TEST(InputCharKeys, AsCharGivesTheEightBitCharacterOfAKey)
{
    struct Case {
        Ov_Input_Char character;
        unsigned char expected;
    };
    // Control keeps the low five bits, so c, 0x63, becomes 3. Meta sets the top bit: a, 0x61,
    // becomes 0xE1, control and meta on c give 0x83, and 0xB1, which has that bit already, stays
    // as it is. Patterns, mouse events, function keys and the empty character have no such byte
    // and give 0, so 0 cannot be taken for a typed character.
    const Case cases[] = {
        {Parsed("a"), 'a'},
        {Parsed("A"), 'A'},
        {Parsed("CONTROL_c"), 3},
        {Parsed("META_a"), 0xE1},
        {Parsed("CONTROL_META_c"), 0x83},
        {Ov_Input_Char(0xB1, false, false, true, 0, 0), 0xB1},
        {Parsed("ANY_a"), 0},
        {Parsed("LEFT_DOWN"), 0},
        {Parsed("F5"), 0},
        {Ov_Input_Char(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.character.As_Char(), c.expected) << c.character;
}

TEST(InputCharKeys, ShiftMetaF1IsTheStopEvent)
{
    EXPECT_EQ(Ov_Stop_Char().As_Long_String(), "SHIFT_META_F1");
    testing::internal::CaptureStderr();
    // Is_Stop_Event does more than answer: it prints the message when the character matches, so
    // asking twice about one event would print it twice.
    EXPECT_TRUE(Ov_Input_Char(Ov_CODE_F1, true, false, true, 0, 0).Is_Stop_Event());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Got stop event: exiting Orvane main loop.\n");
    // A second capture starts here so that the message above does not count; for META_F1, which
    // lacks shift, and for a mouse event nothing may be printed.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Parsed("META_F1").Is_Stop_Event());
    EXPECT_FALSE(Parsed("SHIFT_META_LEFT_DOWN").Is_Stop_Event());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
