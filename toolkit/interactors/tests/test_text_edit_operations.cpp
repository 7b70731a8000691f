// The edit operations on texts: each case starts from a text with a cursor (and maybe the
// whole text selected), runs one operation and compares what the text holds then. Then the
// index under a point, measured on the recording surface (7 pixels a byte).

#include <string>
#include <vector>

#include "Text_Edit_Test.h"
#include "interactors/Ov_Text_Edit_Operations.h"

using namespace text_edit_test;

namespace {

using Edit = void (*)(const Ov_Object& text);

// One row of a table: the state to start from, the operation and the state wanted after it. The
// edit is a plain function pointer, so an operation with further arguments is wrapped in a lambda,
// which must capture nothing to convert.
struct Edit_Case {
    const char* what;
    std::string text;
    int cursor;
    bool double_byte;
    bool pending;
    Edit edit;
    Text_State expected;
};

// Builds a fresh text for each row, so no row depends on the one before. The checks are EXPECT and
// not ASSERT, so a failing row is reported by its name, its text is still destroyed and the later
// rows still run.
void Expect_Cases(const std::vector<Edit_Case>& cases)
{
    for (const Edit_Case& c : cases) {
        Ov_Object text = Text_Of(c.text, c.cursor, c.double_byte, c.pending);
        c.edit(text);
        Text_State state = State_Of(text);
        EXPECT_EQ(state, c.expected) << c.what;
        // Compared with the state read from the text and not with the expected one, so a wrong
        // PENDING_DELETE is not reported a second time as a wrong INVERT.
        EXPECT_EQ(bool(text.Get(Ov_INVERT)), state.pending) << c.what << ": INVERT follows PENDING_DELETE";
        text.Destroy();
    }
}

// Two characters of two bytes each, so the character boundaries are 0, 2 and 4.
const std::string Nichi_Hon = std::string(Nichi) + Hon;

class Text_Edit_Operations_Test : public Text_Edit_Test {};

TEST_F(Text_Edit_Operations_Test, CursorMovesStayWithinTheTextAndDropTheSelection)
{
    // A move that would leave the text is refused whole and not cut short: left by 2 from 1 stays
    // at 1, and right by 2 from 4 stays at 4 because 6 is past the end. Setting 6 on a text of 5
    // also keeps the cursor, yet it still drops the selection. In the escaped text the bytes are
    // ESC $ A B ESC ( B, so the end is index 4, where the second escape starts, and not the
    // string's length of 7.
    Expect_Cases({
        {"to start", "hello", 3, false, true, Ov_Text_Cursor_To_Start, {"hello", 0, false}},
        {"to end", "hello", 1, false, true, Ov_Text_Cursor_To_End, {"hello", 5, false}},
        {"forward", "hello", 1, false, false, Ov_Text_Forward_Char, {"hello", 2, false}},
        {"forward at the end", "hello", 5, false, false, Ov_Text_Forward_Char, {"hello", 5, false}},
        {"forward on a selection goes to the end", "hello", 0, false, true, Ov_Text_Forward_Char,
         {"hello", 5, false}},
        {"backward at 0", "hello", 0, false, false, Ov_Text_Backward_Char, {"hello", 0, false}},
        {"backward on a selection", "hello", 0, false, true, Ov_Text_Backward_Char, {"hello", 0, false}},
        {"left past 0 stays", "hello", 1, false, false, [](const Ov_Object& t) { Ov_Text_Cursor_Left(t, 2); },
         {"hello", 1, false}},
        {"right past the end stays", "hello", 4, false, false,
         [](const Ov_Object& t) { Ov_Text_Cursor_Right(t, 2); }, {"hello", 4, false}},
        {"set within", "hello", 0, false, true, [](const Ov_Object& t) { Ov_Text_Set_Cursor(t, 5); },
         {"hello", 5, false}},
        {"set beyond the end stays", "hello", 2, false, true, [](const Ov_Object& t) { Ov_Text_Set_Cursor(t, 6); },
         {"hello", 2, false}},
        {"an escaped text ends at its next escape", "\x1b$AB\x1b(B", 0, false, false, Ov_Text_Cursor_To_End,
         {"\x1b$AB\x1b(B", 4, false}},
        {"selecting puts the cursor at 0", "hello", 3, false, false,
         [](const Ov_Object& t) { Ov_Text_Set_Pending_Delete(t, true); }, {"hello", 0, true}},
        {"unselecting leaves the cursor", "hello", 3, false, true,
         [](const Ov_Object& t) { Ov_Text_Set_Pending_Delete(t, false); }, {"hello", 3, false}},
    });
}

TEST_F(Text_Edit_Operations_Test, InsertionsGoAtTheCursorAndReplaceASelection)
{
    // A cursor of -1 means off and nothing is inserted, while one beyond the end counts as the
    // end: 9 on "hello" inserts at 5 and leaves 6. A selection is emptied first, so the new byte
    // lands at 0. A null string returns before that step and leaves the selection standing. The
    // escaped string adds only its two bytes A and B, taking the cursor from 5 to 7.
    Expect_Cases({
        {"a byte", "hello", 2, false, false, [](const Ov_Object& t) { Ov_Text_Insert_Char(t, 'X', true); },
         {"heXllo", 3, false}},
        {"without advancing", "hello", 2, false, false, [](const Ov_Object& t) { Ov_Text_Insert_Char(t, 'X', false); },
         {"heXllo", 2, false}},
        {"with the cursor off", "hello", -1, false, false,
         [](const Ov_Object& t) { Ov_Text_Insert_Char(t, 'X', true); }, {"hello", -1, false}},
        {"with the cursor beyond the end", "hello", 9, false, false,
         [](const Ov_Object& t) { Ov_Text_Insert_Char(t, 'X', true); }, {"helloX", 6, false}},
        {"replacing a selection", "hello", 0, false, true, [](const Ov_Object& t) { Ov_Text_Insert_Char(t, 'X', true); },
         {"X", 1, false}},
        {"a string", "hello", 1, false, false, [](const Ov_Object& t) { Ov_Text_Insert_String(t, "ab", true); },
         {"habello", 3, false}},
        {"an escaped string without its escapes", "hello", 5, false, false,
         [](const Ov_Object& t) { Ov_Text_Insert_String(t, "\x1b$AB\x1b(B", true); }, {"helloAB", 7, false}},
        {"a null string", "hello", 0, false, true, [](const Ov_Object& t) { Ov_Text_Insert_String(t, nullptr, true); },
         {"hello", 0, true}},
        {"before a closing escape", "\x1b$AB\x1b(B", 4, false, false,
         [](const Ov_Object& t) { Ov_Text_Insert_Char(t, 'C', true); }, {"\x1b$ABC\x1b(B", 5, false}},
    });
}

TEST_F(Text_Edit_Operations_Test, DeletionsTakeASelectionAndNothingMore)
{
    // With a selection, a deletion empties the text and stops there, even for previous at cursor
    // 0, which has nothing before it. Beyond the end the operations differ: previous treats 9 as 5
    // and removes the "o", but the word deletion leaves both text and cursor alone. From 5 in "one
    // two" the word deletion takes only the "t" at 4, as it stops at the blank before the word and
    // keeps what follows the cursor.
    Expect_Cases({
        {"previous", "hello", 3, false, false, Ov_Text_Delete_Previous_Char, {"helo", 2, false}},
        {"previous at 0", "hello", 0, false, false, Ov_Text_Delete_Previous_Char, {"hello", 0, false}},
        {"previous beyond the end", "hello", 9, false, false, Ov_Text_Delete_Previous_Char, {"hell", 4, false}},
        {"previous on a selection", "hello", 0, false, true, Ov_Text_Delete_Previous_Char, {"", 0, false}},
        {"next", "hello", 0, false, false, Ov_Text_Delete_Next_Char, {"ello", 0, false}},
        {"next at the end", "hello", 5, false, false, Ov_Text_Delete_Next_Char, {"hello", 5, false}},
        {"next on a selection", "hello", 0, false, true, Ov_Text_Delete_Next_Char, {"", 0, false}},
        {"word and two blanks", "hello world  ", 13, false, false, Ov_Text_Delete_Previous_Word,
         {"hello ", 6, false}},
        {"word in the middle", "one two", 5, false, false, Ov_Text_Delete_Previous_Word, {"one wo", 4, false}},
        {"word at 0", "hello", 0, false, false, Ov_Text_Delete_Previous_Word, {"hello", 0, false}},
        {"word beyond the end", "hello", 9, false, false, Ov_Text_Delete_Previous_Word, {"hello", 9, false}},
        {"word on a selection", "hello", 0, false, true, Ov_Text_Delete_Previous_Word, {"", 0, false}},
        {"kill", "hello", 2, false, false, Ov_Text_Kill_To_End, {"he", 2, false}},
        {"kill on a selection", "hello", 0, false, true, Ov_Text_Kill_To_End, {"", 0, false}},
        {"all", "hello", 3, false, false, Ov_Text_Delete_All, {"", 0, false}},
    });
}

TEST_F(Text_Edit_Operations_Test, DoubleByteCharactersMoveAndGoWhole)
{
    const std::string lone = std::string(Nichi) + Lead;
    // 82 82 A0: the second 82 is the trailing byte of the first character, not a lead.
    const std::string trailing_lead = "\x82\x82\xa0";
    // Boundaries have to be found by walking from the start. In 82 82 A0 the characters are 0 to 2
    // and the single byte at 2, so backward from 3 gives 2; judging by the last two bytes alone
    // would take 82 A0 for a pair and give 1. A lead with nothing after it is stepped over and
    // deleted as one byte. The same bytes in a text not marked double-byte move by 1.
    Expect_Cases({
        {"forward", Nichi_Hon, 0, true, false, Ov_Text_Forward_Char, {Nichi_Hon, 2, false}},
        {"backward", Nichi_Hon, 4, true, false, Ov_Text_Backward_Char, {Nichi_Hon, 2, false}},
        {"previous", Nichi_Hon, 4, true, false, Ov_Text_Delete_Previous_Char, {Nichi, 2, false}},
        {"next", Nichi_Hon, 0, true, false, Ov_Text_Delete_Next_Char, {Hon, 0, false}},
        {"a single-byte text steps by bytes", Nichi_Hon, 0, false, false, Ov_Text_Forward_Char,
         {Nichi_Hon, 1, false}},
        {"a trailing byte that looks like a lead", trailing_lead, 3, true, false, Ov_Text_Backward_Char,
         {trailing_lead, 2, false}},
        {"previous after a trailing byte like a lead", trailing_lead, 3, true, false, Ov_Text_Delete_Previous_Char,
         {"\x82\x82", 2, false}},
        {"forward onto a lone lead at the end", lone, 2, true, false, Ov_Text_Forward_Char, {lone, 3, false}},
        {"backward over a lone lead", lone, 3, true, false, Ov_Text_Backward_Char, {lone, 2, false}},
        {"previous: a lone lead", lone, 3, true, false, Ov_Text_Delete_Previous_Char, {Nichi, 2, false}},
        {"next: a lone lead", lone, 2, true, false, Ov_Text_Delete_Next_Char, {Nichi, 2, false}},
    });
}

TEST_F(Text_Edit_Operations_Test, ATextHoldingNoStringIsEditedAsEmpty)
{
    Ov_Object text = Text_Of("", 0);
    // Ov_No_String is not the empty string: State_Of tells them apart as "<no string>" and "".
    text.Set(Ov_TEXT, Ov_No_String);
    // None of these five may store an empty string on the way, so the text must still hold no
    // string afterwards.
    Ov_Text_Cursor_To_End(text);
    Ov_Text_Forward_Char(text);
    Ov_Text_Delete_Previous_Char(text);
    Ov_Text_Delete_Next_Char(text);
    Ov_Text_Delete_Previous_Word(text);
    EXPECT_EQ(State_Of(text), (Text_State{"<no string>", 0, false}));
    // The first insertion is what turns the missing string into a real one, with the byte at 0 and
    // the cursor after it.
    Ov_Text_Insert_Char(text, 'a', true);
    EXPECT_EQ(State_Of(text), (Text_State{"a", 1, false}));
    text.Destroy();
}

// [SECTION] The index under a point

class Text_Index_At_Test : public Text_Edit_Test {
protected:
    // A window at (100, 100) with the text at (10, 20) in it; window points are the
    // window's own, so the text's first byte spans x 10..17.
    Ov_Object Shown(const std::string& bytes, bool double_byte = false)
    {
        // Kept in the fixture so that a test can add further parts to the same window. The Update
        // after adding the text comes before any measuring, since a text that is not shown gives
        // index 0 for every point.
        window = Realized_Window("win");
        Ov_Object text = Text_Of(bytes, -1, double_byte);
        window.Add_Part(text);
        Update();
        return text;
    }

    Ov_Object window;
};

TEST_F(Text_Index_At_Test, APointGivesTheNearestBoundary)
{
    Ov_Object text = Shown("hello");
    struct Case {
        int x;
        int index;
    };
    // The index changes at the middle of a character, 3.5 pixels in. x 13 is 3 pixels into the
    // text and gives 0, x 14 is 4 pixels in and gives 1, and x 44 is 34 pixels in, nearest to 35,
    // so it gives 5. Points past either edge get the boundary at that edge.
    for (Case c : {Case{10, 0}, Case{13, 0}, Case{14, 1}, Case{24, 2}, Case{44, 5}, Case{45, 5}, Case{300, 5},
                   Case{9, 0}, Case{-50, 0}})
        EXPECT_EQ(Ov_Text_Index_At(text, c.x, 25), c.index) << "x " << c.x;
}

TEST_F(Text_Index_At_Test, APointOnAScrolledTextCountsTheScroll)
{
    Ov_Object text = Shown("hello");
    text.Set(Ov_WIDTH, 20).Set(Ov_CURSOR_INDEX, 5);
    // An ASSERT, because the indexes below rest on this offset of 35 - 20 = 15. x 10 is then 0 +
    // 15 pixels into the text, nearest to 14 and so index 2; x 30 is 20 + 15 = 35 pixels in, which
    // is index 5.
    ASSERT_EQ(int(text.Get(Ov_X_OFFSET)), 5 * Fake_Surface::Char_Width - 20);
    // The box starts 15 pixels into the text.
    EXPECT_EQ(Ov_Text_Index_At(text, 10, 25), 2);
    EXPECT_EQ(Ov_Text_Index_At(text, 30, 25), 5);
}

TEST_F(Text_Index_At_Test, ADoubleByteTextIsWalkedByCharactersUpToALoneLead)
{
    // Five bytes with boundaries at 0, 2, 4 and 5. The middles of the three characters lie at 7,
    // 21 and 31.5 pixels, so 6 gives 0, 8 gives 2, 22 gives 4 and 32 gives 5. Indexes 1 and 3
    // would split a character and must not come back.
    Ov_Object text = Shown(Nichi_Hon + Lead, true);
    struct Case {
        int x;
        int index;
    };
    // Characters span 0..14, 14..28 and the lone lead 28..35 from the text's left.
    for (Case c : {Case{10 + 6, 0}, Case{10 + 8, 2}, Case{10 + 22, 4}, Case{10 + 32, 5}, Case{10 + 90, 5}})
        EXPECT_EQ(Ov_Text_Index_At(text, c.x, 25), c.index) << "x " << c.x;
}

TEST_F(Text_Index_At_Test, AHiddenTextIsMeasuredByTheReplacementCharactersItShows)
{
    Ov_Object text = Shown("hello");
    // Placed at the same left and top as the plain text, so one x can be put to both and only the
    // spacing makes the answers differ.
    Ov_Object hidden = Ov_Hidden_Text.Create();
    hidden.Set(Ov_TEXT, "hello").Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
    window.Add_Part(hidden);
    Update();
    // Replacement characters stand 8 pixels apart (7 wide and one between), as the hidden
    // text's cursor counts them; the plain text's characters stand 7 apart.
    struct Case {
        int x;
        int plain;
        int hidden;
    };
    // x 21 is 11 pixels in: nearest to 14 in steps of 7, so 2, but nearest to 8 in steps of 8, so
    // 1. x 44 is 34 pixels in, giving 5 and 4. At 37 pixels both have reached the end.
    for (Case c : {Case{21, 2, 1}, Case{44, 5, 4}, Case{47, 5, 5}}) {
        EXPECT_EQ(Ov_Text_Index_At(text, c.x, 25), c.plain) << "x " << c.x;
        EXPECT_EQ(Ov_Text_Index_At(hidden, c.x, 25), c.hidden) << "x " << c.x;
    }
}

TEST_F(Text_Index_At_Test, ATextNotShownGivesZero)
{
    // In a shown text x 40 would be 30 pixels in and give 4, so a 0 here cannot be mistaken for a
    // measured index.
    Ov_Object loose = Text_Of("hello", -1);
    EXPECT_EQ(Ov_Text_Index_At(loose, 40, 25), 0);
    Ov_Object hidden = Shown("hello");
    // No Update follows, so the answer depends on the slot as it stands and not on what was last
    // drawn.
    hidden.Set(Ov_VISIBLE, false);
    EXPECT_EQ(Ov_Text_Index_At(hidden, 40, 25), 0);
    loose.Destroy();
}

}  // namespace
