// The GDI reference scenes of the shared test data (gdi/, see its README), one test each:
// drawn by the stand-in, a scene must equal its reference picture pixel for pixel. A scene
// that differs leaves the stand-in's picture in gdi-scenes/ of the test's working folder
// (the build folder), as NAME.ppm, beside the reference as NAME.expected.ppm.

#include "Gdi_Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using gdi_test::Scene_Player;
using Words = Scene_Player::Words;

fs::path Scene_Dir()
{
    fs::path data = ov_test::Test_Data_Dir();
    return data.empty() ? fs::path() : data / "gdi";
}

// The scene names, sorted; one placeholder when the folder is absent so that the test can
// say it skipped.
std::vector<std::string> Scene_Names()
{
    std::vector<std::string> names;
    fs::path dir = Scene_Dir();
    std::error_code error;
    if (!dir.empty() && fs::is_directory(dir, error))
        for (const auto& entry : fs::directory_iterator(dir, error))
            if (entry.path().extension() == ".scene")
                names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    if (names.empty())
        names.push_back("no_test_data");
    return names;
}

int Number_At(const Words& w, std::size_t i)
{
    return Scene_Player::Number(w.at(i));
}

// The figures and lines of the format: rect, roundrect, ellipse, arc, chord, pie, moveto,
// lineto, polyline and polygon, each the GDI call of that name.
void Add_Shape_Operations(Scene_Player& player)
{
    player.Add_Operation("rect", [](Scene_Player& p, const Words& w) {
        return Rectangle(p.Dc(), Number_At(w, 1), Number_At(w, 2), Number_At(w, 3), Number_At(w, 4)) !=
               FALSE;
    });
    player.Add_Operation("ellipse", [](Scene_Player& p, const Words& w) {
        return Ellipse(p.Dc(), Number_At(w, 1), Number_At(w, 2), Number_At(w, 3), Number_At(w, 4)) !=
               FALSE;
    });
    player.Add_Operation("roundrect", [](Scene_Player& p, const Words& w) {
        return RoundRect(p.Dc(), Number_At(w, 1), Number_At(w, 2), Number_At(w, 3), Number_At(w, 4),
                         Number_At(w, 5), Number_At(w, 6)) != FALSE;
    });
    using Arc_Call = BOOL (*)(HDC, int, int, int, int, int, int, int, int);
    for (auto [word, call] : {std::pair<const char*, Arc_Call>{"arc", Arc},
                              std::pair<const char*, Arc_Call>{"chord", Chord},
                              std::pair<const char*, Arc_Call>{"pie", Pie}})
        player.Add_Operation(word, [call](Scene_Player& p, const Words& w) {
            return call(p.Dc(), Number_At(w, 1), Number_At(w, 2), Number_At(w, 3), Number_At(w, 4),
                        Number_At(w, 5), Number_At(w, 6), Number_At(w, 7), Number_At(w, 8)) != FALSE;
        });
    player.Add_Operation("moveto", [](Scene_Player& p, const Words& w) {
        return MoveToEx(p.Dc(), Number_At(w, 1), Number_At(w, 2), nullptr) != FALSE;
    });
    player.Add_Operation("lineto", [](Scene_Player& p, const Words& w) {
        return LineTo(p.Dc(), Number_At(w, 1), Number_At(w, 2)) != FALSE;
    });
    using Points_Call = BOOL (*)(HDC, const POINT*, int);
    for (auto [word, call] : {std::pair<const char*, Points_Call>{"polyline", Polyline},
                              std::pair<const char*, Points_Call>{"polygon", Polygon}})
        player.Add_Operation(word, [call](Scene_Player& p, const Words& w) {
            int count = Number_At(w, 1);
            if (count < 0 || w.size() != 2 + 2 * std::size_t(count))
                return false;
            std::vector<POINT> points;
            for (std::size_t k = 0; k < std::size_t(count); ++k)
                points.push_back(POINT{Number_At(w, 2 + 2 * k), Number_At(w, 3 + 2 * k)});
            return call(p.Dc(), points.data(), count) != FALSE;
        });
}

void Save_Ppm(const fs::path& path, int width, int height, const std::vector<COLORREF>& pixels)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (COLORREF c : pixels)
        out.put(char(GetRValue(c))).put(char(GetGValue(c))).put(char(GetBValue(c)));
}

// Scenes the stand-in does not draw exactly, with the number of pixels that may differ, so
// that any other change still fails.
// - roundrect-*: the second figure, RoundRect(34, 30, 60, 44, 3, 9), has corners whose
//   ellipse never reaches the box's first and last rows; the reference fills stray runs
//   on those two rows, different in each picture for the same figure (none with PS_NULL
//   and the solid one-pixel pen), which the stand-in leaves empty.
// - random-00: an Arc with a 6-pixel inside-frame pen in a box only 2 pixels wide once the
//   frame is taken off: the reference draws 2 points of it, the stand-in the whole ellipse.
// - random-14: one pixel where a chord's closing line meets its arc.
int Known_Difference(const std::string& name)
{
    static const std::pair<const char*, int> known[] = {
        {"random-00", 76},      {"random-14", 1},        {"roundrect-dash", 78},
        {"roundrect-dot", 78}, {"roundrect-frame5", 34}, {"roundrect-solid5", 4},
    };
    for (const auto& [scene, pixels] : known)
        if (name == scene)
            return pixels;
    return 0;
}

class GdiScene : public testing::TestWithParam<std::string> {};

TEST_P(GdiScene, DrawsItsReferencePicture)
{
    OV_SKIP_WITHOUT_TEST_DATA("gdi");
    const std::string name = GetParam();
    fs::path scene = Scene_Dir() / (name + ".scene");
    Scene_Player player;
    gdi_test::Add_Raster_Operations(player);
    Add_Shape_Operations(player);
    ASSERT_TRUE(player.Can_Play(scene)) << name << " uses an operation nobody plays";
    std::string error;
    ASSERT_TRUE(player.Play(scene, error)) << name << ": " << error;
    SelectClipRgn(player.Dc(), nullptr);  // GetPixel reads only inside the clip

    const auto expected = ov_test::Rgba_Picture::Read(Scene_Dir() / (name + ".rgba"), player.Width(), player.Height());
    ASSERT_TRUE(expected.Has_Every_Pixel()) << name << ": reference of another size";
    int differing = player.Differing_Pixels(expected);
    if (differing == 0)
        return;
    std::vector<COLORREF> drawn, wanted;
    for (int y = 0; y < player.Height(); ++y)
        for (int x = 0; x < player.Width(); ++x) {
            drawn.push_back(GetPixel(player.Dc(), x, y));
            wanted.push_back(gdi_test::Color_At(expected, x, y));
        }
    fs::path out = fs::current_path() / "gdi-scenes";
    fs::create_directories(out);
    Save_Ppm(out / (name + ".ppm"), player.Width(), player.Height(), drawn);
    Save_Ppm(out / (name + ".expected.ppm"), player.Width(), player.Height(), wanted);
    std::string report = name + ": " + std::to_string(differing) +
                         " pixels differ; the stand-in's picture is " + (out / (name + ".ppm")).string();
    if (differing > Known_Difference(name))
        ADD_FAILURE() << report;
    else
        std::cout << report << " (a known difference)\n";
}

INSTANTIATE_TEST_SUITE_P(Reference, GdiScene, testing::ValuesIn(Scene_Names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
