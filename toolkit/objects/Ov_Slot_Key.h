#pragma once

// Ov_Slot_Key: the 16-bit name of a slot. Keys below 30000 are fixed by the modules that
// own them and registered with their names at start-up; every other name gets the next key
// counting up from 30000 when it is registered (Ov_Slot_Name_Registry.h).
//
// A key is its own small type only so that writing one to a stream shows its name; it
// converts to and from std::uint16_t freely, so keys compare, switch and hash as numbers.
// As a value a key has the tag Ov_SLOT_KEY_TAG (0x4015) and prints by name.

#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Type_Tags.h"

class Ov_Type_Handler;

struct Ov_Slot_Key {
    constexpr Ov_Slot_Key() = default;
    constexpr Ov_Slot_Key(std::uint16_t number) : number(number) {}
    constexpr operator std::uint16_t() const { return number; }

    std::uint16_t number = 0;
};

// The object system's fixed keys. Their names are registered by
// Ov_Register_Object_Slot_Keys (Ov_Slot_Name_Registry.h).
inline constexpr Ov_Slot_Key NO_SLOT{0};          // the key of an unnamed part
inline constexpr Ov_Slot_Key NO_INHERIT{2};       // the key of an unnamed part instances do not get
inline constexpr Ov_Slot_Key Ov_OWNER{10};        // the owner slot every object holds
inline constexpr Ov_Slot_Key PROTOTYPE{11};
inline constexpr Ov_Slot_Key SOURCE_OF_COPY{12};  // set on every copy to the object copied

// The first key given to names registered without a fixed key.
inline constexpr std::uint16_t Ov_FIRST_DYNAMIC_KEY = 30000;

// Writes the key's registered name, or "[" key "]" when it has none.
std::ostream& operator<<(std::ostream& stream, Ov_Slot_Key key);

// Writes "<", the registered name or "unnamed", "[", the key in decimal and "]>": the form
// slot errors and traces name a slot by.
void Ov_Print_Key(std::ostream& stream, Ov_Slot_Key key);

// The printing and parsing support of slot-key values (tag 0x4015): prints a key by name,
// and makes a key value from a registered name.
Ov_Type_Handler& Ov_Slot_Key_Type_Support();

// Registers the slot-key support for its tag; the object-system module initializer calls it.
void Ov_Register_Slot_Key_Type();
