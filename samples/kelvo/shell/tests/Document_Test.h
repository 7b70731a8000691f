/*
 * Builds a small object graph that stands in for the running editor, so that file commands can be
 * run and their effect read back without a window or a real dialog. The constructor hangs the
 * control, the frame and both dialogs on the menu bar, and File_Command gives that menu bar to
 * each command it makes. The dialog hooks are free functions, so their answer queue and records
 * lie at namespace scope, and guards in the fixture set them empty for each test. A test queues
 * its answers before it runs a command, then looks at the graph, the records or the folder.
 */
#pragma once

// What the file commands' tests share: the shell's menu bar and history (Shell_Test) with the
// editor a document belongs to: the drawing area registered as "DRAWING_AREA", its view, the
// arrow group whose interactor's command holds the nine mouse events, the behaviour control,
// the application frame with its mode switch, colour and guide dialogs of plain groups laid
// out as the dialogs lay out their choosers, and the command prototypes. The file dialogs
// answer from a queue the test fills, alerts are collected, and files go to a folder of the
// test's own.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "Shell_Test.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Object_Type_Services.h"
#include "descriptions/Description_Prototypes.h"
#include "editor/Drawing_Area.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "object_types/types/Object_Prototypes.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "shell/Command_Prototypes.h"
#include "shell/Document_Files.h"
#include "shell/Document_Layout.h"

namespace document_test {

using namespace shell_test;

// Shared between the hooks, which have no fixture to reach, and the tests: answers is used up from
// the front, while the other three only grow during a test, in the order of the calls.
inline std::vector<std::string> alerts;
inline std::vector<Ov_Value> answers;
inline std::vector<std::string> titles;
inline std::vector<std::string> defaults;

inline void Collect_Alert(const char* text)
{
    alerts.emplace_back(text);
}

// The next queued answer; the close box's (no value) when none is left.
inline Ov_Value Queued_Answer(const char* title, const Ov_String& default_name)
{
    // Title and default name are recorded before the queue is looked at, so a dialog that ends up
    // cancelled leaves its entry too. An invalid default name is recorded as an empty string,
    // which keeps titles and defaults the same length, entry for entry.
    titles.emplace_back(title);
    defaults.emplace_back(default_name.Is_Valid() ? static_cast<const char*>(default_name) : "");
    if (answers.empty())
        return Ov_Value();
    // Copied out before the erase, which would leave a reference to the front element dangling.
    Ov_Value answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

// These keys are looked up by name, and the same four serve to build the dialogs and to walk them,
// so the two sides cannot drift apart.
inline const Ov_Slot_Key line_src = Ov_Register_Slot_Name("LINE_SRC");
inline const Ov_Slot_Key fill_src = Ov_Register_Slot_Name("FILL_SRC");
inline const Ov_Slot_Key color_src = Ov_Register_Slot_Name("COLOR_SRC");
inline const Ov_Slot_Key style_src = Ov_Register_Slot_Name("STYLE_SRC");

// Shell_Test is constructed first, so the menu bar, history and selection are there when this
// constructor adds its slots to them.
class Document_Test : public Shell_Test {
protected:
    Document_Test()
    {
        // Comes before anything is made from the command prototypes; the destructor has the
        // matching cleanup.
        init_command_prototypes();
        // Process id and test name together keep test processes that run at the same time apart: a
        // test Opens in process 4321 gets kelvo-documents-4321-Opens. What an earlier process with
        // the same id left there is removed first.
        folder = std::filesystem::temp_directory_path() /
                 ("kelvo-documents-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);

        control = Keep(ROOT.Create("behaviour control"));
        control.Add(DIALOG_NAME, 0).Add(MARKED_CARD_OBJECTS, List({}));
        area = Keep(make_drawing_area());
        Ov_Default_Load_Save_Context.Add_Prototype("DRAWING_AREA", area.To_Wrapper());
        selection.Add(Ov_OPERATES_ON, area);

        // The interactor serves only as a holder here, so it is made inactive. Its command carries
        // the mouse events, and each key gets an Event_Command of its own, so that actions set on
        // one event do not appear on another.
        Ov_Object interactor = Dummy_Interactor.Create("mouse events holder");
        interactor.Set(Ov_ACTIVE, false, Ov_SET_MAY_CREATE);
        events = interactor.Get_Object(Ov_COMMAND);
        for (Ov_Slot_Key key : Mouse_Event_Keys())
            events.Add(key, Event_Command.Create());
        arrows = Keep(Ov_Group.Create("arrow group"));
        // MOUSE_STATE means something different on each object: the arrow group holds the state
        // itself, the drawing area holds the arrow group, and the view holds the command with the
        // mouse events. The group leads back to the area through WINDOW_GROUP, so each can be
        // reached from the other.
        arrows.Add(MOUSE_STATE, Ov_Value(MOUSE_UP))
            .Add(DOWN_ARROW, Ov_Object())
            .Add(LAST_ARROW, Ov_Object())
            .Add(MOVE_ARROW, Ov_Object())
            .Add(WINDOW_GROUP, area);
        arrows.Add_Part(Ov_INTERACTOR, interactor);
        area.Add(MOUSE_STATE, arrows);

        Ov_Object view = Window_View_Proto.Create("first view");
        view.Set(MOUSE_STATE, events);
        // The view is both named by VIEW_LOCATION and added as a part, so View() finds it by the
        // slot and Parts() lists it along with whatever a test adds.
        area.Add(VIEW_LOCATION, view).Add_Part(view);

        frame = Keep(Window_Frame.Create("frame"));
        // FILENAME starts as the wrapper of an empty object, which is no string, so File_Name()
        // gives an empty string until a command stores a name.
        menubar.Add(BEHAVIOR_CONTROL, control)
            .Add(VIEWER_OBJECT, frame)
            .Add(FILENAME, Ov_Value(Ov_Object().To_Wrapper()))
            .Add(Ov_Register_Slot_Name("COLOR_DIALOG"), Color_Dialog())
            .Add(Ov_Register_Slot_Name("GUIDE_DIALOG"), Guide_Dialog());
        history.Add(LOAD_COMMAND, Ov_Object());
    }
    ~Document_Test() override
    {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        cleanup_command_prototypes();
    }

    // A command of the prototype as the File menu makes it.
    Ov_Object File_Command(const Ov_Object& prototype, const Ov_Object_Method* do_method = nullptr)
    {
        // Without a do_method the command keeps the one it inherits from its prototype.
        Ov_Object command = Keep(prototype.Create());
        command.Set(MENUBAR, menubar);
        if (do_method)
            command.Set(Ov_DO_METHOD, Ov_Value(*do_method));
        return command;
    }
    Ov_Object Save_As() { return File_Command(Save_File_Command, &save_as_to_file); }

    std::string Path(const char* name) const { return (folder / name).string(); }
    void Answer(const Ov_Value& answer) { answers.push_back(answer); }
    void Answer(const std::string& name) { answers.push_back(Ov_Value(name.c_str())); }

    void Write_File(const char* name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    std::string Read_File(const std::string& path) const
    {
        // Binary mode gives the bytes as they are on disk, with no line ends translated. A file
        // that cannot be opened reads as an empty string, the same as an empty file.
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::vector<std::string> Files() const
    {
        // The directory is listed in no particular order and without its subfolders, so a test
        // that expects several names must not rely on their sequence.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::vector<Ov_Object> Parts() const { return Objects_Of(area.Get(Ov_GRAPHICAL_PARTS)); }
    Ov_Object View() const { return area.Get_Object(VIEW_LOCATION); }
    // n counts from 0 in the order of Mouse_Event_Keys(), the order in which the constructor
    // filled the slots.
    Ov_Object Event(int n) const { return events.Get_Object(Mouse_Event_Keys()[std::size_t(n)]); }
    Ov_Value Behaviour(int n) const { return Event(n).Get(ACTIONS); }
    std::vector<Ov_Object> Marked() const { return Objects_Of(control.Get(MARKED_CARD_OBJECTS)); }
    std::string File_Name() const
    {
        const Ov_Value& name = menubar.Get(FILENAME);
        return Ov_String::Holds_Type(name) ? std::string(static_cast<const char*>(Ov_String(name))) : "";
    }
    bool Save_Active() const
    {
        return bool(Save_Command_Instance().Get(Ov_ACTIVE));
    }
    Ov_Object Save_Command_Instance() const
    {
        // Made at the first question and then reused, so repeated calls of Save_Active() ask one
        // and the same command. The member is mutable and the cast is there because Keep changes
        // the fixture while these readers are const.
        if (!save_instance.Is_Valid()) {
            save_instance = Save_File_Command.Create();
            save_instance.Set(MENUBAR, menubar);
            const_cast<Document_Test*>(this)->Keep(save_instance);
        }
        return save_instance;
    }

    // The colour dialog's choosers: each side's colours (64) and styles (8) as parts of a
    // group, the holder of the chosen one under the group's key.
    static Ov_Object Chooser(Ov_Slot_Key holder_key, int items)
    {
        Ov_Object group = Ov_Group.Create();
        for (int i = 0; i < items; ++i)
            group.Add_Part(Ov_Rectangle.Create());
        Ov_Object holder = ROOT.Create();
        // The holder keeps the chosen item itself, not its position, and starts with the first, so
        // Chosen gives 0 for a new chooser. There must be at least one item.
        holder.Add(Ov_VALUE, Ov_Value_Of(Objects_Of(group.Get(Ov_GRAPHICAL_PARTS))[0]));
        group.Add(holder_key, holder);
        return group;
    }
    // An object whose slot under each key leads to the next, the last holding `end`.
    static Ov_Object Path_To(std::initializer_list<Ov_Slot_Key> keys, const Ov_Object& end)
    {
        Ov_Object next = end;
        // Built from the end backwards: for keys A, B the first step holds end under B, the second
        // holds that step under A and is returned. With no keys the result is end itself.
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
            Ov_Object step = ROOT.Create();
            step.Add(*key, next);
            next = step;
        }
        return next;
    }
    Ov_Object Color_Dialog()
    {
        Ov_Object palette = ROOT.Create();
        for (Ov_Slot_Key side_key : {line_src, fill_src}) {
            Ov_Object side = ROOT.Create();
            // Each chooser lies one step below its side, so the walk for line colours is PALETTE,
            // line_src, PALETTE, then color_src twice. A further color_src on the chooser leads to
            // the holder of the chosen item. The paths in Line_Colors() and its neighbours must
            // change together with this nesting.
            side.Add(color_src, Path_To({color_src}, Chooser(color_src, 64)))
                .Add(style_src, Path_To({style_src}, Chooser(style_src, 8)));
            palette.Add(side_key, Path_To({PALETTE}, side));
        }
        color_dialog = Keep(Path_To({PALETTE}, palette));
        return color_dialog;
    }
    Ov_Object Guide_Dialog()
    {
        Ov_Object panel = ROOT.Create();
        // Three steps lie between the panel and each chooser, which with the panel's own slot
        // makes the four equal keys at the end of the paths in Guide_Colors() and Guide_Styles().
        panel.Add(color_src, Path_To({color_src, color_src, color_src}, Chooser(color_src, 64)))
            .Add(style_src, Path_To({style_src, style_src, style_src}, Chooser(style_src, 8)));
        guide_dialog = Keep(Path_To({PALETTE, PALETTE}, panel));
        return guide_dialog;
    }
    // The chooser at the end of the path and the position of its chosen item.
    static Ov_Object Chooser_At(Ov_Object object, std::initializer_list<Ov_Slot_Key> keys)
    {
        for (Ov_Slot_Key key : keys)
            object = object.Get_Object(key);
        return object;
    }
    static int Chosen(const Ov_Object& group, Ov_Slot_Key holder_key)
    {
        // Compares the held object with the parts in turn: a holder with the third part gives 2,
        // and one whose object is not among the parts gives -1.
        const Ov_Value chosen = group.Get_Object(holder_key).Get(Ov_VALUE);
        int position = 0;
        for (const Ov_Object& item : Objects_Of(group.Get(Ov_GRAPHICAL_PARTS))) {
            if (Ov_Value_Of(item) == chosen)
                return position;
            ++position;
        }
        return -1;
    }
    static void Choose(const Ov_Object& group, Ov_Slot_Key holder_key, int position)
    {
        // Sets the holder's value directly, with no click or command. The position is not checked:
        // it runs from 0 to 63 for colours and to 7 for styles.
        group.Get_Object(holder_key).Set(Ov_VALUE, Ov_Value_Of(Objects_Of(group.Get(Ov_GRAPHICAL_PARTS))[std::size_t(position)]));
    }
    Ov_Object Line_Colors() const { return Chooser_At(color_dialog, {PALETTE, line_src, PALETTE, color_src, color_src}); }
    Ov_Object Line_Styles() const { return Chooser_At(color_dialog, {PALETTE, line_src, PALETTE, style_src, style_src}); }
    Ov_Object Fill_Colors() const { return Chooser_At(color_dialog, {PALETTE, fill_src, PALETTE, color_src, color_src}); }
    Ov_Object Fill_Styles() const { return Chooser_At(color_dialog, {PALETTE, fill_src, PALETTE, style_src, style_src}); }
    Ov_Object Guide_Colors() const
    {
        return Chooser_At(guide_dialog, {PALETTE, PALETTE, color_src, color_src, color_src, color_src});
    }
    Ov_Object Guide_Styles() const
    {
        return Chooser_At(guide_dialog, {PALETTE, PALETTE, style_src, style_src, style_src, style_src});
    }
    Ov_Object Mode_Switch() const { return frame.Get_Object(PALETTE).Get_Object(PALETTE); }

    // Members are initialised before the constructor's body runs, so the context is already
    // guarded when DRAWING_AREA is registered in it. They are destroyed after the destructor's
    // body, in reverse order, so the objects declared below go before the guards.
    ov_test::Scoped_Value<Ov_Load_Save_Context> context_guard{Ov_Default_Load_Save_Context};
    ov_test::Scoped_Value<Document_Dialogs> dialogs_guard{document_dialogs, {Collect_Alert, Queued_Answer}};
    ov_test::Scoped_Value<std::vector<std::string>> alerts_guard{alerts, {}};
    ov_test::Scoped_Value<std::vector<Ov_Value>> answers_guard{answers, {}};
    ov_test::Scoped_Value<std::vector<std::string>> titles_guard{titles, {}};
    ov_test::Scoped_Value<std::vector<std::string>> defaults_guard{defaults, {}};
    std::filesystem::path folder;
    Ov_Object control, area, events, arrows, frame, color_dialog, guide_dialog;
    mutable Ov_Object save_instance;
};

}  // namespace document_test
