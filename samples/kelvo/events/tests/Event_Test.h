#pragma once

// What the event tests share: the descriptions' fixture (which makes the command
// prototypes, the descriptions and the action prototypes, and gives everything back), the
// mouse-state services recorded instead of performed, and short ways to write slot-key lists
// and to make actions whose methods note their calls.

#include <string>
#include <vector>

#include "Recorded_Mouse_State.h"
#include "descriptions/tests/Description_Test.h"
#include "events/Action_Method_Types.h"
#include "events/Behaviour_Engine.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"

namespace event_test {

using namespace description_test;
using ov_test::Mouse_State_Call;
using ov_test::Mouse_State_Calls;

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
    // A list of slot keys, as the prototypes keep them.
    static Ov_Value Keys(std::initializer_list<Ov_Slot_Key> keys)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (Ov_Slot_Key key : keys)
            list.Add(int{key});
        return Ov_Value(list.To_Wrapper());
    }

    ov_test::Scoped_Value<std::vector<std::string>> calls_guard{noted_calls, {}};
    ov_test::Recorded_Mouse_State recorded_mouse_state;
};

}  // namespace event_test
