#pragma once

// Style_Pair: the two choices a combined style is made of: first the style part (a fill
// pattern or a line style), then the colour part. An empty pair holds two null styles. Two
// pairs are the same when they hold the same style data (styles compare by identity).

#include "platform_windows/Ov_Style.h"

struct Style_Pair {
    Ov_Style style;  // the pattern or line style
    Ov_Style color;  // the colour

    bool operator==(const Style_Pair& other) const { return style == other.style && color == other.color; }
};
