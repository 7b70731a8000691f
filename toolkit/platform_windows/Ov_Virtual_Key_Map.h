#pragma once

// From Windows keys to toolkit key codes (Ov_Input_Char.h). Windows reports a key twice:
// as a virtual key when it goes down and, for keys that make characters, as a character
// byte afterwards. Keys that make no character (arrows, function and editing keys) are
// handled at key-down; everything else waits for its character message.
//
// Character bytes are in the Japanese code page: a double-byte character arrives as two
// character messages, a lead byte (0x81..0x9F, 0xE0..0xFC) and a trail byte that may be any
// byte, and both pass through as codes.

#include <cstdint>

// What Ov_Map_Key gives for a key or character without a code; its top bit is set, so the
// window procedure drops it.
inline constexpr std::uint16_t Ov_NO_KEY_CODE = 0xFFFF;

// Whether the window procedure handles the virtual key at key-down.
bool Ov_Is_Key_Down_Key(int virtual_key);

// The toolkit code of a virtual key at key-down, or (from_character_message) of a character
// byte; Ov_NO_KEY_CODE when there is none. A character message after a double-byte lead
// byte passes through unchanged, whatever its byte.
std::uint16_t Ov_Map_Key(int value, bool from_character_message);

// Builds the two virtual-key tables when they do not exist yet (they are also built on first use).
void Ov_Build_Virtual_Key_Tables();
