#pragma once

// The file commands of the File menu and the tool panel: New, Open..., Save, Save As... and
// Load Image, the prompt for file names, the undo and redo of replacing the drawing, and the
// test for unsaved changes that makes Save active.
//
// The commands reach the shell's state through their MENUBAR: FILENAME (a string; none
// before the document has a name), DEFAULT_SELECTION (the selection widget, whose
// OPERATES_ON is the drawing area), UNDO_HANDLER, BEHAVIOR_CONTROL (DIALOG_NAME,
// MARKED_CARD_OBJECTS) and the editor's settings and choosers. The drawing area's
// MOUSE_STATE is the arrow group, whose ~INTERACTOR~'s COMMAND holds the nine mouse events.
// The undo handler's LOAD_COMMAND marks the last load or save.
//
// New and Open keep on the command what undo and redo put back: OLD_VALUE and VALUE (the
// drawing's parts before and after), OLD_VIEW_LOCATION and VIEW_LOCATION, OLD_MOUSE_EVENT
// and MOUSE_EVENT (the nine behaviours), OLD_FILENAME and FILENAME, OLD_MENU_STATE (the
// editor's settings and choosers, as a record) and MOUSE_STATE (the saved mouse state).
// Both clear the last two first, so a parts-only open, which records neither, leaves its
// undo and redo nothing stale to put back. A cancelled or refused Open aborts the command:
// nothing is recorded.

#include <ostream>
#include <string>
#include <utility>

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value.h"

// The dialogs the file commands show, replaceable as a whole (tests put in their own and
// restore these with a scoped guard). `alert` shows one line; `ask` shows the file-name
// prompt and gives its raw answer (a string, the integer 0 for Cancel, no value for the
// close box).
struct Document_Dialogs {
    void (*alert)(const char* text);
    Ov_Value (*ask)(const char* title, const Ov_String& default_name);
};
extern Document_Dialogs document_dialogs;

// How the document's text reaches the file being written: the standard writes it whole.
// Tests put in one that fails part way.
using Document_Write_Filter = void (*)(std::ostream& file, const std::string& text);
extern Document_Write_Filter document_write_filter;

// The standard alert: one line, modal, its corner at the middle of the screen.
void show_document_alert(const char* text);
// The standard prompt: the dialog "load_save_dialog" (made on first use, a text-input
// dialog 200 by 89 on the screen, reused), its field showing the default name all selected
// and editing, centred.
Ov_Value run_load_save_dialog(const char* title, const Ov_String& default_name);
// The dialog of run_load_save_dialog, null before its first use.
Ov_Object load_save_dialog();

// The left and top that centre a box of the size on the screen.
std::pair<int, int> center_on_screen(int width, int height);
// The name typed; an empty handle for anything that is not a non-empty string (Cancel, the
// close box, an empty field).
Ov_String ask_file_name(const char* title, const Ov_String& default_name);
// Writes the document whole to a temporary file in the file's folder and renames it over the
// file; then LOAD_COMMAND marks the newest history entry (null for an empty history). The
// feedback of a demonstration is left out (Ov_Parts_To_Save). On any failure (the folder
// cannot be written, a value in the document cannot be, its reason on the error stream)
// "File could not be saved." is shown, no temporary is left, the file and LOAD_COMMAND are
// as they were; false then. After a fatal error the user went on from, the document goes to
// the name with ".after-error" appended, an alert says where, and LOAD_COMMAND stays.
bool write_document(const Ov_String& file_name, const Ov_Object& command);
// The save at a fatal error: writes the menu bar's document, without any dialog, to its
// file's name with ".after-error" appended ("Untitled.after-error" in the working folder for
// a document without a name), never over the file. The path written, or "" when it could not
// be written.
std::string save_document_after_error(const Ov_Object& menubar);
// Makes a fatal error save the editor's document first (Ov_Emergency_Save_Hook): the document
// of the menu bar goes through save_document_after_error, and "** The document was saved in "
// and the path as the disk names it, or a line saying it could not be saved, go to the error
// stream.
// remove_emergency_save puts back the hook that was there.
void install_emergency_save(const Ov_Object& menubar);
void remove_emergency_save();

// The editor-state record: the menu bar's PAUSED, GRIDDING, SNAPPING, GUIDE_OBJECT and
// CREATE_MARK; MOUSE_EVENT, the mode switch's chosen position; COLOR_SRC, the tool panel's;
// FILL_SLOT and LINE_SLOT, the colour and style positions of the colour dialog's line and
// fill sides; COLOR_SLOT, the guide dialog's. A chooser the editor lacks is recorded as -1.
// save_editor_state keeps it in the command's OLD_MENU_STATE, then resets.
void save_editor_state(const Ov_Object& command, const Ov_Object& menubar);
// Gridding on, snapping, pausing off, guides and creation marks shown, nothing selected, the
// mode switch and the tool panel at their first items, the colour dialog at line colour 0,
// line style 1, fill style 4, fill colour 63, the guide dialog at style 1, colour 0.
void reset_editor_state(const Ov_Object& menubar);
// Puts the command's record back.
void restore_editor_state(const Ov_Object& command, const Ov_Object& menubar);

extern const Ov_Object_Method new_contents;
extern const Ov_Object_Method open_file;
extern const Ov_Object_Method replace_contents_undo;
extern const Ov_Object_Method replace_contents_redo;
extern const Ov_Object_Method save_to_file;
extern const Ov_Object_Method save_as_to_file;
extern const Ov_Object_Method load_image_do;
// "need_to_save" (bool), the ACTIVE of Save: false while a behaviour dialog is up; else
// whether the newest history entry is other than the one LOAD_COMMAND marks.
extern Ov_Formula need_to_save;

// Destroys the load/save dialog; the program's clean-up calls it.
void destroy_load_save_dialog();
