// Reading a slot and setting an existing slot are the commonest operations of the program;
// they must not allocate. This file replaces the global allocation functions of the test
// program with counting ones.

#include <memory>
#include <vector>

#include "Counting_Allocation.h"
#include "Object_Test.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Spare_Vector.h"

using ov_test::allocations;

namespace {

class Allocation : public Object_Test {
protected:
    Ov_Slot_Key A = Ov_Register_Slot_Name("A");
    Ov_Slot_Key B = Ov_Register_Slot_Name("B");
};

TEST_F(Allocation, GetAndSetOfAnExistingSlotAllocateNothing)
{
    // A dependent that only counts: the test's own records must not allocate.
    struct Counting_Dependent : Test_Constraint {
        void Changed(Ov_Slot, Ov_Constraint*, const Ov_Value&, const Ov_Value&) override { ++told; }
        int told = 0;
    } dependent;
    Ov_Object grandparent = ROOT.Create("Alloc_Grandparent");
    grandparent.Add(B, 2);
    Ov_Object instance = grandparent.Create().Create().Create();
    instance.Add(A, 1).Add(Ov_Register_Slot_Name("C"), 3);
    instance.Get_Slot(A).Add_Dependency(&dependent);
    instance.Get(A);
    std::uint64_t before = allocations;
    int sum = 0;
    for (int i = 0; i < 100; ++i) {
        sum += static_cast<int>(instance.Get(A)) + static_cast<int>(instance.Get(B));
        instance.Set(A, i);
    }
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(sum, 1 + 98 * 99 / 2 + 2 * 100);
    EXPECT_EQ(instance.Get(A), 99);
    EXPECT_EQ(dependent.told, 100);
    instance.Get_Slot(A).Remove_Dependency(instance.Get_Slot(A).Get_Data()->dependencies);
}

Ov_Formula allocation_sum([](Ov_Object& self) {
    int sum = 0;
    for (Ov_Slot_Key key : {Ov_Register_Slot_Name("A"), Ov_Register_Slot_Name("B"), Ov_Register_Slot_Name("C")})
        sum += static_cast<int>(self.Get(key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
    return sum;
}, "allocation_sum");
Ov_Formula allocation_next([](Ov_Object& self) {
    return static_cast<int>(self.Get_Object(Ov_Register_Slot_Name("PREVIOUS")).Get(Ov_Register_Slot_Name("C"))) + 1;
}, "allocation_next");

TEST_F(Allocation, ReEvaluatingFormulasAllocatesNothing)
{
    // A chain of formulas over objects, each reading three slots of its own (one of them
    // computed from the object before it): the reads repeat, so the dependency nodes do.
    Ov_Slot_Key C = Ov_Register_Slot_Name("C");
    Ov_Slot_Key PREVIOUS = Ov_Register_Slot_Name("PREVIOUS");
    Ov_Object head = ROOT.Create("Alloc_Head");
    head.Add(C, 0);
    std::vector<Ov_Object> chain{head};
    for (int i = 0; i < 20; ++i) {
        Ov_Object next = ROOT.Create();
        next.Add(A, i).Add(B, 1).Add(PREVIOUS, chain.back()).Add(C, allocation_next).Add(Ov_Register_Slot_Name("SUM"), allocation_sum);
        chain.push_back(next);
    }
    Ov_Slot_Key SUM = Ov_Register_Slot_Name("SUM");
    int first = static_cast<int>(chain.back().Get(SUM));
    std::uint64_t before = allocations;
    int last = 0;
    for (int i = 1; i <= 50; ++i) {
        head.Set(C, i);
        chain[10].Set(B, i);
        last = static_cast<int>(chain.back().Get(SUM));
    }
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(first, 19 + 1 + 20);
    EXPECT_EQ(last, 19 + 1 + 20 + 50);
    EXPECT_EQ(chain[10].Get(SUM), 9 + 50 + 10 + 50);
}

TEST(Spare_Vector, KeepsItsMemoryLetsGoOfItsItemsAndNestedHoldersGetTheirOwn)
{
    auto item = std::make_shared<int>(7);
    auto fill = [&](std::vector<std::shared_ptr<int>>& items) {
        for (int i = 0; i < 50; ++i)
            items.push_back(item);
    };
    {
        Ov_Spare_Vector<std::shared_ptr<int>> outer;
        fill(*outer);
        {
            Ov_Spare_Vector<std::shared_ptr<int>> nested;
            EXPECT_TRUE(nested->empty());
            fill(*nested);
        }
        EXPECT_EQ(outer->size(), 50u);
    }
    EXPECT_EQ(item.use_count(), 1);
    // Both vectors are spares now, each with room for 50: using them again, one inside the
    // other, asks the heap for nothing.
    std::uint64_t before = allocations;
    for (int round = 0; round < 3; ++round) {
        Ov_Spare_Vector<std::shared_ptr<int>> outer;
        EXPECT_TRUE(outer->empty());
        fill(*outer);
        Ov_Spare_Vector<std::shared_ptr<int>> nested;
        EXPECT_NE(nested->data(), outer->data());
        fill(*nested);
    }
    EXPECT_EQ(allocations, before);
    EXPECT_EQ(item.use_count(), 1);
}

}  // namespace
