// Documents from elsewhere (an older build, another machine, a damaged disk, a hand edit, a
// file made to attack) taken through everything the program does with a document: loaded,
// shown in a window, moved and resized, saved, loaded back and destroyed. Each either fails
// cleanly, leaving nothing behind and keeping what loaded before it, or comes through every
// step; never does the program end. The sanitizers watch every case.

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Document_Round_Trip.h"
#include "Ov_Test_Support.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_String.h"

namespace {

// Document text, its D items numbered in the order they are written.
class Doc {
public:
    // A D item of the type with its data lines (each ending in a line end).
    Doc& D(const char* type, const std::string& data)
    {
        // The number is taken before it is raised, so a fresh document starts at D0 and R lines
        // can name items by counting the calls. Only this method moves the counter: D items
        // spelled out by hand inside data or a Line leave it alone, and their numbers must be
        // chosen by the caller.
        text += "D" + std::to_string(next++) + "\n" + type + "\n" + data;
        return *this;
    }
    // Takes a long long, while the item's type is named as an int; the number is written out in
    // decimal without any range check.
    Doc& Int(long long number) { return D("Ov_INT", std::to_string(number) + "\n"); }
    // The length line counts bytes, embedded zeros included: the three bytes a, zero, b are
    // written after a 3. The line end that follows the bytes isn't part of that length.
    Doc& Str(const std::string& bytes) { return D("Ov_STRING", std::to_string(bytes.size()) + "\n" + bytes + "\n"); }
    // The count is written as given and never compared with the lines, so a caller who adds a
    // point must raise it too.
    Doc& Points(const std::string& lines, int count) { return D("Ov_POINT_LIST", std::to_string(count) + "\n" + lines); }
    // An object of the registered prototype (its slot items follow).
    Doc& Object(const std::string& prototype) { return D("Ov_STANDARD_SAVE", "P" + prototype + "\n"); }
    // After this item come the slot items, then a Line with the number of parts, then the parts
    // themselves. Nothing marks the end of a group, so that number alone tells which of the
    // following items belong to it.
    Doc& Group(const std::string& prototype) { return D("Ov_STANDARD_SAVE_GROUP", "P" + prototype + "\n"); }
    // A rectangle with the box and two style lines.
    Doc& Rect(long long left, long long top, long long width, long long height, const std::string& fill = "POv_Red",
              const std::string& line = "POv_Black")
    {
        // Uses five numbers: in a fresh document the object is D0 and its box D1 to D4, so the
        // next counted item is D5. The two style lines go through Line and use none, which is why
        // a case can pass a whole item such as "D9\nOv_INT\n7" as the fill. Its last line end must
        // be left off, since Line adds it.
        return Object("RECT").Int(left).Int(top).Int(width).Int(height).Line(fill).Line(line);
    }
    // A line of its own: an N, R or P item, or a count of parts.
    Doc& Line(const std::string& line)
    {
        // Leaves the counter as it is, so an N, R or P line between two items doesn't shift the
        // numbers that later R lines rely on.
        text += line + "\n";
        return *this;
    }
    // Implicit on purpose of use: a chain of calls can stand directly where a case or a function
    // wants the document's string.
    operator std::string() const { return text; }

private:
    std::string text;
    int next = 0;
};

// Held as long long to match the parameters of Int and Rect, though the values are the limits of
// int.
constexpr long long Int_Min = std::numeric_limits<int>::min();
constexpr long long Int_Max = std::numeric_limits<int>::max();

// Fails means that the load must be refused; Loads means that it must succeed. The checks after
// the load apply to both.
enum class Expect { Fails, Loads };

// Filled by position in the table, so the order of the fields matters. The last one is printed
// with a failed check and is what tells the cases apart, as they all run in one test.
struct Hostile_Case {
    std::string document;
    Expect expect;
    const char* why;
};

// The documents. Inputs the document fuzzer found join here.
std::vector<Hostile_Case> Hostile_Cases()
{
    using E = Expect;
    // The rectangle is item 0 and the loop adds 19,999 objects, which makes 20,000. Each names the
    // item before it with an R line where other objects name a registered prototype with a P line:
    // item 1 stands on R0, item 2 on R1.
    std::string chain = Doc().Rect(1, 2, 3, 4);
    for (int i = 1; i < 20000; ++i)
        chain += "D" + std::to_string(i) + "\nOv_STANDARD_SAVE\nR" + std::to_string(i - 1) + "\n";
    // Each group the only part of the one before, as deep as documents may nest.
    Doc nested;
    // Each pass writes a group that announces one part, and the next thing appended becomes that
    // part, so the nesting grows without closing anything. Starting at 2 and stopping below the
    // limit gives two groups fewer than the limit; the rectangle goes inside the last of them. The
    // first number of the box runs through 0 to 6 by depth.
    for (int depth = 2; depth < Ov_MAX_DOCUMENT_NESTING; ++depth)
        nested.Group("GROUP").Int(depth % 7).Int(1).Int(Int_Max).Int(Int_Max).Line("1");
    // The innermost group still announces a part, so this rectangle must follow or the document
    // would end too early.
    nested.Rect(1, 1, 5, 5);
    std::string lf_cr = Doc().Object("TEXT").Int(1).Int(2).Str("ab").Line("POv_Black").Line("N").Int(1);
    // Turns each LF into LF CR. With an LF at 2 the CR goes in at 3 and the search resumes at 4,
    // past the pair. The text "ab" holds no line end, so its written length of 2 stays right.
    for (std::size_t at = lf_cr.find('\n'); at != std::string::npos; at = lf_cr.find('\n', at + 2))
        lf_cr.insert(at + 1, "\r");
    // R lines depend on the numbering: in the two groups that hold each other, the outer is D0
    // with its box D1 to D4, the inner is D5, and the closing R0 points back at the outer.
    // Inserting an item before an R line can therefore change what a case tests. An Ov_MYSTERY
    // item serves to make a load fail after earlier items were read. Literals with a zero byte
    // need an explicit length, as a plain C string would end there: D0 and its line end are 3
    // bytes, Ov_INT 6, the zero 1, junk 4, and the last three characters bring it to 17.
    return {
        // Slot values of the wrong type.
        {Doc().Rect(0, 0, 10, 10, "D9\nOv_INT\n7"), E::Fails, "a fill style that is an int"},
        {Doc().Rect(0, 0, 10, 10, "D9\nOv_DOUBLE\n2.5"), E::Fails, "a fill style that is a double"},
        {Doc().Rect(0, 0, 10, 10, "D9\nOv_VALUE_LIST\n0"), E::Fails, "a fill style that is a list"},
        {Doc().Rect(0, 0, 10, 10, "POv_Red", "D9\nOv_STANDARD_SAVE\nPHOLDER\nN\nN"), E::Fails,
         "a line style that is another object"},
        {Doc().Object("TEXT").Int(0).Int(0).Int(12).Line("POv_Black").Line("N").Int(-1), E::Fails,
         "a text whose TEXT is an int"},
        {Doc().Object("RECT").Str("left").Int(0).Int(10).Int(10).Line("N").Line("N"), E::Fails,
         "a LEFT that is a string"},
        {Doc().Object("RECT").Int(0).Int(0).D("Ov_LONG", "10\n").Int(10).Line("N").Line("N"), E::Fails,
         "a WIDTH that is a long"},
        {Doc().Object("POLY").Str("points").Line("N").Line("N"), E::Fails, "a point list that is a string"},
        {Doc().Object("ARC").Int(0).Int(0).Int(20).Int(20).D("Ov_FLOAT", "1.5\n").Int(90), E::Fails,
         "an angle that is a float"},
        {Doc().Object("FADE").Int(0).Int(0).Int(20).Int(20).Str("half").Line("0"), E::Fails,
         "a fade value that is a string"},
        {Doc().Rect(3, 4, 30, 20, "N", "N"), E::Loads, "styles that are null items"},
        {Doc().Object("RECT").D("Ov_VALUE_LIST", "1\nR1\n").Int(0).Int(10).Int(10).Line("N").Line("N"), E::Fails,
         "a LEFT that is a list holding itself (found by the fuzzer: its refusal printed it without end)"},
        // Coordinates at the ends of the 32-bit range.
        {Doc().Rect(Int_Min, Int_Min, Int_Min, Int_Min), E::Loads, "a rectangle at the smallest int, that wide"},
        {Doc().Rect(Int_Max, Int_Max, Int_Max, Int_Max), E::Loads, "a rectangle at the largest int, that wide"},
        {Doc().Rect(Int_Min, Int_Max, Int_Max, Int_Min), E::Loads, "a rectangle across the whole range"},
        {Doc().Object("LINE").Int(Int_Min).Int(Int_Min).Int(Int_Max).Int(Int_Max).Line("POv_Line_8"), E::Loads,
         "a line whose ends are at the int extremes"},
        {Doc().Object("ARROW").Int(Int_Max).Int(0).Int(Int_Min).Int(0).Int(Int_Max).Int(Int_Max), E::Loads,
         "an arrow line with extreme ends and heads"},
        {Doc().Object("ARC").Int(Int_Max).Int(Int_Min).Int(Int_Max).Int(Int_Max).Int(Int_Min).Int(Int_Max),
         E::Loads, "an arc with extreme box and angles"},
        {Doc().Object("ROUND").Int(Int_Min).Int(Int_Min).Int(Int_Max).Int(Int_Max).Int(Int_Max), E::Loads,
         "a rounded rectangle with extreme box and radius"},
        {Doc().Object("TEXT").Int(Int_Max).Int(Int_Min).Str("far").Line("POv_Black").Line("N").Int(Int_Max),
         E::Loads, "a text at the extremes with its cursor beyond the text"},
        {Doc().Object("POLY").Points("1e20 -1e20\n3e38 5\n-3e38 3e38\n", 3).Line("POv_Line_4").Line("N"), E::Loads,
         "a polygon with points beyond the int range"},
        {Doc().Object("POLY").Points("2147483647 -2147483648\n0 0\n", 2).Line("POv_Black").Line("N"), E::Loads,
         "a polygon with points at the int extremes"},
        {Doc().Object("POLY").Points("1 2\nnan 4\n", 2).Line("N").Line("N"), E::Fails, "a polygon with a NaN point"},
        {Doc().Object("POLY").Points("1 2\n3 -inf\n", 2).Line("N").Line("N"), E::Fails,
         "a polygon with a point at infinity"},
        {Doc().Group("Ov_RESIZE_PARTS_GROUP").Int(0).Int(0).Int(100).Int(100).D("Ov_BOOL", "true\n").Line("1").Rect(
             Int_Min, Int_Max, Int_Max, Int_Min),
         E::Loads, "a resize-parts group with a part at the extremes"},
        {Doc().Group("Ov_RESIZE_PARTS_GROUP").Int(Int_Min).Int(Int_Min).Int(Int_Max).Int(1).D("Ov_BOOL", "true\n")
             .Line("1").Rect(Int_Max, 0, Int_Max, 3),
         E::Loads, "a resize-parts group at the extremes"},
        {Doc().Group("GROUP").Int(Int_Max).Int(Int_Max).Int(Int_Max).Int(Int_Max).Line("1").Rect(Int_Max, Int_Max,
                                                                                                   Int_Max, Int_Max),
         E::Loads, "a group and its part at the largest int"},
        // Objects that could not be saved again.
        {Doc().Rect(1, 2, 3, 4).D("Ov_STANDARD_SAVE", "R0\n").Int(1).Int(2).Int(3).Int(4).Line("N").Line("N"),
         E::Fails, "an object whose prototype is an object of the document"},
        {Doc().Group("GROUP").Int(0).Int(0).Int(100).Int(80).Line("0").D("Ov_STANDARD_SAVE_GROUP", "R0\n").Int(1)
             .Int(1).Int(1).Int(1).Line("0"),
         E::Fails, "an instance of a loaded group"},
        {chain, E::Fails, "a chain of 20,000 objects, each an instance of the one before"},
        {nested, E::Loads, "groups nested as deep as documents may nest"},
        // Slot lists that name what only the program may set.
        {Doc().Object("OWNER_KEYS").Line("PDocument_Window"), E::Fails, "a prototype listing the owner"},
        {Doc().Group("PARTS_KEYS").D("Ov_VALUE_LIST", "1\nD2\nOv_INT\n4\n").Line("0"), E::Fails,
         "a prototype listing the graphical parts"},
        {Doc().Object("METHOD_KEYS").Int(4), E::Fails, "a prototype listing a draw method"},
        {Doc().Object("SAVE_KEYS").Int(4), E::Fails, "a prototype listing the save method"},
        {Doc().Object("UNNAMED_KEYS").Int(4), E::Fails, "a prototype listing a key without a name"},
        {Doc().Object("KEYED").D("Ov_VALUE_LIST", "1\nD2\nOv_INT\n10\n").D("Ov_STANDARD_SAVE", "R0\n")
             .Line("PDocument_Window"),
         E::Fails, "a loaded object whose slot list names the owner, used as a prototype"},
        {Doc().Object("KEYED").D("Ov_VALUE_LIST", "2\nD2\nOv_INT\n100\nD3\nOv_INT\n10\n"), E::Loads,
         "an object holding a slot list of its own"},
        // Objects left behind and values destroyed.
        {Doc().Group("GROUP").Int(0).Int(0).Int(100).Int(80).Line("1").Group("GROUP").Int(0).Int(0).Int(9).Int(9)
             .Line("1").Line("R0"),
         E::Fails, "two groups that each hold the other"},
        {Doc().Object("HOLDER").Object("HOLDER").Line("R0").Line("N").Line("N"), E::Loads,
         "two objects that each hold the other in a slot"},
        {Doc().Object("HOLDER").Rect(1, 2, 3, 4).D("Ov_MYSTERY", "1\n"), E::Fails,
         "an object kept in a slot by an object whose load then fails"},
        {Doc().Object("HOLDER").D("Ov_VALUE_LIST", "2\nR0\nR1\n").Int(1), E::Loads,
         "an object holding a list that holds itself and the object"},
        {Doc().Object("HOLDER").D("Ov_VALUE_LIST", "2\nR0\nR1\n").D("Ov_MYSTERY", ""), E::Fails,
         "a list that holds itself in an object whose load then fails"},
        {Doc().Rect(1, 2, 3, 4).Group("GROUP").Int(0).Int(0).Int(50).Int(50).Line("2").Line("R0").D("Ov_MYSTERY", ""),
         E::Fails, "a top-level object taken as a part by a later group that fails"},
        {Doc().Rect(1, 2, 3, 4).Group("GROUP").Int(0).Int(0).Int(50).Int(50).Line("1").Line("R0"), E::Loads,
         "a top-level object taken as a part by a later group"},
        {Doc().Rect(1, 2, 3, 4).Object("HOLDER").Line("R0").Int(1).Group("GROUP").Int(0).Int(0).Int(50).Int(50)
             .Line("1").Line("R0").D("Ov_MYSTERY", ""),
         E::Fails, "objects that earlier items hold, taken by a later group that fails"},
        // Strings and names.
        {std::string("D0\nOv_INT\0junk\n5\n", 17), E::Fails, "a type name with an embedded zero byte"},
        {std::string("D0\nOv_STANDARD_SAVE\nPRECT\0junk\n", 30) + std::string(Doc().Int(1)), E::Fails,
         "a P name with an embedded zero byte"},
        {Doc().Object("TEXT").Int(1).Int(2).Str(std::string("a\0b", 3)).Line("POv_Black").Line("N").Int(1),
         E::Loads, "a text with an embedded zero byte"},
        {lf_cr, E::Loads, "a document whose line ends are LF CR"},
    };
}

using Hostile_Documents = ::testing::Test;

// One test runs the whole table with EXPECT checks only, so a case that goes wrong is reported and
// the rest still run.
TEST_F(Hostile_Documents, EachFailsCleanlyOrComesThroughEveryStep)
{
    // The same trip object serves all the cases in turn, so each document runs after whatever the
    // ones before it did.
    ov_test::Document_Round_Trip trip;
    for (const Hostile_Case& c : Hostile_Cases()) {
        ov_test::Document_Round_Trip::Findings found = trip.Run(c.document);
        // Compares both ways: a document that loads though it should be refused is as much an
        // error as the reverse.
        EXPECT_EQ(found.failed, c.expect == Expect::Fails) << c.why;
        EXPECT_TRUE(found.earlier_items_kept) << c.why;
        // Checked for refused documents too, so Run must report this and the next finding as true
        // when there was nothing to load back. Keep that in mind when changing how the findings
        // are filled in.
        EXPECT_TRUE(found.reloaded) << c.why << "; saved as:\n" << found.saved;
        EXPECT_TRUE(found.saved_again_alike) << c.why << "; saved as:\n" << found.saved;
        // Holds after a refusal as well, when objects built before the failing item must be gone
        // again, including those in cycles or taken as parts by a later group.
        EXPECT_EQ(found.objects_left_behind, 0) << c.why;
    }
}

// Feeds in one of the table's refused documents, an int as the fill style, and checks the wording
// that goes to stderr.
TEST_F(Hostile_Documents, ARefusedValueIsReportedWithItsObjectAndSlot)
{
    // Made before the capture starts, so anything its construction prints stays out of the text
    // examined below.
    ov_test::Document_Round_Trip trip;
    ::testing::internal::CaptureStderr();
    ov_test::Document_Round_Trip::Findings found = trip.Run(Doc().Rect(0, 0, 10, 10, "D9\nOv_INT\n7"));
    // Ends the capture, so it must come after the run and before the checks that use the text.
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(found.failed);
    // The message is matched in two pieces, which leaves whatever follows "RECT_" in the object's
    // name unchecked. The 7 in the second piece is the value of the D9 item passed as the fill.
    EXPECT_THAT(said, ::testing::HasSubstr("** Document refused: the slot FILL_STYLE of <RECT_"));
    EXPECT_THAT(said, ::testing::HasSubstr("> can't hold 7: Ov_Style type check error\n"));
}

}  // namespace
