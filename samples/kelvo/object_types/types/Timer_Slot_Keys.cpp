/*
 * Turns the slot names of timers into keys during static initialisation, so static initialisers in
 * other source files must not count on these keys yet.
 */
#include "object_types/types/Timer_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

const Ov_Slot_Key PAUSE_FLASH = Ov_Register_Slot_Name("PAUSE_FLASH");
const Ov_Slot_Key PREV_ACTIVE = Ov_Register_Slot_Name("PREV_ACTIVE");
const Ov_Slot_Key TIMER_LIST = Ov_Register_Slot_Name("TIMER_LIST");
const Ov_Slot_Key BUTTONS = Ov_Register_Slot_Name("BUTTONS");
const Ov_Slot_Key TIMER_RUNNING = Ov_Register_Slot_Name("~TIMER_RUNNING~");
const Ov_Slot_Key LAST_TICK = Ov_Register_Slot_Name("~LAST_TICK~");
