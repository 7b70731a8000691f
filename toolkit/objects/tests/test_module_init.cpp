// The module initializer registry: the run order of initializers and cleanups, the
// toolkit's modules of equal priority, and the object system's own module.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System_Module.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Handler.h"

namespace {

// The log shared by all the procedures below. They take no arguments, so they can reach it only as
// a global; Test_List::Run empties it before each run.
std::vector<std::string> modules_ran;

// Initialize and cleanup procedures that write the module's name, one pair per name
// (a procedure takes no arguments).
template <int N>
struct Module {
    // There is one name per N, not per entry. Two entries of one list need different numbers, or
    // both would log the name set last.
    static inline std::string name;
    static void Initialize() { modules_ran.push_back(name); }
    static void Cleanup() { modules_ran.push_back("~" + name); }
};

// The caller need not keep the returned entry: constructing it puts it in the list, and the list's
// destructor deletes it. Without a cleanup the entry gets a null procedure.
template <int N>
Ov_Module_Init_Entry* Add(Ov_Module_Init_List& list, const char* name, float priority, bool with_cleanup = true)
{
    Module<N>::name = name;
    return new Ov_Module_Init_Entry(list, name, Module<N>::Initialize, priority,
                                    with_cleanup ? Module<N>::Cleanup : nullptr);
}

// Entries are never freed by the registry; the tests' own lists free theirs.
struct Test_List : Ov_Module_Init_List {
    ~Test_List()
    {
        // std::exchange reads the next entry before delete frees the current one; advancing after
        // the delete would read freed memory.
        for (Ov_Module_Init_Entry* entry = Head(); entry;)
            delete std::exchange(entry, entry->Next());
    }
    // Gives one log for both phases, with cleanups told apart by their leading "~".
    std::vector<std::string> Run()
    {
        modules_ran.clear();
        Run_Initializers();
        Run_Cleanups();
        return modules_ran;
    }
};

TEST(ModuleInit, EqualPrioritiesRunTheLastConstructedFirstAndCleanUpInReverse)
{
    Test_List list;
    Add<0>(list, "A", 2.0f);
    Add<1>(list, "B", 2.0f);
    EXPECT_EQ(list.Run(), (std::vector<std::string>{"B", "A", "~A", "~B"}));
}

TEST(ModuleInit, EntriesRunInAscendingPriorityWhateverTheirConstructionOrder)
{
    Test_List list;
    Add<0>(list, "Middle", 5.0f);
    Add<1>(list, "High", 8.0f, false);
    Add<2>(list, "Low", 0.5f);
    Add<3>(list, "Between", 5.5f, false);
    // Ascending priorities are 0.5, 5.0, 5.5 and 8.0. The cleanups go back down the same order,
    // where High and Between have none.
    EXPECT_EQ(list.Run(), (std::vector<std::string>{"Low", "Middle", "Between", "High", "~Middle", "~Low"}))
        << "entries without a cleanup are passed over";
}

TEST(ModuleInit, TheToolkitModulesOfEqualPriorityRunInTheirListedOrderWhateverTheConstructionOrder)
{
    std::array<const char*, 3> names{"Inter_Move_Grow", "Inter_Choice", "Inter_New_Points"};
    // next_permutation stops after the last order in sorting sequence, so starting from the sorted
    // names makes the loop cover all six orders.
    std::sort(names.begin(), names.end());
    do {
        Test_List list;
        Add<0>(list, "Inter_Basics", 3.2f);
        Add<1>(list, names[0], 3.3f);
        // An unrelated module of the same priority stands between the three, to show that it does
        // not disturb their order. The prefix test below keeps it out of the comparison, along
        // with the cleanups, whose names start with "~".
        Add<2>(list, "Own_Module", 3.3f, false);
        Add<3>(list, names[1], 3.3f);
        Add<4>(list, names[2], 3.3f);
        Add<5>(list, "Inter_Text", 3.4f, false);
        list.Run();
        std::vector<std::string> toolkit;
        for (const std::string& name : modules_ran)
            if (name.rfind("Inter_", 0) == 0)
                toolkit.push_back(name);
        EXPECT_EQ(toolkit, (std::vector<std::string>{"Inter_Basics", "Inter_New_Points", "Inter_Choice",
                                                     "Inter_Move_Grow", "Inter_Text"}))
            << names[0] << " " << names[1] << " " << names[2];
    } while (std::next_permutation(names.begin(), names.end()));
}

TEST(ModuleInit, TheTrioConstructedMoveGrowFirstRunsNewPointsFirst)
{
    // The order in which the interactor modules are constructed in the toolkit.
    Test_List list;
    Add<0>(list, "Inter_Move_Grow", 3.3f);
    Add<1>(list, "Inter_Choice", 3.3f);
    Add<2>(list, "Inter_New_Points", 3.3f);
    // Here the general rule, last constructed first, gives the listed order as well.
    EXPECT_EQ(list.Run(), (std::vector<std::string>{"Inter_New_Points", "Inter_Choice", "Inter_Move_Grow",
                                                    "~Inter_Move_Grow", "~Inter_Choice", "~Inter_New_Points"}));
}

TEST(ModuleInit, AnInitializerMayRegisterAModuleThatRunsLaterInTheSameRun)
{
    // The initializer takes no arguments: it finds the list of this test through a static.
    static Test_List* running_list = nullptr;
    static bool registered = false;
    Test_List list;
    ov_test::Scoped_Value running(running_list, &list);
    ov_test::Scoped_Value registered_yet(registered, false);
    Add<1>(list, "Late", 9.0f, false);
    Module<0>::name = "Early";
    // Added has priority 4.0, between the running Early at 1.0 and the waiting Late at 9.0. The
    // run must therefore notice entries inserted ahead of it while an initializer is executing.
    new Ov_Module_Init_Entry(list, "Early", [] {
        modules_ran.push_back("Early");
        // The flag limits the registration to one entry, however often the initializer runs.
        if (!registered) {
            registered = true;
            Add<2>(*running_list, "Added", 4.0f, false);
        }
    }, 1.0f);
    EXPECT_EQ(list.Run(), (std::vector<std::string>{"Early", "Added", "Late"}));
}

TEST(ObjectSystemModule, ZelIsTheProgramsFirstModuleAndRegistersTheSlotKeyType)
{
    ASSERT_NE(Ov_Module_Inits.Head(), nullptr);
    // The list is ordered by priority, so its head is the entry that runs first.
    EXPECT_EQ(Ov_Module_Inits.Head(), Ov_Object_System_Module);
    EXPECT_STREQ(Ov_Object_System_Module->Name(), "Zel");
    EXPECT_EQ(Ov_Object_System_Module->Priority(), 1.0f);
    Ov_Run_Initializers();
    EXPECT_EQ(Ov_Get_Type_Handler(Ov_SLOT_KEY_TAG), &Ov_Slot_Key_Type_Support());
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_SLOT_KEY_TAG), "Ov_Slot_Key");
    // Pairs with the Ov_Run_Initializers call above.
    Ov_Run_Cleanups();
}

TEST(ObjectSystemModule, StaticInitializationAloneLetsObjectsBeMadeSetAndRead)
{
    ASSERT_TRUE(ROOT.Is_Valid()) << "no initializer has run in this test";
    Ov_Slot_Key key = Ov_Register_Slot_Name("STATIC_ONLY");
    Ov_Object object = ROOT.Create("Made_Before_Initializers");
    object.Add(key, 7);
    EXPECT_EQ(object.Get(key), 7);
    // The second read goes through a new instance, which holds no slot of its own and inherits the
    // 7.
    EXPECT_EQ(object.Create().Get(key), 7);
}

}  // namespace
