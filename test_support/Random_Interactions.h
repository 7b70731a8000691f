#pragma once

// Random runs over the interaction scene (Interaction_Scene.h), as a new user tries a program:
// a generator of valid input (presses, drags and double clicks with every button, keys and
// double-byte text, the shift and control keys held, windows moved, resized, closed and
// rebuilt) mixed with what a program does meanwhile (objects destroyed) and with the undo
// history (undo, redo, selective undo and repeat of any entry). The same seed always gives
// the same steps.
//
// A run goes in a child process (Child_Run.h); after each step the child checks that no
// feedback is shown for an interactor that is not running, and at the end, once every button
// and key is let go and a click has landed on nothing, that every interactor waits. A failing
// run is shortened: the steps after the one that failed are dropped, and then every piece
// whose removal keeps the run failing, so that what is printed is a short way to the fault.
// Header only, without the test framework, so that the benchmarks share it.
//
// Index of sections:
//   [SECTION] Steps
//   [SECTION] The generator
//   [SECTION] Applying steps
//   [SECTION] Checks
//   [SECTION] Runs in a child process

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include "Child_Run.h"
#include "Interaction_Scene.h"

namespace ov_scene {

// [SECTION] Steps

enum class Step_Kind : std::uint8_t {
    Press,           // button (0 left, 1 middle, 2 right) at a point; quick: the second press of a double click
    Release,         // button at a point
    Move,            // the pointer to a point
    Key,             // one of Keys, down and up; with control held when `control`
    Type,            // one of Texts, as an input method types it
    Hold_Shift,      // down (`value` 1) or let go (0)
    Move_Window,     // the window's frame to a screen point
    Resize_Window,   // the window's client area to a size
    Close_Window,    // by its close box
    Rebuild_Window,  // a closed window made anew; an open one destroyed and made anew
    Destroy_Object,  // the program destroys one of the window's objects (`value` picks it)
    Undo,
    Redo,
    Selective_Undo,  // of the history entry `value` picks, as offered; or whether offered or not when `forced`
    Repeat,          // the same for repeat on the same objects
};

struct Step {
    Step_Kind kind;
    std::uint8_t window = 0;
    std::uint16_t value = 0;  // a button, a key, a text, a target or an entry
    std::int16_t x = 0, y = 0;
    bool quick = false;  // Press: within a double click's time; Key: with control; Selective: forced
};

inline constexpr BYTE Keys[] = {VK_BACK, VK_RETURN, VK_LEFT, VK_RIGHT, VK_DELETE, VK_HOME, VK_END, VK_ESCAPE, 'G'};
inline constexpr const char* Key_Names[] = {"Backspace", "Return", "Left", "Right", "Delete",
                                            "Home",      "End",    "Escape", "G"};
inline constexpr const char* Texts[] = {"a", "Q", "7", " ", "\xe3\x81\x82", "\xe6\xbc\xa2\xe5\xad\x97", "\xef\xbd\xb6"};
inline constexpr int Buttons[] = {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON};
inline constexpr const char* Button_Names[] = {"left", "middle", "right"};

inline std::ostream& operator<<(std::ostream& stream, const Step& step)
{
    stream << "window " << int(step.window) << ": ";
    switch (step.kind) {
    case Step_Kind::Press:
        return stream << (step.quick ? "press again " : "press ") << Button_Names[step.value % 3] << " at ("
                      << step.x << "," << step.y << ")";
    case Step_Kind::Release:
        return stream << "release " << Button_Names[step.value % 3] << " at (" << step.x << "," << step.y << ")";
    case Step_Kind::Move:
        return stream << "move to (" << step.x << "," << step.y << ")";
    case Step_Kind::Key:
        return stream << "key " << (step.quick ? "Control-" : "") << Key_Names[step.value % std::size(Keys)];
    case Step_Kind::Type:
        return stream << "type \"" << Texts[step.value % std::size(Texts)] << "\"";
    case Step_Kind::Hold_Shift:
        return stream << (step.value ? "hold shift" : "let go of shift");
    case Step_Kind::Move_Window:
        return stream << "window moved to (" << step.x << "," << step.y << ")";
    case Step_Kind::Resize_Window:
        return stream << "window resized to " << step.x << "x" << step.y;
    case Step_Kind::Close_Window:
        return stream << "window closed";
    case Step_Kind::Rebuild_Window:
        return stream << "window rebuilt";
    case Step_Kind::Destroy_Object:
        return stream << "destroy object " << step.value;
    case Step_Kind::Undo:
        return stream << "undo";
    case Step_Kind::Redo:
        return stream << "redo";
    case Step_Kind::Selective_Undo:
        return stream << "selective undo of entry " << step.value << (step.quick ? " (forced)" : "");
    case Step_Kind::Repeat:
        return stream << "repeat of entry " << step.value << (step.quick ? " (forced)" : "");
    }
    return stream;
}

// [SECTION] The generator

// The steps of a seed: valid input, as a user gives it (a button is released only once
// pressed, a double click is a quick second press where the first was), mixed with the
// program's destruction and the history.
class Step_Generator {
public:
    explicit Step_Generator(std::uint32_t seed) : state(seed * 2654435761u + 1) {}

    std::vector<Step> Steps(std::size_t count)
    {
        std::vector<Step> steps;
        while (steps.size() < count)
            Add_Some(steps);
        steps.resize(count);
        return steps;
    }

private:
    // Numbers of our own, the same on every platform.
    std::uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int Below(int n) { return int(Next() % std::uint32_t(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    // A point of the window: as often as not on one of the scene's things where it was
    // made, else in the choices, the board, the texts, or anywhere.
    POINT Somewhere()
    {
        if (Chance(50)) {
            static constexpr POINT things[] = {Choice_Box_At[0], Choice_Box_At[1], Choice_Box_At[2], Board_Box_At[0],
                                               Board_Box_At[1],  Board_Box_At[2],  Text_At[0],       Text_At[1],
                                               Board_Empty_At};
            POINT at = things[Below(int(std::size(things)))];
            return {at.x + Below(9) - 4, at.y + Below(9) - 4};
        }
        switch (Below(4)) {
        case 0:
            return {10 + Below(170), 10 + Below(40)};
        case 1:
            return {10 + Below(250), 60 + Below(200)};
        case 2:
            return {270 + Below(100), 10 + Below(120)};
        default:
            return {Below(Window_Width), Below(Window_Height)};
        }
    }
    POINT Near(POINT at)
    {
        return {at.x + Below(61) - 30, at.y + Below(61) - 30};
    }

    Step Make(Step_Kind kind, int value = 0, POINT at = {0, 0}, bool quick = false)
    {
        return Step{kind, std::uint8_t(window), std::uint16_t(value), std::int16_t(at.x), std::int16_t(at.y), quick};
    }

    void Add_Some(std::vector<Step>& steps)
    {
        if (button >= 0) {
            int roll = Below(100);
            if (roll < 65) {
                if (Chance(8))  // the drag goes on over the other window
                    window = (window + 1) % Window_Count;
                pointer = Chance(80) ? Near(pointer) : Somewhere();
                steps.push_back(Make(Step_Kind::Move, 0, pointer));
            } else if (roll < 88) {
                steps.push_back(Make(Step_Kind::Release, button, pointer));
                button = -1;
            } else {
                Add_Other(steps);
            }
            return;
        }
        int roll = Below(100);
        if (roll < 30) {
            if (Chance(15))
                window = Below(Window_Count);
            button = Chance(70) ? 0 : Chance(65) ? 2 : 1;
            pointer = Somewhere();
            steps.push_back(Make(Step_Kind::Press, button, pointer));
        } else if (roll < 35) {
            int pressed = Below(3);
            pointer = Somewhere();
            steps.push_back(Make(Step_Kind::Press, pressed, pointer));
            steps.push_back(Make(Step_Kind::Release, pressed, pointer));
            steps.push_back(Make(Step_Kind::Press, pressed, pointer, true));
            steps.push_back(Make(Step_Kind::Release, pressed, pointer));
        } else if (roll < 50) {
            pointer = Chance(50) ? Near(pointer) : Somewhere();
            steps.push_back(Make(Step_Kind::Move, 0, pointer));
        } else {
            Add_Other(steps);
        }
    }

    // What is neither pressing nor moving: keys, text, windows, destruction and the history.
    void Add_Other(std::vector<Step>& steps)
    {
        int roll = Below(100);
        if (roll < 22) {
            steps.push_back(Make(Step_Kind::Key, Below(int(std::size(Keys))), {}, Chance(10)));
        } else if (roll < 40) {
            steps.push_back(Make(Step_Kind::Type, Below(int(std::size(Texts)))));
        } else if (roll < 46) {
            shift = !shift;
            steps.push_back(Make(Step_Kind::Hold_Shift, shift));
        } else if (roll < 50) {
            steps.push_back(Make(Step_Kind::Move_Window, 0, {Below(800), Below(600)}));
        } else if (roll < 54) {
            steps.push_back(Make(Step_Kind::Resize_Window, 0, {120 + Below(400), 100 + Below(300)}));
        } else if (roll < 56) {
            steps.push_back(Make(Step_Kind::Close_Window));
        } else if (roll < 60) {
            steps.push_back(Make(Step_Kind::Rebuild_Window));
        } else if (roll < 75) {
            steps.push_back(Make(Step_Kind::Destroy_Object, Below(1000)));
        } else if (roll < 83) {
            steps.push_back(Make(Step_Kind::Undo));
        } else if (roll < 89) {
            steps.push_back(Make(Step_Kind::Redo));
        } else if (roll < 95) {
            steps.push_back(Make(Step_Kind::Selective_Undo, Below(8), {}, Chance(25)));
        } else {
            steps.push_back(Make(Step_Kind::Repeat, Below(8), {}, Chance(25)));
        }
    }

    std::uint32_t state;
    int window = 0;
    int button = -1;  // the button held, or none
    bool shift = false;
    POINT pointer{100, 100};
};

// [SECTION] Applying steps

// What the program may destroy in a window: mostly boxes and texts, now and then a
// feedback, a whole group or the window itself.
inline Ov_Object Destruction_Target(const Scene_Window& part, int value)
{
    std::vector<Ov_Object> targets;
    for (const Ov_Object& group : {part.board, part.texts, part.choices})
        for (const Ov_Object& object : Interaction_Scene::Parts_Of(group))
            targets.push_back(object);
    int pick = value % 100;
    if (pick < 85 && !targets.empty())
        return targets[std::size_t(value / 100) % targets.size()];
    if (pick < 91)
        return (value & 1) ? part.move_feedback : part.band_feedback;
    if (pick < 97)
        return value % 3 == 0 ? part.board : value % 3 == 1 ? part.texts : part.choices;
    return part.window;
}

inline void Apply(Interaction_Scene& scene, const Step& step)
{
    int n = step.window % Window_Count;
    const Scene_Window& part = scene[n];
    if (step.kind == Step_Kind::Rebuild_Window) {
        scene.Build(n);
        return;
    }
    // Everything else needs the window: a user cannot click a closed one.
    if (!part.Is_Open() || !part.Handle())
        return;
    POINT at{step.x, step.y};
    switch (step.kind) {
    case Step_Kind::Press:
        scene.Press(n, Buttons[step.value % 3], at, step.quick);
        break;
    case Step_Kind::Release:
        scene.Release(n, Buttons[step.value % 3], at);
        break;
    case Step_Kind::Move:
        scene.Move(n, at);
        break;
    case Step_Kind::Key:
        if (step.quick)
            scene.Hold(VK_CONTROL, true);
        scene.Key(Keys[step.value % std::size(Keys)]);
        if (step.quick)
            scene.Hold(VK_CONTROL, false);
        break;
    case Step_Kind::Type:
        scene.Type(Texts[step.value % std::size(Texts)]);
        break;
    case Step_Kind::Hold_Shift:
        scene.Hold(VK_SHIFT, step.value != 0);
        break;
    case Step_Kind::Move_Window:
        Winapi_User_Move(part.Handle(), step.x, step.y);
        Interaction_Scene::Settle();
        break;
    case Step_Kind::Resize_Window:
        Winapi_User_Resize(part.Handle(), step.x, step.y);
        Interaction_Scene::Settle();
        break;
    case Step_Kind::Close_Window:
        scene.Close(n);
        break;
    case Step_Kind::Destroy_Object: {
        Ov_Object target = Destruction_Target(part, step.value);
        if (target.Is_Valid())
            target.Destroy();
        Interaction_Scene::Settle();
        break;
    }
    case Step_Kind::Undo:
        scene.Undo(n);
        break;
    case Step_Kind::Redo:
        scene.Redo(n);
        break;
    case Step_Kind::Selective_Undo:
    case Step_Kind::Repeat: {
        std::vector<Ov_Object> entries = scene.History(n);
        if (entries.empty())
            break;
        const Ov_Object& entry = entries[step.value % entries.size()];
        bool undo = step.kind == Step_Kind::Selective_Undo;
        if (step.quick || scene.Offered(n, undo ? Ov_SELECTIVE_UNDO_ALLOWED : Ov_SELECTIVE_REPEAT_SAME_ALLOWED, entry))
            scene.Selective(n, undo ? Ov_SELECTIVE_UNDO_METHOD : Ov_SELECTIVE_REPEAT_SAME_METHOD, entry);
        break;
    }
    case Step_Kind::Rebuild_Window:  // done above
        break;
    }
}

// [SECTION] Checks

// What is wrong with the scene now, or nothing: a feedback shown while its interactor does
// not run. With `settled` (every button and key let go, a click on nothing), also any
// interactor that still runs.
inline std::string Scene_Fault(Interaction_Scene& scene, bool settled)
{
    std::ostringstream fault;
    for (int n = 0; n < Window_Count; ++n) {
        const Scene_Window& part = scene[n];
        if (!part.Is_Open())
            continue;
        struct Shown {
            const Ov_Object& feedback;
            const Ov_Object& interactor;
        };
        for (Shown shown : {Shown{part.move_feedback, part.mover}, Shown{part.band_feedback, part.creator}}) {
            bool running = shown.interactor.Is_Valid() && Ov_Inter_Get_State(shown.interactor) != Ov_INTER_WAITING;
            if (shown.feedback.Is_Valid() && !running && shown.feedback.Get(Ov_VISIBLE).Is_Valid())
                fault << "window " << n << ": the feedback of " << shown.interactor
                      << " is shown while it does not run\n";
        }
        if (!settled)
            continue;
        for (const Ov_Object& interactor : part.Interactors())
            if (interactor.Is_Valid() && Ov_Inter_Get_State(interactor) != Ov_INTER_WAITING)
                fault << "window " << n << ": " << interactor << " still runs with nothing held\n";
    }
    return fault.str();
}

// Lets go of every button and key, puts the windows back side by side (a click lands on the
// window on top), and clicks where nothing is in every open window: any interaction still
// under way ends.
inline void Let_Go_Of_Everything(Interaction_Scene& scene)
{
    scene.Hold(VK_SHIFT, false);
    for (int n = 0; n < Window_Count; ++n) {
        if (!scene[n].Is_Open() || !scene[n].Handle())
            continue;
        Winapi_User_Move(scene[n].Handle(), Window_Left(n), Window_Top);
        Winapi_User_Resize(scene[n].Handle(), Window_Width, Window_Height);
        Interaction_Scene::Settle();
    }
    for (int n = 0; n < Window_Count; ++n) {
        if (!scene[n].Is_Open() || !scene[n].Handle())
            continue;
        for (int button : Buttons)
            scene.Release(n, button, Outside_Everything_At);
        scene.Click(n, Outside_Everything_At);
    }
}

// Runs the steps on a new scene, with the checks; "" when all went well, else the fault.
// `progress`, when given, holds the index of the step under way.
inline std::string Run_Steps(const std::vector<Step>& steps, volatile std::size_t* progress = nullptr)
{
    std::string fault;
    {
        Interaction_Scene scene;
        for (std::size_t i = 0; i < steps.size() && fault.empty(); ++i) {
            if (progress)
                *progress = i;
            Apply(scene, steps[i]);
            fault = Scene_Fault(scene, false);
        }
        if (fault.empty()) {
            if (progress)
                *progress = steps.size();
            Let_Go_Of_Everything(scene);
            fault = Scene_Fault(scene, true);
        }
    }
    return fault;
}

// [SECTION] Runs in a child process

using ov_test::Run_Outcome;

// Runs the steps in a child process; what it writes is kept, not shown.
inline Run_Outcome Run_In_Child(const std::vector<Step>& steps)
{
    return ov_test::Run_Child([&](volatile std::size_t* progress) { return Run_Steps(steps, progress); }, 12);
}

// A shorter list of steps that fails as the run did.
inline std::vector<Step> Shortened(std::vector<Step> steps, const Run_Outcome& failure,
                                   std::chrono::seconds budget = std::chrono::seconds(120))
{
    return ov_test::Shortened_Steps(std::move(steps), failure, Run_In_Child, budget);
}

// The report of a failing seed: how the run ended, and the shortened steps.
inline std::string Failure_Report(std::uint32_t seed, const std::vector<Step>& steps, const Run_Outcome& failure)
{
    std::vector<Step> shortened = Shortened(steps, failure);
    Run_Outcome again = Run_In_Child(shortened);
    std::ostringstream report;
    report << "seed " << seed << " failed at step " << failure.failed_at << " of " << steps.size() << " (status "
           << failure.status << "):\n"
           << failure.output << "shortened to " << shortened.size() << " steps:\n";
    for (const Step& step : shortened)
        report << "  " << step << "\n";
    report << "which end so:\n" << again.output;
    return report.str();
}

}  // namespace ov_scene
