/*
 * Builds the prototype objects that commands and undo handlers are instanced from, and takes them
 * down again. The module entry at the end hands over the initializer, which registers the method
 * types, then makes the command family and after it the handler family. Each prototype is kept in
 * a global, and later Create calls go through globals set by earlier steps, so the order matters.
 * Teardown destroys the two roots and then empties the remaining globals.
 */
#include "commands/undo/Ov_Command_Prototypes.h"

#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "commands/undo/Ov_Undo_Handlers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Module_Init_Entry.h"

// constinit sets these to the null object before any run-time initializer starts, so a static
// initializer in another file reads them as null and never finds them unconstructed.
constinit Ov_Object Ov_Command;
constinit Ov_Object Ov_Defines_A_Collection_Command;
constinit Ov_Object Ov_Select_Command;
constinit Ov_Object Ov_Create_Command;
constinit Ov_Object Ov_Object_Create_Command;
constinit Ov_Object Ov_From_Other_Create_Command;
constinit Ov_Object Ov_Undo_Handler;
constinit Ov_Object Ov_Single_Undo_Object;
constinit Ov_Object Ov_Multiple_Undo_Object;

namespace {

void Make_Command()
{
    Ov_Object command = ROOT.Create("Ov_Command");
    for (Ov_Slot_Key key : {Ov_DO_METHOD, Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD,
                            Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD})
        command.Add(key, 0);
    // Both tests look at OBJECT_MODIFIED, which starts at 0 below. 0 is neither an object nor a
    // list, so a command that never fills the slot in passes them.
    command.Add(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Value(Ov_Standard_Selective_Allowed));
    command.Add(Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_Value(Ov_Standard_Selective_Allowed));
    command.Add(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(Ov_Standard_Selective_New_Allowed));
    for (Ov_Slot_Key key : {Ov_START_DO_METHOD, Ov_INTERIM_DO_METHOD, Ov_ABORT_DO_METHOD})
        command.Add(key, 0);
    command.Add(Ov_LABEL, "A command");
    command.Add(Ov_SHORT_LABEL, 0);
    command.Add(Ov_ACTIVE, true);
    command.Add(Ov_DEFAULT, false);
    for (Ov_Slot_Key key : {Ov_IMPLEMENTATION_PARENT, Ov_IMPLEMENTATION_CHILD, Ov_COMPOSITE_PARENT,
                            Ov_COMPOSITE_CHILDREN, Ov_VALUE, Ov_OLD_VALUE, Ov_OBJECT_MODIFIED})
        command.Add(key, 0);
    command.Add(Ov_SAVED_OLD_OWNER, 0).Set_Inherit_Rule(Ov_SAVED_OLD_OWNER, 0);
    command.Add(Ov_SAVED_OLD_OBJECT_OWNER, 0);
    // Commands honour inactive flags from the start, but no SLOT_FOR_THIS_COMMAND_INACTIVE is
    // added here: until a command names its flag, Ov_Inactive_Slot_Of_Command gives NO_SLOT and
    // nothing is switched off.
    command.Add(Ov_CHECK_INACTIVE_COMMANDS, true);
    command.Add(Ov_ID, Ov_No_Value);
    command.Add(Ov_ITEMS, 0);
    command.Add(Ov_ACCELERATOR, 0);
    command.Add(Ov_HAS_BEEN_UNDONE, false);
    Ov_Command = command;
}

void Make_Undo_Handler()
{
    Ov_Object handler = ROOT.Create("Ov_Undo_Handler");
    for (Ov_Slot_Key key : {Ov_REGISTER_COMMAND, Ov_PERFORM_UNDO, Ov_PERFORM_REDO, Ov_UNDO_ALLOWED, Ov_REDO_ALLOWED,
                            Ov_COMMAND, Ov_SELECTIVE_UNDO_METHOD, Ov_SELECTIVE_REPEAT_SAME_METHOD,
                            Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_SELECTIVE_UNDO_ALLOWED,
                            Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_SELECTIVE_REPEAT_NEW_ALLOWED})
        handler.Add(key, 0);
    // The set is the prototype's own from here on; its instances share it.
    Ov_Demon_Set demons = handler.Get_Demons().Copy();
    // Put into the uncopied set, the demon would also reach the other objects that share it.
    demons.Set_Object_Demon(Ov_DESTROY_DEMON, Ov_Undo_Handler_Destroy_Demon);
    handler.Set_Demons(demons);
    Ov_Undo_Handler = handler;
}

// An instance of Ov_Undo_Handler with the procedures and formulas of one kind of handler.
Ov_Object Make_Handler_Kind(const char* name, const Ov_Register_Command_Method& register_command,
                            const Ov_Object_Method& perform_undo, const Ov_Object_Method& perform_redo,
                            const Ov_Formula& undo_allowed, const Ov_Formula& redo_allowed)
{
    // The slots are filled with Set, not Add, because Make_Undo_Handler has already declared all
    // five. The selective slots keep the prototype's 0 unless the caller sets them afterwards.
    Ov_Object handler = Ov_Undo_Handler.Create(name);
    handler.Set(Ov_REGISTER_COMMAND, Ov_Value(register_command));
    handler.Set(Ov_PERFORM_UNDO, Ov_Value(perform_undo));
    handler.Set(Ov_PERFORM_REDO, Ov_Value(perform_redo));
    // The two allowed slots hold formulas, not fixed values, so the answer is worked out again
    // when a COMMAND or LAST_UNDONE_COMMAND it has read changes.
    handler.Set(Ov_UNDO_ALLOWED, undo_allowed);
    handler.Set(Ov_REDO_ALLOWED, redo_allowed);
    return handler;
}

void Make_Multiple_Undo_Object()
{
    Ov_Object multiple =
        Make_Handler_Kind("Ov_Multiple_Undo_Object", multiple_undo_register_command, multiple_perform_undo,
                          multiple_perform_redo, multiple_undo_allowed_form, multiple_redo_allowed_form);
    // This slot needs Add because Ov_Undo_Handler does not declare it; the single handler goes
    // without it.
    multiple.Add(Ov_LAST_UNDONE_COMMAND, 0);
    // The next six slots are set for this kind of handler alone. The single handler leaves them at
    // 0, so it offers no selective operations.
    multiple.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(handler_perform_selective_undo));
    multiple.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(handler_perform_selective_repeat));
    multiple.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(handler_perform_selective_repeat_on_new));
    multiple.Set(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Value(handler_selective_undo_allowed));
    multiple.Set(Ov_SELECTIVE_REPEAT_SAME_ALLOWED, Ov_Value(handler_selective_repeat_same_allowed));
    multiple.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(handler_selective_new_allowed));
    Ov_Multiple_Undo_Object = multiple;
}

}  // namespace

void Ov_Register_Command_Types()
{
    // The returned tags are dropped: the calls are made so that each type gets its tag, and their
    // order is the order of the tags.
    Ov_Selective_Allowed_Method::Type_Tag();
    Ov_Selective_New_Allowed_Method::Type_Tag();
    Ov_Selective_Repeat_New_Method::Type_Tag();
    Ov_Handler_Selective_Undo_Method::Type_Tag();
    Ov_Handler_Selective_Repeat_New_Method::Type_Tag();
}

void Ov_Make_Command_Prototypes()
{
    // This comes first because Make_Command stores values of two of these types.
    Ov_Register_Command_Types();
    Make_Command();
    Ov_Defines_A_Collection_Command = Ov_Command.Create("Ov_Defines_A_Collection_Command");
    Ov_Select_Command = Ov_Defines_A_Collection_Command.Create("Ov_Select_Command");
    Ov_Create_Command = Ov_Defines_A_Collection_Command.Create("Ov_Create_Command");
    // This prototype and the next are instances of Ov_Create_Command, so their chain to Ov_Command
    // passes through Ov_Defines_A_Collection_Command, and each parent has to be made before them.
    Ov_Object_Create_Command = Ov_Create_Command.Create("Ov_Object_Create_Command");
    Ov_From_Other_Create_Command = Ov_Create_Command.Create("Ov_From_Other_Create_Command");
    Make_Undo_Handler();
    // The single handler's undo and redo both act on its one entry, which both formulas show.
    Ov_Single_Undo_Object = Make_Handler_Kind("Ov_Single_Undo_Object", single_undo_register_command,
                                              single_perform_undo, single_perform_redo, single_undo_allowed_form,
                                              single_undo_allowed_form);
    Make_Multiple_Undo_Object();
}

void Ov_Destroy_Command_Prototypes()
{
    // Their instances go with them.
    Ov_Forget_And_Destroy(Ov_Command);
    Ov_Forget_And_Destroy(Ov_Undo_Handler);
    // These seven objects went with the two roots, but the globals still refer to them; emptying
    // the globals makes them null again, as before the initializer ran.
    for (Ov_Object* instance : {&Ov_Defines_A_Collection_Command, &Ov_Select_Command, &Ov_Create_Command,
                                &Ov_Object_Create_Command, &Ov_From_Other_Create_Command, &Ov_Single_Undo_Object,
                                &Ov_Multiple_Undo_Object})
        *instance = Ov_Object();
}

// A const at namespace scope is local to its file by default; the extern declaration in the header
// gives this one external linkage.
Ov_Module_Init_Entry* const Command_Basics_Module =
    new Ov_Module_Init_Entry("Command_Basics", Ov_Make_Command_Prototypes, 3.1f);
