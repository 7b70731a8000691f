#pragma once

// Internal to winapi: the parts of the window system a test's fresh start empties, beyond
// those whose own headers offer it.

namespace user {

// Forgets the clipboard's contents and who has it open.
void Reset_Clipboard();
// Forgets the beep count and the headless message box answer.
void Reset_Message_Boxes();

}  // namespace user
