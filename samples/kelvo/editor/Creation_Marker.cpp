#include "editor/Creation_Marker.h"

#include <cstdint>

#include "editor/Editor_Slot_Keys.h"
#include "editor/Marker_Styles.h"
#include "editor/Marks_Reads_internal.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace marks_reads;

namespace {

// The size of a lone marker, and how much larger each marker is than the next one nested
// in it.
constexpr int marker_size = 20;
constexpr int nesting_step = 10;

Ov_Value Separate_Creates_For_Window(Ov_Object& self)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    Ov_Object window = self.Get_Owner();
    Ov_Object control = Ov_Lenient_Object(self, BEHAVIOR_CONTROL);
    if (!window.Is_Valid() || !control.Is_Valid())
        return Ov_Value_Of(kept);
    const Ov_Value& created = control.Get(CREATED_OBJECT, Ov_LENIENT_READ);
    auto keep = [&](const Ov_Value& item) {
        Ov_Object object = Ov_Object_In(item);
        if (object.Is_Valid() && object.Is_Part_Of(window))
            kept.Add(item);
    };
    if (Ov_Value_List list = Ov_List_In(created); list.Has_Data()) {
        for (list.Start(); !list.Past_Last(); list.Next())
            keep(list.Get());
    } else {
        keep(created);
    }
    return Ov_Value_Of(kept);
}

// The marker formulas set a second slot of their marker besides their own. Their reads can
// take the marker down: a marker's size reads the map's parts, and a map whose items went
// (an object a demonstration created was put back) destroys the markers it no longer needs
// when its parts are read; a marker gone sets nothing.

int Set_Marker_Center(Ov_Object& self)
{
    Ov_Object item = Ov_Lenient_Object(self, Ov_ITEM);
    if (!item.Is_Valid())
        return 0;
    Ov_Inter_Location location(item);
    location.Translate_To(self.Get_Owner());
    int n1, n2, n3, n4;
    location.Get_Points(n1, n2, n3, n4);
    int center_x, center_y;
    if (location.Is_As_Line()) {
        center_x = Ov_Clamped_Coordinate((std::int64_t{n1} + n3) / 2);
        center_y = Ov_Clamped_Coordinate((std::int64_t{n2} + n4) / 2);
    } else {
        center_x = Ov_Coordinate_Sum(n1, n3 / 2);
        center_y = Ov_Coordinate_Sum(n2, n4 / 2);
    }
    if (self.Is_Valid())
        self.Set(CENTER_Y, center_y);
    return center_x;
}

int Set_Marker_Size(Ov_Object& self)
{
    if (!self.Is_Valid())
        return 0;
    int size = marker_size;
    Ov_Object owner = self.Get_Owner();
    Ov_Value_List parts = owner.Is_Valid() ? Ov_List_In(owner.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ)) : Ov_Value_List();
    if (parts.Has_Data() && parts.Find(self.To_Wrapper())) {
        int center_x = Int_Slot_Floats_As_Zero(self, CENTER_X);
        int center_y = Int_Slot_Floats_As_Zero(self, CENTER_Y);
        for (parts.Next(); !parts.Past_Last(); parts.Next()) {
            Ov_Object later = Ov_Object_In(parts.Get());
            if (later.Is_Valid() && Int_Slot_Floats_As_Zero(later, CENTER_X) == center_x && Int_Slot_Floats_As_Zero(later, CENTER_Y) == center_y)
                size += nesting_step;
        }
    }
    if (self.Is_Valid())
        self.Set(Ov_HEIGHT, size);
    return size;
}

int Set_Marker_Position(Ov_Object& self)
{
    // CENTER_X and WIDTH first: their formulas set CENTER_Y and HEIGHT.
    const int center_x = Int_Slot_Floats_As_Zero(self, CENTER_X);
    int left = Ov_Coordinate_Sum(center_x, -(Int_Slot_Floats_As_Zero(self, Ov_WIDTH) / 2));
    const int center_y = Int_Slot_Floats_As_Zero(self, CENTER_Y);
    const int top = Ov_Coordinate_Sum(center_y, -(Int_Slot_Floats_As_Zero(self, Ov_HEIGHT) / 2));
    if (self.Is_Valid())
        self.Set(Ov_TOP, top);
    return left;
}

int Set_Delete_Marker_Position(Ov_Object& self)
{
    Ov_Object object = Ov_Lenient_Object(self, Ov_OPERATES_ON);
    if (!object.Is_Valid())
        return 0;
    int width = Int_Slot_Floats_As_Zero(self, Ov_WIDTH);
    int height = Int_Slot_Floats_As_Zero(self, Ov_HEIGHT);
    self.Set(Ov_TOP, Ov_Coordinate_Sum((std::int64_t{Int_Slot_Floats_As_Zero(object, Ov_HEIGHT)} - height) / 2,
                                       Int_Slot_Floats_As_Zero(object, Ov_TOP)));
    return Ov_Coordinate_Sum((std::int64_t{Int_Slot_Floats_As_Zero(object, Ov_WIDTH)} - width) / 2,
                             Int_Slot_Floats_As_Zero(object, Ov_LEFT));
}

// A 270-degree ring as large as its owner, open at the top right.
Ov_Object Ring(const char* name, const Ov_Style& line)
{
    Ov_Object ring = Ov_Arc.Create(name);
    ring.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper())
        .Set(Ov_LINE_STYLE, line.To_Wrapper())
        .Set(Ov_ANGLE1, 45)
        .Set(Ov_ANGLE2, 270);
    return ring;
}

}  // namespace

Ov_Formula separate_creates_for_window(Separate_Creates_For_Window, "separate_creates_for_window");
Ov_Formula set_marker_center(Set_Marker_Center, "set_marker_center");
Ov_Formula set_marker_size(Set_Marker_Size, "set_marker_size");
Ov_Formula set_marker_position(Set_Marker_Position, "set_marker_position");
Ov_Formula set_delete_marker_position(Set_Delete_Marker_Position, "set_delete_marker_position");

Ov_Object make_creation_marker()
{
    Ov_Object marker = Ov_Group.Create("create_mark");
    marker.Add(CENTER_X, set_marker_center)
        .Add(CENTER_Y, 0)
        .Set(Ov_WIDTH, set_marker_size)
        .Set(Ov_HEIGHT, 0)
        .Set(Ov_LEFT, set_marker_position)
        .Set(Ov_TOP, 0);
    // The dark stippled ring is drawn over the yellow one.
    marker.Add_Part(Ring("bot", make_marker_yellow_line())).Add_Part(Ring("top", make_marker_dark_line()));

    Ov_Object map = Ov_Map.Create("Creation Marker");
    map.Add(BEHAVIOR_CONTROL, Ov_Object())
        .Add(MENUBAR, Ov_Object())
        .Set(Ov_VISIBLE, Ov_From_Part(MENUBAR, CREATE_MARK))
        .Set(Ov_ITEMS, separate_creates_for_window)
        .Set(Ov_ITEM_PROTOTYPE, marker);
    return map;
}
