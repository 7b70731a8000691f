// Priority lists on their own: the order of items, moving and removing them, the merged walk
// of a window's list with the global list, walks that survive changes made while they go on,
// and the list as a slot value.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "interactors/Ov_Priority_List.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"

using ::testing::ElementsAre;

namespace {

class Priority_List_Test : public ::testing::Test {
protected:
    Priority_List_Test()
    {
        if (!Ov_Slot_Name_Exists("NO_SLOT"))
            Ov_Register_Object_Slot_Keys();
        Ov_Start_Object_System();
        for (const char* name : {"a", "b", "c", "d"})
            objects.push_back(ROOT.Create(name));
    }
    ~Priority_List_Test() override
    {
        list->Drop_Reference();
        for (Ov_Object& object : objects)
            object.Destroy();
    }

    const Ov_Object& Named(char name) const { return objects[name - 'a']; }

    static std::string Printed(const Ov_Priority_List& printed)
    {
        std::ostringstream stream;
        stream << printed;
        return stream.str();
    }

    // The names of the objects from the first item on.
    static std::vector<std::string> Order(const Ov_Priority_List& walked)
    {
        std::vector<std::string> names;
        for (Ov_Priority_List::Item* item = walked.First(); item; item = item->next)
            names.push_back(item->object.Get_Name());
        return names;
    }

    std::vector<Ov_Object> objects;
    Ov_Priority_List* list = new Ov_Priority_List;
};

TEST_F(Priority_List_Test, ItemsStayInDescendingOrderOfTheThreePriorities)
{
    list->Add(Named('a'), 1, 2, 0);
    list->Add(Named('b'), 101, 0, 0);
    list->Add(Named('c'), 1, 2, 5);
    list->Add(Named('d'), 1, 3, -1);
    EXPECT_THAT(Order(*list), ElementsAre("b", "d", "c", "a"));
    EXPECT_EQ(Printed(*list), "PRIORITY_LIST(4) [(101,0,0)<b> (1,3,-1)<d> (1,2,5)<c> (1,2,0)<a> ]");
}

TEST_F(Priority_List_Test, ItemAddedLaterComesBeforeItsEquals)
{
    list->Add(Named('a'), 1, 2, 3);
    list->Add(Named('b'), 1, 2, 3);
    list->Add(Named('c'), 1, 2, 3);
    EXPECT_THAT(Order(*list), ElementsAre("c", "b", "a"));
}

TEST_F(Priority_List_Test, ChangingPrioritiesMovesTheItem)
{
    list->Add(Named('a'), 1, 2, 0);
    list->Add(Named('b'), 1, 2, 1);
    list->Add(Named('c'), 1, 2, 2);
    list->Change_Main_Priority(Named('a'), 101);
    EXPECT_THAT(Order(*list), ElementsAre("a", "c", "b"));
    list->Change_Main_Priority(Named('a'), 1);
    list->Change_Second_Third_Priority(Named('c'), 0, 0);
    EXPECT_THAT(Order(*list), ElementsAre("b", "a", "c"));
    EXPECT_EQ(list->Count(), 3);
}

// The item moved is the object's first on the list, also when the object is on it twice; a
// priority that is not a number is linked as before, where the walk from the first item puts it.
TEST_F(Priority_List_Test, ChangingThePriorityOfAnObjectOnTheListTwiceMovesItsFirstItem)
{
    list->Add(Named('a'), 1, 0, 0);
    list->Add(Named('b'), 2, 0, 0);
    list->Add(Named('a'), 3, 0, 0);
    list->Change_Main_Priority(Named('a'), 0);
    EXPECT_EQ(Printed(*list), "PRIORITY_LIST(3) [(2,0,0)<b> (1,0,0)<a> (0,0,0)<a> ]");
    list->Remove(Named('a'));
    list->Change_Main_Priority(Named('a'), 5);
    EXPECT_EQ(Printed(*list), "PRIORITY_LIST(3) [(5,0,0)<a> (2,0,0)<b> ]");
    list->Add(Named('c'), std::nanf(""), 0, 0);
    list->Change_Main_Priority(Named('b'), 6);
    EXPECT_THAT(Order(*list), ElementsAre("b", "c", "a"));
}

TEST_F(Priority_List_Test, CurrentItemWalksSearchesAndDeletes)
{
    for (char name : {'a', 'b', 'c'})
        list->Add(Named(name), 1, 0, name);
    EXPECT_TRUE(list->Past_End());
    list->Next();
    EXPECT_EQ(list->Get(), Named('c'));
    list->Prev();
    list->Prev();
    EXPECT_EQ(list->Get(), Named('a'));  // from none, Prev goes to the last
    list->Start();
    list->Next();
    EXPECT_FALSE(list->Member(Named('c')));  // searched from the current item on
    EXPECT_EQ(list->Get(), Named('b'));
    EXPECT_TRUE(list->Member(Named('a')));
    list->Delete();
    EXPECT_EQ(list->Get(), Named('b'));  // the item before the deleted one
    list->Remove(Named('c'));
    EXPECT_THAT(Order(*list), ElementsAre("b"));
    float main = 0;
    std::int32_t second = 0, third = 0;
    list->Start();
    list->Get(main, second, third);
    EXPECT_EQ(main, 1);
    EXPECT_EQ(third, 'b');
    list->Remove(Named('d'));  // not there: nothing
    list->Make_Empty();
    EXPECT_TRUE(list->Past_End());
    EXPECT_EQ(list->First(), nullptr);
    EXPECT_EQ(list->Count(), 3);  // the count is of the Adds
}

TEST_F(Priority_List_Test, MisuseEndsTheProgram)
{
    EXPECT_OV_FATAL(list->Get(), ov_test::Fatal_Text("Call to Get on priority list but no current item"));
    EXPECT_OV_FATAL(list->Delete(), ov_test::Fatal_Text("Call to Delete on priority list but no current item"));
    list->Add(Named('a'), 1, 0, 0);
    EXPECT_OV_FATAL(list->Change_Main_Priority(Named('b'), 5),
                    ov_test::Fatal_Text_After(
                        "** Orvane_Error: Change_Main_Priority for <b> but not on list PRIORITY_LIST(1) [(1,0,0)<a> ]\n"));
    EXPECT_OV_FATAL(list->Change_Second_Third_Priority(Named('b'), 1, 1),
                    ov_test::Fatal_Text_After("** Orvane_Error: Change_Second_Third_Priority for <b> but not on list "
                                              "PRIORITY_LIST(1) [(1,0,0)<a> ]\n"));
}

TEST_F(Priority_List_Test, MergedWalkTakesTheGreaterItemAndGivesTiesToTheGlobalList)
{
    auto* global = new Ov_Priority_List;
    list->Add(Named('a'), 100, 0, 0);
    list->Add(Named('b'), 1, 0, 0);
    list->Add(Named('d'), 50, 1, 1);
    global->Add(Named('c'), 50, 1, 1);
    std::vector<std::string> walked;
    std::vector<float> mains;
    {
        Ov_Priority_List::Cursor global_walk(global);
        Ov_Priority_List::Cursor window_walk(list);
        Ov_Object object;
        float main = 0;
        while (Ov_Priority_List::Next_Merged(global_walk, window_walk, object, main)) {
            walked.push_back(object.Get_Name());
            mains.push_back(main);
        }
    }
    EXPECT_THAT(walked, ElementsAre("a", "c", "d", "b"));
    EXPECT_THAT(mains, ElementsAre(100, 50, 50, 1));
    {
        Ov_Priority_List::Cursor no_global;
        Ov_Priority_List::Cursor window_walk(list);
        Ov_Object object;
        float main = 0;
        int count = 0;
        while (Ov_Priority_List::Next_Merged(no_global, window_walk, object, main))
            ++count;
        EXPECT_EQ(count, 3);
    }
    global->Drop_Reference();
}

// A walk goes on from the item it would visit next, wherever that item moved; when that item
// is deleted, from the one after it; and a list emptied under it ends it. Each cursor holds
// the list, which lives until the last cursor lets go.
TEST_F(Priority_List_Test, CursorSurvivesChangesOfTheListItWalks)
{
    for (char name : {'a', 'b', 'c', 'd'})
        list->Add(Named(name), 1, 0, 'z' - name);  // a, b, c, d in this order
    Ov_Priority_List::Cursor walk(list);
    Ov_Priority_List::Cursor other(list);
    EXPECT_EQ(walk.Take()->object, Named('a'));
    list->Remove(Named('b'));  // the next one for `walk`
    EXPECT_EQ(walk.Peek()->object, Named('c'));
    EXPECT_EQ(other.Peek()->object, Named('a'));
    list->Change_Main_Priority(Named('c'), 0);  // moves behind d
    EXPECT_EQ(walk.Take()->object, Named('c'));
    EXPECT_EQ(walk.Take(), nullptr);
    list->Make_Empty();
    EXPECT_EQ(other.Peek(), nullptr);
}

TEST_F(Priority_List_Test, ListTravelsAsASlotValueWithoutAReference)
{
    Ov_Value stored = list->To_Value();
    EXPECT_EQ(Ov_Priority_List::From_Value(stored), list);
    EXPECT_EQ(Ov_Priority_List::From_Value(Ov_Zero_Constant), nullptr);
    EXPECT_STREQ(Ov_Type_Name_Of(stored.Get_Tag()), "Ov_Ov_Priority_List");
    EXPECT_EQ(Ov_Type_Class(stored.Get_Tag()), Ov_ENUM_CLASS);
    list->Add(Named('a'), 2.5f, 1, 0);
    std::ostringstream printed;
    printed << stored;
    EXPECT_EQ(printed.str(), "PRIORITY_LIST(1) [(2.5,1,0)<a> ]");
    EXPECT_OV_FATAL(Ov_Priority_List::From_Value(Ov_Value(3)),
                    ov_test::Fatal_Text_After(
                        "** Tried to set a Ov_Ov_Priority_List pointer wrapper with a non Ov_Ov_Priority_List "
                        "wrapper: 3\n"));
}

}  // namespace
