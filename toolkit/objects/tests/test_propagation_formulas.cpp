// Formulas in instances and the changes of their prototypes: copies made by formula reads
// follow the prototype, formulas put on a prototype's slot reach existing instances, and
// rule changes, disinheriting and constraint removal leave the formulas below consistent.

#include "Object_Test.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Iterators.h"

namespace {

// Checks how computed slots behave when the slots they read change in a prototype, using one
// formula that gives RESULT as A plus 1. A test builds a small prototype chain and reads RESULT,
// which makes the formula run and depend on the A it found. It then changes A, its inherit rule or
// the formula higher up, and reads again. A right answer thus shows both that the change travelled
// down and that the dependency survived. The first read matters: without it there would be no
// computed result to go stale.
const Ov_Slot_Key PROPAGATED_A = Ov_Register_Slot_Name("A");
const Ov_Slot_Key PROPAGATED_RESULT = Ov_Register_Slot_Name("RESULT");

// Counts runs of the formula, so a test can tell a recomputed result from a kept one even where
// the value is the same.
int propagated_evaluations = 0;

// The object passed in is the one whose slot is computed, so one formula gives each instance a
// result from its own view of A: 2 where A is 1, 11 where A is 10.
Ov_Formula a_plus_one_below([](Ov_Object& self) {
    ++propagated_evaluations;
    return static_cast<int>(self.Get(PROPAGATED_A)) + 1;
}, "a_plus_one_below");

struct Prototype_And_Instance {
    Ov_Object proto, instance;
};

class Propagated_Formulas : public Object_Test {
protected:
    // The counter is global and outlives a test, while the fixture is built anew for each one, so
    // the reset here lets exact counts be expected.
    Propagated_Formulas() { propagated_evaluations = 0; }

    // A prototype of the name holding A = 1, and an instance computing RESULT from the A it
    // inherits (computed once).
    static Prototype_And_Instance Computing_Instance(const char* name)
    {
        Ov_Object proto = ROOT.Create(name);
        proto.Add(PROPAGATED_A, 1);
        Ov_Object instance = proto.Create();
        instance.Add(PROPAGATED_RESULT, a_plus_one_below);
        // Not only a check: this read computes RESULT and ties it to A. It has to be EXPECT,
        // because ASSERT returns without a value and would not compile in a function that returns
        // one.
        EXPECT_EQ(instance.Get(PROPAGATED_RESULT), 2);
        return {proto, instance};
    }
};

// Looks at the type tag instead of the value, so a test can name the error a slot holds without
// converting it to an int.
Ov_ID_Tag Result_Tag(const Ov_Object& object)
{
    return object.Get_Slot_Type(PROPAGATED_RESULT);
}

int Constraints_On(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Constraint_Iterator(object.Get_Slot(key)).Length();
}

TEST_F(Propagated_Formulas, AnInheritedCopyMadeByAFormulaReadFollowsThePrototypeAndItsFormulaRecomputes)
{
    Ov_Object proto = ROOT.Create("Formula_Grandparent");
    proto.Add(PROPAGATED_A, 1);
    Ov_Object child = proto.Create();
    Ov_Object grandchild = child.Create();
    grandchild.Add(PROPAGATED_RESULT, a_plus_one_below);
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 2);
    EXPECT_TRUE(grandchild.Is_Slot_Inherited(PROPAGATED_A));  // the read made a copy that mirrors A
    EXPECT_EQ(grandchild.Get_Slot_Locale(PROPAGATED_A), grandchild);
    proto.Set(PROPAGATED_A, 5);
    EXPECT_EQ(grandchild.Get(PROPAGATED_A), 5);
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 6);
    // One run for A = 1 and one for A = 5; reading the unchanged result again adds none.
    EXPECT_EQ(propagated_evaluations, 2);
    // An instance in between that sets its own value stops the change there.
    child.Set(PROPAGATED_A, 10);
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 11);
    proto.Set(PROPAGATED_A, 7);
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 11);
    // The third run was for child's 10. Setting the prototype to 7 caused no run, so the change
    // never got past child.
    EXPECT_EQ(propagated_evaluations, 3);
}

TEST_F(Propagated_Formulas, AFormulaPutOnAPrototypeSlotReachesTheInstancesAlreadyMade)
{
    Ov_Object proto = ROOT.Create("Late_Formula");
    proto.Add(PROPAGATED_A, 1);
    Ov_Object child = proto.Create();
    Ov_Object grandchild = child.Create();
    child.Set(PROPAGATED_A, 10);
    proto.Add(PROPAGATED_RESULT, a_plus_one_below);
    EXPECT_EQ(proto.Get(PROPAGATED_RESULT), 2);
    EXPECT_EQ(child.Get(PROPAGATED_RESULT), 11);
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 11);
    // An own A in grandchild moves only its result, 20 + 1 = 21; child still computes from its 10.
    grandchild.Set(PROPAGATED_A, 20);
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 21);
    EXPECT_EQ(child.Get(PROPAGATED_RESULT), 11);
}

TEST_F(Propagated_Formulas, MakingTheReadSlotLocalInvalidatesTheFormulasBelow)
{
    auto [proto, instance] = Computing_Instance("Localising");
    // Rule 0 makes the slot local to the prototype, so the instance no longer finds an A to read.
    proto.Set_Inherit_Rule(PROPAGATED_A, 0);
    EXPECT_EQ(Result_Tag(instance), Ov_INVALID_FORMULA_ERROR_TAG);
    // Rule 1 lets A be inherited again, and the formula must recover by itself: nothing is set or
    // added in the instance before the next read.
    proto.Set_Inherit_Rule(PROPAGATED_A, 1);
    EXPECT_EQ(instance.Get(PROPAGATED_RESULT), 2);
}

TEST_F(Propagated_Formulas, DisinheritingTheReadSlotInvalidatesTheFormula)
{
    auto [proto, instance] = Computing_Instance("Disinheriting");
    instance.Disinherit_Slot(PROPAGATED_A);
    EXPECT_EQ(Result_Tag(instance), Ov_INVALID_FORMULA_ERROR_TAG);
    // The disinherited slot holds its own missing value, so a new value in the prototype must not
    // revive the formula.
    proto.Set(PROPAGATED_A, 3);
    EXPECT_EQ(Result_Tag(instance), Ov_INVALID_FORMULA_ERROR_TAG);
}

TEST_F(Propagated_Formulas, DisinheritingAComputedSlotDropsTheInstancedFormula)
{
    Ov_Object proto = ROOT.Create("Disinherited_Result");
    proto.Add(PROPAGATED_A, 1).Add(PROPAGATED_RESULT, a_plus_one_below);
    Ov_Object instance = proto.Create();
    Ov_Object below = instance.Create();
    // Both results are read first, so that formulas have been instanced and computed at both
    // levels before the slot is disinherited.
    EXPECT_EQ(instance.Get(PROPAGATED_RESULT), 2);
    EXPECT_EQ(below.Get(PROPAGATED_RESULT), 2);
    instance.Disinherit_Slot(PROPAGATED_RESULT);
    EXPECT_EQ(Result_Tag(instance), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_EQ(Constraints_On(instance, PROPAGATED_RESULT), 0);
    // The formula instanced below went with it, and the missing value reached its slot.
    EXPECT_EQ(Result_Tag(below), Ov_MISSING_SLOT_ERROR_TAG);
    // The prototype's own formula still works, 3 + 1 = 4, but its new result must not flow back
    // into the disinherited slot.
    proto.Set(PROPAGATED_A, 3);
    EXPECT_EQ(proto.Get(PROPAGATED_RESULT), 4);
    EXPECT_EQ(Result_Tag(instance), Ov_MISSING_SLOT_ERROR_TAG);
}

TEST_F(Propagated_Formulas, RemovingAPrototypesFormulaRemovesItsInstancedVersions)
{
    Ov_Object proto = ROOT.Create("Unformulated");
    proto.Add(PROPAGATED_A, 1).Add(PROPAGATED_RESULT, a_plus_one_below);
    Ov_Object child = proto.Create();
    Ov_Object grandchild = child.Create();
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 2);
    proto.Remove_Constraint(PROPAGATED_RESULT);
    EXPECT_EQ(Constraints_On(proto, PROPAGATED_RESULT), 0);
    EXPECT_EQ(Constraints_On(child, PROPAGATED_RESULT), 0);
    EXPECT_EQ(Constraints_On(grandchild, PROPAGATED_RESULT), 0);
    // The slots keep the last value computed.
    proto.Set(PROPAGATED_A, 3);
    // A formula left behind on any level could show here as 4, from the new A = 3.
    EXPECT_EQ(grandchild.Get(PROPAGATED_RESULT), 2);
}

TEST_F(Propagated_Formulas, RemovingAnInstancesOwnValueLetsItsFormulaReadThePrototypeAgain)
{
    Ov_Object proto = ROOT.Create("Restored");
    proto.Add(PROPAGATED_A, 1);
    Ov_Object instance = proto.Create();
    instance.Set(PROPAGATED_A, 10).Add(PROPAGATED_RESULT, a_plus_one_below);
    EXPECT_EQ(instance.Get(PROPAGATED_RESULT), 11);
    instance.Remove_Slot(PROPAGATED_A);
    EXPECT_EQ(instance.Get(PROPAGATED_RESULT), 2);
    // Getting 2 after the removal could come from a single recompute; following this second change
    // to 4 + 1 = 5 shows that the formula now depends on the prototype's value.
    proto.Set(PROPAGATED_A, 4);
    EXPECT_EQ(instance.Get(PROPAGATED_RESULT), 5);
}

TEST_F(Propagated_Formulas, RemovingAnOverrideThatEveryInstanceBelowOverridesLeavesTheSiblingsFollowingThePrototype)
{
    Ov_Object proto = ROOT.Create("Still_Followed");
    proto.Add(PROPAGATED_A, 1);
    Ov_Object overriding = proto.Create();
    Ov_Object sibling = proto.Create();
    sibling.Add(PROPAGATED_RESULT, a_plus_one_below);
    EXPECT_EQ(sibling.Get(PROPAGATED_RESULT), 2);
    overriding.Set(PROPAGATED_A, 5);
    overriding.Create().Set(PROPAGATED_A, 6);
    // Nothing below this object follows the prototype's A, as its instance has its own 6. The
    // removal must not conclude from that branch that the prototype has no followers, because
    // sibling still holds a copy.
    overriding.Remove_Slot(PROPAGATED_A);
    proto.Set(PROPAGATED_A, 9);
    EXPECT_EQ(sibling.Get(PROPAGATED_A), 9);
    EXPECT_EQ(sibling.Get(PROPAGATED_RESULT), 10);
}

TEST_F(Propagated_Formulas, RemovingAnOverrideOfAStaticSlotMakesTheInstancesBelowReadTheStaticSlotAtOnce)
{
    Ov_Object proto = ROOT.Create("Static_Again");
    proto.Add(PROPAGATED_A, 1);
    Ov_Object overriding = proto.Create();
    overriding.Set(PROPAGATED_A, 5);
    Ov_Object below = overriding.Create();
    below.Add(PROPAGATED_RESULT, a_plus_one_below);
    EXPECT_EQ(below.Get(PROPAGATED_RESULT), 6);
    proto.Set_Inherit_Rule(PROPAGATED_A, 3);
    // Until now below saw 5 through this override. Rule 3 keeps one slot for all instances, so
    // below must let go of what it mirrored and read the prototype's slot itself, giving 1 and
    // then 1 + 1 = 2.
    overriding.Remove_Slot(PROPAGATED_A);
    EXPECT_EQ(below.Get(PROPAGATED_A), 1);
    EXPECT_EQ(below.Get(PROPAGATED_RESULT), 2);
    // Shows that the formula is now tied to the shared slot: 7 + 1 = 8.
    proto.Set(PROPAGATED_A, 7);
    EXPECT_EQ(below.Get(PROPAGATED_RESULT), 8);
}

}  // namespace
