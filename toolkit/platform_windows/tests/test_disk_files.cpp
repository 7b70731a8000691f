// Files on disk under the program's names: the names a user types (CP932) are the files'
// names on disk in UTF-8, a name that is no CP932 text reaches no file, and a folder whose
// name CP932 cannot hold is still reached through the name the program was given for it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Environment_Variable.h"
#include "platform_windows/Ov_Disk_Files.h"
#include "platform_windows/Ov_Win_Main.h"

namespace {

// "jeu ゲーム.kvo" as the program holds it and as the disk names it.
const std::string Typed_Name = "jeu \x83\x51\x81\x5B\x83\x80.kvo";
const std::string Disk_Name = "jeu \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0.kvo";

class Disk_Files : public ::testing::Test {
protected:
    Disk_Files()
        : folder(std::filesystem::path(::testing::TempDir()) / ("disk_files-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~Disk_Files() override { std::filesystem::remove_all(folder); }

    // The program's name of a file in the folder.
    std::string Named(const std::string& program_name) const
    {
        return Ov_Program_File_Name(folder) + "/" + program_name;
    }

    std::filesystem::path folder;
};

// The names in the folder while a file is being written there.
std::vector<std::string> names_while_writing;
std::filesystem::path folder_written;

TEST_F(Disk_Files, AFileWrittenUnderATypedJapaneseNameHasThatNameOnDiskAndItsTemporaryToo)
{
    folder_written = folder;
    ASSERT_TRUE(Ov_Replace_File(Named(Typed_Name).c_str(), "text", [](std::ostream& file, const std::string& text) {
        names_while_writing = ov_test::Names_In_Folder(folder_written);
        file << text;
    }));
    ASSERT_EQ(names_while_writing.size(), 1u);
    EXPECT_EQ(names_while_writing[0].substr(0, Disk_Name.size() + 1), Disk_Name + ".") << "the temporary";
    EXPECT_EQ(ov_test::Names_In_Folder(folder), std::vector<std::string>{Disk_Name});

    EXPECT_TRUE(Ov_Is_Regular_File(Named(Typed_Name).c_str()));
    std::ifstream read;
    ASSERT_TRUE(Ov_Open_Regular_File(read, Named(Typed_Name).c_str()));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "text");
    std::ofstream written;
    EXPECT_TRUE(Ov_Open_For_Writing(written, Named(Typed_Name).c_str()));
}

TEST_F(Disk_Files, ANameThatIsNoCp932TextReachesNoFileAndWritesNothing)
{
    // The Japanese name with the last byte of its last character taken off.
    const std::string broken = Named("jeu \x83\x51\x81\x5B\x83");
    std::ofstream(folder / "jeu \xE3\x82\xB2\xE3\x83\xBC") << "a file a lossy conversion would reach";
    EXPECT_FALSE(Ov_Replace_File(broken.c_str(), "text"));
    EXPECT_FALSE(Ov_Is_Regular_File(broken.c_str()));
    std::ifstream read;
    EXPECT_FALSE(Ov_Open_Regular_File(read, broken.c_str()));
    std::ofstream written;
    EXPECT_FALSE(Ov_Open_For_Writing(written, broken.c_str()));
    EXPECT_EQ(ov_test::Names_In_Folder(folder), std::vector<std::string>{"jeu \xE3\x82\xB2\xE3\x83\xBC"});
}

TEST_F(Disk_Files, OnlyRegularFilesAreOpenedForReading)
{
    for (const char* name : {"/dev/null", ".", "", "/nonexistent/file"}) {
        std::ifstream read;
        EXPECT_FALSE(Ov_Open_Regular_File(read, name)) << name;
        EXPECT_FALSE(Ov_Is_Regular_File(name)) << name;
    }
    EXPECT_FALSE(Ov_Is_Regular_File(nullptr));
}

TEST_F(Disk_Files, AToolkitFolderWhoseNameCp932CannotHoldIsStillReached)
{
    // "Café": é has no CP932 form.
    const std::filesystem::path cafe = folder / "Caf\xC3\xA9";
    std::filesystem::create_directories(cafe / "lib");
    std::ofstream(cafe / "lib" / "picture.gif") << "GIF";
    ov_test::Scoped_Environment_Variable setting("ORVANE_DIR", cafe.c_str());
    const std::string picture = Ov_Toolkit_File_Path("lib/picture.gif");
    EXPECT_EQ(Ov_Disk_Path(picture.c_str()), cafe / "lib" / "picture.gif");
    EXPECT_TRUE(Ov_Is_Regular_File(picture.c_str()));
}

}  // namespace
