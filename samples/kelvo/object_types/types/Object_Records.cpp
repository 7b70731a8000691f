// The IMAGE, WIDGET and GROUP1 records (Object_Prototypes.h).

#include <ostream>
#include <string>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/System_Image.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Record_Reader.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_Image_Array.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

Ov_Value Style_Value(const Ov_Style& style)
{
    return Ov_Value(style.To_Wrapper());
}

// [SECTION] Pictures

// The picture of a document's file name. The name is outside input: only a regular file is
// read (a FIFO or device would block or never end), opened for reading under its name on
// disk. Anything else gives the broken picture.
Ov_Image_Array Picture_Of_File(const char* file_name)
{
    // Looked up on the first call and kept for later ones, so a document full of unreadable
    // pictures searches for it once.
    static const Ov_Image_Array broken = find_system_image("broken.gif");
    if (!file_name || !Ov_Is_Regular_File(file_name))
        return broken;
    Ov_Image_Array picture(file_name);
    // A regular file may still hold no readable picture, which shows as a size without area: 40 by
    // 0 gives the broken picture, 40 by 30 the file's own.
    int width = 0, height = 0;
    picture.Get_Size(width, height);
    return width > 0 && height > 0 ? picture : broken;
}

// What the colour dialog changes on a picture besides its styles: IMAGE1 keeps it.
std::vector<Ov_Slot_Key> Image_Changes()
{
    return {GUIDE_OBJECT};
}

// The type name is chosen before anything is written, because it tells the loader which tails
// follow the five common fields. A size of its own outranks a changed guide flag, since IMAGE2 has
// room for both.
void Save_Image(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& image)
{
    // A picture is as large as its image; a learnt move may give it a size of its own, which
    // only IMAGE2 keeps (IMAGE1's fields with a flag and the size for each of WIDTH and HEIGHT
    // after LINE_STYLE).
    const bool own_size = has_own_size(image);
    // True for every picture with its own size, even when its guide flag is the prototype's: the
    // IMAGE2 loader reads the changed slots unconditionally, so they must be written, if only as a
    // false flag.
    const bool changed = own_size || has_changed_slots(image, Image_Changes());
    context.Save_Type_Name(stream, own_size ? "IMAGE2" : changed ? "IMAGE1" : "IMAGE");
    // The values go out without their keys, so this order is the format: Load_Image_Record reads
    // them back in the same sequence.
    for (Ov_Slot_Key key : {FILENAME, Ov_LEFT, Ov_TOP, Ov_FILL_STYLE, Ov_LINE_STYLE})
        context.Save(stream, image.Get(key));
    if (own_size)
        save_own_size(stream, context, image);
    if (changed)
        save_changed_slots(stream, context, image, Image_Changes());
}

enum class Image_Layout { image, image1, image2 };

// Reads all three layouts. The five common fields are read and checked before the picture is
// created, so a failure among them leaves no object behind; after that, a failure returns
// Ov_No_Value and the picture is left to destroy_on_failed_load.
Ov_Value Load_Image_Record(std::istream& stream, Ov_Load_Save_Context& context, Image_Layout layout)
{
    Record_Reader reader(stream, context,
                         layout == Image_Layout::image2 ? "IMAGE2" : layout == Image_Layout::image1 ? "IMAGE1" : "IMAGE");
    Ov_Value file_name;
    std::int32_t left = 0, top = 0;
    Ov_Style fill, line;
    if (!reader.Value("FILENAME", file_name))
        return Ov_No_Value;
    // Checked before the value is converted to Ov_String for opening the file further down.
    if (!Ov_String::Holds_Type(file_name))
        return reader.Fail("FILENAME is not a string"), Ov_No_Value;
    if (!reader.Int("LEFT", left) || !reader.Int("TOP", top) || !reader.Style("FILL_STYLE", fill) ||
        !reader.Style("LINE_STYLE", line))
        return Ov_No_Value;
    Ov_Object image = Image_Proto.Create();
    // Registered as soon as the picture exists, because reading the size and the changed slots can
    // still fail.
    destroy_on_failed_load(context, image);
    // FILENAME takes the document's text even when Picture_Of_File falls back to the broken
    // picture, so saving again writes the original name.
    image.Set(FILENAME, file_name, Ov_SET_MAY_CREATE)
        .Set(Ov_IMAGE, Ov_Value(Picture_Of_File(static_cast<const char*>(Ov_String(file_name))).To_Wrapper()))
        .Set(Ov_LEFT, left)
        .Set(Ov_TOP, top)
        .Set(Ov_FILL_STYLE, Style_Value(fill))
        .Set(Ov_LINE_STYLE, Style_Value(line));
    // Tails are read in the order Save_Image writes them, size first: image reads neither, image1
    // only the changed slots, image2 both.
    if (layout == Image_Layout::image2 && !load_own_size(reader, image))
        return Ov_No_Value;
    if (layout != Image_Layout::image && !load_changed_slots(reader, image, Image_Changes()))
        return Ov_No_Value;
    return Ov_Value(image.To_Wrapper());
}

// A load method receives only the stream and the context, so each record name has its own function
// to fix the layout.
Ov_Value Load_Image(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Image_Record(stream, context, Image_Layout::image);
}

Ov_Value Load_Image1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Image_Record(stream, context, Image_Layout::image1);
}

Ov_Value Load_Image2(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Image_Record(stream, context, Image_Layout::image2);
}

// [SECTION] Widgets

Ov_Object Widget_Event(const Ov_Object& widget)
{
    // The event is two steps away: the widget's command, then that command's
    // IMPLEMENTATION_PARENT. If either holds no object the result is an empty Ov_Object, which
    // Load_Widget_Record tests for before it sets ACTIONS.
    const Ov_Value& command = widget.Get(Ov_COMMAND, Ov_LENIENT_READ);
    if (!Ov_Object::Holds_Type(command))
        return Ov_Object();
    const Ov_Value& event = Ov_Object(command).Get(Ov_IMPLEMENTATION_PARENT, Ov_LENIENT_READ);
    return Ov_Object::Holds_Type(event) ? Ov_Object(event) : Ov_Object();
}

// The slots of SLOTS_TO_SAVE other than LABEL, in order.
std::vector<Ov_Slot_Key> Other_Saved_Slots(const Ov_Object& widget)
{
    std::vector<Ov_Slot_Key> keys;
    const Ov_Value& saved = widget.Get(SLOTS_TO_SAVE, Ov_LENIENT_READ);
    if (!Ov_Value_List::Holds_Type(saved))
        return keys;
    Ov_Value_List list(saved);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        // Entries that are not key holders are passed over, in saving and loading alike, so they
        // take up no place in the record.
        if (!Key_Holder::Holds_Type(list.Get()))
            continue;
        // LABEL is left out because the record already has a field for it ahead of LEFT; listing
        // it here would write it twice.
        const Ov_Slot_Key key = Key_Holder(list.Get()).Get_Key();
        if (key != Ov_LABEL)
            keys.push_back(key);
    }
    return keys;
}

// What the colour dialog changes on a string or number box coloured along with other things:
// WIDGET1 keeps it.
std::vector<Ov_Slot_Key> Widget_Changes()
{
    return {Ov_LINE_STYLE, Ov_FILL_STYLE, GUIDE_OBJECT};
}

// The prototype goes first because the loader needs it to create the widget, and the widget's own
// SLOTS_TO_SAVE then tells how many values follow. The changed slots come last, which makes
// WIDGET1 a WIDGET record with a tail.
void Save_Widget(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& widget)
{
    const bool changed = has_changed_slots(widget, Widget_Changes());
    context.Save_Type_Name(stream, changed ? "WIDGET1" : "WIDGET");
    context.Save(stream, Ov_Value(widget.Get_Prototype().To_Wrapper()));
    context.Save(stream, widget.Get(Ov_LABEL));
    context.Save(stream, widget.Get(Ov_LEFT));
    context.Save(stream, widget.Get(Ov_TOP));
    // Written for every widget, unlike a picture's size, so both widget records have these flags.
    save_own_size(stream, context, widget);
    for (Ov_Slot_Key key : Other_Saved_Slots(widget))
        context.Save(stream, widget.Get(key, Ov_LENIENT_READ));
    context.Save(stream, Ov_Value(Widget_Event(widget).Get_Object(ACTIONS, Ov_LENIENT_READ).To_Wrapper()));
    if (changed)
        save_changed_slots(stream, context, widget, Widget_Changes());
}

// Accepts one of the five prototypes itself or anything descended from one. A prototype that has
// not been made is skipped rather than compared.
bool Is_Widget_Prototype(const Ov_Object& object)
{
    for (const Ov_Object* widget : {&String_Proto, &Number_Proto, &Check_Proto, &Radio_Proto, &Button_Proto})
        if (widget->Is_Valid() && (object == *widget || object.Is_Instance_Of(*widget)))
            return true;
    return false;
}

Ov_Value Load_Widget_Record(std::istream& stream, Ov_Load_Save_Context& context, bool changes)
{
    Record_Reader reader(stream, context, changes ? "WIDGET1" : "WIDGET");
    Ov_Value prototype;
    if (!reader.Value("the prototype", prototype))
        return Ov_No_Value;
    // The tests run from left to right: the value is converted only once it is known to be an
    // object. An object of another kind, such as a rectangle, fails the record before anything is
    // created from it.
    if (!Ov_Object::Holds_Type(prototype) || !Ov_Object(prototype).Is_Valid() ||
        !Is_Widget_Prototype(Ov_Object(prototype)))
        return reader.Fail("the prototype is not a widget"), Ov_No_Value;
    Ov_Object widget = Ov_Object(prototype).Create();
    // The context gets the widget before its remaining fields are read, since a later value, such
    // as the behaviour, may refer back to it.
    context.Recursive_Load_Ahead(widget.Get_Data());
    destroy_on_failed_load(context, widget);
    Ov_Value label;
    std::int32_t left = 0, top = 0;
    if (!reader.Value("LABEL", label) || !reader.Int("LEFT", left) || !reader.Int("TOP", top))
        return Ov_No_Value;
    widget.Set(Ov_LABEL, label).Set(Ov_LEFT, left).Set(Ov_TOP, top);
    if (!load_own_size(reader, widget))
        return Ov_No_Value;
    // The keys come from the new widget, not from the document. Values are matched by position
    // alone, so changing SLOTS_TO_SAVE on a widget prototype changes which slot each value of an
    // existing document lands in.
    for (Ov_Slot_Key key : Other_Saved_Slots(widget)) {
        Ov_Value value;
        if (!reader.Value("a saved slot", value) || !reader.Set_Slot(widget, key, value))
            return Ov_No_Value;
    }
    Ov_Value behaviour;
    if (!reader.Value("the behaviour", behaviour))
        return Ov_No_Value;
    // Two forms are accepted: the null value, for a widget without a behaviour, and an object.
    if (!is_null_document_value(behaviour) && !Ov_Object::Holds_Type(behaviour))
        return reader.Fail("the behaviour is not an object"), Ov_No_Value;
    Ov_Object event = Widget_Event(widget);
    // ACTIONS is set for a null behaviour too, so that the event holds an empty object of its own
    // instead of an inherited one. A widget without an event drops the behaviour, though it has
    // been read and the stream stands at the next field.
    if (event.Is_Valid())
        event.Set(ACTIONS, is_null_document_value(behaviour) ? Ov_Value(Ov_Object().To_Wrapper()) : behaviour,
                  Ov_SET_MAY_CREATE);
    if (changes && !load_changed_slots(reader, widget, Widget_Changes()))
        return Ov_No_Value;
    return Ov_Value(widget.To_Wrapper());
}

Ov_Value Load_Widget(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Widget_Record(stream, context, false);
}

Ov_Value Load_Widget1(std::istream& stream, Ov_Load_Save_Context& context)
{
    return Load_Widget_Record(stream, context, true);
}

// [SECTION] Groups

// What the colour dialog changes on a group that the standard group record does not keep:
// GROUP1 keeps it.
std::vector<Ov_Slot_Key> Group_Changes()
{
    return {GUIDE_OBJECT};
}

void Save_Group(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& group)
{
    // An unchanged group takes the standard path and keeps the standard record name; only a
    // changed guide flag leads to GROUP1.
    if (!has_changed_slots(group, Group_Changes())) {
        Ov_Standard_Save_Group(stream, context, group);
        return;
    }
    Ov_Save_Standard_Group_As(stream, context, group, "GROUP1");
    save_changed_slots(stream, context, group, Group_Changes());
}

Ov_Value Load_Group1(std::istream& stream, Ov_Load_Save_Context& context)
{
    // Reads the part that GROUP1 shares with the standard record and leaves the stream at the
    // changed slots. The stream is tested before the result is used as an object, as a failed load
    // may not have produced one.
    Ov_Value loaded = Ov_Standard_Load_Group(stream, context);
    if (stream.fail())
        return Ov_No_Value;
    // The standard loader made the group and takes it back should the document fail.
    Record_Reader reader(stream, context, "GROUP1");
    if (!load_changed_slots(reader, Ov_Object(loaded), Group_Changes()))
        return Ov_No_Value;
    return loaded;
}

// The wrappers stand above the constants that point to them: within one source file, globals are
// initialized in order of definition. The strings are the methods' registered names.
Ov_Save_Object_Method::Wrapper save_image_wrapper(Save_Image, "save_image");
Ov_Load_Method::Wrapper load_image_wrapper(Load_Image, "load_image");
Ov_Save_Object_Method::Wrapper save_widget_wrapper(Save_Widget, "save_widget");
Ov_Load_Method::Wrapper load_widget_wrapper(Load_Widget, "load_widget");
Ov_Load_Method::Wrapper load_image1_wrapper(Load_Image1, "load_image1");
Ov_Load_Method::Wrapper load_image2_wrapper(Load_Image2, "load_image2");
Ov_Load_Method::Wrapper load_widget1_wrapper(Load_Widget1, "load_widget1");
Ov_Save_Object_Method::Wrapper save_group_wrapper(Save_Group, "save_group");
Ov_Load_Method::Wrapper load_group1_wrapper(Load_Group1, "load_group1");

}  // namespace

// A const at namespace scope is private to its source file unless declared extern first; the
// declarations in Object_Prototypes.h make these visible to other files.
const Ov_Save_Object_Method save_image(&save_image_wrapper, Save_Image);
const Ov_Load_Method load_image_method(&load_image_wrapper, Load_Image);
const Ov_Save_Object_Method save_widget(&save_widget_wrapper, Save_Widget);
const Ov_Load_Method load_widget_method(&load_widget_wrapper, Load_Widget);
const Ov_Load_Method load_image1_method(&load_image1_wrapper, Load_Image1);
const Ov_Load_Method load_image2_method(&load_image2_wrapper, Load_Image2);
const Ov_Load_Method load_widget1_method(&load_widget1_wrapper, Load_Widget1);
const Ov_Save_Object_Method save_group(&save_group_wrapper, Save_Group);
const Ov_Load_Method load_group1_method(&load_group1_wrapper, Load_Group1);
