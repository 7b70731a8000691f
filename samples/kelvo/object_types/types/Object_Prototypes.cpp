/*
 * Makes the prototypes from which the objects of a document are created and registers the words
 * under which documents load them. Each prototype carries its own description in slots: which
 * values can be changed, which properties its menu offers, which slots are saved and by which
 * method. The widget prototypes also get an event hung under their command, with formulas that
 * read the command and the widget. init_object_prototypes has to make the prototypes before it
 * registers them, and cleanup_object_prototypes destroys them and puts back the image and line
 * prototypes that were there before.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Object_Prototypes.h"

#include <utility>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Types.h"
#include "object_types/types/Object_Visibility.h"
#include "object_types/types/Value_Records.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Value_Converters.h"
#include "object_types/base/Widget_Value_Formulas.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Arrow_Line_Proto;
Ov_Object Rectangle_Proto;
Ov_Object Text_Proto;
Ov_Object Arc_Proto;
Ov_Object Resize_Proto;
Ov_Object Edit_Text_Prop;
Ov_Object Edit_Number_Prop;

// The names are registered on the first call, which init_object_prototypes makes before anything
// else. Positions 0 to 7 come in pairs, a plain event followed by its double-click form, so
// DOWN_EVENT is 2 and DBLDOWN_EVENT 3; MOVE_EVENT at 8 has no partner.
const std::array<Ov_Slot_Key, 9>& Mouse_Event_Keys()
{
    static const std::array<Ov_Slot_Key, 9> keys = {
        Ov_Register_Slot_Name("CLICK_EVENT"),  Ov_Register_Slot_Name("DBLCLICK_EVENT"),
        Ov_Register_Slot_Name("DOWN_EVENT"),   Ov_Register_Slot_Name("DBLDOWN_EVENT"),
        Ov_Register_Slot_Name("DRAG_EVENT"),   Ov_Register_Slot_Name("DBLDRAG_EVENT"),
        Ov_Register_Slot_Name("UP_EVENT"),     Ov_Register_Slot_Name("DBLUP_EVENT"),
        Ov_Register_Slot_Name("MOVE_EVENT"),
    };
    return keys;
}

namespace {

// What Image_Proto and Line_Proto held before (nothing in the program; a test's bare
// prototypes), put back by the cleanup.
Ov_Object earlier_image, earlier_line;
// The load swaps, destroyed by the cleanup.
std::vector<Ov_Object> swaps;

// Each call makes a new list with the items in the order given, so no two prototypes share one
// list.
Ov_Value List_Of(std::initializer_list<Ov_Value> items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

// The list elements are wrapped key holders, not the bare slot keys that Keys stores; the two
// kinds of list are not interchangeable for the code that reads them.
Ov_Value Holders(std::initializer_list<const Key_Holder*> holders)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Key_Holder* holder : holders)
        list.Add(Ov_Value(holder->To_Wrapper()));
    return Ov_Value(list.To_Wrapper());
}

// Keys go into the list as plain integers. The braces in int{key} make the compiler refuse a
// conversion that could lose part of a key.
Ov_Value Keys(std::initializer_list<Ov_Slot_Key> keys)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (Ov_Slot_Key key : keys)
        list.Add(int{key});
    return Ov_Value(list.To_Wrapper());
}

Ov_Value Style(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

// A property entry of the prototype for the slot.
Ov_Value Entry(const Ov_Object& prototype, const char* label, Ov_Slot_Key key)
{
    // Only the label and the slot are set on the new entry; converters and limits are inherited.
    // The "Angle1:" entry thus gets text_to_number and the range 0 to 360 from Edit_Number_Prop.
    // Neither Set may create a slot, so the prototype must already have both.
    Ov_Object entry = prototype.Create();
    entry.Set(Ov_LABEL, label).Set(Ov_SLOT_FOR_VALUE, int{key});
    return Ov_Value(entry.To_Wrapper());
}

// A fresh object is made for each caller, because each one attaches it as a part of its own
// prototype and a part has one owner.
Ov_Object No_Growing()
{
    Ov_Object commands = Ov_Command.Create();
    commands.Add(Ov_GROW_INACTIVE, true);
    return commands;
}

// Shorthand for setting a slot that the base prototype may lack. Where the code calls the object's
// own Set without Ov_SET_MAY_CREATE, the slot is expected to exist already, and a misspelt key is
// not turned into a new slot.
template <typename T>
void Set(Ov_Object& object, Ov_Slot_Key key, T&& value)
{
    object.Set(key, std::forward<T>(value), Ov_SET_MAY_CREATE);
}

// The wrapper is taken from the handle at the moment of the call, so the prototype must have been
// made by then; assigning the handle later does not change the registration.
void Register(const char* name, const Ov_Object& item)
{
    Ov_Default_Load_Save_Context.Add_Prototype(name, item.To_Wrapper());
}

// A swap is registered in place of a prototype, so that a second word can load the same kind of
// object with its own list of slots. It is also noted in swaps, since no global handle refers to
// it and the cleanup could not find it otherwise.
Ov_Object Load_Swap(const char* name, const Ov_Object& prototype, const Ov_Value& slots)
{
    Ov_Object swap = Ov_Load_Object_Swap.Create(name);
    swap.Set(Ov_ITEM_PROTOTYPE, prototype).Set(SLOTS_TO_SAVE, slots);
    swaps.push_back(swap);
    return swap;
}

// [SECTION] Property entries

void Make_Entries()
{
    // The label and the slot number 0 are placeholders that Entry replaces. The converter slots
    // are made here too, holding null methods, so that text and number entries have the same slots
    // and differ only in their contents.
    Edit_Text_Prop = Ov_Command.Create("Edit_Text_Prop");
    Set(Edit_Text_Prop, Ov_LABEL, "property:");
    Set(Edit_Text_Prop, Ov_SLOT_FOR_VALUE, 0);
    Set(Edit_Text_Prop, TEXT_TO_VALUE_METHOD, Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr)));
    Set(Edit_Text_Prop, VALUE_TO_TEXT_METHOD, Ov_Value(static_cast<Ov_Method_Wrapper*>(nullptr)));
    Edit_Number_Prop = Ov_Command.Create("Edit_Number_Prop");
    Set(Edit_Number_Prop, Ov_LABEL, "property:");
    Set(Edit_Number_Prop, Ov_SLOT_FOR_VALUE, 0);
    Set(Edit_Number_Prop, TEXT_TO_VALUE_METHOD, Ov_Value(text_to_number));
    Set(Edit_Number_Prop, VALUE_TO_TEXT_METHOD, Ov_Value(number_to_text));
    // These limits reach the two angle entries of Make_Arc by inheritance. An entry for another
    // kind of number would need its own limits, or it would be held to 0 to 360 as well.
    Set(Edit_Number_Prop, MIN_VALUE, 0);
    Set(Edit_Number_Prop, MAX_VALUE, 360);
}

// [SECTION] Shapes

void Make_Image()
{
    // An image has no SLOTS_TO_SAVE list, unlike the other shapes; save_image does the saving, and
    // the only value slot is the file name, empty at first.
    Ov_Object image = Ov_Bitmap.Create("Image_Proto");
    image.Set(Ov_LINE_STYLE, Style(Ov_Black));
    Set(image, TOOL_ITEM_VALUE, 2);
    Set(image, GUIDE_OBJECT, false);
    Set(image, VALUE_SLOTS, Holders({&FILENAME_Holder}));
    Set(image, FILENAME, "");
    image.Set(Ov_VISIBLE, object_is_visible);
    image.Set_Part(Ov_INACTIVE_COMMANDS, No_Growing(), Ov_SET_MAY_CREATE);
    Set(image, Ov_SAVE_OBJECT_METHOD, Ov_Value(save_image));
    // The exchange installs the new prototype and remembers the previous one in a single step.
    // Running the setup twice without a cleanup between would overwrite the remembered one.
    earlier_image = std::exchange(Image_Proto, image);
}

// Shared by the plain line and the arrow line, so that both save the same seven-slot-free record
// of end points, style and guide flag; a line is saved by its two ends, not by left, top, width
// and height.
void Give_Line_Slots(Ov_Object& line)
{
    Set(line, TOOL_ITEM_VALUE, 5);
    Set(line, GUIDE_OBJECT, false);
    Set(line, VALUE_SLOTS, Holders({&LINE_STYLE_Holder}));
    line.Set(Ov_VISIBLE, object_is_visible);
    Set(line, SLOTS_TO_SAVE, Keys({Ov_X1, Ov_Y1, Ov_X2, Ov_Y2, Ov_LINE_STYLE, GUIDE_OBJECT}));
    Set(line, Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
}

void Make_Lines()
{
    Ov_Object line = Ov_Line.Create("Line_Proto");
    Give_Line_Slots(line);
    earlier_line = std::exchange(Line_Proto, line);
    Arrow_Line_Proto = Ov_Arrow_Line.Create("Arrow_Line_Proto");
    // The head size is set on the prototype only and is not among the saved slots, so a loaded
    // arrow takes it from here.
    Arrow_Line_Proto.Set(Ov_HEAD_WIDTH, 5).Set(Ov_HEAD_LENGTH, 10);
    Give_Line_Slots(Arrow_Line_Proto);
}

void Make_Rectangle()
{
    Rectangle_Proto = Ov_Rectangle.Create("Rectangle_Proto");
    Set(Rectangle_Proto, TOOL_ITEM_VALUE, 2);
    Set(Rectangle_Proto, Ov_GROWING, true);
    Set(Rectangle_Proto, GUIDE_OBJECT, false);
    Set(Rectangle_Proto, VALUE_SLOTS, Holders({&FILL_STYLE_Holder, &LINE_STYLE_Holder}));
    Rectangle_Proto.Set(Ov_VISIBLE, object_is_visible);
    // The standard save method goes with a list of plain keys. A slot that can be changed but is
    // left out of this list would not be kept in the document, so a new entry in VALUE_SLOTS
    // usually calls for one here.
    Set(Rectangle_Proto, SLOTS_TO_SAVE,
        Keys({Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_FILL_STYLE, Ov_LINE_STYLE, GUIDE_OBJECT}));
    Set(Rectangle_Proto, Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
}

void Make_Text()
{
    // Text is saved with left and top but without width and height, and growing is switched off
    // both by Ov_GROWING and by the inactive commands. Its look is saved through the font, the two
    // styles and the string.
    Text_Proto = Ov_Text.Create("Text_Proto");
    Set(Text_Proto, TOOL_ITEM_VALUE, 2);
    Set(Text_Proto, Ov_GROWING, false);
    Set(Text_Proto, GUIDE_OBJECT, false);
    Set(Text_Proto, VALUE_SLOTS, Holders({&TEXT_Holder, &LINE_STYLE_Holder, &FILL_STYLE_Holder, &FONT_Holder}));
    Set(Text_Proto, PROPERTY_MENU, List_Of({Entry(Edit_Text_Prop, "Text:", Ov_TEXT)}));
    Text_Proto.Set(Ov_TEXT, "text").Set(Ov_LINE_STYLE, Style(Ov_Black)).Set(Ov_FONT, Ov_Default_Font.To_Wrapper());
    Text_Proto.Set(Ov_VISIBLE, object_is_visible);
    Text_Proto.Set_Part(Ov_INACTIVE_COMMANDS, No_Growing(), Ov_SET_MAY_CREATE);
    Set(Text_Proto, SLOTS_TO_SAVE,
        Keys({Ov_LEFT, Ov_TOP, Ov_LINE_STYLE, Ov_FILL_STYLE, Ov_FONT, Ov_TEXT, GUIDE_OBJECT}));
    Set(Text_Proto, Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
}

void Make_Arc()
{
    Arc_Proto = Ov_Arc.Create("Arc_Proto");
    Set(Arc_Proto, TOOL_ITEM_VALUE, 2);
    Set(Arc_Proto, Ov_GROWING, true);
    Set(Arc_Proto, GUIDE_OBJECT, false);
    Set(Arc_Proto, VALUE_SLOTS, Holders({&FILL_STYLE_Holder, &LINE_STYLE_Holder, &ANGLE1_Holder, &ANGLE2_Holder}));
    // Both entries come from Edit_Number_Prop and differ only in label and slot. The slots they
    // name are also in VALUE_SLOTS and SLOTS_TO_SAVE, so an edited angle is kept with the arc.
    Set(Arc_Proto, PROPERTY_MENU,
        List_Of({Entry(Edit_Number_Prop, "Angle1:", Ov_ANGLE1), Entry(Edit_Number_Prop, "Angle2:", Ov_ANGLE2)}));
    Arc_Proto.Set(Ov_VISIBLE, object_is_visible);
    Set(Arc_Proto, SLOTS_TO_SAVE,
        Keys({Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_FILL_STYLE, Ov_LINE_STYLE, Ov_ANGLE1, Ov_ANGLE2, GUIDE_OBJECT}));
    Set(Arc_Proto, Ov_SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
}

// [SECTION] Widgets

// The event that a widget's command runs, its slots following the command's.
Ov_Object Event_Following(const Ov_Object& kind, std::initializer_list<std::pair<Ov_Slot_Key, Ov_Slot_Key>> slots)
{
    // In each pair the event's slot comes first and the slot it follows second. The formulas read
    // the event's owner, so they give the command's values only once the caller has attached the
    // event to the command with Set_Part.
    Ov_Object event = kind.Create();
    for (const auto& [key, followed] : slots)
        event.Set(key, Ov_From_Owner(followed), Ov_SET_MAY_CREATE);
    return event;
}

// Makes the string and the number box, which differ in their base widget. Besides the slots for
// editing and saving, it ties the label of the command to that of the box and hangs a change event
// under the command, so that the event describes each edit.
Ov_Object Make_Text_Box(const Ov_Object& base, const char* name)
{
    Ov_Object box = base.Create(name);
    Set(box, TOOL_ITEM_VALUE, 3);
    Set(box, Ov_GROWING, true);
    Set(box, GUIDE_OBJECT, false);
    Set(box, VALUE_SLOTS, Holders({&VALUE_Holder, &LABEL_Holder}));
    // Widgets list key holders here, where the shapes list plain keys, because save_widget does
    // the saving and not the standard method. The list and the method have to be changed together.
    Set(box, SLOTS_TO_SAVE, Holders({&VALUE_Holder, &LABEL_Holder}));
    Set(box, PROPERTY_MENU, List_Of({Entry(Edit_Text_Prop, "Label:", Ov_LABEL)}));
    Set(box, Ov_LABEL, "field:");
    box.Set(Ov_VISIBLE, object_is_visible);
    box.Set(Ov_FILL_STYLE, Style(Ov_Motif_Gray), Ov_SET_MAY_CREATE);
    Set(box, Ov_ACTIVE_2, Widgets_Are_Active);
    Ov_Object command = box.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, Ov_From_Owner(Ov_LABEL), Ov_SET_MAY_CREATE);
    // When the command holds OLD_VALUE "a" and VALUE "b", the event reads the same two, and takes
    // the changed object from the command's Ov_SAVED_OLD_OWNER. SLOT_FOR_VALUE is a constant
    // instead, since the edit concerns the box's Ov_VALUE.
    Ov_Object event = Event_Following(Change_Property_Event, {{Ov_OBJECT_MODIFIED, Ov_SAVED_OLD_OWNER},
                                                              {Ov_OLD_VALUE, Ov_OLD_VALUE},
                                                              {Ov_VALUE, Ov_VALUE}});
    event.Set(Ov_SLOT_FOR_VALUE, int{Ov_VALUE}, Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    Set(box, Ov_SAVE_OBJECT_METHOD, Ov_Value(save_widget));
    return box;
}

// A left press starts the widget: any press while the application runs, only a first press
// (not the second of a double click) while the editor takes presses.
void Start_On_Left_Down(const Ov_Object& widget)
{
    widget.Get_Object(Ov_INTERACTOR).Set(Ov_START_WHEN, Widget_Start_Char);
}

// The last step for check boxes, radio buttons and push buttons. The first list becomes
// VALUE_SLOTS and the second SLOTS_TO_SAVE; both have the same type, so the compiler does not
// notice if they are exchanged.
void Finish_Clicked_Widget(Ov_Object& widget, std::initializer_list<const Key_Holder*> value_slots,
                           std::initializer_list<const Key_Holder*> saved)
{
    Set(widget, GUIDE_OBJECT, false);
    Set(widget, VALUE_SLOTS, Holders(value_slots));
    Set(widget, SLOTS_TO_SAVE, Holders(saved));
    Set(widget, PROPERTY_MENU, List_Of({Entry(Edit_Text_Prop, "Label:", Ov_LABEL)}));
    widget.Set(Ov_VISIBLE, object_is_visible);
    widget.Set_Part(Ov_INACTIVE_COMMANDS, No_Growing(), Ov_SET_MAY_CREATE);
    Set(widget, Ov_SAVE_OBJECT_METHOD, Ov_Value(save_widget));
}

// Makes a check box, or with radio set a radio button, whose value is treated as true or false.
// The command's method and the event's two value formulas convert what the widget delivers, so the
// event does not follow the command's values directly as that of a text box does.
Ov_Object Make_Truth_Box(const Ov_Object& base, const char* name, bool radio)
{
    Ov_Object box = base.Create(name);
    Set(box, TOOL_ITEM_VALUE, 8);
    Set(box, Ov_GROWING, false);
    Set(box, Ov_ACTIVE_2, Widgets_Are_Active);
    box.Set(Ov_FILL_STYLE, Style(Ov_Motif_Gray), Ov_SET_MAY_CREATE);
    if (radio) {
        Set(box, Ov_FINAL_FEEDBACK_WANTED, true);
        Set(box, Ov_ITEM_OFFSET, 0);
    }
    Set(box, Ov_LABEL, "label");
    Start_On_Left_Down(box);
    Ov_Object command = box.Get_Object(Ov_COMMAND);
    command.Set(Ov_DO_METHOD, Ov_Value(convert_to_gbool), Ov_SET_MAY_CREATE)
        .Set(Ov_LABEL, Ov_From_Owner(Ov_LABEL), Ov_SET_MAY_CREATE);
    Ov_Object event = Change_Property_Event.Create();
    // The event's owner is the command, and the command's owner is the box, so reading the owner's
    // Ov_OWNER gives the box as the changed object.
    event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OWNER), Ov_SET_MAY_CREATE)
        .Set(Ov_SLOT_FOR_VALUE, int{Ov_VALUE}, Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, convert_value_to_bool, Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, convert_old_val_to_bool, Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    // The two lists name the same holders in opposite order: the value comes first in VALUE_SLOTS,
    // the label first in SLOTS_TO_SAVE.
    Finish_Clicked_Widget(box, {&VALUE_Holder, &LABEL_Holder}, {&LABEL_Holder, &VALUE_Holder});
    return box;
}

// A push button has no value of its own to change or save, only a label, so its command gets a
// Trigger_Event in place of a property change.
void Make_Button()
{
    Button_Proto = Button.Create("Button_Proto");
    Set(Button_Proto, TOOL_ITEM_VALUE, 8);
    Set(Button_Proto, Ov_GROWING, false);
    Set(Button_Proto, Ov_ACTIVE_2, Widgets_Are_Active);
    Set(Button_Proto, Ov_LEAVE_ROOM_FOR_FRINGE, false);
    Button_Proto.Set(Ov_FILL_STYLE, Style(Ov_Motif_Gray), Ov_SET_MAY_CREATE);
    Set(Button_Proto, Ov_LABEL, "label");
    Start_On_Left_Down(Button_Proto);
    Ov_Object command = Button_Proto.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, Ov_From_Owner(Ov_LABEL), Ov_SET_MAY_CREATE);
    Ov_Object event = Trigger_Event.Create();
    // The label of the event is fixed, but its value follows the command's label, which in turn
    // follows the button's. A button labelled "Stop" thus gives an event with the label "Push" and
    // the value "Stop".
    event.Set(Ov_LABEL, "Push", Ov_SET_MAY_CREATE)
        .Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OWNER), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, Ov_From_Owner(Ov_LABEL), Ov_SET_MAY_CREATE);
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    Finish_Clicked_Widget(Button_Proto, {&LABEL_Holder}, {&LABEL_Holder});
}

void Make_Widgets()
{
    String_Proto = Make_Text_Box(Text_Input_Widget, "String_Proto");
    Number_Proto = Make_Text_Box(Ov_Number_Input_Widget, "Number_Proto");
    // Only the number box gets a font of its own; the string box keeps the one it inherits from
    // its base widget.
    Number_Proto.Set(Ov_FONT, Ov_Font(2, true, false, false, 2).To_Wrapper(), Ov_SET_MAY_CREATE);
    Check_Proto = Make_Truth_Box(Checkbox, "Check_Proto", false);
    Radio_Proto = Make_Truth_Box(Radio_Button, "Radio_Proto", true);
    Make_Button();
}

// [SECTION] Window views

void Make_Window_View()
{
    // The view has a starting place and size, a title and a white fill, which documents can
    // replace through the six saved slots. Unlike the objects placed inside windows, it does not
    // get the object_is_visible formula.
    Window_View_Proto = Visible_Region.Create("Window_View_Proto");
    Window_View_Proto.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 300).Set(Ov_HEIGHT, 350);
    Set(Window_View_Proto, Ov_PRETEND_TO_BE_LEAF, true);
    Set(Window_View_Proto, MOUSE_STATE, Ov_Object());
    Set(Window_View_Proto, TOOL_ITEM_VALUE, 2);
    Set(Window_View_Proto, Ov_TITLE, "Untitled");
    // The window's background shows the view's fill, so the slot holds only styles: a
    // document that gives it anything else is refused where it is read.
    Window_View_Proto.Set(Ov_FILL_STYLE, Style(Ov_White), Ov_SET_MAY_CREATE)
        .Set_Type_Check(Ov_FILL_STYLE, Ov_STYLE_TYPE_CHECK);
    Set(Window_View_Proto, GUIDE_OBJECT, false);
    Set(Window_View_Proto, VALUE_SLOTS, Holders({&TITLE_Holder, &FILL_STYLE_Holder}));
    // The title is edited as text, so the entry comes from Edit_Text_Prop, with Ov_TITLE as the
    // slot to change.
    Set(Window_View_Proto, PROPERTY_MENU, List_Of({Entry(Edit_Text_Prop, "Title:", Ov_TITLE)}));
    Set(Window_View_Proto, SLOTS_TO_SAVE, Keys({Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_TITLE, Ov_FILL_STYLE}));
}

}  // namespace

// Makes the prototypes first and fills the load and save context afterwards. It needs the base
// graphics, widget, command and event prototypes, because everything here is created from them,
// and it should be followed by one cleanup before it is run again.
void init_object_prototypes()
{
    (void)Mouse_Event_Keys();
    Make_Entries();
    Make_Image();
    Make_Lines();
    Make_Rectangle();
    Make_Text();
    Make_Arc();
    Make_Widgets();
    Make_Window_View();

    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    Add_Key_Holder_Saver_And_Loader(context);
    // These three words are read by methods of their own, while "IMAGE_TYPE" stands for the
    // prototype itself. The same split holds for the "WIDGET" words and the widget prototypes
    // below.
    context.Add_Loader("IMAGE", load_image_method);
    context.Add_Loader("IMAGE1", load_image1_method);
    context.Add_Loader("IMAGE2", load_image2_method);
    Register("IMAGE_TYPE", Image_Proto);
    Register("LINE", Line_Proto);
    Register("ARROW_LINE", Arrow_Line_Proto);
    Register("RECTANGLE", Rectangle_Proto);
    // "TEXT" loads six slots and "TEXT1" seven, the difference being Ov_FILL_STYLE. The swap keeps
    // the shorter list apart, so that Text_Proto can list the fill among its own slots.
    Register("TEXT", Load_Swap("text swap", Text_Proto,
                               Keys({Ov_LEFT, Ov_TOP, Ov_LINE_STYLE, Ov_FONT, Ov_TEXT, GUIDE_OBJECT})));
    Register("TEXT1", Text_Proto);
    add_font_records(context);
    // As with text, the word without a number has the shorter list: "ARC" lacks Ov_ANGLE1 and
    // Ov_ANGLE2, which "ARC1" includes through the list of Arc_Proto.
    Register("ARC", Load_Swap("arc swap", Arc_Proto,
                              Keys({Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_FILL_STYLE, Ov_LINE_STYLE, GUIDE_OBJECT})));
    Register("ARC1", Arc_Proto);
    Register("STRING", String_Proto);
    context.Add_Loader("WIDGET", load_widget_method);
    context.Add_Loader("WIDGET1", load_widget1_method);
    Register("NUMBER", Number_Proto);
    Register("CHECK", Check_Proto);
    Register("RADIO", Radio_Proto);
    Register("BUTTON", Button_Proto);
    make_card_object_prototypes(context);
    add_time_records(context);
    Register("WINDOW_VIEW", Window_View_Proto);
    // This swap lists the same six slots in the same order as Window_View_Proto, so the two words
    // differ in name but not in the slots they cover.
    Register("REGION", Load_Swap("Swap window view", Window_View_Proto,
                                 Keys({Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_TITLE, Ov_FILL_STYLE})));
    context.Add_Loader("GROUP1", load_group1_method);
}

// The cards go first, then the load swaps, which refer to prototypes destroyed in the loop after
// them. Handles that are not valid are skipped, so this also works when only some of the
// prototypes were made.
void cleanup_object_prototypes()
{
    cleanup_card_object_prototypes();
    for (Ov_Object& swap : swaps)
        if (swap.Is_Valid())
            swap.Destroy();
    swaps.clear();
    for (Ov_Object* handle : {&Arrow_Line_Proto, &Rectangle_Proto, &Text_Proto, &Arc_Proto, &String_Proto,
                              &Number_Proto, &Check_Proto, &Radio_Proto, &Button_Proto, &Window_View_Proto,
                              &Edit_Text_Prop, &Edit_Number_Prop, &Image_Proto, &Line_Proto}) {
        if (handle->Is_Valid())
            handle->Destroy();
        *handle = Ov_Object();
    }
    // This has to come after the loop, which would otherwise destroy the restored prototypes along
    // with the ones made here. The exchange also empties the remembered handles, so they keep no
    // hold on the objects.
    Image_Proto = std::exchange(earlier_image, Ov_Object());
    Line_Proto = std::exchange(earlier_line, Ov_Object());
}
