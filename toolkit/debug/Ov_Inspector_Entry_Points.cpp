/*
 * Opens the inspector on a key press or after a fatal error. The start function builds three
 * one-shot interactors as prototypes, each holding its key and its command's method, then puts an
 * instance of each on Ov_Screen and installs the error hook. When a key starts an instance, the
 * command reads the window and the starting point back from the interactor that owns it, and
 * inspects or prints the object found there; the asking command takes a name from std::cin
 * instead. Key changes go to the prototypes, and the release function takes down the hook first,
 * then the instances, then the prototypes.
 */
#include "debug/Ov_Inspector_Entry_Points.h"

#include <iostream>
#include <limits>
#include <string>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Inspect.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "platform_windows/Ov_Event_Wait.h"

Ov_Object Inspector_Inter;
Ov_Object Show_Position_Inter;
Ov_Object Ask_Inspect_Inter;
Ov_Input_Char Ov_Inspector_Key;
Ov_Input_Char Ov_Show_Position_Key;
Ov_Input_Char Ov_Ask_Inspect_Key;

namespace {

// The longest name F3 takes; the rest of a longer answer is dropped.
constexpr std::size_t Longest_Name = 199;

// The instances on the screen.
Ov_Object screen_instances[3];

// The object under the point where the interactor of the command started: the innermost
// leaf, else (over empty background) the window or group itself; null when none.
Ov_Object Object_At_Point(Ov_Object command)
{
    // The command's owner is the interactor that ran it, so the point is where that interactor
    // started, not where the mouse is by now.
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object window = Ov_Object_In(interactor.Get_Without_Error(Ov_WINDOW));
    int x = Ov_Int_Or_Zero(interactor.Get_Without_Error(Ov_FIRST_X));
    int y = Ov_Int_Or_Zero(interactor.Get_Without_Error(Ov_FIRST_Y));
    std::cout << "~~~ Looking for object at (" << x << "," << y << ") in window ";
    if (window.Is_Valid())
        std::cout << window;
    else
        std::cout << "INVALID OBJECT";
    std::cout << std::endl;
    if (!window.Is_Valid())
        return Ov_Object();
    // The second search runs only when the first finds no leaf; its result may still be null,
    // which both callers test.
    Ov_Object found = Ov_Point_In_Leaf(window, x, y, window, false, false);
    if (!found.Is_Valid())
        found = Ov_Point_In_Leaf(window, x, y, window, true, true);
    return found;
}

void Inspect_Object_At_Point(Ov_Object command)
{
    Ov_Object object = Object_At_Point(command);
    if (object.Is_Valid())
        Ov_Inspect(object, 0);
    else
        std::cout << "~~~ No object found\n" << std::flush;
}

void Show_Position_At_Point(Ov_Object command)
{
    Ov_Object object = Object_At_Point(command);
    if (object.Is_Valid())
        std::cout << "~~~ Found " << object << std::endl;
    else
        std::cout << "~~~ No object found\n" << std::flush;
}

void Ask_Inspect(Ov_Object)
{
    std::cout << "\nInspect which object? " << std::flush;
    std::string name;
    // Extraction skips leading white space and stops at the next blank: "my window" gives the name
    // "my", and the ignore below drops the rest of the line.
    if (!(std::cin >> name)) {
        // No answer: the stream is cleared for the next question.
        std::cin.clear();
        name.clear();
    } else {
        if (name.size() > Longest_Name)
            name.resize(Longest_Name);
        // The rest of the answer's line is no answer to a later question.
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    Ov_Inspect_Object_Named(name.c_str());
}

Ov_Object Screen_Interactor(const char* name, const Ov_Input_Char& key, const char* command_name,
                            const Ov_Object_Method& method)
{
    Ov_Object interactor = Ov_One_Shot_Interactor.Create(name);
    interactor.Set(Ov_START_WHEN, Ov_Value(key));
    // A higher number than the 200.0 of the double-click interactor in the inspector's own
    // windows.
    interactor.Set(Ov_PRIORITY, 300.0);
    interactor.Set(Ov_MULTI_OWNERS, true, Ov_SET_MAY_CREATE);
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set(Ov_DO_METHOD, Ov_Value(method));
    command.Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    command.Set_Name(command_name);
    return interactor;
}

}  // namespace

// These make the method constants declared in the header out of the functions above, which are
// local to this file.
OV_DEBUG_OBJECT_METHOD(inspect_object_at_point, Inspect_Object_At_Point)
OV_DEBUG_OBJECT_METHOD(show_position_at_point, Show_Position_At_Point)
OV_DEBUG_OBJECT_METHOD(ask_inspect, Ask_Inspect)

void Ov_Set_Inspector_Keys(const Ov_Input_Char& inspect, const Ov_Input_Char& show_position,
                           const Ov_Input_Char& ask)
{
    // Needs the prototypes, so call it after Ov_Start_Inspector_Entry_Points; building them also
    // assigns the default keys to these three variables.
    Ov_Inspector_Key = inspect;
    Ov_Show_Position_Key = show_position;
    Ov_Ask_Inspect_Key = ask;
    Inspector_Inter.Set(Ov_START_WHEN, Ov_Value(inspect));
    Show_Position_Inter.Set(Ov_START_WHEN, Ov_Value(show_position));
    Ask_Inspect_Inter.Set(Ov_START_WHEN, Ov_Value(ask));
}

// An early return hands the error back to the caller. After "y" the hook returns only when the
// main loop it runs has ended.
void inspector_error_hook(const Ov_Object& object, Ov_Slot_Key key)
{
    std::cerr << "**  Do you want to enter the Inspector";
    if (object.Is_Valid())
        std::cerr << " viewing object " << object;
    std::cerr << "? (type `y' or `n'): " << std::flush;
    char answer = 0;
    // Only the first character that is not white space counts, so "yes" is taken as "y" and "Nope"
    // as a refusal.
    if (!(std::cin >> answer)) {
        // No answer (end of input or a read error) counts as "n".
        std::cerr << std::endl;
        std::cin.clear();
        return;
    }
    if (answer != 'y' && answer != 'Y') {
        std::cerr << "Answer was `" << answer << "'." << std::endl;
        return;
    }
    std::cerr << "Answer was `" << answer << "'.  Starting Inspector..." << std::endl;
    // Set before any inspector code runs; nothing in this function sets it back, even when the
    // main loop ends.
    Ov_Running_After_Fatal_Error = true;
    std::cerr << "** The program goes on after a fatal error; its objects may be inconsistent." << std::endl;
    // An error inside a formula leaves the formula's context current: every read of the
    // inspector and the program would become a dependency of the broken formula.
    Ov_Context_Scope default_context(&Ov_Default_Context);
    ROOT.Get_Queue().Reset();
    Ov_Main_Loop_Running = true;
    // An error that names no valid object opens the inspector on Ov_Screen, and the key is then
    // not passed on.
    if (object.Is_Valid())
        Ov_Inspect(object, key);
    else
        Ov_Inspect(Ov_Screen, 0);
    Ov_Run_Main_Loop();
}

void Ov_Start_Inspector_Entry_Points()
{
    // Inspector_Inter stands for all three: they are made together, so one test is enough to keep
    // existing prototypes and their keys.
    if (!Inspector_Inter.Is_Valid()) {
        Ov_Inspector_Key = Ov_Input_Char("F1", true);
        Ov_Show_Position_Key = Ov_Input_Char("F2", true);
        Ov_Ask_Inspect_Key = Ov_Input_Char("F3", true);
        Inspector_Inter =
            Screen_Interactor("Inspector_Inter", Ov_Inspector_Key, "Inspect_Object_At_Point", inspect_object_at_point);
        Show_Position_Inter = Screen_Interactor("Show_Position_Inter", Ov_Show_Position_Key, "Show_Position_At_Point",
                                                show_position_at_point);
        Ask_Inspect_Inter =
            Screen_Interactor("Ask_Inspect_Inter", Ov_Ask_Inspect_Key, "Ask_Object_To_Inspect", ask_inspect);
    }
    Ov_Object prototypes[3] = {Inspector_Inter, Show_Position_Inter, Ask_Inspect_Inter};
    for (int n = 0; n < 3; ++n) {
        screen_instances[n] = prototypes[n].Create();
        Ov_Screen.Add_Part(screen_instances[n]);
    }
    // Installed last, so on a first start an error while the interactors are being built does not
    // yet ask this question.
    Ov_Object_Error_Hook = inspector_error_hook;
}

void Ov_Release_Inspector_Entry_Points()
{
    // Cleared only if it is still this hook; one that other code has installed since then stays in
    // place.
    if (Ov_Object_Error_Hook == inspector_error_hook)
        Ov_Object_Error_Hook = nullptr;
    // The instances go before the prototypes they were created from. Pointers let the loop work on
    // the variables themselves instead of on copies.
    for (Ov_Object* interactor : {&screen_instances[0], &screen_instances[1], &screen_instances[2], &Inspector_Inter,
                                  &Show_Position_Inter, &Ask_Inspect_Inter})
        Ov_Forget_And_Destroy(*interactor);
}
