#pragma once

// Conversions between red-green-blue and hue-saturation-value colours, in single
// precision. Red, green, blue, saturation and value run from 0 to 1; the hue is in degrees.

// The hue (0 up to 360; 0 for greys), saturation and value of the colour.
void Ov_RGB_To_HSV(float red, float green, float blue, float& hue, float& saturation, float& value);

// The red, green and blue of the colour. Hues of 360 and more wrap around; a negative hue
// with a non-zero saturation leaves the outputs as they were.
void Ov_HSV_To_RGB(float hue, float saturation, float value, float& red, float& green, float& blue);
