// The lookup of the program's own pictures over temporary folders: the order of the
// folders, the remembered folder, and the two messages.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Ov_Test_Support.h"
#include "Scoped_Environment_Variable.h"
#include "Scoped_Value.h"
#include "editor/System_Image.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Measuring.h"

namespace {

namespace fs = std::filesystem;

// Makes a fresh temporary folder and works in it for the scope; removes it at the end.
class Scoped_Work_Folder {
public:
    // The working folder is saved before it is changed, and the change makes the relative folder
    // ./images lie inside the temporary one.
    Scoped_Work_Folder()
    {
        // A writable array, because mkdtemp replaces the X's in place with the name it chose.
        char pattern[] = "/tmp/kelvo-system-image-XXXXXX";
        root = mkdtemp(pattern);
        saved = fs::current_path();
        fs::current_path(root);
    }
    ~Scoped_Work_Folder()
    {
        // Leaves the folder before removing it, so that the process doesn't stand in a folder that
        // is gone.
        fs::current_path(saved);
        fs::remove_all(root);
    }
    fs::path root;

private:
    fs::path saved;
};

// Copies one of the committed pictures to `to` (folders made as needed).
void Place(const char* picture, const fs::path& to)
{
    // Folders that exist already are no error here, but copy_file throws when the target file
    // exists, so each target can be placed only once in a test.
    fs::create_directories(to.parent_path());
    fs::copy_file(ov_test::Source_Dir() / "samples/kelvo/images" / picture, to);
}

int Width_Of(const Ov_Image_Array& image)
{
    // Starts at 0, the width that the steps below expect for a picture not found.
    int width = 0, height = 0;
    image.Get_Size(width, height);
    return width;
}

// Measures the committed file, so that the expected widths follow the pictures and no number is
// written down.
int Width_Of_Committed(const char* picture)
{
    return Width_Of(Ov_Image_Array((ov_test::Source_Dir() / "samples/kelvo/images" / picture).c_str()));
}

TEST(System_Image, SearchesTheFoldersInOrderAndKeepsToTheOneThatServed)
{
    Scoped_Work_Folder work;
    const std::string toolkit = (work.root / "toolkit").string();
    const std::string program = (work.root / "program").string();
    const std::string toolkit_images = toolkit + "/samples/kelvo/images";
    // Pictures of different widths tell the folders apart: the toolkit's are arrows, the
    // program's clocks, the working folder's empties.
    Place("arrow.gif", toolkit_images + "/a.gif");
    Place("arrow.gif", toolkit_images + "/b.gif");
    fs::create_directories(program);  // no images folder yet
    const int arrow = Width_Of_Committed("arrow.gif");
    const int clock = Width_Of_Committed("clock.gif");
    const int empty = Width_Of_Committed("empty.gif");
    // The steps recognise a folder only by the width of its picture, so two equal widths would let
    // a wrong folder pass.
    ASSERT_NE(arrow, clock);
    ASSERT_NE(arrow, empty);
    ASSERT_NE(clock, empty);

    ov_test::Scoped_Environment_Variable program_directory("KELVO_DIR", program.c_str());
    ov_test::Scoped_Environment_Variable toolkit_directory("ORVANE_DIR", toolkit.c_str());
    // The lookup is global and remembers its folder, so the test starts with an empty one; the
    // steps then share it on purpose, each starting from what the one before left.
    ov_test::Scoped_Value<System_Image_Lookup> fresh_lookup(system_image_lookup, {});

    struct Step {
        const char* why;
        // A plain function pointer, so the lambdas capture nothing and get the root as their
        // argument.
        void (*before)(const fs::path& root);
        const char* name;
        std::string output;
        int width;  // 0: the empty image
        std::string cached;
    };
    // The order matters. The message about a change appears when a remembered folder fails: the
    // miss on nope.gif prints it and forgets the folder, so the next search for b.gif starts with
    // none remembered and is silent. Then c.gif is missing from the program's images, and a.gif
    // from ./images, so both print it again.
    const Step steps[] = {
        {"a program folder without images is passed over silently", nullptr, "a.gif", "", arrow, toolkit_images},
        {"the remembered folder is tried first and only",
         [](const fs::path& root) { Place("clock.gif", root / "program/images/b.gif"); }, "b.gif", "", arrow,
         toolkit_images},
        {"a picture found nowhere", nullptr, "nope.gif",
         "System Image Directory Changed\nCould not find system image file: nope.gif\n", 0, ""},
        {"after a miss the search starts again at the program folder", nullptr, "b.gif", "", clock,
         program + "/images"},
        {"a picture missing only from the remembered folder",
         [](const fs::path& root) { Place("empty.gif", root / "images/c.gif"); }, "c.gif",
         "System Image Directory Changed\n", empty, "./images"},
        {"and back to the toolkit's", nullptr, "a.gif", "System Image Directory Changed\n", arrow, toolkit_images},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        // Runs before the capture and the lookup, so the new picture is already there when the
        // search begins.
        if (step.before)
            step.before(work.root);
        testing::internal::CaptureStdout();
        const Ov_Image_Array image = find_system_image(step.name);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), step.output);
        EXPECT_EQ(Ov_Image_Is_Loaded(Ov_Screen, image), step.width != 0);
        EXPECT_EQ(Width_Of(image), step.width);
        // An empty string stands for no remembered folder, as after the miss.
        EXPECT_EQ(system_image_lookup.cached_directory.value_or(""), step.cached);
    }
}

TEST(System_Image, TheFoldersAreReadOncePerRun)
{
    Scoped_Work_Folder work;
    const std::string toolkit = (work.root / "toolkit").string();
    Place("arrow.gif", toolkit + "/samples/kelvo/images/a.gif");
    ov_test::Scoped_Environment_Variable no_program_directory("KELVO_DIR", nullptr);
    // Held in an optional so that the test can end its scope early, between the two lookups.
    std::optional<ov_test::Scoped_Environment_Variable> toolkit_directory(std::in_place, "ORVANE_DIR", toolkit.c_str());
    ov_test::Scoped_Value<System_Image_Lookup> fresh_lookup(system_image_lookup, {});

    EXPECT_TRUE(Ov_Image_Is_Loaded(Ov_Screen, find_system_image("a.gif")));
    toolkit_directory.reset();
    // Without this the remembered folder would serve the second lookup, and the test would show
    // nothing about the list of folders read at the first.
    system_image_lookup.cached_directory.reset();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Ov_Image_Is_Loaded(Ov_Screen, find_system_image("a.gif")))
        << "the toolkit folder read at the first lookup still serves";
    // No folder was remembered at this point, so finding the picture counts as no change and
    // prints nothing.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
