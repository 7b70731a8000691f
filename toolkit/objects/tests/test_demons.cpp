// Demons: object and part demons at once, slot demons through the shared queue with their
// once-per-slot and once-per-object bits, prevention, shutdown and reset, and a queue that
// survives demons destroying what they were called for.

#include <string>
#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Demon_Queue_internal.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Slot_Data.h"

namespace {

// What the demons did, in order. It lives outside the fixture because the demons are plain
// functions with no access to the test object; the fixture clears it, so tests sharing a process
// do not see each other's entries.
std::vector<std::string> ran;

std::string Name_Of_Owner(Ov_Slot slot)
{
    Ov_Object owner = slot.Get_Owner();
    return owner.Get_Data() ? owner.Get_Name() : "(no owner)";
}

void Change_Demon(Ov_Slot slot)
{
    ran.push_back("change " + Name_Of_Owner(slot) + " " + Ov_Get_Slot_Name(slot.Get_Key()));
}

void Once_Demon(Ov_Slot slot)
{
    ran.push_back("once " + Name_Of_Owner(slot) + " " + Ov_Get_Slot_Name(slot.Get_Key()));
}

// The members declared below are initialised before the constructor's body runs, so proto and the
// slot keys are ready when the body gives proto its demons. The base class has started the object
// system before that, which ROOT.Create needs.
class Demons : public Object_Test {
protected:
    Demons()
    {
        ran.clear();
        // A prototype whose slots A and B are watched on change by bit 2 (per slot) and by
        // bit 4 (once per object).
        Ov_Demon_Set demons = ROOT.Get_Demons().Copy();
        // These go into a copy of ROOT's set, so ROOT itself keeps its own demons. The copy still
        // has ROOT's validation demon on bit 1.
        demons.Set_Slot_Demon(2, Change_Demon, Ov_DEMON_ON_CHANGE);
        demons.Set_Slot_Demon(4, Once_Demon, Ov_DEMON_ON_CHANGE | Ov_DEMON_ONCE_PER_OBJECT);
        // New slots of proto's instances get bits 1 and 2, so Change_Demon watches them from the
        // start. The entry for bit 4 is in the set but stays idle until a test turns that bit on.
        proto.Set_Demons(demons).Set_Default_Demon_Bits(1 | 2);
    }

    Ov_Slot_Key A = Ov_Register_Slot_Name("A");
    Ov_Slot_Key B = Ov_Register_Slot_Name("B");
    Ov_Object proto = ROOT.Create("Watched");
};

TEST_F(Demons, AWatchedSlotSetTwiceQueuesItsChangeDemonOnce)
{
    Ov_Object object = proto.Create("W");
    // Add already counts as a change and queues the demon. The Set that follows finds bit 2 marked
    // as queued on the slot and adds no second entry, hence one line in ran for two changes.
    object.Add(A, 1).Set(A, 2);
    EXPECT_FALSE(object.Get_Queue().Empty());
    object.Validate();
    EXPECT_EQ(ran, (std::vector<std::string>{"change W A"}));
    EXPECT_TRUE(object.Get_Queue().Empty());
    object.Set(A, 3);  // the bits were cleared when the demon ran
    object.Validate();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(Demons, AOncePerObjectDemonRunsOnceWithTheFirstSlot)
{
    Ov_Object object = proto.Create("W");
    // W was made while the default was 1 | 2 and keeps those bits; Once, made after this line,
    // gets bit 4 alone.
    proto.Set_Default_Demon_Bits(4);
    Ov_Object once = proto.Create("Once");
    // B queues the once-per-object demon, and A then finds it queued for this object and adds
    // nothing, so the demon reports B. Validating Once also runs W's entry, because both objects
    // use the same queue.
    once.Add(B, 1).Add(A, 1);
    object.Add(A, 1);
    once.Validate();
    EXPECT_EQ(ran, (std::vector<std::string>{"once Once B", "change W A"}));
}

TEST_F(Demons, GetRunsPendingDemonsUnlessInvocationIsPrevented)
{
    Ov_Object object = proto.Create("W");
    object.Add(A, 1);
    Ov_Demon_Queue queue = object.Get_Queue();
    {
        Ov_Prevent_Invoke_Guard prevented(queue);
        // A read under prevention still answers the value but leaves the entry waiting; the same
        // read after the guard has gone runs it.
        EXPECT_EQ(object.Get(A), 1);
        EXPECT_TRUE(ran.empty());
    }
    EXPECT_EQ(object.Get(A), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"change W A"}));
}

TEST_F(Demons, AnObjectWhoseDemonsAreOffQueuesNothing)
{
    Ov_Object object = proto.Create("Quiet");
    object.Invoke_Demons(false);
    EXPECT_FALSE(object.Get_Invoke_Demons());
    object.Add(A, 1).Set(A, 2);
    EXPECT_TRUE(object.Get_Queue().Empty());
    // Instances of an object whose demons are off start with them off.
    EXPECT_FALSE(object.Create().Get_Invoke_Demons());
}

TEST_F(Demons, DemonsRunFirstInFirstOutAndThoseTheyQueueRunInTheSameRun)
{
    // A demon is a plain function pointer, so its lambda can capture nothing and reaches the
    // test's local object through a static pointer. The pointer is assigned afresh below on each
    // run of the test, since a static is initialised just once per process.
    static Ov_Object* chained = nullptr;
    Ov_Object first = proto.Create("First");
    Ov_Object second = proto.Create("Second");
    chained = &second;
    // Get_Demons without Copy gives the set that proto's instances share, so a demon added here
    // also works for First and Second, which already exist.
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Slot_Demon(8, [](Ov_Slot slot) {
        ran.push_back("chain " + Name_Of_Owner(slot));
        chained->Set(Ov_Get_Slot_Key("B"), 2);
    }, Ov_DEMON_ON_CHANGE);
    first.Add(B, 1);
    // Add queues Change_Demon for A under bit 2; with bit 8 then set on the slot, Set queues the
    // chaining demon behind it. When that demon sets B of Second, the entry from Second's own Add
    // is still waiting, so B is reported once.
    first.Add(A, 1).Set_Demon_Bits(A, 8).Set(A, 2);
    second.Add(B, 1);
    first.Validate();
    EXPECT_EQ(ran, (std::vector<std::string>{"change First B", "change First A", "chain First", "change Second B"}));
}

TEST_F(Demons, DemonsRunUnderTheDefaultContextWhateverContextInvokesThem)
{
    // A context that passes reads and writes on to the default one but has its own tag, so the tag
    // a demon records tells which context was current while it ran.
    struct Foreign_Context : Ov_Slot_Access_Context {
        Ov_ID_Tag Get_Tag() override { return 0x3FFF; }
        const Ov_Value& Get(const Ov_Object& o, Ov_Slot_Key k, int f) override { return Ov_Default_Context.Get(o, k, f); }
        void Set(const Ov_Object& o, Ov_Slot_Key k, const Ov_Value& v, int f) override { Ov_Default_Context.Set(o, k, v, f); }
        void Note_Changed(const Ov_Object&, Ov_Slot_Key) override {}
        void Note_Unchanged(const Ov_Object&, Ov_Slot_Key) override {}
        const Ov_Value& Raise_Get_Error(const Ov_Value& e, const Ov_Object&, Ov_Slot_Key, int, const char*) override { return e; }
        Ov_Wrapper* Get_Data() override { return nullptr; }
        void Set_Data(Ov_Wrapper*) override {}
    } foreign;
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Slot_Demon(2, [](Ov_Slot) { ran.push_back(std::to_string(Ov_Current_Context->Get_Tag())); },
                          Ov_DEMON_ON_CHANGE);
    Ov_Object object = proto.Create("W");
    object.Add(A, 1);
    {
        Ov_Context_Scope scope(&foreign);
        // This read runs the queue while foreign is current. The demon must record the default
        // context's tag, 0, and not 16383 (0x3FFF), and foreign must be current again once the
        // read returns.
        object.Get(A);
        EXPECT_EQ(Ov_Current_Context, &foreign);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"0"}));
}

TEST_F(Demons, DestroyingAnObjectDropsItsEntriesAndRunsItsDestroyDemonAfterTheRestOfTheQueue)
{
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, [](const Ov_Object& object) { ran.push_back("destroy " + std::string(object.Get_Name())); });
    Ov_Object doomed = proto.Create("Doomed");
    Ov_Object other = proto.Create("Other");
    doomed.Add(A, 1);
    other.Add(A, 1);
    // Nothing else here runs the queue: Destroy does it. Doomed's own change entry is dropped
    // first, then Other's runs, and the destroy demon comes last, while the object can still give
    // its name.
    doomed.Destroy();
    EXPECT_EQ(ran, (std::vector<std::string>{"change Other A", "destroy Doomed"}));
}

TEST_F(Demons, ADemonThatDestroysItsObjectAndQueuesAnotherOnTheEmptiedQueueLosesNoDemon)
{
    // The running entry's memory goes back to the pool only after its demon returns, so
    // the entry queued meanwhile never takes its place unrun.
    static Ov_Object* doomed = nullptr;
    static Ov_Object* survivor = nullptr;
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Slot_Demon(8, [](Ov_Slot) {
        ran.push_back("destroyer");
        doomed->Destroy();
        survivor->Set(Ov_Get_Slot_Key("B"), 2);
    }, Ov_DEMON_ON_CHANGE);
    Ov_Object first = proto.Create("Doomed");
    Ov_Object second = proto.Create("Survivor");
    doomed = &first;
    survivor = &second;
    second.Add(B, 1);
    // Runs the entry from the Add above and so clears its queued bit; otherwise the Set inside the
    // destroyer would find the bit marked and queue nothing new.
    second.Validate();
    ran.clear();
    first.Set_Default_Demon_Bits(8).Add(A, 1);
    first.Get_Queue().Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"destroyer", "change Survivor B"}));
    EXPECT_TRUE(second.Get_Queue().Empty());
}

// A long queue drops the entries of what goes away without looking for them: the run skips
// them, a slot made again at the same address keeps its own entry, and moving an object's
// entries to another queue passes the dropped ones over.
TEST_F(Demons, ALongQueueLosesTheEntriesOfWhatGoesAwayAndKeepsTheOrderOfTheRest)
{
    static Ov_Object* victim = nullptr;
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Slot_Demon(8, [](Ov_Slot slot) {
        ran.push_back("destroyer " + Name_Of_Owner(slot));
        victim->Destroy();
    }, Ov_DEMON_ON_CHANGE);
    Ov_Demon_Queue queue;
    Ov_Demon_Queue other;
    std::vector<Ov_Object> objects;
    for (int i = 0; i < 40; ++i) {
        objects.push_back(proto.Create(("W" + std::to_string(i)).c_str()));
        objects.back().Set_Queue(queue);
    }
    // Taken after the last push_back, because growth of the vector would move the handles and
    // leave the pointer dangling.
    victim = &objects[30];
    // W1 gets bit 8 alone, so it reports as destroyer and not as change. Its demon runs second and
    // destroys W30, whose entry is still waiting behind it.
    objects[1].Set_Default_Demon_Bits(8);
    Ov_Object again;
    {
        // Reads would run the queue: it waits until everything is in place.
        Ov_Prevent_Invoke_Guard waiting(queue);
        for (Ov_Object& object : objects)
            object.Add(A, 1);
        ASSERT_GE(queue.Get_Data()->waiting, 40u);
        objects[3].Destroy();
        objects[7].Remove_Slot(A);
        // Noted before W10 goes, so the check below can tell whether Again's slot took the same
        // memory. That is the hard case: a dropped entry and a live one then name the same
        // address.
        Ov_Slot_Data* gone = objects[10].Get_Slot(A).Get_Data();
        objects[10].Destroy();
        again = proto.Create("Again");
        again.Set_Queue(queue).Add(A, 1);
        EXPECT_EQ(again.Get_Slot(A).Get_Data(), gone) << "the slot's address was not taken again: a weaker test";
        objects[20].Set_Queue(other);
        objects[21].Destroy();
        EXPECT_GT(Ov_Stale_Demon_Entries(queue.Get_Data()), 0u);
    }
    queue.Invoke();
    other.Invoke();

    std::vector<std::string> expected;
    // Of the 40 objects, W1 reports as destroyer, and W3, W7, W10, W21 and W30 lost their entries,
    // while W20 moved to the other queue. That leaves 33 change lines and one destroyer line, then
    // Again, which was queued last, and W20 from the queue invoked second.
    for (int i = 0; i < 40; ++i) {
        if (i == 1)
            expected.push_back("destroyer W1");
        else if (i != 3 && i != 7 && i != 10 && i != 20 && i != 21 && i != 30)
            expected.push_back("change W" + std::to_string(i) + " A");
    }
    expected.push_back("change Again A");
    expected.push_back("change W20 A");
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(Ov_Stale_Demon_Entries(queue.Get_Data()), 0u);
    EXPECT_TRUE(queue.Get_Data()->entries.empty());
    // W3, W10, W21 and W30 are destroyed already, and Is_Valid passes their handles over.
    for (Ov_Object& object : objects)
        if (object.Is_Valid())
            object.Destroy();
    again.Destroy();
}

TEST_F(Demons, ShutdownStopsTheQueueAndResetEmptiesIt)
{
    Ov_Object object = proto.Create("W");
    Ov_Demon_Queue queue;  // a queue of its own, so ROOT's stays as it is
    object.Set_Queue(queue);
    object.Add(A, 1);
    queue.Prevent_Invoke();
    queue.Reset();  // empties it and lifts the prevention
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.Get_Data()->prevention_counter, 0);
    EXPECT_EQ(object.Get_Slot(A).Get_Data()->queued_demon_bits, 0);
    object.Set(A, 2);  // queued again: the bits were cleared
    queue.Shutdown();
    // The entry queued by the Set above still waits in the stopped queue, but a read no longer
    // runs it.
    object.Get(A);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(queue.Enqueue(Change_Demon, 2, object.Get_Slot(A).Get_Data()));
    object.Destroy();  // its entry leaves the stopped queue with it
    EXPECT_TRUE(queue.Empty());
}

TEST_F(Demons, AResetFromARunningDemonLeavesTheQueueUsable)
{
    static Ov_Demon_Queue* queue = nullptr;
    Ov_Demon_Queue own;
    queue = &own;
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Slot_Demon(8, [](Ov_Slot) {
        ran.push_back("resetting");
        queue->Reset();
    }, Ov_DEMON_ON_CHANGE);
    Ov_Object object = proto.Create("W");
    object.Set_Queue(own).Set_Default_Demon_Bits(8 | 2);
    object.Add(A, 1).Add(B, 1);  // the reset in A's run drops both of B's demons
    own.Invoke();
    // Reset zeroes the counter in the middle of Invoke. It has to be 0 again when Invoke returns,
    // or the second Invoke below would be held back.
    EXPECT_EQ(own.Get_Data()->prevention_counter, 0);
    object.Set(B, 2);
    own.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"change W A", "resetting", "change W B", "resetting"}));
}

TEST_F(Demons, TheDefaultInvalidateDemonValidatesTheSlotAtTheNextRun)
{
    Test_Constraint constraint;
    constraint.supplies = true;
    constraint.supplied = 3;
    constraint.overridden = false;
    Ov_Object object = ROOT.Create("Eager");
    Ov_Slot slot = object.Add(A, 0).Get_Slot(A);
    slot.Add_Constraint(&constraint);
    slot.Invalidate(&constraint);
    // Invalidating asks the constraint for nothing yet. Validate runs the queued demon, which
    // fetches the value and takes gets from 0 to 1; the constraint's 3 then replaces the 0 the
    // slot was added with.
    EXPECT_EQ(constraint.gets, 0);
    object.Validate();
    EXPECT_EQ(constraint.gets, 1);
    EXPECT_EQ(slot.Get(), 3);
}

TEST_F(Demons, CreateAndCopyDemonsRunOnThePartsFirstAndPartDemonsHearOfAttachAndDetach)
{
    Ov_Demon_Set demons = proto.Get_Demons();
    demons.Set_Object_Demon(Ov_CREATE_DEMON, [](const Ov_Object& o) { ran.push_back("create " + std::string(o.Get_Name())); });
    demons.Set_Object_Demon(Ov_COPY_DEMON, [](const Ov_Object& o) { ran.push_back("copy " + std::string(o.Get_Name())); });
    demons.Set_Part_Demon(Ov_OWNER_SIDE_PART_DEMON, [](const Ov_Object& self, const Ov_Object& old_part, const Ov_Object& new_part) {
        ran.push_back("owner " + std::string(self.Get_Name()) + " " + (old_part.Get_Data() ? "old" : "-") + " " +
                      (new_part.Get_Data() ? new_part.Get_Name() : "-"));
    });
    demons.Set_Part_Demon(Ov_PART_SIDE_PART_DEMON, [](const Ov_Object& self, const Ov_Object& old_owner, const Ov_Object& new_owner) {
        ran.push_back("part " + std::string(self.Get_Name()) + " " + (old_owner.Get_Data() ? old_owner.Get_Name() : "-") +
                      " " + (new_owner.Get_Data() ? new_owner.Get_Name() : "-"));
    });
    Ov_Object owner = proto.Create("Owner");
    Ov_Object part = proto.Create("Part");
    owner.Add_Part(part);
    Ov_Object instance = owner.Create("Instance");
    Ov_Object copy = owner.Copy("Copy");
    owner.Remove_Part(part);
    std::vector<std::string> expected{"create Owner", "create Part", "owner Owner - Part", "part Part - Owner"};
    // The first four entries come from making Owner and Part and joining them, and have fixed
    // names. The other six include generated names for the parts of the instance and the copy, so
    // those are compared by their beginning: rfind(text, 0) == 0 means "starts with".
    std::vector<std::string> rest(ran.begin() + 4, ran.end());
    ran.resize(4);
    EXPECT_EQ(ran, expected);
    ASSERT_EQ(rest.size(), 6u);
    EXPECT_EQ(rest[0].rfind("create Part_", 0), 0u) << rest[0];
    EXPECT_EQ(rest[1], "create Instance");
    EXPECT_EQ(rest[2].rfind("copy Watched_", 0), 0u) << rest[2];  // a copy is named after its prototype
    EXPECT_EQ(rest[3], "copy Copy");
    // Joining tells the owner first and then the part; removal tells them the other way round.
    // Parts made along with an instance or a copy bring no such calls, as the six entries show.
    EXPECT_EQ(rest[4], "part Part Owner -");
    EXPECT_EQ(rest[5], "owner Owner old -");
}

TEST(DemonSets, SetSlotDemonReplacesTheEntriesOfItsBitInBothLists)
{
    Ov_Demon_Set set;
    Ov_Demon_Set_Data* data = set.Get_Data();
    EXPECT_EQ(data->invalidate_list.count, 1);  // the default validation, bit 1
    EXPECT_EQ(data->invalidate_list.entries[0].procedure, Ov_Validate_Slot_Demon);
    set.Set_Slot_Demon(2, Change_Demon, Ov_DEMON_ON_CHANGE | Ov_DEMON_ON_INVALIDATE | Ov_DEMON_ONCE_PER_OBJECT);
    EXPECT_EQ(data->change_list.count, 1);
    EXPECT_EQ(data->invalidate_list.count, 2);
    EXPECT_EQ(data->change_list.entries[0].once_per_object, 1);
    // Setting bit 2 again for changes alone also takes its old entry out of the invalidate list,
    // which falls from 2 back to the default validation.
    set.Set_Slot_Demon(2, Once_Demon, Ov_DEMON_ON_CHANGE);
    EXPECT_EQ(data->change_list.count, 1);
    EXPECT_EQ(data->change_list.entries[0].procedure, Once_Demon);
    EXPECT_EQ(data->invalidate_list.count, 1);
    // Copied before the create demon is set, so the copy must not see it, while the slot demons
    // set earlier come along.
    Ov_Demon_Set copy = set.Copy();
    set.Set_Object_Demon(Ov_CREATE_DEMON, [](const Ov_Object&) {});
    // A demon given under the number 7 is not kept, and asking for it answers null.
    set.Set_Object_Demon(7, [](const Ov_Object&) {});
    EXPECT_EQ(copy.Get_Object_Demon(Ov_CREATE_DEMON), nullptr);
    EXPECT_EQ(set.Get_Object_Demon(7), nullptr);
    EXPECT_EQ(copy.Get_Data()->change_list.entries[0].procedure, Once_Demon);
}

TEST(DemonSets, SetTypeCheckGrowsTheTableWithEmptyEntries)
{
    Ov_Demon_Set set;
    Ov_Type_Check check = [](const Ov_Value&) -> const char* { return nullptr; };
    set.Set_Type_Check(3, check);
    // Type numbers count from 1, so a check for type 3 needs a table of 3. Types 1 and 2 get null
    // entries, and asking for type 4, past the end, also answers null.
    EXPECT_EQ(set.Get_Data()->type_checks.size(), 3u);
    EXPECT_EQ(set.Get_Data()->Type_Check_At(1), nullptr);
    EXPECT_EQ(set.Get_Data()->Type_Check_At(2), nullptr);
    EXPECT_EQ(set.Get_Data()->Type_Check_At(3), check);
    EXPECT_EQ(set.Get_Data()->Type_Check_At(4), nullptr);
}

TEST(DemonSets, ASixthDemonInOneListStopsTheProgram)
{
    Ov_Demon_Set set;
    // Bits 2, 4, 8, 16 and 32 fill the five places. The default validation on bit 1 is in the
    // invalidate list and takes none of them, so bit 64 is the sixth.
    for (std::uint16_t bit = 2; bit <= 32; bit *= 2)
        set.Set_Slot_Demon(bit, Change_Demon, Ov_DEMON_ON_CHANGE);
    EXPECT_EQ(set.Get_Data()->change_list.count, 5);
    EXPECT_OV_FATAL(set.Set_Slot_Demon(64, Change_Demon, Ov_DEMON_ON_CHANGE),
                    ov_test::Fatal_Text("** Set_Slot_Demon: a slot demon list holds at most 5 demons."));
}

}  // namespace
