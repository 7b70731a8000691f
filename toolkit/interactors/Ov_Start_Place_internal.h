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
// interactor was asked the slow way and dropped with the item.

#include <cstdint>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

struct Ov_Constraint_Entry;
struct Ov_Demon_Queue_Data;
class Ov_Slot_Data;
struct Ov_Input_Event;

class Ov_Start_Place final : public Ov_Constraint {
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

    // [SECTION] As a dependent of the slots read
    Ov_ID_Tag Get_Tag() const override;
    bool Get(Ov_Slot, Ov_Value&, bool&) override { return false; }
    void Invalidated(Ov_Slot, Ov_Constraint*, const Ov_Value&) override { stale = true; }
    void Changed(Ov_Slot, Ov_Constraint*) override { stale = true; }
    void Changed(Ov_Slot, Ov_Constraint*, const Ov_Value&, const Ov_Value&) override { stale = true; }
    // A slot read gaining a value of its own is followed by its change, if any.
    void Slot_Event(int, Ov_Slot) override {}
    Ov_Constraint* Get_Prototype() override { return nullptr; }
    bool Is_Instance_Of(Ov_Constraint* other) override { return other == this; }
    Ov_Constraint* Constraint_Added(Ov_Slot) override { return nullptr; }
    Ov_Constraint* Dependency_Added(Ov_Slot) override { return this; }
    void Removed(Ov_Slot) override {}
    void Dependency_Removed(Ov_Slot slot) override;
    bool Is_Overridden_By(Ov_Slot, Ov_Constraint*) override { return false; }
    Ov_Constraint* Create(Ov_Slot, Ov_Slot) override { return nullptr; }
    Ov_Constraint* Copy(Ov_Slot, Ov_Slot) override { return nullptr; }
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
    void Drop_Reads_From(int first);

    Read reads[Most_Slots];
    int read_count = 0;      // reads in use this time
    bool stale = true;
    bool dropping = false;   // its own removals: not a change of what it read
    const Ov_Object_Data* window = nullptr;
    const Ov_Demon_Queue_Data* shared_queue = nullptr;  // the demon queue the objects read share
    // Before the start event is tested: Unknown (the slow way), May_Start or Cannot_Start.
    Answer before_event = Answer::Unknown;
    Ov_Input_Char start_event;
    Rest rest = Rest::May_Start;
    // The owner's box in the window's system, when rest is Box.
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};
