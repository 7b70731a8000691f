// Formulas: lazy evaluation, dependencies in read order, invalidation, failed reads,
// explicit sets against persistent formulas, instancing and copying, the formula kinds
// and data.

#include <algorithm>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Formula_Context.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

namespace {

const Ov_Slot_Key A = Ov_Register_Slot_Name("A");
const Ov_Slot_Key B = Ov_Register_Slot_Name("B");
const Ov_Slot_Key C = Ov_Register_Slot_Name("C");
const Ov_Slot_Key D = Ov_Register_Slot_Name("D");
const Ov_Slot_Key RESULT = Ov_Register_Slot_Name("RESULT");
const Ov_Slot_Key SOURCE = Ov_Register_Slot_Name("SOURCE");

// The formulas below are shared by the tests and their lambdas capture nothing, so tests steer and
// count them through these variables. They are not slots: changing one invalidates no formula, and
// a test must also change a slot the formula read before the new setting shows.
int evaluations = 0;
bool b_first = false;      // the order in which ordered_sum reads
bool reads_b = true;       // whether a_maybe_b reads B
int missing_read_flags = 0;

// A named function rather than a lambda because the table of result kinds further down wraps it in
// a second formula.
int Sum_Of_A_And_B(Ov_Object& self)
{
    ++evaluations;
    return static_cast<int>(self.Get(A)) + static_cast<int>(self.Get(B));
}
Ov_Formula sum_formula(Sum_Of_A_And_B, "sum_of_a_and_b");

Ov_Formula ordered_sum([](Ov_Object& self) {
    ++evaluations;
    // Both branches give the same sum, so a test can change the order of the reads without
    // changing the expected result.
    if (b_first)
        return static_cast<int>(self.Get(B)) + static_cast<int>(self.Get(A));
    return static_cast<int>(self.Get(A)) + static_cast<int>(self.Get(B));
}, "ordered_sum");

Ov_Formula a_maybe_b([](Ov_Object& self) {
    ++evaluations;
    int sum = static_cast<int>(self.Get(A));
    // When this read is skipped, the next evaluation has one dependency fewer than the one before.
    if (reads_b)
        sum += static_cast<int>(self.Get(B));
    return sum;
}, "a_maybe_b");

// Reads C, which is usually missing, with the flags of the test; gives 7 unless the read
// gave an error value, then -1.
Ov_Formula reads_c([](Ov_Object& self) {
    ++evaluations;
    const Ov_Value& c = self.Get(C, missing_read_flags);
    // The error check comes before the conversion to int. An error value gives -1, a ZERO value
    // gives 7, and a real C of 5 gives 12.
    if (!c.Not_Error())
        return -1;
    return c.Get_Tag() == Ov_ZERO_TAG ? 7 : static_cast<int>(c) + 7;
}, "reads_c");

Ov_Formula a_plus_one([](Ov_Object& self) {
    ++evaluations;
    return static_cast<int>(self.Get(A)) + 1;
}, "a_plus_one");

Ov_Formula source_a_doubled([](Ov_Object& self) {
    ++evaluations;
    // Two slots are read here, SOURCE on the object itself and A on the object it names, so the
    // formula follows both a new source and a new A in the old one.
    return 2 * static_cast<int>(self.Get_Object(SOURCE).Get(A));
}, "source_a_doubled");

class Formulas : public Object_Test {
protected:
    Formulas()
    {
        // The variables outlive a single test, so each test starts by putting them back. Counters
        // that are local to a test are not covered and must be reset there.
        evaluations = 0;
        b_first = false;
        reads_b = true;
        missing_read_flags = 0;
    }

    // The keys of the slots the formula on the object's slot read last, in order.
    static std::vector<Ov_Slot_Key> Dependencies(const Ov_Object& object, Ov_Slot_Key key)
    {
        // Looks at the first constraint on the slot, which must be a formula: Data_Of ends the
        // program for any other kind. The slot should also have been read before, since the
        // dependencies come from an evaluation.
        Ov_Constraint_Iterator constraints(object.Get_Slot(key));
        constraints.Start();
        Ov_Depends_Iterator reads(Formula_Constraint::Data_Of(constraints.Get()));
        std::vector<Ov_Slot_Key> keys;
        // The iterator has to be advanced once before its first Get, hence Next as the starting
        // step. A key can appear more than once, and it does not tell which object owns the slot.
        for (reads.Next(); !reads.Past_Last(); reads.Next())
            keys.push_back(reads.Get().Get_Key());
        return keys;
    }
    static std::int32_t Dependents(const Ov_Object& object, Ov_Slot_Key key)
    {
        // Counts entries on the slot, not distinct formulas: a formula that reads the slot at two
        // separate places counts twice.
        return Ov_Dependency_Iterator(object.Get_Slot(key)).Length();
    }
};

// [SECTION] Evaluation and dependencies

TEST_F(Formulas, AFormulaComputesWhenReadAndAgainOnlyAfterAChange)
{
    Ov_Object object = ROOT.Create("Summed");
    object.Add(A, 1).Add(B, 2).Add(RESULT, sum_formula);
    EXPECT_EQ(evaluations, 0) << "storing a formula computes nothing";
    EXPECT_EQ(object.Get(RESULT), 3);
    EXPECT_EQ(object.Get(RESULT), 3);
    EXPECT_EQ(evaluations, 1);
    // The change marks RESULT as out of date; the following Get does the work, 10 + 2 = 12.
    object.Set(A, 10);
    EXPECT_EQ(evaluations, 1) << "a change only invalidates";
    EXPECT_EQ(object.Get(RESULT), 12);
    EXPECT_EQ(evaluations, 2);
    object.Set(B, 2);
    EXPECT_EQ(object.Get(RESULT), 12);
    EXPECT_EQ(evaluations, 2) << "an equal value invalidates nothing";
    EXPECT_EQ(Dependencies(object, RESULT), (std::vector<Ov_Slot_Key>{A, B}));
}

TEST_F(Formulas, ReadsInAnotherOrderRePointTheNodesAndKeepBothDependencies)
{
    Ov_Object object = ROOT.Create("Ordered");
    object.Add(A, 1).Add(B, 2).Add(RESULT, ordered_sum);
    EXPECT_EQ(object.Get(RESULT), 3);
    // Flipping the switch alone would leave the stored 3 in place. Setting A to 5 forces the new
    // evaluation, which then reads in the other order and gives 5 + 2 = 7.
    b_first = true;
    object.Set(A, 5);
    EXPECT_EQ(object.Get(RESULT), 7);
    EXPECT_EQ(Dependencies(object, RESULT), (std::vector<Ov_Slot_Key>{B, A}));
    EXPECT_EQ(Dependents(object, A), 1);
    EXPECT_EQ(Dependents(object, B), 1);
    // Changing either slot must cause exactly one new evaluation, which shows that both
    // dependencies still work after changing places.
    for (Ov_Slot_Key changed : {A, B}) {
        int before = evaluations;
        object.Set(changed, static_cast<int>(object.Get(changed)) + 1);
        object.Get(RESULT);
        EXPECT_EQ(evaluations, before + 1) << changed;
    }
}

TEST_F(Formulas, ReEvaluationReusesTheDependencyNodesAndEntriesInPlace)
{
    Ov_Object object = ROOT.Create("Reused");
    object.Add(A, 1).Add(B, 2).Add(RESULT, sum_formula);
    object.Get(RESULT);
    // Collects the addresses of each node and of its entry in list order, so an equal result means
    // the same nodes, the same entries and the same order.
    auto nodes_and_entries = [&] {
        Ov_Constraint_Iterator constraints(object.Get_Slot(RESULT));
        constraints.Start();
        std::vector<const void*> seen;
        for (Ov_Dependency_Node* node = Formula_Constraint::Data_Of(constraints.Get())->First_Dependency(); node;
             node = node->next) {
            seen.push_back(node);
            seen.push_back(node->entry);
        }
        return seen;
    };
    // The baseline is taken after the first evaluation, since that is what creates the nodes.
    std::vector<const void*> first = nodes_and_entries();
    object.Set(A, 5).Set(B, 6);
    EXPECT_EQ(object.Get(RESULT), 11);
    EXPECT_EQ(nodes_and_entries(), first);
}

TEST_F(Formulas, ASlotNoLongerReadNoLongerInvalidatesTheFormula)
{
    Ov_Object object = ROOT.Create("Narrowing");
    object.Add(A, 1).Add(B, 2).Add(RESULT, a_maybe_b);
    EXPECT_EQ(object.Get(RESULT), 3);
    // B drops out at the next evaluation, which the change of A brings about. From then on B has
    // no dependents, and setting it to 100 neither runs the formula nor alters the 4.
    reads_b = false;
    object.Set(A, 4);
    EXPECT_EQ(object.Get(RESULT), 4);
    EXPECT_EQ(Dependencies(object, RESULT), (std::vector<Ov_Slot_Key>{A}));
    EXPECT_EQ(Dependents(object, B), 0);
    int before = evaluations;
    object.Set(B, 100);
    EXPECT_EQ(object.Get(RESULT), 4);
    EXPECT_EQ(evaluations, before);
}

TEST_F(Formulas, ASlotReadSeveralTimesInARowIsOneDependency)
{
    static Ov_Formula thrice([](Ov_Object& self) {
        ++evaluations;
        return static_cast<int>(self.Get(A)) + static_cast<int>(self.Get(A)) + static_cast<int>(self.Get(A));
    }, "a_thrice");
    Ov_Object object = ROOT.Create("Thrice");
    object.Add(A, 2).Add(RESULT, thrice);
    EXPECT_EQ(object.Get(RESULT), 6);
    // Reads directly after one another share a node. Reads of the same slot with another slot
    // between them do not, as source_a_b_a shows further down.
    EXPECT_EQ(Dependencies(object, RESULT), (std::vector<Ov_Slot_Key>{A}));
    object.Set(A, 3);
    EXPECT_EQ(object.Get(RESULT), 9);
    EXPECT_EQ(Dependents(object, A), 1);
}

TEST_F(Formulas, AReadWithFlagFourMakesNoDependency)
{
    static Ov_Formula peeks([](Ov_Object& self) {
        ++evaluations;
        return static_cast<int>(self.Get(A)) + static_cast<int>(self.Get(B, Ov_GET_NO_DEPENDENCY));
    }, "peeks_at_b");
    Ov_Object object = ROOT.Create("Peeking");
    object.Add(A, 1).Add(B, 2).Add(RESULT, peeks);
    EXPECT_EQ(object.Get(RESULT), 3);
    // The result stays at 1 + 2 = 3 although B is now 20, because nothing links B to the formula.
    // Such a read is suitable where a stale result is acceptable.
    object.Set(B, 20);
    EXPECT_EQ(object.Get(RESULT), 3);
    EXPECT_EQ(evaluations, 1);
    EXPECT_EQ(Dependencies(object, RESULT), (std::vector<Ov_Slot_Key>{A}));
}

TEST_F(Formulas, ADiamondRecomputesItsJoinOncePerChange)
{
    static int joins = 0;
    static Ov_Formula left([](Ov_Object& self) { return static_cast<int>(self.Get(A)) + 1; }, "diamond_left");
    static Ov_Formula right([](Ov_Object& self) { return static_cast<int>(self.Get(A)) * 2; }, "diamond_right");
    static Ov_Formula join([](Ov_Object& self) {
        ++joins;
        return static_cast<int>(self.Get(B)) + static_cast<int>(self.Get(C));
    }, "diamond_join");
    // This counter is local to the test, so the fixture does not reset it.
    joins = 0;
    Ov_Object object = ROOT.Create("Diamond");
    object.Add(A, 1).Add(B, left).Add(C, right).Add(D, join);
    EXPECT_EQ(object.Get(D), 4);
    // A reaches the join through both B and C, yet one change must run it once. The first read
    // above counted one join for A = 1, so the count keeps equal to a; for a = 2 the value is 3 +
    // 4 = 7.
    for (int a = 2; a < 5; ++a) {
        object.Set(A, a);
        EXPECT_EQ(object.Get(D), a + 1 + 2 * a);
        EXPECT_EQ(joins, a);
    }
    object.Get(D);
    object.Get(B);
    EXPECT_EQ(joins, 4) << "reading again without a change evaluates nothing";
}

TEST_F(Formulas, FormulasReadingFormulasOfOtherObjectsFollowTheirChanges)
{
    Ov_Object source = ROOT.Create("Chain_Source");
    source.Add(A, 3);
    Ov_Object middle = ROOT.Create("Chain_Middle");
    middle.Add(SOURCE, source).Add(A, source_a_doubled);
    Ov_Object last = ROOT.Create("Chain_Last");
    last.Add(SOURCE, middle).Add(RESULT, source_a_doubled);
    // The value doubles at each step: 3 in the source, 6 in the middle, 12 at the end.
    EXPECT_EQ(last.Get(RESULT), 12);
    source.Set(A, 5);
    EXPECT_EQ(last.Get(RESULT), 20);
    Ov_Object other = ROOT.Create("Chain_Other");
    other.Add(A, 1);
    // Replacing the source changes a slot the middle formula read, so the chain is computed again
    // from the new object: 1, 2, 4.
    middle.Set(SOURCE, other);
    EXPECT_EQ(last.Get(RESULT), 4);
    int before = evaluations;
    source.Set(A, 50);
    last.Get(RESULT);
    EXPECT_EQ(evaluations, before) << "the old source is no longer read";
}

// [SECTION] Failed reads

TEST_F(Formulas, ReadingAMissingSlotMakesTheFormulaInvalidAndAddingTheSlotRecomputesIt)
{
    Ov_Object object = ROOT.Create("Missing_C");
    object.Add(RESULT, reads_c);
    // The type is asked for instead of the value because Get on an invalid formula outside a
    // formula ends the program, as the next test shows.
    EXPECT_EQ(object.Get_Slot_Type(RESULT), Ov_INVALID_FORMULA_ERROR_TAG);
    EXPECT_EQ(object.Get_Slot(C).Get().Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG) << "the read left a slot record";
    // The record left behind by the failed read carries the dependency, so adding the slot reaches
    // the formula: 5 + 7 = 12.
    object.Add(C, 5);
    EXPECT_EQ(object.Get(RESULT), 12);
}

TEST_F(Formulas, ReadingAnInvalidFormulaOutsideAFormulaStops)
{
    Ov_Object object = ROOT.Create("Uninitialized");
    object.Add(RESULT, reads_c);
    // The message shows the number given to the key at registration, so the expected text is built
    // from the key instead of being written out.
    std::string slot = "<RESULT[" + std::to_string(RESULT.number) + "]>";
    EXPECT_OV_FATAL(object.Get(RESULT), ov_test::Fatal_Text_After("** Formula in slot is uninitialized  Object = "
                                                                   "<Uninitialized>, Slot = " + slot + ".\n"));
}

TEST_F(Formulas, AnInvalidFormulaMakesTheFormulasReadingItInvalid)
{
    Ov_Object object = ROOT.Create("Invalid_Chain");
    object.Add(A, reads_c).Add(RESULT, a_plus_one);
    // The failure travels up: C is missing, so A has no valid value, and so RESULT has none
    // either. Once C is 1, A becomes 8 and RESULT 9.
    EXPECT_EQ(object.Get_Slot_Type(RESULT), Ov_INVALID_FORMULA_ERROR_TAG);
    object.Add(C, 1);
    EXPECT_EQ(object.Get(RESULT), 9);
}

TEST_F(Formulas, ReadFlagsDecideWhatAFormulaSeesOfAMissingSlot)
{
    struct Case {
        int flags;
        int result;
    };
    // Asking for an error value alone lets the formula see the error and return -1. With the ZERO
    // flag, alone or added, the read gives ZERO and the result is 7. In none of the three cases
    // does the formula become invalid.
    for (Case c : {Case{Ov_GET_ERROR_VALUE, -1}, Case{Ov_GET_ERROR_VALUE | Ov_GET_ZERO, 7}, Case{Ov_GET_ZERO, 7}}) {
        // The flags must be in place before the Get below, which is when the formula runs.
        missing_read_flags = c.flags;
        Ov_Object object = ROOT.Create();
        object.Add(RESULT, reads_c);
        EXPECT_EQ(object.Get(RESULT), c.result) << "flags " << c.flags;
        object.Destroy();
    }
}

TEST_F(Formulas, ReadsOfTheNullObjectInsideAFormulaMakeItInvalid)
{
    Ov_Object object = ROOT.Create("Null_Source");
    object.Add(SOURCE, Ov_Object()).Add(RESULT, source_a_doubled);
    EXPECT_EQ(object.Get_Slot_Type(RESULT), Ov_INVALID_FORMULA_ERROR_TAG);
    Ov_Object source = ROOT.Create("Late_Source");
    source.Add(A, 21);
    // The read of SOURCE itself succeeded and was recorded before the null object was read, so
    // setting SOURCE is enough to make the formula run again: 2 * 21 = 42.
    object.Set(SOURCE, source);
    EXPECT_EQ(object.Get(RESULT), 42);
}

// [SECTION] Explicit sets, persistence and replacement

TEST_F(Formulas, AnExplicitSetRemovesOnlyFormulasItOverrides)
{
    struct Case {
        bool persistent;
        int set_flags;
        bool kept;
    };
    // Of the four combinations, just the plain formula with a plain set loses its constraint.
    // Either persistence or the keep flag is enough to save it.
    for (Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, Ov_SET_KEEP_CONSTRAINTS, true},
                   Case{true, Ov_SET_KEEP_CONSTRAINTS, true}}) {
        Ov_Object object = ROOT.Create();
        object.Add(A, 1).Add(B, 2);
        object.Add(RESULT, c.persistent ? a_plus_one.Persistent_Constraint() : a_plus_one.To_Constraint());
        EXPECT_EQ(object.Get(RESULT), 2);
        object.Set(RESULT, 100, c.set_flags);
        EXPECT_EQ(object.Get(RESULT), 100) << "the set value stands until a read slot changes";
        EXPECT_EQ(Ov_Constraint_Iterator(object.Get_Slot(RESULT)).Length(), c.kept ? 1 : 0);
        // This change tells the cases apart: a kept formula runs again and replaces the 100 with 5
        // + 1 = 6, while a removed one leaves 100 standing.
        object.Set(A, 5);
        EXPECT_EQ(object.Get(RESULT), c.kept ? 6 : 100) << "persistent " << c.persistent << " flags " << c.set_flags;
        // A removed formula must also take its entry off A, or A would go on notifying a
        // constraint that is gone.
        EXPECT_EQ(Dependents(object, A), c.kept ? 1 : 0);
        object.Destroy();
    }
}

TEST_F(Formulas, ANewFormulaReplacesAnOldOneUnlessTheOldIsPersistent)
{
    Ov_Object object = ROOT.Create("Replaced");
    object.Add(A, 1).Add(B, 2).Add(RESULT, a_plus_one);
    object.Set(RESULT, sum_formula);
    EXPECT_EQ(object.Get(RESULT), 3);
    EXPECT_EQ(Ov_Constraint_Iterator(object.Get_Slot(RESULT)).Length(), 1);
    object.Set(RESULT, a_plus_one.Persistent_Constraint());
    // The persistent a_plus_one stays when another formula is set, so the slot now holds two
    // constraints.
    object.Set(RESULT, sum_formula);
    EXPECT_EQ(Ov_Constraint_Iterator(object.Get_Slot(RESULT)).Length(), 2);
}

TEST_F(Formulas, APersistentInstanceGivesWayToAnotherInstanceOfItsPrototypeUnlessKept)
{
    Ov_Object object = ROOT.Create("Persistent_Instances");
    object.Add(A, 1);
    for (bool keep : {false, true}) {
        Formula_Constraint* prototype = a_plus_one.Persistent_Constraint(keep);
        // The slot serves as an argument for the calls below; none of the constraints is added to
        // it.
        Ov_Slot slot = object.Get_Slot(A);
        auto* first = static_cast<Formula_Constraint*>(prototype->Create(slot, slot));
        auto* second = static_cast<Formula_Constraint*>(prototype->Create(slot, slot));
        auto* below_first = static_cast<Formula_Constraint*>(first->Create(slot, slot));
        // When the answer is yes, the links change as well: below_first ends up under second, and
        // first is left without a prototype. With keep set, the links stay as Create made them.
        EXPECT_EQ(first->Is_Overridden_By(slot, second), !keep);
        EXPECT_EQ(below_first->Get_Prototype(), keep ? static_cast<Ov_Constraint*>(first) : second);
        EXPECT_TRUE(second->Is_Instance_Of(prototype));
        EXPECT_EQ(first->Get_Prototype(), keep ? prototype : nullptr);
        // These constraints were never put on a slot, so the test ends them itself with a null
        // slot. Instances come before the constraint they were made from, and the prototype goes
        // last.
        for (Formula_Constraint* constraint : {below_first, first, second, prototype})
            constraint->Removed(Ov_Slot());
    }
}

TEST_F(Formulas, AFormulaThatSetsItsOwnSlotKeepsThatValue)
{
    static Ov_Formula sets_itself([](Ov_Object& self) {
        ++evaluations;
        self.Set(RESULT, static_cast<int>(self.Get(A)) * 10);
        // This result is dropped because the formula has already set its slot: with A = 2 the slot
        // holds 20, not -1.
        return -1;
    }, "sets_itself");
    Ov_Object object = ROOT.Create("Self_Setting");
    object.Add(A, 2).Add(RESULT, sets_itself);
    EXPECT_EQ(object.Get(RESULT), 20);
    object.Set(A, 3);
    EXPECT_EQ(object.Get(RESULT), 30);
    // Setting its own slot must not make the formula run again, so there is one evaluation for
    // each of the two values of A.
    EXPECT_EQ(evaluations, 2);
}

TEST_F(Formulas, AFormulaThatOnlyNotesAChangeMakesValidationTellDependentsOfAnInPlaceChange)
{
    static Ov_Formula touches([](Ov_Object& self) {
        self.Get(A);
        self.Note_Changed(RESULT);
        // The 99 never reaches the slot. Noting the change counts as having produced the value, so
        // the 5 stored earlier stays.
        return 99;
    }, "touches_itself");
    Ov_Object object = ROOT.Create("Touching");
    object.Add(A, 1).Add(RESULT, 5);
    Test_Constraint watcher;
    object.Get_Slot(RESULT).Add_Dependency(&watcher);
    object.Set(RESULT, touches);
    // Clears what setting the formula may have logged, so that the log shows the effect of the Get
    // alone.
    watcher.log.clear();
    EXPECT_EQ(object.Get(RESULT), 5) << "the value stays; the formula changed it in place";
    EXPECT_EQ(watcher.log, (std::vector<std::string>{"Changed"}));
    // The slot still refers to the watcher, a local that goes out of scope before the object does,
    // so the object is destroyed while the watcher is alive.
    object.Destroy();
}

TEST_F(Formulas, AnInactiveFormulaIgnoresChangesOfWhatItRead)
{
    Ov_Object object = ROOT.Create("Inactive");
    Formula_Constraint* formula = a_plus_one.To_Constraint();
    object.Add(A, 1).Add(RESULT, formula);
    EXPECT_EQ(object.Get(RESULT), 2);
    formula->Set_Flags(formula->Get_Flags() | Ov_FORMULA_INACTIVE);
    // The formula misses this change and keeps 1 + 1 = 2 instead of 8.
    object.Set(A, 7);
    EXPECT_EQ(object.Get(RESULT), 2);
    // This clears all of the flags, not just the inactive one. The test then makes a fresh change
    // rather than counting on the missed one: 8 + 1 = 9.
    formula->Set_Flags(0);
    object.Set(A, 8);
    EXPECT_EQ(object.Get(RESULT), 9);
}

TEST_F(Formulas, AFormulaAlreadyComputingASlotIsRefusedOnASecondSlot)
{
    // It would be freed on leaving either slot while the other still held it.
    Ov_Object object = ROOT.Create("Twice");
    Formula_Constraint* formula = a_plus_one.To_Constraint();
    object.Add(A, 1).Add(RESULT, formula);
    std::string slot = "<B[" + std::to_string(B.number) + "]>";
    EXPECT_OV_FATAL(object.Add(B, formula),
                    ov_test::Fatal_Text_After("** ** Constraint that computes a slot already added to another slot.\n  Object = "
                                              "<Twice>, Slot = " + slot + ".\n"));
}

TEST_F(Formulas, AFormulaTakenOffItsSlotWhileItRunsIsFreedAfterwards)
{
    static Ov_Formula overrides_itself([](Ov_Object& self) {
        // Flag 4 makes the set an explicit one, which removes this formula.
        self.Set(RESULT, 55, Ov_GET_NO_DEPENDENCY);
        // This read happens after the formula has lost its slot. It must leave no dependency on A,
        // and the returned 1 must not replace the 55.
        return static_cast<int>(self.Get(A));
    }, "overrides_itself");
    Ov_Object object = ROOT.Create("Self_Removing");
    object.Add(A, 1).Add(RESULT, overrides_itself);
    EXPECT_EQ(object.Get(RESULT), 55);
    EXPECT_EQ(Ov_Constraint_Iterator(object.Get_Slot(RESULT)).Length(), 0);
    EXPECT_EQ(Dependents(object, A), 0);
}

TEST_F(Formulas, FormulasReadingEachOtherInACycleEndWhenTheirValuesStopChanging)
{
    // Each gives the other's value, ZERO while that one is not computed yet: the second
    // evaluation of the cycle reads the first's value as it stands and changes nothing.
    static Ov_Formula mirror_b([](Ov_Object& self) { return static_cast<int>(self.Get(B, 3)); }, "mirror_b");
    static Ov_Formula mirror_a([](Ov_Object& self) { return static_cast<int>(self.Get(A, 3)); }, "mirror_a");
    Ov_Object object = ROOT.Create("Cycle");
    object.Add(A, mirror_b).Add(B, mirror_a);
    EXPECT_EQ(object.Get(A), 0);
    EXPECT_EQ(object.Get(B), 0);
    // The plain set removes mirror_b from A, which opens the cycle: A holds 4, and mirror_a copies
    // it into B.
    object.Set(A, 4);
    EXPECT_EQ(object.Get(B), 4);
}

// [SECTION] Instances, copies and slot events

TEST_F(Formulas, InstancesAndCopiesComputeTheFormulaFromTheirOwnSlots)
{
    Ov_Object prototype = ROOT.Create("Formula_Proto");
    prototype.Add(A, 1).Add(RESULT, a_plus_one);
    Ov_Object instance = prototype.Create("Formula_Instance");
    // Setting A on the instance affects the instance's own formula, 10 + 1 = 11, while the
    // prototype goes on computing 2 from its own A.
    instance.Set(A, 10);
    EXPECT_EQ(instance.Get(RESULT), 11);
    EXPECT_EQ(prototype.Get(RESULT), 2);
    Ov_Object copy = instance.Copy("Formula_Copy");
    copy.Set(A, 20);
    EXPECT_EQ(copy.Get(RESULT), 21);
    EXPECT_EQ(instance.Get(RESULT), 11);

    Ov_Constraint_Iterator on_prototype(prototype.Get_Slot(RESULT));
    Ov_Constraint_Iterator on_instance(instance.Get_Slot(RESULT));
    Ov_Constraint_Iterator on_copy(copy.Get_Slot(RESULT));
    on_prototype.Start();
    on_instance.Start();
    on_copy.Start();
    // The instance's constraint is made from the prototype's. The copy's constraint has that same
    // parent, not the constraint of the instance it was copied from.
    EXPECT_EQ(on_instance.Get()->Get_Prototype(), on_prototype.Get());
    EXPECT_EQ(on_copy.Get()->Get_Prototype(), on_prototype.Get()) << "a copy is a sibling";
    EXPECT_TRUE(on_copy.Get()->Is_Instance_Of(on_prototype.Get()));
    EXPECT_STREQ(on_copy.Get()->Get_Name(), "a_plus_one");
    // Destroying a prototype destroys its instances too, so a handle to an instance must be
    // checked before further use.
    prototype.Destroy();
    EXPECT_FALSE(instance.Is_Valid());
}

TEST_F(Formulas, AComputedSlotOfAnInstanceStaysInheritedOnlyWhileWhatItReadsIs)
{
    Ov_Object prototype = ROOT.Create("Event_Proto");
    prototype.Add(A, 1).Add(RESULT, a_plus_one);
    Ov_Object instance = prototype.Create("Event_Instance");
    EXPECT_EQ(instance.Get(RESULT), 2);
    // The slot counts as inherited even though its value is computed, because the A it depends on
    // is inherited.
    EXPECT_TRUE(instance.Is_Slot_Inherited(RESULT));
    // Nothing sets RESULT directly here. A local A is enough to make the computed value the
    // instance's own, 4 + 1 = 5.
    instance.Set(A, 4);
    EXPECT_FALSE(instance.Is_Slot_Inherited(RESULT));
    EXPECT_EQ(instance.Get(RESULT), 5);
}

TEST_F(Formulas, AReadSlotThatGoesAwayIsSkippedByTheIterator)
{
    static Ov_Formula b_plus_source_a([](Ov_Object& self) {
        return static_cast<int>(self.Get(B)) + static_cast<int>(self.Get_Object(SOURCE).Get(A));
    }, "b_plus_source_a");
    Ov_Object source = ROOT.Create("Going_Source");
    source.Add(A, 4);
    Ov_Object object = ROOT.Create("Left_Behind");
    object.Add(B, 1).Add(SOURCE, source).Add(RESULT, b_plus_source_a);
    EXPECT_EQ(object.Get(RESULT), 5);
    // The formula had read three slots. The one on the destroyed object drops out of the list,
    // while B and SOURCE on the reader remain.
    source.Destroy();
    EXPECT_EQ(Dependencies(object, RESULT), (std::vector<Ov_Slot_Key>{B, SOURCE}));
    object.Set(B, 2);
    EXPECT_EQ(object.Get_Slot_Type(RESULT), Ov_INVALID_FORMULA_ERROR_TAG) << "the destroyed source reads as null";
}

// Reads the source's A, B and A again, with SOURCE before each: two nodes on A. A missing
// slot counts 0.
Ov_Formula source_a_b_a([](Ov_Object& self) {
    ++evaluations;
    // SOURCE is fetched again for each key, which puts a different slot between the reads and
    // gives SOURCE three nodes of its own.
    auto read = [&self](Ov_Slot_Key key) {
        const Ov_Value& value = self.Get_Object(SOURCE).Get(key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
        return value.Get_Tag() == Ov_ZERO_TAG ? 0 : static_cast<int>(value);
    };
    // Separate statements fix the order as A, B, A, which the expected dependency lists rely on.
    int sum = read(A);
    sum += read(B);
    return sum + read(A);
}, "source_a_b_a");

TEST_F(Formulas, ASlotThatManyFormulasReadAtTwoPlacesLosesTheRightNodeOfEach)
{
    Ov_Object source = ROOT.Create("Widely_Read");
    source.Add(A, 1).Add(B, 10);
    std::vector<Ov_Object> readers;
    for (int i = 0; i < 200; ++i) {
        Ov_Object reader = ROOT.Create("Reader");
        reader.Add(SOURCE, source).Add(RESULT, source_a_b_a);
        EXPECT_EQ(reader.Get(RESULT), 12);
        readers.push_back(reader);
    }
    const std::vector<Ov_Slot_Key> all_reads{SOURCE, A, SOURCE, B, SOURCE, A};
    EXPECT_EQ(Dependencies(readers[0], RESULT), all_reads);
    // Each of the 200 readers holds two entries on A.
    EXPECT_EQ(Dependents(source, A), 400);

    // Taking one entry off the slot from outside clears that node alone: the first read of
    // A stays and still makes the formula follow A.
    Ov_Constraint_Iterator constraints(readers[7].Get_Slot(RESULT));
    constraints.Start();
    Ov_Dependency_Node* last_a = Formula_Constraint::Data_Of(constraints.Get())->First_Dependency();
    // Five steps from the first of the six nodes lead to the last one, the second read of A.
    for (int i = 0; i < 5; ++i)
        last_a = last_a->next;
    source.Get_Slot(A).Remove_Dependency(last_a->entry);
    EXPECT_EQ(Dependencies(readers[7], RESULT), (std::vector<Ov_Slot_Key>{SOURCE, A, SOURCE, B, SOURCE}));
    EXPECT_EQ(Dependencies(readers[8], RESULT), all_reads);
    // Reader 7 must follow this change through its one remaining node on A. The new result is 2 +
    // 10 + 2 = 14.
    source.Set(A, 2);
    evaluations = 0;
    for (const Ov_Object& reader : readers)
        EXPECT_EQ(reader.Get(RESULT), 14);
    // Readers with two entries on A are notified twice but must still be evaluated once.
    EXPECT_EQ(evaluations, 200);

    // The slot going away clears both nodes of every formula; B still reaches them all.
    source.Remove_Slot(A);
    // Both A nodes are gone and the other four keep their order, so SOURCE now appears twice in a
    // row; merging of repeats happens while reading, not on removal.
    EXPECT_EQ(Dependencies(readers[0], RESULT), (std::vector<Ov_Slot_Key>{SOURCE, SOURCE, B, SOURCE}));
    EXPECT_EQ(Dependencies(readers[7], RESULT), (std::vector<Ov_Slot_Key>{SOURCE, SOURCE, B, SOURCE}));
    // The missing A counts 0 in both places, so the result is 0 + 20 + 0 = 20.
    source.Set(B, 20);
    evaluations = 0;
    for (const Ov_Object& reader : readers)
        EXPECT_EQ(reader.Get(RESULT), 20);
    EXPECT_EQ(evaluations, 200);
}

// The sum of A over the objects listed in SOURCE; a missing A counts 0.
Ov_Formula sum_of_sources_a([](Ov_Object& self) {
    ++evaluations;
    int sum = 0;
    Ov_Value_List sources = self.Get(SOURCE);
    for (sources.Start(); !sources.Past_Last(); sources.Next()) {
        // The flags turn a missing A into ZERO. Without them, one object lacking the slot would
        // make the whole formula invalid.
        const Ov_Value& a = Ov_Object(sources.Get()).Get(A, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
        sum += a.Get_Tag() == Ov_ZERO_TAG ? 0 : static_cast<int>(a);
    }
    return sum;
}, "sum_of_sources_a");

TEST_F(Formulas, AFormulaReadingManySlotsLosesEachAsItGoesInEitherOrder)
{
    std::vector<Ov_Object> sources;
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (int i = 0; i < 150; ++i) {
        sources.push_back(ROOT.Create("Summed_Source"));
        sources.back().Add(A, 1);
        list.Add(sources.back().To_Wrapper());
    }
    Ov_Object reader = ROOT.Create("Summing");
    reader.Add(SOURCE, list.To_Wrapper()).Add(RESULT, sum_of_sources_a);
    EXPECT_EQ(reader.Get(RESULT), 150);
    // The objects whose A the formula still reads, in read order.
    auto owners_read = [&reader] {
        Ov_Constraint_Iterator constraints(reader.Get_Slot(RESULT));
        constraints.Start();
        Ov_Depends_Iterator reads(Formula_Constraint::Data_Of(constraints.Get()));
        std::vector<Ov_Object> owners;
        for (reads.Next(); !reads.Past_Last(); reads.Next())
            if (reads.Get().Get_Key() == A)
                owners.push_back(reads.Get().Get_Owner());
        return owners;
    };
    // The range includes first and excludes last, so (0, 100) means the first hundred sources.
    auto sources_from = [&sources](std::size_t first, std::size_t last) {
        return std::vector<Ov_Object>(sources.begin() + std::ptrdiff_t(first), sources.begin() + std::ptrdiff_t(last));
    };
    // Last read first.
    for (std::size_t i = 150; i-- > 100;)
        sources[i].Remove_Slot(A);
    // The list is inspected before RESULT is read again, because a new evaluation would record the
    // missing slots once more and hide what the removals did.
    EXPECT_EQ(owners_read(), sources_from(0, 100));
    sources[5].Set(A, 3);
    // Of the 100 sources that still have A, 99 hold 1 and one holds 3, which makes 102.
    EXPECT_EQ(reader.Get(RESULT), 102);
    // Read again, the missing slots included (a slot added there later is followed); now
    // first read first.
    EXPECT_EQ(owners_read(), sources_from(0, 150));
    for (std::size_t i = 0; i < 50; ++i)
        sources[i].Remove_Slot(A);
    EXPECT_EQ(owners_read(), sources_from(50, 150));
    sources[60].Set(A, 5);
    // Sources 50 to 99 still have A: 49 of them hold 1 and number 60 holds 5, which makes 54.
    EXPECT_EQ(reader.Get(RESULT), 54);
    // Source 120 lost its A earlier, but the formula has read the missing slot since then, so
    // adding it is noticed: 54 + 7 = 61.
    sources[120].Add(A, 7);
    EXPECT_EQ(reader.Get(RESULT), 61);
}

// [SECTION] Kinds, data and names

Ov_Wrapper* Text_Wrapper(Ov_Object&)
{
    return Ov_String("wrapped").To_Wrapper();
}
void* Some_Pointer(Ov_Object&)
{
    // Any address that stays put will do, since the test compares pointers and follows none.
    return &evaluations;
}
long Long_Five(Ov_Object&)
{
    return 5;
}
bool Truth(Ov_Object&)
{
    return true;
}
float Half(Ov_Object&)
{
    return 0.5f;
}
double Third(Ov_Object&)
{
    return 1.0 / 3;
}
char Letter(Ov_Object&)
{
    return 'k';
}
char* Mutable_Text(Ov_Object&)
{
    // Static because the returned pointer must stay valid after the function ends.
    static char text[] = "mutable";
    return text;
}
const char* Fixed_Text(Ov_Object&)
{
    return "fixed";
}
Ov_Generic_Procedure* A_Procedure(Ov_Object&)
{
    // The cast just supplies an address of the right type. A function must be cast back to its
    // real type before it is called, and nothing here calls this one.
    return reinterpret_cast<Ov_Generic_Procedure*>(&Truth);
}
Ov_Value Error_Value(Ov_Object&)
{
    // A formula may return an error value, but the slot does not store it under that tag: the
    // table below expects Ov_NO_VALUE_TAG.
    return Ov_Value(0, Ov_MISSING_SLOT_ERROR_TAG);
}
const Ov_Value& Slot_A(Ov_Object& self)
{
    // The result takes the tag of whatever A holds, which is an int in the test below.
    return self.Get(A);
}

TEST_F(Formulas, EachKindOfResultIsStoredWithItsTag)
{
    struct Case {
        Ov_Formula formula;
        Ov_ID_Tag tag;
    };
    const Case cases[] = {
        {Ov_Formula(Text_Wrapper, "kind_wrapper"), Ov_STRING_TAG},
        {Ov_Formula(Some_Pointer, "kind_pointer"), Ov_VOID_POINTER_TAG},
        {Ov_Formula(Sum_Of_A_And_B, "kind_int"), Ov_INT_TAG},
        {Ov_Formula(Long_Five, "kind_long"), Ov_LONG_TAG},
        {Ov_Formula(Truth, "kind_bool"), Ov_BOOL_TAG},
        {Ov_Formula(Half, "kind_float"), Ov_FLOAT_TAG},
        {Ov_Formula(Third, "kind_double"), Ov_DOUBLE_TAG},
        {Ov_Formula(Letter, "kind_char"), Ov_CHAR_TAG},
        {Ov_Formula(Mutable_Text, "kind_text"), Ov_STRING_TAG},
        {Ov_Formula(Fixed_Text, "kind_const_text"), Ov_STRING_TAG},
        {Ov_Formula(A_Procedure, "kind_procedure"), Ov_PROCEDURE_TAG},
        {Ov_Formula(Error_Value, "kind_value"), Ov_NO_VALUE_TAG},
        {Ov_Formula(Slot_A, "kind_value_reference"), Ov_INT_TAG},
    };
    Ov_Object object = ROOT.Create("Kinds");
    object.Add(A, 1).Add(B, 2);
    for (const Case& c : cases) {
        // The first round has to create RESULT, which the flag allows. Later rounds replace the
        // formula of the round before.
        object.Set(RESULT, c.formula, Ov_SET_MAY_CREATE);
        EXPECT_EQ(object.Get(RESULT).Get_Tag(), c.tag) << c.formula.Get_Name();
        // Evaluating the formula directly must give the same tag and value as reading it through
        // the slot.
        Ov_Value evaluated = c.formula.Evaluate(object);
        EXPECT_EQ(evaluated.Get_Tag(), c.tag) << c.formula.Get_Name();
        EXPECT_FALSE(evaluated != object.Get(RESULT)) << c.formula.Get_Name();
    }
    object.Set(RESULT, Ov_Formula(Mutable_Text, "text_again"));
    EXPECT_EQ(object.Get(RESULT), "mutable");
}

TEST_F(Formulas, DataSetOnAFormulaReachesTheProcedureOfEveryConstraintMadeAfterwards)
{
    // Not static: the data set below must not outlive the test.
    Ov_Formula data_length([](Ov_Object&) {
        // The data comes from the context of the running evaluation, so this works only inside a
        // formula. A constraint without data gives an invalid string and thus -1.
        Ov_String data{Ov_Value(Ov_Current_Context->Get_Data())};
        return data.Is_Valid() ? static_cast<int>(std::string(static_cast<const char*>(data)).size()) : -1;
    }, "data_length");
    Ov_Object object = ROOT.Create("With_Data");
    // This constraint is made before the data is set and keeps having none, even though it is
    // first evaluated afterwards.
    object.Add(A, data_length);
    Ov_Formula copy(data_length);
    // The data is set through the copy, yet the constraint made next from data_length gets it:
    // "four" has 4 characters.
    copy.Set_Data(Ov_String("four").To_Wrapper());
    object.Add(B, data_length);
    EXPECT_EQ(object.Get(A), -1);
    EXPECT_EQ(object.Get(B), 4) << "copies of a formula share their data";
}

TEST_F(Formulas, AFormulaIsRegisteredUnderItsNameAndNarrowingOtherConstraintsStops)
{
    EXPECT_EQ(Ov_Item_With_Debug_Name("sum_of_a_and_b"), &sum_formula);
    EXPECT_EQ(sum_formula.Get_Tag(), Formula_Constraint::Type_Tag());
    EXPECT_STREQ(Ov_Type_Name_Of(Formula_Constraint::Type_Tag()), "Formula_Constraint");
    Test_Constraint other;
    // Holds_Type answers the question without stopping the program, so it suits code that does not
    // know the kind of constraint; Data_Of is for constraints known to be formulas.
    EXPECT_FALSE(Formula_Constraint::Holds_Type(&other));
    EXPECT_OV_FATAL(Formula_Constraint::Data_Of(&other),
                    ov_test::Fatal_Text("Constraint narrowed to Formula type is not a Formula."));
}

}  // namespace
