// Notice outlines: each kind of object the behaviour dialog talks about is outlined by its
// own map, with its own margin and shift, so that several outlines on one object stay apart.

#include <map>
#include <string>
#include <vector>

#include "Marks_Test.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"

namespace {

using namespace marks_test;

class Notice_Feedback : public Marks_Test {
protected:
    // The outlines of the map of that name.
    std::vector<Box> Outlines_Of(const char* name)
    {
        for (const Ov_Object& map : Objects_In(editor.notice_feedback.Get(Ov_GRAPHICAL_PARTS)))
            if (std::string(map.Get_Name()) == name)
                return Outlines(map);
        ADD_FAILURE() << "no map " << name;
        return {};
    }
    void Set_List(Ov_Slot_Key key, std::initializer_list<Ov_Object> objects)
    {
        control.Set(key, Ov_Value(Object_List(objects).To_Wrapper()));
        editor.Settle();
    }
};

TEST_F(Notice_Feedback, EachKindOutlinesItsObjectsWithItsOwnMarginAndShift)
{
    const Box at{100, 50, 30, 20};
    Ov_Object box = Rectangle_At(at);
    Ov_Object elsewhere = Keep(Ov_Rectangle.Create());
    struct Kind {
        Ov_Slot_Key key;
        const char* map;
        Box outline;  // in the drawing area
    };
    const Kind kinds[] = {
        {PRIMARY_OBJECTS, "primary feedback", {93, 43, 40, 30}},
        {SECONDARY_OBJECTS, "secondary feedback", {97, 47, 40, 30}},
        {CONTEXT_OBJECTS, "context feedback", {95, 45, 40, 30}},
        {NOTICED_OBJECTS, "notice feedback", {92, 42, 46, 36}},
        {MARKED_CARD_OBJECTS, "card highlight feedback", {95, 45, 40, 30}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.map);
        Set_List(kind.key, {box, elsewhere});
        EXPECT_EQ(Outlines_Of(kind.map), std::vector<Box>{In_Window(kind.outline)});
    }
    // An object both primary and secondary shows both outlines, apart.
    EXPECT_EQ(Outlines_Of("primary feedback"), std::vector<Box>{In_Window({93, 43, 40, 30})});
    EXPECT_EQ(Outlines_Of("secondary feedback"), std::vector<Box>{In_Window({97, 47, 40, 30})});
    Set_List(PRIMARY_OBJECTS, {});
    EXPECT_TRUE(Outlines_Of("primary feedback").empty());
}

TEST_F(Notice_Feedback, TheEventOutlineFollowsTheObjectsTheShownEventModified)
{
    Ov_Object first = Rectangle_At({100, 50, 30, 20}), second = Rectangle_At({10, 10, 10, 10});
    editor.Settle();
    EXPECT_TRUE(Outlines_Of("event feedback").empty()) << "no event shown";
    Ov_Object event = Keep(ROOT.Create());
    event.Add(Ov_OBJECT_MODIFIED, first);
    control.Set(HISTORY_EVENT, event);
    editor.Settle();
    EXPECT_EQ(Outlines_Of("event feedback"), std::vector<Box>{In_Window({95, 45, 40, 30})});
    event.Set(Ov_OBJECT_MODIFIED, Ov_Value(Object_List({second, first}).To_Wrapper()));
    editor.Settle();
    EXPECT_EQ(Outlines_Of("event feedback"), (std::vector<Box>{In_Window({5, 5, 20, 20}), In_Window({95, 45, 40, 30})}));
    event.Set(Ov_OBJECT_MODIFIED, 3);
    editor.Settle();
    EXPECT_TRUE(Outlines_Of("event feedback").empty());
}

}  // namespace
