#include "graphics/Ov_Color_Conversion.h"

#include <cmath>

void Ov_RGB_To_HSV(float red, float green, float blue, float& hue, float& saturation, float& value)
{
    float max = red > green ? red : green;
    float min = red > green ? green : red;
    if (max < blue)
        max = blue;
    if (min > blue)
        min = blue;
    value = max;
    saturation = max != 0.0f ? (max - min) / max : 0.0f;
    if (saturation == 0.0f) {
        hue = 0.0f;
        return;
    }
    float delta = max - min;
    if (red == max)
        hue = (green - blue) / delta;
    else if (green == max)
        hue = (blue - red) / delta + 2.0f;
    else
        hue = (red - green) / delta + 4.0f;
    hue *= 60.0f;
    if (hue < 0.0f)
        hue += 360.0f;
}

void Ov_HSV_To_RGB(float hue, float saturation, float value, float& red, float& green, float& blue)
{
    if (saturation == 0.0f) {
        red = green = blue = value;
        return;
    }
    // fmod takes off whole turns exactly, as subtracting 360 at a time would, but ends
    // also for hues so large that a subtraction no longer changes them.
    if (hue >= 360.0f)
        hue = std::fmod(hue, 360.0f);
    float h = hue / 60.0f;
    if (!(h >= 0.0f && h < 6.0f))
        return;  // a negative hue (or not a number): nothing is known about the colour
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    float p = (1.0f - saturation) * value;
    float q = (1.0f - saturation * f) * value;
    float t = (1.0f - saturation * (1.0f - f)) * value;
    switch (i) {
    case 0: red = value, green = t, blue = p; break;
    case 1: red = q, green = value, blue = p; break;
    case 2: red = p, green = value, blue = t; break;
    case 3: red = p, green = q, blue = value; break;
    case 4: red = t, green = p, blue = value; break;
    case 5: red = value, green = p, blue = q; break;
    }
}
