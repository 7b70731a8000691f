/*
 * Three formulas that keep derived state of a drawing group in other slots while they are
 * evaluated. The first gathers the parts that carry a satellite prototype into the group's
 * SATELLITE_OBJECT list, and the second walks that list and gives each part its own satellite, so
 * the list is the hand-over between them. SATELLITE_OBJECT thus holds a list on the group but a
 * single object on a part. The third stands apart: it compares the places of ghosts with those of
 * the other parts and marks the matches.
 */
#include "editor/Drawing_Area_Formulas.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Most reads of a part go through this: the slot may be missing, and generate_satellites must not
// come to depend on the part's SATELLITE_OBJECT, which it writes itself.
constexpr int Quiet = Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY;

int Find_Satellite_Objects(Ov_Object& self)
{
    Ov_Value_List parts = Ov_Value_List(self.Get(Ov_GRAPHICAL_PARTS)).Copy();
    // Read without a dependency, because this formula writes the same slot below.
    const Ov_Value current = self.Get(SATELLITE_OBJECT, Ov_GET_NO_DEPENDENCY);
    Ov_Value_List with_satellites = Ov_Value_List::New_Empty_List();
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        const Ov_Object part = Ov_Object_In(parts.Get());
        if (part.Get(SATELLITE_PROTOTYPE, Quiet).Has_Value() && part.Get(SATELLITE_PROTOTYPE, Quiet).Is_Valid())
            with_satellites.Add(parts.Get());
    }
    // The type test comes first, since only a list can be compared as one.
    if (!Ov_Value_List::Holds_Type(current) || !(Ov_Value_List(current) == with_satellites))
        self.Set(SATELLITE_OBJECT, Ov_Value(with_satellites.To_Wrapper()));
    return 0;
}

int Generate_Satellites(Ov_Object& self)
{
    Ov_Value_List parts(self.Get(SATELLITE_OBJECT));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (!part.Is_Valid())
            continue;
        const Ov_Object satellite = Ov_Object_In(part.Get(SATELLITE_OBJECT, Quiet));
        // The satellite must point back at this part: if B was copied from A and still names A's
        // satellite, OPERATES_ON gives A, and B goes on to get its own.
        if (satellite.Is_Valid() && Ov_Object_In(satellite.Get(Ov_OPERATES_ON, Quiet)) == part)
            continue;
        Ov_Object prototype = Ov_Object_In(part.Get(SATELLITE_PROTOTYPE, Quiet));
        if (!prototype.Is_Valid())
            continue;
        Ov_Object copy = prototype.Copy();
        part.Set(SATELLITE_OBJECT, copy, Ov_SET_MAY_CREATE);
        copy.Set(Ov_OPERATES_ON, part, Ov_SET_MAY_CREATE);
    }
    return 0;
}

// What makes two locations of the drawing's parts equal: the kind, the reference and the
// four numbers.
struct Location_Key {
    bool as_line;
    const void* reference;
    int n1, n2, n3, n4;
    bool operator==(const Location_Key&) const = default;
};

struct Location_Hash {
    std::size_t operator()(const Location_Key& key) const
    {
        std::size_t hash = std::hash<const void*>()(key.reference) ^ std::size_t(key.as_line);
        for (int n : {key.n1, key.n2, key.n3, key.n4})
            hash = hash * 1000003u ^ std::size_t(unsigned(n));
        return hash;
    }
};

Location_Key Key_Of(const Ov_Object& object)
{
    Ov_Inter_Location location(object);
    location.Set_Directional(false);
    Location_Key key{};
    Ov_Object reference;
    location.Get_Location(key.as_line, reference, key.n1, key.n2, key.n3, key.n4);
    // The bare pointer is only compared and hashed, never followed, so it may outlive the handle.
    key.reference = reference.Get_Data();
    return key;
}

int Indent_Ghosts(Ov_Object& self)
{
    Ov_Value_List parts(self.Get(Ov_GRAPHICAL_PARTS));
    std::unordered_set<Location_Key, Location_Hash> real;
    std::vector<std::pair<Ov_Object, Location_Key>> ghosts;
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (!part.Is_Valid())
            continue;
        if (Ghost_Group.Is_Valid() && part.Is_Instance_Of(Ghost_Group)) {
            // Cleared for every ghost first; the second pass sets the matches. Two passes are
            // needed because a real part may come later in the list than its ghost.
            part.Set(Ov_INDENT, false, Ov_SET_MAY_CREATE);
            Ov_Context_Scope stored_values(&Ov_Default_Context);
            ghosts.emplace_back(part, Key_Of(part));
        } else {
            real.insert(Key_Of(part));
        }
    }
    for (auto& [ghost, key] : ghosts) {
        bool found = real.contains(key);
        // Only a line has two ends to exchange: a ghost at 10, 20, 50, 60 also matches a real line
        // at 50, 60, 10, 20.
        if (!found && key.as_line) {
            Location_Key reversed = key;
            std::swap(reversed.n1, reversed.n3);
            std::swap(reversed.n2, reversed.n4);
            found = real.contains(reversed);
        }
        if (found)
            ghost.Set(Ov_INDENT, true);
    }
    return 0;
}

}  // namespace

Ov_Formula find_satellite_objects(Find_Satellite_Objects, "find_satellite_objects");
Ov_Formula generate_satellites(Generate_Satellites, "generate_satellites");
Ov_Formula indent_ghosts(Indent_Ghosts, "indent_ghosts");
