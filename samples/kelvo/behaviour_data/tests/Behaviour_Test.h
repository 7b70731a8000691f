#pragma once

// What the behaviour-data tests share: the object system started, and short ways to write
// truth-value lists, example lists and the printed form of anything printable.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "objects/Ov_Value_List.h"
#include "objects/tests/Object_Test.h"

namespace behaviour_test {

using ov_test::Printed;

// A list of the values.
inline Ov_Value_List List_Of(std::initializer_list<Ov_Value> items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return list;
}

// A value holding a list of the values.
inline Ov_Value List_Value(std::initializer_list<Ov_Value> items)
{
    return Ov_Value(List_Of(items).To_Wrapper());
}

// A list of truth values.
inline Ov_Value_List Truths(const std::vector<bool>& truths)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (bool truth : truths)
        list.Add(truth);
    return list;
}

// One observation: its branch and its truth values.
struct Observation {
    int branch;
    std::vector<bool> truths;
};

// A training set of the observations, in order.
inline Examples Examples_Of(const std::vector<Observation>& observations)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Observation& observation : observations)
        list.Add(Ov_Value(Example(observation.branch, Truths(observation.truths)).To_Wrapper()));
    return Examples(list);
}

// The examples printed one after the other as "(b<branch> <truths as 0 and 1>)", for
// comparing training sets.
inline std::string Printed_Examples(const Examples& examples)
{
    std::string text;
    Ov_Value_List list = examples.Get_Examples();
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Example example(list.Get());
        text += "(" + std::to_string(example.Get_Branch()) + " ";
        Ov_Value_List values = example.Get_Values();
        for (values.Start(); !values.Past_Last(); values.Next())
            text += values.Get().Is_Valid() ? "1" : "0";
        text += ")";
    }
    return text;
}

class Behaviour_Test : public ::testing::Test {
protected:
    Behaviour_Test() { Start_Objects_For_Test(); }
};

}  // namespace behaviour_test
