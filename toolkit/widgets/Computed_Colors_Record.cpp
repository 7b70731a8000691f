/*
 * Derives a set of shades from a base style and shares one record among all users of that style.
 * The formula reads an object's fill style and the depth of its window's surface, then hands out
 * either the monochrome record or the one the cache finds or makes. The cache does not count its
 * references to records, so a record's destructor has to remove its entry. The monochrome record
 * stays outside the cache and starts with null styles, so Ov_Set_Monochrome_Colors must run before
 * its colours are of use.
 */
#include "widgets/Computed_Colors_Record.h"

#include <algorithm>
#include <ostream>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"

namespace {

// Records by the address of their base style's data (null for the null style). The cache
// holds a plain pointer to each record, which takes itself out when it goes, and one
// reference to the key style's data, so that no other style's data can come to live at the
// same address while the entry stands.
using Colors_Cache = Ov_Hash_Map<const void*, Computed_Colors_Record_Data*, Ov_Pointer_Key>;

Colors_Cache& Cache()
{
    // Never destroyed: records may outlive any static destructor that would free it.
    static Colors_Cache* const cache = new Colors_Cache(53, nullptr);
    return *cache;
}

void Print_Color(std::ostream& stream, const char* label, const Ov_Style& style)
{
    float red = 0, green = 0, blue = 0;
    style.Get_Color_Values(red, green, blue);
    stream << label << "=(" << red << ',' << green << ',' << blue << ')';
}

float Clamped(float channel)
{
    return std::max(std::min(channel, 1.0f), 0.0f);
}

}  // namespace

// [SECTION] The colour arithmetic

Ov_YIQ Ov_Color_To_YIQ(float red, float green, float blue)
{
    Ov_YIQ yiq;
    yiq.y = 0.3f * red + 0.59f * green + 0.11f * blue;
    yiq.i = 0.6f * red - 0.28f * green - 0.32f * blue;
    yiq.q = 0.21f * red - 0.52f * green + 0.31f * blue;
    // Keeps the shades of dark colours apart, since they are made by multiplying y. Black would
    // give 0 for each of them; lifted to 0.4 it gives a shadow of about 0.1, a background of 0.34
    // and a highlight of 0.58.
    if (yiq.y < 0.4f)
        yiq.y = 0.4f;
    // The comparisons are exact: (1, 0, 0) is pure, while (0.99, 0, 0), white and black are not.
    bool has_full = red == 1.0f || blue == 1.0f || green == 1.0f;
    bool has_none = red == 0.0f || blue == 0.0f || green == 0.0f;
    yiq.pure = has_full && has_none;
    return yiq;
}

Ov_Style Ov_YIQ_To_Style(float y, float i, float q, bool brighten)
{
    float channels[3] = {Clamped(y + 0.95f * i + 0.62f * q), Clamped(y - 0.28f * i - 0.64f * q),
                         Clamped(y - 1.1f * i + 1.7f * q)};
    if (brighten) {
        // Only the first channel below 1 is raised, hence the break. The highlight of pure red
        // comes in as about (1, 0.28, 0.28) and leaves as (1, 0.78, 0.28).
        for (float& channel : channels)
            if (channel != 1.0f) {
                channel = std::min(channel + 0.5f, 1.0f);
                break;
            }
        if (channels[0] == 1.0f && channels[1] == 1.0f && channels[2] == 1.0f)
            channels[0] = channels[1] = channels[2] = 0.9f;
    }
    return Ov_Style(double(channels[0]), double(channels[1]), double(channels[2]));
}

bool Ov_Is_Light_Color(const Ov_Style& style)
{
    float red = 0, green = 0, blue = 0;
    style.Get_Color_Values(red, green, blue);
    double largest = std::max({red, green, blue});
    double smallest = std::min({red, green, blue});
    // Yellow (1, 1, 0) gives 0.5 and is not light; the paler (1, 1, 0.5) gives 0.75 and is.
    return (largest + smallest) / 2 > 0.7;
}

// [SECTION] Record data

Computed_Colors_Record_Data::Computed_Colors_Record_Data(const Ov_Style& base) : key(base)
{
    // The members' defaults already describe the null style's record, so there is nothing to
    // compute.
    if (!base.Is_Valid())
        return;
    float red = 0, green = 0, blue = 0;
    base.Get_Color_Values(red, green, blue);
    Ov_YIQ yiq = Ov_Color_To_YIQ(red, green, blue);
    shadow = Ov_YIQ_To_Style(yiq.y * 0.24f, yiq.i, yiq.q, false);
    background = Ov_YIQ_To_Style(yiq.y * 0.85f, yiq.i, yiq.q, false);
    foreground = Ov_YIQ_To_Style(yiq.y * 1.0f, yiq.i, yiq.q, false);
    highlight2 = Ov_YIQ_To_Style(yiq.y * 1.1f, yiq.i, yiq.q, false);
    highlight = Ov_YIQ_To_Style(yiq.y * 1.45f, yiq.i, yiq.q, yiq.pure);
    // Judged on the derived foreground, after the lift of the luminance, and not on the base
    // colour.
    light = Ov_Is_Light_Color(foreground);
}

Computed_Colors_Record_Data::Computed_Colors_Record_Data() = default;

// The cached flag is left out of the list on purpose of ownership: it stays false in the copy,
// whose destructor then leaves the original's entry and key reference alone.
Computed_Colors_Record_Data::Computed_Colors_Record_Data(const Computed_Colors_Record_Data& other)
    : Ov_Wrapper_Data(other),
      key(other.key),
      foreground(other.foreground),
      background(other.background),
      shadow(other.shadow),
      highlight(other.highlight),
      highlight2(other.highlight2),
      light(other.light)
{
}

Computed_Colors_Record_Data::~Computed_Colors_Record_Data()
{
    if (!cached)
        return;
    Ov_Style_Data* key_data = key.Get_Data();
    // The entry goes before the reference is dropped, because the key's address is only reserved
    // while that reference is held.
    Cache().Delete(key_data);
    if (key_data)
        key_data->Drop_Reference();
}

void Computed_Colors_Record_Data::Print(std::ostream& stream) const
{
    stream << '[' << static_cast<const void*>(this) << ']';
    Print_Color(stream, " fore", foreground);
    Print_Color(stream, " back", background);
    Print_Color(stream, " shad", shadow);
    Print_Color(stream, " high", highlight);
    Print_Color(stream, " high2", highlight2);
    stream << " light=" << int(light);
}

// [SECTION] The cache

Computed_Colors_Record::Computed_Colors_Record(const Ov_Style& base)
{
    Ov_Style_Data* key_data = base.Get_Data();
    if (Computed_Colors_Record_Data* found = Cache().Get(key_data)) {
        // The cache's own pointer is not counted, so each handle that finds the record adds a
        // reference for itself.
        found->Add_Reference();
        data = found;
        return;
    }
    auto* made = new Computed_Colors_Record_Data(base);
    // Marks the record as the one whose destructor must undo the two steps below: the extra
    // reference to the key's data and the cache entry. The null style has no data to count, but
    // still gets an entry under the null key.
    made->cached = true;
    if (key_data)
        key_data->Add_Reference();
    Cache().Set(key_data, made);
    data = made;
}

int Ov_Computed_Colors_Cache_Count()
{
    return Cache().Count();
}

// [SECTION] The monochrome record

const Computed_Colors_Record& Ov_Monochrome_Colors_Record()
{
    static const Computed_Colors_Record record(new Computed_Colors_Record_Data());
    return record;
}

void Ov_Set_Monochrome_Colors()
{
    // The one shared record is changed in place, so holders that already have it see the new
    // colours without asking again.
    Computed_Colors_Record_Data* record = Ov_Monochrome_Colors_Record().Get_Data();
    record->foreground = Ov_White;
    record->background = Ov_White;
    record->shadow = Ov_Black;
    record->highlight = Ov_Opaque_Gray_Stipple;
    record->highlight2 = Ov_Style();
    record->light = true;
}

// [SECTION] The formula

namespace {

Ov_Wrapper* Get_Computed_Colors_Record_Form(Ov_Object& object)
{
    Ov_Style base;
    const Ov_Value& fill = object.Get(Ov_FILL_STYLE, Ov_GET_ERROR_VALUE);
    if (Ov_Type_Class(fill.Get_Tag()) == Ov_WRAPPER_CLASS)
        base = fill;
    // Colour is assumed unless a surface proves otherwise: an object without a window, or a window
    // without a surface, gets the record of its fill style.
    bool color = true;
    Ov_Object window = object.Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE);
    if (window.Is_Valid()) {
        const Ov_Value& surface_value = window.Get(Ov_DRAWONABLE, Ov_GET_ERROR_VALUE);
        Ov_Drawonable* surface =
            Ov_Drawonable_Pointer::Holds_Type(surface_value) ? Ov_Drawonable_Pointer(surface_value).Get() : nullptr;
        color = !surface || surface->Get_Depth() != 1;
    }
    if (!color)
        return Ov_Monochrome_Colors_Record().To_Wrapper();
    return Computed_Colors_Record(base).To_Wrapper();
}

}  // namespace

Ov_Formula Ov_Get_Computed_Colors_Record_Form(Get_Computed_Colors_Record_Form, "Ov_Get_Computed_Colors_Record_Form");
