// Object records and the object handle: reading with flags, the inherit rules, naming,
// copying, destroying, parts, iterators, printing and the misuse messages.
//
// Index of sections: [SECTION] Reading, Writing, Inherit rules, Naming, Destroying, Parts,
// Iterators, Printing, Handle basics and misuse.

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "Scoped_Value.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Helpers.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_String.h"

namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

std::string Text_Of(const Ov_Object& object)
{
    std::ostringstream out;
    out << object;
    return out.str();
}

class Objects : public Object_Test {
protected:
    // The names are literals because the slot registry keeps the text it is given.
    Ov_Slot_Key A = Ov_Register_Slot_Name("A");
    Ov_Slot_Key B = Ov_Register_Slot_Name("B");
    Ov_Slot_Key NAME = Ov_Register_Slot_Name("NAME");
};

// [SECTION] Reading

TEST_F(Objects, ReadFlagsDecideWhatAMissingSlotGives)
{
    Ov_Object proto = ROOT.Create("P_0");
    // With Ov_GET_ERROR_VALUE a failed read returns a value whose tag tells the reason, instead of
    // stopping the program.
    EXPECT_EQ(proto.Get(NAME, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    const Ov_Value& zero = proto.Get(NAME, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    EXPECT_EQ(zero.Get_Tag(), Ov_ZERO_TAG);
    EXPECT_EQ(zero.Get_Payload(), 0u);
    EXPECT_EQ(proto.Get_Slot_Type(NAME), Ov_MISSING_SLOT_ERROR_TAG);
    // Slot numbers are handed out at registration, so the expected text is built from the key
    // rather than written out.
    std::string stop = ov_test::Fatal_Text_After("** Slot does not exist  Object = <P_0>, Slot = <NAME[" +
                                                 std::to_string(NAME.number) + "]>.\n");
    EXPECT_OV_FATAL(proto.Get(NAME), stop);
    // Ov_GET_ZERO does not hold back the stop by itself. It takes both flags, as above, to get a
    // zero for a missing slot.
    EXPECT_OV_FATAL(proto.Get(NAME, Ov_GET_ZERO), stop);
}

TEST_F(Objects, ReadsOfTheNullOrADestroyedObjectReportANullObject)
{
    Ov_Object none;
    Ov_Object gone = ROOT.Create("Gone");
    // Destroy empties the handle it is called on. A second handle is needed to look at the
    // destroyed record, which then answers reads with the same tag as the null object.
    Ov_Object handle = gone;
    gone.Destroy();
    EXPECT_FALSE(handle.Is_Valid());
    EXPECT_EQ(none.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_GET_ON_NULL_OBJECT_ERROR_TAG);
    EXPECT_EQ(handle.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_GET_ON_NULL_OBJECT_ERROR_TAG);
    EXPECT_OV_FATAL(none.Get(A), ov_test::Fatal_Text_After("** Get called on NULL object  Object = NULL Object, Slot = <A[" +
                                                          std::to_string(A.number) + "]>.\n"));
}

TEST_F(Objects, GetObjectGivesObjectsNullForNothingAndStopsOnOtherValues)
{
    Ov_Object holder = ROOT.Create("Holder");
    Ov_Object held = ROOT.Create("Held");
    holder.Add(A, held).Add(B, 7);
    EXPECT_EQ(holder.Get_Object(A), held);
    // The missing slot's error value is turned into the null object, so callers can test the
    // handle and need not look at tags.
    EXPECT_FALSE(holder.Get_Object(NAME, Ov_GET_ERROR_VALUE).Get_Data());
    // Being stored in a slot does not make an object a part: held still has no owner.
    EXPECT_EQ(held.Get_Owner(), Ov_Object());
    EXPECT_OV_FATAL(holder.Get_Object(B),
                    ov_test::Fatal_Text_After("** Slot does not contain a value of type Object  Object = <Holder>, Slot = <B[" +
                                              std::to_string(B.number) + "]>.\n"));
}

// [SECTION] Writing

TEST_F(Objects, SetOfAMissingSlotWarnsAndCreatesItAndAddOfAnExistingOneWarnsAndOverwrites)
{
    Ov_Object object = ROOT.Create("Warned");
    std::string slot = "<A[" + std::to_string(A.number) + "]>";
    ::testing::internal::CaptureStderr();
    // Set on a missing slot warns and still creates it; the Add that follows finds the slot, warns
    // and overwrites 1 with 2.
    object.Set(A, 1);
    object.Add(A, 2);
    object.Add(B, 3).Set(B, 4);  // the intended uses say nothing
    // The comparison is exact, so it also proves that the Add and Set of B wrote nothing.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "** WARNING: Set called on slot which is not there.  Use Add instead  Object = <Warned>, Slot = " + slot +
                  ".\n** WARNING: Add called on slot which is already there.  Use Set instead  Object = <Warned>, Slot = " +
                  slot + ".\n");
    EXPECT_EQ(object.Get(A), 2);
    EXPECT_EQ(object.Get(B), 4);
}

TEST_F(Objects, MisusedSetsStopTheProgram)
{
    Ov_Object object = ROOT.Create("Misused");
    std::string a = std::to_string(A.number);
    // A stored error value could not be told from a missing slot when read back, so it is refused
    // on the way in.
    EXPECT_OV_FATAL(object.Add(A, Ov_Missing_Slot_Error_Value),
                    ov_test::Fatal_Text_After("** Trying to set the error value: (Missing_Slot_Error) 0 into a slot.\n"
                                              "**   Object = <Misused>, Slot = <A[" + a + "]>.\n"));
    // Ownership is written through the part calls, so that an object's owner and that owner's
    // parts agree.
    EXPECT_OV_FATAL(object.Set(Ov_OWNER, 1),
                    ov_test::Fatal_Text_After("** Cannot set Ov_OWNER slot directly; use Add_Part or Set_Part  Object = "
                                              "<Misused>, Slot = <OWNER[10]>.\n"));
    EXPECT_OV_FATAL(Ov_Object().Set(A, 1), ov_test::Fatal_Text("** Set called on a NULL object."));
    EXPECT_OV_FATAL(Ov_Object().Add(A, 1), ov_test::Fatal_Text("** Add called on a NULL object."));
    // object itself becomes null when destroyed; through kept the record can still be reached, and
    // the message can still give its name.
    Ov_Object kept = object;
    object.Destroy();
    EXPECT_OV_FATAL(kept.Set(A, 1), ov_test::Fatal_Text_After("** Set called on destroyed object  Object = <Misused>, "
                                                              "Slot = <A[" + a + "]>.\n"));
}

TEST_F(Objects, ValuesOfEveryKindAreStoredWithTheirTags)
{
    Ov_Object object = ROOT.Create("Kinds");
    struct Case {
        Ov_Slot_Key key;
        Ov_ID_Tag tag;
    };
    std::vector<Case> cases;
    // Registers the name on the first call for a number and looks it up afterwards. Each kind
    // below calls it twice with the same number: once to add the slot, once to note the expected
    // tag, after which i moves on.
    auto key = [](int i) {
        // The registry keeps the text it is given: the names must outlive the test.
        static std::deque<std::string> names;
        std::string name = "KIND_" + std::to_string(i);
        if (Ov_Slot_Name_Exists(name.c_str()))
            return Ov_Get_Slot_Key(name.c_str());
        // A deque does not move its elements when it grows at the end, so the c_str pointers
        // handed out earlier stay valid. A vector would not guarantee that.
        return Ov_Register_Slot_Name(names.emplace_back(std::move(name)).c_str());
    };
    int i = 0;
    object.Add(key(i), 5);
    cases.push_back({key(i++), Ov_INT_TAG});
    object.Add(key(i), 5L);
    cases.push_back({key(i++), Ov_LONG_TAG});
    object.Add(key(i), true);
    cases.push_back({key(i++), Ov_BOOL_TAG});
    object.Add(key(i), 1.5f);
    cases.push_back({key(i++), Ov_FLOAT_TAG});
    object.Add(key(i), 1.5);
    cases.push_back({key(i++), Ov_DOUBLE_TAG});
    object.Add(key(i), 'c');
    cases.push_back({key(i++), Ov_CHAR_TAG});
    object.Add(key(i), "text");
    cases.push_back({key(i++), Ov_STRING_TAG});
    object.Add(key(i), static_cast<void*>(&i));
    cases.push_back({key(i++), Ov_VOID_POINTER_TAG});
    // A null wrapper pointer has no object to ask for a type, so it is stored under a tag of its
    // own.
    object.Add(key(i), static_cast<Ov_Wrapper*>(nullptr));
    cases.push_back({key(i++), Ov_NULL_WRAPPER_TAG});
    object.Add(key(i), ROOT);
    cases.push_back({key(i++), Ov_OBJECT_TAG});
    for (const Case& c : cases)
        EXPECT_EQ(object.Get(c.key).Get_Tag(), c.tag) << Ov_Get_Slot_Name(c.key);
    // KIND_6 is the seventh value added, the string; the numbers before it are int, long, bool,
    // float, double and char.
    EXPECT_STREQ(static_cast<const char*>(Ov_String(object.Get(key(6)))), "text");
}

// [SECTION] Inherit rules

TEST_F(Objects, AStaticSlotSetThroughAnInstanceChangesWhatTheWholeFamilySees)
{
    Ov_Object proto = ROOT.Create("Static_Proto");
    proto.Add(A, 1).Set_Inherit_Rule(A, 3);
    Ov_Object one = proto.Create();
    Ov_Object two = proto.Create();
    // Under rule 3 the write goes to the slot held by the prototype instead of making one in the
    // instance. That is why two, which was not touched, reads 5 as well.
    one.Set(A, 5);
    EXPECT_EQ(proto.Get(A), 5);
    EXPECT_EQ(two.Get(A), 5);
    EXPECT_TRUE(one.Is_Slot_Inherited(A));  // the instance still holds no slot of its own
    EXPECT_EQ(one.Get_Slot_Locale(A), proto);
}

TEST_F(Objects, ALocalSlotIsInvisibleToInstancesAndHidesTheGrandparentsSlot)
{
    Ov_Object grandparent = ROOT.Create("Grandparent");
    grandparent.Add(A, 1);
    Ov_Object parent = grandparent.Create("Parent");
    // Rule 0 keeps the slot to the object that holds it.
    parent.Add(A, 2).Set_Inherit_Rule(A, 0);
    Ov_Object child = parent.Create("Child");
    EXPECT_EQ(parent.Get(A), 2);
    // The search does not pass over the parent's local slot to reach the grandparent's 1. The slot
    // counts as missing for the child.
    EXPECT_EQ(child.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_FALSE(child.Get_Slot_Locale(A).Get_Data());
    // Setting it on the instance makes an own slot, as for any slot the instance cannot see.
    ::testing::internal::CaptureStderr();
    child.Set(A, 3);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Set called on slot which is not there"));
    EXPECT_EQ(child.Get(A), 3);
    EXPECT_EQ(parent.Get(A), 2);
}

TEST_F(Objects, CopyLeavesOutALocalSlotButCopyWithoutConstraintsTakesIt)
{
    Ov_Object proto = ROOT.Create("Copied_Proto");
    Ov_Object original = proto.Create("Original");
    original.Add(A, 1).Add(B, 2).Set_Inherit_Rule(A, 0);
    // Copy follows the inherit rules: B arrives with its 2, while A is under rule 0 and stays
    // behind.
    Ov_Object copy = original.Copy("Copy");
    Ov_Object full = original.Copy_Without_Constraints("Full_Copy");
    EXPECT_EQ(copy.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_EQ(copy.Get(B), 2);
    EXPECT_EQ(full.Get(A), 1);
    // The unconstrained copy takes the rule along with the value, so A is local in the copy too.
    EXPECT_EQ(full.Get_Inherit_Rule(A), 0);
    // A copy is a sibling of the object copied and remembers where it came from.
    EXPECT_EQ(copy.Get_Prototype(), proto);
    EXPECT_EQ(copy.Get_Object(SOURCE_OF_COPY), original);
    EXPECT_EQ(full.Get_Object(SOURCE_OF_COPY), original);
}

TEST_F(Objects, CopyOfACopyQuietlyNamesTheCopyAsItsSource)
{
    Ov_Object original = ROOT.Create("Original");
    Ov_Object first = original.Copy_Without_Constraints("First");
    testing::internal::CaptureStderr();
    // first already has a SOURCE_OF_COPY slot that names original. The copy must replace it with
    // first, and do so without the warning that Add gives for an existing slot.
    Ov_Object second = first.Copy_Without_Constraints("Second");
    Ov_Object third = second.Copy("Third");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(second.Get_Object(SOURCE_OF_COPY), first);
    EXPECT_EQ(third.Get_Object(SOURCE_OF_COPY), second);
}

TEST_F(Objects, CopyOfTheNullObjectIsRoot)
{
    // Copying is lenient where Create is not: Create on the null object stops the program.
    EXPECT_EQ(Ov_Object().Copy(), ROOT);
    EXPECT_EQ(Ov_Object().Copy_Without_Constraints(), ROOT);
}

TEST_F(Objects, InstancesReadTheirPrototypesSlotsUntilTheySetTheirOwn)
{
    Ov_Object proto = ROOT.Create("Reader_Proto");
    proto.Add(A, 1).Add(B, 2);
    Ov_Object instance = proto.Create();
    Ov_Object grandchild = instance.Create();
    EXPECT_EQ(grandchild.Get(A), 1);
    // The inherited slot is visible, so this Set gives grandchild a slot of its own, and the
    // prototypes above keep their 1.
    grandchild.Set(A, 10);
    EXPECT_EQ(grandchild.Get(A), 10);
    EXPECT_EQ(instance.Get(A), 1);
    EXPECT_TRUE(grandchild.Is_Slot_Inherited(B));
    EXPECT_FALSE(grandchild.Is_Slot_Inherited(A));
    // An inherited slot does not count as having one reference, and neither does a missing one; a
    // slot of the object's own does. The null object answers true.
    EXPECT_FALSE(grandchild.Has_One_Reference(B));
    EXPECT_TRUE(grandchild.Has_One_Reference(A));
    EXPECT_TRUE(Ov_Object().Has_One_Reference(A));
    EXPECT_FALSE(grandchild.Has_One_Reference(NAME));
}

TEST_F(Objects, GetSlotMakesAnInheritedSlotLocalWithTheInheritedValue)
{
    Ov_Object proto = ROOT.Create("Local_Proto");
    // Demon bits of 5 differ from ROOT's default of 1, so finding them on the instance's slot
    // below shows they were taken from the prototype.
    proto.Add(A, 1).Set_Type_Check(A, 2).Set_Demon_Bits(A, 5);
    Ov_Object instance = proto.Create();
    Ov_Slot slot = instance.Get_Slot(A);
    EXPECT_EQ(slot.Get_Owner(), instance);
    EXPECT_EQ(slot.Get(), 1);
    // The slot now belongs to the instance but is still marked as inherited, because its value
    // came from the prototype and was not set here.
    EXPECT_TRUE(slot.Is_Inherited());
    EXPECT_EQ(slot.Get_Type_Check(), 2);
    EXPECT_EQ(slot.Get_Demon_Bits(), 5);
    // The second call finds the slot made by the first one and does not make another.
    EXPECT_EQ(instance.Get_Slot(A), slot);
    // A slot nobody has becomes a local slot holding the missing-slot error.
    EXPECT_EQ(instance.Get_Slot(NAME).Get().Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
}

TEST_F(Objects, UnsharedCopyGivesTheSlotAPrivateValue)
{
    Ov_Object proto = ROOT.Create("Sharing_Proto");
    proto.Add(A, "shared");
    Ov_Object instance = proto.Create();
    // Unlike Get_Slot, this also clears the inherited mark. The string is duplicated: the payload
    // pointers differ while the text is equal.
    instance.Unshared_Copy(A);
    const Ov_Value& mine = instance.Get(A);
    EXPECT_NE(mine.Get_Payload(), proto.Get(A).Get_Payload());
    EXPECT_STREQ(static_cast<const char*>(Ov_String(mine)), "shared");
    EXPECT_FALSE(instance.Is_Slot_Inherited(A));
    EXPECT_TRUE(instance.Has_One_Reference(A));
}

// [SECTION] Naming

TEST_F(Objects, UnnamedInstancesAreNumberedFromOneSharedCounter)
{
    Ov_Object proto = ROOT.Create("Proto");
    Ov_Object other = ROOT.Create("Other");
    // Reads the counter without advancing it. If n is 12, the two unnamed instances below become
    // Proto_12 and Other_13, the named one uses no number, and the copy becomes Proto_14.
    std::int32_t n = Ov_Next_Instance_Number();
    EXPECT_STREQ(proto.Create().Get_Name(), ("Proto_" + std::to_string(n)).c_str());
    EXPECT_STREQ(other.Create().Get_Name(), ("Other_" + std::to_string(n + 1)).c_str());
    Ov_Object named = proto.Create("Named");
    EXPECT_EQ(Ov_Next_Instance_Number(), n + 2);
    // A copy of an instance is named like a new instance of the same prototype.
    EXPECT_STREQ(named.Copy().Get_Name(), ("Proto_" + std::to_string(n + 2)).c_str());
}

TEST_F(Objects, InstancingAnUnnamedPrototypeWarnsAndNamesTheInstanceWarningNull)
{
    Ov_Object proto = ROOT.Create("Soon_Unnamed");
    // A null name leaves the prototype without one, so there is nothing to build the instance's
    // name from.
    proto.Set_Name(nullptr);
    std::int32_t n = Ov_Next_Instance_Number();
    ::testing::internal::CaptureStdout();
    Ov_Object instance = proto.Create();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Warning: instantiating object without a registered name!\n");
    EXPECT_STREQ(instance.Get_Name(), ("Warning_NULL_" + std::to_string(n)).c_str());
}

TEST_F(Objects, RootIsNamedWithTheFirstCounterValue)
{
    EXPECT_STREQ(ROOT.Get_Name(), "ROOT_0");
    // ROOT has no prototype, and asking for it gives the null object instead of stopping.
    EXPECT_FALSE(ROOT.Get_Prototype().Get_Data());
    EXPECT_EQ(ROOT.Get_Default_Demon_Bits(), 1);
    EXPECT_EQ(ROOT.Get_Default_Inherit_Rule(), 1);
    EXPECT_TRUE(ROOT.Get_Invoke_Demons());
}

TEST_F(Objects, NamesOfRenamedAndDestroyedObjectsNoLongerFindThem)
{
    Ov_Object object = ROOT.Create("First_Name");
    EXPECT_EQ(Ov_Object(ROOT.From_Text("First_Name")), object);
    // Set_Name retires the old name as well. Naming an item twice in the bare registry would leave
    // both names finding it.
    object.Set_Name("Second_Name");
    EXPECT_EQ(ROOT.From_Text("First_Name").Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Ov_Object(ROOT.From_Text("Second_Name")), object);
    EXPECT_EQ(Text_Of(object), "<Second_Name>");
    object.Destroy();
    EXPECT_EQ(ROOT.From_Text("Second_Name").Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Objects, ANumberedNameIsFoundAsIfRegisteredWhenTheObjectWasMadeWhateverCameBetween)
{
    Ov_Object proto = ROOT.Create("Numbered_Proto");
    // Foretells the name of the next unnamed instance; calling it does not use up the number.
    auto next_name = [] { return "Numbered_Proto_" + std::to_string(Ov_Next_Instance_Number()); };
    // Nothing looks a name up between these steps.
    std::string taken = next_name();
    // An explicit name leaves the counter alone, so the instance made next gets this very name and
    // takes it over from holder.
    Ov_Object holder = ROOT.Create(taken.c_str());  // given the name the next instance will carry
    Ov_Object replacing = proto.Create();
    std::string gone_name = next_name();
    Ov_Object gone = proto.Create();
    gone.Destroy();
    std::string early_name = next_name();
    Ov_Object renamed = proto.Create();
    // The numbered name is given up before anything has looked it up, so it must find nothing
    // later.
    renamed.Set_Name("Numbered_Renamed");
    std::string kept_name = next_name();
    Ov_Object kept = proto.Create();

    EXPECT_STREQ(replacing.Get_Name(), taken.c_str());
    // The name lookups begin here, after all the steps are done, and must give the answers that
    // registering at each step would have given.
    EXPECT_EQ(Ov_Item_With_Debug_Name(taken.c_str()), replacing.Get_Data());
    EXPECT_EQ(Ov_Item_With_Debug_Name(gone_name.c_str()), nullptr);
    EXPECT_EQ(Ov_Item_With_Debug_Name(early_name.c_str()), nullptr);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Numbered_Renamed"), renamed.Get_Data());
    EXPECT_EQ(Ov_Item_With_Debug_Name(kept_name.c_str()), kept.Get_Data());
    EXPECT_STREQ(Ov_Debug_Name_Of(kept.Get_Data()), kept_name.c_str());

    // An instance taking a name from an item and destroyed before anything looks it up
    // leaves the name finding nothing, as registering and clearing it would.
    std::string second_taken = next_name();
    Ov_Object unseen = ROOT.Create(second_taken.c_str());
    Ov_Object unseen_instance = proto.Create();
    unseen_instance.Destroy();
    EXPECT_EQ(Ov_Item_With_Debug_Name(second_taken.c_str()), nullptr);
    // The two directions part here: the name leads nowhere, yet unseen still carries it.
    EXPECT_STREQ(Ov_Debug_Name_Of(unseen.Get_Data()), second_taken.c_str());
    // proto must come last. Destroying it takes its instances replacing, renamed and kept with it,
    // and destroying those again would stop the program.
    for (Ov_Object* object : {&holder, &replacing, &renamed, &kept, &unseen, &proto})
        object->Destroy();
    EXPECT_EQ(Ov_Item_With_Debug_Name(kept_name.c_str()), nullptr);
}

// [SECTION] Destroying

TEST_F(Objects, DestroyingAPrototypeDestroysItsInstancesDepthFirstBeforeItsOwnContents)
{
    // Static because the demon is a lambda without captures and can reach nothing local to the
    // test. It is emptied at the start because it outlives a single run.
    static std::vector<std::string> destroyed;
    destroyed.clear();
    Ov_Object proto = ROOT.Create("Doomed");
    // The demon is put into a copy of the set, so the set the prototype started with stays
    // unchanged for other objects that use it.
    Ov_Demon_Set demons = proto.Get_Demons().Copy();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, [](const Ov_Object& object) { destroyed.push_back(object.Get_Name()); });
    // This has to come before the instances are created, which take over the prototype's demons.
    proto.Set_Demons(demons);
    Ov_Object older = proto.Create("Older");
    Ov_Object newer = proto.Create("Newer");
    Ov_Object grandchild = older.Create("Grandchild");
    Ov_Object kept_newer = newer;
    proto.Destroy();
    EXPECT_FALSE(proto.Get_Data());
    EXPECT_FALSE(kept_newer.Is_Valid());
    EXPECT_FALSE(grandchild.Is_Valid());
    // Newer instances go before older ones and instances before their prototype: Newer first, then
    // Older's child, Older itself and finally Doomed.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Newer", "Grandchild", "Older", "Doomed"}));
}

TEST_F(Objects, DestroyingTheOnlyHandleFreesTheObjectAndItsNameAtOnce)
{
    Ov_Object proto = ROOT.Create("Only_Proto");
    Ov_Object instance = proto.Create("Only");
    // The iterator follows the prototype's current instances, so its length drops from 1 to 0
    // without a new Start.
    Ov_Instance_Iterator instances(proto);
    EXPECT_EQ(instances.Length(), 1);
    instance.Destroy();
    EXPECT_EQ(instances.Length(), 0);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Only"), nullptr);
}

TEST_F(Objects, ASharedObjectDestroyedTwiceStopsTheProgram)
{
    Ov_Object object = ROOT.Create("Twice");
    Ov_Object first = object;
    Ov_Object second = object;
    // Empties first alone; second still points at the destroyed record, and that is how the second
    // Destroy is noticed.
    first.Destroy();
    EXPECT_OV_FATAL(second.Destroy(), ov_test::Fatal_Text("** Object deleted twice"));
}

// [SECTION] Parts

TEST_F(Objects, InstancesGetTheirPrototypesPartsInReverseOrderExceptNoInherit)
{
    Ov_Object owner = ROOT.Create("Owner");
    Ov_Object first = ROOT.Create("First_Part");
    Ov_Object second = ROOT.Create("Second_Part");
    Ov_Object private_part = ROOT.Create("Private_Part");
    // Passing false leaves the part out of what instances inherit; it is recorded under the key
    // NO_INHERIT.
    owner.Add_Part(first).Add_Part(second).Add_Part(private_part, false);
    EXPECT_EQ(first.Get_Owner(), owner);
    EXPECT_EQ(private_part.Get_Key(), NO_INHERIT);
    EXPECT_TRUE(second.Is_Part_Of(owner));
    std::vector<std::string> names;
    Ov_Part_Iterator parts(owner.Create("Owner_Copy"));
    // The instance receives new instances of the parts, not the parts themselves, so they are
    // recognized by their prototypes' names.
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        names.push_back(parts.Get().Get_Prototype().Get_Name());
    EXPECT_EQ(names, (std::vector<std::string>{"First_Part", "Second_Part"}));
    // The walk is past its end by now, which shows that Length does not depend on the position.
    EXPECT_EQ(parts.Length(), 2);
}

TEST_F(Objects, PartsLiveWithTheirOwnerAndAreDestroyedWithIt)
{
    Ov_Object owner = ROOT.Create("Keeper");
    Ov_Object part = ROOT.Create("Kept");
    owner.Add_Part(part);
    // A handle keeps the record within reach but not alive, so watched can tell whether the part
    // was destroyed.
    Ov_Object watched = part;
    part = Ov_Object();  // the owner keeps the part
    EXPECT_TRUE(watched.Is_Valid());
    // Copying the owner makes parts for the copy as well. They belong to the copy and therefore
    // survive when owner is destroyed below.
    Ov_Object copy = owner.Copy("Keeper_Copy");
    Ov_Part_Iterator copied(copy);
    copied.Start();
    EXPECT_EQ(copied.Get().Get_Owner(), copy);
    owner.Destroy();
    EXPECT_FALSE(watched.Is_Valid());
    // Removing the part takes away its owner without destroying it; the iterator still stands on
    // it. A new iterator is used to count what is left.
    copy.Remove_Part(copied.Get());
    EXPECT_FALSE(copied.Get().Get_Owner().Get_Data());
    EXPECT_EQ(Ov_Part_Iterator(copy).Length(), 0);
}

TEST_F(Objects, AddingAPartThatHasAnOwnerStopsTheProgram)
{
    Ov_Object owner = ROOT.Create("First_Owner");
    Ov_Object other = ROOT.Create("Second_Owner");
    Ov_Object part = ROOT.Create("Taken");
    owner.Add_Part(part);
    owner.Add_Part(Ov_Object());  // nothing happens
    // An object has at most one owner. A part is not moved over silently, and the message names
    // both owners.
    EXPECT_OV_FATAL(other.Add_Part(part),
                    ov_test::Fatal_Text_After("** Attempted to add object, <Taken>, to another owner <Second_Owner>.\n"
                                              "** Object's owner is <First_Owner>.\n"));
}

// [SECTION] Iterators

TEST_F(Objects, TheSlotIteratorGivesEveryVisibleKeyOnceOwnSlotsFirst)
{
    Ov_Object grandparent = ROOT.Create("Keys_Grandparent");
    grandparent.Add(A, 1).Add(NAME, 1);
    Ov_Object parent = grandparent.Create();
    parent.Add(B, 2).Add(NAME, 2).Set_Inherit_Rule(NAME, 0);
    Ov_Object child = parent.Create();
    child.Add(B, 3);
    std::vector<Ov_Slot_Key> keys;
    Ov_Slot_Iterator walk(child);
    // The walk goes from the child to its prototypes and skips keys already met: B is given once,
    // although child and parent both hold it.
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        keys.push_back(walk.Get());
    // B is the child's own; NAME is local to the parent and hides the grandparent's.
    EXPECT_EQ(keys, (std::vector<Ov_Slot_Key>{B, A}));
    EXPECT_EQ(walk.Length(), 2);
    // Assigning an object points the iterator at it. For the null object it is past the end at
    // once, with no Start needed.
    walk = Ov_Object();
    EXPECT_TRUE(walk.Past_Last());
    EXPECT_EQ(walk.Length(), 0);
}

// [SECTION] Printing

TEST_F(Objects, ObjectsPrintByNameOrAddress)
{
    Ov_Object object = ROOT.Create("Printed");
    EXPECT_EQ(Text_Of(object), "<Printed>");
    EXPECT_EQ(Text_Of(Ov_Object()), "NULL Object");
    object.Set_Name(nullptr);
    std::ostringstream address;
    // The address is printed as bare hex digits without a 0x prefix, so the expected text is made
    // the same way.
    address << std::hex << reinterpret_cast<std::uintptr_t>(object.Get_Data());
    EXPECT_EQ(Text_Of(object), "<" + address.str() + ">");
    std::ostringstream both;
    object.Print_With_Address(both);
    EXPECT_EQ(both.str(), "<" + address.str() + "> (" + address.str() + ")");
}

TEST_F(Objects, PrintSlotsListsEveryVisibleSlotWithItsMarks)
{
    Ov_Object proto = ROOT.Create("Print_Proto");
    proto.Add(A, 1).Add(B, 2);
    Ov_Object instance = proto.Create("Print_Instance");
    // Setting A gives the instance its own slot, which is why the listing marks B as inherited and
    // not A.
    instance.Set(A, 5);
    ::testing::internal::CaptureStdout();
    instance.Print_Slots();
    instance.Print_Slot_Of(NAME);
    // Printing is a debugging aid and does not stop on bad input: a missing slot and a null object
    // are reported in the text.
    Ov_Object().Print_Slot_Of(A);
    // Addresses differ from run to run, so they are matched as hex digits; the brackets and stars
    // are escaped because the expected text is a regular expression.
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                MatchesRegex("\nPrinting Slots of Object <Print_Instance> \\([0-9a-f]+\\)\n"
                             " Instance of: <Print_Proto>\n"
                             " Part of: NULL Object\n"
                             "  A = 5\n"
                             "  B \\(inherited\\) = 2\n"
                             "\nFor Object <Print_Instance> \\([0-9a-f]+\\)\n"
                             "  Slot NAME \\*\\* SLOT IS MISSING\n"
                             "\nFor Object NULL Object \\(0\\)\n"
                             "  \\*\\* Object is not Valid\n"));
}

// [SECTION] Handle basics and misuse

TEST_F(Objects, HandlesFromValuesAcceptObjectsAndNothingElse)
{
    Ov_Object object = ROOT.Create("Valued");
    Ov_Value value(object.To_Wrapper());
    EXPECT_EQ(Ov_Object(value), object);
    EXPECT_TRUE(Ov_Object::Holds_Type(value));
    Ov_Object assigned;
    // The zero constant is accepted as "no object", while the int 5 below is refused.
    assigned = Ov_Zero_Constant;
    EXPECT_FALSE(assigned.Get_Data());
    EXPECT_OV_FATAL(Ov_Object{Ov_Value(5)},
                    ov_test::Fatal_Text_After("** Orvane_Error: ** Tried to set Ov_Object with a non Ov_Object value 5\n"));
    // The message names the object the handle held before the assignment, here <Valued>.
    EXPECT_OV_FATAL(object = Ov_Value(5),
                    ov_test::Fatal_Text_After("** Orvane_Error: ** Tried to assign Ov_Object <Valued> with a non Ov_Object "
                                              "value 5\n"));
}

TEST_F(Objects, CallsOnTheNullObjectStopWithTheirOwnMessages)
{
    Ov_Object none;
    EXPECT_OV_FATAL(none.Create(), ov_test::Fatal_Text("** Create called on a NULL object."));
    EXPECT_OV_FATAL(none.Get_Prototype(), ov_test::Fatal_Text("** Get_Prototype called on a NULL object."));
    EXPECT_OV_FATAL(none.Get_Slot(A), ov_test::Fatal_Text("** Get_Slot called on a NULL object"));
    EXPECT_OV_FATAL(none.Get_Demons(), ov_test::Fatal_Text("** Get_Demons called on a NULL object."));
    // The texts are compared exactly, and this one has no leading stars.
    EXPECT_OV_FATAL(none.Set_Demon_Bits(A, 1), ov_test::Fatal_Text("Set_Demon_Bits called on a NULL object."));
    EXPECT_OV_FATAL(none.Validate(), ov_test::Fatal_Text("** Validate called on a NULL object"));
    EXPECT_TRUE(none.Get_Invoke_Demons());

    // A handle kept to a prototype destroyed through another.
    Ov_Object prototype = ROOT.Create("gone");
    Ov_Object kept = prototype;
    prototype.Destroy();
    ASSERT_FALSE(kept.Is_Valid());
    // The handle is invalid without being null. Create tells the two cases apart and gives each
    // its own message.
    ASSERT_NE(kept.Get_Data(), nullptr);
    EXPECT_OV_FATAL(kept.Create(), ov_test::Fatal_Text("** Create called on a destroyed object."));
}

TEST_F(Objects, SlotPropertySettersNeedTheObjectsOwnSlot)
{
    Ov_Object proto = ROOT.Create("Property_Proto");
    proto.Add(A, 1);
    Ov_Object instance = proto.Create("Property_Instance");
    // The getters follow the prototype for a slot the instance does not hold.
    EXPECT_EQ(instance.Get_Inherit_Rule(A), 1);
    EXPECT_FALSE(instance.Get_Read_Only(A));
    std::string a = std::to_string(A.number);
    // A is held by the prototype, so a setter called on the instance has no slot of its own to
    // change and stops.
    EXPECT_OV_FATAL(instance.Set_Read_Only(A, true),
                    ov_test::Fatal_Text_After("** Set_Read_Only: slot does not exist or is not local  Object = "
                                              "<Property_Instance>, Slot = <A[" + a + "]>.\n"));
    // A getter stops only when the slot cannot be found on the prototypes either.
    EXPECT_OV_FATAL(instance.Get_Demon_Bits(NAME),
                    ov_test::Fatal_Text_After("** Get_Demon_Bits: slot does not exist  Object = <Property_Instance>, "
                                              "Slot = <NAME[" + std::to_string(NAME.number) + "]>.\n"));
}

TEST_F(Objects, TheObjectErrorHookHearsOfTheObjectAndSlotBeforeTheProgramStops)
{
    Ov_Object object = ROOT.Create("Hooked");
    // The hook writes to the same stream as the error message. Its line coming after the message
    // in the expected text shows that it runs before the program ends.
    ov_test::Scoped_Value hook(Ov_Object_Error_Hook, [](const Ov_Object& object, Ov_Slot_Key key) {
        std::cerr << "hook " << object << " " << key.number << "\n";
    });
    EXPECT_OV_FATAL(object.Get(A), ov_test::Fatal_Text_After("** Slot does not exist  Object = <Hooked>, Slot = <A[" +
                                                           std::to_string(A.number) + "]>.\nhook <Hooked> " +
                                                           std::to_string(A.number) + "\n"));
    // An error that concerns no slot reaches the hook with key number 0.
    EXPECT_OV_FATAL(Ov_Object().Create(),
                    ov_test::Fatal_Text_After("** Orvane Error: ** Create called on a NULL object.\nhook NULL Object 0\n"));
    // An object error may name the slot concerned.
    EXPECT_OV_FATAL(Ov_Object_Error("bad list", object, A),
                    ov_test::Fatal_Text_After("** Orvane Error: bad list\nhook <Hooked> " + std::to_string(A.number) +
                                              "\n"));
}

TEST_F(Objects, TheObjectHookHearsOfCreateCopyAndDestroy)
{
    static std::vector<std::string> heard;
    heard.clear();
    {
        // The expected list shows the arguments: code 5 gives the prototype and its new instance,
        // 6 the original and its copy, 7 the destroyed object and the null object.
        ov_test::Scoped_Value hook(Ov_Object_Hook, [](const Ov_Object& object, const Ov_Object& other, int code) {
            heard.push_back(Text_Of(object) + " " + Text_Of(other) + " " + std::to_string(code));
        });
        Ov_Object proto = ROOT.Create("Hook_Proto");
        Ov_Object made = proto.Create("Hook_Made");
        Ov_Object copy = made.Copy("Hook_Copy");
        made.Destroy();
    }
    // The handles go out of scope while the hook is still set, since hook was declared first and
    // is destroyed last. No entry appears for that: letting go of a handle is not reported as
    // Destroy.
    EXPECT_EQ(heard, (std::vector<std::string>{"<ROOT_0> <Hook_Proto> 5", "<Hook_Proto> <Hook_Made> 5",
                                               "<Hook_Made> <Hook_Copy> 6", "<Hook_Made> NULL Object 7"}));
}

TEST_F(Objects, UnsharedCopyOfASharedRecordIsANewRoot)
{
    Ov_Object object = ROOT.Create("Shared_Record");
    // The second handle makes the record shared, so the call below cannot hand back the same one.
    Ov_Object other = object;
    std::int32_t n = Ov_Next_Instance_Number();
    Ov_Wrapper* own = object.To_Wrapper()->Unshared_Copy();
    Ov_Object fresh(static_cast<Ov_Object_Data*>(own));
    EXPECT_NE(fresh, object);
    // The result is no copy in the sense of Copy: it has no prototype and is named as if it were
    // an instance of ROOT, using up the next number.
    EXPECT_STREQ(fresh.Get_Name(), ("ROOT_" + std::to_string(n)).c_str());
    EXPECT_FALSE(fresh.Get_Prototype().Get_Data());
}

}  // namespace

namespace {

// The wrapper below is given the address of this variable, so it must live as long as the wrapper.
Ov_ID_Tag Read_Hook_Method_Tag = 0x3ABD;
void Read_Hook_Procedure() {}
Ov_Method_Wrapper read_hook_method(&Read_Hook_Method_Tag, Read_Hook_Procedure, "read_hook_method");

TEST_F(Objects, TheMethodReadHookHearsOfReadsThatGiveMethods)
{
    static std::vector<std::string> heard;
    heard.clear();
    {
        ov_test::Scoped_Value hook(Ov_Method_Read_Hook, [](const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value) {
            heard.push_back(Text_Of(object) + " " + Ov_Get_Slot_Name(key) + " " + value.As_Text());
        });
        Ov_Object object = ROOT.Create("Methods");
        object.Add(A, &read_hook_method).Add(B, 1);
        // Reading the int must leave the hook silent; the read of A below gives the single entry.
        object.Get(B);
        EXPECT_EQ(object.Get(A).Get_Tag(), Read_Hook_Method_Tag);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"<Methods> A read_hook_method"}));
}

TEST(Helpers, AbsOrderPairAndReturnFalse)
{
    EXPECT_EQ(Ov_Abs(-4), 4);
    EXPECT_EQ(Ov_Abs(4), 4);
    int low = 0, high = 0;
    // The last two arguments are references that receive the smaller and the larger value: 9 and 3
    // come back as 3 and 9, while 2 and 5 keep their order.
    Ov_Order_Pair(9, 3, low, high);
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 9);
    Ov_Order_Pair(2, 5, low, high);
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 5);
    // Taken through a pointer because the helper serves where a callback is wanted, with the
    // argument type chosen by the template.
    bool (*never)(const void*) = Ov_Return_False<const void*>;
    EXPECT_FALSE(never(&low));
}

}  // namespace

namespace {

// Overwrites slot A, the very slot in which the test below keeps this method.
void Mark_Object(Ov_Object object)
{
    object.Set(Ov_Get_Slot_Key("A"), 42);
}
Ov_Object_Method::Wrapper mark_object_wrapper(Mark_Object, "mark_object");
const Ov_Object_Method mark_object(&mark_object_wrapper, Mark_Object);

TEST_F(Objects, ObjectMethodsAreStoredInSlotsAndCalledWithAnObject)
{
    Ov_Object object = ROOT.Create("Method_Holder");
    object.Add(A, mark_object).Add(B, 1);
    // The method is taken out of the slot first, so the procedure can replace the slot's contents
    // with 42 while it runs.
    Ov_Object_Method method = object.Get(A);
    EXPECT_TRUE(method.Is_Valid());
    method(object);
    EXPECT_EQ(object.Get(A), 42);
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Object_Method::Type_Tag()), "Ov_Object_Method");
    // A null method wrapper converts to an empty method, and the stop comes when it is called. A
    // wrapper with another tag is refused at the conversion itself, as the last check shows.
    Ov_Object_Method empty = Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr));
    EXPECT_FALSE(empty.Is_Valid());
    EXPECT_OV_FATAL(empty(object), ov_test::Fatal_Text("** Invalid Method (with procedure ptr = 0) called."));
    EXPECT_OV_FATAL(Ov_Object_Method{Ov_Value(&read_hook_method)},
                    ov_test::Fatal_Text_After("** Tried to assign a Ov_Object_Method method with a non Ov_Object_Method "
                                              "wrapper: read_hook_method\n"));
}

}  // namespace
