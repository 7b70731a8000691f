// Web constraints: initialization on the first read of an output, the change queue with
// old values, validation, changes made by the web itself, instancing and copying, and
// taking a web down.

#include <string>
#include <utility>
#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Web_Kind.h"
#include "objects/Web_Constraint.h"

namespace {

// Two kinds of web are built here from plain lambdas: one keeps SUM and EXTRA in step with X and
// Y, the other copies X and Y into each other. A typical test puts a web on a carrier slot, reads
// the carrier so that the web is initialized and knows its inputs, sets an input, which queues a
// change, and then reads an output, which has the web validate. The lambdas capture nothing and
// report through the file's counters and string list, so the checks depend on the fixture
// resetting that state first.
const Ov_Slot_Key X = Ov_Register_Slot_Name("X");
const Ov_Slot_Key Y = Ov_Register_Slot_Name("Y");
const Ov_Slot_Key Z = Ov_Register_Slot_Name("Z");
const Ov_Slot_Key SUM = Ov_Register_Slot_Name("SUM");
const Ov_Slot_Key EXTRA = Ov_Register_Slot_Name("EXTRA");
const Ov_Slot_Key SUM_WEB = Ov_Register_Slot_Name("SUM_WEB");
const Ov_Slot_Key MIRROR_WEB = Ov_Register_Slot_Name("MIRROR_WEB");

// Also stored in SUM_WEB by the sum web, so reading a carrier tells which initialization of the
// running test served it.
int initializations = 0;
int validations = 0;
// One line per change validate saw: the slot's name and its old value ("none" without one).
std::vector<std::string> changes_seen;
bool read_z = false;  // whether the sum web's procedures read Z without declaring it

std::string Describe(const Ov_Web_Change_Iterator& change)
{
    const Ov_Value& old = change.Get_Old_Value();
    return std::string(Ov_Get_Slot_Name(change.Get_Slot().Get_Key())) + " " +
           (old.Get_Tag() == Ov_NO_VALUE_TAG ? std::string("none") : std::to_string(static_cast<int>(old)));
}

// Runs inside the sum web's procedures, where a slot it reads becomes an input of the web even if
// setup never named it.
int Sum_Of(const Ov_Object& self)
{
    int sum = static_cast<int>(self.Get(X)) + static_cast<int>(self.Get(Y));
    if (read_z)
        sum += static_cast<int>(self.Get(Z, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
    return sum;
}

// SUM (and EXTRA, one more) follow X + Y; the carrier SUM_WEB counts initializations.
const Ov_Web_Kind sum_web(
    [](Ov_Slot slot) { return slot.Get_Key() == SUM_WEB; },
    [](Ov_Slot demanded, Ov_Web_Setup setup) {
        ++initializations;
        Ov_Object self = demanded.Get_Owner();
        setup.Add_Input(self, X);
        setup.Add_Input(self, Y);
        setup.Add_Output(self, SUM);
        setup.Add_Output(self, EXTRA);
        // A summing object starts with X, Y and SUM_WEB only, so the first initialization has to
        // be allowed to create SUM and EXTRA. The validate procedure sets them without the flag
        // because they exist by then.
        self.Set(SUM, Sum_Of(self), Ov_SET_MAY_CREATE);
        self.Set(EXTRA, Sum_Of(self) + 1, Ov_SET_MAY_CREATE);
        self.Set(SUM_WEB, initializations);
    },
    [](Ov_Web_Change_Iterator changes) {
        ++validations;
        for (changes.Start(); !changes.Past_Last(); changes.Next())
            changes_seen.push_back(Describe(changes));
        // The loop left the iterator past the last change, where there is no slot to ask for an
        // owner, so it goes back to the first one.
        changes.Start();
        Ov_Object self = changes.Get_Slot().Get_Owner();
        // Both outputs are computed afresh from the current inputs, so the result does not depend
        // on how many changes were queued or in what order.
        self.Set(SUM, Sum_Of(self));
        self.Set(EXTRA, Sum_Of(self) + 1);
    });

// X and Y both ways: the newest change is copied into the other slot.
const Ov_Web_Kind mirror_web(
    [](Ov_Slot slot) { return slot.Get_Key() == MIRROR_WEB; },
    [](Ov_Slot demanded, Ov_Web_Setup setup) {
        Ov_Object self = demanded.Get_Owner();
        for (Ov_Slot_Key key : {X, Y}) {
            setup.Add_Input(self, key);
            setup.Add_Output(self, key);
        }
        // At initialization X wins: with X 1 and Y 0, both end up 1.
        self.Set(Y, self.Get(X));
        self.Set(MIRROR_WEB, true);
    },
    [](Ov_Web_Change_Iterator changes) {
        ++validations;
        // The last change is the newest. If X went from 1 to 5, the changed slot is X and Y is set
        // to 5.
        changes.End();
        Ov_Slot changed = changes.Get_Slot();
        changed.Get_Owner().Set(changed.Get_Key() == X ? Y : X, changed.Get());
    });

class Webs : public Object_Test {
protected:
    // The test framework builds a new fixture for each test, so counts and recorded changes do not
    // carry over from one test to the next.
    Webs()
    {
        initializations = validations = 0;
        changes_seen.clear();
        read_z = false;
    }

    // An object with X 1 and Y 2 and a sum web on it, not read yet.
    static Ov_Object Summing(const char* name)
    {
        Ov_Object object = ROOT.Create(name);
        object.Add(X, 1).Add(Y, 2).Add(SUM_WEB, sum_web.To_Constraint());
        return object;
    }
    // Looks at the first constraint on the slot only and gives null when that one is not a web, so
    // a web listed behind another constraint is not found.
    static Web_Constraint* Web_On(const Ov_Object& object, Ov_Slot_Key key)
    {
        Ov_Constraint_Iterator constraints(object.Get_Slot(key));
        constraints.Start();
        return Web_Constraint::Holds_Type(constraints.Get()) ? static_cast<Web_Constraint*>(constraints.Get())
                                                              : nullptr;
    }
    static std::int32_t Dependents(const Ov_Object& object, Ov_Slot_Key key)
    {
        return Ov_Dependency_Iterator(object.Get_Slot(key)).Length();
    }
};

TEST_F(Webs, TheFirstReadOfTheCarrierInitializesTheWebOnce)
{
    Ov_Object object = Summing("Summing");
    // Adding the constraint runs no procedure; the web waits for the first read.
    EXPECT_EQ(initializations, 0);
    EXPECT_EQ(object.Get(SUM_WEB), 1);
    EXPECT_EQ(object.Get(SUM), 3);
    EXPECT_EQ(object.Get(EXTRA), 4);
    EXPECT_EQ(object.Get(SUM_WEB), 1);
    EXPECT_EQ(initializations, 1);
    // Setting SUM and EXTRA during initialization did not count as a change to validate.
    EXPECT_EQ(validations, 0);
    Web_Constraint* web = Web_On(object, SUM_WEB);
    ASSERT_NE(web, nullptr);
    EXPECT_STREQ(web->Get_Name(), "*WEB*");
    EXPECT_STREQ(Ov_Type_Name_Of(web->Get_Tag()), "Web_Constraint");
    EXPECT_TRUE(web->Is_Valid());
}

TEST_F(Webs, SettingAnInputToTheSameValueQueuesNothing)
{
    Ov_Object object = Summing("Same_Value");
    // Read for its effect alone: it initializes the web, which makes X and Y its inputs before the
    // set below.
    object.Get(SUM_WEB);
    object.Set(X, 1);
    EXPECT_TRUE(Web_On(object, SUM_WEB)->Is_Valid());
    EXPECT_EQ(object.Get(SUM), 3);
    EXPECT_EQ(validations, 0);
}

TEST_F(Webs, TwoChangedInputsReachValidateAsTwoEventsOldestFirstWithTheirOldValues)
{
    Ov_Object object = Summing("Two_Changes");
    object.Get(SUM_WEB);
    // Y is set before X, the reverse of the order in which setup declares them, so the expected
    // list shows that events follow the order of the sets.
    object.Set(Y, 20);
    object.Set(X, 10);
    EXPECT_FALSE(Web_On(object, SUM_WEB)->Is_Valid());
    EXPECT_EQ(object.Get(SUM), 30);
    EXPECT_EQ(object.Get(EXTRA), 31);
    // One validation handles both events and sets both outputs, so reading EXTRA after SUM does
    // not start another.
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(changes_seen, (std::vector<std::string>{"Y 2", "X 1"}));
}

TEST_F(Webs, AnInputChangedTwiceBeforeAReadIsValidatedInBetween)
{
    Ov_Object object = Summing("Twice");
    object.Get(SUM_WEB);
    object.Set(X, 5);
    object.Set(X, 6);
    // Nothing has been read yet: the second set of X made the web validate the pending change
    // first. Each event thus keeps its own old value, 1 and then 5.
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(object.Get(SUM), 8);
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(changes_seen, (std::vector<std::string>{"X 1", "X 5"}));
}

TEST_F(Webs, OutputsTheWebSetsDoNotInvalidateItAgain)
{
    Ov_Object object = ROOT.Create("Mirrored");
    object.Add(X, 1).Add(Y, 0).Add(MIRROR_WEB, mirror_web.To_Constraint());
    EXPECT_EQ(object.Get(MIRROR_WEB), true);
    EXPECT_EQ(object.Get(Y), 1);
    object.Set(X, 5);
    EXPECT_EQ(object.Get(Y), 5);
    EXPECT_EQ(object.Get(X), 5);
    EXPECT_TRUE(Web_On(object, MIRROR_WEB)->Is_Valid());
    object.Set(Y, 9);
    EXPECT_EQ(object.Get(X), 9);
    EXPECT_EQ(object.Get(Y), 9);
    // One validation for each of the two outside sets. The web's own write to the opposite slot,
    // which is also an input, queued nothing.
    EXPECT_EQ(validations, 2);
}

TEST_F(Webs, ASlotReadByTheWebsProceduresBecomesAnInput)
{
    read_z = true;
    Ov_Object object = Summing("Reading_Z");
    // Z has to be there before the carrier is read, because initialization already adds it: 1 + 2
    // + 100 is 103.
    object.Add(Z, 100);
    object.Get(SUM_WEB);
    EXPECT_EQ(object.Get(SUM), 103);
    EXPECT_EQ(Dependents(object, Z), 1);
    object.Set(Z, 200);
    EXPECT_EQ(object.Get(SUM), 203);
    EXPECT_EQ(changes_seen, (std::vector<std::string>{"Z 100"}));
}

TEST_F(Webs, TheChangeIteratorWalksBothWaysAndAnInPlaceChangeHasNoOldValue)
{
    // Static so that the lambdas below can use these without a capture.
    static std::vector<std::string> backwards;
    static int length = 0;
    static const Ov_Web_Kind walking(
        [](Ov_Slot slot) { return slot.Get_Key() == SUM_WEB; },
        [](Ov_Slot demanded, Ov_Web_Setup setup) {
            Ov_Object self = demanded.Get_Owner();
            setup.Add_Input(self, X);
            setup.Add_Input(self, Y);
            setup.Add_Input(self, Z);
            self.Set(SUM_WEB, 0);
        },
        [](Ov_Web_Change_Iterator changes) {
            length = changes.Length();
            // Stepping back from a fresh iterator lands on the newest change, so no call to End is
            // needed before this loop.
            for (changes.Prev(); !changes.Past_First(); changes.Prev())
                backwards.push_back(Describe(changes));
            changes.End();
            changes.Get_Slot().Get_Owner().Set(SUM_WEB, length);
        });
    // The fixture does not know this list, so it is emptied here in case the test runs more than
    // once in a process.
    backwards.clear();
    Ov_Object object = ROOT.Create("Walked");
    object.Add(X, 1).Add(Y, 2).Add(Z, 3).Add(SUM_WEB, walking.To_Constraint());
    object.Get(SUM_WEB);
    // Note_Changed reports Y as changed without giving it a new value, so its event has no old one
    // to show.
    object.Set(Z, 30).Set(X, 10).Note_Changed(Y);
    EXPECT_EQ(object.Get(SUM_WEB), 3);
    EXPECT_EQ(backwards, (std::vector<std::string>{"Y none", "X 1", "Z 3"}));
    // The read above used up the queue, so this iterator has nothing to walk and yields an invalid
    // slot and no value.
    Ov_Web_Change_Iterator none(Web_On(object, SUM_WEB));
    none.Start();
    EXPECT_TRUE(none.Past_Last());
    EXPECT_FALSE(none.Get_Slot().Is_Valid());
    EXPECT_EQ(none.Get_Old_Value().Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Webs, InstancesAndCopiesGetAWebOfTheirOwnOnTheCarrierOnly)
{
    Ov_Object prototype = Summing("Web_Proto");
    prototype.Get(SUM_WEB);
    Ov_Object instance = prototype.Create("Web_Instance");
    Web_Constraint* proto_web = Web_On(prototype, SUM_WEB);
    Web_Constraint* instance_web = Web_On(instance, SUM_WEB);
    ASSERT_NE(instance_web, nullptr);
    EXPECT_NE(instance_web, proto_web);
    EXPECT_EQ(instance_web->Get_Prototype(), proto_web);
    EXPECT_TRUE(instance_web->Is_Instance_Of(proto_web));
    EXPECT_FALSE(proto_web->Is_Instance_Of(instance_web));
    instance.Set(X, 100);
    // The instance's own X 100 plus the Y 2 it inherits; the prototype's sum stays 3.
    EXPECT_EQ(instance.Get(SUM), 102);
    EXPECT_EQ(prototype.Get(SUM), 3);
    EXPECT_EQ(Web_On(instance, SUM), instance_web);

    Ov_Object copy = instance.Copy("Web_Copy");
    Web_Constraint* copy_web = Web_On(copy, SUM_WEB);
    ASSERT_NE(copy_web, nullptr);
    EXPECT_EQ(copy_web->Get_Prototype(), proto_web) << "a copy is a sibling";
    copy.Set(Y, 50);
    EXPECT_EQ(copy.Get(SUM), 150);
    EXPECT_EQ(instance.Get(SUM), 102);
    // One each for the prototype, the instance and the copy.
    EXPECT_EQ(initializations, 3);
}

TEST_F(Webs, TakingTheWebOffItsCarrierTakesItOffEverySlot)
{
    Ov_Object object = Summing("Taken_Down");
    object.Get(SUM_WEB);
    Ov_Slot carrier = object.Get_Slot(SUM_WEB);
    carrier.Remove_Constraint(carrier.Get_Data()->Constraint_Entry_Of(Web_On(object, SUM_WEB)));
    EXPECT_EQ(Dependents(object, X), 0);
    EXPECT_EQ(Dependents(object, Y), 0);
    EXPECT_EQ(Ov_Constraint_Iterator(object.Get_Slot(SUM)).Length(), 0);
    object.Set(X, 7);
    // Without the web SUM is a plain value: it keeps 1 + 2 although X is now 7.
    EXPECT_EQ(object.Get(SUM), 3);
}

TEST_F(Webs, AWebTakenDownLeavesTheOtherDependentsOfItsInputs)
{
    Ov_Object object = ROOT.Create("Shared_Inputs");
    Test_Constraint older, newer;
    object.Add(X, 1).Add(Y, 2);
    // One dependent is added before the web reads X and one after, so the web's entry lies between
    // them and its removal must leave both neighbours linked.
    object.Get_Slot(X).Add_Dependency(&older);
    object.Add(SUM_WEB, sum_web.To_Constraint());
    object.Get(SUM_WEB);
    object.Get_Slot(X).Add_Dependency(&newer);
    ASSERT_EQ(Dependents(object, X), 3);
    Ov_Slot carrier = object.Get_Slot(SUM_WEB);
    carrier.Remove_Constraint(carrier.Get_Data()->Constraint_Entry_Of(Web_On(object, SUM_WEB)));
    Ov_Dependency_Iterator dependents(object.Get_Slot(X));
    std::vector<Ov_Constraint*> left;
    for (dependents.Start(); !dependents.Past_Last(); dependents.Next())
        left.push_back(dependents.Get());
    EXPECT_EQ(left, (std::vector<Ov_Constraint*>{&newer, &older}));
    EXPECT_EQ(Dependents(object, Y), 0);
    // X still lists the two local constraints, so the object has to go before they leave scope.
    object.Destroy();
}

TEST_F(Webs, AnOutputTakenOffTheWebWhileItInvalidatesItsOutputsIsPassedOver)
{
    Ov_Object object = Summing("Shrinking");
    object.Get(SUM_WEB);
    Web_Constraint* web = Web_On(object, SUM_WEB);
    // The outputs are walked newest first: EXTRA, then SUM. Invalidating EXTRA tells its
    // dependent, which takes the web off SUM before the walk gets there.
    Test_Constraint watcher;
    watcher.on_told = [&](Ov_Slot) {
        Ov_Slot sum = object.Get_Slot(SUM);
        // Once the web is off SUM there is no entry to find, so being told again does nothing.
        if (Ov_Constraint_Entry* entry = sum.Get_Data()->Constraint_Entry_Of(web))
            sum.Remove_Constraint(entry);
    };
    object.Get_Slot(EXTRA).Add_Dependency(&watcher);
    object.Set(X, 10);
    EXPECT_EQ(object.Get(EXTRA), 13);
    // Validation computes 10 + 2 and sets SUM although the web had been taken off it.
    EXPECT_EQ(object.Get(SUM), 12) << "set by the web again, which made it an output again";
    object.Destroy();
}

TEST_F(Webs, AWebWhoseSlotsAllGoAwayIsDestroyed)
{
    // Under the leak checker: destroying the object takes every port, and the web with them.
    Ov_Object object = Summing("Gone");
    object.Get(SUM_WEB);
    Ov_Object instance = object.Create();
    instance.Get(SUM);
    object.Destroy();
    // Destroying the prototype destroyed its instance too, so the webs of both had to go.
    EXPECT_FALSE(instance.Is_Valid());
}

}  // namespace
