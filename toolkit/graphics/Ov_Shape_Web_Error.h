#pragma once

// The one failure of the shape webs: a queued change of a slot the web never declared,
// which only a program that made the web read more slots can cause.

#include "objects/Ov_Slot.h"

// Writes "** Orvane_Error: ** Bug: unexpected slot in <web name>: <slot name>" and a line
// end to the error stream and ends the program.
[[noreturn]] void Ov_Report_Unexpected_Web_Slot(const char* web_name, Ov_Slot slot);
