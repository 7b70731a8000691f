// Cards: what a face shows of its card view and where, the size that follows the visible
// region, live instances stacked in the view's order, a view of its own for every new or
// copied card with the behaviour dialog's marks carried over, and the background of a guide
// card outside any window.

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Deck_Test.h"
#include "editor/Editor_Prototypes.h"
#include "interactors/Ov_Inter_Location.h"
#include "graphics/Ov_Formula_Makers.h"
#include "object_types/types/Card_Formulas.h"
#include "objects/Ov_Lenient_Reads.h"

using namespace deck_test;

namespace {

class Card_Test : public Deck_Test {
protected:
    Card_Test()
    {
        proto = Card.Create("card proto");
        proto.Set(Ov_OPERATES_ON, Card_View.Create("card proto view"));
        made.push_back(proto);
        made.push_back(Ov_Object(proto.Get(Ov_OPERATES_ON)));
        card = proto.Create("card");
        card.Set(Ov_LEFT, 5).Set(Ov_TOP, 7);
        drawing.Add_Part(card);
    }
    Ov_Object View() const { return card.Get_Object(Ov_OPERATES_ON); }
    Ov_Object Region() const { return View().Get_Object(VIEW_LOCATION); }
    Ov_Object Contents() const { return card.Get_Object(VIEWER).Get_Object(VIEWER); }
    Ov_Object Rectangle_In_View(const char* name, int left, int top, int width, int height)
    {
        Ov_Object rectangle = Ov_Rectangle.Create(name);
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        View().Add_Part(rectangle);
        return rectangle;
    }
    Ov_Object Line_In_View(const char* name, int x1, int y1, int x2, int y2)
    {
        Ov_Object line = Ov_Line.Create(name);
        line.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
        View().Add_Part(line);
        return line;
    }
    // The names of the prototypes of the face's instances, in stacking order.
    Names Face() const
    {
        Names names;
        for (Ov_Value_List parts(Contents().Get(Ov_GRAPHICAL_PARTS)); names.size() < size_t(parts.Length());) {
            Ov_Object instance(parts.Get_Nth(int(names.size())));
            EXPECT_TRUE(bool(instance.Get(VIEWER_OBJECT)));
            names.push_back(instance.Get_Prototype().Get_Name());
        }
        return names;
    }

    Ov_Object proto, card;
};

TEST_F(Card_Test, AFaceShowsWhatOverlapsTheRegionWithTheNearEdgeTouching)
{
    ASSERT_EQ(Ov_Inter_Location(Region()), Ov_Inter_Location(false, View(), 20, 20, 100, 150));
    Rectangle_In_View("touching on the left", 0, 30, 20, 10);
    Rectangle_In_View("inside the right edge", 119, 30, 5, 5);
    Rectangle_In_View("at the right edge", 120, 30, 10, 10);
    Rectangle_In_View("at the bottom edge", 30, 170, 10, 10);
    Line_In_View("crossing line", 130, 10, 10, 40);
    Line_In_View("line left of it", 0, 0, 19, 200);
    Ov_Object region = Visible_Region.Create("another region");
    region.Set(Ov_LEFT, 30).Set(Ov_TOP, 30).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
    View().Add_Part(region);
    EXPECT_EQ(Names_In(card.Get(CONTENTS)), (Names{"touching on the left", "inside the right edge", "crossing line"}));
    EXPECT_EQ(Face(), (Names{"touching on the left", "inside the right edge", "crossing line"}));

    Ov_Object alone = Card.Create("alone");
    Ov_Object shown = Ov_Rectangle.Create("shown alone");
    shown.Set(Ov_LEFT, 30).Set(Ov_TOP, 40).Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
    drawing.Add_Part(shown);
    alone.Set(Ov_OPERATES_ON, shown);
    drawing.Add_Part(alone);
    EXPECT_EQ(Names_In(alone.Get(CONTENTS)), (Names{"shown alone"}));

    Ov_Object blank = Card.Create("blank");
    drawing.Add_Part(blank);
    EXPECT_EQ(Names_In(blank.Get(CONTENTS)), Names{}) << "a card that operates on nothing shows nothing";
    EXPECT_EQ(int(blank.Get(Ov_WIDTH)), 0);
}

TEST_F(Card_Test, TheCardTakesTheRegionsSizeAndItsCornerAtTheOrigin)
{
    EXPECT_EQ(int(card.Get(Ov_WIDTH)), 100);
    EXPECT_EQ(int(card.Get(Ov_HEIGHT)), 150);
    Region().Set(Ov_LEFT, 40).Set(Ov_TOP, 60).Set(Ov_WIDTH, 80).Set(Ov_HEIGHT, 50);
    EXPECT_EQ(int(card.Get(Ov_WIDTH)), 80);
    EXPECT_EQ(int(card.Get(Ov_HEIGHT)), 50);
    EXPECT_EQ(int(Contents().Get(Ov_LEFT)), -40);
    EXPECT_EQ(int(Contents().Get(Ov_TOP)), -60);
}

// A document may put the region, or what the view holds, at either end of the int range: the
// face's contents go to the negative of the region's corner as far as the range reaches, and
// what overlaps the region is found without overflowing its far edges.
TEST_F(Card_Test, ARegionOrAnObjectAtTheEndsOfTheRangeIsShownWithoutOverflow)
{
    constexpr int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
    Region().Set(Ov_LEFT, Min).Set(Ov_TOP, Min);
    EXPECT_EQ(int(Contents().Get(Ov_LEFT)), Max);
    EXPECT_EQ(int(Contents().Get(Ov_TOP)), Max);

    Region().Set(Ov_LEFT, Max - 50).Set(Ov_TOP, 20);
    Rectangle_In_View("reaching past the far end", Max - 10, 30, Max, 10);
    Rectangle_In_View("left of the region", Max - 100, 30, 10, 10);
    EXPECT_EQ(Face(), (Names{"reaching past the far end"}));
}

TEST_F(Card_Test, TheFaceFollowsTheViewInItsOrderAndAsObjectsMove)
{
    Ov_Object low = Rectangle_In_View("low", 30, 30, 10, 10);
    Rectangle_In_View("high", 50, 30, 10, 10);
    EXPECT_EQ(Face(), (Names{"low", "high"}));
    Ov_To_Top(low);
    EXPECT_EQ(Face(), (Names{"high", "low"}));

    low.Set(Ov_LEFT, 60);
    Ov_Object instance(Ov_Value_List(Contents().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1));
    EXPECT_EQ(int(instance.Get(Ov_LEFT)), 60) << "the face's instance moves with its object";
    low.Set(Ov_LEFT, 300);
    EXPECT_EQ(Face(), (Names{"high"})) << "out of the region, off the face";
    EXPECT_FALSE(instance.Get_Owner().Is_Valid());
    low.Set(Ov_LEFT, 30);
    EXPECT_EQ(Face(), (Names{"high", "low"}));
    EXPECT_FALSE(instance.Is_Valid()) << "the instance that left is gone for good";
}

// A face's instance shows the size its object has, also once that size is the object's own: a
// size written over the object's formula (a behaviour's move does so) would leave the
// instance's copy of that formula behind, computing a size of its own from then on.
TEST_F(Card_Test, AFacesInstanceTakesTheSizeWrittenOverItsObjectsFormula)
{
    Ov_Object square = Rectangle_In_View("square", 30, 30, 10, 20);
    square.Set(Ov_WIDTH, Ov_Same_As(Ov_HEIGHT));
    ASSERT_EQ(Face(), (Names{"square"}));
    Ov_Object instance(Ov_Value_List(Contents().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(0));
    EXPECT_EQ(int(instance.Get(Ov_WIDTH)), 20);
    square.Set(Ov_WIDTH, 50);
    square.Set(Ov_HEIGHT, 40);
    EXPECT_EQ(int(instance.Get(Ov_WIDTH)), 50);
    EXPECT_EQ(int(instance.Get(Ov_HEIGHT)), 40);
}

// A face's instance gets its object's parts when it is made, and only then: a group of the
// view that gains, restacks or loses a part at any depth afterwards is shown by a new
// instance, the one instance of it on the face, while the instance of an object that did not
// change stays.
TEST_F(Card_Test, AFaceShowsAGroupWhosePartsChangedByANewInstanceAndKeepsTheOthers)
{
    const auto group_of = [](const char* name, int left, int top, std::vector<Ov_Object> parts) {
        Ov_Object group = Ov_Group.Create(name);
        group.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 40);
        for (const Ov_Object& part : parts)
            group.Add_Part(part);
        return group;
    };
    const auto rectangle = [](const char* name) {
        Ov_Object made = Ov_Rectangle.Create(name);
        made.Set(Ov_WIDTH, 10).Set(Ov_HEIGHT, 10);
        return made;
    };
    // The objects at any depth, each named with its depth; for the face, by their prototypes,
    // and only what is on it.
    const std::function<void(Names&, const Ov_Value&, bool, int)> describe = [&](Names& names, const Ov_Value& parts,
                                                                                  bool on_face, int depth) {
        for (const Ov_Object& part : Ov_Objects_In(parts)) {
            const Ov_Object named = on_face ? part.Get_Prototype() : part;
            names.push_back(std::to_string(depth) + " " + (named.Get_Name() ? named.Get_Name() : "?"));
            if (on_face && depth == 0 && !(part.Get_Owner() == Contents()))
                names.back() += " off the face";
            describe(names, part.Get(Ov_GRAPHICAL_PARTS, Ov_GET_ERROR_VALUE), on_face, depth + 1);
        }
    };
    const auto face = [&] {
        Names names;
        describe(names, Contents().Get(Ov_GRAPHICAL_PARTS), true, 0);
        return names;
    };
    const auto view = [&] {
        Names names;
        describe(names, card.Get(CONTENTS), false, 0);
        return names;
    };

    Ov_Object a = rectangle("a"), b = rectangle("b");
    Ov_Object inner = group_of("inner", 0, 0, {a});
    View().Add_Part(group_of("outer", 30, 30, {inner}));
    Rectangle_In_View("unchanged", 80, 30, 10, 10);
    ASSERT_EQ(face(), view());
    const Ov_Object unchanged_instance(Ov_Value_List(Contents().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1));

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a part added deep inside", [&] { inner.Add_Part(b); }},
        {"a part restacked", [&] { Ov_To_Bottom(b); }},
        {"a part taken out", [&] { inner.Remove_Part(a); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(face(), view()) << change;
        EXPECT_EQ(Ov_Object(Ov_Value_List(Contents().Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1)), unchanged_instance) << change;
    }
    a.Destroy();
}

TEST_F(Card_Test, EveryNewOrCopiedCardHasAViewOfItsOwn)
{
    Ov_Object other = proto.Create("other");
    made.push_back(other);
    EXPECT_FALSE(View() == other.Get_Object(Ov_OPERATES_ON));
    EXPECT_EQ(View().Get_Object(VIEWER), card);
    EXPECT_EQ(other.Get_Object(Ov_OPERATES_ON).Get_Object(VIEWER), other);
    EXPECT_EQ(Region().Get_Owner(), View()) << "each view its own region";

    Ov_Object r = Rectangle_In_View("r", 30, 30, 10, 10);
    Ov_Object copy = card.Copy("copy");
    made.push_back(copy);
    Ov_Object copied_view = copy.Get_Object(Ov_OPERATES_ON);
    EXPECT_FALSE(copied_view == View());
    EXPECT_EQ(copied_view.Get_Object(VIEWER), copy);
    Ov_Value_List parts(copied_view.Get(Ov_GRAPHICAL_PARTS));
    bool has_copy_of_r = false;
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        has_copy_of_r = has_copy_of_r || Ov_Object(parts.Get()).Get(SOURCE_OF_COPY, Ov_GET_ERROR_VALUE) == Ov_Value(r.To_Wrapper());
    EXPECT_TRUE(has_copy_of_r);
    EXPECT_EQ(Names_In(copy.Get(CONTENTS)).size(), 1u);
}

TEST_F(Card_Test, MarksOnACardFaceCarryOverToCardsMadeFromIt)
{
    Ov_Object control = ROOT.Create("behaviour control");
    made.push_back(control);
    Ov_Object r = Rectangle_In_View("r", 30, 30, 10, 10);
    control.Add(MARKED_CARD_OBJECTS, List_Of({r}));
    View().Set(BEHAVIOR_CONTROL, control);

    Ov_Object made_from = card.Create("made from card");
    made.push_back(made_from);
    Ov_Value_List marked(control.Get(MARKED_CARD_OBJECTS));
    ASSERT_EQ(marked.Length(), 2);
    EXPECT_EQ(Ov_Object(marked.Get_Nth(1)).Get_Prototype(), r);
    EXPECT_EQ(Ov_Object(marked.Get_Nth(1)).Get_Owner(), made_from.Get_Object(Ov_OPERATES_ON));

    Ov_Object copy = card.Copy("copied card");
    made.push_back(copy);
    marked = Ov_Value_List(control.Get(MARKED_CARD_OBJECTS));
    ASSERT_EQ(marked.Length(), 3);
    EXPECT_EQ(Ov_Object(marked.Get_Nth(2)).Get(SOURCE_OF_COPY), Ov_Value(r.To_Wrapper()));
}

TEST_F(Card_Test, AGuideCardDrawsItsBackgroundOnlyInAWindowShowingGuides)
{
    Ov_Object background(Ov_Value_List(card.Get(Ov_GRAPHICAL_PARTS)).Get_First());
    ASSERT_TRUE(background.Is_Instance_Of(Ov_Roundtangle));
    EXPECT_TRUE(bool(background.Get(Ov_VISIBLE)));
    EXPECT_EQ(background.Get(Ov_FILL_STYLE), Ov_Value(Ov_White.To_Wrapper()));
    Region().Set(GUIDE_OBJECT, true).Set(Ov_FILL_STYLE, Ov_Red.To_Wrapper());
    EXPECT_FALSE(bool(background.Get(Ov_VISIBLE))) << "a guide in no window";
    EXPECT_EQ(background.Get(Ov_FILL_STYLE), Ov_Value(Ov_Red.To_Wrapper()));

    Ov_Object window = Ov_Window.Create("card window");
    made.push_back(window);
    drawing.Detach_From_Owner();
    window.Add_Part(drawing);
    EXPECT_FALSE(bool(background.Get(Ov_VISIBLE))) << "a window without a menu bar";
    window.Add(MENUBAR, menubar);
    EXPECT_TRUE(bool(background.Get(Ov_VISIBLE)));
    menubar.Set(GUIDE_OBJECT, false);
    EXPECT_FALSE(bool(background.Get(Ov_VISIBLE)));
    drawing.Detach_From_Owner();
}

}  // namespace
