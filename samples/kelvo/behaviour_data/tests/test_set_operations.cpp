// Value lists as sets: the nine operations on a table of cases, with objects standing for the
// letters a, b, c and o.

#include <functional>
#include <string>
#include <vector>

#include "Behaviour_Test.h"
#include "behaviour_data/List_Set_Operations.h"

namespace {

using behaviour_test::List_Of;
using behaviour_test::List_Value;
using behaviour_test::Printed;

// Supplies five named objects to both tables. They are created from ROOT, which is not part of the
// fixture, so each test has to remove its own.
class Set_Operations_Test : public behaviour_test::Behaviour_Test {
protected:
    Set_Operations_Test()
    {
        a = ROOT.Create("a");
        b = ROOT.Create("b");
        c = ROOT.Create("c");
        x = ROOT.Create("x");
        y = ROOT.Create("y");
    }
    ~Set_Operations_Test() override
    {
        // The loop goes over pointers, so Destroy is called on the members themselves and not on
        // copies of the handles.
        for (Ov_Object* object : {&a, &b, &c, &x, &y})
            object->Destroy();
    }

    // Wraps an object as a value, so that it can stand in a list or be compared like a number.
    static Ov_Value Of(const Ov_Object& object) { return Ov_Value(object.To_Wrapper()); }

    Ov_Object a, b, c, x, y;
};

// Lists printed with the objects by name, as "(a, b)".
std::string Items(Ov_Value_List list)
{
    std::string text = "(";
    for (list.Start(); !list.Past_Last(); list.Next()) {
        const Ov_Value& item = list.Get();
        // The text starts as "(", so a length above 1 means an item is already written and a comma
        // is due: "(a" becomes "(a, b".
        if (text.size() > 1)
            text += ", ";
        // Items that are not objects, such as the numbers in most cases, fall back to their usual
        // printed form.
        text += Ov_Object::Holds_Type(item) ? Ov_Object(item).Get_Name() : Printed(item);
    }
    return text + ")";
}

TEST_F(Set_Operations_Test, ChangeListsAsTheTableSays)
{
    struct Case {
        const char* what;
        std::function<std::string()> run;
        const char* expected;
    };
    // The operations that change a list work on their first argument, which is why those cases
    // print list after the call. List_Last_N_Reversed is judged by the list it returns.
    const std::vector<Case> cases = {
        {"keep members of an empty list",
         [&] {
             Ov_Value_List list = List_Of({1, 2}), other = List_Of({});
             List_Keep_Members_Of(list, other);
             return Items(list);
         },
         "()"},
        {"keep members, repetitions kept",
         [&] {
             // Only 2 is missing from other, so it goes. Both 1s stay, and the order is that of
             // list, not of other.
             Ov_Value_List list = List_Of({1, 2, 1, 3}), other = List_Of({3, 1});
             List_Keep_Members_Of(list, other);
             return Items(list);
         },
         "(1, 1, 3)"},
        {"remove members",
         [&] {
             // One 1 in other removes both 1s from list, and the 4 that list does not hold has no
             // effect.
             Ov_Value_List list = List_Of({1, 2, 1, 3}), other = List_Of({1, 4});
             List_Remove_Members_Of(list, other);
             return Items(list);
         },
         "(2, 3)"},
        {"add missing",
         [&] {
             // 2 is already there and is not added again. 3 is added once although other has it
             // twice, so an item just added counts as present.
             Ov_Value_List list = List_Of({1, 2}), other = List_Of({2, 3, 3});
             List_Add_Missing(list, other);
             return Items(list);
         },
         "(1, 2, 3)"},
        {"remove duplicates",
         [&] {
             // The first of each repeated item stays in its place: a, b, a, c, b leaves a, b, c.
             Ov_Value_List list = List_Of({Of(a), Of(b), Of(a), Of(c), Of(b)});
             List_Remove_Duplicates(list);
             return Items(list);
         },
         "(a, b, c)"},
        {"remove duplicate objects",
         [&] {
             Ov_Value_List list = List_Of({Of(b), Of(a), Of(b), Of(b)});
             List_Remove_Duplicate_Objects(list);
             return Items(list);
         },
         "(b, a)"},
        {"last 2 reversed",
         [&] {
             Ov_Value_List list = List_Of({1, 2, 3, 4});
             return Items(List_Last_N_Reversed(list, 2));
         },
         "(4, 3)"},
        {"last 5 of 2 reversed",
         [&] {
             // A count beyond the length is no error: the whole list comes back reversed.
             Ov_Value_List list = List_Of({1, 2});
             return Items(List_Last_N_Reversed(list, 5));
         },
         "(2, 1)"},
        {"last 0 reversed",
         [&] {
             Ov_Value_List list = List_Of({1, 2});
             return Items(List_Last_N_Reversed(list, 0));
         },
         "()"},
    };
    // The case's description is attached to the check, so a failure tells which row it came from.
    for (const Case& test_case : cases)
        EXPECT_EQ(test_case.run(), test_case.expected) << test_case.what;
}

TEST_F(Set_Operations_Test, CompareListsAsTheTableSays)
{
    struct Case {
        const char* what;
        std::function<bool()> run;
        bool expected;
    };
    // The last rows compare single values: a list of one item equals that item alone, a list of
    // two does not, two lists are compared without regard to order, and a null object equals no
    // value.
    const std::vector<Case> cases = {
        {"same set (1, 2) (1, 1)",
         [&] {
             // The order of the arguments matters. Both items of q are found in p, which is enough
             // here, and the 2 that q lacks does not count. The next case swaps the lists and
             // expects false.
             Ov_Value_List p = List_Of({1, 2}), q = List_Of({1, 1});
             return List_Same_Set(p, q);
         },
         true},
        {"same set (1, 1) (1, 2)",
         [&] {
             Ov_Value_List p = List_Of({1, 1}), q = List_Of({1, 2});
             return List_Same_Set(p, q);
         },
         false},
        {"same set (1, 2) (2, 1)",
         [&] {
             Ov_Value_List p = List_Of({1, 2}), q = List_Of({2, 1});
             return List_Same_Set(p, q);
         },
         true},
        {"same set of two empty lists",
         [&] {
             // An empty list and a handle made without a list count as the same empty set.
             Ov_Value_List p = List_Of({}), q;
             return List_Same_Set(p, q);
         },
         true},
        {"consistent mapping through a repeated key",
         [&] {
             // The key a stands twice in k2, first with y and then with x. The second pair agrees
             // with a to x in k, so a differing earlier pair does not spoil the match.
             Ov_Value_List k = List_Of({Of(a)}), v = List_Of({Of(x)});
             Ov_Value_List k2 = List_Of({Of(a), Of(a)}), v2 = List_Of({Of(y), Of(x)});
             return List_Consistent_Mapping(k, v, k2, v2);
         },
         true},
        {"inconsistent mapping",
         [&] {
             // b leads to x on both sides, but a leads to x in the first mapping and to y in the
             // second; one disagreement is enough for false.
             Ov_Value_List k = List_Of({Of(a), Of(b)}), v = List_Of({Of(x), Of(x)});
             Ov_Value_List k2 = List_Of({Of(b), Of(a)}), v2 = List_Of({Of(x), Of(y)});
             return List_Consistent_Mapping(k, v, k2, v2);
         },
         false},
        {"mapping of more keys than the other keys",
         [&] {
             // Each pair agrees, yet the answer is false because k has two keys and k2 only one.
             Ov_Value_List k = List_Of({Of(a), Of(a)}), v = List_Of({Of(x), Of(x)});
             Ov_Value_List k2 = List_Of({Of(a)}), v2 = List_Of({Of(x)});
             return List_Consistent_Mapping(k, v, k2, v2);
         },
         false},
        {"values equal: a one-item list of o and o", [&] { return List_Values_Equal(Of(a), List_Value({Of(a)})); },
         true},
        {"values equal: a two-item list and o", [&] { return List_Values_Equal(List_Value({Of(a), Of(b)}), Of(a)); },
         false},
        {"values equal: two lists of one set",
         [&] { return List_Values_Equal(List_Value({Of(a), Of(b)}), List_Value({Of(b), Of(a)})); }, true},
        {"values equal: two null objects", [&] { return List_Values_Equal(Of(Ov_Object()), Ov_No_Value); }, true},
        {"values equal: two objects", [&] { return List_Values_Equal(Of(a), Of(b)); }, false},
    };
    for (const Case& test_case : cases)
        EXPECT_EQ(test_case.run(), test_case.expected) << test_case.what;
}

}  // namespace
