#pragma once

// What the inspector tests share: a 1024 x 768 headless screen, the inspector windows
// opened by a test closed after it, the display read back line by line, and the mouse and
// keys driven as a user drives them, at points taken from the texts' measured places.

#include <windows.h>
#include <winapi_testing.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Debug_Test.h"
#include "Scoped_Input.h"
#include "Winapi_Test_State.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "widgets/Ov_Button_Widgets.h"
#include "graphics/Ov_Timer_Method.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Time.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "widgets/Ov_Menu_Bar.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"

namespace debug_test {

using ov_test::Scoped_Input;

class Inspector_Test : public Debug_Test {
protected:
    // The screen object takes the headless screen's size for the test.
    Inspector_Test() : screen_width(Ov_Screen.Get(Ov_WIDTH)), screen_height(Ov_Screen.Get(Ov_HEIGHT))
    {
        Ov_Screen.Set(Ov_WIDTH, 1024).Set(Ov_HEIGHT, 768);
    }
    ~Inspector_Test() override
    {
        if (answer_timer.Is_Valid())
            Ov_Stop_Timer(answer_timer, Ov_DO_METHOD);
        answering = nullptr;
        EXPECT_TRUE(answers.empty()) << answers.size() << " dialog answers were never given";
        Ov_Clear_Modal_Windows();
        Ov_Kill_Inspector_Windows();
        Ov_Screen.Set(Ov_WIDTH, screen_width).Set(Ov_HEIGHT, screen_height);
        Settle();
    }

    // The key of a slot name made at run time; the registry keeps the text, so it lives on.
    static Ov_Slot_Key Key_Named(const std::string& name)
    {
        static std::list<std::string> names;
        return Ov_Register_Slot_Name(names.emplace_back(name).c_str());
    }

    static Ov_Object Group_Of(const Ov_Object& window) { return Ov_Object_In(window.Get(Ov_GROUP_OBJECT)); }

    // The display texts of the window (or of an auxiliary window, its own group), top to
    // bottom and left to right.
    static std::vector<Ov_Object> Texts(const Ov_Object& window)
    {
        std::vector<Ov_Object> texts;
        Ov_Value_List parts(Group_Of(window).Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object_In(parts.Get()).Is_Instance_Of(Ov_Text))
                texts.push_back(Ov_Object_In(parts.Get()));
        std::stable_sort(texts.begin(), texts.end(), [](const Ov_Object& a, const Ov_Object& b) {
            int a_top = a.Get(Ov_TOP), b_top = b.Get(Ov_TOP);
            return a_top != b_top ? a_top < b_top : int(a.Get(Ov_LEFT)) < int(b.Get(Ov_LEFT));
        });
        return texts;
    }

    static std::string Text_Of(const Ov_Object& text)
    {
        const Ov_Value& value = text.Get(Ov_TEXT);
        return value.Get_Tag() == Ov_STRING_TAG && value.Get_Payload() ? value.As_Text() : "";
    }

    // The lines of the display, each the texts of one TOP joined.
    static std::vector<std::string> Lines(const Ov_Object& window)
    {
        std::vector<std::string> lines;
        int top = -1;
        for (const Ov_Object& text : Texts(window)) {
            if (int(text.Get(Ov_TOP)) != top) {
                lines.emplace_back();
                top = text.Get(Ov_TOP);
            }
            lines.back() += Text_Of(text);
        }
        return lines;
    }

    // The first display text showing exactly the text (the null object when none does).
    static Ov_Object Text_Showing(const Ov_Object& window, const std::string& shown)
    {
        for (const Ov_Object& text : Texts(window))
            if (Text_Of(text) == shown)
                return text;
        return Ov_Object();
    }

    // The value text of the slot's line.
    static Ov_Object Value_Text_Of(const Ov_Object& window, Ov_Slot_Key key)
    {
        for (const Ov_Object& text : Texts(window))
            if (int(text.Get(Ov_INSPECTING_SLOT)) == key && bool(text.Get(Ov_INSPECTING_VALUE)))
                return text;
        return Ov_Object();
    }

    static HWND Handle_Of(const Ov_Object& window)
    {
        return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
    }

    // The middle of the text, in its window's client coordinates.
    static POINT Middle_Of(const Ov_Object& window, const Ov_Object& text)
    {
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(text, 0, 0, window, x, y));
        return POINT{x + int(text.Get(Ov_WIDTH)) / 2, y + int(text.Get(Ov_HEIGHT)) / 2};
    }

    // A press and release of the button on the text, with the modifier keys held.
    void Click(const Ov_Object& window, const Ov_Object& text, int button, std::vector<BYTE> modifiers = {})
    {
        // Apart from any earlier press, so that no two presses make a double click.
        Winapi_Advance_Clock(1000);
        POINT point = Middle_Of(window, text);
        HWND handle = Handle_Of(window);
        for (BYTE modifier : modifiers)
            Winapi_Inject_Key(modifier, TRUE);
        Winapi_Inject_Mouse_Move_In(handle, point.x, point.y);
        Winapi_Inject_Mouse_Button_In(handle, button, TRUE, point.x, point.y);
        Winapi_Inject_Mouse_Button_In(handle, button, FALSE, point.x, point.y);
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
            Winapi_Inject_Key(*modifier, FALSE);
        Settle();
    }

    void Double_Click(const Ov_Object& window, const Ov_Object& text)
    {
        POINT point = Middle_Of(window, text);
        HWND handle = Handle_Of(window);
        Winapi_Inject_Mouse_Move_In(handle, point.x, point.y);
        for (int click = 0; click < 2; ++click) {
            Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, point.x, point.y);
            Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, point.x, point.y);
        }
        Settle();
    }

    // Types the key with the modifiers held into the window, the mouse over its display.
    void Type(const Ov_Object& window, BYTE key, std::vector<BYTE> modifiers = {})
    {
        Ov_Object group = Group_Of(window);
        int x = 0, y = 0;
        Ov_Translate_Coordinates(group, 0, 0, window, x, y);
        Winapi_Inject_Mouse_Move_In(Handle_Of(window), x + 200, y + 200);
        for (BYTE modifier : modifiers)
            Winapi_Inject_Key(modifier, TRUE);
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
            Winapi_Inject_Key(*modifier, FALSE);
        Settle();
    }

    static std::string Clipboard(const Ov_Object& window)
    {
        std::unique_ptr<char[]> text = Ov_Text_Get_Clipboard(window);
        return text ? text.get() : "";
    }

    // A window on the object like the ones the inspector opens, shown and drawn.
    Ov_Object Open(const Ov_Object& object, Ov_Slot_Key key = 0)
    {
        Ov_Object window = make_inspector_window(object, 504, 45, key);
        Settle();
        return window;
    }

    // [SECTION] Menus

    static Ov_Object Nth_Part(const Ov_Object& object, int rank)
    {
        return Ov_Object_In(Ov_Value_List(object.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
    }
    // The window's menu bar.
    static Ov_Object Bar_Of(const Ov_Object& window)
    {
        Ov_Value_List parts(window.Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            if (Ov_Object_In(parts.Get()).Is_Instance_Of(Menu_Bar))
                return Ov_Object_In(parts.Get());
        return Ov_Object();
    }
    // The items of the bar's menu of the rank, top to bottom.
    static std::vector<Ov_Object> Menu_Items(const Ov_Object& window, int menu)
    {
        Ov_Object pop_up = Nth_Part(Bar_Of(window), menu).Get_Object(Ov_SUB_MENU);
        Ov_Value_List parts(Ov_Pop_Up_Menu_Of(pop_up).Get(Ov_GRAPHICAL_PARTS));
        std::vector<Ov_Object> items;
        for (parts.Start(); !parts.Past_Last(); parts.Next())
            items.push_back(Ov_Object_In(parts.Get()));
        return items;
    }
    static std::string Label_Of(const Ov_Object& item)
    {
        Ov_Object command = Ov_Object_In(item.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
        const Ov_Value& label = command.Is_Valid() ? command.Get(Ov_LABEL, Ov_GET_ERROR_VALUE) : Ov_Value();
        return label.Get_Tag() == Ov_STRING_TAG ? label.As_Text() : "";
    }
    // The item of the menu showing the label (the null object when none does).
    static Ov_Object Entry(const Ov_Object& window, int menu, const std::string& label)
    {
        for (const Ov_Object& item : Menu_Items(window, menu))
            if (Label_Of(item) == label)
                return item;
        return Ov_Object();
    }
    static bool Is_Active(const Ov_Object& item) { return item.Get(Ov_ACTIVE).Is_Valid(); }

    static POINT Screen_Middle_Of(const Ov_Object& object)
    {
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(object, int(object.Get(Ov_WIDTH)) / 2, int(object.Get(Ov_HEIGHT)) / 2,
                                             Ov_Screen, x, y));
        return POINT{x, y};
    }
    // Presses on the menu's title, drags to the entry of the label and releases there.
    void Choose(const Ov_Object& window, int menu, const std::string& label)
    {
        Settle();
        Ov_Object bar_item = Nth_Part(Bar_Of(window), menu);
        POINT title = Screen_Middle_Of(bar_item);
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move(title.x, title.y);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, title.x, title.y);
        Settle();
        Ov_Object item = Entry(window, menu, label);
        ASSERT_TRUE(item.Is_Valid()) << "no entry " << label;
        POINT entry = Screen_Middle_Of(item);
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move(entry.x, entry.y);
        Settle();
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, entry.x, entry.y);
        Settle();
    }

    // Selects the display text as a double click does.
    void Select(const Ov_Object& window, const Ov_Object& text)
    {
        select_display_text(window, text);
        Settle();
    }

    // [SECTION] Dialogs

    // Answers the next dialogs that wait modally, in order, with the values (a string for a
    // typed name, no value for Cancel), from a timer that fires in every pass of the wait.
    void Answer_Dialogs(std::vector<Ov_Value> values)
    {
        answers.assign(values.begin(), values.end());
        answering = this;
        if (!answer_timer.Is_Valid()) {
            answer_timer = Kept(ROOT.Create("inspector_dialog_answers"));
            answer_timer.Add(Ov_DO_METHOD, Ov_Value(Ov_Timer_Method(&answer_wrapper, Give_Answers)));
            Ov_Register_Timer(Ov_Time(0), answer_timer, Ov_DO_METHOD, false);
        }
        Winapi_Advance_Clock(1);
    }

    ov_test::Scoped_Screen_Size screen{1024, 768};
    ov_test::Scoped_Manual_Clock clock{1000000};
    Ov_Value screen_width, screen_height;

private:
    static void Give_Answers(Ov_Object, Ov_Time&)
    {
        if (!answering)
            return;
        Ov_Object dialog = Ov_Front_Modal_Window();
        if (dialog.Is_Valid() && !answering->answers.empty()) {
            Ov_Value answer = answering->answers.front();
            answering->answers.erase(answering->answers.begin());
            Ov_Finish_Pop_Up_Waiting(dialog, answer);
        }
        PostThreadMessageA(Ov_Main_Thread_Id(), WM_USER, 0, 0);
    }
    static inline Ov_Timer_Method::Wrapper answer_wrapper{Give_Answers, "inspector_test_give_dialog_answers"};
    static inline Inspector_Test* answering = nullptr;

    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};
    std::vector<Ov_Value> answers;
    Ov_Object answer_timer;
};

}  // namespace debug_test
