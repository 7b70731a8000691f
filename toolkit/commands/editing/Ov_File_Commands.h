#pragma once

// Open_Command ("Open..."), Save_Command ("Save") and Save_As_Command ("Save As..."): they
// read or write a document file through the document load/save context. What is read or
// written is the application's business: it puts into the command's
// HANDLE_OPEN_SAVE_METHOD a method that receives the loaded items (an
// Ov_Handle_Loaded_Items_Method, for Open) or gives the items to save (an
// Ov_Items_To_Save_Method, for Save and Save As). The file name is asked for with the
// file-name dialogs and remembered in the DEFAULT_LOAD_SAVE_FILENAME of the command's
// selection widget, which every file command of that widget shares.
//
// A file is written whole or not at all: the items go to a temporary file beside it, which
// replaces the file only when everything was written.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

// The dialogs the file commands show, replaceable as a whole (tests put in their own, and
// restore these with a scoped guard). They start as the standard dialogs.
struct Ov_File_Command_Dialogs {
    void (*alert)(const Ov_Value_List& lines, int x, int y, bool modal);
    Ov_String (*ask_for_read)(const Ov_String& default_name);
    Ov_String (*ask_for_write)(const Ov_String& default_name);
};
extern Ov_File_Command_Dialogs Ov_File_Dialogs;

// The remembered file name; a string without text when there is none (or no widget).
Ov_String Ov_Default_File_Name(const Ov_Object& command);
// Remembers the name on the command's selection widget, when it has one.
void Ov_Set_Default_File_Name(const Ov_Object& command, const Ov_String& name);
// The name without surrounding double quotes: a name beginning with one loses it, and its
// last character when that is one too; a lone double quote gives "".
Ov_String Ov_Strip_Quotes(const Ov_String& name);
// Reads the file (the name stripped of quotes) and hands the items to the command's method.
// A file that cannot be opened, or that holds no list of items, shows an alert; a command
// without its method ends the program.
void Ov_Open_File(const Ov_Object& command, const Ov_String& name);
// Writes the items the command's method gives into the file and remembers its name; a file
// that cannot be written, or items holding a value that cannot be written (its reason on
// the error stream), show an alert and leave the old file as it was, with no temporary
// file beside it. A command
// without its method ends the program, the file untouched. After a fatal error the program
// went on from (Ov_Running_After_Fatal_Error) the items go to the name with ".after-error"
// appended instead, and an alert says so.
void Ov_Save_File(const Ov_Object& command, const Ov_String& name);

extern const Ov_Object_Method open_do;
extern const Ov_Object_Method save_do;
extern const Ov_Object_Method save_as_do;
