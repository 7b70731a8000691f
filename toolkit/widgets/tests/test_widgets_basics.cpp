// The widgets' first module within the toolkit's start: its place among the modules, the
// slot names it registers, the values it shares and the prototypes it makes.

#include <string>

#include "Widget_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Accelerators.h"

using namespace widget_test;

namespace {

using Widgets_Basics = Widget_Test;

// Walks the list of module entries from its head, counting positions, and compares the positions
// at which three names were found. The list's order is taken as the order in which the modules
// run.
TEST_F(Widgets_Basics, ModuleRunsAfterTheCommandsAndTheInteractors)
{
    // A rank of -1 means the name was not met. If the interactors' entry were missing, the first
    // comparison below would fail, because no rank is less than -1.
    int rank = 0, commands_rank = -1, interactors_rank = -1, widgets_rank = -1;
    for (Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head(); entry; entry = entry->Next(), ++rank) {
        std::string name = entry->Name();
        if (name == "Command_Basics")
            commands_rank = rank;
        if (name == "Inter_Text")
            interactors_rank = rank;
        if (name == "Widgets_Basics") {
            widgets_rank = rank;
            EXPECT_EQ(entry->Priority(), 5.0f);
        }
    }
    // This one is an assertion that ends the test, since comparing positions says nothing about
    // the widgets' module if its entry was not found.
    ASSERT_GE(widgets_rank, 0);
    EXPECT_LT(commands_rank, interactors_rank);
    EXPECT_LT(interactors_rank, widgets_rank);
}

// Slot numbers and names are checked in both directions, so a name registered under the wrong
// number, or a number given a slightly different name, fails. Spelling counts to the character,
// including the tildes, the spaces in two of the names and the borders' names that have a tilde
// only in front.
TEST_F(Widgets_Basics, RegistersTheNamesOfTheWidgetKeysExactly)
{
    struct Case {
        Ov_Slot_Key key;
        const char* name;
    };
    // The numbers run from 380 to 501 with gaps. That span holds 122 numbers, and leaving out 415,
    // 424 to 428, 477, 495 and 499 gives the 113 entries counted below. A key added to the table
    // needs that count raised too.
    const Case cases[] = {
        {380, "FINAL_FEEDBACK_WANTED"}, {381, "KEY_SELECTED"}, {382, "ACTIVE_2"}, {383, "ITEM_OFFSET"},
        {384, "WIDGET_LOOK"}, {385, "DEFAULT"}, {386, "VALUE_1"}, {387, "VALUE_2"}, {388, "SMALL_INCREMENT"},
        {389, "LARGE_INCREMENT"}, {390, "PERCENT_VISIBLE"}, {391, "BOX_ON_LEFT"}, {392, "BOX_HEIGHT"},
        {393, "BOX_WIDTH"}, {394, "TEXT_OFFSET"}, {395, "H_SCROLL_BAR"}, {396, "V_SCROLL_BAR"},
        {397, "H_SCROLL_BAR_ON_TOP"}, {398, "V_SCROLL_BAR_ON_LEFT"}, {399, "INNER_WIDTH"}, {400, "INNER_HEIGHT"},
        {401, "INNER_FILL_STYLE"}, {402, "LABEL_FONT"}, {403, "USE_ERROR_DIALOG"}, {404, "OPERATES_ON"},
        {405, "REGION_WHERE_TEST"}, {406, "Ov_MOVE_GROW_COMMAND"}, {407, "Ov_SELECTION_MOVE_CHARS"},
        {408, "SELECTION_WIDGET"}, {409, "GET_WIDGET_VALUE_METHOD"}, {410, "GET_OBJECT_VALUE_METHOD"},
        {411, "SET_OBJECT_VALUE_METHOD"}, {412, "HANDLE_OPEN_SAVE_METHOD"}, {413, "SLOT_FOR_VALUE"},
        {414, "CLIPBOARD"}, {416, "DEFAULT_LOAD_SAVE_FILENAME"}, {417, "MULTI_SELECTIONS"}, {418, "DROP_TARGET"},
        {419, "DROP_TARGET_TEST"}, {420, "SELECT_CLOSEST_POINT_STYLE"}, {421, "SELECT_CLOSEST_POINT_OBJ"},
        {422, "SELECT_CLOSEST_POINT_WHERE"}, {423, "SELECT_CLOSEST_POINT_METHOD"}, {429, "VALID_INPUT"},
        {430, "LIST_OF_TEXT_WIDGETS"}, {431, "LABEL_LIST"}, {432, "CHECKED_ITEM"}, {433, "~INTERACTOR~"},
        {434, "~STYLE_RECORD~"}, {435, "~REAL_STRING_OR_OBJ~"}, {436, "~LABEL_OR_ID~"}, {437, "~ITEM_TO_COMMAND~"},
        {438, "ARROW_DIRECTION"}, {439, "SCROLL_AREA_MIN"}, {440, "SCROLL_AREA_MAX"}, {441, "SCROLL_AREA_SIZE"},
        {442, "~SCROLL_ARROW1~"}, {443, "~SCROLL_ARROW2~"}, {444, "~SCROLL_INDICATOR~"}, {445, "~ARROW_INTERACTOR~"},
        {446, "~BACKGROUND_INTERACTOR~"}, {447, "~FIRST_TICK~"}, {448, "H_SMALL_INCREMENT"},
        {449, "H_LARGE_INCREMENT"}, {450, "V_SMALL_INCREMENT"}, {451, "V_LARGE_INCREMENT"}, {452, "~CLIP_LEFT~"},
        {453, "~CLIP_TOP~"}, {454, "~CLIP_WIDTH~"}, {455, "~CLIP_HEIGHT~"}, {456, "~H_SCROLLER~"},
        {457, "~V_SCROLLER~"}, {458, "~ATTACHED OBJECT~"}, {459, "~ATTACHED COMMAND~"},
        {460, "LEAVE_ROOM_FOR_FRINGE"}, {461, "~MENU_BORDER"}, {462, "MENU_SELECTED_COLOR"},
        {463, "~MENU_LINE_HEIGHT"}, {464, "~MENU_ITEM_TOP_OFFSET"}, {465, "~MENU_ITEM_BOT_OFFSET"},
        {466, "~MENU_ITEM_LEFT_OFFSET"}, {467, "~MENU_ITEM_ACCEL_OFFSET"}, {468, "~MENU_ITEM_RIGHT_OFFSET"},
        {469, "~REAL_WIDTH~"}, {470, "~REAL_HEIGHT~"}, {471, "~SUB_MENU~"}, {472, "~FOR_ITEM~"},
        {473, "~COMPUTE_INTER_VALUE~"}, {474, "~WEB_CONSTRAINT~"}, {475, "~TEXT_WIDGET_BOX_LEFT~"},
        {476, "~TEXT_WIDGET_TEXT_OBJ~"}, {478, "~SELECTIONS_HANDLES_USE_LT_RB~"}, {479, "~MOVE_INTERACTOR~"},
        {480, "~GROW_INTERACTOR~"}, {481, "~SELECT_OUTSIDE_INTERACTOR~"},
        {482, "~Ov_MOVE_SEL_FOR_BACK_INTERACTOR~"}, {483, "~LINE_FEEDBACK_OBJECT~"},
        {484, "~RECT_FEEDBACK_OBJECT~"}, {485, "~FAKE_GROUP~"}, {486, "~ACCELERATOR_STRING~"},
        {487, "~ACCELERATOR_INTER~"}, {488, "~ACCELERATOR_LIST~"}, {489, "~OBJECT_MODIFIED_PLACES~"},
        {490, "~OLD_CLIPBOARD_OBJECTS~"}, {491, "~CREATED_GROUP~"}, {492, "~WIDGET_START_METHOD~"},
        {493, "~WIDGET_ABORT_METHOD~"}, {494, "~WIDGET_STOP_METHOD~"}, {496, "~TEXT_WIDGET~"},
        {497, "~DIALOG_GROUP~"}, {498, "~ICON_IN_ABOUT_DB~"}, {500, "~Ov_LAST_USED_OLD_INTERIM_VALUE~"},
        {501, "~Ov_LAST_INITIAL_REF_OBJECT~"},
    };
    // The count guards the table itself: an entry dropped by accident would otherwise just go
    // unchecked.
    EXPECT_EQ(std::size(cases), 113u);
    for (const Case& c : cases) {
        // The names are compared as text and not as pointers, and the number is printed on failure
        // because the name may be the very thing that is wrong.
        EXPECT_STREQ(Ov_Get_Slot_Name(c.key), c.name) << c.key.number;
        EXPECT_EQ(Ov_Get_Slot_Key(c.name), c.key) << c.name;
    }
    // These numbers lie inside the widgets' range but must have no name, so the lookup has to give
    // a null pointer and not an empty text.
    for (Ov_Slot_Key unnamed : {415, 477, 495, 499})
        EXPECT_EQ(Ov_Get_Slot_Name(unnamed), nullptr) << unnamed.number;
    // The keys lower layers use are the widgets' own.
    EXPECT_EQ(Ov_DEFAULT, Ov_Slot_Key{385});
    EXPECT_EQ(Ov_CREATED_GROUP, Ov_Slot_Key{491});
}

TEST_F(Widgets_Basics, SharedValuesAndTheMonochromeRecordAreSet)
{
    EXPECT_EQ(Ov_Inactive_Stipple, Ov_Gray_Stipple);
    float red = 0, green = 0, blue = 0;
    Ov_Inactive_Stipple_White.Get_Color_Values(red, green, blue);
    // With each part between 0 and 1, a sum of 3 is possible only when all three are 1, which is
    // white. In the same way the sum of 0 for the line style below means black.
    EXPECT_EQ(red + green + blue, 3.0f);
    EXPECT_EQ(Ov_Inactive_Stipple_White.Get_Stipple().Get_Data(), Ov_Gray_Stipple.Get_Stipple().Get_Data());
    std::int16_t thickness = 0;
    int cap = 0;
    Ov_Key_Selected_Line.Get_Line_Thickness_Values(thickness, cap);
    // The three variables are reused, so they hold the line's colour from here on and no longer
    // that of the stipple.
    Ov_Key_Selected_Line.Get_Color_Values(red, green, blue);
    EXPECT_EQ(thickness, 2);
    EXPECT_EQ(cap, 1);
    EXPECT_EQ(red + green + blue, 0.0f);
    EXPECT_TRUE(Ov_Default_Widget_Start_Char.Matches(Ov_Input_Char("DOUBLE_LEFT_DOWN", true)));
    // The second character shows that the match is selective: a start character that accepted any
    // mouse event would pass the line above but fail here.
    EXPECT_FALSE(Ov_Default_Widget_Start_Char.Matches(Ov_Input_Char("LEFT_UP", true)));

    const Computed_Colors_Record& mono = Ov_Monochrome_Colors_Record();
    EXPECT_EQ(mono->foreground, Ov_White);
    EXPECT_EQ(mono->background, Ov_White);
    EXPECT_EQ(mono->shadow, Ov_Black);
    EXPECT_EQ(mono->highlight, Ov_Opaque_Gray_Stipple);
    // A monochrome screen's record has no second highlight, so code that reads this field must be
    // ready for a style that is not valid.
    EXPECT_FALSE(mono->highlight2.Is_Valid());
    EXPECT_TRUE(mono->light);
}

TEST_F(Widgets_Basics, BorderRectangleIsAFiftyPixelFrameInTheScreensLook)
{
    EXPECT_STREQ(Border_Rectangle.Get_Name(), "Border_Rectangle");
    EXPECT_TRUE(Border_Rectangle.Is_Instance_Of(Ov_Graphical_Object));
    // The values are read from a new instance and not from the prototype, so the test also covers
    // what an instance gets from it without any slot being set.
    Ov_Object frame = Kept(Border_Rectangle.Create());
    EXPECT_EQ(int(frame.Get(Ov_WIDTH)), 50);
    EXPECT_EQ(int(frame.Get(Ov_HEIGHT)), 50);
    EXPECT_FALSE(bool(frame.Get(Ov_SELECTED)));
    EXPECT_EQ(Ov_Widget_Look(frame.Get(Ov_WIDGET_LOOK)), Ov_WINDOWS_LOOK);
    EXPECT_EQ(Ov_Style(frame.Get(Ov_FILL_STYLE)), Ov_Orvane_Purple);
    // The colour record is worked out from the fill style, and its key names the style it was made
    // for. Checking the key shows that the record belongs to the purple found in the line above.
    EXPECT_EQ(Computed_Colors_Record(frame.Get(Ov_STYLE_RECORD))->key, Ov_Orvane_Purple);
    // Methods are compared by their wrappers, which identify the function behind the slot's value.
    EXPECT_EQ(Ov_Draw_Method(frame.Get(Ov_DRAW_METHOD)).Get_Wrapper(), border_rectangle_draw.Get_Wrapper());
    for (Ov_Slot_Key key : {Ov_SELECTED, Ov_WIDGET_LOOK, Ov_FILL_STYLE})
        EXPECT_EQ(Border_Rectangle.Get_Demon_Bits(key), Ov_DEMON_BITS_5) << key;
}

TEST_F(Widgets_Basics, BasePrototypesFollowTheScreensLook)
{
    // The members are references to the global prototypes, so the table can be built in the loop's
    // header without making further object handles.
    struct Case {
        const Ov_Object& prototype;
        const Ov_Object& parent;
        const char* name;
    };
    for (const Case& c : {Case{Widget_Aggregate, Ov_Aggregate, "Widget_Aggregate"},
                          Case{Widget_Group, Ov_Group, "Widget_Group"}, Case{Widget_Map, Ov_Map, "Widget_Map"}}) {
        EXPECT_STREQ(c.prototype.Get_Name(), c.name);
        EXPECT_EQ(c.prototype.Get_Prototype(), c.parent) << c.name;
        Ov_Object widget = Kept(c.prototype.Create());
        // The look is changed only after the instance has been made. An instance that had copied
        // the look when it was created would still show the earlier one on the first pass.
        Ov_Set_Default_Widget_Look(Ov_MACINTOSH_LOOK);
        EXPECT_EQ(Ov_Widget_Look(widget.Get(Ov_WIDGET_LOOK)), Ov_MACINTOSH_LOOK) << c.name;
    }
    // A widget made of parts is hit and chosen as one object.
    EXPECT_TRUE(bool(Widget_Aggregate.Get(Ov_PRETEND_TO_BE_LEAF)));
}

// Covers two interactors: the prototype for accelerators, where the start test and the command's
// action are functions of the toolkit, and the single one that changes the look, which is attached
// to the screen and started by a key.
TEST_F(Widgets_Basics, InteractorsOfAcceleratorsAndOfTheLookCycle)
{
    EXPECT_STREQ(Accelerator.Get_Name(), "Accelerator");
    EXPECT_EQ(Accelerator.Get_Prototype(), Ov_One_Shot_Interactor);
    EXPECT_TRUE(bool(Accelerator.Get(Ov_START_WHERE_TEST)));
    EXPECT_FALSE(bool(Accelerator.Get(Ov_SET_SELECTED)));
    EXPECT_EQ(Ov_Event_Method(Accelerator.Get(Ov_START_WHEN)).Get_Wrapper(), accelerator_start_where.Get_Wrapper());
    EXPECT_EQ(Ov_Object_Method(Accelerator.Get_Object(Ov_COMMAND).Get(Ov_DO_METHOD)).Get_Wrapper(),
              do_accelerator_action.Get_Wrapper());

    // Everything below reads slots of this object, so the test stops here if it was never made.
    ASSERT_TRUE(cycle_widget_look_inter.Is_Valid());
    EXPECT_EQ(cycle_widget_look_inter.Get_Owner(), Ov_Screen);
    // It belongs to the screen without being stored under a slot name, so it cannot be looked up
    // there by key.
    EXPECT_EQ(cycle_widget_look_inter.Get_Key(), NO_SLOT);
    EXPECT_TRUE(bool(cycle_widget_look_inter.Get(Ov_MULTI_OWNERS)));
    EXPECT_EQ(Ov_Input_Char(cycle_widget_look_inter.Get(Ov_START_WHEN)).As_Long_String(), "SHIFT_CONTROL_META_L");
    Ov_Object command = cycle_widget_look_inter.Get_Object(Ov_COMMAND);
    EXPECT_EQ(Ov_Object_Method(command.Get(Ov_DO_METHOD)).Get_Wrapper(), ov_cycle_widget_look.Get_Wrapper());
    EXPECT_TRUE(command.Get(Ov_IMPLEMENTATION_PARENT) == true);
}

TEST_F(Widgets_Basics, InputCharactersAreToldFromOtherValues)
{
    EXPECT_TRUE(Ov_Input_Char::Holds_Type(Ov_Input_Char("CONTROL_q", true)));
    // The same text as above, but held as a plain string: the kind of value decides, not whether
    // its text could be read as an input character.
    EXPECT_FALSE(Ov_Input_Char::Holds_Type(Ov_Value("CONTROL_q")));
    EXPECT_FALSE(Ov_Input_Char::Holds_Type(Ov_Value(Ov_WINDOWS_LOOK)));
}

}  // namespace
