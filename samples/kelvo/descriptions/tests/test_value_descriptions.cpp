// Describing demonstrated values: objects by their sources, decks, connections, chains and
// groups; lists of objects by a greedy cover; numbers, locations and other values by the
// highlighted objects' slots and alignments.

#include <sstream>
#include <string>
#include <vector>

#include "Plain_Object_Type_Prototypes.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Key_Holder.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Object_Type_Services.h"
#include "behaviour_data/Type_Name.h"
#include "behaviour_data/Value_Leaf.h"
#include "behaviour_data/tests/Behaviour_Test.h"
#include "descriptions/Candidate_Object_Descriptions.h"
#include "descriptions/Value_Descriptions.h"
#include "descriptions/tests/Geometry_Description_Test.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace description_test;
using behaviour_test::Printed;

// Gives the description's VALUE, itself computed.
Ov_Value value_compute(Ov_Object& description, Evaluation_Environment& environment)
{
    return evaluate_description(environment, description.Get(Ov_VALUE));
}
Compute_Method::Wrapper value_compute_wrapper(value_compute, "test value compute");

class Describing_Test : public Geometry_Description_Test {
protected:
    // A description in the behaviour that yields the value, found by the searches.
    Ov_Object Giving(const char* name, const Ov_Value& value)
    {
        Ov_Object description = Description_Command.Create(name);
        description.Set(COMPUTE_METHOD, Ov_Value(&value_compute_wrapper))
            .Set(AVAILABLE_TYPES, List_Value({Ov_Value(OBJECT)}))
            .Set(DESCRIPTION_SLOTS, List_Value({}))
            .Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
        return description;
    }
    // The Context searches the behaviour made of these descriptions.
    void Behaviour_Of(std::initializer_list<Ov_Value> descriptions)
    {
        context = Context(Ov_Object(), List_Value(descriptions), layer);
        context.Set_Extra_Object(drawing);
    }

    Describe_Arguments Arguments(const Ov_Value& value, std::initializer_list<Ov_Value> highlighted,
                                 std::int32_t mode = Describe_Learning, bool candidate_mode = false)
    {
        return Describe_Arguments(context, value, Ov_Value_List(List_Value(highlighted)),
                                  Ov_Value_List::New_Empty_List(), candidate_mode, leaves, mode);
    }
    // What describe_value gives, with the standard output it wrote.
    Ov_Value Described_As(Describe_Arguments& arguments, std::string* output = nullptr)
    {
        testing::internal::CaptureStdout();
        describe_value(arguments);
        std::string text = testing::internal::GetCapturedStdout();
        if (output)
            *output = text;
        return arguments.result;
    }

    Ov_Object Rectangle(int left, int top, int width, int height)
    {
        return Rectangle_In(drawing, left, top, width, height);
    }
    Ov_Object Tool_Line(int x1, int y1, int x2, int y2)
    {
        Ov_Object line = Line_In(drawing, x1, y1, x2, y2);
        line.Set(Ov_Register_Slot_Name("TOOL_ITEM_VALUE"), 5, Ov_SET_MAY_CREATE);
        return line;
    }
    static std::vector<Ov_Value> Items_Of(const Ov_Value& list)
    {
        std::vector<Ov_Value> items;
        Ov_Value_List walker(list);
        for (walker.Start(); !walker.Past_Last(); walker.Next())
            items.push_back(walker.Get());
        return items;
    }
    static bool Is(const Ov_Value& value, const Ov_Object& kind)
    {
        return Ov_Object::Holds_Type(value) && Is_Instance_Of_Prototype(Ov_Object(value), kind);
    }

    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
};

// An object of a case and the place in the drawing it is tested against.
struct Placed_Case {
    const char* name;
    Ov_Object object;
    Ov_Inter_Location place;
};

// [SECTION] Objects

TEST_F(Describing_Test, ObjectsNothingDescribesAreThemselvesAndGhostsTheirActualObjects)
{
    Ov_Object lone = Rectangle(100, 100, 5, 5);
    Ov_Object ghost = Ghost_Group.Create();
    ghost.Set(ACTUAL_OBJECT, Ov_Value_Of(lone), Ov_SET_MAY_CREATE);
    Ov_Object other_drawing = Drawing_Group.Create();
    for (auto [given, expected] : {std::pair{lone, lone}, {ghost, lone}, {other_drawing, other_drawing}}) {
        Describe_Arguments arguments = Arguments(Ov_Value_Of(given), {});
        arguments.found = true;
        EXPECT_EQ(Described_As(arguments), Ov_Value_Of(expected));
        EXPECT_FALSE(arguments.found);
    }
    EXPECT_FALSE(leaves.Is_Valid());
    ghost.Destroy();
    other_drawing.Destroy();
}

TEST_F(Describing_Test, TheShownCardOfAHighlightedDeckIsItsTopCard)
{
    Make_Card_Prototypes();
    Ov_Object deck = Deck_Proto.Create();
    drawing.Add_Part(deck);
    Ov_Object book(deck.Get(FLIP_BOOK));
    for (int i = 0; i < 3; ++i)
        book.Add_Part(Ov_Rectangle.Create());
    Ov_Object card(Ov_Value_List(book.Get(Ov_FLIP_BOOK_PARTS)).Get_Nth(1));
    deck.Set(Ov_VALUE, 1);

    Describe_Arguments arguments = Arguments(Ov_Value_Of(card), {Ov_Value_Of(deck)});
    Ov_Value found = Described_As(arguments);
    EXPECT_TRUE(arguments.found);
    // The top cards of decks are a list: a selection picks the card, the last one, learning nothing.
    ASSERT_TRUE(Is(found, Select_Command));
    Ov_Object top_card(Ov_Object(found).Get(ACTIONS));
    EXPECT_TRUE(Is_Instance_Of_Prototype(top_card, Top_Card_Command));
    EXPECT_EQ(top_card.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(deck));
    EXPECT_EQ(Printed(Ov_Object(found).Get(EXAMPLES)), Printed(Examples(1)));
    EXPECT_FALSE(Ov_Value_List(Ov_Object(found).Get(PREDICATES)).Is_Valid());
    ASSERT_EQ(leaves.Length(), 1);
    Object_Leaf leaf(leaves.Get_First());
    EXPECT_EQ(leaf.Action_Object(), top_card);
    EXPECT_EQ(leaf.Get_Object(), deck);

    // An index outside the cards shows none: the card is then only a part of the deck.
    deck.Set(Ov_VALUE, 7);
    EXPECT_FALSE(is_top_card_of(context, deck, card));
    Describe_Arguments outside = Arguments(Ov_Value_Of(card), {Ov_Value_Of(deck)});
    Described_As(outside);
    ASSERT_TRUE(Is(outside.result, Select_Command));
    EXPECT_TRUE(Is(Ov_Object(outside.result).Get(ACTIONS), In_Group_Command));
    Card_View.Destroy();
    Card_View = Ov_Object();
    Card.Destroy();
    Card = Ov_Object();
}

TEST_F(Describing_Test, ALineJoinedEndToEndToAChainOfLinesIsDescribedByTheChain)
{
    Ov_Object third = Tool_Line(0, 0, 10, 0);
    Ov_Object highlighted = Tool_Line(10, 0, 20, 0);
    Ov_Object object = Tool_Line(20, 0, 30, 0);
    Describe_Arguments arguments = Arguments(Ov_Value_Of(object), {Ov_Value_Of(highlighted), Ov_Value_Of(third)});
    std::string output;
    Ov_Value found = Described_As(arguments, &output);
    ASSERT_TRUE(Is(found, Chain_Command) || Is(found, Select_Command)) << Printed(found) << output;
    Ov_Object chain = Is(found, Chain_Command) ? Ov_Object(found) : Ov_Object(Ov_Object(found).Get(ACTIONS));
    EXPECT_EQ(Printed(chain.Get(Ov_PATH_LENGTH)), "2");
    Ov_Object guide(chain.Get(GUIDE_OBJECT));
    EXPECT_EQ(guide.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(third));
    ASSERT_EQ(leaves.Length(), 2);
    EXPECT_EQ(Object_Leaf(leaves.Get_First()).Get_Object(), third);
    EXPECT_EQ(Printed(Value_Leaf(leaves.Get_Nth(1)).Get_Value()), "2");
}

TEST_F(Describing_Test, ASourceYieldingAListEndingWithTheObjectGetsASelection)
{
    Ov_Object object = Rectangle(100, 100, 5, 5);
    Ov_Object other = Rectangle(200, 100, 5, 5);
    Ov_Object source = Giving("both", List_Value({Ov_Value_Of(other), Ov_Value_Of(object)}));
    Behaviour_Of({Ov_Value_Of(source)});
    Describe_Arguments arguments = Arguments(Ov_Value_Of(object), {});
    Ov_Value found = Described_As(arguments);
    EXPECT_TRUE(arguments.found);
    ASSERT_TRUE(Is(found, Select_Command)) << Printed(found);
    Ov_Object selection(found);
    EXPECT_EQ(selection.Get(ACTIONS), Ov_Value_Of(source));
    EXPECT_EQ(Printed(selection.Get(EXAMPLES)), Printed(Examples(1)));
    EXPECT_FALSE(Ov_Value_List(selection.Get(PREDICATES)).Is_Valid());
    EXPECT_EQ(Printed(selection.Get(PICK_ONE)), Printed(Ov_Value(true)));
    source.Destroy();
}

TEST_F(Describing_Test, ADescriptionYieldingNoObjectIsAFailure)
{
    // The object was in a highlighted group when the event happened; the group has no
    // parts any more, so its membership yields an empty list.
    Ov_Object group = Ov_Resize_Parts_Group.Create();
    drawing.Add_Part(group);
    Ov_Object object = Rectangle(100, 100, 5, 5);
    layer.Set_Slot(object, Ov_OWNER, Ov_Value_Of(group));
    Describe_Arguments arguments = Arguments(Ov_Value_Of(object), {Ov_Value_Of(group)});
    std::string output;
    EXPECT_EQ(Described_As(arguments, &output), Ov_Value_Of(object));
    EXPECT_FALSE(arguments.found);
    EXPECT_EQ(output, "*** Object Description Failure ***\n");
}

// [SECTION] Numbers and other values

TEST_F(Describing_Test, NumbersAreTheNearestSlotPlusAConstant)
{
    Ov_Object object = Rectangle(7, 100, 5, 5);
    object.Set(VALUE_SLOTS, List_Value({Ov_Value(Key_Holder("LEFT", Ov_LEFT).To_Wrapper())}), Ov_SET_MAY_CREATE);
    struct Case {
        int number;
        std::int32_t mode;
        const char* alternatives;  // the kinds and values of each alternative's terms
        bool found;
    } cases[] = {
        {7, Describe_Learning, "[7] [fetch]", true},
        {10, Describe_Learning, "[10] [3 fetch]", true},
        {10, Describe_Automatic, "[10]", false},
        {7, Describe_Automatic, "[7] [fetch]", true},
    };
    for (const Case& a_case : cases) {
        leaves = Ov_Value_List::New_Empty_List();
        Describe_Arguments arguments = Arguments(a_case.number, {Ov_Value_Of(object)}, a_case.mode);
        Ov_Value found = Described_As(arguments);
        ASSERT_TRUE(Is(found, Add_Command));
        std::string alternatives;
        for (const Ov_Value& alternative : Items_Of(Ov_Object(found).Get(ALL_ACTIONS))) {
            alternatives += alternatives.empty() ? "[" : " [";
            std::string terms;
            for (const Ov_Value& term : Items_Of(alternative)) {
                Ov_Value held = Ov_Object(term).Get(Ov_VALUE);
                terms += terms.empty() ? "" : " ";
                terms += Is(held, Fetch_Command) ? "fetch" : Printed(held);
            }
            alternatives += terms + "]";
        }
        EXPECT_EQ(alternatives, a_case.alternatives) << a_case.number;
        EXPECT_EQ(arguments.found, a_case.found) << a_case.number;
        EXPECT_EQ(leaves.Length(), a_case.found ? 1 : 0);
    }
}

// A sum computes its first alternative, the constant alone: a number found near a slot is
// kept for later demonstrations to compare, and computed from the slot only once one of them
// shows it from another value.
TEST_F(Describing_Test, ANumberFoundNearASlotStillComputesTheConstant)
{
    Ov_Object object = Rectangle(7, 100, 5, 5);
    object.Set(VALUE_SLOTS, List_Value({Ov_Value(Key_Holder("LEFT", Ov_LEFT).To_Wrapper())}), Ov_SET_MAY_CREATE);
    Describe_Arguments answer = Arguments(10, {Ov_Value_Of(object)});
    Ov_Value sum = Described_As(answer);
    ASSERT_TRUE(Is(sum, Add_Command));
    EXPECT_TRUE(answer.found);
    EXPECT_EQ(context.Compute(sum), Ov_Value(10));
    object.Set(Ov_LEFT, 20);
    EXPECT_EQ(context.Compute(sum), Ov_Value(10));
}

TEST_F(Describing_Test, OtherValuesAreAnEqualSlotOrThemselves)
{
    Ov_Object object = Rectangle(7, 100, 5, 5);
    object.Set(VALUE_SLOTS, List_Value({Ov_Value(Key_Holder("LABEL", Ov_LABEL).To_Wrapper())}), Ov_SET_MAY_CREATE);
    object.Set(Ov_LABEL, Ov_Value("seven"), Ov_SET_MAY_CREATE);

    Describe_Arguments equal = Arguments(Ov_Value("seven"), {Ov_Value_Of(object)});
    Ov_Value found = Described_As(equal);
    ASSERT_TRUE(Is(found, Fetch_Command));
    EXPECT_EQ(Ov_Object(found).Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(object));
    EXPECT_TRUE(equal.found);
    EXPECT_EQ(leaves.Length(), 1);

    Describe_Arguments unequal = Arguments(Ov_Value("eight"), {Ov_Value_Of(object)});
    EXPECT_EQ(Printed(Described_As(unequal)), Printed(Ov_Value("eight")));
    EXPECT_FALSE(unequal.found);

    // Replacing, true and false describe themselves.
    object.Set(Ov_LABEL, Ov_Value(true));
    Describe_Arguments flag = Arguments(Ov_Value(true), {Ov_Value_Of(object)}, Describe_Replacing);
    flag.found = true;
    EXPECT_EQ(Described_As(flag), Ov_Value(true));
    EXPECT_FALSE(flag.found);
}

// [SECTION] Locations

TEST_F(Describing_Test, ALocationFixedByAlignmentsIsFoundAndOneLessFixedIsNot)
{
    Ov_Value demonstrated = Ov_Value_Of(Ov_Inter_Location(false, drawing, 10, 10, 20, 20));
    Ov_Object same_box = Rectangle(10, 10, 20, 20);
    Describe_Arguments fixed = Arguments(demonstrated, {Ov_Value_Of(same_box)});
    Ov_Value found = Described_As(fixed);
    EXPECT_TRUE(fixed.found) << Printed(found);
    EXPECT_EQ(Ov_Value_List(found).Length(), 1);
    EXPECT_EQ(leaves.Length(), 1);

    leaves = Ov_Value_List::New_Empty_List();
    same_box.Set(Ov_TOP, 300).Set(Ov_WIDTH, 7).Set(Ov_HEIGHT, 3);
    Describe_Arguments loose = Arguments(demonstrated, {Ov_Value_Of(same_box)});
    found = Described_As(loose);
    EXPECT_FALSE(loose.found);
    Ov_Value_List connects(found);
    ASSERT_EQ(connects.Length(), 2) << Printed(found);
    Connect nothing_fixed(connects.Get_Nth(1));
    EXPECT_EQ(Printed(nothing_fixed.Get_Guide_Points()), Printed(Names({NOT_LEFT, NOT_WIDTH, NOT_TOP, NOT_HEIGHT})));
    EXPECT_EQ(Printed(nothing_fixed.Get_Object_Points()), Printed(Names({NOT_LEFT, NOT_WIDTH, NOT_TOP, NOT_HEIGHT})));
}

// What a highlighted object lines up with is read in the drawing's coordinates, as the
// demonstrated place is: a box inside a group, a deck by its flip book, a reverse marker as
// its line taken backwards. Each fixes the whole place by itself.
TEST_F(Describing_Test, HighlightedObjectsOfOtherOwnersLineUpWithAPlaceInTheDrawing)
{
    Ov_Object group = Group_In(drawing, 100, 100, 80, 80);
    Ov_Object box = Rectangle_In(group, 10, 10, 20, 20);
    Ov_Object deck = Deck_Proto.Create();
    deck.Set(Ov_LEFT, 300).Set(Ov_TOP, 50).Set(Ov_WIDTH, 60).Set(Ov_HEIGHT, 70);
    drawing.Add_Part(deck);
    Ov_Object(deck.Get(FLIP_BOOK)).Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 40);
    Ov_Object backwards = Tool_Line(50, 30, 10, 10);
    const Placed_Case cases[] = {
        {"a box in a group", box, Ov_Inter_Location(false, drawing, 110, 110, 20, 20)},
        {"a deck", deck, Ov_Inter_Location(false, drawing, 305, 56, 30, 40)},
        {"a reverse marker", reverse_marker_of(backwards), Ov_Inter_Location(true, drawing, 10, 10, 50, 30)},
    };
    for (const Placed_Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaves = Ov_Value_List::New_Empty_List();
        Describe_Arguments arguments = Arguments(Ov_Value(c.place.To_Wrapper()), {Ov_Value_Of(c.object)});
        std::string output;
        Ov_Value found = Described_As(arguments, &output);
        EXPECT_TRUE(arguments.found) << Printed(found) << output;
        ASSERT_EQ(Ov_Value_List(found).Length(), 1) << Printed(found);
        Connect alignment(Ov_Value_List(found).Get_First());
        EXPECT_EQ(alignment.Get_Guide(), Ov_Value_Of(c.object));
        EXPECT_EQ(leaves.Length(), 1);
        EXPECT_EQ(output, "");
    }
}

// [SECTION] Lists of objects

TEST_F(Describing_Test, ListsAreCoveredByTheSourcesWithFewestExtrasThenMostCover)
{
    Ov_Object a = Rectangle(100, 100, 5, 5), b = Rectangle(200, 100, 5, 5), c = Rectangle(300, 100, 5, 5);
    Ov_Object d = Rectangle(400, 100, 5, 5);
    Ov_Object exactly = Giving("exactly", List_Value({Ov_Value_Of(a), Ov_Value_Of(b)}));
    Ov_Object more = Giving("more", List_Value({Ov_Value_Of(a), Ov_Value_Of(b), Ov_Value_Of(c)}));
    Ov_Object most = Giving("most", List_Value({Ov_Value_Of(a), Ov_Value_Of(b), Ov_Value_Of(c), Ov_Value_Of(d)}));
    Ov_Object fewer = Giving("fewer", List_Value({Ov_Value_Of(a)}));
    Ov_Value list = List_Value({Ov_Value_Of(a), Ov_Value_Of(b)});

    Behaviour_Of({Ov_Value_Of(more), Ov_Value_Of(exactly), Ov_Value_Of(fewer)});
    Describe_Arguments alone = Arguments(list, {});
    EXPECT_EQ(Described_As(alone), Ov_Value_Of(exactly));
    EXPECT_TRUE(alone.found);

    // One extra object: the source is chosen and a selection learns to leave the extra out.
    Behaviour_Of({Ov_Value_Of(most), Ov_Value_Of(more)});
    Describe_Arguments extra = Arguments(list, {});
    std::string output;
    Ov_Value found = Described_As(extra, &output);
    ASSERT_TRUE(Is(found, Select_Command)) << Printed(found);
    EXPECT_EQ(Ov_Object(found).Get(ACTIONS), Ov_Value_Of(more));
    EXPECT_EQ(Printed(Ov_Object(found).Get(PICK_ONE)), Printed(Ov_Value(false)));
    Examples examples(Ov_Object(found).Get(EXAMPLES));
    EXPECT_TRUE(examples.Has_Branch(0));
    EXPECT_NE(output.find("new selector examples "), std::string::npos);

    for (Ov_Object* doomed : {&exactly, &more, &most, &fewer})
        doomed->Destroy();
}

TEST_F(Describing_Test, WhatNoSourceCoversIsAConstantList)
{
    Ov_Object a = Rectangle(100, 100, 5, 5), b = Rectangle(200, 100, 5, 5);
    Ov_Value list = List_Value({Ov_Value_Of(a), Ov_Value_Of(b)});
    Describe_Arguments constant = Arguments(list, {});
    EXPECT_EQ(Printed(Described_As(constant)), Printed(list));
    EXPECT_FALSE(constant.found);

    // The highlighted guide touches a only: its connection covers a, and b stays constant.
    Ov_Object guide = Rectangle(105, 100, 5, 5);
    Describe_Arguments connected = Arguments(list, {Ov_Value_Of(guide)});
    Ov_Value found = Described_As(connected);
    EXPECT_TRUE(connected.found);
    ASSERT_TRUE(Is(found, Select_Command)) << Printed(found);
    Ov_Value_List chosen(Ov_Object(found).Get(ACTIONS));
    ASSERT_EQ(chosen.Length(), 2);
    EXPECT_TRUE(Is(chosen.Get_First(), Connect_Command));
    EXPECT_EQ(Ov_Object(chosen.Get_First()).Get(GUIDE_OBJECT), Ov_Value_Of(guide));
    EXPECT_EQ(Printed(chosen.Get_Nth(1)), Printed(List_Value({Ov_Value_Of(b)})));
    EXPECT_EQ(leaves.Length(), 1);
}

}  // namespace

namespace {

// [SECTION] Reference objects

// A reference of another owner is found where the drawing shows it: a box inside a group
// beside the place, and an event arrow, which its holder keeps outside the drawing, over it.
// A destroyed candidate is passed over without a word.
TEST_F(Describing_Test, AReferenceIsFoundWhereTheDrawingShowsItWhateverItsOwner)
{
    Ov_Object group = Group_In(drawing, 100, 100, 80, 80);
    Ov_Object box = Rectangle_In(group, 0, 0, 20, 20);
    Ov_Object holder = Group_In(drawing, 0, 0, 10, 10);
    holder.Add(WINDOW_GROUP, drawing);
    Ov_Object arrow = Arrow_Proto.Create();
    arrow.Set(Ov_LEFT, 410).Set(Ov_TOP, 415).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
    holder.Add_Part(arrow);
    Ov_Object gone = Rectangle(120, 100, 20, 20);
    Ov_Value gone_value = Ov_Value_Of(gone);
    gone.Destroy();
    const Placed_Case cases[] = {
        {"a box in a group", box, Ov_Inter_Location(false, drawing, 120, 100, 20, 20)},
        {"an event arrow in its holder", arrow, Ov_Inter_Location(false, drawing, 400, 400, 40, 40)},
    };
    for (const Placed_Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        Reference_Object found =
            find_reference_object(context, c.place, Ov_Value_List(List_Value({gone_value, Ov_Value_Of(c.object)})));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(found.object, c.object);
        EXPECT_TRUE(found.reference_points.Is_Valid());
    }
    arrow.Destroy();
}

// Objects that one group or deck holds lie on each other where the drawing shows them, which
// says nothing about either: they are related, as the group is, and a card under the shown
// one is described as a card of the deck, not by the card on it.
TEST_F(Describing_Test, ObjectsOfOneGroupOrDeckAreNoReferenceForEachOther)
{
    Ov_Object group = Group_In(drawing, 100, 100, 80, 80, Ov_Resize_Parts_Group);
    Ov_Object inside = Rectangle_In(group, 0, 0, 20, 20);
    Ov_Object beside_inside = Rectangle_In(group, 20, 0, 20, 20);
    Ov_Object beside_outside = Rectangle(100, 120, 20, 20);
    Ov_Value_List candidates(List_Value({Ov_Value_Of(beside_inside), Ov_Value_Of(beside_outside), Ov_Value_Of(group)}));
    Ov_Value_List moved = Ov_Value_List::New_Empty_List();
    move_related_candidates(context, inside, candidates, moved);
    EXPECT_EQ(Printed(candidates), Printed(List_Value({Ov_Value_Of(beside_outside)})));
    EXPECT_EQ(Printed(moved), Printed(List_Value({Ov_Value_Of(beside_inside), Ov_Value_Of(group)})));

    Make_Card_Prototypes();
    Ov_Object deck = Deck_Proto.Create();
    drawing.Add_Part(deck);
    Ov_Object book(deck.Get(FLIP_BOOK));
    for (int i = 0; i < 2; ++i)
        Rectangle_In(book, 0, 0, 30, 40);
    Ov_Value_List cards(book.Get(Ov_FLIP_BOOK_PARTS));
    deck.Set(Ov_VALUE, 0);
    Describe_Arguments arguments = Arguments(cards.Get_Nth(1), {cards.Get_Nth(0), Ov_Value_Of(deck)});
    Ov_Value found = Described_As(arguments);
    ASSERT_TRUE(Is(found, Select_Command)) << Printed(found);
    EXPECT_TRUE(Is(Ov_Object(found).Get(ACTIONS), In_Group_Command)) << Printed(Ov_Object(found).Get(ACTIONS));
    Card_View.Destroy();
    Card_View = Ov_Object();
    Card.Destroy();
    Card = Ov_Object();
}

// [SECTION] Candidate objects

TEST_F(Describing_Test, CandidateObjectsAreTheirSelectionsTheirConnectionsOrThemselves)
{
    Ov_Object selected = Rectangle(100, 100, 5, 5);
    Ov_Object lone = Rectangle(300, 300, 5, 5);
    Ov_Object shown_by_ghost = Rectangle(700, 300, 5, 5);
    Ov_Object subject = Rectangle(500, 500, 5, 5);
    Ov_Object touching = Rectangle(505, 500, 5, 5);
    Ov_Object ghost = Ghost_Group.Create();
    ghost.Set(ACTUAL_OBJECT, Ov_Value_Of(shown_by_ghost), Ov_SET_MAY_CREATE);
    Ov_Object selection = Select_Command.Create("selection");
    selection.Set(COMPUTE_METHOD, Ov_Value(&value_compute_wrapper))
        .Set(AVAILABLE_TYPES, List_Value({Ov_Value(OBJECT)}))
        .Set(DESCRIPTION_SLOTS, List_Value({}))
        .Set(Ov_VALUE, Ov_Value_Of(selected), Ov_SET_MAY_CREATE);
    Behaviour_Of({Ov_Value_Of(selection)});

    Ov_Value_List objects = Ov_Value_List(
        List_Value({Ov_Value_Of(selected), Ov_Value_Of(lone), Ov_Value_Of(ghost), Ov_Value_Of(drawing), Ov_Value_Of(touching)}));
    Ov_Value_List descriptions =
        describe_candidate_objects(context, objects, Ov_Value_List(List_Value({Ov_Value_Of(subject)})), leaves);
    ASSERT_EQ(descriptions.Length(), 5);
    EXPECT_EQ(descriptions.Get_Nth(0), Ov_Value_Of(selection));
    EXPECT_EQ(descriptions.Get_Nth(1), Ov_Value_Of(lone));
    EXPECT_EQ(descriptions.Get_Nth(2), Ov_Value_Of(shown_by_ghost));
    EXPECT_EQ(descriptions.Get_Nth(3), Ov_Value_Of(drawing));
    // Reached through the subject it touches: a selection of several among what touches it.
    Ov_Value reached = descriptions.Get_Nth(4);
    ASSERT_TRUE(Is(reached, Select_Command)) << Printed(reached);
    EXPECT_TRUE(Is(Ov_Object(reached).Get(ACTIONS), Connect_Command));
    EXPECT_EQ(Printed(Ov_Object(reached).Get(PICK_ONE)), Printed(Ov_Value(false)));
    EXPECT_EQ(find_related_object(context, touching, touching, Ov_Value_List(List_Value({Ov_Value_Of(subject)})),
                                  objects),
              subject);
    EXPECT_FALSE(find_related_object(context, lone, lone, Ov_Value_List(List_Value({Ov_Value_Of(subject)})), objects)
                     .Is_Valid());
    // Every description is noted in the Context.
    EXPECT_TRUE(context.Noted_Values().Find(Ov_Value_Of(selection)));
    selection.Destroy();
    ghost.Destroy();
}

}  // namespace

namespace {

// A row of touching objects: each is reached through its neighbour, whose own description
// is learnt inside the selection that picks the first, and so on down the row; the first
// selection counts the selections of the objects beyond its neighbour. With each object
// described once per step the row is described in time that grows gently with its length.
TEST_F(Describing_Test, ARowOfTouchingObjectsIsDescribedThroughItsNeighboursBeyondOneLevel)
{
    constexpr int count = 7;
    std::vector<Ov_Value> row;
    for (int i = 0; i < count; ++i)
        row.push_back(Ov_Value_Of(Rectangle(100 + 10 * i, 100, 10, 10)));
    Ov_Value_List objects = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : row)
        objects.Add(item);
    testing::internal::CaptureStdout();
    Ov_Value_List descriptions =
        describe_candidate_objects(context, objects, Ov_Value_List::New_Empty_List(), leaves);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(descriptions.Length(), count);
    std::vector<Ov_Value> described = Items_Of(Ov_Value(descriptions.To_Wrapper()));
    for (const Ov_Value& description : described)
        ASSERT_TRUE(Is(description, Select_Command)) << Printed(description);
    // The first selection counts what others are described by, beyond the first level.
    int counted = 0;
    for (const Ov_Value& predicate : Items_Of(Ov_Object(described[0]).Get(PREDICATES))) {
        if (!Is(predicate, Number_Test_Comand))
            continue;
        ++counted;
        EXPECT_TRUE(Is(Ov_Object(predicate).Get(Ov_VALUE_1), Select_Command)) << Printed(predicate);
    }
    EXPECT_GT(counted, 0) << Printed(described[0]);
}

TEST_F(Describing_Test, AConnectionYieldingNothingEndsTheCover)
{
    // Objects in no drawing: the guide touches a, but its connection has nowhere to search.
    Ov_Object a = Ov_Rectangle.Create(), b = Ov_Rectangle.Create(), guide = Ov_Rectangle.Create();
    a.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 5).Set(Ov_HEIGHT, 5);
    b.Set(Ov_LEFT, 50).Set(Ov_TOP, 0).Set(Ov_WIDTH, 5).Set(Ov_HEIGHT, 5);
    guide.Set(Ov_LEFT, 5).Set(Ov_TOP, 0).Set(Ov_WIDTH, 5).Set(Ov_HEIGHT, 5);
    Ov_Value list = List_Value({Ov_Value_Of(a), Ov_Value_Of(b)});
    Describe_Arguments arguments = Arguments(list, {Ov_Value_Of(guide)});
    Ov_Value found = Described_As(arguments);
    ASSERT_TRUE(Is(found, Select_Command)) << Printed(found);
    Ov_Value_List chosen(Ov_Object(found).Get(ACTIONS));
    ASSERT_EQ(chosen.Length(), 2);
    EXPECT_TRUE(Is(chosen.Get_First(), Connect_Command));
    EXPECT_FALSE(context.Compute(chosen.Get_First()).Has_Value());
    EXPECT_EQ(Printed(chosen.Get_Nth(1)), Printed(list));
    for (Ov_Object* doomed : {&a, &b, &guide})
        doomed->Destroy();
}

}  // namespace
