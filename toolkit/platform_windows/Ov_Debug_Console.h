#pragma once

// Ov_Debug_Console: the console every diagnostic of the program goes to. Fatal errors,
// warnings, traces and the inspector's dialogue are written to the standard output and error
// streams and answers are read from the standard input, so the process gets a console before
// anything can write. Here the process's own terminal is the console: the standard streams
// are already attached to it and stay as they are.

class Ov_Debug_Console {
public:
    // The one console, made on first use: the console allocated with a screen buffer of 80
    // columns by 25 rows.
    static Ov_Debug_Console& Get();

    Ov_Debug_Console(const Ov_Debug_Console&) = delete;
    Ov_Debug_Console& operator=(const Ov_Debug_Console&) = delete;

    // Sends the standard output and error streams to the file (emptied first) and reads the
    // standard input from it. Output and error share one position in the file, so their
    // lines follow each other as written. False when the file cannot be opened; the streams
    // that could not be reopened are left closed.
    bool Redirect_To_File(const char* file_name);

private:
    Ov_Debug_Console();
    // Frees the console.
    ~Ov_Debug_Console();
};
