#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Card_Formulas.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

bool Is_Card_View(const Ov_Object& object)
{
    return Card_View.Is_Valid() && object.Is_Valid() && object.Is_Instance_Of(Card_View);
}

// What a card shows and where: the object it operates on, and the object whose location is
// the visible region (the card view's VIEW_LOCATION, or the object itself).
struct Viewed {
    Ov_Object operated;
    Ov_Object region;
};

Viewed Viewed_By(const Ov_Object& card)
{
    Viewed viewed{Ov_Lenient_Object(card, Ov_OPERATES_ON), {}};
    viewed.region = Is_Card_View(viewed.operated) ? Ov_Lenient_Object(viewed.operated, VIEW_LOCATION) : viewed.operated;
    return viewed;
}

// The object's location in the coordinates of `system`.
Ov_Inter_Location Location_In(const Ov_Object& object, const Ov_Object& system)
{
    Ov_Inter_Location location(object);
    if (!(location.Get_Ref_Obj() == system))
        location.Translate_To(system);
    return location;
}

// The visible region in the operated object's coordinates; empty without a region.
Ov_Inter_Location Region_Of(const Viewed& viewed)
{
    if (!viewed.region.Is_Valid())
        return Ov_Inter_Location();
    return Location_In(viewed.region, viewed.operated);
}

// The objects the card may show, in stacking order.
std::vector<Ov_Object> Candidates_Of(const Viewed& viewed)
{
    if (Is_Card_View(viewed.operated))
        return Ov_Objects_In(Ov_Lenient_List(viewed.operated, Ov_GRAPHICAL_PARTS));
    if (viewed.operated.Is_Valid())
        return {viewed.operated};
    return {};
}

Ov_Wrapper* Find_Visible_Card_Contents(Ov_Object& self)
{
    Viewed viewed = Viewed_By(self);
    Ov_Value_List shown = Ov_Value_List::New_Empty_List();
    Ov_Inter_Location region = Region_Of(viewed);
    if (!region.Is_Valid())
        return shown.To_Wrapper();
    for (const Ov_Object& candidate : Candidates_Of(viewed)) {
        if (!candidate.Is_Valid() || (Visible_Region.Is_Valid() && candidate.Is_Instance_Of(Visible_Region)))
            continue;
        if (locations_overlap(Location_In(candidate, viewed.operated), region))
            shown.Add(Ov_Value_Of(candidate));
    }
    return shown.To_Wrapper();
}

// The card of a "card contents" aggregate: its owner's owner.
Ov_Object Card_Of_Contents(const Ov_Object& contents)
{
    return contents.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ);
}

// Takes the first object of the list whose prototype is `prototype` out of it.
bool Take_Prototype(std::vector<Ov_Object>& objects, const Ov_Object& prototype)
{
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        if (*object == prototype) {
            objects.erase(object);
            return true;
        }
    }
    return false;
}

// The drawn parts of an object at any depth, in drawing order, each with its depth: those
// its instances get, so not the parts an object makes for itself (a map's items, a card's
// face), which its instances make for themselves too.
using Drawn_Tree = std::vector<std::pair<int, Ov_Object>>;

void Add_Drawn_Parts(Drawn_Tree& tree, const Ov_Value_List& parts, int depth, int flags)
{
    for (const Ov_Object& part : Ov_Objects_In(parts)) {
        if (!part.Is_Valid() || part.Get_Key() == NO_INHERIT)
            continue;
        tree.emplace_back(depth, part);
        Add_Drawn_Parts(tree, Ov_List_In(part.Get(Ov_GRAPHICAL_PARTS, flags)), depth + 1, flags);
    }
}

// The card view's object read with dependencies: a part it gains, loses or restacks at any
// depth makes the face anew.
Drawn_Tree Drawn_Parts_Of_Object(const Ov_Object& object)
{
    Drawn_Tree tree;
    Add_Drawn_Parts(tree, Ov_Lenient_List(object, Ov_GRAPHICAL_PARTS), 0, Ov_LENIENT_READ);
    return tree;
}

// Whether the face's item still shows its object as it is. An instance gets its prototype's
// parts only when it is made: parts the object gained, lost or restacked since (a group that
// a behaviour adds to the view and then fills) would leave the face showing what the card
// view no longer holds, and the document keeps the card view. The item is read quietly.
bool Shows_Object_As_It_Is(const Ov_Object& item, const Drawn_Tree& object_parts)
{
    Drawn_Tree shown;
    Add_Drawn_Parts(shown, Ov_List_In(item.Get(Ov_GRAPHICAL_PARTS, Ov_QUIET_READ)), 0, Ov_QUIET_READ);
    if (shown.size() != object_parts.size())
        return false;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].first != object_parts[i].first || !(shown[i].second.Get_Prototype() == object_parts[i].second))
            return false;
    return true;
}

// A face's instance shows the size its object has. Its own copy of the object's size formula
// would not do: a size written over the object's formula (a behaviour's move writes one) makes
// the copy independent, and it goes on computing a size of its own, which the object, and the
// document that keeps it, no longer have. A line's box is tied to its ends, which it inherits,
// and is left to them.
int Shown_Width(Ov_Object& self)
{
    return Ov_Lenient_Int(self.Get_Prototype(), Ov_WIDTH);
}

int Shown_Height(Ov_Object& self)
{
    return Ov_Lenient_Int(self.Get_Prototype(), Ov_HEIGHT);
}

// Read quietly: the face's instances are remade as the contents change, not as lines move.
bool Is_Line(const Ov_Object& object)
{
    return object.Is_Instance_Of(Ov_Line) || Ov_Quiet_Value(object, Ov_AS_LINE).Is_Valid();
}

Ov_Formula shown_width(Shown_Width, "shown_width");
Ov_Formula shown_height(Shown_Height, "shown_height");

Ov_Wrapper* Generate_Card_Items(Ov_Object& self)
{
    Ov_Object card = Card_Of_Contents(self);
    std::vector<Ov_Object> items = Ov_Objects_In(Ov_List_In(self.Get(Ov_ITEMS, Ov_QUIET_READ)));
    const std::vector<Ov_Object> contents = Ov_Objects_In(Ov_Lenient_List(card, CONTENTS));
    std::vector<Drawn_Tree> contents_parts;
    for (const Ov_Object& object : contents)
        contents_parts.push_back(Drawn_Parts_Of_Object(object));
    const auto shown_as_it_is = [&](const Ov_Object& item) {
        for (std::size_t i = 0; i < contents.size(); ++i)
            if (contents[i] == item.Get_Prototype())
                return Shows_Object_As_It_Is(item, contents_parts[i]);
        return false;
    };
    std::vector<Ov_Object> wanted = contents;
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (Ov_Object& item : items) {
        if (!item.Is_Valid())
            continue;
        if (item.Get_Owner(Ov_QUIET_READ).Is_Valid()) {
            // An item that no longer shows its object leaves too, and a new one takes its place.
            if (!shown_as_it_is(item) || !Take_Prototype(wanted, item.Get_Prototype()))
                item.Detach_From_Owner();  // it leaves the face now and goes next time
            kept.Add(Ov_Value_Of(item));
            continue;
        }
        // An instance detached last time: the update since has erased it (or it was never
        // drawn), so it goes for good.
        item.Destroy();
    }
    for (const Ov_Object& object : wanted) {
        if (!object.Is_Valid())
            continue;
        Ov_Object instance = object.Create();
        instance.Add(VIEWER_OBJECT, true);
        if (!Is_Line(object))
            instance.Set(Ov_WIDTH, shown_width).Set(Ov_HEIGHT, shown_height);
        self.Add_Part(instance, false);
        kept.Add(Ov_Value_Of(instance));
    }
    return kept.To_Wrapper();
}

Ov_Wrapper* Sort_Card_Items(Ov_Object& self)
{
    Ov_Object card = Card_Of_Contents(self);
    Viewed viewed = Viewed_By(card);
    Ov_Value_List shown = Ov_Lenient_List(card, CONTENTS);
    std::vector<Ov_Object> pool = Ov_Objects_In(Ov_Lenient_List(self, Ov_ITEMS));
    Ov_Value_List sorted = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : Candidates_Of(viewed)) {
        if (!object.Is_Valid() || !shown.Has_Data() || !shown.Find(object.To_Wrapper()))
            continue;
        // An item that left the face waits in ITEMS until it goes; one that no longer showed
        // its object left while the object stayed, and the new item is the one to show.
        for (auto item = pool.begin(); item != pool.end(); ++item) {
            if (item->Is_Valid() && item->Get_Prototype() == object && item->Get_Owner(Ov_QUIET_READ) == self) {
                sorted.Add(Ov_Value_Of(*item));
                pool.erase(item);
                break;
            }
        }
    }
    return sorted.To_Wrapper();
}

// One number of the visible region of the card (n from 0 to 3: left, top, width, height);
// 0 without a region.
int Region_Number(const Ov_Object& card, int n)
{
    Ov_Inter_Location region = Region_Of(Viewed_By(card));
    if (!region.Is_Valid())
        return 0;
    int numbers[4];
    region.Get_Points(numbers[0], numbers[1], numbers[2], numbers[3]);
    return numbers[n];
}

// The face's contents are placed at the negative of the region's corner, which a document
// may put at the smallest int: that has no negative, and the largest int is taken.
int Card_View_Left(Ov_Object& self)
{
    return Ov_Clamped_Int(-std::int64_t{Region_Number(Card_Of_Contents(self), 0)});
}

int Card_View_Top(Ov_Object& self)
{
    return Ov_Clamped_Int(-std::int64_t{Region_Number(Card_Of_Contents(self), 1)});
}

int Card_View_Width(Ov_Object& self)
{
    return Region_Number(self, 2);
}

int Card_View_Height(Ov_Object& self)
{
    return Region_Number(self, 3);
}

bool Get_Guide_Object(Ov_Object& self)
{
    Ov_Object operated = Ov_Lenient_Object(self.Get_Owner(Ov_LENIENT_READ), Ov_OPERATES_ON);
    Ov_Object region = Is_Card_View(operated) ? Ov_Lenient_Object(operated, VIEW_LOCATION) : Ov_Object();
    if (!region.Is_Valid()) {
        self.Set(Ov_LINE_STYLE, Ov_Null_Style.To_Wrapper()).Set(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper());
        return false;
    }
    self.Set(Ov_LINE_STYLE, region.Get(Ov_LINE_STYLE, Ov_LENIENT_READ)).Set(Ov_FILL_STYLE, region.Get(Ov_FILL_STYLE, Ov_LENIENT_READ));
    return Whole_Or_Object_Truth(region, GUIDE_OBJECT);
}

}  // namespace

bool is_on_a_card_face(const Ov_Object& object)
{
    for (Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ); owner.Is_Valid(); owner = owner.Get_Owner(Ov_LENIENT_READ))
        if (Is_Card_View(owner))
            return true;
    return false;
}

bool locations_overlap(const Ov_Inter_Location& location, const Ov_Inter_Location& region)
{
    int left, top, width, height;
    region.Get_Points(left, top, width, height);
    int n1, n2, n3, n4;
    location.Get_Points(n1, n2, n3, n4);
    // Far edges are summed in 64 bits: either box may lie at an end of the int range.
    std::int64_t low_x, high_x, low_y, high_y;
    if (location.Is_As_Line()) {
        low_x = std::min(n1, n3), high_x = std::max(n1, n3);
        low_y = std::min(n2, n4), high_y = std::max(n2, n4);
    } else {
        low_x = n1, high_x = std::int64_t{n1} + n3;
        low_y = n2, high_y = std::int64_t{n2} + n4;
    }
    return low_x < std::int64_t{left} + width && high_x >= left && low_y < std::int64_t{top} + height && high_y >= top;
}

Ov_Formula find_visible_card_contents(Find_Visible_Card_Contents, "find_visible_card_contents");
Ov_Formula generate_card_items(Generate_Card_Items, "generate_card_items");
Ov_Formula sort_card_items(Sort_Card_Items, "sort_card_items");
Ov_Formula card_view_left(Card_View_Left, "card_view_left");
Ov_Formula card_view_top(Card_View_Top, "card_view_top");
Ov_Formula card_view_width(Card_View_Width, "card_view_width");
Ov_Formula card_view_height(Card_View_Height, "card_view_height");
Ov_Formula get_guide_object(Get_Guide_Object, "get_guide_object");
