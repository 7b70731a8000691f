/*
 * Changes a selection list and passes the result on to the widgets and commands concerned.
 * Toggling works on the list handed in and does not store it in the widget; that is left to the
 * caller. Many objects are toggled through an indexed copy that follows the same joining rule as
 * toggling one by one, so a change to how objects join or leave has to be made in both paths. The
 * feedback functions see to it that a widget's drag interactors use feedback objects the widget
 * owns.
 */
#include "commands/editing/Ov_Selection_Helpers.h"

#include <cstddef>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Traced(const Ov_Object& widget)
{
    return Ov_Inter_Trace_Object_On(widget);
}

// Whether the item leaves a selection that the object (of that owner) joins: it lies inside
// the object, contains it, or has another owner.
bool Leaves_When_Joined(const Ov_Value& value, const Ov_Object& object, const Ov_Object& owner)
{
    Ov_Object item = Ov_Object_In(value);
    bool inside = item.Is_Valid() && item.Is_Part_Of(object);
    bool containing = item.Is_Valid() && object.Is_Part_Of(item);
    return inside || containing || !(item.Get_Owner(Ov_LENIENT_READ) == owner);
}

Ov_Wrapper* Compute_MG_Feedback_Object(Ov_Object& interactor)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    if (!widget.Is_Valid())
        return nullptr;
    Ov_Slot_Key key = Ov_Lenient_Bool(interactor, Ov_AS_LINE) ? Ov_LINE_FEEDBACK_OBJECT : Ov_RECT_FEEDBACK_OBJECT;
    Ov_Object feedback = Ov_Lenient_Object(widget, key);
    // A feedback object that already operates on this widget is returned as it is, so running the
    // formula again creates nothing. The new instance is hidden and tied to the widget before it
    // is added, so it does not show on becoming a part.
    if (feedback.Is_Valid() && !(Ov_Quiet_Object(feedback, Ov_OPERATES_ON) == widget)) {
        Ov_Object own = feedback.Create();
        own.Set(Ov_VISIBLE, false);
        own.Set(Ov_OPERATES_ON, widget, Ov_SET_MAY_CREATE);
        widget.Set(key, own, Ov_SET_MAY_CREATE);
        widget.Add_Part(own, false);
        feedback = own;
    }
    return feedback.To_Wrapper();
}

}  // namespace

Ov_Formula Ov_Compute_MG_Feedback_Object(Compute_MG_Feedback_Object, "Ov_Compute_MG_Feedback_Object");

void Ov_Clear_Other_Selections(const Ov_Object& widget)
{
    Ov_Value_List widgets = Ov_List_In(widget.Get(Ov_MULTI_SELECTIONS, Ov_LENIENT_READ));
    for (widgets.Start(); !widgets.Past_Last(); widgets.Next()) {
        Ov_Object other = Ov_Object_In(widgets.Get());
        if (other.Is_Valid() && !(other == widget))
            other.Set(Ov_VALUE, Ov_Value_List::New_Empty_List().To_Wrapper());
    }
}

void Ov_Toggle_In_Selection(const Ov_Object& widget, const Ov_Object& object, Ov_Value_List& list)
{
    // The search runs from the current position, so the list is rewound first. One occurrence is
    // removed: toggling A in a list holding A twice leaves one A.
    list.Start();
    if (list.Find_From_Current(object.To_Wrapper())) {
        if (Traced(widget))
            std::cout << "Selection handle removing " << object << " from " << widget << std::endl;
        list.Delete();
        return;
    }
    if (Traced(widget))
        std::cout << "Selection handle adding " << object << " to " << widget << std::endl;
    Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ);
    // With A and B of one owner selected, toggling C of another takes both out and leaves C alone.
    // Deleting during the walk relies on Next then reaching the item after the deleted one.
    for (list.Start(); !list.Past_Last(); list.Next())
        if (Leaves_When_Joined(list.Get(), object, owner))
            list.Delete();
    list.Add(Ov_Value(object.To_Wrapper()));
}

namespace {

// The list being toggled into, as a vector with the places of its objects: deleting an
// object is then one look-up, and the list is built again at the end.
class Toggled_Selection {
public:
    // False when the list holds an object twice (its places would not be one per object).
    bool Take(const Ov_Value_List& list)
    {
        Ov_Value_List walked(list);
        for (walked.Start(); !walked.Past_Last(); walked.Next()) {
            const Ov_Value& item = walked.Get();
            // An item that is not an object is kept but gets no place. The place is the index the
            // item is about to take, so it is recorded before the push.
            if (item.Get_Tag() == Ov_OBJECT_TAG && !places.emplace(item.Payload_Wrapper(), items.size()).second)
                return false;
            items.push_back(item);
            kept.push_back(true);
        }
        return true;
    }

    // As Ov_Toggle_In_Selection.
    void Toggle(const Ov_Object& widget, const Ov_Value& value)
    {
        Ov_Object object(value);
        auto place = places.find(value.Payload_Wrapper());
        if (place != places.end()) {
            if (Traced(widget))
                std::cout << "Selection handle removing " << object << " from " << widget << std::endl;
            // Marked rather than erased from the vector, which would shift the later items and
            // make their places wrong.
            kept[place->second] = false;
            places.erase(place);
            return;
        }
        if (Traced(widget))
            std::cout << "Selection handle adding " << object << " to " << widget << std::endl;
        Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ);
        // After an object joined, every item left has its owner, and none of them lies inside
        // or contains another object of that owner: only an object of another owner removes
        // anything, and then it removes every item.
        if (!common_owner_known || !(owner == common_owner))
            Remove_Unlike(object, owner);
        common_owner = owner;
        common_owner_known = true;
        places.emplace(value.Payload_Wrapper(), items.size());
        items.push_back(value);
        kept.push_back(true);
    }

    Ov_Value_List Result() const
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (kept[i])
                list.Add(items[i]);
        return list;
    }

private:
    // Takes out every item inside the object, containing it, or of another owner.
    void Remove_Unlike(const Ov_Object& object, const Ov_Object& owner)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!kept[i])
                continue;
            if (Leaves_When_Joined(items[i], object, owner)) {
                kept[i] = false;
                // Only objects were given a place, so nothing is looked up for other items.
                if (items[i].Get_Tag() == Ov_OBJECT_TAG)
                    places.erase(items[i].Payload_Wrapper());
            }
        }
    }

    // Runs in parallel with kept, one entry for each item taken or joined; both only grow, so an
    // index stays valid.
    std::vector<Ov_Value> items;
    std::vector<bool> kept;
    // Maps an object's wrapper to its index in items while the object is selected; one that leaves
    // is erased, so a later look-up treats it as new.
    std::unordered_map<const Ov_Wrapper*, std::size_t> places;
    Ov_Object common_owner;
    // False until an object has joined: the list taken may hold items of several owners, so the
    // first join has to walk them all.
    bool common_owner_known = false;
};

// Whether the list holds objects only, each once.
bool Objects_Once_Each(const Ov_Value_List& objects)
{
    std::unordered_map<const Ov_Wrapper*, bool> seen;
    Ov_Value_List walked(objects);
    for (walked.Start(); !walked.Past_Last(); walked.Next())
        if (walked.Get().Get_Tag() != Ov_OBJECT_TAG || !seen.emplace(walked.Get().Payload_Wrapper(), true).second)
            return false;
    return true;
}

}  // namespace

void Ov_Toggle_All_In_Selection(const Ov_Object& widget, const Ov_Value_List& objects, Ov_Value_List& list)
{
    Toggled_Selection toggled;
    // Take fills vectors of its own, so when it gives up halfway the list is still untouched and
    // the one-by-one path below can start from it.
    if (Objects_Once_Each(objects) && toggled.Take(list)) {
        Ov_Value_List walked(objects);
        for (walked.Start(); !walked.Past_Last(); walked.Next())
            toggled.Toggle(widget, walked.Get());
        list = toggled.Result();
        return;
    }
    Ov_Value_List walked(objects);
    for (walked.Start(); !walked.Past_Last(); walked.Next())
        Ov_Toggle_In_Selection(widget, Ov_Object_In(walked.Get()), list);
}

void Ov_Set_Command_Values(const Ov_Object& command, const Ov_Value& object_modified, const Ov_Value& new_value,
                           const Ov_Value& old_value, bool extras, const char* label, int direction, bool extend)
{
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
        std::cout << "++ Setting into " << command << " old " << old_value << " new " << new_value << std::endl;
    // A second reference to the same command, needed because the parameter is const; the writes
    // reach the command itself.
    Ov_Object target(command);
    target.Set(Ov_OLD_VALUE, old_value);
    target.Set(Ov_VALUE, new_value);
    target.Set(Ov_OBJECT_MODIFIED, object_modified);
    // Without extras the direction, the extend flag and the label keep what they held before.
    if (!extras)
        return;
    target.Set(Ov_CURRENT_DIRECTION, direction, Ov_SET_MAY_CREATE);
    target.Set(Ov_MULTI_SELECTIONS, extend, Ov_SET_MAY_CREATE);
    if (label)
        target.Set(Ov_LABEL, label);
}

void Ov_Set_Selection_Command_Values(const Ov_Object& command, const Ov_Object& interactor, const Ov_Object& widget,
                                     const Ov_Value& object_modified, const Ov_Value& new_value,
                                     const Ov_Value& old_value, bool extras, const char* label, int direction,
                                     bool extend)
{
    Ov_Object inter_command = Ov_Lenient_Object(interactor, Ov_COMMAND);
    Ov_Object widget_command = Ov_Lenient_Object(widget, Ov_COMMAND);
    for (const Ov_Object& written : {inter_command, widget_command})
        if (written.Is_Valid())
            Ov_Set_Command_Values(written, object_modified, new_value, old_value, extras, label, direction, extend);
    if (!command.Is_Valid())
        return;
    // For a command C with parent P, the change goes to four objects: the interactor's command,
    // the widget's, C and P. When P is one of the first two, C is left alone too.
    Ov_Object parent = Ov_Lenient_Object(command, Ov_IMPLEMENTATION_PARENT);
    if (!parent.Is_Valid() || parent == inter_command || parent == widget_command)
        return;
    Ov_Set_Command_Values(command, object_modified, new_value, old_value, extras, label, direction, extend);
    Ov_Set_Command_Values(parent, object_modified, new_value, old_value, extras, label, direction, extend);
}

void Ov_Feedback_Into_Widget(const Ov_Object& interactor)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    Ov_Object feedback = Ov_Lenient_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (!feedback.Is_Valid() || !widget.Is_Valid() || feedback.Get_Owner(Ov_LENIENT_READ) == widget)
        return;
    // A part has one owner, so the feedback object leaves the old one before joining the widget. A
    // second call then finds the widget as owner and returns early.
    feedback.Detach_From_Owner();
    widget.Add_Part(feedback);
}
