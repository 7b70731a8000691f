// The text, bitmap and group prototypes as the graphics module makes them, and
// resize-parts groups in documents, which name their prototype "Ov_RESIZE_PARTS_GROUP".

#include <sstream>

#include "Ov_Test_Support.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

namespace {

// The test makes no prototypes itself, so all nine in the table must exist before its body runs.
TEST(Group_Prototypes, EachStandsOnThePrototypeItExtends)
{
    struct Case {
        const Ov_Object* prototype;
        const Ov_Object* base;
        const char* name;
    };
    // Hidden text must stand on text, and fade and resize-parts groups on the group, while flip
    // books and maps stand directly on the aggregate.
    for (Case c : {Case{&Ov_Text, &Ov_Graphical_Object, "Ov_Text"}, Case{&Ov_Hidden_Text, &Ov_Text, "Ov_Hidden_Text"},
                   Case{&Ov_Bitmap, &Ov_Graphical_Object, "Ov_Bitmap"},
                   Case{&Ov_Aggregate, &Ov_Graphical_Object, "Ov_Aggregate"}, Case{&Ov_Group, &Ov_Aggregate, "Ov_Group"},
                   Case{&Ov_Fade_Group, &Ov_Group, "Ov_Fade_Group"},
                   Case{&Ov_Flip_Book_Group, &Ov_Aggregate, "Ov_Flip_Book_Group"},
                   Case{&Ov_Resize_Parts_Group, &Ov_Group, "Ov_Resize_Parts_Group"},
                   Case{&Ov_Map, &Ov_Aggregate, "Ov_Map"}}) {
        // An invalid prototype ends the whole test here, so its base and name are never read and
        // later rows go unchecked.
        ASSERT_TRUE(c.prototype->Is_Valid()) << c.name;
        EXPECT_EQ(c.prototype->Get_Prototype(), *c.base) << c.name;
        EXPECT_STREQ(c.prototype->Get_Name(), c.name);
    }
}

// Saves a group to a string, loads it back through the same context and compares the two.
TEST(Group_Prototypes, ResizePartsGroupGoesThroughADocumentByItsPrototypesName)
{
    Ov_Object group = Ov_Resize_Parts_Group.Create();
    group.Set(Ov_LEFT, 5).Set(Ov_TOP, 6).Set(Ov_WIDTH, 70).Set(Ov_HEIGHT, 80);
    Ov_Load_Save_Context context = Ov_Default_Load_Save_Context;
    std::ostringstream document;
    context.Save(document, group.To_Wrapper());
    context.Forget_Items();
    // The line end in the searched text makes the match cover the end of the name, so a longer
    // name would not pass.
    EXPECT_NE(document.str().find("POv_RESIZE_PARTS_GROUP\n"), std::string::npos) << document.str();
    std::istringstream input(document.str());
    Ov_Object loaded = context.Load(input);
    ASSERT_TRUE(loaded.Is_Valid());
    EXPECT_TRUE(loaded.Is_Instance_Of(Ov_Resize_Parts_Group));
    EXPECT_EQ(int(loaded.Get(Ov_LEFT)), 5);
    EXPECT_EQ(int(loaded.Get(Ov_HEIGHT)), 80);
    // The test never sets this slot, so the loaded group must get it some other way than from a
    // value given above.
    EXPECT_TRUE(bool(loaded.Get(Ov_CREATED_GROUP)));
    // The loaded group is a second object beside the saved one, so both are destroyed.
    loaded.Destroy();
    group.Destroy();
}

}  // namespace
