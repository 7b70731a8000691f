/*
 * Gives slot keys a readable form, on streams and as tagged values, by asking the name registry at
 * each call; one shared handler prints and parses the values once registered for their tag.
 */
#include "objects/Ov_Slot_Key.h"

#include <ostream>

#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Handler.h"
#include "objects/Ov_Value.h"

namespace {

Ov_Slot_Key Key_Of(const Ov_Value& value)
{
    // Only the low 16 bits count: a payload of 65537 reads as key 1.
    return static_cast<std::uint16_t>(value.Get_Payload());
}

class Slot_Key_Support final : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override { stream << Key_Of(value); }

    // Null for a key with no registered name, where Print falls back to the bracketed number.
    const char* As_Text(const Ov_Value& value) const override { return Ov_Get_Slot_Name(Key_Of(value)); }

    // NO_SLOT and unregistered names both give key 0, which stands for no key at all.
    Ov_Value From_Text(const char* text) const override
    {
        Ov_Slot_Key key = Ov_Get_Slot_Key(text);
        if (key == NO_SLOT)
            return Ov_No_Value;
        return Ov_Value(key, Ov_SLOT_KEY_TAG);
    }
};

}  // namespace

std::ostream& operator<<(std::ostream& stream, Ov_Slot_Key key)
{
    if (const char* name = Ov_Get_Slot_Name(key))
        return stream << name;
    return stream << '[' << key.number << ']';
}

void Ov_Print_Key(std::ostream& stream, Ov_Slot_Key key)
{
    const char* name = Ov_Get_Slot_Name(key);
    stream << '<' << (name ? name : "unnamed") << '[' << key.number << "]>";
}

Ov_Type_Handler& Ov_Slot_Key_Type_Support()
{
    // Never deleted, so the reference stays valid while static objects are destroyed at exit.
    static Slot_Key_Support* support = new Slot_Key_Support;
    return *support;
}

void Ov_Register_Slot_Key_Type()
{
    Ov_Set_Type_Handler(Ov_SLOT_KEY_TAG, &Ov_Slot_Key_Type_Support());
}
