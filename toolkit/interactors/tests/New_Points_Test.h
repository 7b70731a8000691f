#pragma once

// What the new-points tests share: the move/grow tests' toolkit on the headless window
// system (a real mouse pointer, windows with an undo handler that keeps a copy of every
// command registered), with the new-points prototypes made as well, and a create method
// that makes the shapes: a line for a line location, else a black box, sized as the model
// when there is one, added to the location's reference object (or the interactor's owner
// when the location has none) and put at the location.

#include "Move_Grow_Test.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_New_Points_Command.h"
#include "interactors/Ov_New_Points_Interactor.h"

namespace new_points_test {

using namespace move_grow_test;

// The box prototype the create method makes rectangles of, set by the fixture.
inline Ov_Object box_prototype;
// Every object the create method made, oldest first.
inline std::vector<Ov_Object> made;

inline Ov_Object Make_Shape(Ov_Object interactor, const Ov_Inter_Location& location, Ov_Object model)
{
    Ov_Object shape = (location.Is_As_Line() ? Ov_Line : box_prototype).Create();
    if (model.Is_Valid() && !location.Is_As_Line())
        shape.Set(Ov_WIDTH, int(model.Get(Ov_WIDTH))).Set(Ov_HEIGHT, int(model.Get(Ov_HEIGHT)));
    Ov_Object owner = location.Get_Ref_Obj();
    if (!owner.Is_Valid())
        owner = interactor.Get_Owner();
    owner.Add_Part(shape);
    location.Install(shape);
    made.push_back(shape);
    return shape;
}
inline Ov_Create_New_Object_Method::Wrapper make_shape_wrapper(Make_Shape, "test_make_shape");

class New_Points_Test : public Move_Grow_Test {
    // The prototypes made here besides the move/grow test's, put back as they were found.
    ov_test::Scoped_Value<Ov_Object> new_points_prototype{Ov_New_Points_Interactor};
    ov_test::Scoped_Value<Ov_Object> new_points_command_prototype{Ov_New_Points_Command_Prototype};
    ov_test::Scoped_Value<Ov_Object> shape_prototype{box_prototype};

protected:
    New_Points_Test()
    {
        Inter_New_Points_Initialize();
        box_prototype = box;
        made.clear();
        window = Window_At("win", 100, 100);
    }
    ~New_Points_Test() override { made.clear(); }

    // A new-points interactor on the owner that makes its shapes with Make_Shape.
    Ov_Object Maker_On(const Ov_Object& owner, const char* name = "maker")
    {
        Ov_Object maker = Ov_New_Points_Interactor.Create(name);
        maker.Set(Ov_CREATE_NEW_OBJECT_METHOD, Ov_Value(&make_shape_wrapper));
        Ov_Object(owner).Add_Part(maker);
        Settle();
        return maker;
    }

    // The copy the history keeps of the n-th creation's command (the implementation command
    // is registered first, then the interactor's own).
    static Ov_Object Creation_Command(std::size_t n) { return history.at(2 * n); }

    static void Call(const Ov_Object& command, Ov_Slot_Key key)
    {
        Ov_Object_Method method = command.Get(key);
        method(command);
    }
    static void Repeat_New(const Ov_Object& command, const Ov_Value& selection, const Ov_Value& value)
    {
        Ov_Selective_Repeat_New_Method method = command.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD);
        method(command, selection, value);
    }

    Ov_Object window;
};

}  // namespace new_points_test
