#pragma once

// What the revision's tests share: a small drawing (the description fixture over a
// Drawing_Group), the behaviour dialog's commands made bare and given back,
// and short ways to make recorded events, performed actions and undo histories.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "Plain_Revision_Prototypes.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Inter_Location.h"

namespace revision_test {

using namespace event_test;

class Revision_Test : public Drawn_Description_Test {
public:
    Revision_Test() { make_plain_revision_prototypes(); }
    ~Revision_Test() override { destroy_plain_revision_prototypes(); }

    static Ov_Value Objects(std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value_Of(object));
        return Ov_Value(list.To_Wrapper());
    }
    // A new list of the objects, newest command first when it is a history.
    static Ov_Value_List List(std::initializer_list<Ov_Object> objects) { return Ov_Value_List(Objects(objects)); }

    // An event of the kind whose behaviour ran the actions.
    Ov_Object Ran(const Ov_Object& kind, const char* name, std::initializer_list<Ov_Object> actions)
    {
        Ov_Object event = Made(kind, name);
        event.Set(HISTORY, Objects(actions));
        return event;
    }
    Ov_Object Command(const Ov_Object& kind, const char* name = nullptr) { return Made(kind, name); }

    static Ov_Value Location(int left, int top, int width = 10, int height = 10, const Ov_Object& reference = Ov_Object())
    {
        return Ov_Value(Ov_Inter_Location(false, reference, left, top, width, height, true).To_Wrapper());
    }

    // A performed step of the kind on the object from the old to the new value.
    Ov_Object Step(const Ov_Object& kind, const Ov_Object& object, const Ov_Value& old_value, const Ov_Value& new_value,
                   const char* name = nullptr)
    {
        Ov_Object step = Made(kind, name);
        step.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object)).Set(Ov_OLD_VALUE, old_value).Set(Ov_VALUE, new_value);
        return step;
    }

    // The names of the objects of the list: "copy of" and the name for a copy, "?" for no
    // object.
    static std::vector<std::string> Names(const Ov_Value_List& objects)
    {
        std::vector<std::string> names;
        Ov_Value_List walk = objects;
        for (walk.Start(); !walk.Past_Last(); walk.Next()) {
            Ov_Object object = Ov_Object::Holds_Type(walk.Get()) ? Ov_Object(walk.Get()) : Ov_Object();
            names.push_back(Name_Of(object));
        }
        return names;
    }
    // A copy's name is "copy of" and its source's (one level: a new object and the
    // prototype made from it name each other).
    static std::string Name_Of(const Ov_Object& object, bool follow_copy = true)
    {
        if (!object.Is_Valid())
            return "?";
        Ov_Value source = object.Get(SOURCE_OF_COPY, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
        if (object.Get_Name() && std::string(object.Get_Name()).find('_') == std::string::npos)
            return object.Get_Name();
        if (follow_copy && Ov_Object::Holds_Type(source) && Ov_Object(source).Is_Valid())
            return "copy of " + Name_Of(Ov_Object(source), false);
        return object.Get_Name() ? object.Get_Name() : "-";
    }
    static Ov_Object Nth(const Ov_Value_List& list, int n) { return Ov_Object(list.Get_Nth(n)); }
};

}  // namespace revision_test
