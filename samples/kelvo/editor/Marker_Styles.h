#pragma once

// The two line styles the editor draws its markers with (the delete marker's brackets and
// the creation marker's rings): a yellow line, and over it a dark line stippled at 50
// percent that lets the yellow show through. Both 2 pixels thick, solid, without fill.

#include "platform_windows/Ov_Style.h"

// A new yellow line style.
Ov_Style make_marker_yellow_line();
// A new dark stippled line style.
Ov_Style make_marker_dark_line();
