/*
 * Keeps a record of the slot values that decide whether an interactor can start, so that an event
 * can be judged without reading the slots again. Take makes a record and Retake fills it, adding a
 * dependency on the slots it reads; once Make_Stale or Lost marks it stale, it answers Unknown
 * until a later Retake succeeds. Ask judges one event from the copied values, while Reach_In tells
 * the start index, without an event, where a start is possible. What the record cannot rule out
 * comes back as Unknown or May_Start.
 */
#include "interactors/Ov_Start_Place_internal.h"

#include <bit>
#include <cstdint>
#include <type_traits>

#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Redraw.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Interactor_State_Machine.h"
#include "interactors/Ov_Start_Index_internal.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Slot_Data.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

// Whether a queued demon may still change a slot read: the record was taken, and is
// asked, only while the queue that the objects share (Retake checks) is empty.
bool Demons_Waiting()
{
    return !Ov_Graphics_Demon_Queue().Empty();
}

// A character is eight bytes of fields without padding: two are the same pattern when their
// bytes are.
static_assert(sizeof(Ov_Input_Char) == sizeof(std::uint64_t) && std::is_trivially_copyable_v<Ov_Input_Char>);
bool Same_Pattern(const Ov_Input_Char& a, const Ov_Input_Char& b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Shares_The_Queue(const Ov_Object_Data* object)
{
    // Demons_Waiting looks at one queue only, so an object with another queue could have demons
    // waiting that the record would not notice.
    return object->queue == Ov_Graphics_Demon_Queue();
}

}  // namespace

Ov_ID_Tag Ov_Start_Place::Get_Tag() const
{
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Ov_Start_Place", Ov_METHOD_CLASS);
    return tag;
}

Ov_Start_Place::~Ov_Start_Place()
{
    // Takes the record's entries out of the slots, which would otherwise keep a dependency on
    // freed memory.
    Drop_Reads_From(0);
}

void Ov_Start_Place::Drop(Ov_Start_Place* place)
{
    delete place;
}

void Ov_Start_Place::Make_Stale()
{
    // The index hears of the change once, on the step from fresh to stale; further calls before
    // the next Retake do nothing.
    if (stale)
        return;
    stale = true;
    if (reported_to)
        reported_to->Went_Stale(reported_item);
}

void Ov_Start_Place::Lost(Ov_Slot slot)
{
    // Set while Drop_Read removes an entry itself, which is not a loss to react to.
    if (dropping)
        return;
    Make_Stale();
    // Blanking the reads of this slot keeps a later Drop_Read from handing their entries back to
    // it.
    for (Read& read : reads) {
        if (read.slot == slot.Get_Data())
            read = Read{};
    }
}

void Ov_Start_Place::Drop_Read(Read& read)
{
    dropping = true;
    if (read.slot && read.entry)
        read.slot->Remove_Dependency(read.entry);
    dropping = false;
    read = Read{};
}

void Ov_Start_Place::Drop_Reads_From(int first)
{
    for (int i = first; i < Most_Slots; ++i)
        Drop_Read(reads[i]);
}

Ov_Slot_Data* Ov_Start_Place::Depend_On(Ov_Object_Data* object, Ov_Slot_Key key)
{
    // Null means that the record cannot be built on this slot: the object lacks it, the reads are
    // used up, or its value would first need validation.
    if (!object->Find_Slot(key) || read_count == Most_Slots)
        return nullptr;
    Ov_Slot_Data* slot = object->Get_Slot(key);
    if (!slot || slot->Needs_Validation())
        return nullptr;
    Read& read = reads[read_count++];
    // The reads are filled in the same order at each Retake, so a slot met again at the same
    // position keeps its dependency. Only a different slot costs a removal and a new entry.
    if (read.slot != slot) {
        Drop_Read(read);
        read.slot = slot;
        read.entry = slot->Add_Dependency(this);
    }
    return read.entry ? slot : nullptr;
}

Ov_Start_Place* Ov_Start_Place::Take(const Ov_Object& interactor, const Ov_Object& window)
{
    auto* place = new Ov_Start_Place;
    // The result is not checked: a record that could not be filled is returned too, stale, and can
    // be retaken later. The caller owns it and frees it with Drop.
    place->Retake(interactor, window);
    return place;
}

// Reads the slots Ov_Inter_Cannot_Start reads, in its order, from their records; gives up
// wherever that would read through a method or a translation, or validate a formula.
bool Ov_Start_Place::Retake(const Ov_Object& interactor, const Ov_Object& window_object)
{
    // Going stale first moves the item out of the index's grid. The index compares points with
    // this record's box while the item is in the grid, so the box must not be rewritten before
    // that.
    Make_Stale();
    read_count = 0;
    Ov_Object_Data* record = interactor.Get_Data();
    // The queue test reads through the record pointer, so it stands after the validity tests.
    if (!interactor.Is_Valid() || !window_object.Is_Valid() || !Answers_Now() || !Shares_The_Queue(record)) {
        Drop_Reads_From(0);
        return false;
    }
    window = window_object.Get_Data();
    // True means that the values answer for the interactor, false that the attempt is given up.
    // Either way control reaches the clean-up of leftover reads below.
    bool taken = [&] {
        Ov_Slot_Data* state = Depend_On(record, Ov_CURRENT_STATE);
        Ov_Slot_Data* when = Depend_On(record, Ov_START_WHEN);
        Ov_Slot_Data* where = Depend_On(record, Ov_START_WHERE_TEST);
        Ov_Slot_Data* owner_slot = Depend_On(record, Ov_OWNER);
        if (!state || !when || !where || !owner_slot)
            return false;
        if (state->value.Get_Tag() != Ov_INT_TAG || state->value.Payload_Int() != Ov_INTER_WAITING) {
            before_event = Answer::May_Start;
            return true;
        }
        // Without a start event no event can start the interactor, so the where test need not be
        // looked at.
        if (!when->value.Is_Valid()) {
            before_event = Answer::Cannot_Start;
            return true;
        }
        if (when->value.Get_Tag() != Ov_Input_Char::Type_Tag()) {
            before_event = Answer::May_Start;
            return true;
        }
        // From here the answer depends on the event: Ask compares it with start_event first and
        // then goes by rest.
        before_event = Answer::Unknown;
        start_event = Ov_Input_Char(when->value);
        const Ov_Value& test = where->value;
        Ov_ID_Tag tag = test.Get_Tag();
        // A plain value in place of a test method gives the same answer at every point, so no box
        // is needed.
        if (tag == Ov_BOOL_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG || tag == Ov_ZERO_TAG) {
            rest = test.Is_Valid() ? Rest::May_Start : Rest::Cannot_Start;
            return true;
        }
        // What another where test would answer is not foreseen here, so it has to be run for each
        // matching event.
        if (!Ov_Where_Method::Holds_Type(test) || Ov_Where_Method(test).Get_Wrapper() != Ov_Inter_In.Get_Wrapper()) {
            rest = Rest::May_Start;
            return true;
        }
        Ov_Object owner = Ov_Object_In(owner_slot->value);
        if (!owner.Is_Valid()) {
            rest = Rest::Cannot_Start;
            return true;
        }
        // Ov_Point_Misses_Box: hit only inside its box, visible, and the point inside.
        Ov_Object_Data* shown = owner.Get_Data();
        // The owner's slots are read from here on, so its demons must be in the watched queue as
        // well.
        if (!Shares_The_Queue(shown))
            return false;
        Ov_Slot_Data* point_in = Depend_On(shown, Ov_POINT_IN_OBJ_METHOD);
        if (!point_in || !Ov_Point_In_Method::Holds_Type(point_in->value))
            return false;
        // A point test of the owner's own may accept points outside the box, so the box cannot
        // rule anything out.
        if (Ov_Point_In_Method(point_in->value).Get_Wrapper() != generic_point_in_obj_method.Get_Wrapper()) {
            rest = Rest::May_Start;
            return true;
        }
        Ov_Slot_Data* visible = Depend_On(shown, Ov_VISIBLE);
        if (!visible)
            return false;
        if (!visible->value.Is_Valid()) {
            rest = Rest::Cannot_Start;
            return true;
        }
        // The owner is the window, or a part of it placed by its own LEFT and TOP.
        Ov_Slot_Data* owners_owner = Depend_On(shown, Ov_OWNER);
        Ov_Slot_Data* place_left = Depend_On(shown, Ov_LEFT);
        Ov_Slot_Data* place_top = Depend_On(shown, Ov_TOP);
        Ov_Slot_Data* size_width = Depend_On(shown, Ov_WIDTH);
        Ov_Slot_Data* size_height = Depend_On(shown, Ov_HEIGHT);
        if (!owners_owner || !place_left || !place_top || !size_width || !size_height)
            return false;
        // Event coordinates are taken as relative to the window, so its own LEFT and TOP do not
        // count. For an owner directly in the window they are the offset; a deeper one would need
        // a translation, and the attempt is given up.
        if (shown == window) {
            left = top = 0;
        } else if (Ov_Object_In(owners_owner->value).Get_Data() == window) {
            left = Ov_Int_Or_Zero(place_left->value);
            top = Ov_Int_Or_Zero(place_top->value);
        } else {
            return false;
        }
        width = Ov_Int_Or_Zero(size_width->value);
        height = Ov_Int_Or_Zero(size_height->value);
        rest = Rest::Box;
        return true;
    }();
    // Releases what an earlier, longer Retake left behind. A box takes 11 reads, 0 to 10; if the
    // next Retake stops after the first four, those from 4 on are dropped. Reads of a failed
    // attempt are kept for the next one to reuse.
    Drop_Reads_From(read_count);
    if (!taken)
        return false;
    // A read above that ran anything would have made it stale before it was complete.
    stale = Demons_Waiting();
    return !stale;
}

bool Ov_Start_Place::Answers_Now()
{
    return Ov_Graphics_Reads_Settled();
}

Ov_Start_Place::Answer Ov_Start_Place::Ask(const Ov_Object& interactor, const Ov_Input_Event& event,
                                            const Ov_Object& window_object, Matched_Events& matched) const
{
    if (stale || window_object.Get_Data() != window || !Answers_Now() || Ov_Inter_Trace_Object_On(interactor))
        return Answer::Unknown;
    if (before_event != Answer::Unknown)
        return before_event;
    // Interactors often wait for the same start event, so the last comparison is kept for the next
    // call. Only the pattern is compared, not the event, so one Matched_Events must serve a single
    // event.
    if (!matched.known || !Same_Pattern(matched.pattern, start_event)) {
        matched.pattern = start_event;
        matched.matches = Ov_Inter_Start_Event_Matches(start_event, event.input_char);
        matched.known = true;
    }
    if (!matched.matches)
        return Answer::Cannot_Start;
    switch (rest) {
    case Rest::Cannot_Start:
        return Answer::Cannot_Start;
    case Rest::May_Start:
        return Answer::May_Start;
    case Rest::Box:
        break;
    }
    // As generic_point_in_obj after the translation into the owner.
    std::int32_t x = Ov_Clamped_Int(std::int64_t{event.x} - left);
    // The subtraction is done in 64 bits because the result may not fit in 32: 100 minus a top of
    // -2147483648 is 2147483748.
    std::int32_t y = Ov_Clamped_Int(std::int64_t{event.y} - top);
    // The right and bottom edges are outside: with left 10 and width 20, an event at x 29 gives 19
    // and is inside, one at 30 gives 20 and is not.
    bool inside = x >= 0 && x < width && y >= 0 && y < height;
    return inside ? Answer::May_Start : Answer::Cannot_Start;
}

Ov_Start_Place::Reach Ov_Start_Place::Reach_In(const Ov_Object_Data* window_object) const
{
    if (stale || window_object != window)
        return Reach::Unknown;
    // May_Start becomes Unknown because it holds for any point, so the index has to visit the item
    // on every event.
    if (before_event != Answer::Unknown)
        return before_event == Answer::Cannot_Start ? Reach::Nowhere : Reach::Unknown;
    switch (rest) {
    case Rest::Cannot_Start:
        return Reach::Nowhere;
    case Rest::May_Start:
        return Reach::Unknown;
    case Rest::Box:
        break;
    }
    // An empty or negative size contains no point in Ask either, so the index can leave the item
    // out altogether.
    return width > 0 && height > 0 ? Reach::Box : Reach::Nowhere;
}
