/*
 * Keeps the global trace settings and writes the trace lines that they let through. The adding
 * functions edit one shared list and set tracing_on and the input event flag to match, then print
 * the result; the query functions test tracing_on first and search the list only when it is set. A
 * request for the next interactor is held apart from the list, in trace_next, until an interactor
 * reports that it starts.
 */
#include "interactors/Ov_Inter_Trace.h"

#include <iostream>

#include "platform_windows/Ov_Input_Event.h"

namespace {

constinit Ov_Value_List trace_list;
constinit bool tracing_on = false;
constinit bool trace_next = false;

// Walks the shared list with its own current item and leaves that item moved, so it must not be
// called from inside another walk of trace_list.
bool Holds_Kind(int kind)
{
    for (trace_list.Start(); !trace_list.Past_Last(); trace_list.Next()) {
        const Ov_Value& member = trace_list.Get();
        if (member.Get_Tag() == Ov_INT_TAG && member.Payload_Int() == kind)
            return true;
    }
    return false;
}

bool Holds_Object(const Ov_Object& object)
{
    for (trace_list.Start(); !trace_list.Past_Last(); trace_list.Next()) {
        const Ov_Value& member = trace_list.Get();
        // Compares identity, by the data pointer: an instance of a traced interactor is not itself
        // traced.
        if (member.Get_Tag() == Ov_OBJECT_TAG && member.Payload_Wrapper() == object.Get_Data())
            return true;
    }
    return false;
}

void Empty_List()
{
    trace_list = Ov_Value_List();
}

void Print_Kind(int kind, bool first_member)
{
    // Indexed by the kind's number, so the order must follow Ov_Inter_Trace_Kind.
    static const char* const names[] = {"**Trace NONE (Error)\n", "EVERYTHING\n", "Events ", "Setting Slots ",
                                        "Priorities ", "Next Interactor ", "Short "};
    // EVERYTHING is legal only as the first member. Kind 6 still indexes the last name, while 7 or
    // -1 is reported as illegal.
    if (kind < 0 || kind > Ov_INTER_TRACE_SHORT || (kind == Ov_INTER_TRACE_EVERYTHING && !first_member))
        std::cout << "** Illegal trace code=" << kind << "\n";
    else
        std::cout << names[kind];
}

}  // namespace

void Ov_Print_Inter_Trace_Settings()
{
    if (trace_list.Length() == 0) {
        std::cout << ">>Tracing NO interactors" << std::endl;
        return;
    }
    std::cout << ">>Now Tracing Interactors ";
    const Ov_Value& head = trace_list.Get_First();
    if (head.Get_Tag() == Ov_INT_TAG && head.Payload_Int() == Ov_INTER_TRACE_EVERYTHING) {
        std::cout << "EVERYTHING" << std::endl;
        return;
    }
    bool first_member = true;
    for (trace_list.Start(); !trace_list.Past_Last(); trace_list.Next(), first_member = false) {
        const Ov_Value& member = trace_list.Get();
        if (member.Get_Tag() == Ov_INT_TAG)
            Print_Kind(member.Payload_Int(), first_member);
        else if (member.Get_Tag() == Ov_OBJECT_TAG)
            std::cout << member << " ";
        else
            std::cout << "** entry in interactor trace list has wrong type = " << Ov_Type_Name_Of(member.Get_Tag())
                      << "\n";
    }
    std::cout << std::endl;
}

void Ov_Add_Inter_Trace_Kind(int kind)
{
    switch (kind) {
    case Ov_INTER_TRACE_NONE:
        Empty_List();
        tracing_on = false;
        Ov_Trace_Input_Events = false;
        break;
    case Ov_INTER_TRACE_NEXT:
        trace_next = true;
        std::cout << "\n>> Will trace the next Interactor to run\n" << std::endl;
        return;
    case Ov_INTER_TRACE_EVERYTHING:
    case Ov_INTER_TRACE_SHORT:
        // Emptying first makes the kind added below the only member.
        Empty_List();
        [[fallthrough]];
    // The kind is appended without looking for it, so adding EVENTS twice lists it twice.
    default:
        trace_list.Add(kind);
        tracing_on = true;
        Ov_Trace_Input_Events = true;
        break;
    }
    Ov_Print_Inter_Trace_Settings();
}

void Ov_Add_Inter_Trace_Object(const Ov_Object& interactor)
{
    trace_list.Add(interactor.To_Wrapper());
    tracing_on = true;
    // Starting from an empty list, tracing one interactor leaves the object, 2 and 3 in the list.
    if (!Holds_Kind(Ov_INTER_TRACE_EVENTS)) {
        trace_list.Add(int(Ov_INTER_TRACE_EVENTS));
        Ov_Trace_Input_Events = true;
    }
    if (!Holds_Kind(Ov_INTER_TRACE_SLOTS))
        trace_list.Add(int(Ov_INTER_TRACE_SLOTS));
    Ov_Print_Inter_Trace_Settings();
}

void Ov_Stop_Inter_Trace()
{
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_NONE);
}

bool Ov_Inter_Tracing_On()
{
    return tracing_on;
}

bool Ov_Inter_Trace_Kind_On(int kind)
{
    return tracing_on && (Holds_Kind(Ov_INTER_TRACE_EVERYTHING) || Holds_Kind(kind));
}

bool Ov_Inter_Trace_Object_On(const Ov_Object& interactor)
{
    // A kind alone does not let an interactor's lines through: with only EVENTS in the list
    // tracing is on, yet this gives false.
    return tracing_on && (Holds_Kind(Ov_INTER_TRACE_EVERYTHING) || Holds_Object(interactor));
}

void Ov_Inter_Trace_Line(const Ov_Object& interactor, const char* line)
{
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << line << std::endl;
}

void Ov_Inter_Trace_Line(const Ov_Object& interactor, const char* line, const Ov_Object& object)
{
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << line << object << std::endl;
}

void Ov_Inter_Check_Trace_Next(const Ov_Object& interactor)
{
    if (!trace_next)
        return;
    // Cleared so that the request serves one interactor only.
    trace_next = false;
    std::cout << "\n>> ** Interactor " << interactor << " started.  Starting tracing" << std::endl;
    Ov_Add_Inter_Trace_Object(interactor);
}

// Edits made through this reference leave tracing_on and Ov_Trace_Input_Events as they were.
Ov_Value_List& Ov_Inter_Trace_List()
{
    return trace_list;
}
