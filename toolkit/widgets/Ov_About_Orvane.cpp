/*
 * Builds one about window on demand, keeps it in a file-wide handle and shows it modally. The
 * command's method asks the getter for the window; the getter loads the picture and has the window
 * assembled only when the handle is not valid. The interactor added to the window carries the OK
 * command that ends the wait. A failed load leaves the handle unset and leads to an alert instead.
 */
#include "widgets/Ov_About_Orvane.h"

#include <string>

#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Measuring.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Win_Main.h"
#include "widgets/Ov_Dialog_Formulas.h"
#include "widgets/Ov_Dialog_Methods.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Standard_Dialogs.h"

namespace {

// The window once made; kept until the program ends.
constinit Ov_Object about_window;

// Only the position is set here, so the coordinates in the table count from the window's top left,
// the same origin as the picture.
Ov_Object Text_Over_Picture(const Ov_About_Text& line)
{
    Ov_Object text = Ov_Text.Create();
    text.Set(Ov_TEXT, line.text).Set(Ov_LEFT, line.left).Set(Ov_TOP, line.top);
    text.Set(Ov_FONT, Ov_Font(1, true, false, false, line.font_size).To_Wrapper());
    return text;
}

// Ends the wait on a click anywhere in the window or on Return.
Ov_Object Closing_Interactor()
{
    // One interactor serves both ways of closing, because START_WHEN takes a list of input
    // characters.
    Ov_Object interactor = Ov_One_Shot_Interactor.Create();
    Ov_Value_List keys;
    keys.Add(Ov_Value(Ov_Input_Char("ANY_MOUSE_DOWN", true)));
    keys.Add(Ov_Value(Ov_Input_Char("RETURN", true)));
    interactor.Set(Ov_START_WHEN, keys.To_Wrapper());
    // A key comes with the pointer wherever it rests: Return closes the box anywhere.
    interactor.Set(Ov_START_WHERE_TEST, true);
    // The interactor is not to mark anything as selected; its only effect is its command.
    interactor.Set(Ov_SET_SELECTED, false);
    interactor.Set_Part(Ov_COMMAND, Ov_Standard_OK_Command.Create(), Ov_SET_MAY_CREATE);
    return interactor;
}

Ov_Object Make_About_Window(const Ov_Image_Array& picture)
{
    // The image goes in before the size is read below, since the window takes its width and height
    // from the bitmap.
    Ov_Object bitmap = Ov_Bitmap.Create("About Orvane GIF");
    bitmap.Set(Ov_IMAGE, picture.To_Wrapper());
    Ov_Object window = Ov_Window.Create("About Orvane");
    window.Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(Ov_Default_Pop_Up_Window_Destroy_Method));
    window.Set(Ov_WIDTH, int(bitmap.Get(Ov_WIDTH))).Set(Ov_HEIGHT, int(bitmap.Get(Ov_HEIGHT)));
    window.Set(Ov_TITLE, "About Orvane").Set(Ov_ICON_TITLE, "About Orvane");
    // As small as it is large: the box cannot be resized.
    for (Ov_Slot_Key key : {Ov_USE_MIN_WIDTH, Ov_USE_MAX_WIDTH, Ov_USE_MIN_HEIGHT, Ov_USE_MAX_HEIGHT})
        window.Set(key, true);
    // These are constraints rather than numbers: should WIDTH or HEIGHT be set later, both limits
    // follow it.
    window.Set(Ov_MIN_WIDTH, Ov_Same_As(Ov_WIDTH)).Set(Ov_MAX_WIDTH, Ov_Same_As(Ov_WIDTH));
    window.Set(Ov_MIN_HEIGHT, Ov_Same_As(Ov_HEIGHT)).Set(Ov_MAX_HEIGHT, Ov_Same_As(Ov_HEIGHT));
    window.Add_Part(bitmap);
    // Added after the bitmap, so that the lines are stacked over the picture and not under it.
    for (const Ov_About_Text& line : Ov_About_Texts)
        window.Add_Part(Text_Over_Picture(line));
    window.Add_Part(Closing_Interactor());
    return window;
}

void Standard_About(Ov_Object)
{
    Ov_Object window = Ov_Get_About_Orvane_Window();
    // A null window here means the picture did not load; there is nothing to wait for, so the
    // alert replaces the whole dialog.
    if (!window.Is_Valid()) {
        Ov_Run_Alert_Dialog(Ov_String("Can't find About Orvane Picture"), -10000, -10000, true);
        return;
    }
    Ov_Set_Dialog_Position(window, -10000, -10000);
    // The wait needs somewhere to put an answer, but nothing here depends on it.
    Ov_Value answer;
    Ov_Pop_Up_Window_And_Wait(window, answer, true);
}

Ov_Object_Method::Wrapper about_wrapper(Standard_About, "standard_about_orvane_method");

}  // namespace

Ov_Object Ov_Get_About_Orvane_Window()
{
    // A window destroyed with the toolkit (a restart) is made again.
    if (about_window.Is_Valid())
        return about_window;
    // The path is a temporary string that lives to the end of this declaration, long enough for
    // the constructor to read it.
    Ov_Image_Array picture(Ov_Toolkit_File_Path("lib/images/aboutorvane.gif").c_str());
    if (!Ov_Image_Is_Loaded(Ov_Screen, picture))
        return Ov_Object();
    // The handle is assigned only after the load succeeded, so a failure is not remembered and the
    // next call tries the file again.
    about_window = Make_About_Window(picture);
    return about_window;
}

const Ov_Object_Method standard_about_orvane_method(&about_wrapper, Standard_About);
