// The console: the process's own terminal, so its standard streams stay as they are.

#include <windows.h>

namespace {

// Distinct, never-null handles for the three standard streams.
struct Standard_Stream {
    int number;
};
Standard_Stream standard_input{0}, standard_output{1}, standard_error{2};

bool Is_Standard_Stream(HANDLE handle)
{
    return handle == &standard_input || handle == &standard_output || handle == &standard_error;
}

}  // namespace

BOOL AllocConsole()
{
    return TRUE;
}

BOOL FreeConsole()
{
    return TRUE;
}

HANDLE GetStdHandle(DWORD which)
{
    switch (which) {
    case STD_INPUT_HANDLE:
        return &standard_input;
    case STD_OUTPUT_HANDLE:
        return &standard_output;
    case STD_ERROR_HANDLE:
        return &standard_error;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
}

BOOL SetConsoleScreenBufferSize(HANDLE console, COORD size)
{
    if (!Is_Standard_Stream(console) || console == &standard_input) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (size.X < 1 || size.Y < 1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
