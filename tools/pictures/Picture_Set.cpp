/*
 * Ties each output path to the function that draws it, and writes the whole list to disk.
 * Write_All takes the entries in list order, calls each draw function, converts the canvas with
 * one shared palette and collects the paths that failed. The grey icons have no drawings of their
 * own: Grey wraps the normal drawing and passes its canvas through Grey_Face, so a change to the
 * normal icon carries over to its grey form.
 */
#include "pictures/Picture_Set.h"

#include <system_error>

#include "pictures/Picture_Drawings_internal.h"
#include "platform_windows/Ov_Gif_Writer.h"

namespace {

using namespace picture_drawings;

#define PROGRAM_IMAGE(name) "samples/kelvo/images/" name

// The grey face of a drawing, as a drawing of its own.
template <Picture_Canvas (*Face)()>
Picture_Canvas Grey()
{
    // Face is a template argument, so each Grey<...> is a plain function whose address fits the
    // draw pointer.
    return Picture_Set::Grey_Face(Face());
}

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it. A new picture needs its entry here to be written or found.
const std::vector<Program_Picture> Pictures = {
    // Tool palette.
    {PROGRAM_IMAGE("arrow.gif"), Arrow, true},
    {PROGRAM_IMAGE("string.gif"), String_Box, true},
    {PROGRAM_IMAGE("number.gif"), Number_Box, true},
    {PROGRAM_IMAGE("check.gif"), Check_Box, true},
    {PROGRAM_IMAGE("radio.gif"), Radio_Button, true},
    {PROGRAM_IMAGE("timer.gif"), Timer, true},
    {PROGRAM_IMAGE("card.gif"), Card, true},
    {PROGRAM_IMAGE("deck.gif"), Deck, true},
    // Event arrows.
    {PROGRAM_IMAGE("mouseclick.gif"), Mouse_Click, true},
    {PROGRAM_IMAGE("mousedblclick.gif"), Mouse_Double_Click, true},
    {PROGRAM_IMAGE("mousedown.gif"), Mouse_Down, true},
    {PROGRAM_IMAGE("mousedbldown.gif"), Mouse_Double_Down, true},
    {PROGRAM_IMAGE("mousedrag.gif"), Mouse_Drag, true},
    {PROGRAM_IMAGE("mouseup.gif"), Mouse_Up, true},
    // Tool panel, and the grey faces of the commands that can be unavailable.
    {PROGRAM_IMAGE("new.gif"), New_Page, true},
    {PROGRAM_IMAGE("open.gif"), Open_Folder, true},
    {PROGRAM_IMAGE("save.gif"), Save_Disk, true},
    {PROGRAM_IMAGE("cut.gif"), Cut_Scissors, true},
    {PROGRAM_IMAGE("dup.gif"), Duplicate, true},
    {PROGRAM_IMAGE("copy.gif"), Copy_Pages, true},
    {PROGRAM_IMAGE("paste.gif"), Paste_Clipboard, true},
    {PROGRAM_IMAGE("prop.gif"), Properties_Sheet, true},
    {PROGRAM_IMAGE("font.gif"), Font_Letter, true},
    {PROGRAM_IMAGE("window.gif"), Frame_Window, true},
    {PROGRAM_IMAGE("revse.gif"), Reverse, true},
    {PROGRAM_IMAGE("stop.gif"), Stop, true},
    {PROGRAM_IMAGE("forwd.gif"), Forward, true},
    {PROGRAM_IMAGE("pause.gif"), Pause, true},
    {PROGRAM_IMAGE("save_g.gif"), Grey<Save_Disk>, true},
    {PROGRAM_IMAGE("cut_g.gif"), Grey<Cut_Scissors>, true},
    {PROGRAM_IMAGE("dup_g.gif"), Grey<Duplicate>, true},
    {PROGRAM_IMAGE("copy_g.gif"), Grey<Copy_Pages>, true},
    {PROGRAM_IMAGE("paste_g.gif"), Grey<Paste_Clipboard>, true},
    {PROGRAM_IMAGE("prop_g.gif"), Grey<Properties_Sheet>, true},
    {PROGRAM_IMAGE("font_g.gif"), Grey<Font_Letter>, true},
    {PROGRAM_IMAGE("revse_g.gif"), Grey<Reverse>, true},
    {PROGRAM_IMAGE("forwd_g.gif"), Grey<Forward>, true},
    // Mode switch.
    {PROGRAM_IMAGE("selectmode.gif"), Select_Mode, true},
    {PROGRAM_IMAGE("mousemode.gif"), Mouse_Mode, true},
    // Timers, decks, the behaviour display, broken pictures.
    {PROGRAM_IMAGE("clock.gif"), Clock, true},
    {PROGRAM_IMAGE("sm_step.gif"), Small_Step, true},
    {PROGRAM_IMAGE("sm_stop.gif"), Small_Stop, true},
    {PROGRAM_IMAGE("right.gif"), Right_Arrow, true},
    {PROGRAM_IMAGE("left.gif"), Left_Arrow, true},
    {PROGRAM_IMAGE("open_lid.gif"), Open_Lid, true},
    {PROGRAM_IMAGE("close_lid.gif"), Close_Lid, true},
    {PROGRAM_IMAGE("empty.gif"), Empty_Deck, true},
    {PROGRAM_IMAGE("play.gif"), Play, true},
    {PROGRAM_IMAGE("down.gif"), Down, true},
    {PROGRAM_IMAGE("broken.gif"), Broken_Picture, true},
    // The toolkit's about box: opaque, a picture of its own window.
    {"lib/images/aboutorvane.gif", About_Toolkit, false},
};

#undef PROGRAM_IMAGE

}  // namespace

std::string_view Program_Picture::File_Name() const
{
    const std::string_view whole = path;
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path;
    // "a/b.gif" gives "b.gif".
    return whole.substr(whole.rfind('/') + 1);
}

const std::vector<Program_Picture>& Picture_Set::All()
{
    return Pictures;
}

const Program_Picture* Picture_Set::Find(std::string_view path)
{
    // Compares the text exactly, so case and '/' separators must match. The pointer returned
    // refers into the constant list, so the caller does not own it.
    for (const Program_Picture& picture : Pictures)
        if (path == picture.path)
            return &picture;
    return nullptr;
}

Picture_Canvas Picture_Set::Grey_Face(const Picture_Canvas& face)
{
    auto inked = [&face](int x, int y) {
        const Ink ink = face.At(x, y);
        return ink != Ink::Background && ink != Ink::White;
    };
    Picture_Canvas grey(face.Width(), face.Height());
    // White goes down first so that grey wins where the two overlap: with ink at (2, 2) and (3,
    // 3), (3, 3) ends grey and (4, 4) stays white. Set drops the white that would fall past the
    // last row or column.
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            if (inked(x, y))
                grey.Set(x + 1, y + 1, Ink::White);
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            if (inked(x, y))
                grey.Set(x, y, Ink::Mid_Grey);
    return grey;
}

std::vector<std::string> Picture_Set::Write_All(const std::filesystem::path& root)
{
    // Made before the loop, so a clash in the palette ends the process before a file is touched.
    const std::vector<COLORREF> palette = Picture_Palette();
    std::vector<std::string> failed;
    for (const Program_Picture& picture : Pictures) {
        const std::filesystem::path path = root / picture.path;
        std::error_code error;
        // The error_code overload reports instead of throwing; a folder that could not be made
        // shows up as a failed write below.
        std::filesystem::create_directories(path.parent_path(), error);
        const Ov_Gif_Image image = picture.draw().To_Gif(palette, picture.transparent);
        // A failure does not stop the loop; the list's own path is recorded, without root.
        if (!Ov_Gif_Writer::Write_File(path.c_str(), image))
            failed.push_back(picture.path);
    }
    return failed;
}
