#include "graphics/Ov_Graphics_Module.h"

#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Fade_Group.h"
#include "graphics/Ov_Flip_Book_Group.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Group.h"
#include "graphics/Ov_Hidden_Text.h"
#include "graphics/Ov_Map.h"
#include "graphics/Ov_Resize_Parts_Group.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "graphics/Ov_Text.h"
#include "graphics/Ov_Window.h"
#include "objects/Ov_Basic_Savers.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace {

// [SECTION] Shape, text, bitmap and group prototypes
//
// One maker call per prototype family, in this order, since later prototypes are instances
// of earlier ones: Ov_Line (then Ov_Arrow_Line, an instance of it), Ov_Rectangle, Ov_Arc,
// Ov_Roundtangle, Ov_Polygon (with its geometry web); Ov_Text (then Ov_Hidden_Text),
// Ov_Bitmap; Ov_Aggregate, Ov_Group, Ov_Fade_Group, Ov_Flip_Book_Group,
// Ov_Resize_Parts_Group, Ov_Map. Each maker fills its globals of Ov_Graphics_Prototypes.h.
// The file that defines a maker adds its call here, in its place in that order. The
// standard styles and the root prototypes exist when these run.
void Make_Shape_And_Group_Prototypes()
{
    Ov_Make_Shape_Prototypes();
    Ov_Make_Text_Prototype();
    Ov_Make_Hidden_Text_Prototype();
    Ov_Make_Bitmap_Prototype();
    Ov_Make_Aggregate_Prototype();
    Ov_Make_Group_Prototype();
    Ov_Make_Fade_Group_Prototype();
    Ov_Make_Flip_Book_Group_Prototype();
    Ov_Make_Resize_Parts_Group_Prototype();
    Ov_Make_Map_Prototype();
}

// [SECTION] The initializer

// The display's root surface, which the screen takes over.
Ov_Drawonable* Root_Surface()
{
    Ov_Drawonable* root = Ov_Get_Root_Drawonable(nullptr);
    if (!root)
        Ov_Fatal_Error("Can't open the display: there is no screen to draw on");
    return root;
}

void Quen_Initialize()
{
    Ov_Make_Graphics_Styles();
    Ov_Name_Graphics_Styles();
    Ov_Register_Object_Slot_Keys();
    Ov_Register_Graphics_Slot_Keys();
    Ov_Make_Screen_Prototype(Root_Surface());
    Ov_Make_Window_Prototype(Ov_White);
    Ov_Make_Graphical_Object_Prototype();
    Make_Shape_And_Group_Prototypes();
    Ov_Default_Load_Save_Context.Add_Prototype("Ov_RESIZE_PARTS_GROUP", Ov_Resize_Parts_Group.To_Wrapper());
    Ov_Add_Basic_Savers_And_Loaders(Ov_Default_Load_Save_Context);
    Ov_Make_Load_Object_Swap();
    Ov_Add_Graphics_Styles_As_Constants(Ov_Default_Load_Save_Context);
}

}  // namespace

Ov_Module_Init_Entry* const Ov_Graphics_Module = new Ov_Module_Init_Entry("Quen", Quen_Initialize, 2.0f);
