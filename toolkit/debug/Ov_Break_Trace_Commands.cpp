/*
 * The procedures behind the Break/Trace menu and the method objects that register them. A slot
 * command gets its object, slot text and key from Ov_Selected_Slot_Request, adds or removes a
 * tracer, then records the result in the text's Ov_TRACING_SLOT. The next choice of the command
 * reads that number to decide between adding and removing. Object and method watches keep no such
 * mark, so choosing one again does not take it away.
 */
#include "debug/Ov_Break_Trace_Commands.h"

#include <iostream>

#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Inspector_Commands.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer.h"
#include "debug/Ov_Tracer_List.h"
#include "debug/Ov_Why_Not.h"
#include "debug/Ov_Why_Not_Commands.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Hooks.h"

namespace {

void Break_Now(Ov_Object)
{
    Ov_Break_Or_Say_So();
}

void Remove_All_Breaks_Traces(Ov_Object)
{
    Ov_Cancel_Why_Not_Slot();
    Ov_Clear_Tracers();
    Ov_Set_Waiting_Why_Not(0);
}

// Asks for the slot's state instead of storing a fixed flag, so it must run after the tracer or
// break has been added. Ov_SET_MAY_CREATE is there because the text may not have the slot yet.
void Store_Trace_State(Ov_Object text, Ov_Object object, Ov_Slot_Key key)
{
    Ov_Object value_text = Ov_Object_In(text.Get_Without_Error(Ov_VALUE_STRING_OBJECT));
    text.Set(Ov_TRACING_SLOT, int(Ov_Slot_Trace_State(object, key, value_text)), Ov_SET_MAY_CREATE);
}

int Tracing_Flags(Ov_Object text)
{
    return Ov_Int_Or_Zero(text.Get_Without_Error(Ov_TRACING_SLOT));
}

void Trace_When_This_Slot_Set(Ov_Object command)
{
    Ov_Object object, text;
    Ov_Slot_Key key = 0;
    if (!Ov_Selected_Slot_Request(command, "** You must first select a slot to trace.\n", object, text, key))
        return;
    // An equality, not a bit test: only a plain trace is switched off here. With Ov_TRACER_BREAK
    // set as well the flags differ, and the code goes on to add a tracer.
    if (Tracing_Flags(text) == Ov_TRACER_ACTIVE) {
        Ov_Remove_Slot_Tracer(object, key, Ov_Value());
        text.Set(Ov_TRACING_SLOT, 0, Ov_SET_MAY_CREATE);
        return;
    }
    Ov_Add_Slot_Tracer(object, key, Ov_Value());
    Store_Trace_State(text, object, key);
}

void Break_When_This_Slot_Set(Ov_Object command)
{
    Ov_Object object, text;
    Ov_Slot_Key key = 0;
    if (!Ov_Selected_Slot_Request(command, "** You must first select a slot to break.\n", object, text, key))
        return;
    // Either bit is enough to switch off. A slot that is only traced therefore loses its tracer on
    // the first choice of this command and gets a break on the second.
    if (Tracing_Flags(text) & (Ov_TRACER_ACTIVE | Ov_TRACER_BREAK)) {
        Ov_Remove_Slot_Tracer(object, key, Ov_Value());
        text.Set(Ov_TRACING_SLOT, 0, Ov_SET_MAY_CREATE);
        return;
    }
    Ov_Add_Slot_Break(object, key, Ov_Value());
    Store_Trace_State(text, object, key);
}

void Add_Object_Watch(Ov_Object command, int hook_code, bool break_too)
{
    Ov_Object window = Ov_Inspector_Window_Of(command, "window not valid");
    Ov_Object object = selected_object(window);
    if (!object.Is_Valid()) {
        inspector_complaint(window, "** No object selected");
        return;
    }
    Ov_Add_Object_Tracer(object, hook_code, break_too);
}

void Add_Method_Watch(Ov_Object command, bool break_too)
{
    Ov_Object window = Ov_Inspector_Window_Of(command, "inspector window not valid");
    Ov_Object object = Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT));
    // A window without an object is a fatal error, but a missing text or key is only reported,
    // since a window can be open with nothing selected.
    if (!object.Is_Valid())
        Ov_Fatal_Error("Object not valid");
    Ov_Object text = Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY));
    if (!text.Is_Valid()) {
        std::cerr << "** String object not valid.\n" << std::flush;
        return;
    }
    auto key = static_cast<Ov_Slot_Key>(Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)));
    // Key 0 means no slot; a text without Ov_INSPECTING_SLOT also reads as 0.
    if (key == 0) {
        std::cerr << "** problem with slot key.\n" << std::flush;
        return;
    }
    std::cerr << "Adding " << (break_too ? " break " : " trace ") << " when method in object " << object << " slot "
              << key << " is accessed.\n"
              << std::flush;
    Ov_Add_Method_Tracer(object, key, break_too);
}

// A command procedure receives nothing but the command object, so each pair of hook code and break
// choice needs a function of its own to register.
void Trace_Copied(Ov_Object command) { Add_Object_Watch(command, Ov_HOOK_COPIED, false); }
void Trace_Instanced(Ov_Object command) { Add_Object_Watch(command, Ov_HOOK_CREATED, false); }
void Trace_Destroyed(Ov_Object command) { Add_Object_Watch(command, Ov_HOOK_DESTROYING, false); }
void Break_Copied(Ov_Object command) { Add_Object_Watch(command, Ov_HOOK_COPIED, true); }
void Break_Instanced(Ov_Object command) { Add_Object_Watch(command, Ov_HOOK_CREATED, true); }
void Break_Destroyed(Ov_Object command) { Add_Object_Watch(command, Ov_HOOK_DESTROYING, true); }
void Trace_Get_Method(Ov_Object command) { Add_Method_Watch(command, false); }
void Break_Get_Method(Ov_Object command) { Add_Method_Watch(command, true); }

void More_Choices(Ov_Object command)
{
    inspector_complaint(window_of_menu_command(command), "** Sorry, not implemented yet");
}

}  // namespace

// The first argument becomes both the C++ name of the method object and, as a string, its
// registered name, so renaming one renames the other. The extern declaration in the header is
// needed too: without it a const at namespace scope is local to this file.
OV_DEBUG_OBJECT_METHOD(break_now, Break_Now)
OV_DEBUG_OBJECT_METHOD(remove_all_breaks_traces, Remove_All_Breaks_Traces)
OV_DEBUG_OBJECT_METHOD(trace_when_this_slot_set, Trace_When_This_Slot_Set)
OV_DEBUG_OBJECT_METHOD(break_when_this_slot_set, Break_When_This_Slot_Set)
OV_DEBUG_OBJECT_METHOD(trace_when_object_copied, Trace_Copied)
OV_DEBUG_OBJECT_METHOD(trace_when_object_instanced, Trace_Instanced)
OV_DEBUG_OBJECT_METHOD(trace_when_object_destroyed, Trace_Destroyed)
OV_DEBUG_OBJECT_METHOD(break_when_object_copied, Break_Copied)
OV_DEBUG_OBJECT_METHOD(break_when_object_instanced, Break_Instanced)
OV_DEBUG_OBJECT_METHOD(break_when_object_destroyed, Break_Destroyed)
OV_DEBUG_OBJECT_METHOD(trace_when_get_method, Trace_Get_Method)
OV_DEBUG_OBJECT_METHOD(break_when_get_method, Break_Get_Method)
OV_DEBUG_OBJECT_METHOD(trace_break_more_choices, More_Choices)
