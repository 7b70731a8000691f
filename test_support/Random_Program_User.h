#pragma once

// A random user of the whole program (Editor_Program_Harness), as a new user tries it: from
// a seed, each step is a handful of random numbers that the user reads against what the
// windows show at that moment, so that a step always means something possible (a click on
// one of the things the window holds, an entry of a menu, a button of the behaviour dialog, a
// drag in the drawing, a key, typed text, run mode's application and its control panel). A
// dialog that a step opens is answered by the steps that follow, from a timer that fires in
// every pass of the dialog's wait: the dialog is cancelled, given typed text (file names stay
// inside the working folder), keys or a click on one of its things.
//
// A game whose timers breed more running timers, or fill the drawing, grows past what any
// program serves at a person's pace; the user stops every timer then (Behavior > Stop All
// Timers), as a person watching it would, so that a step's watchdog still judges the program.
//
// After each step, every file of the working folder that a step changed is checked: it must
// hold what a save wrote in that step, and read back as File > Open reads it, it must give
// the drawing and behaviours as they stood when the save wrote it; no temporary of a save is
// left. A difference ends the run as a fault. After some saves the user also opens, with File
// > Open, a damaged copy of one of its saves (cut inside a value, a line changed, a number at
// an end of the range): the program refuses it and keeps the drawing, or opens it.
//
// Because a step is read against the windows, any list of steps is a run: the shortening of
// Child_Run.h can drop steps freely. Every step writes what it did as a line to the log, so
// that a failing run shows its way to the fault; a fatal error first writes the seed and the
// step under way. Header only, without the test framework.
//
// Index of sections:
//   [SECTION] Steps
//   [SECTION] What the windows show
//   [SECTION] The user
//   [SECTION] Dialogs
//   [SECTION] Saved documents
//   [SECTION] Runs

#include <windows.h>
#include <winapi_testing.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Child_Run.h"
#include "Editor_Program_Harness.h"
#include "Modal_Dialog_Timer.h"
#include "Window_Handle.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "objects/Ov_Coordinate_Range.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/base/Object_Kinds.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Record_Reader.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "shell/Document_Files.h"
#include "shell/Document_Layout.h"
#include "shell/Run_Mode.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace ov_program_user {

using ov_editor::Editor_Program_Harness;
using ov_editor::Spot;

// [SECTION] Steps

// A step: numbers that the user reads against the windows (which kind of action, which
// thing, where).
struct Step {
    std::uint16_t roll = 0, pick = 0, x = 0, y = 0;
};

// The folder KELVO_RANDOM_USER_KEEP names, where a failing run keeps its saved file and
// drawings and from which a failing child reports all its lines; null when it names none.
inline const char* Keep_Folder()
{
    static const char* const folder = [] {
        const char* named = std::getenv("KELVO_RANDOM_USER_KEEP");
        return named && *named ? named : nullptr;
    }();
    return folder;
}

// The steps of a seed; the same seed always gives the same steps.
inline std::vector<Step> Steps_Of(std::uint32_t seed, std::size_t count)
{
    std::uint32_t state = seed * 2654435761u + 7;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return std::uint16_t(state >> 16);
    };
    std::vector<Step> steps(count);
    for (Step& step : steps)
        step = Step{next(), next(), next(), next()};
    return steps;
}

// A key the user presses, with the control and shift keys held or not.
struct Key_Press {
    BYTE key;
    bool control, shift;
    const char* name;
};
// Quit (Control-q) is left out: it ends the program, as asked.
inline constexpr Key_Press Keys[] = {
    {VK_DELETE, false, false, "Delete"},         {VK_BACK, false, false, "Backspace"},
    {VK_RETURN, false, false, "Return"},         {VK_ESCAPE, false, false, "Escape"},
    {VK_TAB, false, false, "Tab"},               {'Z', true, false, "Control-z"},
    {'Z', true, true, "Control-Shift-z"},        {VK_DELETE, true, false, "Control-Delete"},
    {'X', true, false, "Control-x"},             {'C', true, false, "Control-c"},
    {'V', true, false, "Control-v"},             {'D', true, false, "Control-d"},
    {'A', true, false, "Control-a"},             {'G', true, false, "Control-g"},
    {'H', true, false, "Control-h"},             {'F', true, false, "Control-f"},
    {'B', true, false, "Control-b"},             {'S', true, false, "Control-s"},
    {VK_LEFT, false, false, "Left"},             {VK_RIGHT, false, false, "Right"},
};
// What the user types: words, numbers, a double-byte word, and file names inside the working
// folder (one in a folder that does not exist).
inline constexpr const char* Texts[] = {
    "game.kvo", "second.kvo", "missing/game.kvo", "Ball", "42", "-7", "red", "\xe3\x81\x82\xe3\x81\x84", "", " ",
};

// Menu entries the user never chooses: Quit ends the program as asked.
inline bool Left_Out(const std::string& label)
{
    return label == "Quit";
}

// [SECTION] What the windows show

inline bool Shown(const Ov_Object& window)
{
    return window.Is_Valid() && Ov_Lenient_Value(window, Ov_VISIBLE).Is_Valid();
}

// The object's label, or its command's; "" when it shows none.
inline std::string Label_Of(const Ov_Object& object)
{
    const Ov_Value& command = Ov_Lenient_Value(object, Ov_COMMAND);
    for (const Ov_Value& label : {Ov_Lenient_Value(object, Ov_LABEL),
                                  Ov_Object::Holds_Type(command) ? Ov_Lenient_Value(Ov_Object(command), Ov_LABEL)
                                                                 : Ov_Value()})
        if (Ov_String::Holds_Type(label) && *label.As_Text())
            return label.As_Text();
    return "";
}

// A name to log for the object: its label, its name or its prototype's.
inline std::string Named(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return "nothing";
    if (std::string label = Label_Of(object); !label.empty())
        return "\"" + label + "\"";
    if (const Ov_Value& title = Ov_Lenient_Value(object, Ov_TITLE); Ov_String::Holds_Type(title) && *title.As_Text())
        return "\"" + std::string(title.As_Text()) + "\"";
    if (object.Get_Name())
        return object.Get_Name();
    Ov_Object prototype = object.Get_Prototype();
    return std::string("a ") + (prototype.Is_Valid() && prototype.Get_Name() ? prototype.Get_Name() : "thing");
}

inline std::vector<Ov_Object> Parts_Of(const Ov_Object& group)
{
    std::vector<Ov_Object> parts;
    const Ov_Value& value = Ov_Lenient_Value(group, Ov_GRAPHICAL_PARTS);
    if (!Ov_Value_List::Holds_Type(value))
        return parts;
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Object part;
        part = list.Get();
        if (part.Is_Valid())
            parts.push_back(part);
    }
    return parts;
}

// The palette's buttons, each with the name of its item (a tool or an event arrow).
inline std::vector<std::pair<Ov_Object, std::string>> Palette_Items(const Ov_Object& palette)
{
    std::vector<std::pair<Ov_Object, std::string>> items;
    std::vector<Ov_Object> buttons = Parts_Of(palette);
    Ov_Value_List faces(Ov_Lenient_Value(palette, Ov_ITEMS));
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        Ov_Object face;
        if (Ov_Value_List::Holds_Type(Ov_Lenient_Value(palette, Ov_ITEMS)) && int(index) < faces.Length())
            face = faces.Get_Nth(int(index));
        items.emplace_back(buttons[index], face.Is_Valid() && face.Get_Name() ? face.Get_Name() : Named(buttons[index]));
    }
    return items;
}

// The visible things inside the group, at any depth, but none inside `skipped`.
inline void Collect_Things(const Ov_Object& group, const Ov_Object& skipped, std::vector<Ov_Object>& things,
                           int depth = 0)
{
    for (const Ov_Object& part : Parts_Of(group)) {
        if (part == skipped || !Ov_Lenient_Value(part, Ov_VISIBLE).Is_Valid() || things.size() >= 1000)
            continue;
        things.push_back(part);
        if (depth < 10)
            Collect_Things(part, skipped, things, depth + 1);
    }
}

// Where the user points at the object: a point of it (`x`, `y` per mille of its size, its
// middle for 500, 500) in its window; no window when it has none on the screen.
inline Spot Point_Of(const Ov_Object& object, int x = 500, int y = 500)
{
    Ov_Object window = Ov_Lenient_Object(object, Ov_WINDOW);
    int at_x = 0, at_y = 0;
    // A behaviour may have grown the object to millions of pixels: the point is taken in 64 bits.
    auto along = [&](Ov_Slot_Key start, Ov_Slot_Key size, int per_mille) {
        return Ov_Clamped_Int(std::int64_t{int(Ov_Lenient_Value(object, start))} +
                              std::int64_t{int(Ov_Lenient_Value(object, size))} * per_mille / 1000);
    };
    if (!window.Is_Valid() || !Shown(window) ||
        !Ov_Translate_Coordinates(object.Get_Owner(), along(Ov_LEFT, Ov_WIDTH, x), along(Ov_TOP, Ov_HEIGHT, y), window,
                                  at_x, at_y))
        return {nullptr, {0, 0}};
    // The mouse reaches no further than its messages' 16-bit coordinates.
    constexpr int reach = 32767;
    if (at_x < -reach || at_x > reach || at_y < -reach || at_y > reach)
        return {nullptr, {0, 0}};
    return {ov_test::Window_Handle(window), {at_x, at_y}};
}

// The top-level window a window is in.
inline HWND Top_Level_Of(HWND window)
{
    while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
        window = GetParent(window);
    return window;
}

// The top-level window that covers the spot, when another than the spot's own: the program's
// other windows stay above its main window, so a tool window can lie over a button of it.
inline HWND Covering_Window(const Spot& spot)
{
    POINT screen = spot.at;
    if (!spot.window || !ClientToScreen(spot.window, &screen))
        return nullptr;
    const HWND top = Top_Level_Of(WindowFromPoint(screen));
    return top && top != Top_Level_Of(spot.window) ? top : nullptr;
}

// The windows on the screen that are shown.
inline std::vector<Ov_Object> Shown_Windows()
{
    std::vector<Ov_Object> windows;
    for (const Ov_Object& window : Parts_Of(Ov_Screen))
        if (Shown(window) && ov_test::Window_Handle(window))
            windows.push_back(window);
    return windows;
}

// The first line of a dialog's prompt; "" when it shows none.
inline std::string Prompt_Of(const Ov_Object& dialog)
{
    if (!Ov_Value_List::Holds_Type(Ov_Lenient_Value(dialog, Ov_ITEMS)))
        return "";
    const Ov_Value_List lines(Ov_Lenient_Value(dialog, Ov_ITEMS));
    if (lines.Length() == 0)
        return "";
    const Ov_Value& first = lines.Get_Nth(0);
    return Ov_String::Holds_Type(first) ? first.As_Text() : "";
}

// [SECTION] Saved documents

// The parts among these that a document keeps (not the demonstration's feedback).
inline std::vector<Ov_Object> Kept_Parts(const Ov_Value& parts)
{
    std::vector<Ov_Object> kept;
    Ov_Value_List list = Ov_Parts_To_Save(parts);
    for (list.Start(); !list.Past_Last(); list.Next()) {
        Ov_Object part;
        part = list.Get();
        if (part.Is_Valid() && !part.Is_Instance_Of(Delete_Marker))
            kept.push_back(part);
    }
    return kept;
}

// The kind of a thing as documents name it: the name its nearest prototype (or itself) is
// registered under for documents. The prototypes made along with a thing have numbered names
// that differ from one copy to the next.
inline std::string Kind_Of(const Ov_Object& thing)
{
    for (Ov_Object kind = thing; kind.Is_Valid(); kind = kind.Get_Prototype())
        if (const char* name = Ov_Default_Load_Save_Context.Prototype_Name(kind.Get_Data()))
            return name;
    return "a thing";
}

// A value as the user sees it: a style by what it draws with, not by where it is held.
inline std::string Seen(const Ov_Value& value)
{
    std::ostringstream text;
    text << value;
    std::string seen = text.str();
    const std::size_t open = seen.find('('), close = seen.find(")=");
    if (open != std::string::npos && close != std::string::npos && open < close)
        seen.erase(open, close + 1 - open);
    return seen;
}

// What the user may have changed on a thing besides its place and size: its styles, font and
// text, and whether it is a guide (a deck's and the window view's guide flag change nothing
// the user sees, and documents do not keep them).
inline std::string Properties_Of(const Ov_Object& part)
{
    std::string properties;
    for (Ov_Slot_Key key : {Ov_LINE_STYLE, Ov_FILL_STYLE, Ov_FONT, Ov_TEXT, Ov_LABEL, GUIDE_OBJECT}) {
        if (key == GUIDE_OBJECT && (part.Is_Instance_Of(Deck_Proto) || part.Is_Instance_Of(Window_View_Proto)))
            continue;
        // A missing slot reads as ZERO; a label that is a part (a timer's picture) is a part.
        const Ov_Value& value = Ov_Lenient_Value(part, key);
        if (value.Has_Value() && value.Get_Tag() != Ov_ZERO_TAG && !Ov_Object::Holds_Type(value))
            properties += std::string(" ") + Ov_Get_Slot_Name(key) + "=" + Seen(value);
    }
    return properties;
}

inline void Describe_Parts(const std::vector<Ov_Object>& parts, int depth, std::vector<std::string>& lines);

// A deck as documents keep it: its place, its size where it is its own, the page it shows and
// its pages. The frames and buttons around its flip book, the deck's computed size and its
// page-flip control's place follow the page shown, which during a demonstration may be the
// ghost of a page: the demonstration's feedback, which documents leave out, so that the
// document shows the page the deck shows without it. The empty sign stands for no page.
inline void Describe_Deck(const Ov_Object& deck, std::ostringstream& line, int depth, std::vector<std::string>& lines)
{
    line << " at " << int(Ov_Lenient_Value(deck, Ov_LEFT)) << "," << int(Ov_Lenient_Value(deck, Ov_TOP));
    for (Ov_Slot_Key key : {Ov_WIDTH, Ov_HEIGHT})
        if (!slot_has_constraint(deck, key))
            line << " " << Ov_Get_Slot_Name(key) << "=" << int(Ov_Lenient_Value(deck, key));
    std::vector<Ov_Object> pages;
    for (const Ov_Object& page : Kept_Parts(Ov_Lenient_Value(Ov_Lenient_Object(deck, FLIP_BOOK), Ov_FLIP_BOOK_PARTS)))
        if (Kind_Of(page) != "EMPTY_SIGN")
            pages.push_back(page);
    if (!pages.empty()) {
        const int index = int(Ov_Lenient_Value(deck, Ov_VALUE)) % int(pages.size());
        line << " shows page " << (index < 0 ? 0 : index) << " of " << pages.size();
    }
    line << Properties_Of(deck);
    lines.push_back(line.str());
    if (depth < 10)
        Describe_Parts(pages, depth + 1, lines);
}

// A drawing as the user sees it, a line for each part at any depth (its kind, its place and
// size, or a line's ends, what the user may have changed on it, indented by its depth), then
// a line for each of the nine mouse events (whether it has a behaviour, and its kind).
inline void Describe_Parts(const std::vector<Ov_Object>& parts, int depth, std::vector<std::string>& lines)
{
    for (const Ov_Object& part : parts) {
        std::ostringstream line;
        const std::string kind = Kind_Of(part);
        line << std::string(std::size_t(depth) * 2, ' ') << kind;
        if (part.Is_Instance_Of(Deck_Proto)) {
            Describe_Deck(part, line, depth, lines);
            continue;
        }
        // A line's box is worked out from its ends, and by some ways with its thickness.
        if (part.Is_Instance_Of(Ov_Line) || part.Is_Instance_Of(Ov_Arrow_Line))
            line << " from " << int(Ov_Lenient_Value(part, Ov_X1)) << "," << int(Ov_Lenient_Value(part, Ov_Y1))
                 << " to " << int(Ov_Lenient_Value(part, Ov_X2)) << "," << int(Ov_Lenient_Value(part, Ov_Y2));
        // What a card shows is made anew from its view, whose things are described where the
        // view is; its size also spans what a demonstration shows there for a while.
        else if (kind == "CARD_AGG")
            line << " at " << int(Ov_Lenient_Value(part, Ov_LEFT)) << "," << int(Ov_Lenient_Value(part, Ov_TOP));
        // A page-flip control beside its deck follows the deck's size (see Describe_Deck);
        // documents keep only a place of its own.
        else if (kind == "PAGE_FLIP_TYPE" && slot_has_constraint(part, Ov_LEFT))
            line << " beside its deck";
        else
            line << " at " << int(Ov_Lenient_Value(part, Ov_LEFT)) << "," << int(Ov_Lenient_Value(part, Ov_TOP))
                 << " size " << int(Ov_Lenient_Value(part, Ov_WIDTH)) << "x" << int(Ov_Lenient_Value(part, Ov_HEIGHT));
        // The looks of a part of no kind of its own (a deck's arrows, a timer's buttons) follow
        // its owner's state, some of it the feedback of a demonstration that no document keeps
        // (the arrows of a deck the dialog marks as shuffled turn green).
        if (kind != "a thing")
            line << Properties_Of(part);
        lines.push_back(line.str());
        if (depth < 10)
            Describe_Parts(Kept_Parts(Ov_Lenient_Value(part, Ov_GRAPHICAL_PARTS)), depth + 1, lines);
    }
}

inline void Describe_Behaviours(const std::vector<Ov_Value>& behaviours, std::vector<std::string>& lines)
{
    for (std::size_t event = 0; event < 9; ++event) {
        Ov_Object behaviour;
        if (event < behaviours.size() && Ov_Object::Holds_Type(behaviours[event]))
            behaviour = Ov_Object(behaviours[event]);
        lines.push_back("event " + std::to_string(event) + ": " +
                        (behaviour.Is_Valid() ? Kind_Of(behaviour) : std::string("no behaviour")));
    }
}

// The editor's drawing and behaviours as a save writes them.
inline std::vector<std::string> Describe_Drawing(const Kelvo_Editor& editor)
{
    std::vector<std::string> lines;
    Describe_Parts(Kept_Parts(Ov_Lenient_Value(editor.drawing_area, Ov_GRAPHICAL_PARTS)), 0, lines);
    const Ov_Object holder =
        editor.drawing_area.Get_Object(MOUSE_STATE).Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
    std::vector<Ov_Value> behaviours;
    for (const Ov_Object& event : Mouse_Events_Of(holder))
        behaviours.push_back(event.Is_Valid() ? event.Get(ACTIONS) : Ov_Value());
    Describe_Behaviours(behaviours, lines);
    return lines;
}

// The document in the file read as File > Open reads it, described, and let go; nothing when
// it does not open. Its parts are measured where Open puts them, beside the drawing in its
// window (widgets measure their text on their window), in a group that hides them.
inline std::optional<std::vector<std::string>> Describe_Document(const std::filesystem::path& file,
                                                                 const Ov_Object& drawing_area)
{
    std::ifstream in(file, std::ios::binary);
    std::optional<Document_Contents> contents = Read_Document(in);
    if (!contents)
        return std::nullopt;
    // A view the user took out of the drawing is no part: it is let go on its own.
    const Ov_Object view = contents->view;
    const bool view_apart = view.Is_Valid() && !view.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid() &&
                            std::find(contents->parts.begin(), contents->parts.end(), view) == contents->parts.end();
    Ov_Object place = Ov_Group.Create("random user's reading of a saved file");
    place.Set(Ov_VISIBLE, false)
        .Set(Ov_LEFT, int(Ov_Lenient_Value(drawing_area, Ov_LEFT)))
        .Set(Ov_TOP, int(Ov_Lenient_Value(drawing_area, Ov_TOP)));
    drawing_area.Get_Owner().Add_Part(place);
    for (Ov_Object& part : contents->parts)
        place.Add_Part(part);
    std::vector<std::string> lines;
    Describe_Parts(contents->parts, 0, lines);
    Describe_Behaviours(contents->behaviours, lines);
    place.Destroy();
    if (view_apart)
        Ov_Object(view).Destroy();
    for (const Ov_Value& behaviour : contents->behaviours)
        if (Ov_Object::Holds_Type(behaviour) && Ov_Object(behaviour).Is_Valid())
            Ov_Object(behaviour).Destroy();
    return lines;
}

// Where two descriptions part: the first line that differs, in each.
inline std::string Difference(const std::vector<std::string>& saved, const std::vector<std::string>& read)
{
    std::size_t line = 0;
    while (line < saved.size() && line < read.size() && saved[line] == read[line])
        ++line;
    auto at = [line](const std::vector<std::string>& lines) {
        return line < lines.size() ? "\"" + lines[line] + "\"" : std::string("the end");
    };
    return "line " + std::to_string(line + 1) + " of " + std::to_string(saved.size()) + " saved: " + at(saved) +
           "; read back, of " + std::to_string(read.size()) + ": " + at(read) + "\n";
}

// A save's temporary: the file's name, a dot and six letters or digits.
inline bool Looks_Temporary(const std::string& name)
{
    if (name.size() < 8 || name[name.size() - 7] != '.')
        return false;
    for (std::size_t at = name.size() - 6; at < name.size(); ++at)
        if (!std::isalnum(static_cast<unsigned char>(name[at])))
            return false;
    return true;
}

inline std::string Text_Of(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The numbers a damage of a saved file is drawn from, seeded by the numbers of the step that
// asks for it: a shortened run damages its copy as the whole run did.
class Damage_Draw {
public:
    explicit Damage_Draw(const Step& step)
        : state(std::uint64_t{step.roll} << 48 | std::uint64_t{step.pick} << 32 | std::uint64_t{step.x} << 16 | step.y)
    {
    }
    // A number from 0 to `count` - 1; `count` is at least 1.
    std::size_t Below(std::size_t count)
    {
        state += 0x9e3779b97f4a7c15u;
        std::uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebu;
        return std::size_t((mixed ^ (mixed >> 31)) % count);
    }

private:
    std::uint64_t state;
};

// A damaged copy of a saved file's text, and what was done to it, for the log.
struct Damage {
    std::string text, how;
};

// The text's lines without their ends; a text that does not end with one has a last line all
// the same.
inline std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

inline std::string Line_Named(const std::vector<std::string>& lines, std::size_t line)
{
    return "line " + std::to_string(line + 1) + " of " + std::to_string(lines.size()) + " \"" + lines[line] + "\"";
}

inline bool Is_Integer(const std::string& line)
{
    const std::size_t digits = line.starts_with('-') ? 1 : 0;
    return line.size() > digits && std::all_of(line.begin() + std::ptrdiff_t(digits), line.end(),
                                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The file cut inside one of its lines, which keeps a byte of it at least and loses one at
// least: the file ends inside a value.
inline Damage Cut_Inside_A_Value(const std::string& text, Damage_Draw& draw)
{
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // start and length of each line of two bytes or more
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start >= 2)
            lines.emplace_back(start, end - start);
        start = end + 1;
    }
    if (lines.empty()) {
        const std::size_t at = draw.Below(std::max<std::size_t>(text.size(), 1));
        return {text.substr(0, at), "cut after byte " + std::to_string(at) + " of " + std::to_string(text.size())};
    }
    const auto [start, length] = lines[draw.Below(lines.size())];
    const std::size_t at = start + 1 + draw.Below(length - 1);
    return {text.substr(0, at), "cut inside \"" + text.substr(start, length) + "\", after byte " + std::to_string(at) +
                                    " of " + std::to_string(text.size())};
}

// One line of the file changed: a byte of it replaced by a letter or digit, the name of a
// type or of a registered thing replaced by another the file names, the line dropped or
// doubled. Nothing when the file has no lines.
inline std::optional<Damage> Line_Changed(const std::string& text, Damage_Draw& draw)
{
    std::vector<std::string> lines = Lines_Of(text);
    if (lines.empty())
        return std::nullopt;
    const std::size_t line = draw.Below(lines.size());
    const std::string named = Line_Named(lines, line);
    switch (draw.Below(4)) {
    case 0:
        if (!lines[line].empty()) {
            static constexpr char replacements[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
            char& byte = lines[line][draw.Below(lines[line].size())];
            const char old = byte;
            byte = replacements[draw.Below(std::size(replacements) - 1)];
            if (byte == old)
                byte = byte == 'x' ? 'y' : 'x';
            return Damage{Joined(lines), named + " changed to \"" + lines[line] + "\""};
        }
        break;
    case 1: {
        // A type's name ("Ov_INT") by another type's, a registered thing's ("PRECTANGLE") by
        // another thing's.
        auto kind = [](const std::string& name) { return name.starts_with("Ov_") ? 1 : name.starts_with('P') ? 2 : 0; };
        std::vector<std::size_t> names;
        for (std::size_t at = 0; at < lines.size(); ++at)
            if (kind(lines[at]) != 0)
                names.push_back(at);
        if (names.empty())
            break;
        const std::size_t replaced = names[draw.Below(names.size())];
        std::vector<std::string> others;
        for (std::size_t at : names)
            if (kind(lines[at]) == kind(lines[replaced]) && lines[at] != lines[replaced] &&
                std::find(others.begin(), others.end(), lines[at]) == others.end())
                others.push_back(lines[at]);
        if (others.empty())
            break;
        const std::string was = Line_Named(lines, replaced);
        lines[replaced] = others[draw.Below(others.size())];
        return Damage{Joined(lines), was + " replaced by \"" + lines[replaced] + "\""};
    }
    case 2:
        lines.erase(lines.begin() + std::ptrdiff_t(line));
        return Damage{Joined(lines), named + " dropped"};
    default:
        break;
    }
    // Doubled, also where the change drawn finds nothing to change.
    lines.insert(lines.begin() + std::ptrdiff_t(line), lines[line]);
    return Damage{Joined(lines), named + " doubled"};
}

// One integer of the file at an end of the range, mostly the value of an int (a place, a
// size), else any (a count, a length, an item's number). Nothing when the file has none.
inline std::optional<Damage> Number_At_An_Extreme(const std::string& text, Damage_Draw& draw)
{
    std::vector<std::string> lines = Lines_Of(text);
    std::vector<std::size_t> numbers, ints;
    for (std::size_t at = 0; at < lines.size(); ++at)
        if (Is_Integer(lines[at])) {
            numbers.push_back(at);
            if (at > 0 && lines[at - 1] == "Ov_INT")
                ints.push_back(at);
        }
    if (numbers.empty())
        return std::nullopt;
    const std::vector<std::size_t>& among = !ints.empty() && draw.Below(4) != 0 ? ints : numbers;
    const std::size_t line = among[draw.Below(among.size())];
    static constexpr const char* extremes[] = {"-2147483648", "2147483647", "2147483646", "-2147483647"};
    std::size_t extreme = draw.Below(std::size(extremes));
    if (lines[line] == extremes[extreme])
        extreme = (extreme + 1) % std::size(extremes);
    const std::string was = Line_Named(lines, line);
    lines[line] = extremes[extreme];
    return Damage{Joined(lines), was + " replaced by " + extremes[extreme]};
}

// A damaged copy of a saved file's text: cut inside a value, a line changed, or a number at
// an end of the range, drawn alike.
inline Damage Damaged(const std::string& text, Damage_Draw& draw)
{
    std::optional<Damage> damage;
    switch (draw.Below(3)) {
    case 1:
        damage = Line_Changed(text, draw);
        break;
    case 2:
        damage = Number_At_An_Extreme(text, draw);
        break;
    default:
        break;
    }
    return damage ? *damage : Cut_Inside_A_Value(text, draw);
}

// [SECTION] The user

// Watches a standard stream, for as long as it lives, for the lines the program writes when it
// goes on after a fault: asked about an object that is gone ("... called on destroyed"), or a
// save that met a thing without a saver (a save stopped by the demonstration's feedback). A
// line that `expected` answers true for is no fault.
class Fault_Line_Watch : public std::streambuf {
public:
    Fault_Line_Watch(std::ostream& stream, std::function<bool(const std::string&)> expected)
        : stream(stream), forward(stream.rdbuf(this)), expected(std::move(expected))
    {
    }
    ~Fault_Line_Watch() override { stream.rdbuf(forward); }
    Fault_Line_Watch(const Fault_Line_Watch&) = delete;
    Fault_Line_Watch& operator=(const Fault_Line_Watch&) = delete;

    // The first such line, or "".
    const std::string& Line() const { return seen; }

protected:
    int overflow(int character) override
    {
        if (character == traits_type::eof())
            return traits_type::not_eof(character);
        Note(char(character));
        return forward->sputc(char(character));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        for (std::streamsize i = 0; i < count; ++i)
            Note(text[i]);
        return forward->sputn(text, count);
    }
    int sync() override { return forward->pubsync(); }

private:
    void Note(char character)
    {
        if (character == '\n') {
            if (seen.empty() &&
                (line.find(" called on destroyed") != std::string::npos ||
                 line.find("does not have a save method") != std::string::npos) &&
                !expected(line))
                seen = line;
            line.clear();
        } else if (line.size() < 400) {
            line += character;
        }
    }

    std::ostream& stream;
    std::streambuf* forward;
    std::function<bool(const std::string&)> expected;
    std::string line, seen;
};

class Random_Program_User {
public:
    Random_Program_User(Editor_Program_Harness& program, const std::vector<Step>& steps, std::ostream& log,
                        std::uint32_t seed)
        : program(program), editor(program.editor), steps(steps), log(log), seed(seed)
    {
        current = this;
        saved_hook = Ov_Error_Hook;
        Ov_Error_Hook = &Report_Fatal_Error;
        saved_filter = document_write_filter;
        document_write_filter = &Note_Save;
        Check_Files();
        dialog_timer.emplace("random user's dialog answers", &Answer_Dialogs);
    }
    ~Random_Program_User()
    {
        dialog_timer.reset();
        Ov_Error_Hook = saved_hook;
        document_write_filter = saved_filter;
        current = nullptr;
    }
    Random_Program_User(const Random_Program_User&) = delete;
    Random_Program_User& operator=(const Random_Program_User&) = delete;

    // Takes every step in turn (a dialog takes the steps that follow the one that opened it),
    // checking the files after each; `progress`, when given, holds the index of the step under
    // way. "" when all went well, else the fault found in the files.
    std::string Run(volatile std::size_t* progress = nullptr)
    {
        this->progress = progress;
        // Help > Smash History destroys the recorded commands, and with an undone creation the
        // object it made, which a learnt description may still name: the description then
        // reports the object gone and finds no location for it, as it is built to.
        auto expected = [this](const std::string& line) {
            return history_smashed && line == "Get_Translated_Location called on destroyed";
        };
        Fault_Line_Watch out(std::cout, expected), error(std::cerr, expected);
        while (cursor < steps.size()) {
            Take(Next_Step());
            // The inspector's keys pause the timers (Control-a, Control-s), the user's own
            // answers to dialogs among them: they run again, as the inspector's Resume does.
            if (Ov_Get_Timer_State() != Ov_TIMERS_RUNNING) {
                Say("timers running again");
                Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
            }
            if (Timers_Run_Away())
                Stop_All_Timers();
            std::string fault = Check_Files();
            if (fault.empty() && damaged_after && Shown(editor.main_window) && !In_Run_Mode() &&
                File_Menu_Offers("Open...")) {
                const Step asked = *damaged_after;
                damaged_after.reset();
                fault = Open_Damaged_Copy(asked);
                if (fault.empty())
                    fault = Check_Files();
            }
            // The program ends only by Quit, which the user never chooses.
            if (fault.empty() && !editor.main_window.Is_Valid())
                fault = "the main window was destroyed\n";
            for (const Fault_Line_Watch* watch : {&out, &error})
                if (fault.empty() && !watch->Line().empty())
                    fault = "the program went on after a fault: " + watch->Line() + "\n";
            if (!fault.empty())
                return "seed " + std::to_string(seed) + ", step " + std::to_string(at_step) + ": " + fault;
        }
        return "";
    }

    std::size_t Steps_Taken() const { return cursor; }

    // A step that takes longer ends the process (SIGALRM) with a message; 0 for no limit.
    unsigned step_seconds = 0;

private:
    const Step& Next_Step()
    {
        // A step that never ends is a fault too (a wait that nothing finishes, work that
        // grows without end): the watchdog of the run ends it.
        if (step_seconds > 0)
            alarm(step_seconds);
        if (progress)
            *progress = cursor;
        at_step = cursor;
        return steps[cursor++];
    }
    // Flushed at once: a run that a watchdog or a sanitizer ends shows every step it took.
    void Say(const std::string& what) { log << "step " << at_step << ": " << what << std::endl; }

    // Steps that copy what is selected (Duplicate, Paste) double a drawing each time
    // everything is selected; past this many things the user takes them no more, so that a
    // run stays a size a person works with.
    static constexpr std::size_t Most_Things = 400;
    bool Drawing_Is_Full() const
    {
        std::vector<Ov_Object> things;
        Collect_Things(editor.drawing_area, Ov_Object(), things);
        return things.size() > Most_Things;
    }
    static bool Copies(const std::string& label) { return label == "Duplicate" || label == "Paste"; }

    // A game can teach a timer's tick to make copies of running timers: each tick then starts
    // more timers, every press of the mouse (a second of the game) multiplies them, and each
    // tick runs its behaviour, which may search the whole drawing. Past this many running
    // timers, or with timers running in a full drawing, no program keeps up: the user stops
    // the timers, so that what a step's watchdog meets stays a size a person plays with.
    static constexpr int Most_Running_Timers = 16;
    bool Timers_Run_Away() const
    {
        const int running = Ov_Lenient_List(editor.menubar, TIMER_LIST).Length();
        return running > Most_Running_Timers || (running > 0 && Drawing_Is_Full());
    }
    // As a person does: back to the editor from run mode, then Behavior > Stop All Timers.
    void Stop_All_Timers()
    {
        Say("the game's timers run away (" + std::to_string(Ov_Lenient_List(editor.menubar, TIMER_LIST).Length()) +
            " running)");
        if (In_Run_Mode()) {
            Say("run window closed");
            Winapi_User_Close(ov_test::Window_Handle(Run_Frame_Window));
            Editor_Program_Harness::Settle();
        }
        if (!Shown(editor.main_window))
            return Say("no menus in sight to stop them");
        Choose_Menu_Entry(Step{}, "Stop All Timers");
    }

    bool In_Run_Mode() const { return Shown(Run_Frame_Window) && !Shown(editor.main_window); }

    void Take(const Step& step)
    {
        if (In_Run_Mode())
            Take_In_Run_Mode(step);
        else if (Shown(editor.main_window))
            Take_In_Editor(step);
        else
            Click_Other_Window(step);
    }

    void Take_In_Editor(const Step& step)
    {
        const int roll = step.roll % 100;
        // Saves are chosen more often than the other entries, so that a run saves often.
        if (roll < 3) {
            Choose_Menu_Entry(step, step.pick % 3 == 0 ? "Save" : "Save As...");
            // After one save in four the user opens a damaged copy of one of its saves, as soon
            // as File > Open is offered, drawn from numbers that the save leaves unused: a
            // seed's steps stay as they were up to the first such copy.
            if (step.y % 4 == 0) {
                Say("a damaged copy to be opened");
                damaged_after = step;
            }
        } else if (roll < 22)
            Click_Thing_Of(editor.main_window, editor.menubar, step, "");
        else if (roll < 32)
            Drag_In_Drawing(step);
        else if (roll < 38)
            Draw(step);
        else if (roll < 50)
            Choose_Menu_Entry(step);
        else if (roll < 58)
            Click_Control_Button(step);
        else if (roll < 61)
            Click_Mode(step.pick % 2 == 1);
        else if (roll < 65)
            Click_Drawn(step, Click::Right);
        else if (roll < 68)
            Click_Drawn(step, Click::Double);
        else if (roll < 79)
            Press_Key(step);
        else if (roll < 82)
            Type_Text(step);
        else if (roll < 87)
            Click_Other_Window(step);
        else if (roll < 93)
            Drop_Arrow(step);
        else if (roll < 97)
            Click_Thing_Of(editor.tool_panel, Ov_Object(), step, "tool panel: ");
        else
            Click_Drawn(step, Click::Left);
    }

    // The toggle lies on the application's frame, which an opened document may put far off
    // the screen, where no one clicks it.
    void Click_Mode(bool mouse)
    {
        const std::string what = mouse ? "mode toggle: Mouse" : "mode toggle: Select";
        const Spot spot = Point_Of(ov_editor::Mode_Button(program.Toggle(), mouse));
        if (!spot.window)
            return Say(what + " out of sight");
        Say(what);
        Editor_Program_Harness::Press_At(spot);
        Editor_Program_Harness::Release_At(spot);
    }

    void Take_In_Run_Mode(const Step& step)
    {
        const int roll = step.roll % 100;
        if (roll < 50) {
            Click_Thing_Of(editor.drawing_area, editor.drawing_area.Get_Object(VIEW_LOCATION), step, "run mode: ");
        } else if (roll < 65) {
            Drag_From(editor.drawing_area, step, "run mode: ");
        } else if (roll < 80) {
            Click_Thing_Of(Floating_Switches, Ov_Object(), step, "control panel: ");
        } else if (roll < 85) {
            Say("run window closed");
            Winapi_User_Close(ov_test::Window_Handle(Run_Frame_Window));
            Editor_Program_Harness::Settle();
        } else {
            Press_Key(step);
        }
    }

    // A click on one of the visible things inside the group (none inside `skipped`).
    void Click_Thing_Of(const Ov_Object& group, const Ov_Object& skipped, const Step& step, const std::string& where)
    {
        std::vector<Ov_Object> things;
        if (Shown(Ov_Lenient_Object(group, Ov_WINDOW)) || Shown(group))
            Collect_Things(group, skipped, things);
        if (things.empty())
            return Say(where + "nothing to click");
        const Ov_Object& thing = things[step.pick % things.size()];
        Spot spot = Point_Of(thing, 200 + step.x % 600, 200 + step.y % 600);
        if (!spot.window)
            return Say(where + "click on " + Named(thing) + " out of sight");
        Say(where + "click on " + Named(thing) + At(spot));
        Editor_Program_Harness::Press_At(spot);
        Editor_Program_Harness::Release_At(spot);
    }

    static std::string At(const Spot& spot)
    {
        return " at (" + std::to_string(spot.at.x) + "," + std::to_string(spot.at.y) + ")";
    }

    std::vector<Ov_Object> Drawn() const
    {
        std::vector<Ov_Object> drawn;
        const Ov_Object view = editor.drawing_area.Get_Object(VIEW_LOCATION);
        for (const Ov_Object& part : Parts_Of(editor.drawing_area))
            if (part != view)
                drawn.push_back(part);
        return drawn;
    }

    // A point of the drawing that the main window shows, in the drawing's coordinates.
    POINT Drawing_Point(int x, int y) const
    {
        const int width = std::max(int(Ov_Lenient_Value(editor.drawing_window, Ov_WIDTH)) - 20, 20);
        const int height = std::max(int(Ov_Lenient_Value(editor.drawing_window, Ov_HEIGHT)) - 20, 20);
        int at_x = 0, at_y = 0;
        Ov_Translate_Coordinates(editor.drawing_window, 10 + x % width, 10 + y % height, editor.drawing_area, at_x,
                                 at_y);
        return {at_x, at_y};
    }

    // A drag in the drawing: from a drawn thing's middle or corner (where a selected thing
    // has its handle), or from an empty place, by up to 80 pixels.
    void Drag_In_Drawing(const Step& step) { Drag_From(editor.drawing_area, step, ""); }

    void Drag_From(const Ov_Object& drawing, const Step& step, const std::string& where)
    {
        std::vector<Ov_Object> things;
        Collect_Things(drawing, drawing.Get_Object(VIEW_LOCATION), things);
        Spot from{nullptr, {0, 0}};
        std::string what = "an empty place";
        if (!things.empty() && step.pick % 4 != 0) {
            const Ov_Object& thing = things[step.pick / 4 % things.size()];
            const bool corner = step.pick % 4 == 3;
            from = Point_Of(thing, corner ? 1000 : 500, corner ? 1000 : 500);
            what = std::string(corner ? "the corner of " : "") + Named(thing);
        } else if (drawing == editor.drawing_area && Shown(editor.main_window)) {
            from = {program.Handle(), program.In_Window(Drawing_Point(step.x, step.y))};
        }
        if (!from.window)
            return Say(where + "drag from " + what + " out of sight");
        const Spot to{from.window, {from.at.x + int(step.x % 161) - 80, from.at.y + int(step.y % 161) - 80}};
        Say(where + "drag from " + what + At(from) + " to" + At(to));
        Editor_Program_Harness::Press_At(from);
        Editor_Program_Harness::Move_To({from.window, {(from.at.x + to.at.x) / 2, (from.at.y + to.at.y) / 2}});
        Editor_Program_Harness::Move_To(to);
        Editor_Program_Harness::Release_At(to);
    }

    // A click on an item of the palette; false when it has none.
    bool Choose_Palette_Item(const Ov_Object& palette, int pick, const std::string& what)
    {
        const auto items = Palette_Items(palette);
        if (items.empty()) {
            Say("no " + what + "to choose");
            return false;
        }
        const auto& [button, name] = items[std::size_t(pick) % items.size()];
        Say(what + name);
        Editor_Program_Harness::Press_At(Point_Of(button));
        Editor_Program_Harness::Release_At(Point_Of(button));
        return true;
    }

    // A tool of the tool palette chosen, and a drag in an empty place of the drawing.
    void Draw(const Step& step)
    {
        if (!Choose_Palette_Item(editor.tool_palette, step.pick, "tool "))
            return;
        const POINT from = Drawing_Point(step.x, step.y);
        const POINT to{from.x + 5 + step.x % 90, from.y + 5 + step.y % 70};
        Say("draw from (" + std::to_string(from.x) + "," + std::to_string(from.y) + ") to (" +
            std::to_string(to.x) + "," + std::to_string(to.y) + ")");
        program.Drag(from, to);
    }

    // An entry of a menu of the menu bar, chosen as the user does (press on the menu, drag
    // to the entry, release there) when it is active; the entry of that label when one is
    // named (of the File menu when no menu has it).
    void Choose_Menu_Entry(const Step& step, const std::string& named = "")
    {
        std::vector<Ov_Object> menus = Parts_Of(editor.menubar);
        if (menus.empty())
            return Say("no menus");
        auto entries_of = [](const Ov_Object& menu) {
            return Parts_Of(Ov_Pop_Up_Menu_Of(menu.Get_Object(Ov_SUB_MENU)));
        };
        auto has_named = [&named](const Ov_Object& entry) { return Label_Of(entry) == named; };
        Ov_Object menu = named.empty() ? menus[step.pick % menus.size()] : menus.front();
        for (const Ov_Object& other : named.empty() ? std::vector<Ov_Object>() : menus)
            if (std::ranges::any_of(entries_of(other), has_named)) {
                menu = other;
                break;
            }
        std::vector<Ov_Object> entries = entries_of(menu);
        if (entries.empty())
            return Say("menu " + Named(menu) + " has no entries");
        Ov_Object entry = entries[step.x % entries.size()];
        for (const Ov_Object& labelled : entries)
            if (!named.empty() && has_named(labelled))
                entry = labelled;
        if (!Ov_Lenient_Value(entry, Ov_ACTIVE).Is_Valid() || Left_Out(Label_Of(entry)) ||
            (Copies(Label_Of(entry)) && Drawing_Is_Full()))
            return Say("menu " + Named(menu) + ": " + Named(entry) + " not offered");
        Say("menu " + Named(menu) + ": " + Named(entry));
        const bool smashing = Label_Of(entry) == "Smash History" && History_Length() > 0;
        Editor_Program_Harness::Press_At(Point_Of(menu));
        Editor_Program_Harness::Move_To(Point_Of(entry));
        Editor_Program_Harness::Release_At(Point_Of(entry));
        // Only a smash that destroyed recorded commands; an Undo may bring back a behaviour
        // made before it, so the rest of the run keeps the allowance.
        if (smashing && History_Length() == 0)
            history_smashed = true;
    }

    // Whether the File menu has the entry of that label, active.
    bool File_Menu_Offers(const std::string& label) const
    {
        const std::vector<Ov_Object> menus = Parts_Of(editor.menubar);
        if (menus.empty())
            return false;
        for (const Ov_Object& entry : Parts_Of(Ov_Pop_Up_Menu_Of(menus.front().Get_Object(Ov_SUB_MENU))))
            if (Label_Of(entry) == label)
                return Ov_Lenient_Value(entry, Ov_ACTIVE).Is_Valid();
        return false;
    }

    // How many commands the main window's history holds.
    int History_Length() const { return Ov_Lenient_List(editor.undo_handler, Ov_COMMAND).Length(); }

    // A button of the behaviour dialog, as it shows them now.
    void Click_Control_Button(const Step& step)
    {
        Ov_Object column = Ov_Value_List(editor.behavior_control.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1);
        std::vector<Ov_Object> buttons = Parts_Of(Ov_Value_List(column.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1));
        std::vector<Ov_Object> shown;
        for (const Ov_Object& button : buttons)
            if (Ov_Lenient_Value(button, Ov_VISIBLE).Is_Valid())
                shown.push_back(button);
        if (shown.empty())
            return Say("behaviour dialog: no buttons");
        const Ov_Object& button = shown[step.pick % shown.size()];
        const Spot spot = Point_Of(button);
        // A person closes the window that lies over the button before pressing it.
        if (const HWND covering = Covering_Window(spot)) {
            Say("behaviour dialog: " + Named(button) + " covered, the window over it closed");
            Winapi_User_Close(covering);
            Editor_Program_Harness::Settle();
        }
        Say("behaviour dialog: " + Named(button));
        program.Click(spot.at);
    }

    enum class Click { Left, Right, Double };
    void Click_Drawn(const Step& step, Click kind)
    {
        std::vector<Ov_Object> drawn = Drawn();
        if (drawn.empty())
            return Say("nothing drawn to click");
        const Ov_Object& thing = drawn[step.pick % drawn.size()];
        const Spot spot = Point_Of(thing, 200 + step.x % 600, 200 + step.y % 600);
        if (!spot.window)
            return Say("click on " + Named(thing) + " out of sight");
        const char* how = kind == Click::Right ? "right click" : kind == Click::Double ? "double click" : "click";
        Say(std::string(how) + " on " + Named(thing) + At(spot));
        if (kind == Click::Right)
            return ov_editor::Right_Click_In(spot.window, spot.at);
        Editor_Program_Harness::Press_At(spot);
        Editor_Program_Harness::Release_At(spot);
        if (kind == Click::Double) {
            // Within the double click's time.
            Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, TRUE, spot.at.x, spot.at.y);
            Editor_Program_Harness::Settle();
            Editor_Program_Harness::Release_At(spot);
        }
    }

    // An event arrow of the arrow palette dropped on a drawn thing (or in an empty place).
    void Drop_Arrow(const Step& step)
    {
        if (!Choose_Palette_Item(editor.mouse_event_palette, step.pick, "arrow "))
            return;
        Click_Drawn(Step{step.roll, std::uint16_t(step.pick / 16), step.x, step.y}, Click::Left);
    }

    void Press_Key(const Step& step)
    {
        const Key_Press& press = Keys[step.pick % std::size(Keys)];
        if (press.control && (press.key == 'D' || press.key == 'V') && Drawing_Is_Full())
            return Say(std::string("key ") + press.name + " left out: the drawing is full");
        Say(std::string("key ") + press.name);
        if (press.control)
            Winapi_Inject_Key(VK_CONTROL, TRUE);
        if (press.shift)
            Winapi_Inject_Key(VK_SHIFT, TRUE);
        Winapi_Inject_Key(press.key, TRUE);
        Winapi_Inject_Key(press.key, FALSE);
        if (press.shift)
            Winapi_Inject_Key(VK_SHIFT, FALSE);
        if (press.control)
            Winapi_Inject_Key(VK_CONTROL, FALSE);
        Editor_Program_Harness::Settle();
    }

    void Type_Text(const Step& step)
    {
        const char* text = Texts[step.pick % std::size(Texts)];
        Say(std::string("type \"") + text + "\"");
        Winapi_Inject_Text(text);
        Editor_Program_Harness::Settle();
    }

    // A click on a thing of a shown window other than the main one (the control panel, an
    // editor of properties, the card editor), or its close box.
    void Click_Other_Window(const Step& step)
    {
        std::vector<Ov_Object> others;
        for (const Ov_Object& window : Shown_Windows())
            if (window != editor.main_window)
                others.push_back(window);
        if (others.empty())
            return Click_Thing_Of(editor.main_window, editor.menubar, step, "");
        const Ov_Object& window = others[step.pick % others.size()];
        if (step.x % 8 == 0) {
            Say("close box of " + Named(window));
            Winapi_User_Close(ov_test::Window_Handle(window));
            return Editor_Program_Harness::Settle();
        }
        Click_Thing_Of(window, Ov_Object(), Step{step.roll, std::uint16_t(step.pick / 8), step.x, step.y},
                       Named(window) + ": ");
    }

    // [SECTION] Dialogs

    // In every pass of the event loop: a modal dialog in front takes the next step. A dialog
    // that a step taken here opens is answered by a pass inside that step, so the dialogs
    // answered here are kept, and a pass inside a step leaves them alone.
    static void Answer_Dialogs()
    {
        Random_Program_User* user = current;
        Ov_Object dialog = Ov_Front_Modal_Window();
        if (!user || !dialog.Is_Valid())
            return;
        for (const Ov_Object& answering : user->answering)
            if (answering == dialog)
                return;
        user->answering.push_back(dialog);
        user->Answer(dialog);
        user->answering.pop_back();
        ov_test::Modal_Dialog_Timer::Wake_Wait();
    }

    void Answer(const Ov_Object& dialog)
    {
        if (opening)
            return Answer_For_Copy(dialog);
        if (dialog != last_dialog)
            last_dialog = dialog, steps_in_dialog = 0;
        // A user gives up on a dialog that does not go away, and on one behind which the game's
        // timers run away (they are stopped once the step that opened it ends).
        if (cursor >= steps.size() || ++steps_in_dialog > 12 || Timers_Run_Away()) {
            if (cursor < steps.size())
                Say("dialog " + Named(dialog) + " given up");
            return Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
        }
        const Step& step = Next_Step();
        const int roll = step.roll % 100;
        if (roll < 25) {
            Say("dialog " + Named(dialog) + " cancelled");
            Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
        } else if (roll < 55) {
            const char* text = Texts[step.pick % std::size(Texts)];
            Say("dialog " + Named(dialog) + ": type \"" + text + "\" and Return");
            Winapi_Inject_Text(text);
            Winapi_Inject_Key(VK_RETURN, TRUE);
            Winapi_Inject_Key(VK_RETURN, FALSE);
            Editor_Program_Harness::Settle();
        } else if (roll < 85) {
            Click_Thing_Of(dialog, Ov_Object(), step, "dialog " + Named(dialog) + ": ");
        } else {
            Press_Key(step);
        }
    }

    // [SECTION] Saved documents

    // Each text a save writes, with the drawing as it stood then.
    static void Note_Save(std::ostream& file, const std::string& text)
    {
        if (current) {
            current->saves.push_back({text, Describe_Drawing(current->editor)});
            current->saved_filter(file, text);
        } else {
            file << text;
        }
    }

    // The files of the working folder that changed since the last check, each checked: it
    // holds what a save of the step wrote and opens to the drawing saved; no temporary is
    // left. "" when all is well, else the first fault.
    std::string Check_Files()
    {
        std::string fault;
        std::map<std::string, File_Seen> now;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            struct stat status {};
            if (!entry.is_regular_file(ignored) || stat(entry.path().c_str(), &status) != 0)
                continue;
            const std::string name = entry.path().filename().string();
            File_Seen seen{status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, {}};
            const auto before = files.find(name);
            if (before != files.end() && before->second.Same_As(seen)) {
                now[name] = before->second;
                continue;
            }
            seen.text = Text_Of(entry.path());
            const auto copy = damaged_copies.find(name);
            const bool damaged = copy != damaged_copies.end() && copy->second == seen.text;
            if ((before == files.end() || before->second.text != seen.text) && !damaged && fault.empty())
                fault = Check_Saved(name, seen.text);
            now[name] = std::move(seen);
        }
        files = std::move(now);
        saves.clear();
        return fault;
    }

    std::string Check_Saved(const std::string& name, const std::string& text)
    {
        // The latest save of the step that wrote this text, if any.
        const auto save = std::find_if(saves.rbegin(), saves.rend(),
                                       [&text](const Save_Written& written) { return written.text == text; });
        // A save's temporary lies beside the file it replaces; a name the user typed may look
        // like one ("second.second.kvokvo") and is a file a save wrote like any other.
        std::error_code ignored;
        if (Looks_Temporary(name) &&
            (std::filesystem::exists(folder / name.substr(0, name.size() - 7), ignored) || save == saves.rend()))
            return "a save left the temporary file " + name + "\n";
        if (save == saves.rend())
            return name + " changed, but not to a text a save wrote\n";
        const std::optional<std::vector<std::string>> read = Describe_Document(folder / name, editor.drawing_area);
        if (!read)
            return name + " was saved but does not open" + Kept_Copy(name, text) + "\n";
        if (*read != save->drawing)
            return name + " opens to another drawing than was saved" + Kept_Copy(name, text, {save->drawing, *read}) +
                   ": " + Difference(save->drawing, *read);
        Say("saved file " + name + " opens to the drawing saved (" + std::to_string(read->size() - 9) + " things)");
        own_saves.insert(name);
        return "";
    }

    // The opening of a damaged copy under way: the file dialog is given the copy's name, the
    // alert of a refused document is dismissed, and any other dialog is cancelled and noted.
    struct Copy_Opening {
        std::string name;
        bool asked = false, refused = false;
        std::string other;
        std::vector<std::string> before;
    };

    // A damaged copy of one of the user's saves, written beside it under a name of its own and
    // opened with File > Open, which is offered: the program refuses it with its alert and
    // keeps the drawing, or opens it, perhaps in part. A damaged copy is not expected to give
    // back the drawing saved. "" when all is well, else the fault.
    std::string Open_Damaged_Copy(const Step& step)
    {
        std::vector<std::string> own;
        for (const auto& [name, seen] : files)
            if (own_saves.contains(name) && !seen.text.empty())
                own.push_back(name);
        if (own.empty()) {
            Say("no save of its own to damage");
            return "";
        }
        Damage_Draw draw(step);
        const std::string& original = own[draw.Below(own.size())];
        const Damage damage = Damaged(files.at(original).text, draw);
        const std::string copy = "damaged-" + std::to_string(damaged_copies.size() + 1) + ".kvo";
        std::ofstream(folder / copy, std::ios::binary) << damage.text;
        damaged_copies[copy] = damage.text;
        // Kept at once: a copy that ends the program leaves no check to keep it.
        Say("damaged copy " + copy + " of " + original + ": " + damage.how + Kept_Copy(copy, damage.text));

        opening = Copy_Opening{copy, false, false, "", {}};
        Choose_Menu_Entry(Step{}, "Open...");
        const Copy_Opening opened = *opening;
        opening.reset();
        if (!opened.other.empty())
            return "opening the damaged copy " + copy + " met " + opened.other + "\n";
        if (!opened.asked)
            return "";
        if (!opened.refused) {
            Say("damaged copy " + copy + " opened");
            return "";
        }
        const std::vector<std::string> after = Describe_Drawing(editor);
        if (after != opened.before)
            return "the damaged copy " + copy + " was refused and the drawing changed" +
                   Kept_Copy(copy, damage.text, {opened.before, after}) + ": " + Difference(opened.before, after);
        Say("damaged copy " + copy + " refused, the drawing kept");
        return "";
    }

    // The drawing is described once the file dialog asks, and the answers are keys, which
    // leave the clock where it is: a running timer of the drawing does not tick in between
    // and change the drawing that a refused copy must leave as it was.
    void Answer_For_Copy(const Ov_Object& dialog)
    {
        if (dialog == load_save_dialog() && !opening->asked) {
            opening->asked = true;
            opening->before = Describe_Drawing(editor);
            Say("dialog " + Named(dialog) + ": type \"" + opening->name + "\" and Return");
            Winapi_Inject_Text(opening->name.c_str());
            Winapi_Inject_Key(VK_RETURN, TRUE);
            Winapi_Inject_Key(VK_RETURN, FALSE);
            return Editor_Program_Harness::Settle();
        }
        if (Prompt_Of(dialog) == "File does not contain valid data." && !opening->refused) {
            opening->refused = true;
            Say("alert \"" + Prompt_Of(dialog) + "\": Return");
            Winapi_Inject_Key(VK_RETURN, TRUE);
            Winapi_Inject_Key(VK_RETURN, FALSE);
            return Editor_Program_Harness::Settle();
        }
        if (opening->other.empty())
            opening->other = "the dialog " + Named(dialog) + " \"" + Prompt_Of(dialog) + "\"";
        Say("dialog " + Named(dialog) + " cancelled");
        Ov_Finish_Pop_Up_Waiting(dialog, Ov_No_Value);
    }

    // The run's working folder goes with the run: a saved file that fails its check, and each
    // damaged copy, is copied into the folder KELVO_RANDOM_USER_KEEP names, when it names one,
    // to be looked at. The drawing as saved and as read back (for a refused damaged copy, the
    // drawing before and after) go beside it, a line for each thing.
    std::string Kept_Copy(const std::string& name, const std::string& text,
                          const std::vector<std::vector<std::string>>& drawings = {}) const
    {
        const char* keep = Keep_Folder();
        if (!keep)
            return "";
        const std::filesystem::path copy =
            std::filesystem::path(keep) / ("seed-" + std::to_string(seed) + "-step-" + std::to_string(at_step) + "-" + name);
        std::ofstream(copy, std::ios::binary) << text;
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            std::ofstream lines(copy.string() + (i == 0 ? ".saved-drawing" : ".read-drawing"), std::ios::binary);
            for (const std::string& line : drawings[i])
                lines << line << '\n';
        }
        return " (kept as " + copy.string() + ")";
    }

    struct File_Seen {
        ino_t inode;
        off_t size;
        time_t seconds;
        long nanoseconds;
        std::string text;
        bool Same_As(const File_Seen& other) const
        {
            return inode == other.inode && size == other.size && seconds == other.seconds &&
                   nanoseconds == other.nanoseconds;
        }
    };
    struct Save_Written {
        std::string text;
        std::vector<std::string> drawing;
    };

    // [SECTION] Runs

    static void Report_Fatal_Error()
    {
        if (current)
            std::cerr << "** Random user: seed " << current->seed << ", step " << current->at_step << "\n";
        std::cerr.flush();
    }

    static inline Random_Program_User* current = nullptr;

    Editor_Program_Harness& program;
    Kelvo_Editor& editor;
    const std::vector<Step>& steps;
    std::ostream& log;
    std::uint32_t seed;
    std::size_t cursor = 0, at_step = 0;
    volatile std::size_t* progress = nullptr;
    Ov_Error_Hook_Procedure* saved_hook = nullptr;
    Document_Write_Filter saved_filter = nullptr;
    const std::filesystem::path folder = std::filesystem::current_path();
    std::map<std::string, File_Seen> files;
    std::vector<Save_Written> saves;
    std::optional<ov_test::Modal_Dialog_Timer> dialog_timer;
    std::vector<Ov_Object> answering;
    Ov_Object last_dialog;
    int steps_in_dialog = 0;
    // Whether the user has chosen Help > Smash History.
    bool history_smashed = false;
    // The files that hold a save of the user's, checked; the damaged copies written, each
    // with its text; the step whose numbers draw the damaged copy to be opened next, while
    // one is asked for; the opening under way.
    std::set<std::string> own_saves;
    std::map<std::string, std::string> damaged_copies;
    std::optional<Step> damaged_after;
    std::optional<Copy_Opening> opening;
};

// The longest a step may take in a child run: far longer than any step takes under the
// sanitizers on a loaded machine.
inline constexpr unsigned Step_Seconds = 60;

// Runs the steps on the whole program started anew, in a folder of its own inside `folder`,
// which becomes the working folder; "" when all went well.
inline std::string Run_Steps(const std::vector<Step>& steps, std::uint32_t seed, const std::filesystem::path& folder,
                             volatile std::size_t* progress = nullptr)
{
    std::error_code ignored;
    const std::filesystem::path own = folder / ("run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(own, ignored);
    std::filesystem::current_path(own, ignored);
    Editor_Program_Harness program;
    Random_Program_User user(program, steps, std::cout, seed);
    if (progress) {
        user.step_seconds = Step_Seconds;
        std::signal(SIGALRM, [](int) {
            static constexpr char message[] = "** Random user: a step took too long\n";
            [[maybe_unused]] auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
            std::_Exit(4);
        });
    }
    std::string fault = user.Run(progress);
    alarm(0);
    if (progress && fault.empty())
        *progress = steps.size();
    return fault;
}

using ov_test::Run_Outcome;

// A failing child's last lines are reported; all of them while KELVO_RANDOM_USER_KEEP is set,
// so that its steps can be set beside another run's.
inline Run_Outcome Run_In_Child(const std::vector<Step>& steps, std::uint32_t seed, const std::filesystem::path& folder)
{
    return ov_test::Run_Child([&](volatile std::size_t* progress) { return Run_Steps(steps, seed, folder, progress); },
                              Keep_Folder() ? std::size_t(-1) / 2 : 40);
}

// The report of a failing seed: how the run ended, and the shortened run's steps as the user
// took them.
inline std::string Failure_Report(std::uint32_t seed, const std::vector<Step>& steps, const Run_Outcome& failure,
                                  const std::filesystem::path& folder,
                                  std::chrono::seconds budget = std::chrono::seconds(120))
{
    std::ostringstream report;
    report << "seed " << seed << " failed at step " << failure.failed_at << " of " << steps.size() << " (status "
           << failure.status << "):\n"
           << failure.output;
    // No time to shorten: the run as it failed.
    if (budget.count() == 0)
        return report.str();
    auto run = [&](const std::vector<Step>& some) { return Run_In_Child(some, seed, folder); };
    std::vector<Step> shortened = ov_test::Shortened_Steps(steps, failure, run, budget);
    Run_Outcome again = run(shortened);
    report << "shortened to " << shortened.size() << " steps, which end so:\n" << again.output;
    return report.str();
}

}  // namespace ov_program_user
