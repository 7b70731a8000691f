#pragma once

// The contact sheet: every picture of the set at four times its size on the background it
// is shown on, with its file name beneath, in rows, for a person to review by eye.

#include <filesystem>

#include "pictures/Picture_Canvas.h"

class Contact_Sheet {
public:
    // The sheet as a picture.
    static Picture_Canvas Draw();
    // Writes the sheet as a BMP file through the toolkit's BMP writer: true on success.
    static bool Write_Bmp(const std::filesystem::path& path);
};
