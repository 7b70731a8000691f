// The value protocol of one slot: explicit sets, values supplied by constraints,
// invalidation and validation, change notes, dependents, the slot hook, and the default
// context's answers to failed reads.

#include <algorithm>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "Scoped_Value.h"
#include "objects/Explicit_Set.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"

namespace {

// Fixture for tests on slot A. The key is registered again for each test, which gives the same
// key, since a known name keeps its key.
class Slot_Protocol : public Object_Test {
protected:
    Ov_Slot_Key A = Ov_Register_Slot_Name("A");
    // The form fatal messages use for the slot: were the key's number 300, this would read
    // <A[300]>.
    std::string a_slot = "<A[" + std::to_string(A.number) + "]>";
};

// At namespace scope because the lambdas in Watch capture nothing. Watch sets both back to 0, so
// the counts cover what happened since its last call.
int type_checks = 0;
int change_demons = 0;

// Gives the object a demon set of its own with a counting type check 1 and a counting
// change demon for bit 2, and makes its slot A watched by both.
void Watch(Ov_Object& object, Ov_Slot_Key key)
{
    type_checks = change_demons = 0;
    Ov_Demon_Set demons = object.Get_Demons().Copy();
    demons.Set_Type_Check(1, [](const Ov_Value&) -> const char* {
        ++type_checks;
        return nullptr;
    });
    demons.Set_Slot_Demon(2, [](Ov_Slot) { ++change_demons; }, Ov_DEMON_ON_CHANGE);
    object.Set_Demons(demons);
    // Both parts are needed: the number 1 picks the check from the set, and the bits 1 | 2, that
    // is 3, include bit 2, for which the change demon was entered.
    object.Set_Type_Check(key, 1).Set_Demon_Bits(key, 1 | 2);
}

TEST_F(Slot_Protocol, SettingAnEqualValueTellsDependentsButRunsNoDemonAndNoTypeCheck)
{
    // Constraints are declared before the objects that tell them, which go first.
    Test_Constraint dependent;
    Ov_Object object = ROOT.Create("Subject");
    object.Add(A, 5);
    Watch(object, A);
    object.Get_Slot(A).Add_Dependency(&dependent);
    // The slot holds 5 already. Dependents are still told of the set, but with old and new equal
    // neither the check nor the change demon runs.
    object.Set(A, 5);
    object.Validate();
    EXPECT_EQ(dependent.Count("Changed(old,new)"), 1);
    EXPECT_EQ(type_checks, 0);
    EXPECT_EQ(change_demons, 0);
    object.Set(A, 6);
    object.Validate();
    EXPECT_EQ(dependent.Count("Changed(old,new)"), 2);
    EXPECT_EQ(type_checks, 1);
    EXPECT_EQ(change_demons, 1);
    EXPECT_TRUE(dependent.by_explicit_set);
}

TEST_F(Slot_Protocol, AReadOnlySlotChangesOnlyWhenTheSetSaysSo)
{
    Ov_Object object = ROOT.Create("Subject");
    object.Add(A, 1).Set_Read_Only(A, true);
    // The flag lets this one set through and leaves the slot read only, which is why the plain set
    // of 3 below still stops the program.
    object.Set(A, 2, Ov_SET_READ_ONLY);
    EXPECT_EQ(object.Get(A), 2);
    EXPECT_TRUE(object.Get_Read_Only(A));
    EXPECT_OV_FATAL(object.Set(A, 3),
                    ov_test::Fatal_Text_After("** ** Slot is Read Only.  Object = <Subject>, Slot = " + a_slot + ".\n"));
}

TEST_F(Slot_Protocol, ATypeCheckMessageStopsTheProgramNamingObjectAndSlot)
{
    Ov_Object object = ROOT.Create("Subject");
    object.Add(A, 1);
    Ov_Demon_Set demons = object.Get_Demons().Copy();
    // A null result accepts the value; a text refuses it and becomes part of the fatal message.
    // The int 7 passes, the string "seven" does not.
    demons.Set_Type_Check(2, [](const Ov_Value& value) -> const char* {
        return value.Get_Tag() == Ov_INT_TAG ? nullptr : "int type check error";
    });
    object.Set_Demons(demons).Set_Type_Check(A, 2);
    object.Set(A, 7);
    EXPECT_OV_FATAL(object.Set(A, "seven"),
                    ov_test::Fatal_Text_After("** int type check error  Object = <Subject>, Slot = " + a_slot + ".\n"));
}

TEST_F(Slot_Protocol, TheSlotHookHearsOfSetsChangeNotesValidationsAndDestruction)
{
    // Static so that the hook, a lambda without captures, can reach it; cleared because a static
    // keeps its contents between runs in one process.
    static std::vector<int> reasons;
    reasons.clear();
    Test_Constraint constraint;
    constraint.supplies = true;
    constraint.supplied = 4;
    {
        ov_test::Scoped_Value hook(Ov_Slot_Hook, [](Ov_Slot, int reason) { reasons.push_back(reason); });
        Ov_Object object = ROOT.Create("Subject");
        object.Add(A, 1);                   // set: 1
        object.Note_Changed(A);             // in place: 2
        object.Set(A, &constraint);         // a constraint installed: 1
        EXPECT_EQ(object.Get(A), 4);        // a validation that decided: 3
        object.Destroy();                   // the slot destroyed: 4
    }
    EXPECT_EQ(reasons, (std::vector<int>{1, 2, 1, 3, 4}));
    EXPECT_EQ(constraint.Count("Removed"), 1);
}

TEST_F(Slot_Protocol, AFilteredSlotHookHearsOnlyOfItsKeysAndObjectsAndAnotherHookOfEverything)
{
    static std::vector<std::pair<std::string, int>> heard;
    heard.clear();
    const Ov_Slot_Key B = Ov_Register_Slot_Name("B");
    Ov_Object watched = ROOT.Create("Watched");
    Ov_Object other = ROOT.Create("Other");
    watched.Add(A, 0).Add(B, 0);
    other.Add(A, 0).Add(B, 0);
    auto listener = [](Ov_Slot slot, int reason) { heard.emplace_back(slot.Get_Owner().Get_Name(), reason); };
    Ov_Slot_Hook_Filter filter(listener);
    // Either match is enough: slot A of an object or any slot of watched passes. Of the four slots
    // here, only B of other has neither.
    filter.Watch_Key(A);
    filter.Watch_Object(watched.Get_Data());
    {
        // The plus sign turns the lambda into a plain procedure pointer, for the same procedure
        // the filter was built with. The filter applies only to that procedure.
        ov_test::Scoped_Value hook(Ov_Slot_Hook, +listener);
        ov_test::Scoped_Value watching(Ov_Slot_Hook_Watched, filter);
        other.Set(B, 1);          // neither: not heard
        other.Set(A, 1);          // the key
        watched.Set(B, 1);        // the object
        other.Note_Changed(B);    // not heard
        watched.Note_Changed(B);  // in place
        other.Set(A, 2);
        {
            // Another procedure in the hook is not held to the filter.
            ov_test::Scoped_Value unfiltered(Ov_Slot_Hook, [](Ov_Slot, int reason) { heard.emplace_back("any", reason); });
            // The filter shuts out B of other, yet this set is heard, because the hook now holds a
            // procedure the filter was not built with.
            other.Set(B, 2);
        }
    }
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{
                         {"Other", 1}, {"Watched", 1}, {"Watched", 2}, {"Other", 1}, {"any", 1}}));
    watched.Destroy();
    other.Destroy();
}

TEST_F(Slot_Protocol, AFilteredSlotHookHearsSlotsAndObjectsMadeAfterItsFilter)
{
    static std::vector<std::string> heard;
    heard.clear();
    const Ov_Slot_Key B = Ov_Register_Slot_Name("B");
    Ov_Object watched = ROOT.Create("Watched");
    auto listener = [](Ov_Slot slot, int) { heard.push_back(slot.Get_Owner().Get_Name()); };
    Ov_Slot_Hook_Filter filter(listener);
    filter.Watch_Key(A);
    filter.Watch_Object(watched.Get_Data());
    Ov_Object made_after;
    {
        ov_test::Scoped_Value hook(Ov_Slot_Hook, +listener);
        ov_test::Scoped_Value watching(Ov_Slot_Hook_Watched, filter);
        watched.Add(B, 0);
        made_after = ROOT.Create("Made_After");
        made_after.Add(A, 0).Add(B, 0);
        // Adding a slot with a value is itself reported as a set, so what the lines above left in
        // heard is dropped before the sets under test.
        heard.clear();
        watched.Set(B, 1);     // a slot of the object's added after the filter
        made_after.Set(A, 1);  // the key, on an object made after the filter
        made_after.Set(B, 1);  // neither
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Watched", "Made_After"}));
    watched.Destroy();
    made_after.Destroy();
}

// The filter looks keys and objects up by their place in a table, backed by lists of what is
// really watched. Two keys or two objects can fall on one place, so a hit in the table must be
// confirmed by the list.
TEST_F(Slot_Protocol, AFilterAnswersAsItsListsDoForKeysAndObjectsSharingAPlace)
{
    Ov_Slot_Hook_Procedure* listener = [](Ov_Slot, int) {};
    Ov_Object watched = ROOT.Create("Watched");
    Ov_Object other = ROOT.Create("Other");
    Ov_Slot_Hook_Filter filter(listener);
    ASSERT_TRUE(filter.Watch_Key(A));
    ASSERT_TRUE(filter.Watch_Object(watched.Get_Data()));
    // Never dereferenced: an address whose place in the filter's table is the watched object's.
    auto* twin = reinterpret_cast<const Ov_Object_Data*>(reinterpret_cast<std::uintptr_t>(watched.Get_Data()) + 64 * 64);
    Ov_Slot_Key twin_key(static_cast<std::uint16_t>(A + 256));
    // The two assertions guard the premise. If the places differed, the false cases below would
    // pass without a collision ever being tried.
    ASSERT_EQ(Ov_Slot_Hook_Filter::Object_Place(twin), Ov_Slot_Hook_Filter::Object_Place(watched.Get_Data()));
    ASSERT_EQ(Ov_Slot_Hook_Filter::Key_Place(twin_key), Ov_Slot_Hook_Filter::Key_Place(A));
    struct Case {
        const Ov_Object_Data* owner;
        Ov_Slot_Key key;
        bool wanted;
    };
    const Ov_Slot_Key unwatched(static_cast<std::uint16_t>(A + 1));
    // In turn: wanted by key, wanted by object, a key that only shares A's place, an address that
    // only shares the watched object's place, and a pair that matches nothing.
    for (const Case& c : {Case{other.Get_Data(), A, true}, Case{watched.Get_Data(), unwatched, true},
                          Case{other.Get_Data(), twin_key, false}, Case{twin, unwatched, false},
                          Case{other.Get_Data(), unwatched, false}})
        EXPECT_EQ(filter.Wants(listener, c.owner, c.key), c.wanted) << c.key.number;
    EXPECT_TRUE(filter.Wants(+[](Ov_Slot, int) {}, other.Get_Data(), unwatched));  // another procedure
    // A is the first key on the list, so Most - 1 more fill it. They start at A + 101 and so leave
    // out A + 1, the unwatched key, which the full list then refuses. The watched object takes no
    // room from the keys.
    for (int i = 1; i < Ov_Slot_Hook_Filter::Most; ++i)
        EXPECT_TRUE(filter.Watch_Key(static_cast<std::uint16_t>(A + 100 + i)));
    EXPECT_FALSE(filter.Watch_Key(unwatched));
    EXPECT_FALSE(filter.Wants(listener, other.Get_Data(), unwatched));
    watched.Destroy();
    other.Destroy();
}

TEST_F(Slot_Protocol, AKeySharingAWatchedKeysPlaceInTheFilterIsDecidedByTheList)
{
    Ov_Slot_Hook_Procedure* listener = [](Ov_Slot, int) {};
    Ov_Object other = ROOT.Create("Other");
    Ov_Slot_Hook_Filter filter(listener);
    ASSERT_TRUE(filter.Watch_Key(A));
    const Ov_Slot_Key twin_key(static_cast<std::uint16_t>(A + 256));
    ASSERT_EQ(Ov_Slot_Hook_Filter::Key_Place(twin_key), Ov_Slot_Hook_Filter::Key_Place(A));
    EXPECT_TRUE(filter.Wants(listener, other.Get_Data(), A));
    EXPECT_FALSE(filter.Wants(listener, other.Get_Data(), twin_key));
    other.Destroy();
}

TEST_F(Slot_Protocol, AnExplicitSetRemovesTheConstraintsItOverridesAndKeepsTheOthers)
{
    static int offered_flags = 0;
    struct Keeper : Test_Constraint {
        bool Is_Overridden_By(Ov_Slot, Ov_Constraint* other) override
        {
            // Asked about ordinary constraints too, as when dropped is added to the same slot. It
            // yields only to an explicit set, and the type has to be checked before Data_Of
            // narrows.
            if (!Explicit_Set::Holds_Type(other))
                return false;
            offered_flags = Explicit_Set::Data_Of(other)->Get_Flags();
            return !(offered_flags & Ov_SET_KEEP_CONSTRAINTS);
        }
    };
    Keeper kept;
    Test_Constraint dropped;
    dropped.overridden = true;
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    slot.Add_Constraint(&kept);
    object.Set(A, 1, Ov_SET_KEEP_CONSTRAINTS);
    // Set adds Ov_SET_MAY_EXIST of its own accord, so the marker carries both flags, not just the
    // one passed.
    EXPECT_EQ(offered_flags, Ov_SET_KEEP_CONSTRAINTS | Ov_SET_MAY_EXIST);
    EXPECT_EQ(kept.Count("Removed"), 0);
    slot.Add_Constraint(&dropped);
    // Without the keep flag both give way: dropped because its overridden is true, kept because
    // its own test finds the flag missing. No constraint is left on the slot.
    object.Set(A, 2);
    EXPECT_EQ(dropped.Count("Removed"), 1);
    EXPECT_EQ(kept.Count("Removed"), 1);
    EXPECT_EQ(Ov_Constraint_Iterator(slot).Length(), 0);
}

TEST_F(Slot_Protocol, AConstraintThatTakesAnotherWithItWhenRemovedLeavesTheSetToWalkOn)
{
    struct Taking : Test_Constraint {
        // Runs while the explicit set walks the slot's constraints. The set must not hold on to an
        // entry it fetched before this call, since that entry may be the one removed here.
        void Removed(Ov_Slot slot) override
        {
            Test_Constraint::Removed(slot);
            // The constraint being removed is already off the list at this point, so the first
            // entry is older's; otherwise newer would be removed twice.
            Ov_Constraint_Iterator rest(slot);
            rest.Start();
            slot.Remove_Constraint(rest.Get_Entry());  // the one the set would offer next
        }
    };
    Test_Constraint older;
    Taking newer;
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    slot.Add_Constraint(&older);
    slot.Add_Constraint(&newer);
    older.overridden = false;  // Add_Constraint offered newer to it; now both are overridden
    older.overridden = newer.overridden = true;
    object.Set(A, 1);
    EXPECT_EQ(newer.Count("Removed"), 1);
    EXPECT_EQ(older.Count("Removed"), 1);
    EXPECT_EQ(Ov_Constraint_Iterator(slot).Length(), 0);
    EXPECT_EQ(object.Get(A), 1);
}

TEST_F(Slot_Protocol, TheLastInvalidatorSuppliesTheValueAndTheOtherConstraintIsStillAsked)
{
    Test_Constraint first, second;
    first.supplies = second.supplies = true;
    first.supplied = 1;
    second.supplied = 2;
    first.overridden = second.overridden = false;
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    slot.Add_Constraint(&first);
    slot.Add_Constraint(&second);
    // Names first as the latest invalidator, so the coming read takes its 1, although second is
    // asked as well and offers 2.
    slot.Invalidate(&first);
    EXPECT_EQ(object.Get(A), 1);
    EXPECT_EQ(first.gets, 1);
    EXPECT_EQ(second.gets, 1);  // asked, its answer thrown away
    slot.Invalidate(&second);
    EXPECT_EQ(object.Get(A), 2);
    EXPECT_EQ(Ov_Constraint_Iterator(slot).Length(), 2);
    slot.Remove_Constraint(Ov_Constraint_Iterator(slot).Get_Entry());  // nothing: no current entry
    Ov_Constraint_Iterator entries(slot);
    // Constraints are listed newest first, so Start lands on second.
    entries.Start();
    slot.Remove_Constraint(entries.Get_Entry());
    EXPECT_EQ(second.Count("Removed"), 1);
}

TEST_F(Slot_Protocol, InvalidationIsPassedToDependentsOnceUntilTheSlotIsValidatedAgain)
{
    Test_Constraint computing, dependent;
    computing.supplies = true;
    computing.supplied = 9;
    computing.overridden = false;
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    slot.Add_Dependency(&dependent);
    slot.Add_Constraint(&computing);
    slot.Invalidate(&computing);
    // The slot is already invalid, so this call goes no further and the dependent's count stays at
    // 1. The read below makes it valid and lets the next invalidation through.
    slot.Invalidate(&computing);
    EXPECT_EQ(dependent.Count("Invalidated"), 1);
    EXPECT_EQ(object.Get(A), 9);
    slot.Invalidate(&computing);
    EXPECT_EQ(dependent.Count("Invalidated"), 2);
    // A constraint that changes the slot in place makes its dependents hear Changed.
    computing.changes_in_place = true;
    // The slot was invalidated just above and not read since, so this read asks the constraint
    // again and gives it the chance to change the slot.
    object.Get(A);
    EXPECT_EQ(dependent.Count("Changed"), 1);
}

TEST_F(Slot_Protocol, ASlotDestroyedWhileItIsValidatedIsFreedOnlyAfterTheValidation)
{
    static std::vector<std::string>* log = nullptr;
    Test_Constraint destroyer;
    log = &destroyer.log;
    destroyer.overridden = false;
    Ov_Object object = ROOT.Create("Subject");
    // Runs in the middle of the read, while the slot is being validated. The record has to outlast
    // the destruction, as both the validation and this callback still use it.
    destroyer.on_get = [&](Ov_Slot slot) {
        log->push_back("asked");
        object.Destroy();
        log->push_back("object gone");
        EXPECT_EQ(slot.Get_Key(), A);  // the record is still there
    };
    object.Add(A, 1).Get_Slot(A).Add_Constraint(&destroyer);
    Ov_Object kept = object;
    EXPECT_EQ(kept.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    // Removed comes after "object gone", so Destroy returned without having let go of the slot's
    // constraint; that waited for the validation under way.
    EXPECT_EQ(destroyer.log, (std::vector<std::string>{"asked", "object gone", "Removed"}));
}

TEST_F(Slot_Protocol, ASlotRemovedHundredsOfNestedSetsDeepIsFreedOnlyAfterTheOutermost)
{
    Test_Constraint resetter;
    Ov_Object object = ROOT.Create("Deep");
    int depth = 0;
    resetter.on_told = [&](Ov_Slot) {
        // Counted before the branches, so the call caused by the removal arrives as 301 and does
        // nothing, which ends the recursion.
        ++depth;
        if (depth < 300)
            object.Set(A, depth);
        else if (depth == 300)
            object.Remove_Slot(A);  // which tells the resetter once more
    };
    object.Add(A, 0).Get_Slot(A).Add_Dependency(&resetter);
    // The set of -1 makes depth 1, which sets 1, which makes depth 2, and so on to the set of 299.
    // Depth 300 then removes the slot with 300 sets still under way, and that tells the resetter
    // for the 301st time.
    object.Set(A, -1);
    EXPECT_EQ(depth, 301);
    EXPECT_EQ(object.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
}

TEST_F(Slot_Protocol, DependentsStayNewestFirstThroughAnyOrderOfAddingAndRemoving)
{
    // "+n" adds dependent n, "-n" removes it; after each step the list holds the dependents
    // added and not removed, newest first, and each is told of a set once.
    const std::vector<std::vector<std::string>> scripts = {
        {"+0", "+1", "+2", "+3", "+4", "-0", "-1", "-2", "-3", "-4"},  // oldest first
        {"+0", "+1", "+2", "+3", "+4", "-4", "-3", "-2", "-1", "-0"},  // newest first
        {"+0", "+1", "+2", "+3", "+4", "-2", "-3", "+5", "-1", "+6", "-6", "-0", "-5", "-4"},
        {"+0", "+1", "+2", "-1", "+3", "+4", "-3", "-0", "+5", "+6", "-5", "-4", "+1", "-2", "-6", "-1"},
        {"+0", "+1", "-0", "+2", "+3", "-2", "+4", "-1", "-4", "-3"},
    };
    for (const std::vector<std::string>& script : scripts) {
        Test_Constraint dependents[7];
        Ov_Constraint_Entry* entries[7] = {};
        std::vector<int> expected;  // newest first
        Ov_Object object = ROOT.Create("Subject");
        Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
        for (std::size_t step = 0; step < script.size(); ++step) {
            const int n = script[step][1] - '0';
            if (script[step][0] == '+') {
                entries[n] = slot.Add_Dependency(&dependents[n]);
                expected.insert(expected.begin(), n);
            } else {
                slot.Remove_Dependency(entries[n]);
                // The last script, for example, goes through 0, then 1 0, 1, 2 1, 3 2 1, 3 1, 4 3
                // 1, 4 3, 3 and an empty list.
                std::erase(expected, n);
            }
            std::vector<int> listed;
            Ov_Dependency_Iterator walk(slot);
            for (walk.Start(); !walk.Past_Last(); walk.Next())
                listed.push_back(int(static_cast<Test_Constraint*>(walk.Get()) - dependents));
            ASSERT_EQ(listed, expected) << "after step " << step;
        }
        // These scripts remove whatever they add, so the list is empty here and each count must be
        // 0; a dependent left linked would show 1.
        object.Set(A, 1);
        for (int n = 0; n < 7; ++n)
            EXPECT_EQ(dependents[n].Count("Changed(old,new)"), std::count(expected.begin(), expected.end(), n));
        object.Destroy();
    }
}

TEST_F(Slot_Protocol, EntriesKeptByTheirDependentsAreLinkedAndUnlinkedButNeverFreedByTheSlot)
{
    // Dependents 0 and 2 keep their entries themselves (as a formula keeps its entry in its
    // dependency node), 1 and 3 have theirs from the pool; the list mixes both.
    Test_Constraint dependents[4];
    Ov_Constraint_Entry kept[2];
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot_Data* slot = object.Add(A, 0).Get_Slot(A).Get_Data();
    // With an entry passed in, the slot links that one and returns it; without, it takes one from
    // the pool. A kept entry belongs to the caller and must exist for as long as it is on the
    // list.
    EXPECT_EQ(slot->Add_Dependency(&dependents[0], &kept[0]), &kept[0]);
    Ov_Constraint_Entry* pooled = slot->Add_Dependency(&dependents[1]);
    EXPECT_EQ(slot->Add_Dependency(&dependents[2], &kept[1]), &kept[1]);
    slot->Add_Dependency(&dependents[3]);
    // The list reads 3, 2, 1, 0 at this point. Taking out 2 and then 1 joins a pooled entry to a
    // kept one, leaving 3, 0.
    slot->Remove_Dependency(&kept[1]);  // from the middle of the list
    slot->Remove_Dependency(pooled);
    std::vector<int> listed;
    Ov_Dependency_Iterator walk{Ov_Slot(slot)};
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        listed.push_back(int(static_cast<Test_Constraint*>(walk.Get()) - dependents));
    EXPECT_EQ(listed, (std::vector<int>{3, 0}));
    object.Set(A, 1);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(dependents[n].Count("Changed(old,new)"), n == 0 || n == 3 ? 1 : 0) << n;

    // The slot going tells the dependents still on its list and leaves the kept entry
    // unlinked, with its dependent.
    object.Destroy();
    // Dependents 1 and 2 were told when they were removed by hand, 0 and 3 when the slot went, so
    // all four stand at 1.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(dependents[n].Count("Dependency_Removed"), 1) << n;
    EXPECT_EQ(kept[0].link_a, nullptr);
    EXPECT_EQ(kept[0].link_b, nullptr);
    // Neither kept entry went to the pool: the entries it hands out now are others.
    Ov_Object other = ROOT.Create("Other");
    Ov_Slot other_slot = other.Add(A, 0).Get_Slot(A);
    for (Test_Constraint& dependent : dependents) {
        Ov_Constraint_Entry* entry = other_slot.Add_Dependency(&dependent);
        EXPECT_NE(entry, &kept[0]);
        EXPECT_NE(entry, &kept[1]);
    }
    other.Destroy();
}

TEST_F(Slot_Protocol, DependentsRemovedWhileOthersAreToldAreNotTold)
{
    Test_Constraint oldest, middle, newest;
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    slot.Add_Dependency(&oldest);
    Ov_Constraint_Entry* middle_entry = slot.Add_Dependency(&middle);
    Ov_Constraint_Entry* newest_entry = slot.Add_Dependency(&newest);
    // Told first (newest first), the newest removes itself and the middle one.
    newest.on_told = [&](Ov_Slot told) {
        told.Remove_Dependency(newest_entry);
        told.Remove_Dependency(middle_entry);
        newest.on_told = nullptr;
    };
    object.Set(A, 1);
    EXPECT_EQ(newest.Count("Changed(old,new)"), 1);
    EXPECT_EQ(middle.Count("Changed(old,new)"), 0);
    EXPECT_EQ(oldest.Count("Changed(old,new)"), 1);
    EXPECT_EQ(Ov_Dependency_Iterator(slot).Length(), 1);
}

TEST_F(Slot_Protocol, ADependentHearsSlotEventZeroOnlyFromASlotWithAValueOfItsOwn)
{
    Test_Constraint on_own, on_inherited;
    Ov_Object proto = ROOT.Create("Event_Proto");
    proto.Add(A, 1);
    Ov_Object instance = proto.Create();
    proto.Get_Slot(A).Add_Dependency(&on_own);
    // The instance has no value for A yet; this slot only mirrors the prototype's. Its dependent
    // waits for the event until the set below gives the slot its own value.
    Ov_Slot mirror = instance.Get_Slot(A);
    mirror.Add_Dependency(&on_inherited);
    EXPECT_EQ(on_own.Count("Slot_Event 0"), 1);
    EXPECT_EQ(on_inherited.Count("Slot_Event 0"), 0);
    instance.Set(A, 2);  // the mirror gets a value of its own
    EXPECT_EQ(on_inherited.Count("Slot_Event 0"), 1);
    EXPECT_FALSE(mirror.Is_Inherited());
}

TEST_F(Slot_Protocol, NoteChangedOnAnInstanceNotesTheChangeOnThePrototypesSlot)
{
    Test_Constraint dependent;
    Ov_Object proto = ROOT.Create("Noted_Proto");
    proto.Add(A, "text");
    Ov_Object instance = proto.Create();
    proto.Get_Slot(A).Add_Dependency(&dependent);
    // The instance has no A of its own, so the note goes to the prototype's slot and the dependent
    // there hears it. Note_Unchanged adds no second Changed.
    instance.Note_Changed(A).Note_Unchanged(A);
    EXPECT_EQ(dependent.Count("Changed"), 1);
    EXPECT_OV_FATAL(Ov_Object().Note_Changed(A),
                    ov_test::Fatal_Text_After("** Note_Changed called on NULL object  Object = NULL Object, Slot = " +
                                              a_slot + ".\n"));
}

TEST_F(Slot_Protocol, AFormulaSlotThatNeverGotAValueStopsReadsOutsideFormulas)
{
    Test_Constraint silent;
    Ov_Object object = ROOT.Create("Subject");
    // The constraint passed as the value supplies nothing, so the slot never comes to hold a
    // value.
    object.Add(A, &silent);
    EXPECT_EQ(object.Get(A, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_INVALID_FORMULA_ERROR_TAG);
    // With both flags given, zero takes precedence over the error value. With neither, the read
    // stops the program.
    EXPECT_EQ(object.Get(A, Ov_GET_ERROR_VALUE | Ov_GET_ZERO).Get_Tag(), Ov_ZERO_TAG);
    EXPECT_OV_FATAL(object.Get(A), ov_test::Fatal_Text_After("** Formula in slot is uninitialized  Object = <Subject>, Slot = " +
                                                           a_slot + ".\n"));
}

TEST_F(Slot_Protocol, NullConstraintsAndDependentsStopTheProgram)
{
    Ov_Object object = ROOT.Create("Subject");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    EXPECT_OV_FATAL(slot.Add_Constraint(nullptr),
                    ov_test::Fatal_Text_After("** ** NULL constraint added to slot.\n  Object = <Subject>, Slot = " + a_slot +
                                              ".\n"));
    EXPECT_OV_FATAL(slot.Add_Dependency(nullptr),
                    ov_test::Fatal_Text_After("** ** NULL dependency added to slot.\n  Object = <Subject>, Slot = " + a_slot +
                                              ".\n"));
}

TEST_F(Slot_Protocol, TheExplicitSetMarkerSuppliesNothingAndNarrowsOnlyToItself)
{
    // The flags 0x10009 need 17 bits, so storing them in 16 would give back 9 and fail the
    // comparison below.
    Explicit_Set marker(0x10009);
    Ov_Value value;
    bool changed = false;
    EXPECT_FALSE(marker.Get(Ov_Slot(), value, changed));
    EXPECT_STREQ(marker.Get_Name(), "**EXPLICIT SET**");
    EXPECT_EQ(marker.Get_Tag() & Ov_CLASS_BITS, Ov_METHOD_CLASS);
    EXPECT_STREQ(Ov_Type_Name_Of(marker.Get_Tag()), "Explicit_Set");
    EXPECT_EQ(Explicit_Set::Data_Of(&marker)->Get_Flags(), 0x10009);
    Test_Constraint other;
    // Holds_Type is the question to ask before Data_Of, which stops the program for a constraint
    // of another type.
    EXPECT_FALSE(Explicit_Set::Holds_Type(&other));
    EXPECT_OV_FATAL(Explicit_Set::Data_Of(&other),
                    ov_test::Fatal_Text("Constraint narrowed to Explicit_Set type is not an Explicit_Set."));
}

}  // namespace
