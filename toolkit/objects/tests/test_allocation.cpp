// Reading a slot and setting an existing slot are the commonest operations of the program;
// they must not allocate. This file replaces the global allocation functions of the test
// program with counting ones (forwarding to malloc, which the sanitizers still watch).

#include <cstdlib>
#include <new>

#include "Object_Test.h"

namespace {

long allocations = 0;

}  // namespace

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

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
    long before = allocations;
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

}  // namespace
