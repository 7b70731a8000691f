#pragma once

// The pictures the generator makes: each one's path below the project's root, how it is
// drawn, and whether its background is written as the transparent colour. The program's
// icons and system pictures go to samples/kelvo/images, the toolkit's about picture to
// lib/images. The output is committed; a test draws everything again and compares.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/Picture_Canvas.h"

struct Program_Picture {
    const char* path;  // below the project's root, with '/' between folders
    Picture_Canvas (*draw)();
    bool transparent;  // the background (index 0) written as the transparent colour

    // The file name alone ("arrow.gif").
    std::string_view File_Name() const;
};

class Picture_Set {
public:
    // Every picture, in the order they are written.
    static const std::vector<Program_Picture>& All();
    // The picture of that path; null when the generator makes none.
    static const Program_Picture* Find(std::string_view path);

    // The grey form of a command's face, shown while the command is not available: every
    // ink of the face becomes mid grey over a white copy one pixel down and to the right,
    // white stays paper (background), and nothing black is left.
    static Picture_Canvas Grey_Face(const Picture_Canvas& face);

    // Draws every picture and writes it below `root`, making the folders that are missing.
    // Returns the paths that could not be written (empty on success).
    static std::vector<std::string> Write_All(const std::filesystem::path& root);
};
