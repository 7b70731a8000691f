// Destruction in awkward arrangements: members of a destroyed object that destroy one
// another, demons that destroy what is already being destroyed, demons that keep or
// re-attach the object being destroyed, and demon queues that an object left.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Object_Iterators.h"

namespace {

// How many times each object's destroy demon ran, by name, and what the demon does
// besides counting.
std::map<std::string, int> destroyed;
std::function<void(const Ov_Object&)> on_destroy;

class Destruction : public Object_Test {
protected:
    Destruction()
    {
        destroyed.clear();
        on_destroy = nullptr;
        Ov_Demon_Set demons = ROOT.Get_Demons().Copy();
        demons.Set_Object_Demon(Ov_DESTROY_DEMON, [](const Ov_Object& object) {
            ++destroyed[object.Get_Name()];
            if (on_destroy)
                on_destroy(object);
        });
        base.Set_Demons(demons);
    }
    ~Destruction() override { on_destroy = nullptr; }

    Ov_Slot_Key HELD = Ov_Register_Slot_Name("HELD");
    Ov_Object base = ROOT.Create("Counted");
};

// One arrangement: what it builds from the base, giving the object then destroyed followed
// by every object whose destruction must follow (each exactly once), and keeping objects
// that stay in `bystanders`.
struct Arrangement {
    const char* what;
    std::function<std::vector<Ov_Object>(const Ov_Object& base, Ov_Slot_Key held, std::vector<Ov_Object>& bystanders)>
        build;
};

// A group whose parts are a prototype and its instance, the instance also held in the
// slot of a keeper that stays. The part added last is destroyed first.
std::vector<Ov_Object> Group_Of_Prototype_And_Instance(const Ov_Object& base, Ov_Slot_Key held,
                                                       std::vector<Ov_Object>& bystanders, bool instance_last)
{
    Ov_Object group = base.Create("Group");
    Ov_Object proto = base.Create("Part_Proto");
    Ov_Object instance = proto.Create("Part_Instance");
    if (instance_last)
        group.Add_Part(proto).Add_Part(instance);
    else
        group.Add_Part(instance).Add_Part(proto);
    bystanders.push_back(base.Create("Keeper").Add(held, instance));
    return {group, proto, instance};
}

// A prototype and its instance, whose destroy demon destroys the prototype; the instance
// or the prototype is destroyed.
std::vector<Ov_Object> Instance_Destroying_Its_Prototype(const Ov_Object& base, bool instance_destroyed)
{
    Ov_Object proto = base.Create("Proto");
    Ov_Object instance = proto.Create("Instance");
    on_destroy = [](const Ov_Object& object) {
        if (object.Get_Name() == std::string("Instance"))
            object.Get_Prototype().Destroy();
    };
    if (instance_destroyed)
        return {instance, proto};
    return {proto, instance};
}

TEST_F(Destruction, EveryObjectOfAnArrangementIsDestroyedOnceAndTheProgramGoesOn)
{
    const Arrangement arrangements[] = {
        {"a group whose parts are a prototype and, added after it, its instance, also held in a slot",
         [](const Ov_Object& base, Ov_Slot_Key held, std::vector<Ov_Object>& bystanders) {
             return Group_Of_Prototype_And_Instance(base, held, bystanders, true);
         }},
        {"the same with the instance added first, so that the prototype is destroyed first",
         [](const Ov_Object& base, Ov_Slot_Key held, std::vector<Ov_Object>& bystanders) {
             return Group_Of_Prototype_And_Instance(base, held, bystanders, false);
         }},
        {"a prototype whose newer instance holds an older instance as a part",
         [](const Ov_Object& base, Ov_Slot_Key, std::vector<Ov_Object>&) {
             Ov_Object proto = base.Create("Proto");
             Ov_Object older = proto.Create("Older");
             Ov_Object newer = proto.Create("Newer");
             newer.Add_Part(older);
             return std::vector<Ov_Object>{proto, older, newer};
         }},
        {"a prototype whose instance's destroy demon destroys the prototype being destroyed",
         [](const Ov_Object& base, Ov_Slot_Key, std::vector<Ov_Object>&) {
             return Instance_Destroying_Its_Prototype(base, false);
         }},
        {"an instance whose destroy demon destroys its prototype",
         [](const Ov_Object& base, Ov_Slot_Key, std::vector<Ov_Object>&) {
             return Instance_Destroying_Its_Prototype(base, true);
         }},
        {"an instance whose part is its own prototype",
         [](const Ov_Object& base, Ov_Slot_Key, std::vector<Ov_Object>&) {
             Ov_Object proto = base.Create("Proto");
             Ov_Object instance = proto.Create("Instance");
             instance.Add_Part(proto);
             return std::vector<Ov_Object>{instance, proto};
         }},
    };
    for (const Arrangement& arrangement : arrangements) {
        SCOPED_TRACE(arrangement.what);
        destroyed.clear();
        std::vector<Ov_Object> bystanders;
        std::vector<Ov_Object> held = arrangement.build(base, HELD, bystanders);
        Ov_Object doomed = held.front();
        doomed.Destroy();
        on_destroy = nullptr;
        for (const Ov_Object& object : held) {
            EXPECT_FALSE(object.Is_Valid()) << object.Get_Name();
            EXPECT_EQ(destroyed[object.Get_Name()], 1) << object.Get_Name();
        }
        for (Ov_Object& keeper : bystanders) {
            EXPECT_FALSE(keeper.Get_Object(HELD).Is_Valid());
            keeper.Destroy();
        }
    }
}

TEST_F(Destruction, ADestroyDemonThatKeepsItsObjectLeavesTheKeeperADestroyedObject)
{
    Ov_Object keeper = base.Create("Keeper");
    on_destroy = [&](const Ov_Object& object) {
        if (object.Get_Name() == std::string("Kept"))
            keeper.Set(HELD, object, Ov_SET_MAY_CREATE);
    };
    // The test's handle is the only one: the object goes with it, and the demon then runs.
    base.Create("Kept").Destroy();
    Ov_Object kept = keeper.Get_Object(HELD);
    EXPECT_TRUE(kept.Get_Data());
    EXPECT_FALSE(kept.Is_Valid());
    EXPECT_EQ(destroyed["Kept"], 1);
    keeper.Destroy();  // lets go of the destroyed record quietly
}

TEST_F(Destruction, ADestroyDemonCannotMakeItsObjectAPartOfALiveGroup)
{
    Ov_Object group = base.Create("Group");
    on_destroy = [&](const Ov_Object& object) {
        if (std::string(object.Get_Name()).starts_with("Joining"))
            group.Add_Part(object);
    };
    Ov_Object joining = base.Create("Joining");
    Ov_Object other_handle = joining;
    joining.Destroy();
    base.Create("Joining_Alone").Destroy();
    EXPECT_EQ(Ov_Part_Iterator(group).Length(), 0);
    EXPECT_FALSE(other_handle.Get_Data()->Owner());
    on_destroy = nullptr;
    group.Destroy();
    EXPECT_EQ(destroyed["Group"], 1);
    EXPECT_EQ(destroyed["Joining"], 1);
}

std::map<std::string, int> changes;

void Record_Change(Ov_Slot slot)
{
    ++changes[slot.Get_Owner().Get_Name()];
}

TEST_F(Destruction, AnObjectMovedToAnotherQueueTakesItsQueuedDemonsAlong)
{
    changes.clear();
    Ov_Demon_Set demons = base.Get_Demons();
    demons.Set_Slot_Demon(2, Record_Change, Ov_DEMON_ON_CHANGE);
    Ov_Demon_Queue first, second;
    Ov_Object moving = base.Create("Moving");
    moving.Set_Queue(first).Set_Default_Demon_Bits(1 | 2).Add(HELD, 1);
    Ov_Object staying = base.Create("Staying");
    staying.Set_Queue(first).Set_Default_Demon_Bits(1 | 2).Add(HELD, 1);
    moving.Set_Queue(second);
    EXPECT_FALSE(second.Empty());
    moving.Destroy();
    first.Invoke();
    second.Invoke();
    EXPECT_EQ(changes["Moving"], 0);
    EXPECT_EQ(changes["Staying"], 1);
    EXPECT_TRUE(first.Empty());
    EXPECT_TRUE(second.Empty());
}

}  // namespace
