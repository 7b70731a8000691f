// draw-pictures: draws the program's icons and system pictures and the toolkit's about
// picture, and writes them as GIF files below the project's root folder.
//
//     draw_pictures ROOT [--sheet SHEET.bmp]
//
// With --sheet it also writes the contact sheet of every picture as a BMP file.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "pictures/Contact_Sheet.h"
#include "pictures/Picture_Set.h"

int main(int argument_count, char** arguments)
{
    if (argument_count != 2 && !(argument_count == 4 && std::strcmp(arguments[2], "--sheet") == 0)) {
        std::fprintf(stderr, "usage: %s ROOT [--sheet SHEET.bmp]\n", arguments[0]);
        return 2;
    }
    const std::filesystem::path root = arguments[1];
    const auto failed = Picture_Set::Write_All(root);
    for (const std::string& path : failed)
        std::fprintf(stderr, "draw-pictures: could not write %s\n", (root / path).c_str());
    if (!failed.empty())
        return 1;
    std::printf("draw-pictures: %zu pictures written below %s\n", Picture_Set::All().size(), root.c_str());
    if (argument_count == 4) {
        if (!Contact_Sheet::Write_Bmp(arguments[3])) {
            std::fprintf(stderr, "draw-pictures: could not write the contact sheet %s\n", arguments[3]);
            return 1;
        }
        std::printf("draw-pictures: contact sheet written to %s\n", arguments[3]);
    }
    return 0;
}
