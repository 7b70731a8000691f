#pragma once

// What the tests of moving the selection share: the selection window with an undo history,
// and readers of places and of the locations the commands keep.

#include <string>
#include <vector>

#include "Selection_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "interactors/Ov_Inter_Location.h"

namespace selection_test {

class Moving_Test : public Selection_Test {
protected:
    Moving_Test()
    {
        handler = Ov_Multiple_Undo_Object.Create("history");
        window.Set(Ov_UNDO_HANDLER, handler);
    }

    Ov_Object Mover() const { return Part(Ov_MOVE_INTERACTOR); }
    Ov_Object Move_Command() const { return Mover().Get_Object(Ov_COMMAND); }

    std::vector<Ov_Object> History() const { return History_Of(handler); }
    void Call(Ov_Slot_Key key) { Call_Handler(handler, key); }

    // "(left,top)" of a rectangle, "(x1,y1)-(x2,y2)" of a line.
    static std::string Place(const Ov_Object& object)
    {
        if (object.Get(Ov_AS_LINE).Is_Valid())
            return "(" + Int(object, Ov_X1) + "," + Int(object, Ov_Y1) + ")-(" + Int(object, Ov_X2) + "," +
                   Int(object, Ov_Y2) + ")";
        return "(" + Int(object, Ov_LEFT) + "," + Int(object, Ov_TOP) + ")";
    }
    std::vector<std::string> Places(std::initializer_list<Ov_Object> objects) const
    {
        std::vector<std::string> places;
        for (const Ov_Object& object : objects)
            places.push_back(Place(object));
        return places;
    }
    // The first two numbers of a location with its reference's name: "G(40,30)"; for a list,
    // one per location.
    static std::vector<std::string> Locations_In(const Ov_Value& value)
    {
        std::vector<std::string> locations;
        auto one = [&](const Ov_Value& item) {
            if (!Ov_Inter_Location::Holds_Type(item)) {
                locations.push_back("not a location");
                return;
            }
            Ov_Inter_Location location(item);
            int n1, n2, n3, n4;
            location.Get_Points(n1, n2, n3, n4);
            Ov_Object reference = location.Get_Ref_Obj();
            locations.push_back(std::string(reference.Is_Valid() ? reference.Get_Name() : "-") + "(" +
                                std::to_string(n1) + "," + std::to_string(n2) + ")");
        };
        if (Ov_Value_List::Holds_Type(value)) {
            Ov_Value_List list(value);
            for (list.Start(); !list.Past_Last(); list.Next())
                one(list.Get());
        } else {
            one(value);
        }
        return locations;
    }

    static std::string Int(const Ov_Object& object, Ov_Slot_Key key)
    {
        return std::to_string(int(object.Get(key)));
    }

    Ov_Object handler;
};

}  // namespace selection_test
