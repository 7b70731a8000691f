// The events that record a row of page-flip buttons, found from a deck and from its
// stand-alone control.

#include "Deck_Test.h"
#include "events/Event_Prototypes.h"
#include "object_types/types/Page_Flip_Events.h"

using namespace deck_test;

namespace {

TEST_F(Deck_Test, TheEventsOfARowAreFoundFromTheDeckAndFromItsControl)
{
    Ov_Object control = Page_Flip.Create("control");
    control.Set(Ov_OPERATES_ON, deck);
    drawing.Add_Part(control);

    // The shuffle event hangs on the command of the row's SHUFFLE button and the select event on
    // the flip command, so the owners checked below prove that both came from the deck's own row.
    Ov_Object deck_shuffle = page_flip_shuffle_event(deck);
    Ov_Object deck_select = page_flip_select_event(deck);
    EXPECT_TRUE(deck_shuffle.Is_Instance_Of(Shuffle_Event));
    EXPECT_TRUE(deck_select.Is_Instance_Of(Change_Property_Event));
    EXPECT_EQ(deck_shuffle.Get_Owner(), Row().Get_Object(SHUFFLE).Get_Object(Ov_COMMAND));
    EXPECT_EQ(deck_select.Get_Owner(), Flip_Command());

    Ov_Object control_shuffle = page_flip_shuffle_event(control);
    EXPECT_TRUE(control_shuffle.Is_Instance_Of(Shuffle_Event));
    // Both lookups give a Shuffle_Event, so only comparing identity shows that the control did not
    // hand back the deck's event.
    EXPECT_FALSE(control_shuffle == deck_shuffle) << "the control's row has its own";
    EXPECT_TRUE(page_flip_select_event(control).Is_Instance_Of(Change_Property_Event));

    // A drawing and a null object both give an invalid object.
    EXPECT_FALSE(page_flip_shuffle_event(drawing).Is_Valid());
    EXPECT_FALSE(page_flip_select_event(Ov_Object()).Is_Valid());
}

}  // namespace
