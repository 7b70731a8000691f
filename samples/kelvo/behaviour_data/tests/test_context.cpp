// The Context: copies that keep their state while sharing hypothetical values, forbidden
// objects with the selected set and reverse markers, what a Context explains, descriptions
// computed and compared in it with the slot-access context put back on every way out, and
// whether a location description may explain an object's place.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Context_Test.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Change.h"
#include "descriptions/geometry/Point_Name_List.h"

namespace {

using namespace behaviour_test;

// What a Context's state prints as, for comparing a state before and after.
std::string State(const Context& context)
{
    // The four parts are the ones the copy test's cases change: forbidden objects, noted values,
    // selected objects and current node. A change to some other part of a Context would not show
    // in this text, so a new case there needs a new part here.
    return "forbidden " + Printed(context.Get_Data()->forbidden) + " noted " + Printed(context.Noted_Values()) +
           " selected " + Printed(context.Selected_Objects()) + " node " + Printed(context.Current_Node());
}

// The object the stand-in descriptions read while they compute.
Ov_Object probe;

// Puts what the method was given into one string, so a single comparison covers the description,
// the event, the current object and the selected item. LEFT is read with a plain Get and so
// depends on the slot-access context that is current during the call: 3 under the fixture's
// Context, 10 outside it.
Ov_Value Compute_What_It_Sees(Ov_Object& description, Evaluation_Environment& environment)
{
    std::string seen = Printed(description) + " of " + Printed(environment.event) + ", " +
                       Printed(environment.current_object) + ", " + Printed(environment.selected_item) +
                       ": LEFT " + Printed(probe.Get(Ov_LEFT));
    return Ov_Value(seen.c_str());
}
// The description's slot holds the address of this wrapper, so it has to outlive every description
// that uses it; file scope sees to that.
Compute_Method::Wrapper compute_what_it_sees_wrapper(Compute_What_It_Sees, "test_compute_what_it_sees");

Ov_Value Compute_Throwing(Ov_Object&, Evaluation_Environment&)
{
    throw std::runtime_error("a fatal hook that throws");
}
Compute_Method::Wrapper compute_throwing_wrapper(Compute_Throwing, "test_compute_throwing");

// Lists the compared value and a record made from the Context it was given.
void Difference_Recording(Ov_Value_List& records, Context& context, Ov_Object&, Ov_Value& demonstrated)
{
    // Two records per call: the compared value as it is during the call, then a Change that
    // carries a copy of the Context, which lets the test look at that copy after the method has
    // returned.
    records.Add(context.Compared_Value());
    records.Add(Ov_Value(Change(context, Ov_No_Value, demonstrated, false).To_Wrapper()));
}
Difference_Method::Wrapper difference_recording_wrapper(Difference_Recording, "test_difference_recording");

// Throws before touching the records, so a caller can tell from the list's unchanged length that
// nothing was added.
void Difference_Throwing(Ov_Value_List&, Context&, Ov_Object&, Ov_Value&)
{
    throw std::runtime_error("a fatal hook that throws");
}
Difference_Method::Wrapper difference_throwing_wrapper(Difference_Throwing, "test_difference_throwing");

using Context_Copy_Test = Context_Test;

TEST_F(Context_Copy_Test, ACopyInARecordKeepsItsStateWhileTheOriginalChanges)
{
    // One way of changing a Context. The function gets the original Context and an object it may
    // forbid or select; the text names the case when an expectation fails.
    struct Change_Case {
        const char* what;
        std::function<void(Context&, Ov_Object&)> change;
    };
    Ov_Object a = Named("a");
    const std::vector<Change_Case> cases = {
        {"Forbid_Object", [](Context& c, Ov_Object& object) { c.Forbid_Object(object); }},
        {"Note_Value", [](Context& c, Ov_Object&) { c.Note_Value(7); }},
        {"Set_Selected_Objects", [](Context& c, Ov_Object& object) { c.Set_Selected_Objects(List_Of({Ov_Value(object.To_Wrapper())})); }},
        {"Add_Node", [](Context& c, Ov_Object&) { c.Add_Fork_Node(); }},
    };
    for (const Change_Case& change : cases) {
        SCOPED_TRACE(change.what);
        // A new Context for each case keeps the changes of one case out of the state the next one
        // compares.
        Context original(event, Ov_No_Value, layer);
        original.Note_Value(1);
        Change record(original, 1, 2, false);
        // Taken from the record's copy, not from the original. In the Note_Value case it holds the
        // noted list [1]; the original goes on to [7, 1] while the record must still print [1].
        std::string before = State(record.Get_Context());
        change.change(original, a);
        EXPECT_EQ(State(record.Get_Context()), before);
        // Shows that the change had an effect; without this, a change that did nothing would pass
        // the check above.
        EXPECT_NE(State(original), before);
        // Compared by address: although the two states have parted, both must still use the very
        // same table of hypothetical values.
        EXPECT_EQ(&record.Get_Context().Slot_Access().Table(), &original.Slot_Access().Table());
    }
}

TEST_F(Context_Copy_Test, CopiesReadTheValuesRecordedThroughEitherOfThem)
{
    Ov_Object a = Named("a");
    a.Add(Ov_LEFT, 10);
    Context copy = context;
    // Changing the copy first makes its state differ from the original's, so the shared reading
    // below is tested on two Contexts that have already parted.
    copy.Note_Value(1);
    context.Slot_Access().Set_Slot(a, Ov_LEFT, 3);
    // Plain slot reads follow the current slot-access context. Without this scope the Get below
    // would not go through the copy, and would not show the 3 recorded through the original in
    // place of the real 10.
    Ov_Context_Scope current(&copy.Slot_Access());
    EXPECT_EQ(Printed(a.Get(Ov_LEFT)), "3");
}

class Forbidding_Test : public Context_Test {
public:
    Forbidding_Test()
    {
        // The members are declared without objects and filled here, each named after its variable,
        // so the expected texts can say <a>, <b> and <c>.
        for (Ov_Object* object : {&a, &b, &c})
            *object = Named(object == &a ? "a" : object == &b ? "b" : "c");
        // Made straight from the marker prototype and not through Named, so it has to be added by
        // hand to the list of objects the fixture destroys.
        marker = Reverse_Marker.Create("marker");
        marker.Set(REVERSE_OBJECT, c);
        made.Add(Ov_Value(marker.To_Wrapper()));
    }

    // Keeps the order given and any repeats, which the cases use to name an object twice.
    Ov_Value_List Objects(std::initializer_list<Ov_Object*> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (Ov_Object* object : objects)
            list.Add(Ov_Value(object->To_Wrapper()));
        return list;
    }
    // Reads the stored list itself, so order and repeats are checked as well, which asking about
    // one object at a time could not show.
    std::string Forbidden() const { return Printed(context.Get_Data()->forbidden); }

    Ov_Object a, b, c, marker;
};

TEST_F(Forbidding_Test, ForbiddenObjectsFollowTheSelectedSetAndReverseMarkers)
{
    struct Forbid_Case {
        const char* what;
        std::function<void(Forbidding_Test&)> steps;
        const char* forbidden;
        std::vector<bool> a_b_c_forbidden;
    };
    const std::vector<Forbid_Case> cases = {
        {"a member of the selected set forbids the set",
         [](Forbidding_Test& t) {
             // Forbidding a alone brings in b, because both belong to the selected set; c is
             // outside it and stays free.
             t.context.Set_Selected_Objects(t.Objects({&t.a, &t.b}));
             t.context.Forbid_Object(t.a);
         },
         "LIST(2) [<a>, <b>]", {true, true, false}},
        {"a selected set with something other than objects in it works the same",
         [](Forbidding_Test& t) {
             Ov_Value_List selected = t.Objects({&t.a, &t.b});
             // A null object in the set is forbidden along with the others and appears as (NULL),
             // hence a list of three.
             selected.Add(Ov_Value(Ov_Object().To_Wrapper()));
             t.context.Set_Selected_Objects(selected);
             t.context.Forbid_Object(t.b);
             t.context.Unforbid_Object(t.c);
         },
         "LIST(3) [<a>, <b>, (NULL)]", {true, true, false}},
        {"unforbidding one member frees all",
         [](Forbidding_Test& t) {
             // Forbidding a and c gives a, b and c, since a brings its set. Unforbidding b then
             // takes out a and b together and leaves c.
             t.context.Set_Selected_Objects(t.Objects({&t.a, &t.b}));
             t.context.Forbid_Objects(t.Objects({&t.a, &t.c}));
             t.context.Unforbid_Object(t.b);
         },
         "LIST(1) [<c>]", {false, false, true}},
        {"naming the set's members together forbids the set once, and frees it once",
         [](Forbidding_Test& t) {
             t.context.Set_Selected_Objects(t.Objects({&t.a, &t.b}));
             // The first a brings in the whole set, so b and the second a add nothing more: four
             // names give three entries. Freeing b and a later likewise counts as freeing the set
             // once.
             t.context.Forbid_Objects(t.Objects({&t.a, &t.b, &t.c, &t.a}));
             EXPECT_EQ(t.Forbidden(), "LIST(3) [<a>, <b>, <c>]") << "the set once, then <c>";
             t.context.Unforbid_Objects(t.Objects({&t.b, &t.a}));
         },
         "LIST(1) [<c>]", {false, false, true}},
        {"forbidding twice and unforbidding once leaves it forbidden",
         [](Forbidding_Test& t) {
             // Entries are counted: two go in, one comes out, and the one left keeps c forbidden.
             t.context.Forbid_Object(t.c);
             t.context.Forbid_Object(t.c);
             t.context.Unforbid_Object(t.c);
         },
         "LIST(1) [<c>]", {false, false, true}},
        {"a reverse marker is forbidden as its object",
         [](Forbidding_Test& t) { t.context.Forbid_Object(t.marker); }, "LIST(1) [<c>]", {false, false, true}},
        {"unforbidding what is not forbidden changes nothing",
         [](Forbidding_Test& t) {
             t.context.Unforbid_Object(t.a);
             t.context.Forbid_Object(t.b);
             t.context.Unforbid_Objects(t.Objects({&t.a}));
         },
         "LIST(1) [<b>]", {false, true, false}},
        {"a description is not forbidden, unless in a list",
         [](Forbidding_Test& t) {
             Ov_Object description = t.Description("description");
             // This call adds nothing, while the list call after it does, so the description
             // stands in the list once and not twice.
             t.context.Forbid_Object(description);
             t.context.Forbid_Objects(t.Objects({&description}));
         },
         "LIST(1) [<description>]", {false, false, false}},
        {"selecting frees the objects selected, the marker's object too",
         [](Forbidding_Test& t) {
             // Here a is named twice, yet selecting it leaves no entry behind, unlike a single
             // unforbidding. c goes too because the marker stands for it, and b, which is not
             // selected, remains.
             t.context.Forbid_Objects(t.Objects({&t.a, &t.c, &t.a, &t.b}));
             t.context.Set_Selected_Objects(t.Objects({&t.a, &t.marker}));
         },
         "LIST(1) [<b>]", {false, true, false}},
    };
    for (const Forbid_Case& forbid : cases) {
        SCOPED_TRACE(forbid.what);
        // Starts with nothing forbidden or selected; the objects and the marker are the same ones
        // throughout.
        context = Context(event, Ov_No_Value, layer);
        forbid.steps(*this);
        EXPECT_EQ(Forbidden(), forbid.forbidden);
        EXPECT_EQ((std::vector<bool>{context.Is_Forbidden(a), context.Is_Forbidden(b), context.Is_Forbidden(c)}),
                  forbid.a_b_c_forbidden);
    }
    context = Context(event, Ov_No_Value, layer);
    context.Forbid_Object(marker);
    // Asking about the marker is answered for its object, as forbidding it was. Selecting it below
    // likewise stores c and not the marker.
    EXPECT_TRUE(context.Is_Forbidden(marker));
    context.Set_Selected_Objects(Objects({&marker}));
    EXPECT_EQ(Printed(context.Selected_Objects()), "LIST(1) [<c>]");
}

using Explained_Test = Context_Test;

TEST_F(Explained_Test, TheExplainedSlotAndPointsExcludeEachOther)
{
    using enum Point_Name;
    // Slot 0 means that no slot is explained, so asking for it gives false even when none is set.
    EXPECT_FALSE(context.Explained_Slot_Is(0));
    EXPECT_FALSE(context.Explained_Points_Equal(Name_List_Of({LEFT})));

    context.Set_Explained_Points(Name_List_Of({LEFT, TOP}));
    // Points are compared without regard to order, but a part of them, or an empty list, does not
    // match.
    EXPECT_TRUE(context.Explained_Points_Equal(Name_List_Of({TOP, LEFT})));
    EXPECT_FALSE(context.Explained_Points_Equal(Name_List_Of({TOP})));
    EXPECT_FALSE(context.Explained_Points_Equal(Ov_Value_List::New_Empty_List()));
    EXPECT_FALSE(context.Explained_Slot_Is(0));
    EXPECT_FALSE(context.Explained_Slot_Is(Ov_VALUE));

    // Setting the slot drops the points. Afterwards neither the old points nor an empty list
    // counts as equal, so "no points" never matches by being empty.
    context.Set_Explained_Slot(Ov_VALUE);
    EXPECT_TRUE(context.Explained_Slot_Is(Ov_VALUE));
    EXPECT_FALSE(context.Explained_Slot_Is(0));
    EXPECT_FALSE(context.Explained_Points_Equal(Name_List_Of({LEFT, TOP})));
    EXPECT_FALSE(context.Explained_Points_Equal(Ov_Value_List::New_Empty_List()));
    EXPECT_EQ(context.Explained_Slot(), Ov_VALUE);

    // Setting 0 clears the explained slot.
    context.Set_Explained_Slot(0);
    EXPECT_FALSE(context.Explained_Slot_Is(Ov_VALUE));
}

TEST_F(Explained_Test, NotedValuesGoFirstOnceEach)
{
    context.Note_Value(1);
    context.Note_Value(2);
    // A value already noted keeps its place: after 1 and 2 the list is [2, 1], and noting 1 again
    // neither repeats it nor moves it to the front.
    context.Note_Value(1);
    EXPECT_EQ(Printed(context.Noted_Values()), "LIST(2) [2, 1]");
}

class Compute_Test : public Context_Test {
public:
    Compute_Test()
    {
        described = Description("described");
        described.Add(COMPUTE_METHOD, Ov_Value(&compute_what_it_sees_wrapper))
            .Add(DIFFERENCE_METHOD, Ov_Value(&difference_recording_wrapper));
        // The probe is at file scope because the compute method receives just the description and
        // the environment. It really has LEFT 10, while the Context records 3, so the number
        // printed tells which one was read.
        probe = Named("probe");
        probe.Add(Ov_LEFT, 10);
        context.Slot_Access().Set_Slot(probe, Ov_LEFT, 3);
        context.Set_Current_Object(Named("current"));
    }
    // Runs before the base destructor destroys the test's objects, so the file-scope handle does
    // not go on naming one of them.
    ~Compute_Test() override { probe = Ov_Object(); }

    Ov_Object described;
};

TEST_F(Compute_Test, APlainValueComesBackUnchanged)
{
    Ov_Object plain = Named("plain");
    // A number, a list and an object that is no description: none has anything to compute.
    Ov_Value_List list = List_Of({1, 2});
    for (const Ov_Value& value : {Ov_Value(5), Ov_Value(list.To_Wrapper()), Ov_Value(plain.To_Wrapper())})
        EXPECT_EQ(context.Compute(value), value) << value;
}

TEST_F(Compute_Test, ADescriptionComputesOnTheRecordedValuesAndTheContextGoesBack)
{
    // With a context of its own current beforehand, the test can tell putting back the earlier
    // context from merely clearing the current one.
    Context_Slot_Access outer;
    Ov_Context_Scope outer_current(&outer);
    EXPECT_EQ(Printed(context.Compute(Ov_Value(described.To_Wrapper()))),
              "<described> of <event>, <current>, NULL Object: LEFT 3");
    EXPECT_EQ(Ov_Current_Context, &outer);
    EXPECT_EQ(Printed(probe.Get(Ov_LEFT)), "10");

    // The same check for leaving by an exception: the throw must reach the caller and the outer
    // context must still be put back.
    described.Set(COMPUTE_METHOD, Ov_Value(&compute_throwing_wrapper));
    EXPECT_THROW(context.Compute(Ov_Value(described.To_Wrapper())), std::runtime_error);
    EXPECT_EQ(Ov_Current_Context, &outer);
}

TEST_F(Compute_Test, ADifferenceMethodSeesTheDemonstratedValueOnlyWhileItRuns)
{
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value(described.To_Wrapper()), 42);
    EXPECT_EQ(Printed(records.Get_Nth(0)), "42");
    // The compared value is gone from the Context as soon as the call is over, though the method
    // saw 42.
    EXPECT_EQ(context.Compared_Value(), Ov_No_Value);
    // The record made while the method ran keeps what it saw.
    EXPECT_EQ(Printed(Change(records.Get_Nth(1)).Get_Context().Compared_Value()), "42");

    described.Set(DIFFERENCE_METHOD, Ov_Value(&difference_throwing_wrapper));
    EXPECT_THROW(context.Call_Difference_Method(records, Ov_Value(described.To_Wrapper()), 43), std::runtime_error);
    EXPECT_EQ(context.Compared_Value(), Ov_No_Value);
    // The two records come from the first call; the throwing one added none.
    EXPECT_EQ(records.Length(), 2);
}

// A kind without a difference method (the learner's stand-in for a guide object, left in a
// behaviour whose leaves would not evaluate) explains nothing, and a revision goes on.
TEST_F(Compute_Test, ADescriptionWithoutADifferenceMethodAddsNoRecords)
{
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value(Description("bare").To_Wrapper()), 42);
    EXPECT_EQ(records.Length(), 0);
    EXPECT_EQ(context.Compared_Value(), Ov_No_Value);
}

using Install_Test = Context_Test;

TEST_F(Install_Test, AnInstalledContextIsCurrentUntilItIsUninstalled)
{
    Ov_Slot_Access_Context* before = Ov_Current_Context;
    // Uninstalling a Context that was not installed must leave the current context alone.
    context.Uninstall();
    EXPECT_EQ(Ov_Current_Context, before);

    context.Install();
    EXPECT_EQ(Ov_Current_Context, &context.Slot_Access());
    // Installs do not nest. The second must not take the Context itself for the one it replaced,
    // or the single Uninstall after it would not bring back the earlier context.
    context.Install();
    context.Uninstall();
    EXPECT_EQ(Ov_Current_Context, before);
    context.Uninstall();
    EXPECT_EQ(Ov_Current_Context, before);
}

TEST_F(Install_Test, ChangesWhileInstalledDoNotLoseTheContextItReplaced)
{
    Ov_Slot_Access_Context* before = Ov_Current_Context;
    {
        // The only handle on the Context goes while it is installed; its layer stays good.
        Context passing(event, Ov_No_Value, layer);
        passing.Install();
        Ov_Slot_Access_Context* installed = Ov_Current_Context;
        // The record holds a copy, so the changes that follow have to part the two states while
        // one is installed. Neither that nor dropping the record below may alter what is current
        // or what Uninstall brings back.
        Change record(passing, 1, 2, false);
        passing.Forbid_Object(event);
        passing.Add_Fork_Node();
        record = Change();
        EXPECT_EQ(Ov_Current_Context, installed);
        passing.Uninstall();
        EXPECT_EQ(Ov_Current_Context, before);
    }
    try {
        // The scope uninstalls when the exception leaves the block, although the Context was
        // changed in between. The handler is empty because the check comes after it.
        Context_Install_Scope scope(context);
        context.Note_Value(1);
        throw std::runtime_error("a fatal hook that throws");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Ov_Current_Context, before);
}

class Covered_Test : public Context_Test {
public:
    // A rectangle really at (30, 40, 20, 20) that the layer records at (10, 10, 20, 20).
    Covered_Test()
    {
        rectangle = Named("rectangle");
        rectangle.Add(Ov_LEFT, 30).Add(Ov_TOP, 40).Add(Ov_WIDTH, 20).Add(Ov_HEIGHT, 20);
        // Width and height are the same in both places, so the record differs from the real
        // rectangle in position alone.
        context.Slot_Access().Set_Location(rectangle, Ov_Inter_Location(false, Ov_Object(), 10, 10, 20, 20));
    }

    Ov_Object rectangle;
};

TEST_F(Covered_Test, APlaceIsCoveredUnlessThePointsAndWhatStayedFixItWhole)
{
    using enum Point_Name;
    // The prepare function may change the Context or the rectangle's recorded place, and returns
    // the object to ask about, which need not be the rectangle itself.
    struct Covered_Case {
        const char* what;
        std::function<Ov_Object(Covered_Test&)> prepare;
        Ov_Value_List points;
        bool covered;
    };
    const std::vector<Covered_Case> cases = {
        {"no points", [](Covered_Test& t) { return t.rectangle; }, Ov_Value_List::New_Empty_List(), false},
        {"its top left corner", [](Covered_Test& t) { return t.rectangle; }, Name_List_Of({LEFT, TOP}), true},
        {"forbidden",
         [](Covered_Test& t) {
             // Forbidding is enough by itself: the same empty list of points gives false for the
             // rectangle when it is not forbidden.
             t.context.Forbid_Object(t.rectangle);
             return t.rectangle;
         },
         Ov_Value_List::New_Empty_List(), true},
        {"a ghost",
         [](Covered_Test& t) {
             Ov_Object ghost = t.Named("ghost");
             // A ghost is not looked through to its actual object, so the rectangle's recorded
             // move does not count for it; a marker, in the next case, is.
             ghost.Add(ACTUAL_OBJECT, t.rectangle);
             return ghost;
         },
         Name_List_Of({LEFT, TOP}), false},
        {"a reverse marker, for its object read the other way round",
         [](Covered_Test& t) {
             Ov_Object marker = Reverse_Marker.Create();
             t.made.Add(Ov_Value(marker.To_Wrapper()));
             marker.Set(REVERSE_OBJECT, t.rectangle);
             return marker;
         },
         Name_List_Of({LEFT, TOP}), true},
        {"a reverse marker of nothing", [](Covered_Test& t) {
             Ov_Object marker = Reverse_Marker.Create();
             t.made.Add(Ov_Value(marker.To_Wrapper()));
             return marker;
         },
         Name_List_Of({LEFT, TOP}), false},
        {"recorded where it is",
         [](Covered_Test& t) {
             // Records the rectangle at its real place, so nothing has moved and the points that
             // gave true above now give false.
             t.context.Slot_Access().Set_Location(t.rectangle, Ov_Inter_Location(t.rectangle));
             return t.rectangle;
         },
         Name_List_Of({LEFT, TOP}), false},
    };
    for (const Covered_Case& covered : cases) {
        SCOPED_TRACE(covered.what);
        context = Context(event, Ov_No_Value, layer);
        // Recorded again for each case, since a case may overwrite it. It has to come before the
        // preparation, which would otherwise lose its own record.
        context.Slot_Access().Set_Location(rectangle, Ov_Inter_Location(false, Ov_Object(), 10, 10, 20, 20));
        Ov_Object object = covered.prepare(*this);
        EXPECT_EQ(context.Is_Covered(object, covered.points), covered.covered);
    }
}

using Context_Handle_Test = Context_Test;

TEST_F(Context_Handle_Test, TheHandleFamilyNamesTheContext)
{
    // An empty handle prints its type name and NULL; one with data prints its current node.
    EXPECT_EQ(Printed(Context()), "(Context)NULL");
    context.Add_Catch_Node();
    EXPECT_EQ(Printed(context), "{ context <Catch_Node> }");
    EXPECT_OV_FATAL(Context{Ov_Value(5)},
                    ov_test::Fatal_Text_After("** Tried to set a Context with a non Context wrapper: 5\n"));
}

}  // namespace
