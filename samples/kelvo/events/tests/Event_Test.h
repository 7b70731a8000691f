#pragma once

// What the event tests share: the descriptions' fixture (which makes the command
// prototypes, the descriptions and the action prototypes, and gives everything back), the
// least mouse-state record emptied before and after, and short ways to write slot-key lists
// and to make actions whose methods note their calls.

#include <string>
#include <vector>

#include "descriptions/tests/Description_Test.h"
#include "events/Action_Method_Types.h"
#include "events/Behaviour_Engine.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Hooks.h"

namespace event_test {

using namespace description_test;

// The calls the noting methods below make, as "<method> <action name>", oldest first.
inline std::vector<std::string> noted_calls;

inline void Note(const char* method, const Ov_Object& action)
{
    std::ostringstream name;
    name << action;
    noted_calls.push_back(std::string(method) + " " + name.str());
}

// The text of each piece of a question, in order.
inline std::vector<std::string> Texts(const Ov_Value_List& pieces)
{
    std::vector<std::string> texts;
    Ov_Value_List walk = pieces;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        texts.push_back(walk.Get().As_Text());
    return texts;
}

class Event_Test : public Description_Test {
public:
    Event_Test() { Mouse_State_Calls.clear(); }
    ~Event_Test() override { Mouse_State_Calls.clear(); }

    // A list of slot keys, as the prototypes keep them.
    static Ov_Value Keys(std::initializer_list<Ov_Slot_Key> keys)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (Ov_Slot_Key key : keys)
            list.Add(int{key});
        return Ov_Value(list.To_Wrapper());
    }

    ov_test::Scoped_Value<std::vector<std::string>> calls_guard{noted_calls, {}};
};

}  // namespace event_test
