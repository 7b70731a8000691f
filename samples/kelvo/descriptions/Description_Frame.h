#pragma once

// The descriptions' start-up. init_descriptions registers with the document context
// (Ov_Default_Load_Save_Context) the saved forms of examples ("EXAMPLES", "EXAMPLE") and of
// numeric operators ("NUMBER_OP"), then makes the behaviour holder (saved as "BEHAVIOR"),
// Description_Command and its 28 kinds with their saved names, and for older saved layouts
// the swap objects that load them into the current kinds (Description_Prototypes.h).
//
// Descriptions are saved by the toolkit's standard object saver: as an instance of their
// kind's registered name, with the values of the slots its SLOTS_TO_SAVE lists.

// The program's main function calls it once, after the toolkit's start-up and before the
// connections' (init_connects); a second call does nothing. The toolkit's swap prototype is
// made when it does not exist yet.
void init_descriptions();

// Destroys the prototypes (with every description made from them) and the swap objects,
// and empties their handles; init_descriptions may then run again. The registrations stay
// with the document context. For the end of the program and for tests.
void cleanup_descriptions();
