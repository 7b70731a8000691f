#pragma once

// Internal to winapi: registered window classes.

#include <windows.h>

#include <memory>
#include <string>

namespace user {

struct Window_Class {
    WNDCLASSA record{};  // lpszClassName and lpszMenuName point into the strings below
    std::string name;
    std::string menu_name;
    bool has_menu_name = false;
    ATOM atom = 0;
    int windows = 0;  // live windows of the class
};

// The class a name or an atom (MAKEINTATOM) stands for, or null.
Window_Class* Find_Class(LPCSTR name_or_atom);
// Forgets every class (a test's fresh start).
void Forget_All_Classes();

}  // namespace user
