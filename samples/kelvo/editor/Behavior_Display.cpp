/*
 * Turns the behaviour held for an object into nested lists and shows them in pooled windows as a
 * tree that opens row by row. show_behavior_display writes an object and a title into a window;
 * the formula on the window's map then calls print_behavior_value, and the resulting items become
 * expand_item rows, whose own maps nest further rows. Hiding a window clears its OPERATES_ON, and
 * that empty slot marks it as free for reuse. The prototypes have to be made before a window is
 * shown, and cleanup takes the windows down before the prototypes.
 */
#include "editor/Behavior_Display.h"

#include <iostream>

#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Node.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Number_Op.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "editor/Behavior_Commands.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object expand_item;
Ov_Object Behavior_Dialog;

namespace {

// The windows made so far; the list is made on first use.
Ov_Value_List pool;

// How deep the printing is; a deeper value is taken for a loop.
int print_depth = 0;
// The count is compared before it is raised: the outermost call sees 0, the 101st nested call sees
// 100 and still prints, and the 102nd sees 101 and is refused.
constexpr int deepest_print = 100;

// The memo's bucket count.
constexpr std::int32_t memo_buckets = 53;
// How far a row's children are indented.
constexpr int child_indent = 20;

// Holds one level for as long as a print_behavior_value call runs, so each way out of the call
// gives the level back. Copying is deleted because a copy's destructor would take off a level that
// no constructor had added.
struct Depth_Guard {
    Depth_Guard() { ++print_depth; }
    ~Depth_Guard() { --print_depth; }
    Depth_Guard(const Depth_Guard&) = delete;
    Depth_Guard& operator=(const Depth_Guard&) = delete;
};

// The text every value without a value prints as, made once.
const Ov_Value& Null_Text()
{
    static const Ov_Value text("NULL");
    return text;
}

// Builds the two-element form the formulas rely on: element 0 is the label read by item_text,
// element 1 the children handed on by sub_items. A list of 3 and "a", for instance, ends up as
// ["list", ["3", "a"]].
Ov_Value Tree_Node(const char* label, const Ov_Value_List& children)
{
    Ov_Value_List node = Ov_Value_List::New_Empty_List();
    node.Add(Ov_Value(label));
    node.Add(Ov_Value_Of(children));
    return Ov_Value_Of(node);
}

// Name and value become neighbouring items, so one slot takes two rows at the same level. If the
// depth limit refuses the value, the name row stands without one.
void Print_Into(Ov_Value_List& children, const char* name, const Ov_Value& value, Object_List_Map& memo)
{
    children.Add(Ov_Value(name));
    print_behavior_value(memo, value, children);
}

void Print_Object(Object_List_Map& memo, const Ov_Object& object, Ov_Value_List& output)
{
    // Only instances of these two prototypes are opened up. Another object ends as a single leaf,
    // which is an empty string when it has no name.
    if (!(Is_Instance_Of_Prototype(object, Action_Command) || Is_Instance_Of_Prototype(object, Description_Command))) {
        output.Add(Ov_Value(object.Get_Name() ? object.Get_Name() : ""));
        return;
    }
    // A stored node has two elements, so a length above 0 means this memo has met the object
    // before. An object reached from two slots gets the same node in both places.
    Ov_Value_List known = memo.Get(object);
    if (known.Length() > 0) {
        output.Add(Ov_Value_Of(known));
        return;
    }
    Ov_Value_List children = Ov_Value_List::New_Empty_List();
    children.Add(Ov_Value(object.Get_Name() ? object.Get_Name() : ""));
    // PRINT_SLOTS sets both which slots appear and their order. Its entries are slot keys stored
    // as integers, hence the conversion before each name and value is looked up.
    Ov_Value_List keys(object.Get(PRINT_SLOTS));
    for (keys.Start(); !keys.Past_Last(); keys.Next()) {
        Ov_Slot_Key key = Ov_Slot_Key(int(keys.Get()));
        const char* name = Ov_Get_Slot_Name(key);
        Print_Into(children, name ? name : "", object.Get(key), memo);
    }
    Ov_Value label = object.Get(Ov_LABEL);
    Ov_Value_List node(Tree_Node(label.As_Text(), children));
    // The node is stored only once its slots are printed, so the memo cannot stop an object that
    // reaches itself through those slots. Such a recursion ends at the depth limit instead.
    memo.Set(object, node);
    output.Add(Ov_Value_Of(node));
}

// Asked near the end of print_behavior_value, after the types that need a subtree or a name of
// their own, so a type matched by an earlier branch there does not get this far.
bool Prints_As_Text(const Ov_Value& value)
{
    switch (value.Get_Tag()) {
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_BOOL_TAG:
    case Ov_FLOAT_TAG:
    case Ov_DOUBLE_TAG:
        return true;
    default:
        return Ov_Inter_Location::Holds_Type(value) || Ov_Style::Holds_Type(value) || Holds_Point_Name(value) ||
               Example::Holds_Type(value) || Number_Op::Holds_Type(value);
    }
}

// [SECTION] The tree's formulas

// The item of the expand_item two owners up.
Ov_Value Item_Of(const Ov_Object& self)
{
    // Fits the arrow and the label, which are parts of the row, itself a part of the expand_item.
    // Putting another group between them would make this read ITEM from the wrong object.
    return self.Get_Owner().Get_Owner().Get(Ov_ITEM);
}

bool Is_Inner(const Ov_Value& item)
{
    return Ov_Value_List::Holds_Type(item);
}

Ov_Value item_text(Ov_Object& label)
{
    Ov_Value item = Item_Of(label);
    if (Ov_String::Holds_Type(item))
        return item;
    // The length test covers the empty list that expand_item starts with as its ITEM, which has no
    // label to take.
    if (Is_Inner(item) && Ov_Value_List(item).Length() > 0)
        return Ov_Value_List(item).Get_First();
    return Ov_Value("");
}

// Being a list is enough, so an inner row whose children list is empty still shows its arrow.
bool item_is_inner(Ov_Object& arrow)
{
    return Is_Inner(Item_Of(arrow));
}

Ov_Value selected_arrow(Ov_Object& arrow)
{
    return arrow.Get(arrow.Get(Ov_SELECTED) == true ? Ov_VALUE_2 : Ov_VALUE_1);
}

// Gives children only while the row is open. The nested map uses expand_item as its own item
// prototype, so the empty list returned for a closed row is also what ends the nesting.
Ov_Value sub_items(Ov_Object& map)
{
    Ov_Object item_object = map.Get_Owner().Get_Owner();
    Ov_Value item = item_object.Get(Ov_ITEM);
    // Get_Nth counts from 0, so the children are at index 1 and the list needs at least two
    // elements.
    if (item_object.Get(Ov_SELECTED) == true && Is_Inner(item) && Ov_Value_List(item).Length() > 1)
        return Ov_Value_List(item).Get_Nth(1);
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// The value is reached in two steps: the shown object's ACTIONS must hold an object, and that
// object's own ACTIONS is what gets printed. If either object is missing the result is empty,
// without even the title; otherwise it is the title string followed by the printed tree.
Ov_Value behavior_items(Ov_Object& map)
{
    Ov_Object window = map.Get_Owner().Get_Owner();
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    const Ov_Value& shown = window.Get(Ov_OPERATES_ON);
    if (!Ov_Object::Holds_Type(shown) || !Ov_Object(shown).Is_Valid())
        return Ov_Value_Of(items);
    const Ov_Value& holder = Ov_Object(shown).Get_Without_Error(ACTIONS);
    if (!Ov_Object::Holds_Type(holder) || !Ov_Object(holder).Is_Valid())
        return Ov_Value_Of(items);
    items.Add(Ov_Value(static_cast<const char*>(Ov_String(window.Get(Ov_TEXT)))));
    // The memo lives for one evaluation, so nodes are shared within a tree but a later evaluation
    // prints the slots afresh.
    Object_List_Map memo(memo_buckets);
    print_behavior_value(memo, Ov_Object(holder).Get(ACTIONS), items);
    return Ov_Value_Of(items);
}

// [SECTION] The window's methods

void Hide(Ov_Object window)
{
    // Clearing OPERATES_ON does two jobs: show_behavior_display can find the window free, and
    // behavior_items returns an empty list for it. TEXT may stay, since it is set again on reuse.
    window.Set(Ov_VISIBLE, false).Set(Ov_OPERATES_ON, Ov_Object());
}

void display_done(Ov_Object command)
{
    // The command belongs to the button and the button to the window, hence two owners up.
    Hide(command.Get_Owner().Get_Owner());
}

// Serves as the window's DESTROY_WINDOW_METHOD, yet only hides it, so the pool's entry remains
// usable.
void destroy_do(Ov_Object window)
{
    Hide(window);
}

Ov_Object_Method::Wrapper done_wrapper(display_done, "behavior_done_do");
Ov_Object_Method::Wrapper destroy_wrapper(destroy_do, "behavior_destroy_do");

// [SECTION] The prototypes

Ov_Object Sized_By_Parts(const Ov_Object& prototype, const char* name = nullptr)
{
    Ov_Object object = prototype.Create(name);
    object.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_Height_Of_Parts);
    return object;
}

// Reads the expand_item handle when called, so expand_item must already be created;
// Make_Expand_Item therefore assigns it before building the nested map.
Ov_Object Stacking_Map(const Ov_Formula& items)
{
    Ov_Object map = Sized_By_Parts(Ov_Map);
    map.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_LEFT_OFFSET, 2)
        .Set(Ov_TOP_OFFSET, 2)
        .Set(Ov_V_SPACING, 2)
        .Set(Ov_H_ALIGN, Ov_LEFT_ALIGN)
        .Set(Ov_ITEMS, items)
        .Set(Ov_ITEM_PROTOTYPE, expand_item);
    return map;
}

// SELECTED travels upwards: the row takes it from its PART, the arrow, and the expand_item from
// its PART, the row, where sub_items reads it. The same key thus names a different part at each
// level, and dropping either link would leave the children unaware of the arrow.
void Make_Expand_Item()
{
    expand_item = Sized_By_Parts(Ov_Group, "expand_item");
    expand_item.Add(Ov_ITEM, Ov_Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
    expand_item.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_H_ALIGN, Ov_LEFT_ALIGN)
        .Set(Ov_V_SPACING, 2)
        .Set(Ov_SELECTED, Ov_From_Part(PART, Ov_SELECTED), Ov_SET_MAY_CREATE);

    Ov_Object row = Sized_By_Parts(Ov_Group);
    row.Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_H_SPACING, 3)
        .Set(Ov_SELECTED, Ov_From_Part(PART, Ov_SELECTED), Ov_SET_MAY_CREATE);
    Ov_Object arrow = Ov_Bitmap.Create();
    arrow.Set(Ov_IMAGE, pick_selected_arrow)
        .Set(Ov_VALUE_1, Ov_Value(Play_Picture.To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE_2, Ov_Value(Down_Picture.To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(Ov_LINE_STYLE, Ov_Value(Ov_Orange.To_Wrapper()))
        .Set(Ov_VISIBLE, has_sub_items)
        .Set(Ov_DRAW_MONOCHROME, true)
        .Set(Ov_SELECTED, false, Ov_SET_MAY_CREATE);
    // The arrow's SELECTED begins as false, so a new row is closed until this toggles it.
    Ov_Object toggle = Ov_One_Shot_Interactor.Create();
    toggle.Set(Ov_HOW_SET, Ov_CHOICE_TOGGLE, Ov_SET_MAY_CREATE);
    arrow.Add_Part(toggle);
    Ov_Object label = Ov_Text.Create();
    label.Set(Ov_TEXT, get_item_text);
    row.Add_Part(PART, arrow);
    row.Add_Part(label);

    // This group is more than padding: sub_items looks two owners up from the map, and the group
    // is the first of them.
    Ov_Object children = Sized_By_Parts(Ov_Group);
    Ov_Object map = Stacking_Map(get_sub_items);
    map.Set(Ov_LEFT, child_indent);
    children.Add_Part(map);
    expand_item.Add_Part(PART, row);
    expand_item.Add_Part(children);
}

// Builds the prototype only; the windows on the screen are instances made by
// show_behavior_display, and OPERATES_ON starts empty here.
void Make_Window()
{
    Behavior_Dialog = Ov_Window.Create("Behavior_Dialog");
    Behavior_Dialog.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_TEXT, "", Ov_SET_MAY_CREATE)
        .Set(Ov_TITLE, "Behavior Display")
        .Set(Ov_QUERY_POSITION, true)
        .Set(Ov_WIDTH, 400)
        .Set(Ov_HEIGHT, 500)
        .Set(Ov_LAYOUT, Ov_Vertical_Layout, Ov_SET_MAY_CREATE)
        .Set(Ov_LEFT_OFFSET, 10, Ov_SET_MAY_CREATE)
        .Set(Ov_TOP_OFFSET, 10, Ov_SET_MAY_CREATE)
        .Set(Ov_BOTTOM_OFFSET, 10, Ov_SET_MAY_CREATE)
        .Set(Ov_V_SPACING, 10, Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_Value(Ov_Motif_Gray.To_Wrapper()))
        .Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(behavior_destroy_do));

    Ov_Object scroll = Scrolling_Group.Create();
    // With the window 400 wide this gives 380, which after the left offset of 10 leaves 10 on the
    // right. The inner size follows the parts, so the scrolled area grows as rows open.
    scroll.Set(Ov_FILL_STYLE, Ov_Value(Ov_Motif_Gray.To_Wrapper()))
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH, -20, 1.0f))
        .Set(Ov_HEIGHT, Ov_Fill_To_Rest_Of_Height)
        .Set(Ov_INNER_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_INNER_HEIGHT, Ov_Height_Of_Parts);
    scroll.Add_Part(Stacking_Map(get_behavior_items));
    Behavior_Dialog.Add_Part(scroll);

    Ov_Object done = Button.Create();
    done.Set(Ov_FILL_STYLE, Ov_Value(Ov_Motif_Gray.To_Wrapper()));
    Ov_Object command = done.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "Done")
        .Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE)
        .Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char("RETURN", true)))
        .Set(Ov_DO_METHOD, Ov_Value(behavior_done_do))
        .Set(Ov_IMPLEMENTATION_PARENT, true);
    Behavior_Dialog.Add_Part(done);
}

}  // namespace

Ov_Formula get_item_text(item_text, "get_item_text");
Ov_Formula has_sub_items(item_is_inner, "has_sub_items");
Ov_Formula pick_selected_arrow(selected_arrow, "pick_selected_arrow");
Ov_Formula get_sub_items(sub_items, "get_sub_items");
Ov_Formula get_behavior_items(behavior_items, "get_behavior_items");
const Ov_Object_Method behavior_done_do(&done_wrapper, display_done);
const Ov_Object_Method behavior_destroy_do(&destroy_wrapper, destroy_do);

// Appends exactly one item, or none when the depth limit is passed, so callers cannot count on a
// new item. The first matching type wins, and lists and subtrees come back here for their
// elements.
void print_behavior_value(Object_List_Map& memo, const Ov_Value& value, Ov_Value_List& output)
{
    if (print_depth > deepest_print) {
        std::cout << "** Error ** Printed object has recursive loop" << std::endl;
        return;
    }
    // Comes after the limit test, so a refused call leaves the count as it was.
    Depth_Guard depth;
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List children = Ov_Value_List::New_Empty_List();
        Ov_Value_List items(value);
        for (items.Start(); !items.Past_Last(); items.Next())
            print_behavior_value(memo, items.Get(), children);
        output.Add(Tree_Node("list", children));
    } else if (Ov_Object::Holds_Type(value)) {
        Print_Object(memo, Ov_Object(value), output);
    } else if (Connect::Holds_Type(value)) {
        Connect connect(value);
        Ov_Value_List children = Ov_Value_List::New_Empty_List();
        Print_Into(children, "guide", connect.Get_Guide(), memo);
        Print_Into(children, "guide_pts", Ov_Value_Of(connect.Get_Guide_Points()), memo);
        Print_Into(children, "object_pts", Ov_Value_Of(connect.Get_Object_Points()), memo);
        Print_Into(children, "ignore_directional", Ov_Value(connect.Get_Ignore_Directional()), memo);
        output.Add(Tree_Node("connect", children));
    } else if (Node::Holds_Type(value)) {
        Node node(value);
        Ov_Value_List children = Ov_Value_List::New_Empty_List();
        // The predicate goes in as a bare number without a name row, unlike the two branches after
        // it.
        children.Add(Ov_Value(std::to_string(node.Get_Predicate()).c_str()));
        Print_Into(children, "left", node.Get_Left(), memo);
        Print_Into(children, "right", node.Get_Right(), memo);
        output.Add(Tree_Node("Node", children));
    } else if (Examples::Holds_Type(value)) {
        Ov_Value_List children = Ov_Value_List::New_Empty_List();
        Ov_Value_List examples = Examples(value).Get_Examples();
        for (examples.Start(); !examples.Past_Last(); examples.Next())
            print_behavior_value(memo, examples.Get(), children);
        output.Add(Tree_Node("Examples", children));
    } else if (Ov_String::Holds_Type(value)) {
        output.Add(value);
    } else if (Key_Holder::Holds_Type(value)) {
        output.Add(Ov_Value(Key_Holder(value).Get_Name()));
    } else if (Prints_As_Text(value)) {
        output.Add(Ov_Value(value.As_Text()));
    } else {
        output.Add(value.Is_Valid() ? Ov_Value("unimplemented type") : Null_Text());
    }
}

void make_behavior_display_prototypes()
{
    // The rows come first because the window's map takes expand_item as its item prototype.
    Make_Expand_Item();
    Make_Window();
}

void cleanup_behavior_display()
{
    // The pool has no list until its first use. Windows go before Behavior_Dialog, whose instances
    // they are, and the validity test skips those already gone.
    if (pool.Has_Data())
        for (pool.Start(); !pool.Past_Last(); pool.Next()) {
            Ov_Object window(pool.Get());
            if (window.Is_Valid())
                window.Destroy();
        }
    pool = Ov_Value_List();
    // Behavior_Dialog goes first because its map refers to expand_item. Emptying the handles lets
    // the prototypes be made again later.
    for (Ov_Object* prototype : {&Behavior_Dialog, &expand_item}) {
        if (prototype->Is_Valid())
            prototype->Destroy();
        *prototype = Ov_Object();
    }
}

const Ov_Value_List& behavior_display_pool()
{
    if (!pool.Has_Data())
        pool = Ov_Value_List::New_Empty_List();
    return pool;
}

// Looks for a window showing the object, then for a free one, and only then makes another, so the
// pool grows no larger than the number of windows in use at once. The object must be valid, since
// an empty OPERATES_ON means free.
void show_behavior_display(const char* title, const Ov_Object& object)
{
    // Going through the function ensures the list exists before the pool.Add at the end.
    Ov_Value_List windows = behavior_display_pool();
    for (windows.Start(); !windows.Past_Last(); windows.Next()) {
        Ov_Object window(windows.Get());
        if (window.Get_Object(Ov_OPERATES_ON) == object) {
            Ov_To_Top(window);
            return;
        }
    }
    for (windows.Start(); !windows.Past_Last(); windows.Next()) {
        Ov_Object window(windows.Get());
        if (!window.Get_Object(Ov_OPERATES_ON).Is_Valid()) {
            // A reused window is not centred again; it keeps the place and size it had when
            // hidden.
            window.Set(Ov_VISIBLE, true).Set(Ov_OPERATES_ON, object).Set(Ov_TEXT, title);
            Ov_To_Top(window);
            return;
        }
    }
    Ov_Object window = Behavior_Dialog.Create();
    window.Set(Ov_OPERATES_ON, object).Set(Ov_TEXT, title);
    Ov_Screen.Add_Part(window);
    // Half the leftover space goes on each side: on a screen 1920 by 1080, a 400 by 500 window
    // lands at left 760 and top 290.
    int width = int(window.Get(Ov_WIDTH));
    int height = int(window.Get(Ov_HEIGHT));
    window.Set(Ov_LEFT, (int(Ov_Screen.Get(Ov_WIDTH)) - width) / 2)
        .Set(Ov_TOP, (int(Ov_Screen.Get(Ov_HEIGHT)) - height) / 2);
    pool.Add(Ov_Value_Of(window));
}
