/*
 * Tests the registry that links debug names and items in both directions. Setting a name records
 * it for the item and makes the name find that item; clearing forgets the item's current name. The
 * two directions are looked up separately and can disagree, for example after a rename or when two
 * items share a name. The fixture supplies two items and clears them after each test, because the
 * registry outlives them.
 */
#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Registered_Type.h"

namespace {

// The smallest concrete item that can be registered. Its tag supplies the "(error)" that an
// unnamed probe prints.
class Probe : public Ov_Registered_Type {
public:
    Ov_ID_Tag Get_Tag() const override { return Ov_ERROR_CLASS; }
};

// Every probe forgets its name when the test ends, so that a later test's probe at the
// same address does not inherit it.
class NameRegistry : public ::testing::Test {
protected:
    ~NameRegistry() override
    {
        Ov_Clear_Debug_Name(&x);
        Ov_Clear_Debug_Name(&y);
    }
    Probe x, y;
};

TEST_F(NameRegistry, UnregisteredItemsAndNamesFindNothing)
{
    EXPECT_EQ(Ov_Debug_Name_Of(&x), nullptr);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_Nobody"), nullptr);
    EXPECT_EQ(Ov_Debug_Name_Of(nullptr), nullptr);
    EXPECT_EQ(Ov_Item_With_Debug_Name(nullptr), nullptr);
}

TEST_F(NameRegistry, RenamedItemIsFoundByBothNamesUntilClearedWhichDropsOnlyTheNewer)
{
    Ov_Set_Debug_Name(&x, "Registry_A");
    Ov_Set_Debug_Name(&x, "Registry_B");
    EXPECT_STREQ(Ov_Debug_Name_Of(&x), "Registry_B");
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_A"), &x);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_B"), &x);

    // Clearing works from the item's current name, Registry_B. The older entry for Registry_A
    // stays and still leads to x, although x itself no longer has a name.
    Ov_Clear_Debug_Name(&x);
    EXPECT_EQ(Ov_Debug_Name_Of(&x), nullptr);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_A"), &x);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_B"), nullptr);
    Ov_Set_Debug_Name(&y, "Registry_A");  // leave nothing pointing at x once the test ends
}

TEST_F(NameRegistry, NameGivenToASecondItemFindsItAndSurvivesClearingTheFirst)
{
    Ov_Set_Debug_Name(&x, "Registry_Shared");
    Ov_Set_Debug_Name(&y, "Registry_Shared");
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_Shared"), &y);
    EXPECT_STREQ(Ov_Debug_Name_Of(&x), "Registry_Shared");

    // x still carries the shared name, but the name now belongs to y, so clearing x must not
    // remove it.
    Ov_Clear_Debug_Name(&x);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_Shared"), &y);
}

TEST_F(NameRegistry, NamesAreComparedByTheirBytesNotTheirPointers)
{
    // An array of its own has another address than the literal used for the lookup. It is static
    // because the registry keeps the pointer it is given, as the pointer comparison below shows.
    static char name[] = "Registry_Copy";
    Ov_Set_Debug_Name(&x, name);
    EXPECT_EQ(Ov_Item_With_Debug_Name("Registry_Copy"), &x);
    Ov_Set_Debug_Name(&x, nullptr);  // ignored
    EXPECT_EQ(Ov_Debug_Name_Of(&x), name);
    Ov_Clear_Debug_Name(nullptr);  // ignored
}

TEST_F(NameRegistry, RegisteredTypePrintsItsNameOrElseItsTypeAndAddress)
{
    std::ostringstream named, unnamed;
    Ov_Set_Debug_Name(&x, "Registry_Printed");
    x.Print(named);
    EXPECT_EQ(named.str(), "Registry_Printed");
    EXPECT_STREQ(x.As_Text(), "Registry_Printed");

    y.Print(unnamed);
    EXPECT_THAT(unnamed.str(), ::testing::MatchesRegex("\\(error\\) [0-9a-f]+"));
    EXPECT_EQ(y.As_Text(), nullptr);
}

// Enough names to make the registry grow several times, forgotten in an order that leaves
// gaps all over it: every name still registered keeps finding its item.
TEST_F(NameRegistry, ManyNamesKeepFindingTheirItemsWhileOthersAreForgotten)
{
    constexpr int Count = 20000;
    std::vector<Probe> probes(Count);
    std::vector<std::string> names;
    for (int i = 0; i < Count; ++i)
        names.push_back("Registry_Many_" + std::to_string(i));
    // Registration waits until the vector of names is full. The registry keeps the c_str pointers,
    // and a growing vector would move its strings, which can change the address of short ones.
    for (int i = 0; i < Count; ++i)
        Ov_Set_Debug_Name(&probes[i], names[i].c_str());
    // Forgets items 0, 3, 6 and so on, a third of them, scattered over the table.
    for (int i = 0; i < Count; i += 3)
        Ov_Clear_Debug_Name(&probes[i]);
    int wrong = 0;
    for (int i = 0; i < Count; ++i) {
        bool cleared = i % 3 == 0;
        // Mismatches are counted rather than expected one by one, so a broken registry reports one
        // number and not thousands of failures.
        wrong += Ov_Item_With_Debug_Name(names[i].c_str()) != (cleared ? nullptr : &probes[i]);
        wrong += Ov_Debug_Name_Of(&probes[i]) != (cleared ? nullptr : names[i].c_str());
    }
    EXPECT_EQ(wrong, 0);
    // Must come before names and probes go out of scope, or the registry would keep pointers to
    // freed memory. Items cleared above are simply cleared again.
    for (Probe& probe : probes)
        Ov_Clear_Debug_Name(&probe);
}

}  // namespace
