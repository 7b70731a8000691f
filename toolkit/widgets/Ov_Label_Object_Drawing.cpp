/*
 * Draws a label object either as it stands or with its line style replaced by white for a single
 * drawing. The white case puts a slot access context in front of the current one: it answers one
 * read itself and forwards the rest, so the drawing code needs no special path and no slot is
 * written.
 */
#include "widgets/Ov_Label_Object_Drawing_internal.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Widget_Reads_internal.h"

namespace {

// The context current while a label draws white: the label's LINE_STYLE reads as Ov_White,
// everything else as the context it replaces reads it. Nothing is ever written to the label.
class White_Line_Style_Context final : public Ov_Slot_Access_Context {
public:
    // The current context is captured here, at construction, so the object must be built before
    // the scope installs it; built afterwards, it would forward to itself.
    explicit White_Line_Style_Context(const Ov_Object& label)
        : label(label), outer(Ov_Current_Context), white(Ov_White.To_Wrapper())
    {
    }

    Ov_ID_Tag Get_Tag() override { return outer->Get_Tag(); }
    const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) override
    {
        // Both the key and the object must match: a label that is a group gets white for its own
        // slot only, while its parts still read their own styles.
        if (key == Ov_LINE_STYLE && object == label)
            return white;
        return outer->Get(object, key, flags);
    }
    void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags) override
    {
        outer->Set(object, key, value, flags);
    }
    void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) override { outer->Note_Changed(object, key); }
    void Note_Unchanged(const Ov_Object& object, Ov_Slot_Key key) override { outer->Note_Unchanged(object, key); }
    const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object& object, Ov_Slot_Key key, int flags,
                                    const char* message) override
    {
        return outer->Raise_Get_Error(error, object, key, flags, message);
    }
    Ov_Wrapper* Get_Data() override { return outer->Get_Data(); }
    void Set_Data(Ov_Wrapper* data) override { outer->Set_Data(data); }

private:
    Ov_Object label;
    Ov_Slot_Access_Context* outer;
    Ov_Value white;
};

}  // namespace

bool Ov_Label_Is_Drawn_Black(const Ov_Object& label)
{
    const Ov_Value& line = label.Get(Ov_LINE_STYLE, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    // The type is tested first, so a missing or foreign value answers false and never reaches the
    // conversion.
    return Ov_Style::Holds_Type(line) && Ov_Style(line) == Ov_Black;
}

void Ov_Draw_Label_Object(const Ov_Object& label, Ov_Drawonable* surface, int x_offset, int y_offset, bool white)
{
    if (!white) {
        Ov_Draw_Object(label, surface, x_offset, y_offset);
        return;
    }
    White_Line_Style_Context context(label);
    // Declared after the context, the scope is destroyed first, so it ends while the context it
    // points to still exists.
    Ov_Context_Scope scope(&context);
    Ov_Draw_Object(label, surface, x_offset, y_offset);
}
