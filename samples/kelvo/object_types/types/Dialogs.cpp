/*
 * Builds the start-up dialogs one after another and takes them down in reverse. A window is
 * complete and centred before it becomes a part of Ov_Screen, because centring needs its final
 * size. The property editor and the event selection are just made here, not added to the screen.
 */
#include "object_types/types/Dialogs.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "object_types/types/Color_Dialog.h"
#include "object_types/types/Event_Select.h"
#include "object_types/types/Font_Editor.h"
#include "object_types/types/Highlight_Dialog.h"
#include "object_types/types/Progress_Bar.h"
#include "object_types/types/Property_Editor.h"
#include "object_types/types/Screen_Centering.h"
#include "object_types/types/Value_Records.h"
#include "objects/Ov_Load_Save_Context.h"

void init_dialogs(const Ov_Object& menubar, const Ov_Object& undo_handler, Ov_Object& color_dialog,
                  Ov_Object& highlight_dialog)
{
    color_dialog = make_color_dialog(menubar, undo_handler);
    center_on_screen(color_dialog);
    highlight_dialog = make_highlight_dialog(menubar, undo_handler);
    center_on_screen(highlight_dialog);
    Ov_Screen.Add_Part(color_dialog);
    Ov_Screen.Add_Part(highlight_dialog);
    add_color_records(Ov_Default_Load_Save_Context);
    make_property_editor(undo_handler);
    make_font_editor();
    center_on_screen(Font_Editor);
    Ov_Screen.Add_Part(Font_Editor);
    make_progress_bar();
    center_on_screen(Progress_Bar);
    Ov_Screen.Add_Part(Progress_Bar);
    make_event_select();
}

// Takes no handles, so the two that init_dialogs gave its caller are not emptied here and must not
// be used afterwards.
void cleanup_dialogs()
{
    cleanup_event_select();
    cleanup_progress_bar();
    cleanup_font_editor();
    cleanup_property_editor();
    cleanup_highlight_dialog();
    cleanup_color_dialog();
}
