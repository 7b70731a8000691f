#pragma once

// Internal to the interactors: what a window's dispatch remembers of an interactor between
// events, so that a press passes over the interactors that cannot start there without
// reading a dozen slots of each.
//
// A window offers each event to every interactor of its list in turn, and most of them
// cannot start on it: another key, or a place outside the owner's box. Telling so takes the
// interactor's state, start event, start test and owner, then the owner's point-in method,
// visibility, place, size and owner. An Ov_Start_Place keeps what those slots held when it
// was taken, and is a dependent of each of them: any change, invalidation or removal of one
// makes it stale, so it answers only while every slot still holds what it read. It answers
// exactly as Ov_Inter_Cannot_Start would from the same values; where that would read
// anything else (the owner placed through a translation of its own, a slot to validate
// first), it is not taken and the dispatch asks the slots as before.
//
// Each window-list item keeps its own (Ov_Priority_List::Item), made after the item's
// interactor was asked the slow way and dropped with the item. The window's start index
// (Ov_Start_Index_internal.h) classifies the item by the record, which tells it at once when
// it goes stale.

#include <cstdint>

#include "graphics/Ov_Slot_Listener.h"
#include "interactors/Ov_Priority_List.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

struct Ov_Constraint_Entry;
class Ov_Start_Index;
class Ov_Slot_Data;
struct Ov_Input_Event;

class Ov_Start_Place final : public Ov_Slot_Listener {
public:
    enum class Answer { Cannot_Start, May_Start, Unknown };

    // A record of what the interactor's slots say now about starting in the window; stale
    // (answering Unknown) when that cannot be remembered (see above).
    static Ov_Start_Place* Take(const Ov_Object& interactor, const Ov_Object& window);
    // Takes it again into this record, keeping the dependencies on the slots read again;
    // false (stale) when it cannot be remembered now.
    bool Retake(const Ov_Object& interactor, const Ov_Object& window);
    // Gives up every dependency and frees the record.
    static void Drop(Ov_Start_Place* place);

    // The start events matched against one event's character so far: most interactors of a
    // window wait for the same one, which is then matched once. One for each event.
    struct Matched_Events {
        Ov_Input_Char pattern;
        bool known = false;
        bool matches = false;
    };

    // Whether the interactor (the one it was taken of) cannot start on the event in the
    // window, as Ov_Inter_Cannot_Start would say: Unknown when the record is stale, was taken
    // for another window, when the interactor is traced, or when something not yet run
    // (queued demons, a formula being evaluated) may make the slots say otherwise.
    Answer Ask(const Ov_Object& interactor, const Ov_Input_Event& event, const Ov_Object& window,
               Matched_Events& matched) const;
    // Whether records not stale may answer now: no demon waits and no formula is being
    // evaluated (besides, Ask answers for no traced interactor).
    static bool Answers_Now();

    // [SECTION] For the window's start index
    // How the record answers whatever the event, while it may answer at all.
    enum class Reach {
        Unknown,  // stale, or it may start on some event anywhere: ask it
        Nowhere,  // it cannot start on any event
        Box,      // it may start only at a point inside Box_*
    };
    Reach Reach_In(const Ov_Object_Data* window) const;
    // The owner's box in the window's system, [left, left + width) x [top, top + height),
    // when Reach_In says Box.
    std::int32_t Box_Left() const { return left; }
    std::int32_t Box_Top() const { return top; }
    std::int32_t Box_Width() const { return width; }
    std::int32_t Box_Height() const { return height; }
    // From now on the record tells the index when it goes stale (null: no one).
    void Report_To(Ov_Start_Index* index, Ov_Priority_List::Item* item)
    {
        reported_to = index;
        reported_item = item;
    }

    // [SECTION] As a dependent of the slots read
    Ov_ID_Tag Get_Tag() const override;
    const char* Get_Name() override { return "interactor start place"; }

private:
    Ov_Start_Place() = default;
    ~Ov_Start_Place() override;

    // The decision after the start event matched.
    enum class Rest : std::uint8_t { Cannot_Start, May_Start, Box };

    static constexpr int Most_Slots = 11;
    struct Read {
        Ov_Slot_Data* slot = nullptr;
        Ov_Constraint_Entry* entry = nullptr;
    };

    // Depends on the slot of the key as the object sees it (made the object's own, as a
    // formula's read makes it); null when the object has none or it must be validated first.
    Ov_Slot_Data* Depend_On(Ov_Object_Data* object, Ov_Slot_Key key);
    void Heard() override { Make_Stale(); }
    void Lost(Ov_Slot slot) override;
    // Gives up the read's dependency (not a change of what it read) and empties it.
    void Drop_Read(Read& read);
    void Drop_Reads_From(int first);
    // Stale from now on, and the index told.
    void Make_Stale();

    Read reads[Most_Slots];
    int read_count = 0;      // reads in use this time
    bool stale = true;
    bool dropping = false;   // its own removals: not a change of what it read
    const Ov_Object_Data* window = nullptr;
    Ov_Start_Index* reported_to = nullptr;
    Ov_Priority_List::Item* reported_item = nullptr;
    // Before the start event is tested: Unknown (the slow way), May_Start or Cannot_Start.
    Answer before_event = Answer::Unknown;
    Ov_Input_Char start_event;
    Rest rest = Rest::May_Start;
    // The owner's box in the window's system, when rest is Box.
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};
