/*
 * Builds the values and prototype objects that the widgets share, when the module list runs
 * Widgets_Basics_Initialize. The globals start out empty; each helper configures a local object
 * and stores it in its global as the last step, so a global holds either nothing or a finished
 * prototype. Registration of the look and slot names comes first, then the shared values and the
 * screen's look, and last the prototypes whose WIDGET_LOOK is tied to that look.
 */
#include "widgets/Ov_Widgets_Basics.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Basics.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "widgets/Computed_Colors_Record.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// constinit guarantees that no constructor runs for these at program start, so none can later
// overwrite what the initializer stored, whatever order the files are linked in.
constinit Ov_Style Ov_Inactive_Stipple;
constinit Ov_Style Ov_Inactive_Stipple_White;
constinit Ov_Style Ov_Key_Selected_Line;
constinit Ov_Input_Char Ov_Default_Widget_Start_Char;

constinit Ov_Object Border_Rectangle;
constinit Ov_Object Widget_Aggregate;
constinit Ov_Object Widget_Group;
constinit Ov_Object Widget_Map;
constinit Ov_Object Accelerator;
constinit Ov_Object cycle_widget_look_inter;

namespace {

// The widgets stand on the interactors: a program that links them starts those modules too.
[[gnu::used]] Ov_Module_Init_Entry* const* const interactors_link = &Inter_Basics_Module;
// The widget modules start together: a program that has the widgets has them all.
[[gnu::used]] Ov_Module_Init_Entry* const* const button_widgets_link = &Button_Widgets_Module;
// Nothing reads these pointers; the attribute keeps them, and with them the references that make
// the linker bring in the modules' object files.
[[gnu::used]] Ov_Module_Init_Entry* const* const scroll_widgets_link = &Scroll_Widgets_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const text_widgets_link = &Text_Widgets_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const dialog_widgets_link = &Dialog_Widgets_Module;

// Done at module start and not in the definitions above, because the stipples derive from
// Ov_Gray_Stipple and Ov_White, which must have their values first.
void Make_Shared_Values()
{
    Ov_Inactive_Stipple = Ov_Gray_Stipple;
    Ov_Inactive_Stipple_White = Ov_Gray_Stipple.Copy_With_Color_Of(Ov_White);
    Ov_Key_Selected_Line = Ov_Style(0.0, 0.0, 0.0, 2, 1);
    Ov_Set_Monochrome_Colors();
}

void Make_Border_Rectangle()
{
    Ov_Object frame = Ov_Graphical_Object.Create("Border_Rectangle");
    frame.Add(Ov_SELECTED, false);
    frame.Set(Ov_STYLE_RECORD, Ov_Get_Computed_Colors_Record_Form, Ov_SET_MAY_CREATE);
    frame.Set(Ov_WIDTH, 50).Set(Ov_HEIGHT, 50);
    frame.Add(Ov_FILL_STYLE, Ov_Orvane_Purple.To_Wrapper());
    frame.Set(Ov_DRAW_METHOD, Ov_Value(border_rectangle_draw));
    // Same tie to the screen's look as in Following_The_Screen, written out because this prototype
    // needs its other slots set too.
    frame.Set(Ov_WIDGET_LOOK, Ov_Default_Widget_Look, Ov_SET_MAY_CREATE);
    // A change of any of these redraws the frame where it is.
    for (Ov_Slot_Key key : {Ov_SELECTED, Ov_WIDGET_LOOK, Ov_FILL_STYLE})
        frame.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    Border_Rectangle = frame;
}

// An instance of the prototype whose WIDGET_LOOK follows the screen.
Ov_Object Following_The_Screen(const Ov_Object& prototype, const char* name)
{
    Ov_Object widget = prototype.Create(name);
    widget.Set(Ov_WIDGET_LOOK, Ov_Default_Widget_Look, Ov_SET_MAY_CREATE);
    return widget;
}

void Make_Accelerator()
{
    Ov_Object accelerator = Ov_One_Shot_Interactor.Create("Accelerator");
    accelerator.Set(Ov_START_WHERE_TEST, true);
    // A method stands here where Make_Look_Cycle gives one fixed key: the keys to match belong to
    // the commands, so they can't be named in advance.
    accelerator.Set(Ov_START_WHEN, Ov_Value(accelerator_start_where));
    accelerator.Set(Ov_SET_SELECTED, false);
    accelerator.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(do_accelerator_action));
    Accelerator = accelerator;
}

void Make_Look_Cycle()
{
    Ov_Object cycle = Ov_One_Shot_Interactor.Create("cycle_widget_look_inter");
    cycle.Set(Ov_MULTI_OWNERS, true);
    cycle.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("CONTROL_SHIFT_META_L", true)));
    // A command with an implementation parent is never recorded for undo.
    cycle.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(ov_cycle_widget_look)).Set(Ov_IMPLEMENTATION_PARENT, true);
    // Joins the screen only after its start event and method are set, so it is never live half
    // configured.
    Ov_Screen.Add_Part(cycle);
    cycle_widget_look_inter = cycle;
}

}  // namespace

void Widgets_Basics_Initialize()
{
    Ov_Register_Widget_Look_Handler();
    Ov_Register_Widget_Slot_Keys();
    Make_Shared_Values();
    Ov_Default_Widget_Start_Char = Ov_Input_Char("ANY_LEFT_DOWN", true);
    Ov_Set_Default_Widget_Look(Ov_NATIVE_LOOK);
    Make_Border_Rectangle();
    Widget_Aggregate = Following_The_Screen(Ov_Aggregate, "Widget_Aggregate");
    Widget_Aggregate.Set(Ov_PRETEND_TO_BE_LEAF, true, Ov_SET_MAY_CREATE);
    Widget_Group = Following_The_Screen(Ov_Group, "Widget_Group");
    Widget_Map = Following_The_Screen(Ov_Map, "Widget_Map");
    Make_Accelerator();
    Make_Look_Cycle();
}

// The header's extern declaration gives this const pointer external linkage; without it the name
// would be private to this file and other modules could not link to it.
Ov_Module_Init_Entry* const Widgets_Basics_Module =
    new Ov_Module_Init_Entry("Widgets_Basics", Widgets_Basics_Initialize, 5.0f);
