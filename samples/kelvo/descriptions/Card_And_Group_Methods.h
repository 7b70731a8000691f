#pragma once

// Top cards (Top_Card_Command), group membership (In_Group_Command) and the difference method
// of fetches.
//
// Least form until the alignment, connection and chain descriptions land: each method below is
// the stand-in of its type (Description_Method_Objects_internal.h), registered under its name
// so that the kinds hold it and documents name it; the procedures of that issue replace the
// stand-ins in this header's source file, and nothing else changes.

#include "behaviour_data/Behaviour_Method_Types.h"

// The card on top of each deck.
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
