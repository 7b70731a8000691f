// Window classes.

#include "user/Window_Class_internal.h"

#include "user/Window_internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace user {

namespace {

// The first atom Windows gives registered classes.
constexpr ATOM first_atom = 0xC000;

// Each class sits behind its own pointer, so the addresses that Find_Class hands out stay good
// while the vector grows or loses other entries. Atoms are given out in order: the first class
// gets 0xC000, the second 0xC001, and unregistering a class does not hand its atom back.
struct Class_Table {
    std::vector<std::unique_ptr<Window_Class>> classes;
    ATOM next_atom = first_atom;
};

Class_Table& Classes()
{
    static auto* table = new Class_Table;  // kept to the end of the process
    return *table;
}

// Compares without regard to case. The lengths are compared first, because std::equal is given no
// end for b and would otherwise read past a shorter name. The casts matter too: std::tolower is
// undefined for negative char values.
bool Same_Name(const std::string& a, const char* b)
{
    return a.size() == std::strlen(b) && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Searches by name or by atom. An argument that is really a small integer is compared with the
// atoms and must not be read as a string. Null and unknown classes give nullptr, and no error is
// set here, so callers choose their own.
Window_Class* Find_Class(LPCSTR name_or_atom)
{
    if (!name_or_atom)
        return nullptr;
    for (const auto& window_class : Classes().classes) {
        if (IS_INTRESOURCE(name_or_atom) ? window_class->atom == ATOM(ULONG_PTR(name_or_atom))
                                         : Same_Name(window_class->name, name_or_atom))
            return window_class.get();
    }
    return nullptr;
}

// Drops the classes whatever their window counts, so pointers got from Find_Class dangle
// afterwards. The atom counter is not reset.
void Forget_All_Classes()
{
    Classes().classes.clear();
}

}  // namespace user

ATOM RegisterClassA(const WNDCLASSA* record)
{
    // IS_INTRESOURCE has to come before the name is dereferenced, since an integer in its place is
    // no readable address.
    if (!record || !record->lpfnWndProc || !record->lpszClassName || IS_INTRESOURCE(record->lpszClassName) ||
        !*record->lpszClassName || record->cbClsExtra < 0 || record->cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The lookup ignores case, so "BUTTON" is refused once "Button" is registered.
    if (user::Find_Class(record->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto window_class = std::make_unique<user::Window_Class>();
    // This copies only the pointers to the names. They are then turned to strings the class owns,
    // so the caller may free or reuse its buffers. The strings already live in the heap object, so
    // moving the unique_ptr later does not disturb them.
    window_class->record = *record;
    window_class->name = record->lpszClassName;
    window_class->record.lpszClassName = window_class->name.c_str();
    // An integer menu resource stays in the record as it came; only a real string is copied.
    if (record->lpszMenuName && !IS_INTRESOURCE(record->lpszMenuName)) {
        window_class->menu_name = record->lpszMenuName;
        window_class->has_menu_name = true;
        window_class->record.lpszMenuName = window_class->menu_name.c_str();
    }
    user::Class_Table& table = user::Classes();
    window_class->atom = table.next_atom++;
    // Read out now, because the move in the next step leaves window_class empty.
    const ATOM atom = window_class->atom;
    table.classes.push_back(std::move(window_class));
    return atom;
}

// Accepts a name or an atom, as Find_Class does, and ignores the instance. A class with windows
// left is kept, as they still read its record.
BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE)
{
    user::Window_Class* window_class = user::Find_Class(class_name);
    if (!window_class) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (window_class->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    std::erase_if(user::Classes().classes, [window_class](const auto& c) { return c.get() == window_class; });
    return TRUE;
}

// The names in the returned record point into the class's own strings, so they last only as long
// as the class stays registered.
BOOL GetClassInfoA(HINSTANCE, LPCSTR class_name, LPWNDCLASSA record)
{
    user::Window_Class* window_class = user::Find_Class(class_name);
    if (!window_class || !record) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *record = window_class->record;
    return TRUE;
}

ULONG_PTR GetClassLongPtrA(HWND window, int index)
{
    HWND__* found = user::Find_Window(window);
    if (!found || !found->window_class) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const WNDCLASSA& record = found->window_class->record;
    switch (index) {
    case GCL_STYLE:
        return record.style;
    case GCL_HBRBACKGROUND:
        return ULONG_PTR(record.hbrBackground);
    case GCL_HCURSOR:
        return ULONG_PTR(record.hCursor);
    case GCL_HICON:
        return ULONG_PTR(record.hIcon);
    case GCL_HMODULE:
        return ULONG_PTR(record.hInstance);
    case GCL_WNDPROC:
        return ULONG_PTR(record.lpfnWndProc);
    case GCL_CBWNDEXTRA:
        return ULONG_PTR(record.cbWndExtra);
    case GCL_CBCLSEXTRA:
        return ULONG_PTR(record.cbClsExtra);
    case GCL_MENUNAME:
        return ULONG_PTR(record.lpszMenuName);
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

ULONG_PTR GetClassLongA(HWND window, int index)
{
    return GetClassLongPtrA(window, index);
}

int GetClassNameA(HWND window, LPSTR buffer, int buffer_size)
{
    HWND__* found = user::Find_Window(window);
    if (!found || !buffer || buffer_size <= 0)
        return 0;
    // A window without a class reports the name Windows uses for the desktop's class.
    const std::string name = found->window_class ? found->window_class->name : "#32769";
    // One byte is kept for the terminator: "Button" in a buffer of 4 becomes "But", and 3 is
    // returned.
    const int length = std::min<int>(int(name.size()), buffer_size - 1);
    std::memcpy(buffer, name.data(), std::size_t(length));
    buffer[length] = '\0';
    return length;
}
