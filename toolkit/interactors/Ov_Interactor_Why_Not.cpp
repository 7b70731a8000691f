/*
 * Defines the four hooks, null from constant initialization, so a note made during static
 * initialization calls nothing.
 */
#include "interactors/Ov_Interactor_Why_Not.h"

constinit Ov_Why_Not_Note_Procedure* Ov_Why_Not_Start_Hook = nullptr;
constinit Ov_Why_Not_Note_Procedure* Ov_Why_Not_Running_Hook = nullptr;
constinit Ov_Why_Not_Note_Procedure* Ov_Why_Not_Stop_Hook = nullptr;
constinit Ov_Why_Not_Abort_Procedure* Ov_Why_Not_Abort_Hook = nullptr;
