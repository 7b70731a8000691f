/*
 * Fills a two-way lookup between key or button codes and their names, plus a second one for
 * click-count prefixes. The constructor registers generated one-character names first, then the
 * literal tables. The first call of Get runs that constructor and also brings the current input
 * event and the virtual-key map into being, so one call prepares everything that reading and
 * writing input characters needs.
 */
#include "platform_windows/Ov_Key_Name_Table.h"

#include "platform_windows/Ov_Input_Event.h"
#include "platform_windows/Ov_Virtual_Key_Map.h"

namespace {

struct Named_Code {
    const char* name;
    int code;
};

// Registered in this order; codes 10 and 32 have two names each, and 263..265 none.
constexpr Named_Code named_codes[] = {
    {"LEFT", 256}, {"MIDDLE", 257}, {"RIGHT", 258},
    {"MOUSE_MOVED", 259}, {"MOUSE_ENTER_WINDOW", 260}, {"MOUSE_LEAVE_WINDOW", 261}, {"MOUSE", 262},
    {"BACKSPACE", 8}, {"TAB", 9}, {"NEWLINE", 10}, {"LINEFEED", 10}, {"RETURN", 13}, {"ESC", 27},
    {"SPACE", 32}, {"DELETE", 127}, {"RUBOUT", 266},
    {"F1", 267}, {"F2", 268}, {"F3", 269}, {"F4", 270}, {"F5", 271}, {"F6", 272}, {"F7", 273},
    {"F8", 274}, {"F9", 275}, {"F10", 276}, {"F11", 277}, {"F12", 278}, {"F13", 279}, {"F14", 280},
    {"F15", 281}, {"F16", 282}, {"F17", 283}, {"F18", 284}, {"F19", 285}, {"F20", 286},
    {"L1", 287}, {"L2", 288}, {"L3", 289}, {"L4", 290}, {"L5", 291}, {"L6", 292}, {"L7", 293},
    {"L8", 294}, {"L9", 295}, {"L10", 296},
    {"R1", 297}, {"R2", 298}, {"R3", 299}, {"R4", 300}, {"R5", 301}, {"R6", 302}, {"R7", 303},
    {"R8", 304}, {"R9", 305}, {"R10", 306}, {"R11", 307}, {"R12", 308}, {"R13", 309}, {"R14", 310},
    {"R15", 311},
    {"ENTER", 312}, {"NUMLOCK", 313}, {"SCROLL_LOCK", 314},
    {"LEFT_ARROW", 315}, {"UP_ARROW", 316}, {"DOWN_ARROW", 317}, {"RIGHT_ARROW", 318},
    {"PRIOR", 319}, {"NEXT", 320}, {"SELECT", 321}, {"MENU", 322}, {"HELP", 323}, {"ALT_GRAPH", 324},
    {"FIND", 325}, {"INSERT", 326}, {"REMOVE", 327}, {"COMPOSE_CHARACTER", 328}, {"INSERT_HERE", 329},
    {"DO", 330}, {"HOME", 331}, {"BREAK", 332}, {"CANCEL", 333},
    {"CLEAR", 334}, {"EXECUTE", 335}, {"INSERT_CHAR", 336}, {"INSERT_LINE", 337}, {"DELETE_LINE", 338},
    {"DELETE_CHAR", 339}, {"CLEAR_LINE", 340}, {"USER", 341},
    {"PF1", 342}, {"PF2", 343}, {"PF3", 344}, {"PF4", 345}, {"PAGE", 346}, {"PAGE_UP", 347},
    {"END", 348}, {"PAGE_DOWN", 349},
    {"UNDO", 350}, {"REDO", 351}, {"PRINT", 352}, {"CUT", 353}, {"OPEN", 354}, {"PASTE", 355},
    {"FRONT", 356}, {"COPY", 357}, {"PROPS", 358}, {"KEYBOARD", 359},
};

constexpr Named_Code click_prefix_names[] = {
    {"SINGLE_", 1}, {"DOUBLE_", 2}, {"TRIPLE_", 3}, {"QUAD_", 4}, {"FIVE_", 5}, {"MANYCLICK_", 6}, {"ANY_", 7},
};

// Both ends are included, so the name buffer has 126 - 32 + 1 = 95 entries of one character and a
// terminator.
constexpr int first_printable = 32;
constexpr int last_printable = 126;

// The one-character names of the printable characters; the table keeps pointers into it.
char printable_names[last_printable - first_printable + 1][2];

}  // namespace

Ov_Key_Name_Table::Ov_Key_Name_Table()
{
    for (int code = first_printable; code <= last_printable; ++code) {
        // Code 97, for example, fills entry 97 - 32 = 65 with "a". The map keeps this pointer, so
        // the text must sit in static storage and not in a local buffer.
        char* name = printable_names[code - first_printable];
        name[0] = static_cast<char>(code);
        name[1] = '\0';
        Register(name, code);
    }
    // Code 32 already has its one-character name from the loop above; "SPACE" becomes a second
    // name that leads to the same code.
    for (const Named_Code& named : named_codes)
        Register(named.name, named.code);
    // Prefixes go into a map of their own, so Code_Of does not find "DOUBLE_" as a key name.
    for (const Named_Code& prefix : click_prefix_names)
        click_prefixes.Set(prefix.name, prefix.code);
}

Ov_Key_Name_Table& Ov_Key_Name_Table::Get()
{
    // Made on first use and never destroyed: input characters are printed until the very end.
    static Ov_Key_Name_Table* table = [] {
        auto* made = new Ov_Key_Name_Table;
        // Called for its effect only: the event is made here, inside the initializer, so it exists
        // by the time the first Get returns.
        Ov_Current_Input_Event();
        Ov_Build_Virtual_Key_Tables();
        return made;
    }();
    return *table;
}

void Ov_Build_Key_Tables()
{
    // The returned reference is dropped; only the building on the first call matters, and later
    // calls find the table already made.
    Ov_Key_Name_Table::Get();
}
