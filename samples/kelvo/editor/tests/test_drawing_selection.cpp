// Selecting in the drawing area: what a press selects (ghosts looked through, the working
// areas of active widgets, decks and their page-flip controls, the arrows of a
// demonstration), what a rubber band takes, the double click that opens a selected object's
// property editor, and moves and drops recorded as demonstrable events with undo and redo.

#include <string>
#include <vector>

#include "Editor_Harness.h"
#include "Object_Lists.h"
#include "Program_Prototypes.h"
#include "Scoped_Value.h"
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Drawing_Selection.h"
#include "graphics/Ov_Coordinates.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"

namespace {

using ov_editor::Editor_Harness;

using editor_test::Object_List_Value;

// The objects of a list value; none for any other value.
std::vector<Ov_Object> Objects_Listed_In(const Ov_Value& value)
{
    std::vector<Ov_Object> objects;
    if (!Ov_Value_List::Holds_Type(value))
        return objects;
    // Only a list value gets this far. A plain number in the slot, such as the 0 that the palettes
    // set, has already left with an empty vector.
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Object object;
        object = list.Get();
        objects.push_back(object);
    }
    return objects;
}

// The fixture runs each test with a selection widget and palette of its own in place of the
// harness's. Tests either call the picking functions directly through Pressed, or send mouse input
// through the harness and read the result from the widget's Ov_VALUE and from the slots of the
// recorded commands.
class Drawing_Selection_Test : public ::testing::Test {
protected:
    Drawing_Selection_Test()
    {
        // The same item is both the palette's current value and its default, so the palette starts
        // and falls back to one tool.
        select_item = ROOT.Create("Arrow");
        select_item.Add(TOOL_ITEM_VALUE, 1);
        palette = ROOT.Create("tool palette");
        palette.Add(Ov_VALUE, Ov_Value_Of(select_item)).Add(DEFAULT_VALUE, Ov_Value_Of(select_item));

        // The links run both ways: the widget names the menu bar, the area and the palette, while
        // the area and the menu bar name the widget as their selection widget. Pointing only one
        // side at the new widget would leave the other side using the harness's.
        widget = make_selection_widget();
        widget.Set(MENUBAR, editor.menubar).Set(Ov_OPERATES_ON, editor.drawing_area).Add(PALETTE, palette);
        editor.drawing_window.Add_Part(widget);
        editor.drawing_area.Set(Ov_SELECTION_WIDGET, widget);
        editor.menubar.Set(Ov_SELECTION_WIDGET, widget);
        // The program's menu bar shows guide objects at start: decks are active.
        editor.menubar.Set(GUIDE_OBJECT, true, Ov_SET_MAY_CREATE);
        editor.Settle();
    }
    ~Drawing_Selection_Test() override
    {
        // This body runs before the members are destroyed, so the editor and the prototypes still
        // exist here. A test may have destroyed some of its objects itself, so validity is checked
        // first.
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        // The harness's own widget goes back into both slots before this one is destroyed, so that
        // neither slot names a destroyed object while the editor is torn down.
        editor.menubar.Set(Ov_SELECTION_WIDGET, editor.selection_widget);
        editor.drawing_area.Set(Ov_SELECTION_WIDGET, editor.selection_widget);
        widget.Destroy();
        palette.Destroy();
        select_item.Destroy();
    }

    // An instance of the prototype in the drawing area at (left, top) of the area.
    Ov_Object Place(const Ov_Object& prototype, int left, int top)
    {
        // The position is set before the object joins the area, and the handle is kept so that the
        // destructor can destroy the object even when an assertion ends the test early.
        Ov_Object object = prototype.Create();
        object.Set(Ov_LEFT, left).Set(Ov_TOP, top);
        editor.drawing_area.Add_Part(object);
        made.push_back(object);
        return object;
    }
    Ov_Object Rectangle(int left, int top, int width = 30, int height = 20)
    {
        // With the default size a rectangle at (100, 100) covers x from 100 to 129 and y from 100
        // to 119, which is why the tests press at (110, 110).
        Ov_Object rectangle = Place(Ov_Rectangle, left, top);
        rectangle.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        return rectangle;
    }

    // What a press at the point of the drawing area selects.
    Ov_Object Pressed(int x, int y)
    {
        // Callers give points of the drawing area, but the picking function takes window
        // coordinates. It is called directly with the widget's interactor, so no press is sent
        // through the window.
        const POINT at = Editor_Harness::In_Window({x, y});
        return in_part_but_not_ghost(widget.Get_Object(Ov_INTERACTOR), editor.drawing_area, editor.window, at.x,
                                     at.y);
    }
    std::vector<Ov_Object> Selected() const { return Objects_Listed_In(widget.Get(Ov_VALUE)); }

    // Must stay declared before the prototypes, whose initializer reads the undo handler from
    // editor.window. Members are built in declaration order and destroyed in reverse.
    Editor_Harness editor;
    Scoped_Program_Prototypes prototypes{editor.window.Get_Object(Ov_UNDO_HANDLER)};
    Ov_Object widget, palette, select_item;
    // Filled only by Place; an object a test creates in another way is not destroyed through this
    // list.
    std::vector<Ov_Object> made;
};

TEST_F(Drawing_Selection_Test, AnActiveWidgetKeepsThePressesInsideItsWorkingArea)
{
    Ov_Object button = Place(Button_Proto, 100, 100);
    Ov_Object check = Place(Check_Proto, 100, 200);
    editor.Settle();
    // The middles come from the measured heights, so the rows hold whatever height the widgets
    // take.
    const int button_middle = 100 + int(button.Get(Ov_HEIGHT)) / 2;
    const int check_middle = 200 + int(check.Get(Ov_HEIGHT)) / 2;
    // The rows need a label tall enough to have a middle apart from its edges. At a height of 17
    // they would fall at y 205, 208, 208 and 212, still in order from top to bottom.
    ASSERT_GT(int(check.Get(Ov_HEIGHT)), 16);
    struct Case {
        const char* what;
        int x, y;
        Ov_Object expected;
    };
    // An empty expected object means that the active widget keeps the press. The pairs bracket the
    // edge of the working area: for the button it lies between 2 and 4 pixels in from the left,
    // for the check box between 5 and 8 below the top.
    const Case cases[] = {
        {"2 pixels inside a button", 102, button_middle, button},
        {"4 pixels inside a button", 104, button_middle, Ov_Object()},
        {"on a check box's label, 5 below its top", 140, 205, check},
        {"on a check box's label, 8 below its top", 140, 208, Ov_Object()},
        {"on a check box's label, 5 above its bottom", 140, 200 + int(check.Get(Ov_HEIGHT)) - 5, check},
        {"in the middle of a check box's label", 140, check_middle, Ov_Object()},
        {"near a check box's right end", 152, check_middle, check},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Pressed(row.x, row.y), row.expected);
    }
    // Selected, the button is no longer active: any press selects it.
    widget.Set(Ov_VALUE, Object_List_Value({button}));
    editor.Settle();
    EXPECT_EQ(Pressed(104, button_middle), button);
}

TEST_F(Drawing_Selection_Test, APressOnAGhostSelectsTheRealObjectBelowIt)
{
    Ov_Object ghost_prototype = Ov_Rectangle.Create("Ghost_Group");
    // Ghost_Group names a plain rectangle prototype for this test, so its instances count as
    // ghosts without the editor's real ghost machinery.
    ov_test::Scoped_Value<Ov_Object> ghosts{Ghost_Group, ghost_prototype};
    Ov_Object real = Rectangle(100, 100);
    // The ghost gets the same bounds as the real rectangle and is added after it, so a press at
    // (110, 110) falls on both.
    Ov_Object ghost = Place(ghost_prototype, 100, 100);
    ghost.Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
    // This ghost has only the drawing area beneath it, so looking through it finds nothing to
    // select.
    Ov_Object lone = Place(ghost_prototype, 200, 100);
    lone.Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 20);
    EXPECT_EQ(Pressed(110, 110), real);
    EXPECT_EQ(Pressed(210, 110), Ov_Object());

    // A rubber band over all three takes only the real object, and only what lies wholly inside.
    Ov_Object half_out = Rectangle(240, 100);
    // The band starts at (90, 90) and is 170 wide and 40 high, so it ends at x 260. The real
    // rectangle and both ghosts fit inside; half_out runs from 240 to 270 and crosses the right
    // edge.
    Ov_Value_List taken = select_parts_inside(widget, editor.drawing_area,
                                              Ov_Inter_Location(false, editor.drawing_area, 90, 90, 170, 40));
    EXPECT_EQ(Objects_Listed_In(Ov_Value(taken.To_Wrapper())), std::vector<Ov_Object>{real});
    (void)half_out;
    // The ghosts are instances of ghost_prototype, so they are destroyed before it.
    for (Ov_Object* doomed : {&ghost, &lone})
        doomed->Destroy();
    ghost_prototype.Destroy();
}

TEST_F(Drawing_Selection_Test, OnADeckThePageFlipControlNeverSelectsAndTheFlipBookPartUnderThePointDoes)
{
    Ov_Object deck = Place(Deck_Proto, 100, 80);
    Ov_Object card = Ov_Rectangle.Create("card");
    card.Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 30);
    deck.Get_Object(FLIP_BOOK).Add_Part(card);
    deck.Set(Ov_VALUE, 0);
    editor.Settle();
    Ov_Object row = deck.Get_Object(PAGE_FLIP);
    int row_x = 0, row_y = 0;
    // The control's place is relative to the deck, while Pressed expects points of the drawing
    // area. The position is read after settling, when the deck has been laid out.
    Ov_Translate_Coordinates(deck, int(row.Get(Ov_LEFT)), int(row.Get(Ov_TOP)), editor.drawing_area, row_x, row_y);
    EXPECT_EQ(Pressed(row_x + int(row.Get(Ov_WIDTH)) / 2, row_y + int(row.Get(Ov_HEIGHT)) / 2), Ov_Object());

    int card_x = 0, card_y = 0;
    // The card's left and top are relative to its owner, so the translation starts from that owner
    // and not from the deck.
    Ov_Translate_Coordinates(card.Get_Owner(), int(card.Get(Ov_LEFT)), int(card.Get(Ov_TOP)), editor.drawing_area,
                             card_x, card_y);
    // The card must be found while the deck is active; an inactive deck would leave the next check
    // proving nothing about active ones.
    ASSERT_TRUE(bool(deck.Get(Ov_ACTIVE)));
    EXPECT_EQ(Pressed(card_x + 5, card_y + 5), card);
    // On the deck's frame, away from its flip book and control: the deck.
    EXPECT_EQ(Pressed(102, 82), deck);
}

TEST_F(Drawing_Selection_Test, TheArrowsOfADemonstrationTakeThePressesWhileNoDialogIsUp)
{
    Ov_Object real = Rectangle(100, 100);
    editor.arrow_group.Set(Ov_ACTIVE, true, Ov_SET_MAY_CREATE);
    EXPECT_EQ(Pressed(110, 110), Ov_Object());
    // The press stays at the same point throughout and one slot changes at a time. With the dialog
    // back at 0 below, only the inactive arrow group can explain the last result.
    editor.behaviour_control.Set(DIALOG_NAME, 1);
    EXPECT_EQ(Pressed(110, 110), real);
    editor.behaviour_control.Set(DIALOG_NAME, 0);
    editor.arrow_group.Set(Ov_ACTIVE, false);
    EXPECT_EQ(Pressed(110, 110), real);
}

// The object whose property editor was last asked for.
Ov_Object property_editor_asked_for;

// The hook is a plain function pointer and cannot capture, so the object is passed to the test
// through a variable at namespace scope, which the test restores when it ends.
void note_property_editor_object(const Ov_Object& object)
{
    property_editor_asked_for = object;
}

TEST_F(Drawing_Selection_Test, ADoubleClickOpensThePropertiesOfTheInnermostLeafOfASelectedObject)
{
    ov_test::Scoped_Value<Open_Property_Editor_Procedure*> hook{open_property_editor_procedure,
                                                               note_property_editor_object};
    ov_test::Scoped_Value<Ov_Object> asked_for{property_editor_asked_for, Ov_Object()};
    Ov_Object edit = make_edit_prop_interactor();
    edit.Set(Ov_SELECTION_WIDGET, widget);
    editor.drawing_window.Set(VIEWER_OBJECT, editor.drawing_area, Ov_SET_MAY_CREATE);
    editor.drawing_window.Add_Part(edit);
    Ov_Object group = Place(Ov_Group, 100, 100);
    Ov_Object inner = Ov_Rectangle.Create("inner");
    inner.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
    group.Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 50).Add_Part(inner);
    // The inner rectangle sits 10 inside a group at (100, 100) and is 20 wide and high, so it
    // covers 110 to 129 both ways and holds this point.
    const POINT at = Editor_Harness::In_Window({115, 115});
    auto found = [&] { return in_leaf_but_not_ghost(edit, editor.drawing_window, editor.window, at.x, at.y); };
    EXPECT_EQ(found(), Ov_Object());
    // Only the group is selected, yet the leaf inside it is what gets found.
    widget.Set(Ov_VALUE, Object_List_Value({group}));
    EXPECT_EQ(found(), inner);
    // A selection that is no list (the palettes set 0) selects nothing.
    widget.Set(Ov_VALUE, 0);
    EXPECT_EQ(found(), Ov_Object());

    Ov_Object command = edit.Get_Object(Ov_COMMAND);
    command.Set(Ov_VALUE, inner);
    // The command's do procedure is called directly with the leaf as its value, so this part does
    // not depend on double-click timing.
    edit_prop_click_do(command);
    EXPECT_EQ(property_editor_asked_for, inner);
    edit.Destroy();
}

TEST_F(Drawing_Selection_Test, AMoveIsRecordedAsAMoveGrowEventAndUndoneAndRedone)
{
    Ov_Object moved = Rectangle(100, 100);
    editor.Settle();
    // The first click only selects; the press that follows starts the drag on an object that is
    // already selected.
    editor.Click(Editor_Harness::In_Window({110, 110}));
    ASSERT_EQ(Selected(), std::vector<Ov_Object>{moved});
    editor.Press(Editor_Harness::In_Window({110, 110}));
    editor.Move(Editor_Harness::In_Window({130, 120}));
    editor.Move(Editor_Harness::In_Window({150, 130}));
    editor.Release(Editor_Harness::In_Window({150, 130}));
    // The pointer went from (110, 110) to (150, 130), that is 40 right and 20 down, so the
    // rectangle goes from (100, 100) to (140, 120).
    EXPECT_EQ(int(moved.Get(Ov_LEFT)), 140);
    EXPECT_EQ(int(moved.Get(Ov_TOP)), 120);
    Ov_Object event = widget.Get_Object(Ov_MOVE_GROW_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    EXPECT_EQ(event.Get_Object(NEW_OWNER), editor.drawing_area);
    // The rectangle stayed in the drawing area, so no former owner is recorded, although the new
    // owner is.
    EXPECT_EQ(event.Get_Object(OLD_OWNER), Ov_Object());
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(int(moved.Get(Ov_LEFT)), 100);
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(int(moved.Get(Ov_LEFT)), 140);
}

TEST_F(Drawing_Selection_Test, ObjectsDroppedOnADecksFlipBookGoIntoTheDeck)
{
    Ov_Object deck = Place(Deck_Proto, 200, 80);
    Ov_Object moved = Rectangle(60, 100);
    Ov_Object other = Rectangle(60, 200);
    editor.Settle();
    Ov_Object book = deck.Get_Object(FLIP_BOOK);
    int book_x = 0, book_y = 0;
    // The book's place is relative to the deck, so it is translated before a point 10 inside its
    // corner is formed.
    Ov_Translate_Coordinates(deck, int(book.Get(Ov_LEFT)), int(book.Get(Ov_TOP)), editor.drawing_area, book_x, book_y);
    const POINT over_book = Editor_Harness::In_Window({book_x + 10, book_y + 10});
    EXPECT_EQ(in_drop_target(widget.Get_Object(Ov_INTERACTOR), editor.drawing_area, editor.window, over_book.x,
                             over_book.y),
              deck);
    // This point lies on the other rectangle, which is no container, so there is no target to drop
    // into.
    const POINT over_other = Editor_Harness::In_Window({65, 205});
    EXPECT_EQ(in_drop_target(widget.Get_Object(Ov_INTERACTOR), editor.drawing_area, editor.window, over_other.x,
                             over_other.y),
              Ov_Object());

    // The same point gives the same deck when the search starts from the window and not from the
    // drawing area.
    EXPECT_EQ(in_drop_target(widget.Get_Object(Ov_INTERACTOR), editor.window, editor.window, over_book.x,
                             over_book.y),
              deck);
    // The rectangle covers x 60 to 89 and y 100 to 119, so (70, 110) selects it before the drag
    // begins.
    editor.Click(Editor_Harness::In_Window({70, 110}));
    editor.Press(Editor_Harness::In_Window({70, 110}));
    editor.Move(Editor_Harness::In_Window({book_x + 5, book_y + 5}));
    editor.Move(Editor_Harness::In_Window({book_x + 10, book_y + 10}));
    editor.Release(Editor_Harness::In_Window({book_x + 10, book_y + 10}));
    EXPECT_EQ(moved.Get_Owner(), book);
    // The deck's drop command recorded the change of owner.
    Ov_Object drop = deck.Get_Object(Ov_DROP_TARGET);
    EXPECT_EQ(drop.Get_Object(NEW_OWNER), book);
    EXPECT_EQ(drop.Get_Object(OLD_OWNER), editor.drawing_area);
    // Undo has to put back the owner as well as the position, which is why ownership is what gets
    // compared.
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(moved.Get_Owner(), editor.drawing_area);
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(moved.Get_Owner(), book);
}

}  // namespace
