// The words of properties and values in the highlight dialog's questions.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "Scoped_Value.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/English_Rendering.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Property_Words.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/base/Style_Naming.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

// Fixture that swaps the global widget prototypes for plain ones during a test and puts the real
// ones back afterwards.
class Words_Test : public Drawn_Description_Test {
public:
    Words_Test()
    {
        // Plain prototypes stand in for the widgets: only instances of them are asked about.
        Checkbox = Named("Checkbox");
        Radio_Button = Named("Radio_Button");
        Text_Input_Widget = Named("Text_Input_Widget");
        // The number input is made from the text input, so its instances are instances of both.
        // The wording must recognise the number input first, or " numeric value" would come out as
        // " string value".
        Ov_Number_Input_Widget = Text_Input_Widget.Create("Ov_Number_Input_Widget");
        made.Add(Ov_Value_Of(Ov_Number_Input_Widget));
    }

    // These guards are members, so they are initialised before the constructor's body runs and
    // save the real prototypes before it replaces them.
    ov_test::Scoped_Value<Ov_Object> checkbox_guard{Checkbox};
    ov_test::Scoped_Value<Ov_Object> radio_guard{Radio_Button};
    ov_test::Scoped_Value<Ov_Object> text_guard{Text_Input_Widget};
    ov_test::Scoped_Value<Ov_Object> number_guard{Ov_Number_Input_Widget};
};

TEST_F(Words_Test, ValuesAreWordedByTheirKind)
{
    // The expected words are built from describe_style itself, so the test checks the joining and
    // the dropped duplicate, not the wording of a colour.
    std::vector<std::string> red_and_blue = Texts(describe_style(Ov_Red));
    red_and_blue.push_back(" and");
    for (const std::string& word : Texts(describe_style(Ov_Blue)))
        red_and_blue.push_back(word);
    // The key is part of each case because it can decide the words: no value reads " clear" as a
    // fill style but " *NDY*" as Ov_VALUE.
    struct Case {
        Ov_Value value;
        Ov_Slot_Key key;
        std::vector<std::string> words;
    };
    // Equal items are told once, so 5, 5, 6 becomes two items joined by " and" without a comma.
    // Four items take commas, with ", and" before the last.
    const std::vector<Case> cases = {
        {List_Value({1, 2, 3, 4}), Ov_VALUE, {" ", "1", ",", " ", "2", ",", " ", "3", ", and", " ", "4"}},
        {List_Value({5, 5, 6}), Ov_VALUE, {" ", "5", " and", " ", "6"}},
        {List_Value({Ov_Value(Ov_Red.To_Wrapper()), Ov_Value(Ov_Red.To_Wrapper()), Ov_Value(Ov_Blue.To_Wrapper())}), Ov_FILL_STYLE, red_and_blue},
        {Ov_Value(long(2000000000)), Ov_VALUE, {" ", "2000000000"}},
        {List_Value({}), Ov_VALUE, {" empty list"}},
        {Ov_Value(true), Ov_VALUE, {" true"}},
        {Ov_No_Value, Ov_FILL_STYLE, {" clear"}},
        {Ov_Value(Ov_Style().To_Wrapper()), Ov_LINE_STYLE, {" no line"}},
        {Ov_No_Value, Ov_VALUE, {" *NDY*"}},
        {Ov_Value("text"), Ov_VALUE, {" *NDY*"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(Printed(one.value));
        EXPECT_EQ(Texts(value_words(one.value, one.key)), one.words);
    }
}

TEST_F(Words_Test, TheWordOfAValueFollowsTheObjectActedOn)
{
    struct Case {
        Ov_Slot_Key key;
        Ov_Value acted_on;
        const char* word;
    };
    // Styles are worded by their key alone, without an object. For Ov_VALUE the object decides; in
    // the mixed list the radio button comes first and gives the word, and an empty list falls back
    // to " value".
    const std::vector<Case> cases = {
        {Ov_FILL_STYLE, Ov_No_Value, " color"},
        {Ov_LINE_STYLE, Ov_No_Value, " color"},
        {Ov_LEFT, Ov_No_Value, " *NDY*"},
        {Ov_VALUE, Ov_Value_Of(Made(Checkbox)), " checkmark"},
        {Ov_VALUE, List_Value({Ov_Value_Of(Made(Radio_Button)), Ov_Value_Of(Made(Checkbox))}), " radio dot"},
        {Ov_VALUE, Ov_Value_Of(Made(Ov_Number_Input_Widget)), " numeric value"},
        {Ov_VALUE, Ov_Value_Of(Made(Text_Input_Widget)), " string value"},
        {Ov_VALUE, Ov_Value_Of(Made(Deck_Proto)), " deck position"},
        {Ov_VALUE, Ov_Value_Of(Rectangle_In(drawing, 0, 0, 5, 5)), " *NDY*"},
        {Ov_VALUE, List_Value({}), " value"},
    };
    for (const Case& one : cases) {
        Ov_Object action = Made(Change_Property_Action);
        action.Set(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder("slot", one.key).To_Wrapper()));
        action.Set(Ov_OBJECT_MODIFIED, one.acted_on);
        // The key is reported back even where the word is only " *NDY*".
        Ov_Slot_Key told{};
        EXPECT_STREQ(property_word(context, action, &told), one.word) << Printed(one.acted_on);
        EXPECT_EQ(told, one.key);
    }

    // The learner's tests of where an object lies fetch through the shared place holders.
    ov_test::Scoped_Value<Ov_Value_List> holders{Key_Holder_List(), Ov_Value_List::New_Empty_List()};
    ov_test::Scoped_Value<Key_Holder> left{LEFT_Holder, Key_Holder("LEFT", Ov_LEFT)};
    ov_test::Scoped_Value<Key_Holder> top{TOP_Holder, Key_Holder("TOP", Ov_TOP)};
    // A property change above words Ov_LEFT as " *NDY*", whereas a fetch through the shared holder
    // gets a real word. The loop takes pointers so that each command carries the shared holder
    // itself.
    for (auto [holder, word] : {std::pair{&LEFT_Holder, " horizontal position"}, {&TOP_Holder, " vertical position"}}) {
        Ov_Object fetch = Made(Fetch_Command);
        fetch.Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder->To_Wrapper()));
        EXPECT_STREQ(property_word(context, fetch), word);
    }
}

}  // namespace
