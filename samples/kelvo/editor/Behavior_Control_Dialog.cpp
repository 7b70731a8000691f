/*
 * Builds the behaviour dialog: one control group that holds the dialog's state, a scrolling text
 * area, a column of buttons, and a list of records saying which text and buttons belong to each
 * page. The control's DIALOG_NAME holds the current page number, and formulas on the two panels
 * reach the control through BEHAVIOR_CONTROL to choose what to show. The button commands reach it
 * through Ov_OPERATES_ON. The controls, commands and line prototypes made here are noted in
 * made_objects, which the clean-up destroys in order. The command prototypes of
 * init_behavior_commands must exist before a dialog is built.
 */
#include "editor/Behavior_Control_Dialog.h"

#include <initializer_list>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Behavior_Answers.h"
#include "editor/Demonstration_Ghosts.h"
#include "editor/Dialog_Buttons.h"
#include "editor/Dialog_Line_Breaking.h"
#include "editor/Dialog_Record_Formulas.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Behaviour_Revision.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] What is made here and lives until the clean-up

std::vector<Ov_Object> made_objects;
// These flags tell whether this file filled the shared Done and Cancel handles. The clean-up
// leaves a prototype alone when its handle was already valid.
bool made_done_prototype = false;
bool made_cancel_prototype = false;

// Notes the object for the clean-up and passes it through, so that creating and noting fit in one
// expression. The order of the calls is the order of destruction.
Ov_Object Keep(Ov_Object object)
{
    made_objects.push_back(object);
    return object;
}

// Makes a new list at each call, so two slots filled from it do not share contents.
Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

Ov_Value List_Of(std::initializer_list<Ov_Object> objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Ov_Value_Of(object));
    return Ov_Value(list.To_Wrapper());
}

Ov_Value Style_Value(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

// [SECTION] The commands behind the buttons

void Give_Methods(Ov_Object& command, const Ov_Object_Method& do_method, const Ov_Object_Method& undo_method,
                  const Ov_Object_Method& redo_method)
{
    command.Set(Ov_DO_METHOD, Ov_Value(do_method))
        .Set(Ov_UNDO_METHOD, Ov_Value(undo_method))
        .Set(Ov_REDO_METHOD, Ov_Value(redo_method));
}

// Used for the prototype and again for each dialog's own command, which thus gets its own HISTORY
// list instead of the one on the prototype.
void Give_Done_Slots(Ov_Object& command)
{
    command.Set(Ov_LABEL, "Done")
        .Set(OLD_ACTIONS, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(ACTIONS, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(SOURCE_EVENT, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(HISTORY, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(IS_DONE_COMMAND, true);
    // Done is undone and redone by the same methods as the three answers, so it has to fill the
    // same slots on its command as they do.
    Give_Methods(command, done_do_method, modify_undo, modify_redo);
}

// ACTIONS is a list here, whereas for Done and the answers it starts as a null object. Code that
// reads the slot has to know which kind of command it has.
void Give_Cancel_Slots(Ov_Object& command)
{
    command.Set(Ov_LABEL, "Cancel")
        .Set(Ov_LAST_UNDONE_COMMAND, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(ACTIONS, Empty_List(), Ov_SET_MAY_CREATE);
    Give_Methods(command, cancel_do, cancel_undo, cancel_redo);
}

// The two prototypes the history scans recognise the dialog's Done and Cancel by.
void Make_Done_And_Cancel_Prototypes()
{
    // A valid handle is reused, so a second dialog creates its commands from the same prototypes
    // as the first.
    if (!Done_Command.Is_Valid()) {
        Done_Command = Behavior_Command.Create("Done_Command");
        Give_Done_Slots(Done_Command);
        made_done_prototype = true;
    }
    if (!Cancel_Command.Is_Valid()) {
        Cancel_Command = Behavior_Command.Create("Cancel_Command");
        Give_Cancel_Slots(Cancel_Command);
        made_cancel_prototype = true;
    }
}

// Ties a new command to the control it serves; its methods find the dialog's state through that
// slot. The name may be null, as it is for the two start commands.
Ov_Object Button_Command_For(const Ov_Object& prototype, const char* name, const Ov_Object& control)
{
    Ov_Object command = Keep(prototype.Create(name));
    command.Set(Ov_OPERATES_ON, control, Ov_SET_MAY_CREATE);
    return command;
}

// Learn, Replace and Wrong: answers to the question.
Ov_Object Answer_Command(const char* name, const char* label, const Ov_Object_Method& do_method,
                         const Ov_Object& control)
{
    // The answers derive from Behavior_Command, whose list slots their methods fill. The slots
    // created below are the ones that prototype does not add.
    Ov_Object command = Button_Command_For(Behavior_Command, name, control);
    command.Set(Ov_LABEL, label)
        .Set(PREV_DIALOG, 0, Ov_SET_MAY_CREATE)
        .Set(OLD_ACTIONS, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(ACTIONS, Ov_Object(), Ov_SET_MAY_CREATE);
    Give_Methods(command, do_method, modify_undo, modify_redo);
    return command;
}

// Appends one record as four entries in a row, so a reader has to step through the list by four.
// Page 1, the second record, occupies indexes 4 to 7.
void Add_Record(Ov_Value_List& records, int number, int kind, const Ov_Value& text, const Ov_Value& buttons)
{
    records.Add(Ov_Value(number));
    records.Add(Ov_Value(kind));
    records.Add(text);
    records.Add(buttons);
}

// [SECTION] The panel

// The scrolling text area: one text object per line of the current dialog's text.
Ov_Object Make_Text_Area(const Ov_Object& control)
{
    Ov_Object area = Scrolling_Group.Create("Behavior Dialog");
    // The inner width equals the clip width, so the text does not run off sideways and needs no
    // horizontal scroll bar. The inner height follows the parts, which lets long texts scroll.
    area.Set(Ov_WIDTH, Ov_Fill_To_Rest_Of_Width)
        .Set(Ov_HEIGHT, Ov_Fill_To_Bottom)
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(Ov_H_SCROLL_BAR, false)
        .Set(BEHAVIOR_CONTROL, control, Ov_SET_MAY_CREATE)
        .Set(Ov_INNER_FILL_STYLE, choose_dialog_color)
        .Set(Ov_INNER_WIDTH, Ov_Same_As(Ov_CLIP_WIDTH))
        .Set(Ov_INNER_HEIGHT, Ov_Height_Of_Parts);

    // The prototype for one line. It is not a part of the area, so it is noted for the clean-up
    // separately. The empty Ov_ITEM gives the Ov_TEXT formula something to read on the prototype
    // itself.
    Ov_Object line = Keep(Ov_Text.Create());
    line.Set(Ov_ITEM, "", Ov_SET_MAY_CREATE).Set(Ov_TEXT, Ov_Same_As(Ov_ITEM));
    Ov_Object text = Ov_Map.Create("text");
    // The text passes through three slots: choose_dialog_text picks it into Ov_TEXT,
    // break_text_into_segments turns it into the list in Ov_ITEMS, and the map makes one copy of
    // the line prototype per item. Ov_MAX_WIDTH follows the map's own width.
    text.Set(Ov_WIDTH, Ov_From_Owner(Ov_INNER_WIDTH))
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_LEFT_OFFSET, 5)
        .Set(Ov_TOP_OFFSET, 5)
        .Set(Ov_H_ALIGN, Ov_LEFT_ALIGN)
        .Set(Ov_MAX_WIDTH, Ov_Same_As(Ov_WIDTH, -10, 1.0f), Ov_SET_MAY_CREATE)
        .Set(BEHAVIOR_CONTROL, control, Ov_SET_MAY_CREATE)
        .Set(Ov_TEXT, choose_dialog_text, Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, break_text_into_segments)
        .Set(Ov_ITEM_PROTOTYPE, line);
    // Added under the DIALOG key so that the text can be reached from the area by slot.
    area.Add_Part(DIALOG, text);
    return area;
}

// The column of the label and the current dialog's buttons.
Ov_Object Make_Button_Column(const Ov_Object& control)
{
    Ov_Object column = Ov_Group.Create();
    column.Set(Ov_WIDTH, 150)
        .Set(Ov_HEIGHT, Ov_Fill_To_Bottom)
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_H_ALIGN, Ov_LEFT_ALIGN)
        .Set(Ov_V_SPACING, 3);
    Ov_Object label = Ov_Text.Create("label");
    label.Set(Ov_TEXT, "Behavior Control");
    Ov_Object buttons = Button_Panel.Create();
    // The items come from a formula instead of a fixed list, so the buttons follow the control's
    // current page.
    buttons.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_FILL_STYLE, Style_Value(Ov_Motif_Gray))
        .Set(BEHAVIOR_CONTROL, control, Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, choose_dialog_buttons)
        .Set(Ov_MAX_RANK, 2);
    column.Add_Part(label);
    column.Add_Part(buttons);
    return column;
}

Ov_Object Make_Control(const Ov_Object& undo_handler)
{
    // The control is the first object kept for a dialog, ahead of its line prototype and commands.
    // The clean-up depends on that order.
    Ov_Object control = Keep(Ov_Group.Create("Behavior Control"));
    control.Add(DIALOG_NAME, 0).Add(ACTIONS, Empty_List()).Add(HISTORY_EVENT, Ov_Object()).Add(MENUBAR, Ov_Object());
    // Seven slots, each with a list of its own. The answers replace these lists when they clear a
    // question.
    for (Ov_Slot_Key key : {DIALOG_TEXT, HIGHLIGHTED_OBJECTS, NOTICED_OBJECTS, MARKED_CARD_OBJECTS, CONTEXT_OBJECTS,
                            PRIMARY_OBJECTS, SECONDARY_OBJECTS})
        control.Add(key, Empty_List());
    // MOUSE_STATE is a flag on the control, but on the commands it is a list holding the saved
    // state.
    control.Add(MOUSE_STATE, false)
        .Add(CREATED_OBJECT, Empty_List())
        .Add(Ov_UNDO_HANDLER, undo_handler)
        .Add(SOURCE_EVENT, Ov_Object())
        .Add(NEW_ACTIONS, Ov_Object())
        .Add(UNRESOLVED, Empty_List())
        .Add(LEAF_EXPRESSIONS, Empty_List())
        .Add(PREV_DIALOG, 0)
        .Add(GHOST_FINDER, 0)
        .Add(GHOST_OBJECT, Empty_List())
        .Add(GHOST_GENERATOR, Empty_List());
    for (Ov_Slot_Key key : {GHOST_GROUPS, SHUFFLED_OBJECT, MARKED_DECKS, DELETED_OBJECT, DELETE_MARKERS})
        control.Add(key, Empty_List());
    return control;
}

}  // namespace

// Makes a new set of commands for this control and returns the records as one flat list. A command
// is shared by the records that show it: done, stop and cancel appear on pages 1 to 3, and okay on
// pages 6 to 10.
Ov_Value_List make_dialog_records(const Ov_Object& control)
{
    // Has to come first, since the cancel and done commands below are created from these
    // prototypes.
    Make_Done_And_Cancel_Prototypes();
    Ov_Object cancel = Button_Command_For(Cancel_Command, "cancel", control);
    Give_Cancel_Slots(cancel);
    Ov_Object done = Button_Command_For(Done_Command, "done", control);
    Give_Done_Slots(done);
    Ov_Object stop = Button_Command_For(Behavior_Command, "stop", control);
    stop.Set(Ov_LABEL, "Stop");
    // Stop has its own do method but uses the general dialog undo and redo, not the modify pair of
    // Done and the answers.
    Give_Methods(stop, stop_do, dialog_undo, dialog_redo);
    Ov_Object learn = Answer_Command("learn", "Learn", learn_do, control);
    Ov_Object replace = Answer_Command("replace", "Replace", replace_do, control);
    Ov_Object wrong = Answer_Command("wrong", "Wrong", wrong_do, control);
    // Created from Ov_Command and given just a do method, so unlike the other buttons here it gets
    // none of the behaviour commands' state lists.
    Ov_Object okay = Button_Command_For(Ov_Command, "okay", control);
    okay.Set(Ov_LABEL, "OK")
        .Set(DIALOG_NAME, 0, Ov_SET_MAY_CREATE)
        .Set(Ov_IMPLEMENTATION_PARENT, true)
        .Set(Ov_DO_METHOD, Ov_Value(okay_do));
    // Label and methods come from the prototypes that init_behavior_commands made, so just the
    // control has to be set.
    Ov_Object do_something = Button_Command_For(Do_Something_Command, nullptr, control);
    Ov_Object stop_that = Button_Command_For(Stop_That_Command, nullptr, control);

    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    // Page 0 is the one a new control starts on and the one an answer returns to when nothing is
    // left to settle. It has no text, and its buttons start a demonstration.
    Add_Record(records, 0, 0, Ov_Value(""), List_Of({do_something, stop_that}));
    Add_Record(records, 1, 1,
               Ov_Value("Please modify the objects that you want to have do something. If you would like to undo the "
                        "behavior of some objects, select them and press Stop. Otherwise, edit the objects so that "
                        "they appear as they should and press Done when you finish."),
               List_Of({done, stop, cancel}));
    Add_Record(records, 2, 1,
               Ov_Value("I have stopped the objects outlined in purple. If you would like to stop more objects, "
                        "select them and press Stop. If you want objects to perform a new behavior or something "
                        "different from before, edit the objects so that thay appear as they should. When you are "
                        "finished editing press Done."),
               List_Of({done, stop, cancel}));
    // Here Stop leads the list, whereas pages 1 and 2 begin with Done.
    Add_Record(records, 3, 1,
               Ov_Value("Oops, you forgot to select the objects you wanted to stop. Please select the objects you "
                        "want to stop and press the Stop button. You may also simply edit the objects yourself so "
                        "that they appear as you want, in which case, you press Done when you finish."),
               List_Of({stop, done, cancel}));
    // The question page carries the answer buttons and an empty value in place of a fixed text.
    Add_Record(records, 4, 2, Ov_Value(), List_Of({learn, replace, wrong, cancel}));
    // The numbers skip 5, so a record cannot be found by multiplying the page number by four. Page
    // 6 is the sixth record and starts at index 20, not 24.
    Add_Record(records, 6, 3,
               Ov_Value("Sorry, this piece of functionality ain't working, yet. Rest assured that I'll get right on "
                        "it."),
               List_Of({okay}));
    Add_Record(records, 7, 3,
               Ov_Value("Whoops! Forgot to select again. I need to have an object selected in order know which one "
                        "to stop. To select an object, click on it with the left mouse button."),
               List_Of({okay}));
    // This is the page that Learn shows when nothing is highlighted; its number must match
    // forgot_to_highlight_dialog in Behavior_Answers.cpp.
    Add_Record(records, 8, 3,
               Ov_Value("Sorry, you forgot to highlight an object. To highlight an object, click on it with the "
                        "rightmost mouse button."),
               List_Of({okay}));
    Add_Record(records, 9, 3,
               Ov_Value("The objects that you highlighted are the objects whose values I am trying to describe. "
                        "Please highlight the other objects that these depend upon. For instance, it's a common "
                        "mistake to highlight the actual object when you mean to highlight its ghost. Or perhaps "
                        "you need to create new objects to serve as the state you want to represent."),
               List_Of({okay}));
    Add_Record(records, 10, 3,
               Ov_Value("I incorported as much as I could from the highlighted objects, but I could not find any "
                        "new information to resolve the current problem. Perhaps you need to highlight other "
                        "objects that matter for this behavior. Kelvo can be very dense and often needs to have "
                        "very obvious seeming objects highlighted. For instance, if you want to show that two "
                        "objects are connected, you must highlight both objects. It might also be that you "
                        "demonstrated a mistake sometime long ago. In this case, you ought to push the Replace "
                        "button to eliminate Kelvo's mistaken impressions."),
               List_Of({okay}));
    return records;
}

// Makes the control first, because the panels and the commands all store it, then adds the records
// and joins the panels to it. Its width and height follow its owner, so the caller has to place
// the returned control in one. The control also stays in made_objects and is destroyed by the
// clean-up if it is still valid then.
Ov_Object make_behavior_control_dialog(const Ov_Object& undo_handler)
{
    Ov_Object control = Make_Control(undo_handler);
    Ov_Object text_area = Make_Text_Area(control);
    Ov_Object button_column = Make_Button_Column(control);
    control.Add(DIALOG_LIST, Ov_Value(make_dialog_records(control).To_Wrapper()));
    control.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_LEFT_OFFSET, 5)
        .Set(Ov_TOP_OFFSET, 5)
        .Set(Ov_RIGHT_OFFSET, 5)
        .Set(Ov_BOTTOM_OFFSET, 5)
        .Set(Ov_H_SPACING, 10);
    control.Add_Part(text_area);
    control.Add_Part(button_column);
    // Installed last, when the ghost slots that Make_Control added and both panels are in place.
    install_ghost_formulas(control);
    return control;
}

// Destroys what the dialogs made, then the Done and Cancel prototypes if they were made here.
// Objects that are no longer valid, for instance because they were destroyed elsewhere, are passed
// over.
void cleanup_behavior_control_dialog()
{
    // In the order made: a control goes before the text prototype its lines are made from
    // and the commands its records hold.
    for (Ov_Object& doomed : made_objects)
        if (doomed.Is_Valid())
            doomed.Destroy();
    // Emptying the list makes a second clean-up harmless and lets new dialogs start a fresh one.
    made_objects.clear();
    // The prototypes go after the loop, so the done and cancel commands created from them are
    // destroyed before them.
    if (made_done_prototype && Done_Command.Is_Valid())
        Done_Command.Destroy();
    if (made_cancel_prototype && Cancel_Command.Is_Valid())
        Cancel_Command.Destroy();
    // The handle is emptied even if its object was already gone. The next dialog then finds no
    // valid handle and makes the prototype anew.
    if (made_done_prototype)
        Done_Command = Ov_Object();
    if (made_cancel_prototype)
        Cancel_Command = Ov_Object();
    // Without this, a later clean-up would destroy a prototype that other code had put into the
    // handle in the meantime.
    made_done_prototype = made_cancel_prototype = false;
}
