#pragma once

// One key or mouse event, or a pattern of them: a code (below) with shift, control and meta
// flags, a button state and a click count. Interactors name the events they wait for as
// text ("LEFT_DOWN", "CONTROL_c", "ANY_RIGHT_DOWN", "DOUBLE_LEFT_DOWN"), so the type parses
// names, prints them back in a long and a short form, and matches two characters where
// either may be a pattern (the any-modifier flag, button state 3 = any, click count 7 = any,
// code MOUSE = any button, code KEYBOARD = any key).
//
// A small value, copied freely. In slots it is packed into one 32-bit word (code bits 0-15,
// shift 16, control 17, meta 18, any-modifier 19, button state 20-23, click count 24-27)
// carried by a value of the enumeration-class tag registered as "Ov_Input_Char".

#include <cstdint>
#include <iosfwd>
#include <string>

#include "objects/Ov_Type_Tags.h"

class Ov_Value;

// Codes: the printable characters 32..126 are their own codes; control characters keep
// theirs (BACKSPACE 8, TAB 9, NEWLINE 10, RETURN 13, ESC 27, DELETE 127); named keys and
// mouse codes lie in 256..359 (Ov_Key_Name_Table.cpp names them all; the constants below
// are the ones code refers to); 0 is no character.
inline constexpr std::uint16_t Ov_CODE_LEFT = 256;                // left mouse button
inline constexpr std::uint16_t Ov_CODE_MIDDLE = 257;              // middle mouse button
inline constexpr std::uint16_t Ov_CODE_RIGHT = 258;               // right mouse button
inline constexpr std::uint16_t Ov_CODE_MOUSE_MOVED = 259;         // the pointer moved
inline constexpr std::uint16_t Ov_CODE_MOUSE_ENTER_WINDOW = 260;  // the pointer entered a window
inline constexpr std::uint16_t Ov_CODE_MOUSE_LEAVE_WINDOW = 261;  // the pointer left a window
inline constexpr std::uint16_t Ov_CODE_MOUSE = 262;               // any mouse button (patterns)
inline constexpr std::uint16_t Ov_CODE_F1 = 267;                  // F1..F20 are 267..286
inline constexpr std::uint16_t Ov_CODE_KEYBOARD = 359;            // any keyboard key (patterns)

// Button states.
inline constexpr std::uint8_t Ov_STATE_NONE = 0;  // keys and moves
inline constexpr std::uint8_t Ov_STATE_DOWN = 1;
inline constexpr std::uint8_t Ov_STATE_UP = 2;
inline constexpr std::uint8_t Ov_STATE_ANY = 3;  // patterns: down, up, click or drag
inline constexpr std::uint8_t Ov_STATE_CLICK = 4;
inline constexpr std::uint8_t Ov_STATE_DRAG = 5;

// Click counts: 0 is a keyboard key, 1..6 single to many clicks.
inline constexpr std::uint8_t Ov_ANY_CLICK_COUNT = 7;  // patterns: any count

class Ov_Input_Char {
public:
    // The empty character: code 0, no flags.
    constexpr Ov_Input_Char() noexcept = default;

    // A character from its parts, the tables built first. Upper-case letters always carry
    // shift and punctuation never does; a lower-case letter with shift becomes upper case.
    // State and click count keep their low 4 bits.
    Ov_Input_Char(int code, bool shift, bool control, bool meta, int button_state, int click_count,
                  bool any_modifier = false);

    // The character a name writes ("SHIFT_ANY_LEFT_DOWN", "^c", "return"; case is ignored
    // in the modifier words, suffixes and names, at most 64 characters are read; a caret at
    // the end is the key ^, not control). A name that is not found, with report_errors,
    // writes the parse message on the standard output and ends the program; without, it
    // gives code 0.
    Ov_Input_Char(const char* name, bool report_errors);

    // Unpacks a value: a null payload of any type is the empty character; any other value
    // without the "Ov_Input_Char" tag ends the program with
    // "** Tried to set an Ov_Input_Char with a non Ov_Input_Char wrapper.".
    Ov_Input_Char(const Ov_Value& value);

    // The packed value for a slot.
    operator Ov_Value() const;

    std::uint16_t Code() const { return code; }                  // the key or button code
    bool Shift() const { return shift; }                         // shift held
    bool Control() const { return control; }                     // control held
    bool Meta() const { return meta; }                           // meta (Alt) held
    bool Any_Modifier() const { return any_modifier; }           // modifiers not compared
    std::uint8_t Button_State() const { return button_state; }   // Ov_STATE_...
    std::uint8_t Click_Count() const { return click_count; }     // 0 for keys, 7 any
    // Whether the character has a code (the empty character has none).
    bool Is_Valid() const { return code != 0; }

    // The long form: "SHIFT_", "CONTROL_", "META_", "ANY_" for the flags (a capital letter's
    // shift is left out beside "ANY_"), the click prefix (counts 2..6, and 7 without the
    // any-modifier flag; also 1 with it, and any count whose name would not read back without
    // it: "SINGLE_PAGE_UP" is PAGE with "_UP"), the name and the state suffix ("_DOWN", "_UP",
    // "_CLICK", "_DRAG"). Every character a name gives prints a name that gives it back.
    // Code 0 writes "NO_CHAR(code=0)" as its name and a byte without a name (from the
    // keyboard) "UNNAMED(code=<n>)"; a code above 255 without a name (only program code makes
    // one) ends the program with "** No string for code <n>.".
    std::string As_Long_String() const;

    // The short form of menu accelerator labels: "^" for control, "MET-" for meta, "SHFT-" for
    // shift (not for capital letters), "ANY_", then prefix, name and suffix as the long form;
    // it reads back as the long form does.
    // A code without a name, 0 included, ends the program with "** Illegal code <n>.".
    std::string As_Short_String() const;

    // Writes the long form.
    void Print_To(std::ostream& stream) const;
    friend std::ostream& operator<<(std::ostream& stream, const Ov_Input_Char& character);

    // The 8-bit character of a key: 0 for patterns with the any-modifier flag, for mouse
    // events and for codes of 256 and above; else the code, cut to its low 5 bits with
    // control, with bit 0x80 set by meta.
    unsigned char As_Char() const;

    // Whether this character and the other match, either one possibly a pattern.
    bool Matches(const Ov_Input_Char& other) const;

    // Whether the character matches the stop character "SHIFT_META_F1"; if so, says on the
    // error stream that the main loop ends.
    bool Is_Stop_Event() const;

    // The tag registered as "Ov_Input_Char" (with its printing and parsing support) on first use.
    static Ov_ID_Tag Type_Tag();
    // Whether the value carries that tag.
    static bool Holds_Type(const Ov_Value& value);

private:
    void Apply_Shift_Rule();
    std::string Flags_Prefix(bool short_form) const;
    std::string Count_Name_And_State(const char* name) const;

    std::uint16_t code = 0;
    bool shift = false;
    bool control = false;
    bool meta = false;
    bool any_modifier = false;
    std::uint8_t button_state = Ov_STATE_NONE;
    std::uint8_t click_count = 0;
};

// The character that ends the main loop: "SHIFT_META_F1", parsed on first use.
const Ov_Input_Char& Ov_Stop_Char();
