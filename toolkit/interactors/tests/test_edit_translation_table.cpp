// The edit translation table: its default bindings, bindings replaced and removed, tables
// shared by handles and slots, and the misuse of its handle.

#include <sstream>

#include "Ov_Test_Support.h"
#include "interactors/Ov_Edit_Translation_Table.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "objects/Ov_Value.h"

namespace {

Ov_Input_Char Key(const char* name)
{
    return Ov_Input_Char(name, true);
}

TEST(Edit_Translation_Table, TheDefaultTableBindsTheEditingKeys)
{
    Ov_Edit_Translation_Table table = Ov_Default_Edit_Translation_Table();
    struct Case {
        const char* key;
        Ov_Text_Edit_Procedure* procedure;
    };
    for (Case c : {Case{"RIGHT_ARROW", Ov_Text_Forward_Char}, Case{"CONTROL_f", Ov_Text_Forward_Char},
                   Case{"LEFT_ARROW", Ov_Text_Backward_Char}, Case{"CONTROL_b", Ov_Text_Backward_Char},
                   Case{"CONTROL_a", Ov_Text_Cursor_To_Start}, Case{"CONTROL_e", Ov_Text_Cursor_To_End},
                   Case{"CONTROL_h", Ov_Text_Delete_Previous_Char}, Case{"BACKSPACE", Ov_Text_Delete_Previous_Char},
                   Case{"DELETE", Ov_Text_Delete_Previous_Char}, Case{"CONTROL_d", Ov_Text_Delete_Next_Char},
                   Case{"CONTROL_k", Ov_Text_Kill_To_End}, Case{"CONTROL_u", Ov_Text_Delete_All},
                   Case{"CONTROL_w", Ov_Text_Delete_Previous_Word},
                   Case{"CONTROL_DELETE", Ov_Text_Delete_Previous_Word},
                   Case{"CONTROL_BACKSPACE", Ov_Text_Delete_Previous_Word}, Case{"CONTROL_y", Ov_Text_Paste},
                   Case{"MIDDLE_DOWN", Ov_Text_Paste}, Case{"CONTROL_c", Ov_Text_Copy}, Case{"UP_ARROW", nullptr},
                   Case{"CONTROL_q", nullptr}, Case{"f", nullptr}, Case{"MIDDLE_UP", nullptr}})
        EXPECT_EQ(table.Lookup(Key(c.key)), c.procedure) << c.key;
    EXPECT_EQ(table.Get_Data()->Count(), 18);
}

TEST(Edit_Translation_Table, AddingToASharedTableChangesOnlyTheHandleAddedThrough)
{
    Ov_Edit_Translation_Table first = Ov_Default_Edit_Translation_Table();
    Ov_Edit_Translation_Table second = first;
    ASSERT_TRUE(first == second);
    second.Add(Key("CONTROL_q"), Ov_Text_Kill_To_End);
    second.Remove(Key("CONTROL_f"));
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first.Lookup(Key("CONTROL_q")), nullptr);
    EXPECT_EQ(first.Lookup(Key("CONTROL_f")), Ov_Text_Forward_Char);
    EXPECT_EQ(second.Lookup(Key("CONTROL_q")), Ov_Text_Kill_To_End);
    EXPECT_EQ(second.Lookup(Key("CONTROL_f")), nullptr);
    // The copy took every other binding along.
    EXPECT_EQ(second.Lookup(Key("CONTROL_c")), Ov_Text_Copy);
    EXPECT_EQ(second.Get_Data()->Count(), first.Get_Data()->Count());
}

TEST(Edit_Translation_Table, ATableHeldByOneHandleChangesInPlace)
{
    Ov_Edit_Translation_Table table = Ov_Edit_Translation_Table::New_Empty_Table();
    Ov_Edit_Translation_Table_Data* data = table.Get_Data();
    table.Add(Key("CONTROL_f"), Ov_Text_Forward_Char);
    table.Add(Key("CONTROL_f"), Ov_Text_Delete_All);
    EXPECT_EQ(table.Get_Data(), data);
    EXPECT_EQ(data->Count(), 1);
    EXPECT_EQ(table.Lookup(Key("CONTROL_f")), Ov_Text_Delete_All);

    Ov_Edit_Translation_Table empty;
    EXPECT_EQ(empty.Lookup(Key("CONTROL_f")), nullptr);
    empty.Remove(Key("CONTROL_f"));
    EXPECT_FALSE(empty.Is_Valid());
    empty.Add(Key("CONTROL_f"), Ov_Text_Forward_Char);
    EXPECT_EQ(empty.Lookup(Key("CONTROL_f")), Ov_Text_Forward_Char);
}

TEST(Edit_Translation_Table, AMouseMoveIsBoundOnlyAsItself)
{
    Ov_Input_Char moved(Ov_CODE_MOUSE_MOVED, false, false, false, Ov_STATE_NONE, 0);
    Ov_Input_Char any_moved(Ov_CODE_MOUSE_MOVED, false, false, false, Ov_STATE_NONE, 0, true);
    Ov_Edit_Translation_Table table = Ov_Edit_Translation_Table::New_Empty_Table();
    table.Add(Key("ANY_MOUSE"), Ov_Text_Paste);
    table.Add(moved, Ov_Text_Copy);
    EXPECT_EQ(table.Lookup(moved), Ov_Text_Copy);
    EXPECT_EQ(table.Lookup(any_moved), Ov_Text_Copy);
    EXPECT_FALSE(Ov_Edit_Key_Rules::Same(Key("ANY_MOUSE"), moved));
    EXPECT_TRUE(Ov_Edit_Key_Rules::Same(any_moved, moved));
}

TEST(Edit_Translation_Table, SlotsShareTheTableAndPrintItsType)
{
    Ov_Edit_Translation_Table table = Ov_Default_Edit_Translation_Table();
    Ov_Value stored(table.To_Wrapper());
    Ov_Edit_Translation_Table read(stored);
    EXPECT_TRUE(read == table);
    EXPECT_TRUE(Ov_Edit_Translation_Table::Holds_Type(stored));
    std::ostringstream printed;
    printed << Ov_Edit_Translation_Table();
    EXPECT_EQ(printed.str(), "(Ov_Edit_Translation_Table)NULL");
}

TEST(Edit_Translation_TableDeathTest, AValueOfAnotherTypeIsFatal)
{
    Ov_Value text("keys");
    EXPECT_OV_FATAL(Ov_Edit_Translation_Table table(text),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Edit_Translation_Table with a non "
                                              "Ov_Edit_Translation_Table wrapper: keys\n"));
}

}  // namespace
