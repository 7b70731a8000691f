#pragma once

// Top cards (Top_Card_Command): the card each deck of OBJECT_MODIFIED shows; group membership
// (In_Group_Command): the parts of each group, card or deck of OBJECT_MODIFIED; and the
// difference method of fetches. The difference methods read the objects through the
// Context's layer, as they were before the demonstration.

#include "behaviour_data/Behaviour_Method_Types.h"

// The card on top of each deck: the page of its active flip book at VALUE modulo the number
// of pages (the first for a negative VALUE), none without pages; always a list.
extern const Compute_Method compute_top_card_method;
// The decks that showed the demonstrated card on top.
extern const Difference_Method top_card_difference_method;
// Whether the decks are forbidden.
extern const Forbidden_Test_Method forbidden_top_card_method;
// A top card of the same decks.
extern const Matching_Method top_card_match_method;
// The parts of each group, card or deck.
extern const Compute_Method compute_in_group_method;
// The groups that held the demonstrated object.
extern const Difference_Method in_group_difference_method;
// Whether the groups are forbidden.
extern const Forbidden_Test_Method forbidden_in_group_method;
// The parts of the same groups.
extern const Matching_Method in_group_match_method;
// A sibling part with the demonstrated property, as a Change.
extern const Difference_Method fetch_difference_method;
