// The slot-access layer of hypothetical values: reads answered from the table first, the
// table shared by layers made from one another, ghosts read as their real objects, recorded
// locations and flip-book parts, what the layer knows, and the owner walks of Is_Inside and
// of the ghost look-up.

#include <functional>
#include <string>
#include <vector>

#include "Behaviour_Test.h"
#include "Object_Count.h"
#include "Plain_Editor_Prototypes.h"
#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Editor_Services.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/tests/Group_Test.h"

namespace {

using behaviour_test::List_Of;

// Two rectangles: a at (10, 20) of 30 by 40, b at (110, 120) of 130 by 140.
class Layer_Test : public behaviour_test::Behaviour_Test {
protected:
    Layer_Test()
    {
        a = Rectangle(10);
        b = Rectangle(110);
    }
    ~Layer_Test() override
    {
        a.Destroy();
        b.Destroy();
    }

    static Ov_Object Rectangle(int at)
    {
        Ov_Object object = ROOT.Create();
        object.Add(Ov_LEFT, at).Add(Ov_TOP, at + 10).Add(Ov_WIDTH, at + 20).Add(Ov_HEIGHT, at + 30);
        return object;
    }

    Ov_Object a;
    Ov_Object b;
};

struct Layer_Case {
    const char* what;
    // Records into the layer and reads, the layer current or not as the case says.
    std::function<Ov_Value(Context_Slot_Access& layer, Ov_Object& a, Ov_Object& b)> run;
    Ov_Value expected;
};

TEST_F(Layer_Test, AnswersReadsFromItsTableFirst)
{
    const std::vector<Layer_Case> cases = {
        {"a recorded LEFT beats the real one",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             layer.Set_Slot(a, Ov_LEFT, 1);
             Ov_Context_Scope current(&layer);
             return a.Get(Ov_LEFT);
         },
         1},
        {"flag 4 reads the real one",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             layer.Set_Slot(a, Ov_LEFT, 1);
             Ov_Context_Scope current(&layer);
             return a.Get(Ov_LEFT, Ov_GET_NO_DEPENDENCY);
         },
         10},
        {"an unrecorded read answers the real value",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             Ov_Context_Scope current(&layer);
             return a.Get(Ov_TOP);
         },
         20},
        {"an unrecorded read leaves no entry, and the slot is not known",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             {
                 Ov_Context_Scope current(&layer);
                 a.Get(Ov_TOP);
             }
             return Ov_Value(layer.Table().Count() == 0 && !layer.Slot_Known(a, Ov_TOP));
         },
         true},
        {"a recorded NONE falls through",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             layer.Set_Slot(a, Ov_LEFT, Ov_No_Value);
             Ov_Context_Scope current(&layer);
             return a.Get(Ov_LEFT);
         },
         10},
        {"a recorded null OWNER makes every key known",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object& b) {
             layer.Set_Slot(a, Ov_OWNER, Ov_Value(Ov_Object().To_Wrapper()));
             return Ov_Value(layer.Slot_Known(a, Ov_WIDTH) && layer.Slot_Known(a, Ov_X1) && !layer.Slot_Known(b, Ov_WIDTH));
         },
         true},
        {"a ghost is read as its ACTUAL_OBJECT in the table",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object& b) {
             b.Add(ACTUAL_OBJECT, a);
             layer.Set_Slot(a, Ov_LEFT, 1);
             Ov_Context_Scope current(&layer);
             return b.Get(Ov_LEFT);
         },
         1},
        {"a ghost is read as its ACTUAL_OBJECT in the fall-through",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object& b) {
             b.Add(ACTUAL_OBJECT, a);
             Ov_Context_Scope current(&layer);
             return b.Get(Ov_TOP);
         },
         20},
        {"a ghost of a destroyed object reads as a null object",
         [](Context_Slot_Access& layer, Ov_Object&, Ov_Object& b) {
             Ov_Object gone = ROOT.Create();
             b.Add(ACTUAL_OBJECT, gone);
             gone.Destroy();
             Ov_Context_Scope current(&layer);
             return Ov_Value(b.Get(Ov_LEFT, Ov_GET_ERROR_VALUE).Get_Tag() == Ov_GET_ON_NULL_OBJECT_ERROR_TAG);
         },
         true},
        {"Set through the installed layer changes the object",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             layer.Set_Slot(a, Ov_LEFT, 1);
             {
                 Ov_Context_Scope current(&layer);
                 a.Set(Ov_LEFT, 50);
             }
             return a.Get(Ov_LEFT);
         },
         50},
        {"a recorded read still answers the record after a Set",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             layer.Set_Slot(a, Ov_LEFT, 1);
             Ov_Context_Scope current(&layer);
             a.Set(Ov_LEFT, 50);
             return a.Get(Ov_LEFT);
         },
         1},
        {"two layers made from one another share records",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             Context_Slot_Access other(layer);
             Context_Slot_Access third;
             third = other;
             third.Set_Slot(a, Ov_LEFT, 7);
             Ov_Context_Scope current(&layer);
             return a.Get(Ov_LEFT);
         },
         7},
        {"two recorded reads do not alias",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object& b) {
             layer.Set_Slot(a, Ov_LEFT, 1);
             layer.Set_Slot(b, Ov_LEFT, 2);
             Ov_Context_Scope current(&layer);
             return Ov_Value(a.Get(Ov_LEFT) == b.Get(Ov_LEFT));
         },
         false},
        {"a missing slot reads as ZERO through the layer, without a report",
         [](Context_Slot_Access& layer, Ov_Object& a, Ov_Object&) {
             Ov_Context_Scope current(&layer);
             return Ov_Value(a.Get(Ov_X1).Get_Tag() == Ov_ZERO_TAG);
         },
         true},
    };
    for (const Layer_Case& test_case : cases) {
        Ov_Object first = Rectangle(10);
        Ov_Object second = Rectangle(110);
        Context_Slot_Access layer;
        Ov_Value answer = test_case.run(layer, first, second);
        EXPECT_TRUE(answer == test_case.expected) << test_case.what << ": " << answer;
        first.Destroy();
        second.Destroy();
    }
}

TEST_F(Layer_Test, RecordsALocationByItsKind)
{
    Context_Slot_Access layer;
    layer.Set_Location(a, Ov_Inter_Location(true, Ov_Object(), 1, 2, 3, 4));
    layer.Set_Location(b, Ov_Inter_Location(false, Ov_Object(), 5, 6, 7, 8));
    Ov_Context_Scope current(&layer);
    EXPECT_EQ(behaviour_test::Printed(List_Of({a.Get(Ov_X1), a.Get(Ov_Y1), a.Get(Ov_X2), a.Get(Ov_Y2)})),
              "LIST(4) [1, 2, 3, 4]");
    EXPECT_EQ(behaviour_test::Printed(List_Of({b.Get(Ov_LEFT), b.Get(Ov_TOP), b.Get(Ov_WIDTH), b.Get(Ov_HEIGHT)})),
              "LIST(4) [5, 6, 7, 8]");
    EXPECT_TRUE(layer.Location_Known(a, true));
    EXPECT_FALSE(layer.Location_Known(a, false));
    EXPECT_TRUE(layer.Location_Known(b, false));
}

TEST_F(Layer_Test, NotesFlipBookPartsUnlessPartsAreRecorded)
{
    Ov_Object flip_book = ROOT.Create();
    Ov_Value_List pages = List_Of({1, 2, 3});
    flip_book.Add(Ov_FLIP_BOOK_PARTS, Ov_Value(pages.To_Wrapper()));
    a.Add(FLIP_BOOK, flip_book);

    Context_Slot_Access layer;
    layer.Note_Flip_Book_Parts(a);
    EXPECT_TRUE(layer.Slot_Known(a, Ov_GRAPHICAL_PARTS));
    EXPECT_TRUE(layer.Table().Get({a, Ov_GRAPHICAL_PARTS}) == Ov_Value(pages.To_Wrapper()));

    layer.Set_Slot(b, Ov_GRAPHICAL_PARTS, 9);
    b.Add(FLIP_BOOK, flip_book);
    layer.Note_Flip_Book_Parts(b);
    EXPECT_TRUE(layer.Table().Get({b, Ov_GRAPHICAL_PARTS}) == Ov_Value(9));
    flip_book.Destroy();

    // A deck that is gone, or whose flip book is, leaves nothing to note.
    Ov_Object bookless = Rectangle(5);
    layer.Note_Flip_Book_Parts(bookless);
    EXPECT_FALSE(layer.Slot_Known(bookless, Ov_GRAPHICAL_PARTS));
    bookless.Destroy();
    Ov_Object gone = ROOT.Create();
    gone.Add(FLIP_BOOK, Ov_Object());
    gone.Destroy();
    layer.Note_Flip_Book_Parts(gone);
}

// The drawing: a Drawing_Group instance holding group g, which holds o; h lies beside g.
class Inside_Test : public graphics_test::Group_Test {
protected:
    Inside_Test()
    {
        Make_Drawing_Group_Prototype();
        drawing = Drawing_Group.Create();
        g = Group_In(drawing, 0, 0, 100, 100);
        h = Group_In(drawing, 200, 0, 100, 100);
        o = test_box.Create();
        g.Add_Part(o);
    }
    ~Inside_Test() override
    {
        drawing.Destroy();
        Drawing_Group.Destroy();
    }

    // A ghost of g in a group with WINDOW_GROUP set, as the editor shows it; the window group
    // is the caller's to destroy.
    Ov_Object Show_Ghost_Of_G(Ov_Object& ghost)
    {
        Ov_Object window_group = Ov_Group.Create();
        window_group.Add(WINDOW_GROUP, true);
        ghost = Ov_Group.Create();
        window_group.Add_Part(ghost);
        g.Add(GHOST_OBJECT, ghost);
        ghost.Add(ACTUAL_OBJECT, g);
        return window_group;
    }

    ov_test::Scoped_Value<Ov_Object> kept_drawing_group{Drawing_Group};
    Ov_Object drawing, g, h, o;
};

TEST_F(Inside_Test, WalksOwnersThroughTheLayerUpToTheDrawing)
{
    Context_Slot_Access layer;
    EXPECT_TRUE(layer.Is_Inside(g, o));
    EXPECT_TRUE(layer.Is_Inside(o, o));
    EXPECT_FALSE(layer.Is_Inside(h, o));
    EXPECT_FALSE(layer.Is_Inside(drawing, o)) << "the walk stops at the drawing group";

    layer.Set_Slot(o, Ov_OWNER, Ov_Value(h.To_Wrapper()));  // before the demonstration o lay in h
    EXPECT_TRUE(layer.Is_Inside(h, o));
    EXPECT_FALSE(layer.Is_Inside(g, o));

    // Recorded owners that come back round (a damaged document) end the walk.
    layer.Set_Slot(h, Ov_OWNER, Ov_Value(o.To_Wrapper()));
    EXPECT_FALSE(layer.Is_Inside(g, o));
    EXPECT_TRUE(layer.Is_Inside(h, o));
}

TEST_F(Inside_Test, MapsObjectsToTheirShownGhosts)
{
    // A ghost of g shown in a window group: o inside g is inside g's ghost.
    Ov_Object ghost;
    Ov_Object window_group = Show_Ghost_Of_G(ghost);

    EXPECT_EQ(ghost_or_object(g), ghost);
    EXPECT_EQ(ghost_or_object(h), h);
    EXPECT_TRUE(has_ghost_object(g));
    EXPECT_TRUE(has_actual_object(ghost));
    EXPECT_FALSE(has_actual_object(g));

    Context_Slot_Access layer;
    EXPECT_TRUE(layer.Is_Inside(g, o));

    // The ghost no longer shown: g stands for itself.
    window_group.Set(WINDOW_GROUP, false);
    EXPECT_EQ(ghost_or_object(g), g);
    window_group.Destroy();
}

// A revision's layer reads a ghost's owners as its real object's recorded ones, which come
// from different moments: g recorded inside h and h inside g. The climb from g's ghost,
// which lies in a window, then goes round without meeting a window, and ends.
TEST_F(Inside_Test, AGhostWhoseRecordedOwnersGoRoundStandsForItsObject)
{
    Ov_Object ghost;
    Ov_Object window_group = Show_Ghost_Of_G(ghost);
    Context_Slot_Access layer;
    layer.Set_Slot(g, Ov_OWNER, Ov_Value(h.To_Wrapper()));
    layer.Set_Slot(h, Ov_OWNER, Ov_Value(g.To_Wrapper()));
    {
        Ov_Context_Scope current(&layer);
        EXPECT_EQ(ghost_or_object(g), g);
        EXPECT_EQ(ghost_or_object(o), o) << "an object without a ghost climbs nothing";
        EXPECT_FALSE(layer.Is_Inside(drawing, g)) << "the walk that maps each owner to its ghost ends too";
    }
    EXPECT_EQ(ghost_or_object(g), ghost) << "the ghost's own owners reach its window";
    window_group.Destroy();
}

TEST_F(Inside_Test, AReverseMarkerGhostIsShownThroughItsMarkedObject)
{
    ov_test::Scoped_Value<Ov_Object> kept_marker(Reverse_Marker, ROOT.Create("Test_Reverse_Marker"));
    Ov_Object window_group = Ov_Group.Create();
    window_group.Add(WINDOW_GROUP, true);
    Ov_Object marked = test_box.Create();
    window_group.Add_Part(marked);
    Ov_Object marker = Reverse_Marker.Create();
    marker.Add(REVERSE_OBJECT, marked);
    g.Add(GHOST_OBJECT, marker);

    EXPECT_EQ(ghost_or_object(g), marker);
    marker.Set(REVERSE_OBJECT, Ov_Object());
    EXPECT_EQ(ghost_or_object(g), g);
    window_group.Destroy();
    Reverse_Marker.Destroy();
}

}  // namespace

namespace {

// Hundreds of values recorded between reads grow the table; the values recorded before it
// grew still answer, and a value handed out by a read stays valid across the growth.
TEST_F(Layer_Test, GrowsAsValuesAreRecordedAndKeepsWhatItRecorded)
{
    Context_Slot_Access layer;
    layer.Set_Slot(a, Ov_LEFT, 1);
    std::vector<Ov_Object> others;
    const Ov_Value* early = nullptr;
    {
        Ov_Context_Scope current(&layer);
        early = &a.Get(Ov_LEFT);
        for (int i = 0; i < 500; ++i) {
            others.push_back(Rectangle(i));
            others.back().Get(Ov_LEFT);
            layer.Set_Slot(others.back(), Ov_LEFT, i);
            layer.Set_Slot(others.back(), Ov_TOP, i + 10);
        }
    }
    EXPECT_GT(layer.Table().Bucket_Count(), Slot_Value_Table::Initial_Bucket_Count);
    EXPECT_TRUE(*early == Ov_Value(1));
    EXPECT_TRUE(layer.Table().Get({a, Ov_LEFT}) == Ov_Value(1));
    {
        Ov_Context_Scope current(&layer);
        EXPECT_EQ(int(a.Get(Ov_LEFT)), 1);
        EXPECT_EQ(int(others[250].Get(Ov_TOP)), 260);
    }
    for (Ov_Object& other : others)
        other.Destroy();
}

// Many pairs read, recorded over and read again, in an order that makes remembered entries
// give way to others and the table grow in between: every read answers the pair's own
// recorded value (or the object's when none is), through this layer and a copy of it, and
// reading makes no entry.
TEST_F(Layer_Test, ReadsAnswerEachPairsOwnEntryAcrossManyPairsAndGrowth)
{
    Context_Slot_Access layer;
    std::vector<Ov_Object> objects;
    for (int i = 0; i < 1500; ++i)
        objects.push_back(Rectangle(i));
    {
        Ov_Context_Scope current(&layer);
        for (Ov_Object& object : objects)
            object.Get(Ov_LEFT);
    }
    for (std::size_t i = 0; i < objects.size(); i += 2)
        layer.Set_Slot(objects[i], Ov_LEFT, -int(i));
    for (std::size_t i = 0; i < objects.size(); i += 3)
        layer.Set_Slot(objects[i], Ov_TOP, 5000 + int(i));
    int entries = layer.Table().Count();
    Context_Slot_Access copy(layer);
    for (Context_Slot_Access* reader : {&layer, &copy}) {
        Ov_Context_Scope current(reader);
        for (std::size_t i = objects.size(); i-- > 0;) {
            int at = int(i);
            EXPECT_EQ(int(objects[i].Get(Ov_LEFT)), i % 2 == 0 ? -at : at) << i;
            EXPECT_EQ(int(objects[i].Get(Ov_TOP)), i % 3 == 0 ? 5000 + at : at + 10) << i;
        }
    }
    {
        Ov_Context_Scope current(&layer);
        for (Ov_Object& object : objects)
            object.Get(Ov_TOP);
    }
    EXPECT_EQ(layer.Table().Count(), entries);
    for (Ov_Object& object : objects)
        object.Destroy();
}

// The learner reads the slots of the descriptions it makes through the layer, and lets most
// of them go: a read keeps nothing, so each goes with its last holder; what was recorded
// stays with the table.
TEST_F(Layer_Test, AnObjectOnlyReadThroughTheLayerGoesWithItsLastHolder)
{
    Context_Slot_Access layer;
    const int before = ov_test::Count_Below(ROOT);
    Ov_Object read = Rectangle(5);
    Ov_Object recorded = Rectangle(6);
    layer.Set_Slot(recorded, Ov_LEFT, 60);
    {
        Ov_Context_Scope current(&layer);
        EXPECT_EQ(int(read.Get(Ov_LEFT)), 5);
        EXPECT_EQ(int(recorded.Get(Ov_LEFT)), 60);
    }
    read = Ov_Object();
    recorded = Ov_Object();
    EXPECT_EQ(ov_test::Count_Below(ROOT), before + 1) << "the recorded object stays, the one only read is gone";
}

}  // namespace
