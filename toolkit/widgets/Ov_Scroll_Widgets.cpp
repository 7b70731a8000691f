#include "widgets/Ov_Scroll_Widgets.h"

constinit Ov_Object Scrolling_Group;
