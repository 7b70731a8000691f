// The program's object prototypes: their creation kinds, guide flags and value slots, the
// names documents know them by, the events their widgets run, their property entries; and
// documents of every kind saved, loaded and saved again, older layouts, and damaged records.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Object_Count.h"
#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Revision_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Card_Types.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Style_Application.h"
#include "editor/System_Image.h"
#include "object_types/types/Timer_Prototype.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "object_types/types/Value_Records.h"
#include "object_types/base/Converter_Method_Types.h"
#include "object_types/base/Dialog_Style_Entries.h"
#include "object_types/base/Object_Type_Slot_Keys.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Style_Naming.h"
#include "objects/Ov_Checked_Save.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using ov_test::Count_Below;

// Checks the program's object prototypes and the text records that documents keep of them. Saved
// and Loaded both go through the global Ov_Default_Load_Save_Context, and the typical test saves
// objects, loads the text, saves again and expects the same text. The fixture builds the
// prototypes for each test, keeps what it must destroy in `made` and puts the context back
// afterwards. A second fixture adds cards, decks and page-flip controls, where Settle has to bring
// a deck up to date before its state is compared or saved.
constexpr int Quiet = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

std::vector<std::string> Holder_Names(const Ov_Value& value)
{
    std::vector<std::string> names;
    // A value that is no list gives an empty result, and an element that is no Key_Holder gives
    // "?", so a wrong slot ends in a readable mismatch and not in a failed conversion.
    if (!Ov_Value_List::Holds_Type(value))
        return names;
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next())
        names.push_back(Key_Holder::Holds_Type(list.Get()) ? Key_Holder(list.Get()).Get_Name() : "?");
    return names;
}

// Sets up the prototypes and the context around each test. Members are initialised in the order
// they are declared, before the constructor's body: the palette is entered, then the context is
// copied, and only then does the body add its colour records. After the destructor's body the copy
// is put back, so the palette's entries stay and the records added for the test go.
class Object_Prototypes_Test : public ::testing::Test {
protected:
    Object_Prototypes_Test()
    {
        init_object_prototypes();
        menubar = ROOT.Create("prototypes test menu bar");
        // The menu bar gets its empty timer list before init_timer_prototype is given the bar.
        menubar.Add(TIMER_LIST, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
        init_timer_prototype(menubar, Ov_Object());
        add_color_records(Ov_Default_Load_Save_Context);
    }
    ~Object_Prototypes_Test() override
    {
        // Teardown runs from the dependent things to what they depend on: the context's items, the
        // objects made, the timer prototype, the other prototypes, and last the menu bar that the
        // timer prototype was set up with.
        Ov_Default_Load_Save_Context.Forget_Items();
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        cleanup_timer_prototype();
        cleanup_object_prototypes();
        menubar.Destroy();
    }

    // Creates an object that the fixture destroys at the end. An object that is put into an owner
    // may be gone by then, which is why the destructor checks that each one is still valid.
    Ov_Object Made(const Ov_Object& prototype)
    {
        made.push_back(prototype.Create());
        return made.back();
    }
    static std::string Saved(const std::vector<Ov_Value>& values)
    {
        // Forgetting the items first makes the numbering start at D0, so two saves of equal
        // objects can be compared as text. The values of one call share the context, so a later
        // one can refer to an earlier one by its index.
        Ov_Default_Load_Save_Context.Forget_Items();
        std::ostringstream out;
        for (const Ov_Value& value : values)
            Ov_Default_Load_Save_Context.Save(out, value);
        Ov_Default_Load_Save_Context.Forget_Items();
        return out.str();
    }
    // The values of the document, up to its end or its first failure.
    std::vector<Ov_Value> Loaded(const std::string& text, bool* failed = nullptr)
    {
        Ov_Default_Load_Save_Context.Forget_Items();
        std::istringstream in(text);
        std::vector<Ov_Value> values;
        bool failure = false;
        for (;;) {
            in >> std::ws;
            // The white space is skipped before this check, so the newline that ends the last
            // record leads to the end of the text and is not taken for the start of another value.
            if (in.eof())
                break;
            Ov_Value value = Ov_Default_Load_Save_Context.Load(in);
            // The value of the failing record is dropped and the earlier ones are kept. A document
            // whose first record is damaged therefore returns an empty vector with `failed` set.
            if (in.fail()) {
                failure = true;
                break;
            }
            // Only valid objects are handed to the fixture for destruction; other values, and a
            // null object, are just returned.
            if (Ov_Object::Holds_Type(value) && Ov_Object(value).Is_Valid())
                made.push_back(Ov_Object(value));
            values.push_back(value);
        }
        Ov_Default_Load_Save_Context.Forget_Items();
        if (failed)
            *failed = failure;
        return values;
    }

    // The palette's entries and names go into the program's context once, for good, before
    // the test keeps the context to put it back.
    bool palette_entered = (enter_color_dialog_styles(), true);
    ov_test::Scoped_Value<Ov_Load_Save_Context> saved_context{Ov_Default_Load_Save_Context};
    Ov_Object menubar;
    std::vector<Ov_Object> made;
};

TEST_F(Object_Prototypes_Test, EachPrototypeHasItsKindGuideFlagAndValueSlots)
{
    struct Row {
        const char* name;
        Ov_Object prototype;
        int tool;
        int growing;  // -1 where the prototype leaves GROWING to its base
        bool guide;
        std::vector<std::string> values;
    };
    const Row rows[] = {
        {"IMAGE_TYPE", Image_Proto, 2, -1, false, {"FILENAME"}},
        {"LINE", Line_Proto, 5, -1, false, {"LINE_STYLE"}},
        {"ARROW_LINE", Arrow_Line_Proto, 5, -1, false, {"LINE_STYLE"}},
        {"RECTANGLE", Rectangle_Proto, 2, 1, false, {"FILL_STYLE", "LINE_STYLE"}},
        {"TEXT1", Text_Proto, 2, 0, false, {"TEXT", "LINE_STYLE", "FILL_STYLE", "FONT"}},
        {"ARC1", Arc_Proto, 2, 1, false, {"FILL_STYLE", "LINE_STYLE", "ANGLE1", "ANGLE2"}},
        {"STRING", String_Proto, 3, 1, false, {"VALUE", "LABEL"}},
        {"NUMBER", Number_Proto, 3, 1, false, {"VALUE", "LABEL"}},
        {"CHECK", Check_Proto, 8, 0, false, {"VALUE", "LABEL"}},
        {"RADIO", Radio_Proto, 8, 0, false, {"VALUE", "LABEL"}},
        {"BUTTON", Button_Proto, 8, 0, false, {"LABEL"}},
        {"WINDOW_VIEW", Window_View_Proto, 2, -1, false, {"TITLE", "FILL_STYLE"}},
        {"TIMER_TYPE", Timer_Proto, 8, 0, true, {"ACTIVE"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.prototype.Is_Valid());
        const char* name = Ov_Default_Load_Save_Context.Prototype_Name(row.prototype.Get_Data());
        // A prototype without a registered name gives null here, which is compared as an empty
        // string so that the test reports a mismatch.
        EXPECT_STREQ(name ? name : "", row.name);
        EXPECT_EQ(int(row.prototype.Get(TOOL_ITEM_VALUE)), row.tool);
        if (row.growing >= 0) {
            EXPECT_EQ(bool(row.prototype.Get(Ov_GROWING)), row.growing == 1);
        }
        EXPECT_EQ(bool(row.prototype.Get(GUIDE_OBJECT)), row.guide);
        EXPECT_EQ(Holder_Names(row.prototype.Get(VALUE_SLOTS)), row.values);
    }
    EXPECT_EQ(int(Window_View_Proto.Get(Ov_LEFT)), 100);
    EXPECT_EQ(int(Window_View_Proto.Get(Ov_TOP)), 100);
    EXPECT_EQ(int(Window_View_Proto.Get(Ov_WIDTH)), 300);
    EXPECT_EQ(int(Window_View_Proto.Get(Ov_HEIGHT)), 350);
    EXPECT_EQ(Window_View_Proto.Get(Ov_TITLE), "Untitled");
    // A line with P and a name is a whole value by itself. These three names are not the ones in
    // the table above, where the prototypes are called TEXT1, ARC1 and WINDOW_VIEW, but they must
    // still lead to an object.
    for (const char* swap : {"TEXT", "ARC", "REGION"})
        EXPECT_TRUE(Ov_Object::Holds_Type(Loaded(std::string("P") + swap + "\n").at(0))) << swap;

    std::vector<std::string> mouse_events;
    for (Ov_Slot_Key key : Mouse_Event_Keys())
        mouse_events.push_back(Ov_Get_Slot_Name(key));
    EXPECT_EQ(mouse_events, (std::vector<std::string>{"CLICK_EVENT", "DBLCLICK_EVENT", "DOWN_EVENT", "DBLDOWN_EVENT",
                                                      "DRAG_EVENT", "DBLDRAG_EVENT", "UP_EVENT", "DBLUP_EVENT",
                                                      "MOVE_EVENT"}));
    EXPECT_EQ(Mouse_Event_Keys()[0], CLICK_EVENT);
    EXPECT_EQ(Mouse_Event_Keys()[6], UP_EVENT);
}

// Each step reads every VISIBLE first, so a formula that missed a change would answer its
// old value.
TEST_F(Object_Prototypes_Test, ADrawnObjectShowsWhileItsVisibleOwnerListsIt)
{
    Ov_Object group = Made(Ov_Group);
    group.Set(Ov_VISIBLE, true);
    Ov_Object other_group = Made(Ov_Group);
    other_group.Set(Ov_VISIBLE, true);
    Ov_Object book = Made(Ov_Flip_Book_Group);
    book.Set(Ov_VISIBLE, true);
    Ov_Object shape = Made(Rectangle_Proto);
    book.Add_Part(Made(Rectangle_Proto));
    book.Add_Part(Made(Rectangle_Proto));
    book.Set(Ov_VALUE, 0);
    // Both pages are fetched while the book holds them, because the last step takes one out and
    // the positions in the list then shift.
    Ov_Value_List pages(book.Get(Ov_FLIP_BOOK_PARTS));
    Ov_Object first_page(pages.Get_Nth(0));
    Ov_Object second_page(pages.Get_Nth(1));
    auto visible = [&] {
        return std::vector<bool>{bool(shape.Get(Ov_VISIBLE)), bool(first_page.Get(Ov_VISIBLE)),
                                 bool(second_page.Get(Ov_VISIBLE))};
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<bool> shown;  // the shape, the book's first page, its second page
    };
    // The steps build on each other, so their order matters: each one starts from the state the
    // step before it left. In the last, the book still shows page 0, and with the first page gone
    // that is the former second page, hence true, false, true.
    const Step steps[] = {
        {"nothing yet", [] {}, {false, true, false}},
        {"the shape put into a group", [&] { group.Add_Part(shape); }, {true, true, false}},
        {"its owner hidden", [&] { group.Set(Ov_VISIBLE, false); }, {false, true, false}},
        {"shown again", [&] { group.Set(Ov_VISIBLE, true); }, {true, true, false}},
        {"taken out", [&] { shape.Detach_From_Owner(); }, {false, true, false}},
        {"put into another group", [&] { other_group.Add_Part(shape); }, {true, true, false}},
        {"moved back on top of the first", [&] {
             shape.Detach_From_Owner();
             group.Add_Part(shape);
         }, {true, true, false}},
        {"the book turned to its second page", [&] { book.Set(Ov_VALUE, 1); }, {true, false, true}},
        {"and back", [&] { book.Set(Ov_VALUE, 0); }, {true, true, false}},
        {"the shown page taken out", [&] { first_page.Detach_From_Owner(); }, {true, false, true}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        visible();
        step.change();
        EXPECT_EQ(visible(), step.shown);
    }
}

TEST_F(Object_Prototypes_Test, WidgetsRunTheirEventsAndEntriesCheckTheirText)
{
    Ov_Object button = Made(Button_Proto);
    button.Set(Ov_LABEL, "Go");
    Ov_Object push = button.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    EXPECT_TRUE(push.Is_Instance_Of(Trigger_Event));
    EXPECT_EQ(push.Get(Ov_LABEL), "Push");
    // The event's value follows the button's label, which was set to "Go" on the button alone.
    EXPECT_EQ(push.Get(Ov_VALUE), "Go");
    EXPECT_EQ(push.Get_Object(Ov_OBJECT_MODIFIED), button);

    Ov_Object check = Made(Check_Proto);
    Ov_Object command = check.Get_Object(Ov_COMMAND);
    // Stands in for the user ticking the box: the command gets a list holding 1 as its value and
    // its do method is run by hand. The box must then be true, and so must the change event that
    // hangs on the command.
    command.Set(Ov_VALUE, Ov_Value(Ov_Value_List::New_Empty_List().Add(1).To_Wrapper()), Ov_SET_MAY_CREATE);
    Ov_Object_Method(command.Get(Ov_DO_METHOD))(command);
    EXPECT_EQ(check.Get(Ov_VALUE), true);
    Ov_Object change = command.Get_Object(Ov_IMPLEMENTATION_PARENT);
    EXPECT_TRUE(change.Is_Instance_Of(Change_Property_Event));
    EXPECT_EQ(change.Get(Ov_VALUE), true);

    Ov_Object box = Made(String_Proto);
    Ov_Object box_event = box.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    EXPECT_TRUE(box_event.Is_Instance_Of(Change_Property_Event));
    EXPECT_EQ(int(box_event.Get(Ov_SLOT_FOR_VALUE)), int{Ov_VALUE});

    struct Typed {
        Ov_Object prototype;
        int entry;
        const char* label;
        const char* text;
        bool accepted;
    };
    // An angle of 361 is refused while 90 is taken, and a timer's interval must be a whole number,
    // so 250 passes and 2.5 does not. The label is compared as well, which makes sure that the
    // entry at the index is the one meant.
    for (const Typed& typed : {Typed{Arc_Proto, 0, "Angle1:", "361", false}, Typed{Arc_Proto, 0, "Angle1:", "90", true},
                               Typed{String_Proto, 0, "Label:", "any text 3.5", true},
                               Typed{Timer_Proto, 0, "Interval (in msec):", "250", true},
                               Typed{Timer_Proto, 0, "Interval (in msec):", "2.5", false}}) {
        SCOPED_TRACE(std::string(typed.label) + " " + typed.text);
        Ov_Object entry(Ov_Value_List(typed.prototype.Get(PROPERTY_MENU)).Get_Nth(typed.entry));
        EXPECT_EQ(entry.Get(Ov_LABEL), typed.label);
        Text_To_Value_Method convert = entry.Get(TEXT_TO_VALUE_METHOD);
        // An entry without a conversion method counts as taking any text; with one, a text is
        // refused when the method returns no value.
        const bool accepted = !convert.Is_Valid() || convert(entry, Ov_String(typed.text)).Has_Value();
        EXPECT_EQ(accepted, typed.accepted);
    }
}

TEST_F(Object_Prototypes_Test, ADocumentOfEveryKindSavesLoadsAndSavesAlike)
{
    Ov_Object texts[4];
    // Four fonts that differ in family, flags and size, so that a record that mixed up two of
    // these would not read back as the same font.
    const Ov_Font fonts[4] = {Ov_Default_Font, Ov_Font(1, true, false, true, 2), Ov_Font(2, false, true, false, 0),
                              Ov_Font(0, false, false, false, 16)};
    std::vector<Ov_Value> document;
    for (int i = 0; i < 4; ++i) {
        texts[i] = Made(Text_Proto);
        texts[i].Set(Ov_FONT, fonts[i].To_Wrapper()).Set(Ov_TEXT, Ov_Value(("text " + std::to_string(i)).c_str()));
        document.push_back(Ov_Value(texts[i].To_Wrapper()));
    }
    Ov_Object rectangle = Made(Rectangle_Proto);
    rectangle.Set(Ov_FILL_STYLE, palette_style(24).To_Wrapper())
        .Set(Ov_LINE_STYLE, combine_styles(Ov_Line_2, palette_style(24)).To_Wrapper());
    Ov_Object line = Made(Line_Proto);
    line.Set(Ov_X1, 5).Set(Ov_Y1, 6).Set(Ov_X2, 70).Set(Ov_Y2, 80);
    Ov_Object arc = Made(Arc_Proto);
    arc.Set(Ov_ANGLE1, 45).Set(Ov_ANGLE2, 90);
    Ov_Object image = Made(Image_Proto);
    image.Set(FILENAME, "no such picture.gif");
    Ov_Object button = Made(Button_Proto);
    button.Set(Ov_LABEL, "Go").Set(Ov_WIDTH, 77);
    Ov_Object behaviour = Made(Rectangle_Proto);  // stands for a behaviour the event holds
    // The behaviour is not in the document's list itself. It gets there only through the event on
    // the button's command, so finding it after the load shows that the widget's record carries
    // its event along.
    button.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT).Set(ACTIONS, behaviour, Ov_SET_MAY_CREATE);
    Ov_Object check = Made(Check_Proto);
    check.Set(Ov_VALUE, true);
    Ov_Object number = Made(Number_Proto);
    number.Set(Ov_VALUE, 42);
    Ov_Object timer = Made(Timer_Proto);
    timer.Set(Ov_LEFT, 30).Set(Ov_DURATION, Ov_Value(Ov_Time(250u).To_Wrapper()));
    Ov_Object view = Made(Window_View_Proto);
    view.Set(Ov_TITLE, "Second");
    for (const Ov_Object& object : {rectangle, line, arc, image, button, check, number, timer, view})
        document.push_back(Ov_Value(object.To_Wrapper()));

    const std::string text = Saved(document);
    // Starts as true, so the check below passes only if Loaded has really reported success.
    bool failed = true;
    std::vector<Ov_Value> loaded = Loaded(text, &failed);
    ASSERT_FALSE(failed) << text;
    ASSERT_EQ(loaded.size(), document.size());
    // Equal texts show that nothing written was lost, but not what the loaded objects hold. The
    // reads below look at slots directly, such as the timer's Ov_ACTIVE, which must be off after a
    // load.
    EXPECT_EQ(Saved(loaded), text);

    EXPECT_EQ(Ov_Font(Ov_Object(loaded[0]).Get(Ov_FONT)), Ov_Default_Font);
    EXPECT_EQ(Ov_Object(loaded[4]).Get(Ov_LINE_STYLE), Ov_Value(combine_styles(Ov_Line_2, palette_style(24)).To_Wrapper()));
    Ov_Object loaded_image(loaded[7]);
    EXPECT_EQ(loaded_image.Get(FILENAME), "no such picture.gif");
    EXPECT_TRUE(loaded_image.Get(Ov_IMAGE).Is_Valid()) << "the broken picture";
    Ov_Object loaded_button(loaded[8]);
    EXPECT_EQ(int(loaded_button.Get(Ov_WIDTH)), 77);
    EXPECT_TRUE(loaded_button.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT).Get_Object(ACTIONS).Is_Valid());
    Ov_Object loaded_timer(loaded[11]);
    EXPECT_FALSE(bool(loaded_timer.Get(Ov_ACTIVE))) << "loaded timers are off";
    EXPECT_EQ(Ov_Time(loaded_timer.Get(Ov_DURATION)).Get_Milliseconds(), 250u);
}

TEST_F(Object_Prototypes_Test, AWidgetWritesItsSizeOnlyWhenItIsItsOwn)
{
    Ov_Object button = Made(Button_Proto);
    const std::string computed = Saved({Ov_Value(button.To_Wrapper())});
    button.Set(Ov_WIDTH, 90);
    const std::string own = Saved({Ov_Value(button.To_Wrapper())});
    EXPECT_NE(computed, own);
    // The newlines around the number make it match a whole line, so a 90 within a longer number
    // does not count.
    EXPECT_EQ(computed.find("\n90\n"), std::string::npos);
    EXPECT_NE(own.find("\n90\n"), std::string::npos);
    Ov_Object loaded(Loaded(own).at(0));
    EXPECT_EQ(int(loaded.Get(Ov_WIDTH)), 90);
    Ov_Object reloaded(Loaded(computed).at(0));
    // A record without a size must leave the width to be computed, so the loaded button is as wide
    // as a new one.
    EXPECT_EQ(int(reloaded.Get(Ov_WIDTH)), int(Made(Button_Proto).Get(Ov_WIDTH)));
}

// A timer is as large as its picture and buttons and a picture as its image, but a learnt
// move writes the size it was taught over that, and the thing shows it so until the move is
// undone: the document keeps that size, and writes a thing of its computed size as before.
TEST_F(Object_Prototypes_Test, AThingKeepsASizeALearntMoveGaveItAndOneOfItsComputedSizeIsWrittenAsBefore)
{
    Ov_Object image = Made(Image_Proto);
    image.Set(FILENAME, "no such picture.gif");
    // The file named does not exist, and a load shows the broken picture for it. Giving the
    // original the same image makes its computed width equal to that of the loaded one.
    image.Set(Ov_IMAGE, Ov_Value(find_system_image("broken.gif").To_Wrapper()));
    const struct {
        Ov_Object thing;
        const char *as_before, *own_size;
        // One thing gets narrower by 1 and the other wider by 7, so the size is kept in both
        // directions.
        int wider;
    } cases[] = {{Made(Timer_Proto), "D0\nTIMER\n", "D0\nTIMER1\n", -1},
                 {image, "D0\nIMAGE\n", "D0\nIMAGE2\n", 7}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.as_before);
        Ov_Object thing = each.thing;
        thing.Set(Ov_LEFT, 40).Set(Ov_TOP, 260);
        const int width = int(thing.Get(Ov_WIDTH)), height = int(thing.Get(Ov_HEIGHT));
        const std::string as_before = Saved({Ov_Value(thing.To_Wrapper())});
        // A match at position 0 means that the document opens with this record type. The newline
        // at its end keeps "TIMER" from matching "TIMER1".
        EXPECT_EQ(as_before.find(each.as_before), 0u) << as_before;
        EXPECT_EQ(int(Ov_Object(Loaded(as_before).at(0)).Get(Ov_WIDTH)), width);

        // Only the width is set. The height keeps its computed value, and the record that stores
        // the thing's own size must give both back.
        thing.Set(Ov_WIDTH, width + each.wider);
        const std::string resized = Saved({Ov_Value(thing.To_Wrapper())});
        EXPECT_EQ(resized.find(each.own_size), 0u) << resized;
        bool failed = true;
        const std::vector<Ov_Value> loaded = Loaded(resized, &failed);
        ASSERT_FALSE(failed) << resized;
        ASSERT_EQ(loaded.size(), 1u);
        const Ov_Object read(loaded[0]);
        EXPECT_EQ(int(read.Get(Ov_LEFT)), 40);
        EXPECT_EQ(int(read.Get(Ov_WIDTH)), width + each.wider);
        EXPECT_EQ(int(read.Get(Ov_HEIGHT)), height);
        EXPECT_EQ(Saved(loaded), resized);
    }
}

TEST_F(Object_Prototypes_Test, OlderLayoutsLoadAndSaveUnderTheCurrentNames)
{
    // A string is written as its length and then its characters, here 3 and "old". The record
    // names no fill of its own for the text to keep, so the prototype's is expected, and saving
    // moves the text to the current name TEXT1.
    const std::string old_text = "D0\nOv_STANDARD_SAVE\nPTEXT\nD1\nOv_INT\n3\nD2\nOv_INT\n4\nPOv_Black\nN\n"
                                 "D3\nOv_STRING\n3\nold\nD4\nOv_BOOL\nfalse\n";
    const std::vector<Ov_Value> text = Loaded(old_text);
    ASSERT_EQ(text.size(), 1u);
    Ov_Object loaded_text(text[0]);
    EXPECT_TRUE(loaded_text.Is_Instance_Of(Text_Proto));
    EXPECT_EQ(loaded_text.Get(Ov_TEXT), "old");
    EXPECT_EQ(loaded_text.Get(Ov_FILL_STYLE), Text_Proto.Get(Ov_FILL_STYLE));
    EXPECT_NE(Saved(text).find("PTEXT1\n"), std::string::npos);

    // This layout has place, size, styles and a flag but no angles. The loaded arc must then be a
    // full circle, from 0 to 360.
    const std::string old_arc = "D0\nOv_STANDARD_SAVE\nPARC\nD1\nOv_INT\n1\nD2\nOv_INT\n2\nD3\nOv_INT\n30\n"
                                "D4\nOv_INT\n40\nN\nPOv_Black\nD5\nOv_BOOL\nfalse\n";
    Ov_Object loaded_arc(Loaded(old_arc).at(0));
    EXPECT_TRUE(loaded_arc.Is_Instance_Of(Arc_Proto));
    EXPECT_EQ(int(loaded_arc.Get(Ov_ANGLE1)), 0);
    EXPECT_EQ(int(loaded_arc.Get(Ov_ANGLE2)), 360);

    // REGION is an older name for what is now a window view: the object loads as an instance of
    // Window_View_Proto and is saved as WINDOW_VIEW.
    const std::string old_region = "D0\nOv_STANDARD_SAVE\nPREGION\nD1\nOv_INT\n5\nD2\nOv_INT\n6\nD3\nOv_INT\n70\n"
                                   "D4\nOv_INT\n80\nD5\nOv_STRING\n4\nView\nPOv_White\n";
    const std::vector<Ov_Value> region = Loaded(old_region);
    Ov_Object loaded_view(region.at(0));
    EXPECT_TRUE(loaded_view.Is_Instance_Of(Window_View_Proto));
    EXPECT_EQ(loaded_view.Get(Ov_TITLE), "View");
    EXPECT_NE(Saved(region).find("PWINDOW_VIEW\n"), std::string::npos);
}

// What the colour dialog's Apply puts on several selected things of every kind it colours,
// and their guide flag, reads back from a document: colours, and its "no line" and "no
// fill", which are no style. (A deck's and the window view's guide flag change nothing the
// user sees.)
TEST_F(Object_Prototypes_Test, TheColoursAndGuideFlagOfEveryKindTheDialogColoursAreKept)
{
    const struct {
        const char* what;
        Ov_Style line, fill;
        bool guide;
    } applications[] = {
        {"colours", combine_styles(Ov_Line_2, palette_style(24)), palette_style(12), true},
        {"no line and no fill", Ov_Style(), Ov_Style(), false},
        {"no line, a fill", Ov_Style(), palette_style(3), true},
    };
    for (const auto& applied : applications) {
        SCOPED_TRACE(applied.what);
        Ov_Object line = Made(Line_Proto);
        line.Set(Ov_X1, 5).Set(Ov_Y1, 6).Set(Ov_X2, 70).Set(Ov_Y2, 80);
        Ov_Object image = Made(Image_Proto);
        image.Set(FILENAME, "no such picture.gif");
        const std::vector<Ov_Object> things = {Made(Rectangle_Proto), Made(Arc_Proto), line, Made(Text_Proto), image,
                                               Made(String_Proto), Made(Number_Proto)};
        // A plain object serves as the command that the styles are applied through.
        Ov_Object command = Made(ROOT);
        apply_styles_to(command, things, Ov_Value(applied.line.To_Wrapper()), Ov_Value(applied.fill.To_Wrapper()),
                        applied.guide, false);
        std::vector<Ov_Value> document;
        for (const Ov_Object& thing : things)
            document.push_back(Ov_Value(thing.To_Wrapper()));
        const std::string text = Saved(document);
        bool failed = true;
        const std::vector<Ov_Value> loaded = Loaded(text, &failed);
        ASSERT_FALSE(failed) << text;
        ASSERT_EQ(loaded.size(), things.size());
        for (std::size_t i = 0; i < things.size(); ++i) {
            SCOPED_TRACE(things[i].Get_Prototype().Get_Name());
            const Ov_Object read(loaded[i]);
            // The loaded thing is compared with the saved one and not with the styles applied,
            // because the kinds differ in the styles they take: a line, for one, lists only
            // LINE_STYLE among its value slots. Quiet keeps the read of a slot that a kind may
            // lack from being an error.
            for (Ov_Slot_Key key : {Ov_LINE_STYLE, Ov_FILL_STYLE, GUIDE_OBJECT})
                EXPECT_EQ(read.Get(key, Quiet), things[i].Get(key, Quiet)) << Ov_Get_Slot_Name(key);
        }
        EXPECT_EQ(Saved(loaded), text);
    }
}

TEST_F(Object_Prototypes_Test, DamagedRecordsFailWithOneMessageAndLeaveNothingBehind)
{
    const std::string widget_head = "D0\nWIDGET\n";
    // A number box's record up to its changed slots, and its line unchanged.
    const std::string number_box = "D0\nWIDGET1\nPNUMBER\nD1\nOv_STRING\n6\nfield:\nD2\nOv_INT\n60\nD3\nOv_INT\n360\n"
                                   "D4\nOv_BOOL\ntrue\nD5\nOv_INT\n20\nD6\nOv_BOOL\nfalse\nD7\nOv_INT\n0\nN\n"
                                   "D8\nOv_BOOL\nfalse\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // A case spoils one point of a record: a wrong prototype, a value of the wrong type, or an end
    // in the middle. The two number boxes go on from a prefix that is in order. A true there
    // announces a changed slot, so the first fails at the string given as its fill, while the
    // second passes an N as its fill and fails at the N given as its guide flag.
    const Case cases[] = {
        {"a widget of a rectangle", widget_head + "PRECTANGLE\nD1\nOv_STRING\n1\nx\n"},
        {"a picture named by a number", "D0\nIMAGE\nD1\nOv_INT\n7\n"},
        {"a picture whose own width is a string",
         "D0\nIMAGE2\nD1\nOv_STRING\n1\nx\nD2\nOv_INT\n1\nD3\nOv_INT\n2\nPOv_Black\nPOv_Black\nD4\nOv_BOOL\ntrue\n"
         "D5\nOv_STRING\n4\nwide\n"},
        {"a timer whose interval is a string",
         "D0\nTIMER\nD1\nOv_INT\n1\nD2\nOv_INT\n2\nD3\nOv_STRING\n3\n250\nN\n"},
        {"a timer cut short", "D0\nTIMER\nD1\nOv_INT\n1\n"},
        {"a timer whose own width is a string",
         "D0\nTIMER1\nD1\nOv_INT\n1\nD2\nOv_INT\n2\nD3\nOv_BOOL\ntrue\nD4\nOv_STRING\n4\nwide\n"},
        {"a widget cut short", widget_head + "PBUTTON\nD1\nOv_STRING\n2\nGo\nD2\nOv_INT\n1\n"},
        {"a picture whose guide flag is a number",
         "D0\nIMAGE1\nD1\nOv_STRING\n1\nx\nD2\nOv_INT\n1\nD3\nOv_INT\n2\nPOv_Black\nPOv_Black\nD4\nOv_BOOL\ntrue\n"
         "D5\nOv_INT\n7\n"},
        {"a prototype slot of the wrong kind", "D0\nOv_STANDARD_SAVE\nPRECTANGLE\nD1\nOv_STRING\n4\nleft\n"},
        {"a number box whose changed fill is a string", number_box + "D9\nOv_BOOL\ntrue\nD10\nOv_STRING\n1\nx\n"},
        {"a number box whose changed guide flag is none", number_box + "D9\nOv_BOOL\ntrue\nN\nD10\nOv_BOOL\ntrue\nN\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Counts the objects under ROOT before the load. An equal count afterwards shows that the
        // object under construction was destroyed when its record failed.
        const int before = Count_Below(ROOT);
        testing::internal::CaptureStderr();
        bool failed = false;
        const std::vector<Ov_Value> values = Loaded(each.text, &failed);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failed);
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(Count_Below(ROOT), before);
        // This case is written as Ov_STANDARD_SAVE, and its message is left unchecked here; the
        // failure and the object count are still tested.
        if (std::string(each.what) != "a prototype slot of the wrong kind") {
            EXPECT_EQ(written.rfind("** Document error in ", 0), 0u) << written;
            // One newline means one message: the failure must not be reported again at the levels
            // above the slot where it arose.
            EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
        }
    }
}

TEST_F(Object_Prototypes_Test, AStyleSlotGivenAnObjectOfAnotherKindFailsTheDocument)
{
    // A window view's record up to its fill, which the window's background shows.
    const std::string view = "D0\nOv_STANDARD_SAVE\nPWINDOW_VIEW\nD1\nOv_INT\n1\nD2\nOv_INT\n2\nD3\nOv_INT\n30\n"
                             "D4\nOv_INT\n40\nD5\nOv_STRING\n1\nt\n";
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a view whose fill is a view", view + "PWINDOW_VIEW\n", "** Document refused: the slot FILL_STYLE of <"},
        {"a view whose fill is a rectangle", view + "PRECTANGLE\n", "** Document refused: the slot FILL_STYLE of <"},
    };
    // The same beginning with a real style loads, so the failures below come from the object given
    // as the fill and not from the rest of the record.
    EXPECT_FALSE(Loaded(view + "POv_Black\n").empty()) << "a style fits";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The view loaded just above still exists, as the fixture destroys it only at the end, so
        // it is part of the count both before and after.
        const int before = Count_Below(ROOT);
        testing::internal::CaptureStderr();
        bool failed = false;
        const std::vector<Ov_Value> values = Loaded(c.text, &failed);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failed);
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(Count_Below(ROOT), before);
        // The name of the object stands between the two parts of the message, so they are matched
        // separately.
        EXPECT_THAT(written, testing::HasSubstr(c.reason));
        EXPECT_THAT(written, testing::HasSubstr(": Ov_Style type check error\n"));
    }
}

// [SECTION] Cards, decks and page-flip controls

class Card_Records_Test : public Object_Prototypes_Test {
protected:
    // A card with a rectangle on it.
    Ov_Object Card_With_Rectangle(int left)
    {
        Ov_Object card = Made(Card_Proto);
        // Made with Create and not with Made, because it becomes a part of the card's contents and
        // is not for the fixture to destroy.
        Ov_Object rectangle = Rectangle_Proto.Create();
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, 30).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
        card.Get_Object(Ov_OPERATES_ON).Add_Part(rectangle);
        return card;
    }
    // A deck of three such cards showing the third, as the update leaves it.
    Ov_Object Deck_Of_Three()
    {
        Ov_Object deck = Made(Deck_Proto);
        deck.Set(Ov_LEFT, 40).Set(Ov_TOP, 50);
        Ov_Object book = deck.Get_Object(FLIP_BOOK);
        // The different left edges tell the three cards apart, so a save that changed their order
        // would change the text.
        for (int left : {60, 40, 20})
            book.Add_Part(Card_With_Rectangle(left));
        deck.Set(Ov_VALUE, 2);
        Settle(deck);
        return deck;
    }
    // The two slots are read for what their formulas do when evaluated; the results are thrown
    // away. Without these reads a deck's index may still lie outside its cards, as in the last
    // part of the damaged records test.
    static void Settle(const Ov_Object& deck)
    {
        deck.Get_Object(FLIP_BOOK).Get(Ov_ACTIVE);
        deck.Get(VALUE_TAMER);
    }
    static int Cards_In(const Ov_Object& deck)
    {
        return Ov_Value_List(deck.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS)).Length();
    }
    // The card's record in an older layout: without the contents, with `after_top` after
    // TOP and `extra` at the end.
    static std::string Older(std::string text, const char* type, const std::string& after_top, const std::string& extra)
    {
        const std::size_t contents = text.find("Ov_STANDARD_SAVE\nPREAL_CARD\n");
        // The nearest D before the contents begins the index line of their record. With "D3" as
        // that line the erase takes 31 characters: 3 for the index line, 17 for the type and 11
        // for the prototype. The list of parts that follows stays and so belongs to the card
        // itself. The card must be in the CARD3 layout for the searches to find their places.
        const std::size_t line = text.rfind("D", contents);
        text.erase(line, contents + std::string("Ov_STANDARD_SAVE\nPREAL_CARD\n").size() - line);
        text.insert(line, after_top);
        text.replace(text.find("CARD3\n"), 6, std::string(type) + "\n");
        return text + extra;
    }
};

TEST_F(Card_Records_Test, DecksOfCardsAndTheirControlsSaveLoadAndSaveAlike)
{
    Ov_Object deck = Deck_Of_Three();
    Ov_Object control = Made(Page_Flip_Proto);
    control.Set(Ov_OPERATES_ON, deck);
    // The deck is saved before its control, so the control can refer to it by index.
    const std::string text = Saved({Ov_Value(deck.To_Wrapper()), Ov_Value(control.To_Wrapper())});
    // Position 2 is just after "D0", so the deck is the first record. Its place is 40, 50, and the
    // false after it says that it has no size of its own.
    EXPECT_EQ(text.find("\nDECK\nD1\nOv_INT\n40\nD2\nOv_INT\n50\nD3\nOv_BOOL\nfalse\n"), 2u)
        << "a deck sized by its formula writes no size";
    EXPECT_NE(text.find("PAGE_FLIP\nD"), std::string::npos);
    EXPECT_NE(text.find("PAGE_FLIP\nD" + std::to_string(0)), 0u);
    bool failed = true;
    const std::vector<Ov_Value> loaded = Loaded(text, &failed);
    ASSERT_FALSE(failed) << text;
    ASSERT_EQ(loaded.size(), 2u);
    Ov_Object loaded_deck(loaded[0]);
    Settle(loaded_deck);
    EXPECT_EQ(Cards_In(loaded_deck), 3);
    EXPECT_EQ(int(loaded_deck.Get(Ov_VALUE)), 2);
    // The reference must lead to the very deck loaded before it, not to a second copy.
    EXPECT_EQ(Ov_Object(loaded[1]).Get_Object(Ov_OPERATES_ON), loaded_deck);
    EXPECT_EQ(Saved(loaded), text);

    // A deck without cards has an inactive flip book: an empty card list.
    Ov_Object empty = Made(Deck_Proto);
    Settle(empty);
    EXPECT_NE(Saved({Ov_Value(empty.To_Wrapper())}).find("Ov_VALUE_LIST\n0\n"), std::string::npos);

    // A control placed by its deck writes no place; one of its own place writes it.
    EXPECT_NE(text.find("PAGE_FLIP\nD"), std::string::npos);
    const std::string placed = Saved({Ov_Value(control.To_Wrapper())});
    // The 30 characters are the two index lines with 3 each, the type line with 10, "Ov_BOOL" with
    // 8 and "false" with 6. The false says that the control has no place of its own.
    EXPECT_EQ(placed.substr(0, 30), "D0\nPAGE_FLIP\nD1\nOv_BOOL\nfalse\n");
}

// A deck writes the cards its book holds: a page it lists that another deck holds is left
// out, and the document opens with each card on the deck that holds it.
TEST_F(Card_Records_Test, ADeckWritesOnlyTheCardsItHolds)
{
    Ov_Object first = Deck_Of_Three(), second = Deck_Of_Three();
    const std::vector<Ov_Value> decks{Ov_Value(first.To_Wrapper()), Ov_Value(second.To_Wrapper())};
    // Saved before the foreign page is added, as the text that the later save must match.
    const std::string text = Saved(decks);
    Ov_Object book = first.Get_Object(FLIP_BOOK);
    // Works on a copy, so the book changes only when the whole list is set. The second deck's
    // middle card is then listed by both books but still held by its own deck, which is why 4
    // pages are listed and 3 cards written.
    Ov_Value_List pages = Ov_Value_List(book.Get(Ov_FLIP_BOOK_PARTS)).Copy();
    pages.Add(Ov_Value_List(second.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(1));
    book.Set(Ov_FLIP_BOOK_PARTS, Ov_Value(pages.To_Wrapper()));
    ASSERT_EQ(Cards_In(first), 4);

    const std::string written = Saved(decks);
    EXPECT_EQ(written, text);
    bool failed = true;
    const std::vector<Ov_Value> loaded = Loaded(written, &failed);
    ASSERT_FALSE(failed);
    ASSERT_EQ(loaded.size(), 2u);
    for (const Ov_Value& deck : loaded)
        EXPECT_EQ(Cards_In(Ov_Object(deck)), 3);
}

TEST_F(Card_Records_Test, OlderCardLayoutsLoadAsCurrentCards)
{
    Ov_Object card = Card_With_Rectangle(25);
    const std::string current = Saved({Ov_Value(card.To_Wrapper())});
    ASSERT_NE(current.find("CARD3\n"), std::string::npos);
    // An empty list under an index far above those in the card's record, so it cannot clash with
    // one of them.
    const std::string marked = "D900\nOv_VALUE_LIST\n0\n";
    // The three layouts lack the record of the contents. CARD1 has nothing in its place, CARD has
    // an N after the top, and CARD2 ends with an additional list.
    for (const std::string& older : {Older(current, "CARD1", "", ""), Older(current, "CARD", "N\n", ""),
                                     Older(current, "CARD2", "", marked)}) {
        SCOPED_TRACE(older);
        bool failed = true;
        const std::vector<Ov_Value> loaded = Loaded(older, &failed);
        ASSERT_FALSE(failed);
        ASSERT_EQ(loaded.size(), 1u);
        Ov_Object contents = Ov_Object(loaded[0]).Get_Object(Ov_OPERATES_ON);
        EXPECT_EQ(Ov_Value_List(contents.Get(Ov_GRAPHICAL_PARTS)).Length(), 2) << "the region and the rectangle";
        // Saving gives exactly the current text, so the layout a card was loaded from leaves no
        // trace in it.
        EXPECT_EQ(Saved(loaded), current);
    }
}

TEST_F(Card_Records_Test, AResizedCardKeepsItsSizeAndOneOfItsViewsSizeIsWrittenAsBefore)
{
    Ov_Object card = Card_With_Rectangle(25);
    const std::string as_before = Saved({Ov_Value(card.To_Wrapper())});
    EXPECT_EQ(as_before.find("\nCARD3\nD1\nOv_INT\n"), 2u) << as_before;

    struct Case {
        const char* what;
        int width, height;  // 0: the view's, by its formula
    };
    const Case cases[] = {{"resized both ways", 120, 189}, {"only its height its own", 0, 40}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Ov_Object resized = Card_With_Rectangle(25);
        // A width of 0 leaves the formula alone, so the second case has one computed size and one
        // of its own.
        if (each.width)
            resized.Set(Ov_WIDTH, each.width);
        resized.Set(Ov_HEIGHT, each.height);
        Ov_Object deck = Made(Deck_Proto);
        deck.Get_Object(FLIP_BOOK).Add_Part(resized);
        Settle(deck);
        const std::string text = Saved({Ov_Value(deck.To_Wrapper())});
        // A single size of its own is enough for a card to be written as CARD4; one with both
        // sizes computed stays CARD3.
        EXPECT_NE(text.find("\nCARD4\n"), std::string::npos) << text;
        bool failed = true;
        const std::vector<Ov_Value> loaded = Loaded(text, &failed);
        ASSERT_FALSE(failed) << text;
        ASSERT_EQ(loaded.size(), 1u);
        Settle(Ov_Object(loaded[0]));
        Ov_Value_List cards(Ov_Object(loaded[0]).Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS));
        ASSERT_EQ(cards.Length(), 1);
        cards.Start();
        Ov_Object read(cards.Get());
        // In the second case the width is not the card's own and must come out as the computed
        // 100.
        EXPECT_EQ(int(read.Get(Ov_WIDTH)), each.width ? each.width : 100);
        EXPECT_EQ(int(read.Get(Ov_HEIGHT)), each.height);
        EXPECT_EQ(Saved(loaded), text);
    }
}

TEST_F(Card_Records_Test, ADeckWithOnlyOneOfItsSizesItsOwnKeepsIt)
{
    for (const Ov_Slot_Key own : {Ov_HEIGHT, Ov_WIDTH}) {
        SCOPED_TRACE(Ov_Get_Slot_Name(own));
        Ov_Object deck = Deck_Of_Three();
        const Ov_Slot_Key computed = own == Ov_HEIGHT ? Ov_WIDTH : Ov_HEIGHT;
        // Read before the other size is set and compared after the load, which shows that a size
        // of its own in one direction does not freeze or change the computed one.
        const int computed_size = int(deck.Get(computed));
        deck.Set(own, 150);
        Settle(deck);
        const std::string text = Saved({Ov_Value(deck.To_Wrapper())});
        // A deck with a size of its own is written as DECK1, in contrast to the plain DECK of a
        // deck sized by its formula.
        EXPECT_EQ(text.find("\nDECK1\n"), 2u) << text;
        bool failed = true;
        const std::vector<Ov_Value> loaded = Loaded(text, &failed);
        ASSERT_FALSE(failed) << text;
        ASSERT_EQ(loaded.size(), 1u);
        Ov_Object read(loaded[0]);
        Settle(read);
        EXPECT_EQ(int(read.Get(own)), 150);
        EXPECT_EQ(int(read.Get(computed)), computed_size);
        EXPECT_EQ(Saved(loaded), text);
    }
}

// A page-flip control is as large as its buttons, but a learnt move writes the size it was
// taught over that: the document keeps it (PAGE_FLIP1), and writes a control of its buttons'
// size as before.
TEST_F(Card_Records_Test, APageFlipControlKeepsASizeALearntMoveGaveIt)
{
    Ov_Object deck = Deck_Of_Three();
    Ov_Object control = Made(Page_Flip_Proto);
    control.Set(Ov_OPERATES_ON, deck);
    const int width = int(control.Get(Ov_WIDTH)), height = int(control.Get(Ov_HEIGHT));
    control.Set(Ov_WIDTH, width + 9);
    // The deck has to be in the document as well, since the control's record refers to it;
    // loaded[0] is then what the control must operate on.
    const std::string text = Saved({Ov_Value(deck.To_Wrapper()), Ov_Value(control.To_Wrapper())});
    EXPECT_NE(text.find("\nPAGE_FLIP1\n"), std::string::npos) << text;
    bool failed = true;
    const std::vector<Ov_Value> loaded = Loaded(text, &failed);
    ASSERT_FALSE(failed) << text;
    ASSERT_EQ(loaded.size(), 2u);
    const Ov_Object read(loaded[1]);
    EXPECT_EQ(int(read.Get(Ov_WIDTH)), width + 9);
    EXPECT_EQ(int(read.Get(Ov_HEIGHT)), height);
    EXPECT_EQ(read.Get_Object(Ov_OPERATES_ON), Ov_Object(loaded[0]));
    EXPECT_EQ(Saved(loaded), text);
}

// A card's contents are written as their kind alone, which their card's record fills: shown
// in an editor (an owner of the editor's) or held by nothing else they are written so, but
// put into a group or a deck, where their record keeps no place, size or parts, they fail
// the save with the reason rather than open as other contents.
TEST_F(Card_Records_Test, ACardsContentsAreWrittenOnlyWithTheirCard)
{
    // `with_its_card` picks the contents of the card saved in the same document, `owned` puts them
    // into a group, and `written` is the expected outcome. Being owned does no harm by itself:
    // only contents that are in a group without their card fail.
    struct Case {
        const char* what;
        bool with_its_card, owned, written;
    };
    const Case cases[] = {
        {"with their card, in an editor", true, true, true},
        {"with their card, in no editor", true, false, true},
        {"of no card, held by nothing", false, false, true},
        {"of no card, in a group", false, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Ov_Object card = Card_With_Rectangle(25);
        Ov_Object contents = card.Get_Object(Ov_OPERATES_ON);
        // An instance made straight from the prototype's contents belongs to no card. The card is
        // still saved in front of it, but has other contents.
        if (!each.with_its_card)
            contents = Made(Card_Proto.Get_Object(Ov_OPERATES_ON));
        Ov_Object holder = Made(Ov_Group);
        if (each.owned)
            holder.Add_Part(contents);
        testing::internal::CaptureStderr();
        std::string text;
        bool succeeded = false;
        {
            Ov_Checked_Save checked;
            text = Saved({Ov_Value(card.To_Wrapper()), Ov_Value(contents.To_Wrapper())});
            // The outcome has to be read while the checked save is still in scope. The capture
            // goes on until the scope has closed, so output from its end would be seen too.
            succeeded = checked.Succeeded();
        }
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(succeeded, each.written) << text;
        if (each.written)
            EXPECT_EQ(written, "");
        else
            EXPECT_THAT(written, testing::StartsWith("** A card's contents lie outside their card, where no document "
                                                     "keeps them: <Real_Card_Proto"));
        if (each.owned)
            contents.Detach_From_Owner();
    }
}

TEST_F(Card_Records_Test, DamagedCardAndDeckRecordsFail)
{
    Ov_Object card = Card_With_Rectangle(25);
    const std::string one_card = Saved({Ov_Value(card.To_Wrapper())});
    // The index of the record whose type line is `type` (the D line just before it).
    auto index_of = [](const std::string& text, const std::string& type) {
        const std::size_t line = text.rfind("\nD", text.find("\n" + type + "\n"));
        return text.substr(line + 2, text.find('\n', line + 1) - line - 2);
    };
    // A second card whose list names the rectangle of the first (R to its index).
    const std::string rectangle_index = index_of(one_card, "PRECTANGLE");
    // The indices from 500 up keep clear of those in the first card's record. The list has one
    // element, an R line that names the rectangle which the first card already holds.
    std::string second = "D500\nCARD3\nD501\nOv_INT\n0\nD502\nOv_INT\n0\nD503\nOv_STANDARD_SAVE\nPREAL_CARD\n"
                         "D504\nOv_VALUE_LIST\n1\nR" + rectangle_index + "\n";
    // Ends just before the card list, so a case supplies that list itself. The deck has index 0,
    // which is why "R0" in the list makes it hold itself.
    const std::string deck_head = "D0\nDECK\nD1\nOv_INT\n0\nD2\nOv_INT\n0\nD3\nOv_BOOL\nfalse\nD4\nOv_BOOL\ntrue\nN\n";
    // A list that names one object twice, the second time by reference: the card's parts (its
    // rectangle again before its view location), and a deck's cards (its card again before
    // its value). The list's count, a single digit at `count`, is one more.
    auto named_twice = [](std::string text, std::size_t count, const std::string& object, std::size_t before) {
        // The new line goes in behind the count, so `count` still points at the digit when it is
        // raised. The card's 2 parts become 3 and the deck's 1 card becomes 2, and the list's
        // length agrees with its count. What fails is the repeated object and not the length.
        text.insert(before, "R" + object + "\n");
        text[count] = char(text[count] + 1);
        return text;
    };
    const std::string list = "Ov_VALUE_LIST\n";
    Ov_Object deck_of_one = Made(Deck_Proto);
    deck_of_one.Get_Object(FLIP_BOOK).Add_Part(Card_With_Rectangle(5));
    Settle(deck_of_one);
    const std::string one_deck = Saved({Ov_Value(deck_of_one.To_Wrapper())});
    const std::string card_index = index_of(one_deck, "CARD3");
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a deck whose card list is a number", deck_head + "D5\nOv_INT\n3\n"},
        {"a deck holding itself", deck_head + "D5\nOv_VALUE_LIST\n1\nR0\nD6\nOv_INT\n0\n"},
        {"a card naming an object of an earlier card", one_card + second},
        {"a card naming one of its parts twice",
         named_twice(one_card, one_card.find(list, one_card.find("PREAL_CARD")) + list.size(), rectangle_index,
                     one_card.rfind("\nR") + 1)},
        {"a deck naming one card twice",
         named_twice(one_deck, one_deck.find(list) + list.size(), card_index, one_deck.rfind("\nD") + 1)},
        {"a resized card whose width is a string",
         "D0\nCARD4\nD1\nOv_INT\n0\nD2\nOv_INT\n0\nD3\nOv_BOOL\ntrue\nD4\nOv_STRING\n4\nwide\n"},
        {"a page-flip control on a rectangle",
         "D0\nPAGE_FLIP\nD1\nOv_BOOL\nfalse\nD2\nOv_STANDARD_SAVE\nPRECTANGLE\nD3\nOv_INT\n1\nD4\nOv_INT\n1\n"
         "D5\nOv_INT\n1\nD6\nOv_INT\n1\nN\nN\nD7\nOv_BOOL\nfalse\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testing::internal::CaptureStderr();
        bool failed = false;
        (void)Loaded(each.text, &failed);
        const std::string written = testing::internal::GetCapturedStderr();
        // The returned values are not checked here as they were for the other damaged records: in
        // the case of two cards the first one is in order, and Loaded returns it before the second
        // fails.
        EXPECT_TRUE(failed);
        EXPECT_EQ(written.rfind("** Document error in ", 0), 0u) << written;
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
    }

    // One card at a far index: the index wraps at once.
    Ov_Object deck = Made(Deck_Proto);
    deck.Get_Object(FLIP_BOOK).Add_Part(Card_With_Rectangle(5));
    // With a single card the only index in range is 0, so 2000000000 must end up there. The deck
    // is settled before the save and again after the load.
    deck.Set(Ov_VALUE, 2000000000);
    Settle(deck);
    std::vector<Ov_Value> loaded = Loaded(Saved({Ov_Value(deck.To_Wrapper())}));
    ASSERT_EQ(loaded.size(), 1u);
    Settle(Ov_Object(loaded[0]));
    EXPECT_EQ(int(Ov_Object(loaded[0]).Get(Ov_VALUE)), 0);
}

}  // namespace
