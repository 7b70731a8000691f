/*
 * Checks the pointer wrapper that carries a drawing surface inside an Ov_Value, and the accessors
 * that the surface interface supplies itself. A stub surface fills the state those accessors read,
 * since its own operations are nearly all empty. The wrapper tests put a surface's address into a
 * value, read it back by construction and by assignment, print it, and see values of other types
 * refused. The accessor tests create the stub on the heap and end with Destroy, which deletes it,
 * and the last one follows reference counts to see that style and cursor are let go.
 */
#include <windows.h>

#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Style.h"

namespace {

// A surface that draws nothing: it implements every operation of the interface, and lets
// the tests set the state that a platform class keeps.
class Test_Drawonable final : public Ov_Drawonable {
public:
    explicit Test_Drawonable(const char* name) { title = name; }

    // Writes the inherited fields directly, because the setters below do nothing, apart from
    // Set_Cursor. The position, the size and the two limits all have different numbers, so an
    // accessor that read the wrong field or swapped a pair would give a wrong result.
    void Give_State(const Ov_Style& background, const Ov_Cursor& new_cursor)
    {
        left = 3;
        top = 4;
        width = 300;
        height = 200;
        icon_title = "icon";
        visible = true;
        iconified = false;
        background_style = background;
        min_width = 10;
        min_height = 20;
        max_width = 800;
        max_height = 600;
        title_bar = true;
        depth = 1;
        cursor = new_cursor;
    }

    // No surface is ever made through the stub: this, Create_Offscreen and
    // Get_Drawonable_At_Cursor give null, so a test has just the surfaces it constructs itself.
    Ov_Drawonable* Create(int, int, int, int, const char*, const char*, bool, bool, const Ov_Style&, bool, int, int,
                          int, int, bool, bool, bool, bool, Ov_Drawonable_Event_Handler*) override
    {
        return nullptr;
    }
    // Deletes the object, so it may be called only on a surface made with new, and the surface
    // must not be used afterwards. The tests that keep a surface as a local variable leave its end
    // to the scope and never call this.
    void Destroy() override { delete this; }
    Ov_Drawonable* Create_Offscreen(int, int, const Ov_Style&) override { return nullptr; }
    void Reparent(Ov_Drawonable*) override {}
    // Reports success but leaves the six outputs as the caller set them.
    bool Inquire_Window_Borders(int&, int&, int&, int&, int&, int&) override { return true; }
    void Raise_Window(Ov_Drawonable*) override {}
    void Lower_Window(Ov_Drawonable*) override {}
    void Set_Iconify(bool) override {}
    void Set_Title(const char*) override {}
    void Set_Icon_Title(const char*) override {}
    void Set_Position(int, int) override {}
    void Set_Size(int, int) override {}
    void Set_Max_Size(int, int) override {}
    void Set_Min_Size(int, int) override {}
    void Set_Visible(bool) override {}
    void Set_Title_Bar(bool) override {}
    void Set_Background(const Ov_Style&) override {}
    void Beep() override {}
    void Bitblt(int, int, int, int, Ov_Drawonable*, int, int, int) override {}
    void Clear_Area(int, int, int, int) override {}
    void Flush_Output() override {}
    void Translate_Coordinates(int, int, Ov_Drawonable*, int&, int&) override {}
    void Get_Image_Size(const Ov_Image_Array&, int&, int&) override {}
    bool Image_Is_Loaded(const Ov_Image_Array&) override { return false; }
    int Get_Char_Width(const Ov_Font&, char) override { return 0; }
    int Get_String_Width(const Ov_Font&, const char*, int) override { return 0; }
    void Get_String_Extents(const Ov_Font&, const char*, int, int&, int&, int&, int&, int&) override {}
    void Get_Font_Properties(const Ov_Font&, int&, int&, int&, int&) override {}
    void Get_Polygon_Bounding_Box(const Ov_Point_List&, const Ov_Style&, int&, int&, int&, int&) override {}
    void Clear_Clip() override {}
    void Set_Clip_Rect(int, int, int, int) override {}
    void Set_Clip_Region(const Ov_Region&) override {}
    void Push_Clip_Rect(int, int, int, int) override {}
    void Push_Clip_Region(const Ov_Region&) override {}
    void Pop_Clip() override {}
    // The bool output is left untouched here and in In_Clip_Rect, so a caller has to give it a
    // value beforehand.
    bool In_Clip_Region(const Ov_Region&, bool&) override { return false; }
    bool In_Clip_Rect(int, int, int, int, bool&) override { return false; }
    bool In_Clip_Point(int, int) override { return false; }
    void Draw_Arc(const Ov_Style&, const Ov_Style&, int, int, int, int, int, int, int, int) override {}
    void Draw_Image(int, int, int, int, const Ov_Image_Array&, int, int, const Ov_Style&, const Ov_Style&, bool,
                    int) override
    {
    }
    void Draw_Line(const Ov_Style&, int, int, int, int, int) override {}
    void Draw_Lines(const Ov_Style&, const Ov_Style&, const Ov_Point_Array&, int) override {}
    void Draw_Triangle(const Ov_Style&, const Ov_Style&, int, int, int, int, int, int, int) override {}
    void Draw_Quadrilateral(const Ov_Style&, const Ov_Style&, int, int, int, int, int, int, int, int, int) override
    {
    }
    void Draw_Rectangle(const Ov_Style&, const Ov_Style&, int, int, int, int, int) override {}
    void Draw_Roundtangle(const Ov_Style&, const Ov_Style&, int, int, int, int, int, int, int) override {}
    void Draw_Text(const Ov_Style&, const char*, int, const Ov_Font&, int, int, int, const Ov_Style&, bool) override
    {
    }
    void Put_Clipboard_Text(const char*) override {}
    std::unique_ptr<char[]> Get_Clipboard_Text() override { return nullptr; }
    void Set_Want_Enter_Leave(bool) override {}
    void Set_Want_Move_Events(bool) override {}
    void Set_Multi_Window(bool) override {}
    void Get_Input_Flags(bool&, bool&, bool&) override {}
    void Discard_Pending_Events() override {}
    void Set_Event_Handler(Ov_Drawonable_Event_Handler*) override {}
    // Set_Event_Handler stores nothing, so the output is set to null rather than left with
    // whatever the caller had in it.
    void Get_Event_Handler(Ov_Drawonable_Event_Handler*& handler) override { handler = nullptr; }
    void Set_Cursor(const Ov_Cursor& new_cursor) override { cursor = new_cursor; }
    Ov_Cursor Get_Cursor() override { return cursor; }
    Ov_Drawonable* Get_Drawonable_At_Cursor() override { return nullptr; }
    // Gives text that names this very surface, which lets a test tell printing through the surface
    // from the wrapper's own output for null.
    void Print(std::ostream& stream) const override { stream << "Surface " << title; }
};

// Takes an Ov_Value, so a wrapper passed in is converted first and the text is what the value's
// own output operator writes.
std::string Printed(const Ov_Value& value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// The tag is of the enum class and not reference counted, so a value holds a bare address and does
// not keep the surface alive. The surface here is a local variable declared before the value and
// therefore outlives it.
TEST(Drawonable_Pointer, ValueCarriesThePlainPointerUnderItsOwnTag)
{
    Ov_ID_Tag tag = Ov_Drawonable_Pointer::Type_Tag();
    EXPECT_EQ(Ov_Type_Class(tag), Ov_ENUM_CLASS);
    EXPECT_FALSE(Ov_Is_Reference_Counted(tag));
    EXPECT_STREQ(Ov_Type_Name_Of(tag), "Ov_Ov_Drawonable");

    Test_Drawonable surface("main window");
    Ov_Value value = Ov_Drawonable_Pointer(&surface);
    EXPECT_EQ(value.Get_Tag(), tag);
    // The cast turns the address into one of the base class before comparing, as that is the
    // pointer type the wrapper deals in.
    EXPECT_EQ(value.Payload_Pointer(), static_cast<Ov_Drawonable*>(&surface));
    EXPECT_TRUE(Ov_Drawonable_Pointer::Holds_Type(value));

    Ov_Drawonable_Pointer back(value);
    EXPECT_EQ(back.Get(), &surface);
    // Starts from an empty wrapper so that assignment from a value is tested apart from
    // construction.
    Ov_Drawonable_Pointer assigned;
    assigned = value;
    EXPECT_EQ(static_cast<Ov_Drawonable*>(assigned), &surface);
}

// No surface can come in two forms: the constant zero, or a value made from a null pointer, which
// still has the surface tag. Both read back as null.
TEST(Drawonable_Pointer, ZeroAndTheNullSurfaceReadAsNoSurface)
{
    EXPECT_EQ(Ov_Drawonable_Pointer(Ov_Zero_Constant).Get(), nullptr);
    Ov_Value null_surface = Ov_Drawonable_Pointer(nullptr);
    EXPECT_EQ(null_surface.Get_Tag(), Ov_Drawonable_Pointer::Type_Tag());
    EXPECT_EQ(Ov_Drawonable_Pointer(null_surface).Get(), nullptr);

    Test_Drawonable surface("window");
    Ov_Drawonable_Pointer pointer(&surface);
    // The wrapper held a surface until now, so this shows that assigning zero clears the old
    // pointer.
    pointer = Ov_Zero_Constant;
    EXPECT_EQ(pointer.Get(), nullptr);
}

// A null pointer has no surface to ask for its text, so the value prints as the type's name in
// parentheses followed by 0.
TEST(Drawonable_Pointer, ValuesPrintThroughTheSurface)
{
    Test_Drawonable surface("main window");
    EXPECT_EQ(Printed(Ov_Drawonable_Pointer(&surface)), "Surface main window");
    EXPECT_EQ(Printed(Ov_Drawonable_Pointer(nullptr)), "(Ov_Ov_Drawonable) 0");
}

// The message ends with the refused value as it prints, so 5 gives "wrapper: 5". Even Ov_No_Value
// is refused; only zero stands in for a null surface. The suite's name ends in DeathTest because
// googletest runs such suites ahead of the others.
TEST(Drawonable_PointerDeathTest, ValueOfAnotherTypeIsFatal)
{
    const std::string message = "** Tried to set a Ov_Ov_Drawonable pointer wrapper with a non Ov_Ov_Drawonable wrapper: ";
    EXPECT_OV_FATAL(Ov_Drawonable_Pointer pointer(Ov_Value(5)), ov_test::Fatal_Text_After(message + "5\n"));
    EXPECT_OV_FATAL(Ov_Drawonable_Pointer pointer(Ov_No_Value), ov_test::Fatal_Text_After(message + "NONE (No value)\n"));
    // Built outside the macro, so the assignment alone can cause the fatal error.
    Ov_Drawonable_Pointer pointer;
    EXPECT_OV_FATAL(pointer = Ov_Value("text"), ov_test::Fatal_Text_After(message + "text\n"));
}

// The variables a and b are reused throughout. Each pair expected differs from the one before, for
// example 3 and 4 and then 300 and 200, so an accessor that failed to write its outputs would be
// noticed.
TEST(Drawonable, AccessorsReadTheStateThePlatformKeeps)
{
    Ov_Style background("red");
    Test_Drawonable* surface = new Test_Drawonable("main window");
    surface->Give_State(background, Ov_Cursor());
    int a = 0, b = 0;
    surface->Get_Position(a, b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    surface->Get_Size(a, b);
    EXPECT_EQ(a, 300);
    EXPECT_EQ(b, 200);
    surface->Get_Min_Size(a, b);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 20);
    surface->Get_Max_Size(a, b);
    EXPECT_EQ(a, 800);
    EXPECT_EQ(b, 600);
    EXPECT_STREQ(surface->Get_Title(), "main window");
    EXPECT_STREQ(surface->Get_Icon_Title(), "icon");
    EXPECT_TRUE(surface->Get_Visible());
    EXPECT_FALSE(surface->Get_Iconified());
    EXPECT_TRUE(surface->Get_Title_Bar());
    // Compares data addresses: the surface must share the style's data, not hold an equal copy.
    EXPECT_EQ(surface->Get_Background().Get_Data(), background.Get_Data());
    EXPECT_EQ(surface->Get_Depth(), 1);
    EXPECT_EQ(surface->Get_Owner_Window_Data(), nullptr);
    surface->Destroy();
}

TEST(Drawonable, NewSurfaceHasNoTitlesStyleCursorOrOwner)
{
    Test_Drawonable* surface = new Test_Drawonable(nullptr);
    EXPECT_EQ(surface->Get_Title(), nullptr);
    EXPECT_EQ(surface->Get_Icon_Title(), nullptr);
    EXPECT_FALSE(surface->Get_Background().Is_Valid());
    EXPECT_FALSE(surface->Get_Cursor().Is_Valid());
    // Starting from -1 shows that the accessor really writes the zeros of a surface with no
    // maximum set.
    int width = -1, height = -1;
    surface->Get_Max_Size(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    surface->Destroy();
}

TEST(Drawonable, FreeingTheSurfaceReleasesItsStyleAndCursor)
{
    Ov_Style background("blue");
    // Even with empty images and styles the cursor gets data, whose reference count the test can
    // read.
    Ov_Cursor cursor{Ov_Image_Array(), Ov_Image_Array(), Ov_Style(), Ov_Style()};
    Test_Drawonable* surface = new Test_Drawonable("window");
    surface->Give_State(background, cursor);
    // One reference is the local variable's and one the surface's. After Destroy only the local
    // one is left, so the count falls from 2 to 1.
    EXPECT_EQ(background.Get_Data()->Reference_Count(), 2);
    EXPECT_EQ(surface->Get_Cursor().Get_Data(), cursor.Get_Data());
    // The cursor returned by Get_Cursor in the line above was a temporary and has already given up
    // its reference, so it does not add to the 2.
    EXPECT_EQ(cursor.Get_Data()->Reference_Count(), 2);
    surface->Destroy();
    EXPECT_EQ(background.Get_Data()->Reference_Count(), 1);
    EXPECT_EQ(cursor.Get_Data()->Reference_Count(), 1);
}

}  // namespace
