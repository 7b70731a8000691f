#pragma once

// Where a widget that no window shows measures its label. A widget measures its texts on the
// surface of its window; with none it takes its stand-in size (a height of 10, a box left of
// 10), so that layout works before it is shown. A program that draws such a widget elsewhere
// at the widget's own size (an instance of it, in a window, shows the size it reads from the
// widget) names those widgets with a test installed here: they measure on the screen's
// surface instead, as texts in no window do. Every other widget keeps its stand-in.

#include "objects/Ov_Object.h"

// Whether the widget, in no window, is drawn elsewhere at its own size. It runs inside the
// widget's size formulas, so what it reads with a dependency (the widget's owners, say)
// recomputes the size when it changes.
using Ov_Shown_Elsewhere_Test = bool (*)(const Ov_Object& widget);

// Installs the test (null: none, the start) and answers the one it replaces. The sizes
// already computed are not recomputed: install it before the widgets it names are made.
Ov_Shown_Elsewhere_Test Ov_Set_Shown_Elsewhere_Test(Ov_Shown_Elsewhere_Test test);
