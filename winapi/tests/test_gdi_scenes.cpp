// The GDI reference scenes of the shared test data that the stand-in can play, each drawn
// and compared with its reference picture pixel for pixel.

#include "Gdi_Scene.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(GdiScenes, EveryPlayableSceneMatchesItsReferencePicture)
{
    OV_SKIP_WITHOUT_TEST_DATA("gdi");
    auto folder = ov_test::Test_Data_Dir() / "gdi";
    gdi_test::Scene_Player player;
    gdi_test::Add_Raster_Operations(player);
    int scenes = 0, played = 0, matched = 0;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".scene")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto& scene : paths) {
        ++scenes;
        if (!player.Can_Play(scene))
            continue;
        ++played;
        std::string name = scene.stem().string(), error;
        ASSERT_TRUE(player.Play(scene, error)) << name << ": " << error;
        auto reference = scene;
        reference.replace_extension(".rgba");
        gdi_test::Rgba_Picture expected{player.Width(), player.Height(), gdi_test::Read_File(reference)};
        ASSERT_EQ(expected.rgba.size(), std::size_t(expected.width * expected.height * 4)) << name;
        int differing = player.Differing_Pixels(expected);
        if (differing == 0)
            ++matched;
        else
            ADD_FAILURE() << name << ": " << differing << " pixels differ; drawn picture saved as "
                          << gdi_test::Save_Picture(player.Dc(), player.Width(), player.Height(), name);
    }
    std::cout << played << " of " << scenes << " scenes playable, " << matched << " match\n";
    EXPECT_GT(played, 0);
}
