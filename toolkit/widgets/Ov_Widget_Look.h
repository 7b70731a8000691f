#pragma once

// Ov_Widget_Look: the look a widget draws itself in, an enumeration type registered as
// "Ov_Widget_Look" whose values print by name. Every widget prototype computes its
// WIDGET_LOOK from the screen's (Ov_Default_Widget_Look), so all widgets follow the screen
// unless one sets its own; the screen starts in Ov_NATIVE_LOOK. Widget procedures choose
// their numbers and drawing by the look; any other value ends the program
// (Ov_Unknown_Look).

#include "objects/Ov_Enum_Type.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Method.h"

class Ov_Widget_Look : public Ov_Enum_Type<Ov_Widget_Look> {
public:
    static constexpr const char* Type_Name = "Ov_Widget_Look";
    static constexpr const char* Value_Names = "Ov_MOTIF_LOOK Ov_WINDOWS_LOOK Ov_MACINTOSH_LOOK";
    using Ov_Enum_Type::Ov_Enum_Type;
    using Ov_Enum_Type::operator=;

    // The look a value holds, ZERO giving Ov_MOTIF_LOOK. Any other value ends the program
    // with "** Tried to assign a Ov_Widget_Look enum with a non Ov_Widget_Look wrapper: "
    // and the value (looks read from slots say "assign", as the assignment does).
    Ov_Widget_Look(const Ov_Value& value)
        : Ov_Enum_Type(Ov_Checked_Enum_Index(value, Type_Tag(), Type_Name, "assign"))
    {
    }
};

inline constexpr Ov_Widget_Look Ov_MOTIF_LOOK{0};
inline constexpr Ov_Widget_Look Ov_WINDOWS_LOOK{1};
inline constexpr Ov_Widget_Look Ov_MACINTOSH_LOOK{2};
// The look of the platform the toolkit runs on, and of the screen at the start.
inline constexpr Ov_Widget_Look Ov_NATIVE_LOOK = Ov_WINDOWS_LOOK;

// Makes the look's names the type support of its tag: besides the three names, the text
// "Ov_NATIVE_LOOK" reads as Ov_WINDOWS_LOOK. Asking again changes nothing.
void Ov_Register_Widget_Look_Handler();

// Ends the program with "Unknown Look parameter": what every widget procedure does with a
// look outside the three.
[[noreturn]] void Ov_Unknown_Look();

// The number given for the look, Motif, Windows or Macintosh (a size or spacing that differs
// by look); any other look ends the program with "Unknown Look parameter".
int Ov_By_Look(Ov_Widget_Look look, int motif, int windows, int macintosh);

// "Ov_Default_Widget_Look": the screen's WIDGET_LOOK, the formula of every widget's.
extern Ov_Formula Ov_Default_Widget_Look;

// Sets the screen's WIDGET_LOOK (creating the slot when missing), which every widget that
// did not set its own look follows at the next update.
void Ov_Set_Default_Widget_Look(Ov_Widget_Look look);

// "ov_cycle_widget_look", the DO method of the look cycle's command: the screen's look
// becomes the next one, Motif, Windows, Macintosh and round again (read through the
// Widget_Group prototype, which follows the screen).
extern const Ov_Object_Method ov_cycle_widget_look;

// "Ov_Default_Motif_Fill_Style": a style formula giving Ov_Orvane_Purple, or Ov_White for
// an object whose window is not in colour (IS_COLOR false). No prototype installs it.
extern Ov_Formula Ov_Default_Motif_Fill_Style;
