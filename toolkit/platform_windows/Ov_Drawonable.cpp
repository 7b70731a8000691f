#include "platform_windows/Ov_Drawonable.h"

// Out of line, so that every platform class shares one copy of the base's teardown.
Ov_Drawonable::~Ov_Drawonable() = default;
