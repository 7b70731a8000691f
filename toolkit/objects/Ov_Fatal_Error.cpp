#include "objects/Ov_Fatal_Error.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "objects/Ov_After_Fatal_Error.h"

Ov_Error_Hook_Procedure* Ov_Error_Hook = Ov_Break_Into_Debugger;

bool Ov_Debugger_Is_Attached()
{
    // A traced process shows its tracer's id here; 0 means nobody is watching.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("TracerPid:", 0) == 0)
            return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
    }
    return false;
}

void Ov_Break_Into_Debugger()
{
    // Without a debugger a trap would end the process before the closing lines are
    // written and with the wrong status, so it is raised only when someone can catch it.
    if (Ov_Debugger_Is_Attached())
        std::raise(SIGTRAP);
}

void Ov_Fatal_Error(const char* message)
{
    std::cerr << "** Orvane Error: " << (message ? message : "") << std::endl;
    Ov_Fatal_Error();
}

bool Ov_Running_After_Fatal_Error = false;
Ov_Emergency_Save_Procedure* Ov_Emergency_Save_Hook = nullptr;

void Ov_Fatal_Error()
{
    // The caller's lines are on the console before the hook runs, even if it never returns.
    std::cout.flush();
    std::cerr.flush();
    if (Ov_Error_Hook)
        Ov_Error_Hook();
    // Set for good: the process ends, and a save that fails in turn must not start again.
    static bool saving = false;
    if (Ov_Emergency_Save_Hook && !saving) {
        saving = true;
        Ov_Emergency_Save_Hook();
        std::cerr.flush();
    }
    std::cerr << "**  Program aborted." << std::endl;
    std::cerr << "(press return to exit)" << std::endl;
    std::getchar();
    std::cout.flush();
    std::fflush(nullptr);
    // _exit: no cleanup of modules or static objects may run on a broken program, and
    // abort() would end with a signal instead of the documented status.
    _exit(3);
}

void Ov_Null_Method_Stub()
{
    Ov_Fatal_Error("** Invalid Method (with procedure ptr = 0) called.");
}
