// The words of values in the highlight dialog's questions.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "events/Property_Words.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

using namespace event_test;

std::vector<std::string> Texts(const Ov_Value_List& pieces)
{
    std::vector<std::string> texts;
    Ov_Value_List walk = pieces;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        texts.push_back(Printed(walk.Get()));
    return texts;
}

TEST(Value_Words_Test, ValuesAreWordedByTheirKind)
{
    struct Case {
        Ov_Value value;
        Ov_Slot_Key key;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {List_Value({1, 2, 3, 4}), Ov_VALUE, {" ", "1", ",", " ", "2", ",", " ", "3", ", and", " ", "4"}},
        {List_Value({5, 5, 6}), Ov_VALUE, {" ", "5", " and", " ", "6"}},
        {List_Value({}), Ov_VALUE, {" empty list"}},
        {Ov_Value(true), Ov_VALUE, {" true"}},
        {Ov_No_Value, Ov_FILL_STYLE, {" clear"}},
        {Ov_No_Value, Ov_LINE_STYLE, {" no line"}},
        {Ov_No_Value, Ov_VALUE, {" *NDY*"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(Printed(one.value));
        EXPECT_EQ(Texts(value_words(one.value, one.key)), one.words);
    }
}

}  // namespace
