/*
 * Decides whether a drawn object shows: the window's guide switch is read for guide objects alone,
 * and every object then depends on its owner's visibility and parts list.
 */
#include "object_types/Object_Visibility.h"

#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/Card_Reads_internal.h"
#include "objects/Ov_Object.h"

using namespace card_reads;

namespace {

bool Object_Is_Visible(Ov_Object& self)
{
    if (Bool_Slot(self, GUIDE_OBJECT)) {
        Ov_Object menubar = Object_Slot(Object_Slot(self, Ov_WINDOW), MENUBAR);
        if (!Bool_Slot(menubar, GUIDE_OBJECT))
            return false;
    }
    Ov_Object owner = self.Get_Owner(Quiet);
    if (!owner.Is_Valid() || !Bool_Slot(owner, Ov_VISIBLE))
        return false;
    Ov_Value_List parts = List_Slot(owner, Ov_GRAPHICAL_PARTS);
    // Having an owner is not enough: an object that its owner does not list stays hidden.
    return parts.Has_Data() && parts.Find(self.To_Wrapper());
}

}  // namespace

Ov_Formula object_is_visible(Object_Is_Visible, "object_is_visible");
