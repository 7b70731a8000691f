// Change Font with its dialog, and undo and redo through its event.

#include "Dialog_Answers.h"
#include "Shell_Test.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Main_Loop.h"
#include "object_types/types/Font_Editor.h"
#include "object_types/types/Object_Prototypes.h"
#include "platform_windows/Ov_Font.h"
#include "shell/Font_Commands.h"

namespace {

using namespace shell_test;

class Font_Commands_Test : public Shell_Test {
protected:
    // The font editor is made once per test and put on the screen before a command can ask it for
    // a font.
    Font_Commands_Test()
    {
        make_font_editor();
        Ov_Screen.Add_Part(Font_Editor);
    }
    ~Font_Commands_Test() override
    {
        cleanup_font_editor();
        Ov_Update_Windows();
    }

    Ov_Object Drawn(const Ov_Object& prototype) { return Keep(prototype.Create()); }
    // Builds the command by hand from the three functions and an event whose Ov_SLOT_FOR_VALUE
    // names Ov_FONT, so the general property event records a change of font.
    Ov_Object Font_Command()
    {
        Ov_Object event = Keep(Change_Property_Event.Create("font property"));
        event.Set(Ov_SLOT_FOR_VALUE, int(Ov_FONT), Ov_SET_MAY_CREATE);
        Ov_Object command = Command("change font", &change_font_do, &change_font_undo, &change_font_redo);
        command.Add(Ov_SELECTION_WIDGET, selection).Add(EVENT, event).Set(Ov_IMPLEMENTATION_PARENT, true);
        return command;
    }

    // As a member, the clock is constructed before the constructor's body and destroyed after the
    // destructor's body, so the editor is made and cleaned up under manual time.
    ov_test::Scoped_Manual_Clock clock{100000};
};

TEST_F(Font_Commands_Test, ACancelledFontChangesNothingAndLeavesNoEntry)
{
    Ov_Object text = Drawn(Text_Proto);
    const Ov_Value font = text.Get(Ov_FONT);
    Select({text});
    Ov_Object command = Font_Command();
    // An answer of Ov_No_Value stands for a cancelled dialog. The count of answers proves that the
    // dialog was really asked, so the unchanged font is not just the result of a command that did
    // nothing.
    Dialog_Answers answers({[](const Ov_Object&) { return Ov_No_Value; }});
    Run(command);
    EXPECT_EQ(answers.Answered(), 1);
    EXPECT_EQ(text.Get(Ov_FONT), font);
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(Objects_Of(Font_Editor.Get(Ov_OPERATES_ON)).empty());
}

TEST_F(Font_Commands_Test, AConfirmedFontIsOneEntryWhoseUndoGivesEachTextItsOwnFont)
{
    // Three different fonts, so that an undo which gave one remembered font to all the texts would
    // fail for at least two of them.
    const Ov_Font fonts[] = {Ov_Font(0, false, false, false, 0), Ov_Font(1, true, false, false, 1),
                             Ov_Font(2, false, true, false, 2)};
    std::vector<Ov_Object> texts;
    for (const Ov_Font& font : fonts) {
        texts.push_back(Drawn(Text_Proto));
        texts.back().Set(Ov_FONT, font.To_Wrapper());
    }
    // The rectangle stands between the texts on purpose: the dialog must be given the three texts
    // in selection order and without the rectangle.
    Select({texts[0], Drawn(Rectangle_Proto), texts[1], texts[2]});
    const Ov_Font chosen(2, true, true, true, 3);
    std::vector<Ov_Object> asked;
    // What the dialog operates on is read while it is being answered, because the cancelled case
    // shows that this list is emptied afterwards.
    Dialog_Answers answers({[&](const Ov_Object& dialog) {
        asked = Objects_Of(dialog.Get(Ov_OPERATES_ON));
        return Ov_Value(chosen.To_Wrapper());
    }});
    Run(Font_Command());
    EXPECT_EQ(asked, texts);
    EXPECT_EQ(Entries(), 1);
    for (const Ov_Object& text : texts)
        EXPECT_EQ(text.Get(Ov_FONT), Ov_Value(chosen.To_Wrapper()));
    Undo();
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].Get(Ov_FONT), Ov_Value(fonts[i].To_Wrapper())) << i;
    Redo();
    for (const Ov_Object& text : texts)
        EXPECT_EQ(text.Get(Ov_FONT), Ov_Value(chosen.To_Wrapper()));
}

}  // namespace
