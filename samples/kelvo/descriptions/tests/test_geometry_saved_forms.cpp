// The saved forms of point names, connections, chains, locations and reverse markers.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "descriptions/geometry/Chain.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/geometry/tests/Drawing_Test.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace description_test;

namespace {

// Wraps saving and loading of text forms. Most tests save a value, load the text and save again,
// as equal texts show that nothing was lost on the way.
class Geometry_Form_Test : public Description_Test {
public:
    // The value the text loads to, which must not fail.
    Ov_Value Loaded_Fine(const std::string& text)
    {
        // Starts as the opposite of what is expected, so a load that never wrote the flag would be
        // noticed. Fails starts from false for the same reason.
        bool failed = true;
        Ov_Value value = Loaded(text, failed);
        EXPECT_FALSE(failed) << text;
        return value;
    }
    // Whether the text fails to load (the refusal kept off the test's output).
    bool Fails(const std::string& text)
    {
        bool failed = false;
        testing::internal::CaptureStderr();
        Loaded(text, failed);
        testing::internal::GetCapturedStderr();
        return failed;
    }
    // Gives the list as a value, the form Chain takes; for Connect the tests turn it back into an
    // Ov_Value_List.
    static Ov_Value Names_Of(std::initializer_list<Point_Name> names)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (Point_Name name : names)
            list.Add(Point_Name_Value(name));
        return Ov_Value(list.To_Wrapper());
    }
};

// One numbered entry of a saved text: Item(1, "Ov_INT", "3") gives D1, Ov_INT and 3 on three
// lines. Numbers run through the whole text, a container taking its number before its contents.
std::string Item(int index, const char* type, const std::string& line)
{
    return "D" + std::to_string(index) + "\n" + type + "\n" + line + "\n";
}

TEST_F(Geometry_Form_Test, APointNameIsItsNumberOnALine)
{
    Ov_Value five = Point_Name_Value(static_cast<Point_Name>(5));
    EXPECT_EQ(Saved(five), "D0\nPOINT_NAME\n5\n");
    std::string rest;
    bool failed = true;
    // The text left over must begin right after the value's line, since further values are read
    // from the same stream.
    EXPECT_EQ(Loaded("D0\nPOINT_NAME\n5\nnext line\n", failed, &rest), five);
    EXPECT_FALSE(failed);
    EXPECT_EQ(rest, "next line\n");
    // A carriage return before the line feed belongs to the line end: it neither spoils the number
    // nor stays in the remaining text.
    EXPECT_EQ(Loaded("D0\nPOINT_NAME\n5\r\nnext", failed, &rest), five);
    EXPECT_EQ(rest, "next");
    // The numbers 0 and 49 lie outside the accepted range; the other two are not numbers from end
    // to end, and 5x must not pass as 5.
    for (const char* damaged : {"D0\nPOINT_NAME\n0\n", "D0\nPOINT_NAME\n49\n", "D0\nPOINT_NAME\nfive\n",
                                "D0\nPOINT_NAME\n5x\n"})
        EXPECT_TRUE(Fails(damaged)) << damaged;
}

TEST_F(Geometry_Form_Test, AConnectKeepsItsFlagAndTheOlderFormReadsItFalse)
{
    using enum Point_Name;
    Ov_Object guide = Made(Holder_Command);
    Connect connect(Ov_Value_Of(guide), Ov_Value_List(Names_Of({TOP_LEFT, RECT_CENTER})),
                    Ov_Value_List(Names_Of({BOTTOM_RIGHT, RECT_CENTER})), true);
    std::string text = Saved(connect.To_Value());
    // The form that carries the flag has a type name of its own, which is how a reader tells it
    // from the older one.
    EXPECT_EQ(text.substr(0, 12), "D0\nCONNECT1\n");
    Ov_Value loaded = Loaded_Fine(text);
    ASSERT_TRUE(Connect::Holds_Type(loaded));
    Connect back(loaded);
    EXPECT_TRUE(back.Get_Ignore_Directional());
    EXPECT_EQ(Printed(back.Get_Guide_Points()), "LIST(2) [TOP_LEFT, RECT_CENTER]");
    EXPECT_EQ(Printed(back.Get_Object_Points()), "LIST(2) [BOTTOM_RIGHT, RECT_CENTER]");
    EXPECT_EQ(Saved(loaded), text);

    // The older form ends after the two point lists, with no entry for the flag. Here the guide is
    // the int 3, the first list has one point, and N stands where the second would be and reads as
    // an empty list.
    std::string older = "D0\nCONNECT\n" + Item(1, "Ov_INT", "3") + "D2\nOv_VALUE_LIST\n1\nD3\nPOINT_NAME\n1\nN\n";
    Connect old(Loaded_Fine(older));
    EXPECT_FALSE(old.Get_Ignore_Directional());
    EXPECT_EQ(old.Get_Guide(), 3);
    EXPECT_EQ(Printed(old.Get_Guide_Points()), "LIST(1) [TOP_LEFT]");
    EXPECT_TRUE(old.Get_Object_Points().Empty());
}

TEST_F(Geometry_Form_Test, AChainRoundTrips)
{
    using enum Point_Name;
    Chain chain(Ov_Value(7), Names_Of({TOP_LEFT}), Names_Of({BOTTOM_LEFT, TOP_RIGHT}), Names_Of({RECT_CENTER}));
    std::string text = Saved(Ov_Value(chain.To_Wrapper()));
    Ov_Value loaded = Loaded_Fine(text);
    ASSERT_TRUE(Chain::Holds_Type(loaded));
    // The printed comparison checks the contents against the original chain, the saved one below
    // that nothing changes on a second pass.
    EXPECT_EQ(Printed(Chain(loaded)), Printed(chain));
    EXPECT_EQ(Saved(loaded), text);
}

// A Connect or Chain named inside its own guide (a learnt alignment inside the guide of the
// connection it aligns by) reads back naming itself: the reading knows it before its guide.
TEST_F(Geometry_Form_Test, AConnectOrChainNamedInsideItsOwnGuideReadsBack)
{
    using enum Point_Name;
    Connect connect(Ov_No_Value, Ov_Value_List(Names_Of({TOP_LEFT})), Ov_Value_List(Names_Of({RECT_CENTER})), true);
    // The guide can only be set afterwards: the connect has to exist before its value can be put
    // into a list inside it. The chain below is built the same way.
    connect.Get_Data()->guide = List_Value({connect.To_Value()});
    Chain chain(Ov_No_Value, Names_Of({TOP_LEFT}), Names_Of({BOTTOM_LEFT}), Names_Of({RECT_CENTER}));
    chain.Get_Data()->guide = List_Value({Ov_Value(chain.To_Wrapper())});

    const std::string connect_text = Saved(connect.To_Value());
    Ov_Value loaded = Loaded_Fine(connect_text);
    ASSERT_TRUE(Connect::Holds_Type(loaded));
    Connect read_connect(loaded);
    // Equal payloads show that the inner entry is the loaded connect itself and not a second one
    // with equal contents.
    EXPECT_EQ(Ov_Value_List(read_connect.Get_Guide()).Get_First().Get_Payload(), loaded.Get_Payload());
    EXPECT_TRUE(read_connect.Get_Ignore_Directional());
    EXPECT_EQ(Saved(loaded), connect_text);

    const std::string chain_text = Saved(Ov_Value(chain.To_Wrapper()));
    Ov_Value loaded_chain = Loaded_Fine(chain_text);
    ASSERT_TRUE(Chain::Holds_Type(loaded_chain));
    Chain read_chain(loaded_chain);
    EXPECT_EQ(Ov_Value_List(read_chain.Get_Guide()).Get_First().Get_Payload(), loaded_chain.Get_Payload());
    EXPECT_EQ(Saved(loaded_chain), chain_text);

    // The loops are cut, so that the values go.
    for (Connect each : {connect, read_connect})
        each.Get_Data()->guide = Ov_No_Value;
    // Each loop variable is a copy of the wrapper, but Get_Data reaches the data it shares with
    // the original, so clearing the guide here breaks the cycle there.
    for (Chain each : {chain, read_chain})
        each.Get_Data()->guide = Ov_No_Value;
}

TEST_F(Geometry_Form_Test, ALocationKeepsItsDirectionalFlagAndTheOlderFormIsDirectional)
{
    Ov_Object reference = Made(Holder_Command);
    // The two flags are given opposite values, growing true and directional false, so that a swap
    // of the two in the saved form would show.
    Ov_Inter_Location location(true, reference, 1, 2, 30, 40, true, false);
    std::string text = Saved(Ov_Value(location.To_Wrapper()));
    EXPECT_EQ(text.substr(0, 13), "D0\nLOCATION1\n");
    Ov_Inter_Location back(Loaded_Fine(text));
    EXPECT_FALSE(back.Get_Directional());
    EXPECT_TRUE(back.Get_Growing());
    // Loading created this object, so the test adds it to the made list by hand.
    made.Add(Ov_Value_Of(back.Get_Ref_Obj()));
    EXPECT_EQ(Saved(Ov_Value(back.To_Wrapper())), text);

    // The older form holds the line flag, the reference and four ints, and then stops. With no
    // entry to say otherwise, the location reads as directional.
    std::string older = "D0\nLOCATION\n" + Item(1, "Ov_BOOL", "0") + "N\n" + Item(2, "Ov_INT", "1") +
                        Item(3, "Ov_INT", "2") + Item(4, "Ov_INT", "3") + Item(5, "Ov_INT", "4");
    Ov_Inter_Location old(Loaded_Fine(older));
    EXPECT_TRUE(old.Get_Directional());
    EXPECT_FALSE(old.Is_As_Line());
    int a = 0, b = 0, c = 0, d = 0;
    old.Get_Points(a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({1, 2, 3, 4}));
}

// A location taken relative to a part that only its owner's record writes (a deck's flip
// book) is saved relative to the owner, its points moved into the owner's coordinates.
using Location_Owner_Test = Description_Test_Of<geometry_test::Drawing_Test>;

TEST_F(Location_Owner_Test, ALocationOnAPartWithoutASaverIsSavedOnItsOwner)
{
    Ov_Object kind = Made(Ov_Group, "saved group");
    // Only the owner's kind gets a save method. The inner group is made from plain Ov_Group, so a
    // location referring to it cannot be written with it as the reference.
    kind.Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object)).Add(SLOTS_TO_SAVE, List_Value({}));
    // The registered name lets the saved text refer to the kind, so that the loaded owner is an
    // instance of this same prototype.
    Ov_Default_Load_Save_Context.Add_Prototype("SAVED_GROUP", kind.To_Wrapper());
    Ov_Object owner = Made(kind);
    Ov_Object inner = Made(Ov_Group);
    inner.Set(Ov_LEFT, 10).Set(Ov_TOP, 20);
    owner.Add_Part(inner);
    for (bool as_line : {false, true}) {
        Ov_Inter_Location location(as_line, inner, 1, 2, 30, 40, true, false);
        bool failed = true;
        Ov_Inter_Location back(Loaded(Saved(Ov_Value(location.To_Wrapper())), failed));
        EXPECT_FALSE(failed);
        made.Add(Ov_Value_Of(back.Get_Ref_Obj()));
        EXPECT_TRUE(back.Get_Ref_Obj().Is_Instance_Of(kind)) << as_line;
        int a = 0, b = 0, c = 0, d = 0;
        back.Get_Points(a, b, c, d);
        // The inner group lies at 10, 20 in its owner. For a line both end points move: 1, 2 to
        // 11, 22 and 30, 40 to 40, 60. Otherwise the last two numbers are a size, which stays 30,
        // 40 while only the corner moves.
        EXPECT_EQ(std::vector<int>({a, b, c, d}), as_line ? std::vector<int>({11, 22, 40, 60})
                                                           : std::vector<int>({11, 22, 30, 40}));
    }
}

TEST_F(Geometry_Form_Test, DamagedGeometricValuesFailToLoadAndLoadingGoesOn)
{
    // These pieces have fixed numbers, D2 here and D3 to D6 below, so they fit only behind entries
    // that use up the numbers before them.
    const std::string no_points = "D2\nOv_VALUE_LIST\n0\n";
    const std::string four_ints =
        Item(3, "Ov_INT", "1") + Item(4, "Ov_INT", "2") + Item(5, "Ov_INT", "3") + Item(6, "Ov_INT", "4");
    // Each text breaks one rule about the type of an entry, so a load that fails points to the
    // check for that entry.
    for (const std::string& damaged : std::vector<std::string>{
             // A point list holding an int, and one that is no list.
             "D0\nCONNECT1\nN\nD1\nOv_VALUE_LIST\n1\n" + Item(2, "Ov_INT", "1") + "D3\nOv_VALUE_LIST\n0\n" +
                 Item(4, "Ov_BOOL", "1"),
             "D0\nCHAIN\nN\n" + Item(1, "Ov_INT", "1") + no_points + "D3\nOv_VALUE_LIST\n0\n",
             // A flag that is no bool.
             "D0\nCONNECT1\nN\nD1\nOv_VALUE_LIST\n0\n" + no_points + Item(3, "Ov_INT", "1"),
             // A coordinate that is no int, a reference that is no object.
             "D0\nLOCATION\n" + Item(1, "Ov_BOOL", "1") + "N\n" + Item(2, "Ov_STRING", "1\nx") + four_ints,
             "D0\nLOCATION\n" + Item(1, "Ov_BOOL", "1") + Item(2, "Ov_INT", "5") + four_ints,
             // A reverse marker of no object.
             "D0\nREVERSE_OBJECT\n" + Item(1, "Ov_INT", "5"),
             "D0\nREVERSE_OBJECT\nN\n"})
        EXPECT_TRUE(Fails(damaged)) << damaged;
    // The program goes on: a sound value loads afterwards.
    EXPECT_EQ(Loaded_Fine("D0\nPOINT_NAME\n3\n"), Point_Name_Value(Point_Name::TOP_RIGHT));
}

TEST_F(Geometry_Form_Test, AReverseMarkerIsSavedOnceWithANoteAndLoadsAsANewMarkerOfItsObject)
{
    Ov_Object object = Made(Holder_Command);
    object.Set(Ov_VALUE, 4);
    Ov_Object marker = Made(Reverse_Marker);
    marker.Set(REVERSE_OBJECT, object);
    testing::internal::CaptureStdout();
    // The marker is listed twice but the note appears once: the second place refers back to the
    // entry already written.
    std::string text = Saved(List_Value({Ov_Value_Of(marker), Ov_Value_Of(marker)}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "** Note ** trying to save a Reverse_Marker, obj=" + Printed(marker) + "\n");
    EXPECT_NE(text.find("REVERSE_OBJECT"), std::string::npos);

    Ov_Value loaded = Loaded_Fine(text);
    ASSERT_TRUE(Ov_Value_List::Holds_Type(loaded));
    Ov_Value_List markers(loaded);
    ASSERT_EQ(markers.Length(), 2);
    Ov_Object again(markers.Get_Nth(0));
    made.Add(Ov_Value_Of(again));
    // Both places must load to one marker, as they were one when saved.
    EXPECT_EQ(markers.Get_Nth(1), markers.Get_Nth(0));
    // Loading makes a marker of its own and does not find the original again, although that still
    // exists.
    EXPECT_NE(again, marker);
    EXPECT_TRUE(again.Is_Instance_Of(Reverse_Marker));
    Ov_Object loaded_object = again.Get_Object(REVERSE_OBJECT);
    made.Add(Ov_Value_Of(loaded_object));
    // The object behind the marker is new as well; the value 4 set above shows that it carries the
    // original's contents.
    EXPECT_NE(loaded_object, object);
    EXPECT_EQ(loaded_object.Get(Ov_VALUE), 4);
    // The link runs both ways after loading: the marker names its object and the object names its
    // marker in the same slot.
    EXPECT_EQ(loaded_object.Get_Object(REVERSE_OBJECT), again);
}

}  // namespace
