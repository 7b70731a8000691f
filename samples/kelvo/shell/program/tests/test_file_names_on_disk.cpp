// The names a user types into the file questions are the names of the files on disk: a game
// saved as "jeu ゲーム.kvo" is a file of that name for every program on the machine, the title
// shows it, and it opens again under it; the temporary file and the file a save after a fatal
// error makes follow the same name; a name that has no form on disk is refused with the
// command's alert and the document kept.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Program_Test.h"
#include "Scoped_Value.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_After_Fatal_Error.h"
#include "objects/Ov_Fatal_Error.h"
#include "shell/Document_Files.h"

using namespace program_test;

namespace {

// "jeu ゲーム.kvo" as the keyboard gives it and as the disk names it (UTF-8), and as the
// program's text holds it (CP932).
const std::string Japanese_Name = "jeu \xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0.kvo";
const std::string Japanese_Name_In_Program = "jeu \x83\x51\x81\x5B\x83\x80.kvo";

class File_Names_On_Disk : public Program_Test_In_Folder {
protected:
    File_Names_On_Disk() : Program_Test_In_Folder("kelvo-file-names-") {}

    std::vector<std::string> Names_On_Disk() const { return ov_test::Names_In_Folder(folder); }
    void Draw_A_Rectangle()
    {
        program.Choose("Rect");
        program.Drag({120, 120}, {180, 160});
    }
    bool Has_A_Rectangle() const { return Part_Of_Kind(Rectangle_Proto).Is_Valid(); }

    // The names in the folder while the document is being written, collected while it lives.
    struct Names_While_Writing {
        explicit Names_While_Writing(const std::filesystem::path& folder)
        {
            seen_in = folder;
            names.clear();
        }
        static inline std::filesystem::path seen_in;
        static inline std::vector<std::string> names;
        ov_test::Scoped_Value<Document_Write_Filter> hook{document_write_filter,
                                                          [](std::ostream& file, const std::string& text) {
                                                              names = ov_test::Names_In_Folder(seen_in);
                                                              file << text;
                                                          }};
    };
};

TEST_F(File_Names_On_Disk, AGameSavedUnderATypedJapaneseNameHasThatNameOnDiskAndOpensAgainUnderIt)
{
    Draw_A_Rectangle();
    File(Save_As, Japanese_Name);
    EXPECT_EQ(Names_On_Disk(), std::vector<std::string>{Japanese_Name});
    EXPECT_EQ(Title(), "Kelvo Main Window [" + Japanese_Name_In_Program + "]");

    Choose(0, New);
    ASSERT_FALSE(Has_A_Rectangle());
    File(Open, Japanese_Name);
    EXPECT_TRUE(Has_A_Rectangle());
    EXPECT_EQ(Title(), "Kelvo Main Window [" + Japanese_Name_In_Program + "]");
}

TEST_F(File_Names_On_Disk, TheTemporaryAndTheFileSavedAfterAFatalErrorFollowTheTypedName)
{
    Draw_A_Rectangle();
    {
        Names_While_Writing writing(folder);
        File(Save_As, Japanese_Name);
        ASSERT_EQ(writing.names.size(), 1u);
        EXPECT_THAT(writing.names[0], testing::StartsWith(Japanese_Name + ".")) << "the temporary beside the file";
    }
    {
        Alerts_Of_File_Commands alerts;
        ov_test::Scoped_Value<bool> after_error(Ov_Running_After_Fatal_Error, true);
        File(Save_As, Japanese_Name);
        EXPECT_THAT(alerts.texts,
                    testing::ElementsAre("The document was saved in " + Japanese_Name_In_Program + ".after-error"));
    }
    EXPECT_EQ(Names_On_Disk(), (std::vector<std::string>{Japanese_Name, Japanese_Name + ".after-error"}));

    // The save a fatal error makes names the file as the disk does.
    std::filesystem::remove(folder / (Japanese_Name + ".after-error"));
    EXPECT_OV_FATAL_THAT(Ov_Fatal_Error("raised on purpose"),
                         testing::HasSubstr("** The document was saved in " + Japanese_Name + ".after-error\n"));
    EXPECT_EQ(Names_On_Disk(), (std::vector<std::string>{Japanese_Name, Japanese_Name + ".after-error"}));
}

// Backspace in the question takes one byte off the name: "jeu ゲ" loses the second byte of
// its last character, and what is left is no text a disk can name.
TEST_F(File_Names_On_Disk, ANameWithNoFormOnDiskGivesTheCommandsAlertAndKeepsTheDocument)
{
    const std::string broken_name = "jeu \xE3\x82\xB2\b";
    Draw_A_Rectangle();
    Alerts_Of_File_Commands alerts;
    File(Save_As, broken_name);
    EXPECT_THAT(alerts.texts, testing::ElementsAre("File could not be saved."));
    EXPECT_TRUE(Names_On_Disk().empty());
    EXPECT_EQ(Title(), "Kelvo Main Window [UNTITLED]");

    File(Open, broken_name);
    EXPECT_THAT(alerts.texts, testing::ElementsAre("File could not be saved.", "File could not be opened."));
    EXPECT_TRUE(Has_A_Rectangle());
    File(Save_As, Japanese_Name);
    EXPECT_EQ(Names_On_Disk(), std::vector<std::string>{Japanese_Name}) << "the document was kept whole";
}

}  // namespace
