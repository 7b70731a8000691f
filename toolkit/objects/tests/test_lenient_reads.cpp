// The lenient and quiet slot reads: every value, missing slot and unusable object reads as
// the empty result of its kind; the lenient reads are formula dependencies and the quiet
// ones are not; the list walks take their items before anything is done with them.

#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_String.h"

namespace {

// The formulas below read the first slot; the second holds whichever formula is being tested.
const Ov_Slot_Key READ_HELD = Ov_Register_Slot_Name("READ_HELD");
const Ov_Slot_Key READ_RESULT = Ov_Register_Slot_Name("READ_RESULT");

// Both formulas add to this, so a test can tell a fresh evaluation from a remembered result. The
// fixture sets it back to 0 for each test.
int read_evaluations = 0;

Ov_Formula lenient_int_formula([](Ov_Object& self) {
    ++read_evaluations;
    return Ov_Lenient_Int(self, READ_HELD);
}, "lenient_int_of_held");

Ov_Formula quiet_int_formula([](Ov_Object& self) {
    ++read_evaluations;
    return Ov_Quiet_Int(self, READ_HELD);
}, "quiet_int_of_held");

class Lenient_Reads : public Object_Test {
protected:
    Lenient_Reads() { read_evaluations = 0; }
};

TEST_F(Lenient_Reads, EveryKindOfSlotReadsAsItsOwnOrTheEmptyResult)
{
    Ov_Object target = ROOT.Create();
    Ov_Value_List two = Ov_Value_List::New_Empty_List();
    two.Add(1).Add(2);

    struct Case {
        const char* name;
        Ov_Value held;  // no value: the slot is missing
        bool object;
        int list_length;
        int number;
        bool truth;
    };
    // Zero reads just like a missing slot. A text, an object or a list is no number and reads as
    // 0, yet counts as true, so the number and the truth of a slot are not always in step.
    const std::vector<Case> cases = {
        {"a missing slot", Ov_No_Value, false, 0, 0, false},
        {"an int", Ov_Value(-7), false, 0, -7, true},
        {"zero", Ov_Value(0), false, 0, 0, false},
        {"true", Ov_Value(true), false, 0, 1, true},
        {"a float, truncated", Ov_Value(2.75f), false, 0, 2, true},
        {"a text", Ov_Value("text"), false, 0, 0, true},
        {"an object", Ov_Value_Of(target), true, 0, 0, true},
        {"a list", Ov_Value_Of(two), false, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new object, so the slot is really absent in the first case and no value
        // is left over from the case before.
        Ov_Object reader = ROOT.Create();
        if (c.held.Has_Value())
            reader.Add(READ_HELD, c.held);
        // The quiet and the lenient read of each kind must agree on every value; they differ only
        // in what a formula remembers, which a later test covers.
        EXPECT_EQ(Ov_Quiet_Object(reader, READ_HELD).Get_Data() != nullptr, c.object);
        EXPECT_EQ(Ov_Lenient_Object(reader, READ_HELD).Get_Data() != nullptr, c.object);
        EXPECT_EQ(Ov_Quiet_List(reader, READ_HELD).Length(), c.list_length);
        EXPECT_EQ(Ov_Lenient_List(reader, READ_HELD).Length(), c.list_length);
        EXPECT_EQ(Ov_Quiet_Int(reader, READ_HELD), c.number);
        EXPECT_EQ(Ov_Lenient_Int(reader, READ_HELD), c.number);
        EXPECT_EQ(Ov_Quiet_Bool(reader, READ_HELD), c.truth);
        EXPECT_EQ(Ov_Lenient_Bool(reader, READ_HELD), c.truth);
        reader.Destroy();
    }
    // The object case holds this one, so it has to stay alive until the loop is done.
    target.Destroy();
}

TEST_F(Lenient_Reads, TheNullAndADestroyedObjectReadAsEmpty)
{
    Ov_Object destroyed = ROOT.Create();
    destroyed.Add(READ_HELD, 5);
    // A second handle on the same object. After Destroy it still refers to the object, whose slot
    // held 5, yet every read through it must come out empty, just as for a null handle.
    Ov_Object kept = destroyed;
    destroyed.Destroy();
    for (const Ov_Object& object : {Ov_Object(), kept}) {
        EXPECT_FALSE(Ov_Quiet_Object(object, READ_HELD).Is_Valid());
        EXPECT_FALSE(Ov_Lenient_List(object, READ_HELD).Has_Data());
        EXPECT_EQ(Ov_Lenient_Int(object, READ_HELD), 0);
        EXPECT_FALSE(Ov_Quiet_Bool(object, READ_HELD));
        EXPECT_FALSE(Ov_Quiet_Owner(object).Is_Valid());
    }
}

TEST_F(Lenient_Reads, OnlyTheLenientReadsAreFormulaDependencies)
{
    Ov_Object object = ROOT.Create();
    object.Add(READ_HELD, 1).Add(READ_RESULT, lenient_int_formula);
    EXPECT_EQ(object.Get(READ_RESULT), 1);
    // Changing the slot makes the remembered 1 out of date, so the next Get has to evaluate again.
    object.Set(READ_HELD, 2);
    EXPECT_EQ(object.Get(READ_RESULT), 2) << "a lenient read is recomputed after a change";

    object.Set(READ_RESULT, quiet_int_formula);
    // This first read evaluates the quiet formula and stores 2. The evaluations are counted after
    // it, so that the later comparison covers just the change to 3.
    EXPECT_EQ(object.Get(READ_RESULT), 2);
    const int before = read_evaluations;
    object.Set(READ_HELD, 3);
    EXPECT_EQ(object.Get(READ_RESULT), 2) << "a quiet read is no dependency";
    // The old result 2 together with an unchanged count shows that the formula was not run again,
    // rather than run with an old input.
    EXPECT_EQ(read_evaluations, before);
    object.Destroy();
}

TEST_F(Lenient_Reads, ListWalksTakeTheirItemsFirstAndSkipWhatIsNoList)
{
    Ov_Object a = ROOT.Create();
    Ov_Value_List list = Ov_List_Of_Objects(std::vector<Ov_Object>{a, Ov_Object()});
    // The list now holds an object, a null object and a number.
    list.Add(5);

    // There is one result for each item, so positions in the vector match positions in the list
    // even where an item is no object.
    std::vector<Ov_Object> objects = Ov_Objects_In(list);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0], a);
    EXPECT_FALSE(objects[1].Is_Valid());
    EXPECT_FALSE(objects[2].Is_Valid()) << "an item that is no object reads as the null object";

    // Taken before 6 is added, so the vector must keep three items while the list has four.
    std::vector<Ov_Value> items = Ov_Items_In(Ov_Value_Of(list));
    list.Add(6);
    EXPECT_EQ(items.size(), 3u) << "a later change of the list leaves the items taken";
    EXPECT_EQ(Ov_List_Of(items).Length(), 3);

    // Something that is no list, a number or an object, gives an empty result and no error.
    EXPECT_TRUE(Ov_Items_In(Ov_Value(7)).empty());
    EXPECT_TRUE(Ov_Objects_In(Ov_Value_Of(a)).empty());
    a.Destroy();
}

}  // namespace
