#include "object_types/types/Object_Visibility.h"

#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot_Data.h"

using namespace card_reads;

namespace {

// Whether a formula computes the owner's GRAPHICAL_PARTS (a flip book shows one page of its
// parts, a card its items in its own order), rather than the parts demon keeping the list.
bool Parts_Chosen_By_Formula(const Ov_Object& owner)
{
    return owner.Get_Data()->Find_Slot_Anywhere(Ov_GRAPHICAL_PARTS)->constraints != nullptr;
}

// Whether the owner lists the object among its GRAPHICAL_PARTS. A list the parts demon keeps
// gains and loses a part only as the part joins and leaves the owner, which the formula hears
// through the object's own OWNER: reading that list as a dependency too would make every
// part added to a drawing of n objects tell all n formulas, and a drawing of n objects cost
// n squared to build. A list a formula chooses may leave a part out while it stays a part,
// so that one is a dependency.
bool Listed_By_Owner(const Ov_Object& self, const Ov_Object& owner)
{
    Ov_Value_List parts = Parts_Chosen_By_Formula(owner) ? Ov_Lenient_List(owner, Ov_GRAPHICAL_PARTS)
                                                         : Ov_Quiet_List(owner, Ov_GRAPHICAL_PARTS);
    return parts.Has_Data() && Ov_Find_Part(parts, self);
}

bool Object_Is_Visible(Ov_Object& self)
{
    if (Whole_Or_Object_Truth(self, GUIDE_OBJECT)) {
        Ov_Object menubar = Ov_Lenient_Object(Ov_Lenient_Object(self, Ov_WINDOW), MENUBAR);
        if (!Whole_Or_Object_Truth(menubar, GUIDE_OBJECT))
            return false;
    }
    Ov_Object owner = self.Get_Owner(Ov_LENIENT_READ);
    if (!owner.Is_Valid() || !Whole_Or_Object_Truth(owner, Ov_VISIBLE))
        return false;
    return Listed_By_Owner(self, owner);
}

}  // namespace

Ov_Formula object_is_visible(Object_Is_Visible, "object_is_visible");
