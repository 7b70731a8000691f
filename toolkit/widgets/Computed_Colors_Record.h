#pragma once

// Computed_Colors_Record: the five colours a 3-D widget derives from its base style (its
// FILL_STYLE), made once per base style and shared. A reference-counted wrapper (type name
// "Computed_Colors_Record"); widgets keep theirs in ~STYLE_RECORD~, computed by
// Ov_Get_Computed_Colors_Record_Form, and draw methods read the styles of the data directly.
//
// The colours come from the base colour's YIQ form, its luminance lifted to at least 0.4 and
// scaled by a factor per colour (foreground 1.0, background 0.85, shadow 0.24, highlight
// 1.45, highlight2 1.1); the highlight of a pure colour (a channel of exactly 1 and one of
// exactly 0) is brightened. Every derived style is a colour-only style.
//
// Records made from a style are kept in one cache keyed by the style's data, which lives
// while any handle or slot holds the record: two widgets of one fill style share one record,
// and the entry goes with the record. Widgets in 1-bit windows share the monochrome record
// instead.

#include <iosfwd>

#include "objects/Ov_Formula.h"
#include "objects/Ov_Handle.h"
#include "objects/Ov_Wrapper_Data.h"
#include "platform_windows/Ov_Style.h"

class Computed_Colors_Record_Data : public Ov_Wrapper_Data<Computed_Colors_Record_Data> {
public:
    static constexpr const char* Type_Name = "Computed_Colors_Record";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // The colours of the base style; all null styles (and light) for the null style.
    explicit Computed_Colors_Record_Data(const Ov_Style& base);
    // A record of null styles, light, without a key: the monochrome record's start.
    Computed_Colors_Record_Data();
    // The same styles and flag, outside the cache.
    Computed_Colors_Record_Data(const Computed_Colors_Record_Data& other);
    Computed_Colors_Record_Data& operator=(const Computed_Colors_Record_Data&) = delete;
    // The record the cache holds leaves it, letting go of its key style; copies leave the
    // cache alone.
    ~Computed_Colors_Record_Data() override;

    // "[" address "]", then " fore=(r,g,b)", " back=", " shad=", " high=", " high2=" and
    // " light=" with the flag as a number.
    void Print(std::ostream& stream) const override;

    Ov_Style key;  // the base style (the cache key); null for copies of the null style's and the monochrome record
    Ov_Style foreground;
    Ov_Style background;
    Ov_Style shadow;
    Ov_Style highlight;
    Ov_Style highlight2;
    bool light = true;  // the foreground is a light colour

private:
    friend class Computed_Colors_Record;
    bool cached = false;  // this is the record the cache holds for its key
};

class Computed_Colors_Record : public Ov_Handle<Computed_Colors_Record, Computed_Colors_Record_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    constexpr Computed_Colors_Record() noexcept = default;
    // The cached record of the base style, made and entered in the cache on first use.
    explicit Computed_Colors_Record(const Ov_Style& base);

    // The record's colours, borrowed.
    const Computed_Colors_Record_Data* operator->() const { return data; }
};

// The number of records in the cache.
int Ov_Computed_Colors_Cache_Count();

// The one record of widgets in monochrome windows, made on first use with null styles;
// Widgets_Basics gives it its colours (Ov_Set_Monochrome_Colors).
const Computed_Colors_Record& Ov_Monochrome_Colors_Record();
// Foreground and background Ov_White, shadow Ov_Black, highlight Ov_Opaque_Gray_Stipple,
// highlight2 the null style, light.
void Ov_Set_Monochrome_Colors();

// "Ov_Get_Computed_Colors_Record_Form": the widgets' ~STYLE_RECORD~. The record of the
// object's FILL_STYLE (the null style's unless FILL_STYLE holds a wrapper; a wrapper of
// another type than a style ends the program), or the monochrome record when the object's
// window has a drawing surface of 1 bit per pixel. It follows changes of the fill style,
// the window and the window's surface.
extern Ov_Formula Ov_Get_Computed_Colors_Record_Form;

// [SECTION] The colour arithmetic, in single precision

struct Ov_YIQ {
    float y = 0, i = 0, q = 0;
    bool pure = false;  // a channel is exactly 1 and another exactly 0
};
// The colour's YIQ form, Y lifted to at least 0.4.
Ov_YIQ Ov_Color_To_YIQ(float red, float green, float blue);
// A colour-only style of the YIQ colour, each channel clamped to 0..1; brightened: the first
// channel (red, green, blue) below 1 is raised by 0.5, and a white result becomes 0.9 grey.
Ov_Style Ov_YIQ_To_Style(float y, float i, float q, bool brighten);
// Whether the style's colour is light: (largest + smallest channel) / 2 > 0.7.
bool Ov_Is_Light_Color(const Ov_Style& style);
