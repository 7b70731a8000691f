#pragma once

// Secret values: the text of a password field lives in the field's VALUE, in its hidden
// text's TEXT and in its interactor. The debugging tools show raw values, copy selected
// texts to the clipboard and write traces, so every string value of a hidden text, or of
// an object that is or lies inside a password field, is shown as "<hidden>" instead.

#include <iosfwd>

class Ov_Object;
class Ov_Value;

// What the tools show in place of a secret value.
inline constexpr const char* Ov_HIDDEN_VALUE_TEXT = "<hidden>";

// Whether the value, held by a slot of the object, is one the tools must not show.
bool Ov_Is_Secret_Value(const Ov_Object& object, const Ov_Value& value);

// Writes the value as its stream output does, or "<hidden>" for a secret value.
void Ov_Print_Shown_Value(std::ostream& stream, const Ov_Object& object, const Ov_Value& value);
