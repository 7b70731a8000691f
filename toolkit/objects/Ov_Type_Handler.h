#pragma once

// Per-type printing and parsing support, registered for a tag: enumerations and the other
// types whose values carry no printable object of their own use it.

#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Type_Tags.h"

class Ov_Value;

class Ov_Type_Handler {
public:
    Ov_Type_Handler() = default;
    Ov_Type_Handler(const Ov_Type_Handler&) = delete;
    Ov_Type_Handler& operator=(const Ov_Type_Handler&) = delete;
    virtual ~Ov_Type_Handler() = default;

    // Writes the value; by default "(", its type name, ") " and its payload in hexadecimal.
    virtual void Print(std::ostream& stream, const Ov_Value& value) const;

    // The value's text, or null when the type has none (the default).
    virtual const char* As_Text(const Ov_Value& value) const;

    // The value named by `text`; Ov_No_Value by default.
    virtual Ov_Value From_Text(const char* text) const;
};

// Registers `handler` for the tag, replacing (neither deleting nor telling) an earlier one.
// The handler must live as long as the registration.
void Ov_Set_Type_Handler(Ov_ID_Tag tag, Ov_Type_Handler* handler);

// Leaves the tag without a handler (the handler is neither deleted nor told).
void Ov_Clear_Type_Handler(Ov_ID_Tag tag);

// The handler registered for the tag, or null.
Ov_Type_Handler* Ov_Get_Type_Handler(Ov_ID_Tag tag);

// Writes a bare (tag, payload) pair through the tag's handler, else as a typed pointer.
void Ov_Print_Type_Value(std::ostream& stream, Ov_ID_Tag tag, std::uintptr_t payload);

// The handler's text for a bare (tag, payload) pair; null without a handler.
const char* Ov_Type_Value_Text(Ov_ID_Tag tag, std::uintptr_t payload);
