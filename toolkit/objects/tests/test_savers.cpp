// The savers and loaders of the basic value types and of objects: the exact lines each
// writes, and that each value comes back from them.

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Document_Test.h"
#include "Scoped_Value.h"
#include "Test_Box.h"
#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Point_List.h"
#include "objects/Ov_String.h"

namespace {

// Saves values to text, compares the text exactly and loads it back. A new item is written as a D
// line with the next free number, then its type name and data, while an item already numbered
// becomes an R line with that number. The numbers live in the shared context, so a test that calls
// context.Save itself may first need Forget_Items to start again at D0. The object tests build on
// two registered prototypes, which supply the save procedure and the slots to write, and go on to
// objects that cannot be written, are gone or are left out.
class Savers : public Document_Test {};

TEST_F(Savers, BasicValuesSaveAsTheirLinesAndLoadBackEqual)
{
    struct Case {
        Ov_Value value;
        std::string text;
    };
    // A string is preceded by its length, so line breaks, carriage returns and zero bytes inside
    // it are read as data. The "a\0b" case gives its own size because a literal would otherwise
    // stop at the zero: 3 for the D line, 10 for the type line, 2 for the length line and 4 for
    // the data make 19. In a list, the count comes first and every item then has its own number,
    // so the list is D0 and its first item D1.
    const Case cases[] = {
        {Ov_No_Value, "D0\nOv_NONE\n\n"},
        {Ov_Value(42), "D0\nOv_INT\n42\n"},
        {Ov_Value(-7), "D0\nOv_INT\n-7\n"},
        {Ov_Value(123456L), "D0\nOv_LONG\n123456\n"},
        {Ov_Value(true), "D0\nOv_BOOL\ntrue\n"},
        {Ov_Value(false), "D0\nOv_BOOL\nfalse\n"},
        {Ov_Value(0.1f), "D0\nOv_FLOAT\n0.1\n"},
        {Ov_Value(1e10f), "D0\nOv_FLOAT\n1e+10\n"},
        {Ov_Value(0.5), "D0\nOv_DOUBLE\n0.5\n"},
        {Ov_Value('x'), "D0\nOv_CHAR\nx\n"},
        {Ov_Value(' '), "D0\nOv_CHAR\n \n"},
        {Ov_Value('\n'), "D0\nOv_CHAR\n\n\n"},
        {Ov_Value("a\nb"), "D0\nOv_STRING\n3\na\nb\n"},
        {Ov_Value(""), "D0\nOv_STRING\n0\n\n"},
        {Ov_Value(Ov_String("a\0b", 3)), std::string("D0\nOv_STRING\n3\na\0b\n", 19)},
        {Ov_Value("\rab"), "D0\nOv_STRING\n3\n\rab\n"},
        {Ov_Value("  two blanks first"), "D0\nOv_STRING\n18\n  two blanks first\n"},
        {List_Of({1, 2}), "D0\nOv_VALUE_LIST\n2\nD1\nOv_INT\n1\nD2\nOv_INT\n2\n"},
        {List_Of({Ov_No_Value, 3}), "D0\nOv_VALUE_LIST\n2\nD1\nOv_NONE\n\nD2\nOv_INT\n3\n"},
        {Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()), "D0\nOv_VALUE_LIST\n0\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Saved(c.value), c.text) << c.value;
        // Starts as true so that the check below passes only if Loaded really sets it to false.
        // The later tests use the flag the same way.
        bool failed = true;
        Ov_Value back = Loaded(c.text, &failed);
        EXPECT_FALSE(failed) << c.text;
        // The tag is checked apart from the value, so that a number loaded back as another numeric
        // type is noticed.
        EXPECT_EQ(back.Get_Tag(), c.value.Get_Tag()) << c.text;
        EXPECT_TRUE(back == c.value) << c.text << " gave " << back;
    }
}

TEST_F(Savers, DoublesSaveAtTheStreamsPrecisionOfAtMostFifteenDigits)
{
    // A fresh string stream has a precision of six digits, so the rest of the number is lost on
    // saving, and the load can only return 3.14159.
    EXPECT_EQ(Saved(Ov_Value(3.14159265)), "D0\nOv_DOUBLE\n3.14159\n");
    EXPECT_EQ(Loaded("D0\nOv_DOUBLE\n3.14159\n"), 3.14159);

    std::ostringstream out;
    // Twenty digits would show binary noise beyond what a double holds exactly, so the saver stops
    // at fifteen: 3.14159265358979.
    out.precision(20);
    context.Save(out, Ov_Value(3.14159265358979323));
    EXPECT_EQ(out.str(), "D0\nOv_DOUBLE\n3.14159265358979\n");
    // The saver lowers the precision for its own number only; the caller's setting must be back
    // afterwards.
    EXPECT_EQ(out.precision(), 20);
}

TEST_F(Savers, NumbersLoadInEitherExponentFormAndAtTheEdgesOfTheirRange)
{
    EXPECT_EQ(Loaded("D0\nOv_FLOAT\n1e+10\n"), 1e10f);
    // Some C runtimes write exponents with at least three digits, so "1e+010" has to load as the
    // same number as "1e+10".
    EXPECT_EQ(Loaded("D0\nOv_FLOAT\n1e+010\n"), 1e10f);
    EXPECT_EQ(Loaded("D0\nOv_DOUBLE\n2.5e-010\n"), 2.5e-10);
    EXPECT_EQ(Loaded("D0\nOv_FLOAT\n+4\n"), 4.0f);

    // Whatever the savers write loads back, to the digits written: the largest values, the
    // smallest, and the values that are no numbers.
    for (float number : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()}) {
        bool failed = true;
        float back = static_cast<float>(Loaded(Saved(Ov_Value(number)), &failed));
        EXPECT_FALSE(failed) << number;
        // Six written digits lose a little of the largest float, hence the relative tolerance.
        // Equality is tried first for infinity: infinity minus infinity is not a number, and every
        // ordered comparison with that is false. For the smallest float the tolerance itself
        // underflows to zero, so that value must come back exactly.
        EXPECT_TRUE(back == number || std::fabs(back - number) <= std::fabs(number) * 1e-5f) << number;
    }
    bool failed = true;
    // A value that is not a number is unequal even to itself, so only isnan can confirm it.
    EXPECT_TRUE(std::isnan(static_cast<float>(Loaded(Saved(Ov_Value(std::nanf(""))), &failed))));
    EXPECT_FALSE(failed);
    // The largest double in fifteen digits rounds up past the range; it loads as the largest.
    std::ostringstream out;
    // The default six digits would not reach the edge: 1.79769e+308 is still below the largest
    // double, while fifteen digits give 1.79769313486232e+308, which is above it.
    out.precision(15);
    // The expected text begins with D0, so items numbered by earlier calls must be dropped before
    // this direct save.
    context.Forget_Items();
    context.Save(out, Ov_Value(std::numeric_limits<double>::max()));
    EXPECT_EQ(out.str(), "D0\nOv_DOUBLE\n1.79769313486232e+308\n");
    EXPECT_EQ(Loaded(out.str(), &failed), std::numeric_limits<double>::max());
    EXPECT_FALSE(failed);
}

TEST_F(Savers, AnyWordButTrueLoadsAsFalse)
{
    // Case matters and the whole word must match: "TRUE" and "truer" are both false. An unknown
    // word is not a load failure either, so the flag must end up false.
    for (const char* word : {"false", "TRUE", "yes", "1", "truer"}) {
        bool failed = true;
        Ov_Value back = Loaded(std::string("D0\nOv_BOOL\n") + word + "\n", &failed);
        EXPECT_FALSE(failed) << word;
        EXPECT_EQ(back, false) << word;
    }
}

TEST_F(Savers, PointListsSaveOnePointPerLine)
{
    Ov_Point_List points;
    points.Add(1.5f, 2).Add(-3, 0.25f);
    // The first line after the type is the number of points, not of coordinates. The points carry
    // no D lines of their own, unlike the items of a value list.
    EXPECT_EQ(Saved(Ov_Value(points.To_Wrapper())), "D0\nOv_POINT_LIST\n2\n1.5 2\n-3 0.25\n");

    Ov_Point_List back = Loaded("D0\nOv_POINT_LIST\n2\n1.5 2\n-3 0.25\n");
    ASSERT_EQ(back.Length(), 2);
    float x = 0;
    float y = 0;
    // Get reads the point at the list's own current position, so Start must come before the first
    // Get and Next before the second.
    back.Start();
    back.Get(x, y);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(y, 2.0f);
    back.Next();
    back.Get(x, y);
    EXPECT_EQ(x, -3.0f);
    EXPECT_EQ(y, 0.25f);

    // An empty list must come back as a point list of length 0, and not as no value, so its type
    // is checked before its length.
    Ov_Value empty = Loaded(Saved(Ov_Value(static_cast<Ov_Wrapper*>(new Ov_Point_List_Data()))));
    EXPECT_TRUE(Ov_Point_List::Holds_Type(empty));
    EXPECT_EQ(Ov_Point_List(empty).Length(), 0);
}

TEST_F(Savers, LongListsKeepTheirWholeCount)
{
    Ov_Value_List list;
    // 70000 does not fit in sixteen bits: a count cut to that size would come out as 70000 - 65536
    // = 4464.
    for (int i = 0; i < 70000; ++i)
        list.Add(i);
    Ov_Value_List back = Loaded(Saved(Ov_Value(list.To_Wrapper())));
    ASSERT_EQ(back.Length(), 70000);
    // Get_Nth counts from 0, so 69999 is the last item and holds the last number added.
    EXPECT_EQ(back.Get_Nth(69999), 69999);
}

TEST_F(Savers, ListsHoldingThemselvesAreFreedOnceNothingElseHoldsThem)
{
    // R0 stands for the outermost list while that list is still being filled, so the loader must
    // know an item by its number before its contents are complete. In both cases "mark" is the
    // second item of the outer list, which lets one check serve for both.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"a list holding itself", "D0\nOv_VALUE_LIST\n2\nR0\nD1\nOv_STRING\n4\nmark\n"},
        {"two lists holding each other",
         "D0\nOv_VALUE_LIST\n2\nD1\nOv_VALUE_LIST\n1\nR0\nD2\nOv_STRING\n4\nmark\n"},
    };
    for (const auto& c : cases) {
        Ov_Value loaded = Loaded(c.text);
        ASSERT_EQ(loaded.Get_Tag(), Ov_VALUE_LIST_TAG) << c.why;
        // The string in the loop shows by its count whether the loop still holds it.
        Ov_Value mark = Ov_Value_List(loaded).Get_Nth(1);
        // The context keeps hold of the items it has loaded, which would add to the count read
        // next.
        context.Forget_Items();
        // One reference is the local mark and the other is the list's item.
        EXPECT_EQ(mark.Payload_Wrapper()->Reference_Count(), 2) << c.why << ": held while the value is";
        // Drops the last handle outside the loop. Counting references alone would never free these
        // lists, because each is still held from within the loop; a count of 1 below means that
        // only mark holds the string.
        loaded.Reset();
        context.Forget_Items();
        EXPECT_EQ(mark.Payload_Wrapper()->Reference_Count(), 1) << c.why << ": the loop was freed";
    }
}

// A saver of a box that, as a save method of the program might, empties the list being
// saved in place while the list's saver walks it.
Ov_Value_List* list_being_saved = nullptr;
// The context has already written the D line when a saver runs, so this writes just the type name
// and the empty data line of a none item, which keeps the text loadable. It reaches the list
// through the global pointer because a saver is handed only the value it saves, here the box.
// Items are deleted from the end until none remain.
void save_box_emptying_the_list(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value&)
{
    context.Save_Type_Name(stream, "Ov_NONE");
    stream << '\n';
    while (!list_being_saved->Empty()) {
        list_being_saved->End();
        list_being_saved->Delete(false);
    }
}
Ov_Save_Method::Wrapper save_box_emptying_the_list_wrapper(save_box_emptying_the_list, "save_box_emptying_the_list");

TEST_F(Savers, ListSaverWritesTheItemsItCountedWhenASaverChangesTheList)
{
    context.Add_Saver(Test_Box::Type_Tag(),
                      Ov_Save_Method(&save_box_emptying_the_list_wrapper, save_box_emptying_the_list));
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    // The box goes first, so the list is emptied while 8 and 9 are still waiting to be written.
    list.Add(Ov_Value(static_cast<Ov_Wrapper*>(new Test_Box_Data(Ov_No_Value))));
    list.Add(8).Add(9);
    // Must be set before Saved, because the box's saver follows this pointer.
    list_being_saved = &list;

    std::string text = Saved(Ov_Value(list.To_Wrapper()));
    // The count of 3 is written before any item, so three items must follow it even though the
    // list is empty by then; with fewer, the loader would look for items that are not there.
    EXPECT_EQ(text, "D0\nOv_VALUE_LIST\n3\nD1\nOv_NONE\n\nD2\nOv_INT\n8\nD3\nOv_INT\n9\n");
    // Confirms that the box's saver did run and emptied this same list, without which the text
    // above would prove nothing.
    EXPECT_TRUE(list.Empty());
    Ov_Value_List back = Loaded(text);
    EXPECT_EQ(back.Length(), 3);
}

// [SECTION] Objects

class Object_Savers : public Document_Test {
protected:
    // Registers both prototypes by name, each with its save procedure and the slots it saves. The
    // slot keys are turned into ints to be held as values in that list. The text holds slot values
    // without their names, so the order of the list is part of the format: X1 is written and read
    // before Y1. The slots are then given defaults of 0, which objects made from the prototypes
    // inherit.
    Object_Savers()
    {
        line = Registered_Prototype("LINE", Ov_Standard_Save_Object, {Ov_Value(int{X1}), Ov_Value(int{Y1})});
        line.Add(X1, 0).Add(Y1, 0);
        group = Registered_Prototype("GROUP", Ov_Standard_Save_Group, {Ov_Value(int{X1})});
        group.Add(X1, 0).Add(GRAPHICAL_PARTS, Ov_Value_List::New_Empty_List().To_Wrapper());
    }

    // A new group holding the parts, listed in its GRAPHICAL_PARTS as the graphics module
    // keeps them.
    Ov_Object Group_Of(const std::vector<Ov_Object>& parts)
    {
        // Each part is recorded twice, as a part of the group through Add_Part and as an item of
        // GRAPHICAL_PARTS, and the two have to agree. X1 is set to 5 so that the group's own slot
        // value stands out from those of its parts in the saved text.
        Ov_Object made = group.Create();
        made.Set(X1, 5);
        std::vector<Ov_Value> items;
        for (const Ov_Object& part : parts) {
            made.Add_Part(part);
            items.push_back(Ov_Value(part.To_Wrapper()));
        }
        made.Set(GRAPHICAL_PARTS, List_Of(items));
        return made;
    }

    // Copies the parts out in the iterator's order, which is newest first and so the reverse of
    // the order in which they were added.
    static std::vector<Ov_Object> Parts_Of(const Ov_Object& object)
    {
        std::vector<Ov_Object> parts;
        Ov_Part_Iterator it(object);
        for (it.Start(); !it.Past_Last(); it.Next())
            parts.push_back(it.Get());
        return parts;
    }

    Ov_Object line;
    Ov_Object group;
};

TEST_F(Object_Savers, ObjectSavesAsItsPrototypesNameAndTheSlotsTheProtoypeLists)
{
    Ov_Object made = line.Create();
    made.Set(X1, 10).Set(Y1, 20);
    std::string text = Saved(Ov_Value(made.To_Wrapper()));
    // The P line names the prototype, and the slot values follow as numbered items. The object has
    // taken D0, so its slots start at D1.
    EXPECT_EQ(text, "D0\nOv_STANDARD_SAVE\nPLINE\nD1\nOv_INT\n10\nD2\nOv_INT\n20\n");

    bool failed = true;
    Ov_Object back = Loaded(text, &failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(back.Is_Valid());
    // Loading makes a new object and does not find the old one again, while the prototype is
    // looked up by name and is the very same LINE.
    EXPECT_NE(back, made);
    EXPECT_EQ(back.Get_Prototype(), line);
    EXPECT_EQ(back.Get(X1), 10);
    EXPECT_EQ(back.Get(Y1), 20);
    // The loaded value must be set on the object itself; an inherited one would be the prototype's
    // 0.
    EXPECT_FALSE(back.Is_Slot_Inherited(X1));
}

TEST_F(Object_Savers, RegisteredObjectIsItsOwnPrototypeLine)
{
    std::ostringstream out;
    // Called directly, without the context's Save around it, so there is no D line for the object,
    // and D0 goes to its first slot.
    Ov_Standard_Save_Object(out, context, line);
    EXPECT_EQ(out.str(), "Ov_STANDARD_SAVE\nPLINE\nD0\nOv_INT\n0\nD1\nOv_INT\n0\n");
}

TEST_F(Object_Savers, ObjectReferringToItselfLoadsReferringToItself)
{
    Ov_Object made = line.Create();
    made.Set(X1, made).Set(Y1, 2);
    std::string text = Saved(Ov_Value(made.To_Wrapper()));
    // The object gets its number before its slots are written. Its X1 therefore finds it already
    // numbered and becomes R0, where saving it again would never end.
    EXPECT_EQ(text, "D0\nOv_STANDARD_SAVE\nPLINE\nR0\nD1\nOv_INT\n2\n");
    Ov_Object back = Loaded(text);
    ASSERT_TRUE(back.Is_Valid());
    EXPECT_EQ(back.Get_Object(X1), back);
    back.Destroy();
    made.Destroy();
}

TEST_F(Object_Savers, GroupAlsoWritesItsPartsAndLoadsHoldingThem)
{
    Ov_Object first = line.Create();
    first.Set(X1, 1).Set(Y1, 2);
    Ov_Object second = line.Create();
    second.Set(X1, 3).Set(Y1, 4);
    Ov_Object made = Group_Of({first, second});
    std::string text = Saved(Ov_Value(made.To_Wrapper()));
    // After the group's own slot, D1 with 5, comes a bare 2, the number of parts, and then each
    // part as a complete object. Numbering runs on through the nesting: the first part is D2 with
    // slots D3 and D4, the second D5 with D6 and D7.
    EXPECT_EQ(text,
              "D0\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD1\nOv_INT\n5\n2\n"
              "D2\nOv_STANDARD_SAVE\nPLINE\nD3\nOv_INT\n1\nD4\nOv_INT\n2\n"
              "D5\nOv_STANDARD_SAVE\nPLINE\nD6\nOv_INT\n3\nD7\nOv_INT\n4\n");

    bool failed = true;
    Ov_Object back = Loaded(text, &failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(back.Is_Valid());
    EXPECT_EQ(back.Get(X1), 5);
    std::vector<Ov_Object> parts = Parts_Of(back);
    ASSERT_EQ(parts.size(), 2u);
    // The part list runs newest first.
    EXPECT_EQ(parts[0].Get(X1), 3);
    EXPECT_EQ(parts[1].Get(X1), 1);
    EXPECT_EQ(parts[1].Get_Owner(), back);
}

// Leaves a slot on the object it is given, so that the test can tell whether the item method ran
// and on which object.
void mark_swapped(Ov_Object object)
{
    object.Add(Ov_Register_Slot_Name("SWAPPED"), true);
}
Ov_Object_Method::Wrapper mark_swapped_wrapper(mark_swapped, "mark_swapped");

TEST_F(Object_Savers, SwapPrototypeLoadsAsItsItemPrototypeAndRunsItsItemMethod)
{
    Ov_Make_Load_Object_Swap();
    Ov_Make_Load_Object_Swap();  // once only
    EXPECT_STREQ(Ov_Load_Object_Swap.Get_Name(), "Ov_Load_Object_Swap");
    // This object stands in for a prototype that documents still name. Text naming OLD_LINE is
    // read with the slots listed here, but the result is an object of ITEM_PROTOTYPE, here LINE.
    Ov_Object old_line = Ov_Load_Object_Swap.Create("OLD_LINE");
    old_line.Set(ITEM_PROTOTYPE, line);
    // Only Y1 is listed, so the single value in the text, 7, goes to Y1 although LINE itself saves
    // X1 first.
    old_line.Set(SLOTS_TO_SAVE, List_Of({Ov_Value(int{Y1})}));
    old_line.Set(ITEM_METHOD, Ov_Value(&mark_swapped_wrapper));
    context.Add_Prototype("OLD_LINE", old_line.To_Wrapper());

    bool failed = true;
    Ov_Object back = Loaded("D0\nOv_STANDARD_SAVE\nPOLD_LINE\nD1\nOv_INT\n7\n", &failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(back.Is_Valid());
    EXPECT_EQ(back.Get_Prototype(), line);
    EXPECT_EQ(back.Get(Y1), 7);
    EXPECT_EQ(back.Get(Ov_Get_Slot_Key("SWAPPED")), true);

    // Without an item method the object is only swapped.
    old_line.Set(ITEM_METHOD, Ov_Value(Ov_Object_Method()));
    back = Loaded("D0\nOv_STANDARD_SAVE\nPOLD_LINE\nD1\nOv_INT\n7\n");
    EXPECT_EQ(back.Get_Prototype(), line);
    EXPECT_EQ(back.Get_Slot_Type(Ov_Get_Slot_Key("SWAPPED")), Ov_MISSING_SLOT_ERROR_TAG);
}

TEST_F(Object_Savers, SavingAnObjectTheContextCannotNameEndsTheProgram)
{
    // It has everything the standard save needs except a name in the context, so the save fails on
    // the lookup of first the object and then its prototype.
    Ov_Object unregistered = ROOT.Create("UNREGISTERED");
    unregistered.Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
    unregistered.Add(SLOTS_TO_SAVE, List_Of({}));
    Ov_Object made = unregistered.Create("MADE");
    EXPECT_OV_FATAL(Saved(Ov_Value(made.To_Wrapper())),
                    ov_test::Fatal_Text_After("** Orvane_Error: Neither object <MADE> or its prototype <UNREGISTERED> have "
                                              "been registered for save for Ov_Standard_Save_Object\n"));

    Ov_Object silent = ROOT.Create("SILENT");
    // The slot exists but holds an empty method, which must be reported just like a missing one.
    silent.Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Save_Object_Method()));
    EXPECT_OV_FATAL(Saved(Ov_Value(silent.To_Wrapper())),
                    ov_test::Fatal_Text_After("** Orvane_Error: Object <SILENT> does not have a save method in its "
                                              "Ov_SAVE_OBJECT_METHOD slot\n"));
}

// In a checked save an object that cannot be written ends the save, not the program: its
// reason on the error stream, nothing written after it, and the next checked save starts
// clean.
TEST_F(Object_Savers, InACheckedSaveAnObjectThatCannotBeWrittenEndsOnlyTheSave)
{
    Ov_Object unregistered = ROOT.Create("UNREGISTERED");
    unregistered.Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
    unregistered.Add(SLOTS_TO_SAVE, List_Of({}));
    Ov_Object silent = ROOT.Create("SILENT");
    silent.Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Save_Object_Method()));
    // Lists X1 and Y1 for saving but is given only X1, so the save fails partway through the
    // object's slots, after its prototype was found.
    Ov_Object gappy = Registered_Prototype("GAPPY", Ov_Standard_Save_Object, {Ov_Value(int{X1}), Ov_Value(int{Y1})});
    gappy.Add(X1, 0);
    struct Case {
        Ov_Object object;
        const char* reason;
    };
    const Case cases[] = {
        {unregistered.Create("MADE"), "Neither object <MADE> or its prototype <UNREGISTERED>"},
        {silent, "<SILENT> does not have a save method"},
        {ROOT.Create("BARE"), "<BARE> does not have a save method"},
        {gappy.Create("GAP"), "<GAP> has no slot"},
    };
    for (const Case& c : cases) {
        // A sound object placed after the failing one in the same list. Its X1 of 77 must not turn
        // up in the output, which shows that the save stopped there.
        Ov_Object good = line.Create();
        good.Set(X1, 77).Set(Y1, 78);
        std::ostringstream out;
        context.Forget_Items();
        // Must exist before the save starts, because without it these errors end the program. A
        // new one is made on each pass, so one failure does not carry over to the next case.
        Ov_Checked_Save checked;
        // Googletest allows one capture of the error stream at a time, so each pass has to end its
        // own with GetCapturedStderr.
        testing::internal::CaptureStderr();
        context.Save(out, List_Of({Ov_Value(c.object.To_Wrapper()), Ov_Value(good.To_Wrapper())}));
        const std::string reason = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(checked.Succeeded()) << c.reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(out.str().find("77"), std::string::npos) << "nothing after it is written";
        good.Destroy();
    }
    Ov_Checked_Save again;
    std::ostringstream out;
    context.Save(out, Ov_Value(1));
    EXPECT_TRUE(again.Succeeded());
    // This holds while again is still in scope, so the checked state is over once Succeeded has
    // answered and does not wait for the destructor.
    EXPECT_FALSE(Ov_Saving_Checked());
}

// A value may still hold the handle of an object destroyed since: it is written as no object,
// in a checked save and outside one, and reads back as none.
TEST_F(Object_Savers, AnObjectThatIsGoneIsWrittenAsNoObject)
{
    Ov_Object gone = line.Create();
    gone.Destroy();
    // The expected text comes from saving a handle that never had an object, so the test asks that
    // both be written alike without fixing the form.
    const std::string as_none = Saved(List_Of({Ov_Value(Ov_Object().To_Wrapper())}));
    EXPECT_EQ(Saved(List_Of({Ov_Value(gone.To_Wrapper())})), as_none);
    Ov_Checked_Save checked;
    EXPECT_EQ(Saved(List_Of({Ov_Value(gone.To_Wrapper())})), as_none);
    EXPECT_TRUE(checked.Succeeded());
    Ov_Value_List back = Loaded(as_none);
    // The list keeps its length: the lost object still takes up an item, whose payload is null.
    ASSERT_EQ(back.Length(), 1);
    EXPECT_FALSE(back.Get_Nth(0).Get_Payload());
}

// A group leaves out the parts the program shows for a while and never keeps.
TEST_F(Object_Savers, GroupLeavesOutThePartsTheProgramLeavesOutOfDocuments)
{
    Ov_Object kept = line.Create();
    kept.Set(X1, 1).Set(Y1, 2);
    Ov_Object feedback = line.Create();
    feedback.Set(X1, 9).Set(Y1, 9);
    // The part to be left out comes first, so skipping it must not stop the parts after it from
    // being written.
    Ov_Object made = Group_Of({feedback, kept});
    // The lambda captures nothing and so converts to the plain function pointer the hook takes.
    // Only feedback has an X1 of 9.
    ov_test::Scoped_Value<Ov_Part_Left_Out_Procedure*> hook(Ov_Part_Left_Out_Of_Documents,
                                                            [](const Ov_Object& part) { return part.Get(X1) == 9; });
    // The number of parts is 1 and not 2, since it must match the parts that follow. The skipped
    // part uses up no number either: the kept one is D2, right after the group's slot.
    EXPECT_EQ(Saved(Ov_Value(made.To_Wrapper())),
              "D0\nOv_STANDARD_SAVE_GROUP\nPGROUP\nD1\nOv_INT\n5\n1\n"
              "D2\nOv_STANDARD_SAVE\nPLINE\nD3\nOv_INT\n1\nD4\nOv_INT\n2\n");
}

}  // namespace
