/*
 * Answers where an interactor starts or keeps running, by turning a window point into the object
 * found there or the null object. Each test first goes through Traced_And_Inside_Owners, which
 * writes the trace line and rejects a point outside an owner, and then hands over to one of the
 * Ov_Point_In searches. The text variants filter by Is_Text, either the owner before the search or
 * the found object after it. The functions are wrapped under their public names at the end, so
 * other code reaches them as Ov_Where_Method values.
 */
#include "interactors/Ov_Where_Tests.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"

namespace {

// A prototype that has not been made yet matches nothing. The object is not checked here, so
// callers pass a valid one; Is_Text checks first, because a search that misses gives it the null
// object.
bool Is_Instance_Of(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

bool Is_Text(const Ov_Object& object)
{
    return object.Is_Valid() && Is_Instance_Of(object, Ov_Text);
}

// Writes the trace line for a traced interactor; whether the point lies inside every owner
// of the object up to the window.
bool Traced_And_Inside_Owners(const Ov_Object& interactor, const char* line, const Ov_Object& object,
                              const Ov_Object& window, int x, int y)
{
    // Written before the point is tested, so the trace also shows the tests that find nothing.
    Ov_Inter_Trace_Line(interactor, line, object);
    return Ov_Point_In_All_Owners(object, x, y, window);
}

Ov_Object In(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Traced_And_Inside_Owners(interactor, " --testing in ", object, window, x, y))
        return Ov_Object();
    return Ov_Point_In_Obj(object, x, y, window);
}

Ov_Object In_Part(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Traced_And_Inside_Owners(interactor, " --testing part of ", object, window, x, y))
        return Ov_Object();
    return Ov_Point_In_Part(object, x, y, window, false, true);
}

Ov_Object In_Object_Or_Part(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    // Worked out once, as it picks both the trace wording and the search: an Ov_Map is searched
    // for a part under the point, while a lone Ov_Text is itself tested against it.
    bool group = Ov_Inter_Is_Group_Like(object);
    const char* line = group ? " --attached to group, so testing part of " : " --attached to non-group, so testing in ";
    if (!Traced_And_Inside_Owners(interactor, line, object, window, x, y))
        return Ov_Object();
    return group ? Ov_Point_In_Part(object, x, y, window, false, true) : Ov_Point_In_Obj(object, x, y, window);
}

Ov_Object In_Leaf(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Traced_And_Inside_Owners(interactor, " --testing leaf of ", object, window, x, y))
        return Ov_Object();
    return Ov_Point_In_Leaf(object, x, y, window, true, true);
}

// Judges only the one object the search returned. If that is a box, the result is null even when a
// text lies behind it, as no second search is made. A miss arrives as the null object and stays
// null.
Ov_Object Text_Only(Ov_Object found)
{
    return Is_Text(found) ? found : Ov_Object();
}

Ov_Object In_Text(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    // The trace call stands first in the condition so that an owner that is no text still gets its
    // line before being refused.
    if (!Traced_And_Inside_Owners(interactor, " --testing in text ", object, window, x, y) || !Is_Text(object))
        return Ov_Object();
    return Ov_Point_In_Obj(object, x, y, window);
}

Ov_Object In_Text_Part(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Traced_And_Inside_Owners(interactor, " --testing text part of ", object, window, x, y))
        return Ov_Object();
    return Text_Only(Ov_Point_In_Part(object, x, y, window, false, true));
}

Ov_Object In_Text_Object_Or_Part(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    bool group = Ov_Inter_Is_Group_Like(object);
    const char* line =
        group ? " --attached to group, so testing text part of " : " --attached to non-group, so testing in text ";
    if (!Traced_And_Inside_Owners(interactor, line, object, window, x, y))
        return Ov_Object();
    // For a group the part found must be text, so the filter comes after the search; otherwise the
    // owner itself must be text, which is settled before the point is tested.
    if (group)
        return Text_Only(Ov_Point_In_Part(object, x, y, window, false, true));
    return Is_Text(object) ? Ov_Point_In_Obj(object, x, y, window) : Ov_Object();
}

Ov_Object In_Text_Leaf(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Traced_And_Inside_Owners(interactor, " --testing text leaf of ", object, window, x, y))
        return Ov_Object();
    return Text_Only(Ov_Point_In_Leaf(object, x, y, window, true, true));
}

// Each wrapper pairs a function with the name it is known by. They are defined above the constants
// that point to them, and so are constructed first.
Ov_Where_Method::Wrapper in_wrapper(In, "Ov_Inter_In");
Ov_Where_Method::Wrapper in_part_wrapper(In_Part, "Ov_Inter_In_Part");
Ov_Where_Method::Wrapper in_object_or_part_wrapper(In_Object_Or_Part, "Ov_Inter_In_Object_Or_Part");
Ov_Where_Method::Wrapper in_leaf_wrapper(In_Leaf, "Ov_Inter_In_Leaf");
Ov_Where_Method::Wrapper in_text_wrapper(In_Text, "Ov_Inter_In_Text");
Ov_Where_Method::Wrapper in_text_part_wrapper(In_Text_Part, "Ov_Inter_In_Text_Part");
Ov_Where_Method::Wrapper in_text_object_or_part_wrapper(In_Text_Object_Or_Part, "Ov_Inter_In_Text_Object_Or_Part");
Ov_Where_Method::Wrapper in_text_leaf_wrapper(In_Text_Leaf, "Ov_Inter_In_Text_Leaf");

}  // namespace

// A namespace-scope const is normally private to its source file; the extern declarations in the
// included header are what make these visible elsewhere.
const Ov_Where_Method Ov_Inter_In(&in_wrapper, In);
const Ov_Where_Method Ov_Inter_In_Part(&in_part_wrapper, In_Part);
const Ov_Where_Method Ov_Inter_In_Object_Or_Part(&in_object_or_part_wrapper, In_Object_Or_Part);
const Ov_Where_Method Ov_Inter_In_Leaf(&in_leaf_wrapper, In_Leaf);
const Ov_Where_Method Ov_Inter_In_Text(&in_text_wrapper, In_Text);
const Ov_Where_Method Ov_Inter_In_Text_Part(&in_text_part_wrapper, In_Text_Part);
const Ov_Where_Method Ov_Inter_In_Text_Object_Or_Part(&in_text_object_or_part_wrapper, In_Text_Object_Or_Part);
const Ov_Where_Method Ov_Inter_In_Text_Leaf(&in_text_leaf_wrapper, In_Text_Leaf);

// Decides for both object-or-part tests whether they search inside the owner, so a further
// container prototype added here changes the two together.
bool Ov_Inter_Is_Group_Like(const Ov_Object& object)
{
    return Is_Instance_Of(object, Ov_Group) || Is_Instance_Of(object, Ov_Map) || Is_Instance_Of(object, Ov_Window) ||
           Is_Instance_Of(object, Ov_Screen);
}
