// The editing commands reach an editor's own selection: its menu's Cut takes the selected
// object out of the card view, undo puts it back, and the colour dialog's Apply colours what
// is selected only in the editor. The object is a rectangle as the Rect tool makes it.

#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "Card_Editor_Test.h"

using namespace card_editor_test;

namespace {

class Card_Editor_Editing : public Card_Editor_Test {
protected:
    void SetUp() override
    {
        Card_Editor_Test::SetUp();
        card = New_Card("c");
        open_card_editor(card);
        Settle();
        window = Only_Open_Editor();
        ASSERT_TRUE(window.Is_Valid());
        box = Rectangle_Proto.Create("box");
        box.Set(Ov_LEFT, 30)
            .Set(Ov_TOP, 30)
            .Set(Ov_WIDTH, 20)
            .Set(Ov_HEIGHT, 20)
            .Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper());
        View_Of(card).Add_Part(box);
        Widget(window).Set(Ov_VALUE, Objects({box}));
        Settle();
    }

    Ov_Object card, window, box;
};

TEST_F(Card_Editor_Editing, CutInTheEditorsMenuTakesItsSelectionOutOfTheCardViewAndUndoGivesItBack)
{
    ASSERT_EQ(Objects_Of(editor.selection_widget.Get(Ov_VALUE)).size(), 0u);
    Choose_In(window, 1, 3);
    EXPECT_FALSE(box.Is_Valid() && box.Get_Owner() == View_Of(card)) << "cut from the card view";

    Choose_In(window, 1, 0);
    ASSERT_TRUE(box.Is_Valid());
    EXPECT_EQ(box.Get_Owner(), View_Of(card)) << "undo puts it back";
}

TEST_F(Card_Editor_Editing, ApplyInTheColourDialogColoursWhatIsSelectedOnlyInTheEditor)
{
    ASSERT_EQ(Objects_Of(editor.selection_widget.Get(Ov_VALUE)).size(), 0u);
    // Apply is the first item of the panel that ends the dialog's right column.
    Ov_Object column = Objects_Of(editor.color_dialog.Get_Object(PALETTE).Get(Ov_GRAPHICAL_PARTS)).back();
    Ov_Object panel = Objects_Of(column.Get(Ov_GRAPHICAL_PARTS)).back();
    Ov_Object apply = Objects_Of(panel.Get(Ov_ITEMS)).front();
    ASSERT_TRUE(bool(apply.Get(Ov_ACTIVE))) << "Apply has a selection to colour";
    const Ov_Value before = box.Get(Ov_FILL_STYLE);
    Ov_Object_Method(apply.Get(Ov_DO_METHOD))(apply);
    EXPECT_NE(box.Get(Ov_FILL_STYLE), before);
}

}  // namespace
