// The toolkit's start and clean-up: what the graphics module registers and makes, the
// documents it can write and read afterwards, and the clean-up that takes it all down.
// Every test starts the toolkit on the headless display; the process's exit then checks
// that the clean-up left nothing behind.

#include <windows.h>
#include <winapi_testing.h>

#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "Started_Toolkit_Environment.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Prev_State.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Save_Object_Method.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"

namespace {

// The toolkit, started once for the whole program.
[[maybe_unused]] ::testing::Environment* const started_toolkit =
    ::testing::AddGlobalTestEnvironment(new ov_test::Started_Toolkit_Environment);

using Started_Toolkit = ::testing::Test;

TEST_F(Started_Toolkit, TheGraphicsModuleRunsRightAfterTheObjectSystem)
{
    Ov_Module_Init_Entry* first = Ov_Module_Inits.Head();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->Name(), "Zel");
    ASSERT_NE(first->Next(), nullptr);
    EXPECT_STREQ(first->Next()->Name(), "Quen");
    EXPECT_EQ(first->Next()->Priority(), 2.0f);
}

TEST_F(Started_Toolkit, SlotNamesOfTheObjectSystemAndTheGraphicsAreRegistered)
{
    struct Case {
        Ov_Slot_Key key;
        const char* name;
    };
    const Case cases[] = {
        {0, "NO_SLOT"},         {12, "SOURCE_OF_COPY"},    {100, "LEFT"},
        {130, "GRAPHICAL_PARTS"}, {180, "CENTER_X_OBJECT"}, {181, "CENTER_Y_OBJECT"},
        {287, "Y_OFFSET"},      {2008, "~PREV_STATE~"},    {2020, "~OBJECT_IN_PROGRESS~"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Ov_Get_Slot_Name(c.key), c.name);
        EXPECT_EQ(Ov_Get_Slot_Key(c.name), c.key);
    }
}

TEST_F(Started_Toolkit, TheRootPrototypesStandOnTheDisplay)
{
    ASSERT_TRUE(Ov_Screen.Is_Valid());
    ASSERT_TRUE(Ov_Window.Is_Valid());
    ASSERT_TRUE(Ov_Graphical_Object.Is_Valid());
    Ov_Drawonable_Pointer root = Ov_Screen.Get(Ov_DRAWONABLE);
    ASSERT_NE(root.Get(), nullptr);
    EXPECT_EQ(int(Ov_Screen.Get(Ov_WIDTH)), 1280);
    EXPECT_EQ(int(Ov_Screen.Get(Ov_HEIGHT)), 1024);
    EXPECT_EQ(Ov_Style(Ov_Window.Get(Ov_FILL_STYLE)), Ov_White);
    EXPECT_TRUE(Ov_Load_Object_Swap.Is_Valid());
    // The screen answers hit tests: a point of the display hits the screen itself.
    EXPECT_EQ(Ov_Point_In_Part(Ov_Screen, 10, 10, Ov_Screen, true, true), Ov_Screen);
}

TEST_F(Started_Toolkit, BlackAndItsAliasesShareOneDataNamedBlack)
{
    EXPECT_EQ(Ov_Thin_Line, Ov_Black);
    EXPECT_EQ(Ov_Line_0, Ov_Black);
    EXPECT_EQ(Ov_Line_1, Ov_Black);
    std::ostringstream printed;
    printed << Ov_Line_1;
    EXPECT_EQ(printed.str(), "Ov_Black");
}

// A document prototype of lines that saves their LINE_STYLE.
class Saved_Lines : public Started_Toolkit {
protected:
    Saved_Lines()
    {
        prototype = Ov_Graphical_Object.Create("Saved_Line");
        prototype.Add(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
        prototype.Add(Ov_SAVE_OBJECT_METHOD, Ov_Standard_Save_Object);
        Ov_Value_List slots = Ov_Value_List::New_Empty_List();
        slots.Add(int(Ov_LINE_STYLE));
        prototype.Add(Ov_SLOTS_TO_SAVE, slots.To_Wrapper());
        context = Ov_Default_Load_Save_Context;
        context.Add_Prototype("Saved_Line", prototype.To_Wrapper());
    }
    ~Saved_Lines() override { prototype.Destroy(); }

    // The document of a line drawn with the style.
    std::string Saved(const Ov_Style& style)
    {
        Ov_Object line = prototype.Create();
        line.Set(Ov_LINE_STYLE, style.To_Wrapper());
        std::ostringstream document;
        context.Save(document, line.To_Wrapper());
        context.Forget_Items();
        line.Destroy();
        return document.str();
    }

    Ov_Object prototype;
    Ov_Load_Save_Context context;
};

TEST_F(Saved_Lines, AStandardStyleIsWrittenByNameAndReadBackAsTheSameData)
{
    std::string document = Saved(Ov_Line_2);
    EXPECT_EQ(document, "D0\nOv_STANDARD_SAVE\nPSaved_Line\nPOv_Line_2\n");
    std::istringstream input(document);
    Ov_Object loaded = context.Load(input);
    ASSERT_TRUE(loaded.Is_Valid());
    EXPECT_EQ(Ov_Style(loaded.Get(Ov_LINE_STYLE)), Ov_Line_2);
    loaded.Destroy();
}

TEST_F(Saved_Lines, AnAliasOfBlackIsWrittenAsBlack)
{
    EXPECT_EQ(Saved(Ov_Thin_Line), "D0\nOv_STANDARD_SAVE\nPSaved_Line\nPOv_Black\n");
}

TEST_F(Saved_Lines, BasicValuesHaveTheirSaversAndLoaders)
{
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    items.Add(7).Add(true).Add("text");
    std::ostringstream document;
    context.Save(document, items.To_Wrapper());
    std::istringstream input(document.str());
    Ov_Value_List loaded = context.Load(input);
    EXPECT_TRUE(loaded == items);
}

// Last: nothing of the toolkit can start again in this process afterwards.
TEST(Toolkit_Cleanup, TakesEverythingDown)
{
    // A window shown on the display, with a part (hidden: plain graphical objects have
    // nothing to draw with).
    Ov_Object window = Ov_Window.Create("Shown");
    Ov_Screen.Add_Part(window);
    window.Add_Part(Ov_Graphical_Object.Create().Set(Ov_VISIBLE, false));
    Ov_Handle_Events_Once(false);
    ASSERT_TRUE(Ov_Drawonable_Pointer(window.Get(Ov_DRAWONABLE)).Get());
    Ov_Slot_Hook = [](Ov_Slot, int) {};
    Ov_Cleanup();
    EXPECT_FALSE(window.Is_Valid());
    EXPECT_EQ(Ov_Slot_Hook, nullptr);
    EXPECT_TRUE(Ov_Graphics_Shutting_Down);
    EXPECT_FALSE(ROOT.Is_Valid());
    for (const Ov_Object* prototype : {&Ov_Screen, &Ov_Window, &Ov_Graphical_Object, &Ov_Line, &Ov_Group})
        EXPECT_FALSE(prototype->Get_Data());
}

}  // namespace
