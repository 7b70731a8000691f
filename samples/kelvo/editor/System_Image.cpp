/*
 * Finds a picture by trying folders in turn, taking a successful load as proof that the file is
 * there. The first call fills the shared system_image_lookup. Each call then tries the remembered
 * folder and after it the candidates, and a candidate that serves becomes the remembered folder.
 */
#include "editor/System_Image.h"

#include <iostream>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Measuring.h"
#include "platform_windows/Ov_Win_Main.h"

System_Image_Lookup system_image_lookup;

namespace {

std::string Joined(const std::string& directory, const std::string& name)
{
    return directory + "/" + name;
}

// The image when the directory holds a loadable file of that name, else nothing.
std::optional<Ov_Image_Array> Try_Directory(const std::string& directory, const char* file_name)
{
    Ov_Image_Array image(Joined(directory, file_name).c_str());
    if (Ov_Image_Is_Loaded(Ov_Screen, image))
        return image;
    return std::nullopt;
}

}  // namespace

Ov_Image_Array find_system_image(const char* file_name)
{
    System_Image_Lookup& lookup = system_image_lookup;
    if (!lookup.directories_read) {
        lookup.toolkit_directory = Ov_Get_Toolkit_Directory();
        lookup.program_directory = Ov_Environment_Text("KELVO_DIR");
        lookup.directories_read = true;
    }

    // While the remembered folder serves, the candidates are not looked at, even if an earlier one
    // also holds the file.
    if (lookup.cached_directory) {
        if (std::optional<Ov_Image_Array> image = Try_Directory(*lookup.cached_directory, file_name))
            return std::move(*image);
        std::cout << "System Image Directory Changed" << std::endl;
        // Cleared before the search, so a file found nowhere leaves no folder remembered and the
        // next call goes straight to the candidates.
        lookup.cached_directory.reset();
    }

    // With KELVO_DIR set to /k, "a.bmp" is tried first as /k/images/a.bmp; when unset, that entry
    // is empty and skipped.
    std::optional<std::string> candidates[] = {
        lookup.program_directory ? std::optional(Joined(*lookup.program_directory, "images")) : std::nullopt,
        Joined(lookup.toolkit_directory, "samples/kelvo/images"),
        Joined(".", "images"),
    };
    for (std::optional<std::string>& candidate : candidates) {
        if (!candidate)
            continue;
        if (std::optional<Ov_Image_Array> image = Try_Directory(*candidate, file_name)) {
            lookup.cached_directory = std::move(candidate);
            return std::move(*image);
        }
    }
    std::cout << "Could not find system image file: " << file_name << std::endl;
    return Ov_Image_Array();
}
