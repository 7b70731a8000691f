#include "objects/Ov_Module_Init_Entry.h"

#include <cstring>
#include <iterator>

#include "objects/Ov_Object_System_Module.h"

constinit Ov_Module_Init_List Ov_Module_Inits;

namespace {

// The toolkit's modules in the order they run. Where two of them share a priority this
// order decides, so that it does not hang on the order in which the linker lays out the
// static initializers of their files.
constexpr const char* Toolkit_Modules[] = {
    "Zel",           "Quen",           "Command_Basics", "Inter_Basics",      "Inter_New_Points",
    "Inter_Choice",  "Inter_Move_Grow", "Inter_Text",     "Inter_Anim",        "Anim_Constraint",
    "Widgets_Basics", "Scroll_Widgets", "Button_Widgets", "Text_Widgets",      "Selection_Widgets",
    "Editing_Commands", "Dialog_Widgets", "Inspector",
};

// The object system's module is the one every other module builds on: this reference
// links it into every program that has module entries, though nothing calls it by name.
[[gnu::used]] Ov_Module_Init_Entry* const* const object_system_module_link = &Ov_Object_System_Module;

// The module's place in that order, or -1 for another module.
int Toolkit_Rank(const char* name)
{
    for (std::size_t i = 0; i < std::size(Toolkit_Modules); ++i)
        if (std::strcmp(Toolkit_Modules[i], name) == 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

Ov_Module_Init_Entry::Ov_Module_Init_Entry(const char* name, Ov_Module_Procedure* initialize, float priority,
                                           Ov_Module_Procedure* cleanup)
    : Ov_Module_Init_Entry(Ov_Module_Inits, name, initialize, priority, cleanup)
{
}

Ov_Module_Init_Entry::Ov_Module_Init_Entry(Ov_Module_Init_List& list, const char* name,
                                           Ov_Module_Procedure* initialize, float priority,
                                           Ov_Module_Procedure* cleanup)
    : name(name), priority(priority), initialize(initialize), cleanup(cleanup)
{
    list.Insert(this);
}

void Ov_Module_Init_List::Insert(Ov_Module_Init_Entry* entry)
{
    // The first entry whose priority is not below the new one's (an unordered comparison
    // stops here too): the new entry goes before it, so it runs before the entries of
    // equal priority constructed earlier.
    Ov_Module_Init_Entry* before = head;
    while (before && before->priority < entry->priority)
        before = before->next;
    // A toolkit module goes behind the toolkit modules of equal priority listed before it.
    if (int rank = Toolkit_Rank(entry->name); rank >= 0) {
        Ov_Module_Init_Entry* after = nullptr;
        for (Ov_Module_Init_Entry* equal = before; equal && equal->priority == entry->priority; equal = equal->next) {
            int other = Toolkit_Rank(equal->name);
            if (other >= 0 && other < rank)
                after = equal;
        }
        if (after)
            before = after->next;
    }
    entry->next = before;
    entry->previous = before ? before->previous : tail;
    (entry->previous ? entry->previous->next : head) = entry;
    (before ? before->previous : tail) = entry;
}

void Ov_Module_Init_List::Run_Initializers() const
{
    // The next entry is read after the call: entries are never removed, and one added by
    // the call behind the running entry is run in turn.
    for (Ov_Module_Init_Entry* entry = head; entry; entry = entry->next)
        entry->initialize();
}

void Ov_Module_Init_List::Run_Cleanups() const
{
    for (Ov_Module_Init_Entry* entry = tail; entry; entry = entry->previous)
        if (entry->cleanup)
            entry->cleanup();
}

void Ov_Run_Initializers()
{
    Ov_Module_Inits.Run_Initializers();
}

void Ov_Run_Cleanups()
{
    Ov_Module_Inits.Run_Cleanups();
}
