// How changes of a prototype's slots reach its instances: inherited copies that follow,
// private copies of rule-2 slots, constraints given to instances, the repairs of
// inherit-rule changes, removing and disinheriting slots, and walks that survive
// dependents changing the instance tree under them.
//
// Index of sections: [SECTION] Following the prototype, Private copies, Constraints,
// Inherit-rule changes, Removing and disinheriting, Walks that call out.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Object_Test.h"
#include "Scoped_Value.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_String.h"

namespace {

struct Three_Generations {
    Ov_Object proto, child, grandchild;
};

class Propagation : public Object_Test {
protected:
    Ov_Slot_Key A = Ov_Register_Slot_Name("A");
    Ov_Slot_Key B = Ov_Register_Slot_Name("B");

    // A prototype of the name holding A = 1, an instance of it and an instance of that.
    Three_Generations Family(const char* name) const
    {
        Ov_Object proto = ROOT.Create(name);
        proto.Add(A, 1);
        Ov_Object child = proto.Create();
        return {proto, child, child.Create()};
    }
};

bool Propagates(const Ov_Object& object, Ov_Slot_Key key)
{
    return (object.Get_Slot(key).Get_Data()->flags & Ov_SLOT_PROPAGATE) != 0;
}

// The value read without stopping: a missing slot gives Missing_Slot_Error.
Ov_Value Read(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_GET_ERROR_VALUE);
}

const Ov_Value Missing(0, Ov_MISSING_SLOT_ERROR_TAG);

// A constraint with a version of its own for every instance's slot, supplying the same
// value; the versions are kept in `made` and know the constraint they came from.
class Instancing_Constraint : public Test_Constraint {
public:
    using Made = std::vector<std::unique_ptr<Instancing_Constraint>>;
    Instancing_Constraint(Made& made, Instancing_Constraint* prototype = nullptr) : made(made), prototype(prototype)
    {
        if (prototype) {
            supplies = prototype->supplies;
            supplied = prototype->supplied;
            overridden = prototype->overridden;
        }
    }
    Ov_Constraint* Get_Prototype() override { return prototype; }
    Ov_Constraint* Create(Ov_Slot, Ov_Slot) override
    {
        made.push_back(std::make_unique<Instancing_Constraint>(made, this));
        return made.back().get();
    }

    Made& made;
    Instancing_Constraint* prototype;
};

// The constraints on the slot, newest first.
std::vector<Ov_Constraint*> Constraints_Of(Ov_Slot slot)
{
    std::vector<Ov_Constraint*> found;
    Ov_Constraint_Iterator constraints(slot);
    for (constraints.Start(); !constraints.Past_Last(); constraints.Next())
        found.push_back(constraints.Get());
    return found;
}

// [SECTION] Following the prototype

TEST_F(Propagation, AnInheritedCopyFollowsThePrototypeAndItsDependentsAreTold)
{
    Test_Constraint dependent;
    auto [proto, child, grandchild] = Family("Followed");
    // A read that materialises a copy, as a formula's read does.
    Ov_Slot copy = grandchild.Get_Slot(A);
    copy.Add_Dependency(&dependent);
    static std::vector<int> reasons;
    static Ov_Slot watched;
    reasons.clear();
    watched = copy;
    {
        ov_test::Scoped_Value hook(Ov_Slot_Hook, [](Ov_Slot slot, int reason) {
            if (slot == watched)
                reasons.push_back(reason);
        });
        proto.Set(A, 2);
    }
    EXPECT_EQ(grandchild.Get(A), 2);
    EXPECT_TRUE(copy.Is_Inherited());
    EXPECT_EQ(dependent.Count("Changed(old,new)"), 1);
    EXPECT_TRUE(dependent.by_explicit_set);
    EXPECT_EQ(reasons, std::vector<int>{Ov_REASON_SET | Ov_REASON_PROPAGATING});
    // A change made in place reaches the copy's dependents too.
    proto.Note_Changed(A);
    EXPECT_EQ(dependent.Count("Changed"), 1);
}

TEST_F(Propagation, SlotsAddedToAPrototypeAfterItsInstancesReachTheirCopies)
{
    Ov_Object proto = ROOT.Create("Late_Proto");
    Ov_Object instance = proto.Create();
    // The instance looked for B before the prototype had it: its copy mirrors the missing
    // value, and must take the value the prototype gets.
    instance.Get_Slot(B);
    proto.Add(B, 7);
    EXPECT_EQ(instance.Get(B), 7);
    // A copy of A, added after the instance was made, follows A's changes.
    proto.Add(A, 1);
    instance.Get_Slot(A);
    proto.Set(A, 2);
    EXPECT_EQ(instance.Get(A), 2);
}

TEST_F(Propagation, AnInstanceThatOverridesTheSlotStopsTheWalk)
{
    Test_Constraint dependent;
    auto [proto, child, grandchild] = Family("Overridden");
    child.Set(A, 5);
    grandchild.Get_Slot(A).Add_Dependency(&dependent);
    proto.Set(A, 2);
    EXPECT_EQ(child.Get(A), 5);
    EXPECT_EQ(grandchild.Get(A), 5);
    EXPECT_TRUE(dependent.log.empty());
    // No copy is left to follow the prototype's slot.
    EXPECT_FALSE(Propagates(proto, A));
}

TEST_F(Propagation, AReplacedSharedValueReachesTheInheritedCopies)
{
    Ov_Object proto = ROOT.Create("Sharing");
    proto.Add(A, "shared");
    Ov_Object instance = proto.Create();
    instance.Get_Slot(A);
    proto.Unshared_Copy(A);
    EXPECT_EQ(instance.Get(A).Get_Payload(), proto.Get(A).Get_Payload());
    EXPECT_STREQ(static_cast<const char*>(Ov_String(instance.Get(A))), "shared");
}

// [SECTION] Private copies

TEST_F(Propagation, AfterARuleTwoSlotIsSetInstancesKeepTheOldValue)
{
    Ov_Object proto = ROOT.Create("Copied");
    proto.Add(A, 1).Set_Inherit_Rule(A, 2);
    Ov_Object child = proto.Create();
    Ov_Object grandchild = child.Create();
    proto.Set(A, 2);
    EXPECT_EQ(child.Get(A), 1);
    EXPECT_EQ(child.Get_Inherit_Rule(A), 2);
    EXPECT_FALSE(child.Is_Slot_Inherited(A));
    EXPECT_EQ(grandchild.Get(A), 1);
    EXPECT_EQ(proto.Create().Get(A), 2);
}

TEST_F(Propagation, OverridingARuleTwoSlotInOneInstanceLeavesItsSiblingsACopyOwed)
{
    Ov_Object proto = ROOT.Create("Owing");
    proto.Add(A, 1).Set_Inherit_Rule(A, 2);
    Ov_Object first = proto.Create();
    Ov_Object second = proto.Create();
    Ov_Object below_first = first.Create();
    first.Set(A, 5);
    EXPECT_EQ(below_first.Get(A), 1);  // it keeps what it saw through `first`
    proto.Set(A, 2);
    EXPECT_EQ(second.Get(A), 1);
}

TEST_F(Propagation, ARuleTwoReadOnlySlotStillGivesCopies)
{
    Ov_Object proto = ROOT.Create("Fixed");
    proto.Add(A, 1).Set_Inherit_Rule(A, 2).Set_Read_Only(A, true);
    Ov_Object instance = proto.Create();
    proto.Set(A, 2, Ov_SET_READ_ONLY);
    EXPECT_EQ(instance.Get(A), 1);
    EXPECT_TRUE(instance.Get_Read_Only(A));
}

// [SECTION] Constraints

TEST_F(Propagation, AConstraintOnAPrototypeSlotIsInstancedForEveryInstanceBelow)
{
    Instancing_Constraint::Made made;
    Instancing_Constraint constraint(made);
    constraint.supplies = true;
    constraint.supplied = 9;
    auto [proto, child, grandchild] = Family("Constrained");
    Ov_Object overriding = proto.Create();
    overriding.Set(A, 4);
    proto.Set(A, &constraint);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(child.Get_Slot_Locale(A), child);
    EXPECT_EQ(Constraints_Of(child.Get_Slot(A)), std::vector<Ov_Constraint*>{made[0].get()});
    EXPECT_EQ(Constraints_Of(grandchild.Get_Slot(A)), std::vector<Ov_Constraint*>{made[1].get()});
    EXPECT_EQ(made[1]->Get_Prototype(), made[0].get());
    EXPECT_EQ(grandchild.Get(A), 9);
    EXPECT_EQ(overriding.Get(A), 4);
    // Removing the constraint removes its instanced versions below.
    proto.Remove_Constraint(A);
    EXPECT_EQ(constraint.Count("Removed"), 1);
    EXPECT_EQ(made[0]->Count("Removed"), 1);
    EXPECT_EQ(made[1]->Count("Removed"), 1);
    EXPECT_TRUE(Constraints_Of(grandchild.Get_Slot(A)).empty());
}

TEST_F(Propagation, AnInstanceReadsThePrototypesValueWhenTheConstraintHasNoVersionForIt)
{
    Test_Constraint constraint;  // Create gives nothing
    Ov_Object proto = ROOT.Create("Unversioned");
    proto.Add(A, 1);
    Ov_Object instance = proto.Create();
    proto.Set(A, &constraint);
    EXPECT_EQ(instance.Get_Slot_Locale(A), instance);
    EXPECT_EQ(instance.Get(A), 1);
}

TEST_F(Propagation, RemoveConstraintKeepsConstraintsInstancedFromAnother)
{
    Instancing_Constraint::Made made;
    Instancing_Constraint constraint(made);
    constraint.overridden = false;  // and so its instanced versions
    Test_Constraint own;
    Ov_Object proto = ROOT.Create("Mixed");
    proto.Add(A, 1);
    Ov_Object instance = proto.Create();
    proto.Set(A, &constraint);
    instance.Get_Slot(A).Add_Constraint(&own);
    instance.Remove_Constraint(A);
    EXPECT_EQ(Constraints_Of(instance.Get_Slot(A)), std::vector<Ov_Constraint*>{made[0].get()});
    EXPECT_EQ(own.Count("Removed"), 1);
    ROOT.Create().Remove_Constraint(A);  // not held: nothing
}

// [SECTION] Inherit-rule changes

struct Rule_Change {
    int from;
    int to;
    Ov_Value reading_through;  // read after the change and a set of the prototype to 2
    Ov_Value with_copy;        // the same for an instance holding an inherited copy
};

TEST_F(Propagation, InheritRuleChangesRepairTheInstances)
{
    const Rule_Change changes[] = {
        {0, 1, 2, 2}, {0, 2, 1, Missing}, {0, 3, 2, 2}, {1, 0, Missing, Missing}, {1, 2, 1, 1},
        {1, 3, 2, 2}, {2, 1, 1, 1},       {2, 0, 1, 1}, {3, 1, 2, 2},             {3, 2, 1, 1},
    };
    for (const Rule_Change& change : changes) {
        SCOPED_TRACE(std::to_string(change.from) + " to " + std::to_string(change.to));
        Ov_Object proto = ROOT.Create("Ruled");
        proto.Add(A, 1).Set_Inherit_Rule(A, change.from);
        Ov_Object reading = proto.Create();
        Ov_Object copying = proto.Create();
        copying.Get_Slot(A);
        proto.Set_Inherit_Rule(A, change.to);
        proto.Set(A, 2);
        EXPECT_EQ(Read(reading, A), change.reading_through);
        EXPECT_EQ(Read(copying, A), change.with_copy);
        proto.Destroy();
    }
}

TEST_F(Propagation, ChangingARuleOneSlotToLocalRemovesTheCopiesBelowAndTellsTheirDependents)
{
    Test_Constraint child_dependent, grandchild_dependent;
    auto [proto, child, grandchild] = Family("Localised");
    child.Get_Slot(A).Add_Dependency(&child_dependent);
    grandchild.Get_Slot(A).Add_Dependency(&grandchild_dependent);
    proto.Set_Inherit_Rule(A, 0);
    for (const Test_Constraint* dependent : {&child_dependent, &grandchild_dependent})
        EXPECT_EQ(dependent->log, (std::vector<std::string>{"Invalidated", "Dependency_Removed"}));
    EXPECT_EQ(child.Get_Slot_Locale(A), Ov_Object());
    EXPECT_EQ(Read(grandchild, A), Missing);
}

TEST_F(Propagation, LeavingTheStaticRuleMakesTheInstancesReadAgain)
{
    Test_Constraint dependent;
    Ov_Object proto = ROOT.Create("Static");
    proto.Add(A, 1).Set_Inherit_Rule(A, 3);
    Ov_Object instance = proto.Create();
    EXPECT_EQ(instance.Get_Slot(A), proto.Get_Slot(A));  // one slot for all
    instance.Get_Slot(A).Add_Dependency(&dependent);
    dependent.log.clear();
    proto.Set_Inherit_Rule(A, 1);
    EXPECT_EQ(dependent.log, (std::vector<std::string>{"Invalidated", "Dependency_Removed"}));
    EXPECT_EQ(instance.Get_Slot(A).Get_Owner(), instance);
}

// [SECTION] Removing and disinheriting

TEST_F(Propagation, RemovingAnOwnSlotShowsThePrototypesValueAgainDownTheChain)
{
    Test_Constraint dependent, copy_dependent;
    auto [proto, child, grandchild] = Family("Shown");
    child.Set(A, 5);
    child.Get_Slot(A).Add_Dependency(&dependent);
    grandchild.Get_Slot(A).Add_Dependency(&copy_dependent);
    dependent.log.clear();
    child.Remove_Slot(A);
    EXPECT_EQ(dependent.log, (std::vector<std::string>{"Invalidated", "Dependency_Removed"}));
    EXPECT_EQ(copy_dependent.Count("Changed(old,new)"), 1);
    EXPECT_EQ(child.Get(A), 1);
    EXPECT_EQ(grandchild.Get(A), 1);
    child.Remove_Slot(B);  // not held: nothing
}

TEST_F(Propagation, RemovingASlotNobodyAboveHoldsLeavesTheMissingValueBelow)
{
    Ov_Object proto = ROOT.Create("Gone");
    proto.Add(A, 1);
    Ov_Object instance = proto.Create();
    instance.Get_Slot(A);
    proto.Remove_Slot(A);
    EXPECT_EQ(Read(proto, A), Missing);
    EXPECT_EQ(Read(instance, A), Missing);
}

TEST_F(Propagation, RemovingARuleTwoSlotLeavesTheInstancesTheValueTheySaw)
{
    Ov_Object proto = ROOT.Create("Seen");
    proto.Add(A, 1);
    Ov_Object child = proto.Create();
    child.Set(A, 5).Set_Inherit_Rule(A, 2);
    Ov_Object grandchild = child.Create();
    child.Remove_Slot(A);
    EXPECT_EQ(child.Get(A), 1);
    EXPECT_EQ(grandchild.Get(A), 5);
}

TEST_F(Propagation, DisinheritingASlotLeavesMissingSlotErrorBelow)
{
    Test_Constraint copy_dependent;
    auto [proto, child, grandchild] = Family("Disowned");
    grandchild.Get_Slot(A).Add_Dependency(&copy_dependent);
    child.Disinherit_Slot(A);
    EXPECT_EQ(Read(child, A), Missing);
    EXPECT_EQ(Read(grandchild, A), Missing);
    EXPECT_EQ(copy_dependent.Count("Changed(old,new)"), 1);
    EXPECT_EQ(proto.Get(A), 1);
    proto.Set(A, 2);
    EXPECT_EQ(Read(grandchild, A), Missing);
}

TEST_F(Propagation, DisinheritingAnInheritedCopyTellsItsDependentsItHoldsItsOwnValue)
{
    Instancing_Constraint::Made made;
    Instancing_Constraint constraint(made);
    Test_Constraint dependent;
    Ov_Object proto = ROOT.Create("Copy_Disowned");
    proto.Add(A, 1);
    Ov_Object instance = proto.Create();
    proto.Set(A, &constraint);
    instance.Get_Slot(A).Add_Dependency(&dependent);
    dependent.log.clear();
    instance.Disinherit_Slot(A);
    EXPECT_EQ(dependent.log, (std::vector<std::string>{"Slot_Event 0", "Changed(old,new)"}));
    EXPECT_EQ(Read(instance, A), Missing);
    EXPECT_FALSE(instance.Is_Slot_Inherited(A));
    // The constraint instanced from the prototype's is gone with the inheritance.
    EXPECT_EQ(made[0]->Count("Removed"), 1);
    EXPECT_TRUE(Constraints_Of(instance.Get_Slot(A)).empty());
}

// [SECTION] Walks that call out

TEST_F(Propagation, AWalkSurvivesDependentsThatDestroyInstancesAndRemoveSlots)
{
    Test_Constraint first_told, second_told, third_told;
    Ov_Object proto = ROOT.Create("Shaken");
    proto.Add(A, 1);
    Ov_Object oldest = proto.Create();
    Ov_Object middle = proto.Create();
    Ov_Object newest = proto.Create();
    Ov_Object below_middle = middle.Create();
    oldest.Get_Slot(A).Add_Dependency(&first_told);
    middle.Get_Slot(A).Add_Dependency(&second_told);
    newest.Get_Slot(A).Add_Dependency(&third_told);
    below_middle.Get_Slot(A);
    // The newest instance is told first: its dependent destroys the middle instance (and
    // its instance), drops the handles, and removes the oldest instance's copy.
    third_told.on_told = [&](Ov_Slot) {
        middle.Destroy();
        below_middle = Ov_Object();
        oldest.Remove_Slot(A);
    };
    proto.Set(A, 2);
    EXPECT_EQ(newest.Get(A), 2);
    EXPECT_EQ(oldest.Get(A), 2);  // it reads through the chain again
    EXPECT_EQ(second_told.Count("Changed(old,new)"), 0);
}

TEST_F(Propagation, AWalkSurvivesADependentThatRemovesTheCopyItIsToldAbout)
{
    Test_Constraint dependent;
    auto [proto, child, grandchild] = Family("Self_Removing");
    grandchild.Get_Slot(A);
    child.Get_Slot(A).Add_Dependency(&dependent);
    bool removed = false;
    dependent.on_told = [&](Ov_Slot slot) {
        if (!std::exchange(removed, true))
            slot.Get_Owner().Remove_Slot(A);  // which tells this dependent again
    };
    proto.Set(A, 2);
    EXPECT_EQ(child.Get(A), 2);
    EXPECT_EQ(grandchild.Get(A), 2);
}

}  // namespace
