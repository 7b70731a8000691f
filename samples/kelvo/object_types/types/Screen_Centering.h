#pragma once

// Where the dialogs built at start-up stand on the screen.

#include "objects/Ov_Object.h"

// Places the window in the middle of Ov_Screen: LEFT = (screen width - window width) / 2 and
// TOP likewise, fractions dropped. A window larger than the screen goes to 0 on that axis,
// never to a negative place where its title bar could not be reached.
void center_on_screen(const Ov_Object& window);
