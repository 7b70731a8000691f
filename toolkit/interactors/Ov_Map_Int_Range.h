#pragma once

// Linear maps of a value from one range onto another, clipped at both ends, for the
// scroll bars, sliders and gauges that turn a position into a value and back. Either range
// may run downwards (a1 > a2, b1 > b2).

// Maps v from a1..a2 onto b1..b2: b1 at a1, b2 at a2, truncated toward zero in between,
// and clipped to b1 or b2 outside a1..a2. When a1 = a2: b1 below it, else b2. The product
// is formed in 64 bits, so ranges as wide as int's never overflow.
int Ov_Map_Int_Range(int v, int a1, int a2, int b1, int b2);

// The same with floats and an exact division.
float Ov_Map_Float_Range(float v, float a1, float a2, float b1, float b2);
