// The stand-alone page-flip control: it sits below its deck, right-aligned, directly under
// it in stacking order, follows it, leaves with it and comes back with it; one shown on a
// card's face stays put.

#include "Deck_Test.h"

using namespace deck_test;

namespace {

class Page_Flip_Control_Test : public Deck_Test {
protected:
    Page_Flip_Control_Test()
    {
        control = Page_Flip.Create("control");
        control.Set(Ov_OPERATES_ON, deck);
        deck.Set(SATELLITE_OBJECT, control);
        drawing.Add_Part(control);
    }
    // What the drawing's update reads of the control.
    void Settle() const
    {
        control.Get(SATELLITE_REMOVER);
        control.Get(Ov_LEFT);
    }
    int Stack_Index(const Ov_Object& object) const
    {
        Ov_Value_List parts(drawing.Get(Ov_GRAPHICAL_PARTS));
        return parts.Find(object.To_Wrapper()) ? parts.Nth() : -1;
    }

    Ov_Object control;
};

TEST_F(Page_Flip_Control_Test, TheControlSitsRightAlignedBelowItsDeckAndFollowsIt)
{
    Settle();
    int deck_width = int(deck.Get(Ov_WIDTH)), deck_height = int(deck.Get(Ov_HEIGHT));
    EXPECT_EQ(int(control.Get(Ov_LEFT)), 100 + deck_width - int(control.Get(Ov_WIDTH)));
    EXPECT_EQ(int(control.Get(Ov_TOP)), 50 + deck_height + 5);
    EXPECT_EQ(Stack_Index(control) + 1, Stack_Index(deck)) << "directly below the deck";
    EXPECT_TRUE(bool(control.Get(Ov_VISIBLE)));

    deck.Set(Ov_LEFT, 200).Set(Ov_TOP, 80);
    Settle();
    EXPECT_EQ(int(control.Get(Ov_LEFT)), 200 + deck_width - int(control.Get(Ov_WIDTH)));
    EXPECT_EQ(int(control.Get(Ov_TOP)), 80 + deck_height + 5);
}

TEST_F(Page_Flip_Control_Test, TheControlLeavesWithItsDeckAndComesBackWithIt)
{
    Settle();
    deck.Detach_From_Owner();
    Settle();
    EXPECT_FALSE(control.Get_Owner().Is_Valid());
    drawing.Add_Part(deck);
    Settle();
    EXPECT_EQ(control.Get_Owner(), drawing);
    EXPECT_EQ(Stack_Index(control) + 1, Stack_Index(deck));
}

TEST_F(Page_Flip_Control_Test, AControlOnACardFaceStaysPut)
{
    Ov_Object face = Ov_Group.Create("face");
    Ov_Object shown = Page_Flip.Create("shown");
    shown.Add(VIEWER_OBJECT, true).Set(Ov_OPERATES_ON, deck);
    face.Add_Part(shown);
    made.push_back(face);
    EXPECT_EQ(int(shown.Get(Ov_LEFT)), 0);
    deck.Detach_From_Owner();
    shown.Get(SATELLITE_REMOVER);
    EXPECT_EQ(shown.Get_Owner(), face);
    drawing.Add_Part(deck);
}

}  // namespace
