#pragma once

// The program's shared key holders: one for each slot that descriptions and actions name
// by holder, made once at start-up, and the empty holder. Code that recognises a property
// compares with these by identity (holder == CREATE_RANK_Holder).

#include "behaviour_data/Key_Holder.h"

extern Key_Holder TEXT_Holder;
extern Key_Holder FILENAME_Holder;
extern Key_Holder LINE_STYLE_Holder;
extern Key_Holder FILL_STYLE_Holder;
extern Key_Holder ANGLE1_Holder;
extern Key_Holder ANGLE2_Holder;
extern Key_Holder FONT_Holder;
extern Key_Holder VALUE_Holder;
extern Key_Holder LABEL_Holder;
extern Key_Holder ACTIVE_Holder;
extern Key_Holder TITLE_Holder;
extern Key_Holder CREATE_RANK_Holder;
extern Key_Holder TOP_CARD_Holder;
extern Key_Holder GRAPHICAL_PARTS_Holder;
extern Key_Holder PROTOTYPE_Holder;
// An object's own place: the learner tests where a highlighted object lies through these.
extern Key_Holder LEFT_Holder;
extern Key_Holder TOP_Holder;
extern Key_Holder X1_Holder;
extern Key_Holder Y1_Holder;
// The empty holder, for "no property".
extern Key_Holder Empty_Key_Holder;

// Makes the nineteen holders above, in that order, each with its slot's registered name and
// key; later calls do nothing. The shell's start-up calls it before the object prototypes
// are made.
void Make_Global_Key_Holders();

// Whether the holder is one of the four place holders (LEFT, TOP, X1, Y1).
bool Is_Place_Holder(const Key_Holder& holder);
