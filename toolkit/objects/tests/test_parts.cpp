// Named parts: attaching a part under a key, replacing and detaching it, the messages of
// keys already in use, the demons and notifications of each change, and the misuse stops.
// (Unnamed parts, their instancing order and NO_INHERIT are tested in test_objects.cpp.)

#include <string>
#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"

namespace {

class Parts : public Object_Test {
protected:
    // A must be declared before a_slot, because members are initialised in declaration order and
    // a_slot reads A.number. If the key's number were 12, a_slot would be "<A[12]>", the form in
    // which slot errors print the key.
    Ov_Slot_Key A = Ov_Register_Slot_Name("A");
    std::string a_slot = "<A[" + std::to_string(A.number) + "]>";
};

// Walks the slot list held in the object's own data instead of looking the key up, so it would
// expose a second slot left under the same key, which Get_Object could hide. The object must have
// data, since the result of Get_Data is dereferenced unchecked.
int Slots_Of_Key(const Ov_Object& object, Ov_Slot_Key key)
{
    int count = 0;
    const Ov_Slot_List& slots = object.Get_Data()->Slots();
    // The comparison yields 0 or 1, so adding it counts the matches.
    for (std::uint32_t i = 0; i < slots.Count(); ++i)
        count += slots.At(i)->key == key;
    return count;
}

// A null object has no data and so no name to ask for. The part demons below receive such objects
// when there is no old or new side, and these appear as "-" in the record.
std::string Name_Or_Dash(const Ov_Object& object)
{
    return object.Get_Data() ? object.Get_Name() : "-";
}

TEST_F(Parts, APartUnderAKeyIsTheSlotsValueAndIsInstancedAndCopiedWithItsOwner)
{
    Ov_Object owner = ROOT.Create("Owner");
    Ov_Object part = ROOT.Create("Named_Part");
    owner.Add_Part(A, part);
    EXPECT_EQ(owner.Get_Object(A), part);
    EXPECT_EQ(part.Get_Owner(), owner);
    EXPECT_EQ(part.Get_Key(), A);
    EXPECT_TRUE(owner.Is_Part_Slot(A));
    // The instance is created after the part was attached, so it gets a part of its own whose
    // prototype is the owner's part. The slot's locale is then the instance itself, not the
    // prototype it came from.
    Ov_Object instance = owner.Create();
    Ov_Object instance_part = instance.Get_Object(A);
    EXPECT_EQ(instance_part.Get_Prototype(), part);
    EXPECT_EQ(instance_part.Get_Owner(), instance);
    EXPECT_EQ(instance.Get_Slot_Locale(A), instance);
    // A copy also owns a separate part, so neither object's part is shared with the other.
    Ov_Object copy = owner.Copy();
    EXPECT_EQ(copy.Get_Object(A).Get_Owner(), copy);
    EXPECT_NE(copy.Get_Object(A), part);
}

TEST_F(Parts, DetachingANamedPartRemovesItsSlotFromTheOwner)
{
    Test_Constraint owner_watcher;
    Ov_Object owner = ROOT.Create("Owner");
    Ov_Object part = ROOT.Create("Leaving");
    owner.Add_Part(A, part);
    // The watcher is attached through the part's owner slot, which has to be done while the part
    // has an owner. The removal below must reach it exactly once.
    part.Get_Owner_Slot().Add_Dependency(&owner_watcher);
    owner.Remove_Part(A);
    EXPECT_EQ(owner.Get_Slot_Type(A), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_EQ(Slots_Of_Key(owner, A), 0);
    EXPECT_EQ(part.Get_Owner(), Ov_Object());
    EXPECT_EQ(part.Get_Key(), NO_SLOT);
    // Detaching does not destroy the part, which is why the same object can be added again further
    // down.
    EXPECT_TRUE(part.Is_Valid());
    EXPECT_EQ(owner_watcher.Count("Changed(old,new)"), 1);
    // Detaching from the part's side does the same.
    owner.Add_Part(A, part);
    part.Detach_From_Owner();
    EXPECT_EQ(Slots_Of_Key(owner, A), 0);
    Ov_Object().Detach_From_Owner();  // nothing
}

// Unlike Remove_Part, Remove_Slot drops only the slot under the key. The ownership link survives,
// so destroying the owner still destroys the part although the key no longer finds it.
TEST_F(Parts, RemovingThePartSlotLeavesThePartWithItsOwner)
{
    Ov_Object owner = ROOT.Create("Owner");
    Ov_Object part = ROOT.Create("Staying");
    owner.Add_Part(A, part);
    owner.Remove_Slot(A);
    EXPECT_EQ(owner.Get_Slot_Type(A), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_EQ(part.Get_Owner(), owner);
    owner.Destroy();
    EXPECT_FALSE(part.Is_Valid());
}

struct Key_In_Use {
    const char* what;
    // Chooses what occupies the key before the call, and so also whether old_part is expected to
    // be destroyed: it is if it was the occupant, while with a plain 5 in the slot it was never
    // attached.
    bool held_by_part;
    int flags;
    std::string message;  // on the error stream; %A stands for the key as slot errors print it
};

TEST_F(Parts, AddingAPartUnderAKeyInUseReportsItAndReplacesWhatWasThere)
{
    // Each kind of occupant is tried without a flag and with Ov_SET_MAY_EXIST. The flag only
    // silences the message: the checks in the loop are the same for all rows, so the new part
    // takes the key even when the message is printed.
    const Key_In_Use cases[] = {
        {"plain slot", false, 0,
         "** Add_Part can only be called with slots that are not already in the object.  But Object <Owner> already "
         "has slot A.\n"},
        {"plain slot, flag 8", false, Ov_SET_MAY_EXIST, ""},
        {"part slot", true, 0,
         "** Add_Part called on part slot which is already there.  Use Set_Part instead  Object = <Owner>, Slot = %A.\n"},
        {"part slot, flag 8", true, Ov_SET_MAY_EXIST, ""},
    };
    for (const Key_In_Use& use : cases) {
        SCOPED_TRACE(use.what);
        Ov_Object owner = ROOT.Create("Owner");
        Ov_Object old_part = ROOT.Create("Old_Part");
        if (use.held_by_part)
            owner.Add_Part(A, old_part);
        else
            owner.Add(A, 5);
        Ov_Object part = ROOT.Create("New_Part");
        ::testing::internal::CaptureStderr();
        owner.Add_Part(A, part, use.flags);
        std::string expected = use.message;
        // Only the part slot message contains %A; the plain slot message names the key simply as
        // A. When the marker is absent, find returns npos and the expected text stays as it is.
        if (std::size_t at = expected.find("%A"); at != std::string::npos)
            expected.replace(at, 2, a_slot);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
        EXPECT_EQ(owner.Get_Object(A), part);
        EXPECT_EQ(Slots_Of_Key(owner, A), 1);
        // The part that was replaced is destroyed; its slot went before the new one came.
        EXPECT_EQ(old_part.Is_Valid(), !use.held_by_part);
        // Ends this row's owner together with its new part, so the next row starts from a fresh
        // owner.
        owner.Destroy();
    }
}

TEST_F(Parts, SetPartReplacesAPlainSlotOrAPartWithoutAMessage)
{
    Ov_Object owner = ROOT.Create("Owner");
    Ov_Object first = ROOT.Create("First");
    Ov_Object second = ROOT.Create("Second");
    owner.Add(A, 5);
    ::testing::internal::CaptureStderr();
    // One capture spans both calls: the first replaces the plain 5, the second replaces the part
    // First. Both must be silent, and only the replaced part is destroyed.
    owner.Set_Part(A, first);
    owner.Set_Part(A, second);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(owner.Get_Object(A), second);
    EXPECT_FALSE(first.Is_Valid());
    EXPECT_EQ(Slots_Of_Key(owner, A), 1);
}

// A plain value set over a part takes its place and the part is destroyed; the part itself set
// back under its key changes nothing (an inspector's edit confirmed as shown once destroyed the
// part and left its owner's slot holding the dead object).
TEST_F(Parts, SettingAPlainValueOverAPartDestroysItButThePartItselfStays)
{
    // Number and Other_Object both displace the part; The_Part writes back the value the slot
    // already holds.
    enum class Set_To { Number, Other_Object, The_Part };
    for (const Set_To set_to : {Set_To::Number, Set_To::Other_Object, Set_To::The_Part}) {
        SCOPED_TRACE(int(set_to));
        Test_Constraint reader;
        Ov_Object owner = ROOT.Create("Owner");
        Ov_Object part = ROOT.Create("Held");
        Ov_Object other = ROOT.Create("Other");
        owner.Add_Part(A, part);
        part.Get_Part_Slot().Add_Dependency(&reader);
        // Every case goes through the general Set as an Ov_Value, so Set itself has to notice that
        // the slot holds a part and whether the new value is that same part.
        const Ov_Value value = set_to == Set_To::Number         ? Ov_Value(5)
                               : set_to == Set_To::Other_Object ? Ov_Value(other.To_Wrapper())
                                                                : Ov_Value(part.To_Wrapper());
        owner.Set(A, value);
        EXPECT_EQ(owner.Get(A), value);
        EXPECT_EQ(part.Is_Valid(), set_to == Set_To::The_Part);
        // Other_Object shows that an object stored with Set is merely a value: the slot stops
        // being a part slot and the object does not become a part.
        EXPECT_EQ(owner.Is_Part_Slot(A), set_to == Set_To::The_Part);
        EXPECT_EQ(Slots_Of_Key(owner, A), 1);
        if (set_to == Set_To::The_Part) {
            EXPECT_EQ(part.Get_Owner(), owner);
            // Writing the same part back is no change, so a dependent of the slot must not be
            // notified.
            EXPECT_EQ(reader.Count("Changed(old,new)"), 0);
        }
        EXPECT_TRUE(other.Is_Valid());
        owner.Destroy();
        // The other object was never owned by owner, so it is destroyed separately.
        other.Destroy();
    }
}

TEST_F(Parts, SetPartOfAKeyNotThereSaysSoUnlessFlagOneAllowsIt)
{
    Ov_Object owner = ROOT.Create("Owner");
    ::testing::internal::CaptureStderr();
    owner.Set_Part(A, ROOT.Create("Unasked"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "** Set_Part called on slot which is not there.  Use Add_Slot instead  Object = <Owner>, Slot = " + a_slot +
                  ".\n");
    Ov_Object other = ROOT.Create("Other_Owner");
    ::testing::internal::CaptureStderr();
    // A second owner is used so that the key is missing again; with Ov_SET_MAY_CREATE the slot is
    // made without a message.
    other.Set_Part(A, ROOT.Create("Asked"), Ov_SET_MAY_CREATE);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(other.Get_Object(A).Get_Name(), std::string("Asked"));
}

TEST_F(Parts, AddingAPartOverAPrototypesPartLeavesThePrototypesPartAlone)
{
    Ov_Object proto = ROOT.Create("Proto");
    Ov_Object proto_part = ROOT.Create("Proto_Part");
    proto.Add_Part(A, proto_part);
    Ov_Object instance = proto.Create();
    // Creating the instance gave it its own part under A. That one has to go first, so that the
    // key resolves to the inherited part.
    instance.Remove_Part(A);  // the instance now sees the prototype's part
    EXPECT_EQ(instance.Get_Object(A), proto_part);
    // The part now found under A belongs to the prototype. Replacing must therefore not destroy
    // it, as it would a part in the object's own slot; the instance just gains a slot that hides
    // the inherited one.
    instance.Add_Part(A, ROOT.Create("Own_Part"), Ov_SET_MAY_EXIST);
    EXPECT_TRUE(proto_part.Is_Valid());
    EXPECT_EQ(proto.Get_Object(A), proto_part);
    EXPECT_EQ(instance.Get_Object(A).Get_Name(), std::string("Own_Part"));
}

TEST_F(Parts, AReaderOfTheKeyIsToldWhenAPartArrivesUnderIt)
{
    Test_Constraint reader;
    Ov_Object owner = ROOT.Create("Owner");
    owner.Get_Slot(A).Add_Dependency(&reader);  // as a formula reading the missing slot does
    Ov_Object part = ROOT.Create("Arriving");
    owner.Add_Part(A, part);
    EXPECT_EQ(reader.Count("Invalidated"), 1);
    EXPECT_EQ(owner.Get_Object(A), part);
    // Taking a dependency on the missing key must not leave a second entry beside the arriving
    // part's slot.
    EXPECT_EQ(Slots_Of_Key(owner, A), 1);
}

TEST_F(Parts, PartDemonsHearOfANamedPartReplacingAnother)
{
    // Static storage lets the lambdas use the vector without capturing it. The vector outlives a
    // single run of the test, hence the clear before use.
    static std::vector<std::string> ran;
    ran.clear();
    Ov_Object proto = ROOT.Create("Demon_Proto");
    // The demons are set on a copy, which is then installed on this prototype, so the set it
    // started with is not edited. Owner and both parts are created from the prototype afterwards
    // and run these demons.
    Ov_Demon_Set demons = proto.Get_Demons().Copy();
    demons.Set_Part_Demon(Ov_OWNER_SIDE_PART_DEMON, [](const Ov_Object& self, const Ov_Object& old_part, const Ov_Object& new_part) {
        ran.push_back("owner " + Name_Or_Dash(self) + " " + Name_Or_Dash(old_part) + " " + Name_Or_Dash(new_part));
    });
    demons.Set_Part_Demon(Ov_PART_SIDE_PART_DEMON, [](const Ov_Object& self, const Ov_Object& old_owner, const Ov_Object& new_owner) {
        ran.push_back("part " + Name_Or_Dash(self) + " " + Name_Or_Dash(old_owner) + " " + Name_Or_Dash(new_owner));
    });
    proto.Set_Demons(demons);
    Ov_Object owner = proto.Create("Owner");
    owner.Add_Part(A, proto.Create("First"));
    owner.Set_Part(A, proto.Create("Second"));
    // On attaching, the owner's demon runs before the part's. On replacing, Second is fully
    // attached first, and only then does First leave, this time with the part's demon before the
    // owner's. So while Second's demons run, First has not yet been reported as gone.
    EXPECT_EQ(ran, (std::vector<std::string>{"owner Owner - First", "part First - Owner", "owner Owner - Second",
                                             "part Second - Owner", "part First Owner -", "owner Owner First -"}));
}

TEST_F(Parts, AddingAnOwnedPartUnderAKeyStopsTheProgram)
{
    Ov_Object first = ROOT.Create("First_Owner");
    Ov_Object second = ROOT.Create("Second_Owner");
    Ov_Object part = ROOT.Create("Taken");
    // Any existing owner counts, even one that holds the part without a key.
    first.Add_Part(part);
    EXPECT_OV_FATAL(second.Add_Part(A, part),
                    ov_test::Fatal_Text_After("** Attempted to add object, <Taken>, to object, <Second_Owner>, when it "
                                              "already has owner, <First_Owner>.\n"));
    // A null part is ignored instead of stopping the program, and no empty slot is left under the
    // key.
    second.Add_Part(A, Ov_Object());  // nothing happens
    EXPECT_EQ(second.Get_Slot_Type(A), Ov_MISSING_SLOT_ERROR_TAG);
}

TEST_F(Parts, PartAndSlotOperationsOnTheNullObjectStopWithTheirOwnMessages)
{
    Ov_Object null;
    Ov_Object part = ROOT.Create("Part");
    // Add_Part and Set_Part name the slot in their message; the four operations after them name
    // only the operation.
    EXPECT_OV_FATAL(null.Add_Part(A, part),
                    ov_test::Fatal_Text_After("** Add_Part called on a NULL object, Slot = " + a_slot + ".\n"));
    EXPECT_OV_FATAL(null.Set_Part(A, part),
                    ov_test::Fatal_Text_After("** Set_Part called on a NULL object, Slot = " + a_slot + ".\n"));
    EXPECT_OV_FATAL(null.Remove_Part(A), ov_test::Fatal_Text("** Remove_Part called on a NULL object."));
    EXPECT_OV_FATAL(null.Remove_Slot(A), ov_test::Fatal_Text("** Remove_Slot called on a NULL object."));
    EXPECT_OV_FATAL(null.Remove_Constraint(A), ov_test::Fatal_Text("** Remove_Constraint called on a NULL object"));
    EXPECT_OV_FATAL(null.Disinherit_Slot(A), ov_test::Fatal_Text("** Disinherit_Slot called on a NULL object."));
}

}  // namespace
