#pragma once

// Context: the situation in which the revision evaluates, compares and tests the
// descriptions of a behaviour (type name "Context"). It bundles
//   - the three objects every description computation receives: the event, the object the
//     action under comparison changes (current object) and the item a predicate is evaluated
//     for (target object);
//   - a slot-access layer over the revision's table of hypothetical values, so that
//     descriptions see the objects as they were when the event happened;
//   - a chain of context nodes (Context_Nodes.h) recording where in the behaviour the
//     compared value sits, so that a new value can later be stored into a copy of the
//     behaviour;
//   - what the highlight dialog and the learner need: the objects the user excluded
//     (forbidden), the highlighted set (selected), noted values, the named points of a
//     location change, and what the Context explains (one slot, or a set of named points),
//     so that a description that merely restates it is refused.
//
// Copy on write: every operation that changes a Context first makes its data private, so a
// Context copied into a record keeps the state it had when it was copied. Copies share the
// hypothetical values: each copy has a layer of its own over the same table. Contexts have
// no content equality.
//
// Objects are mapped before they are compared with or entered into the object lists: a
// reverse marker stands for its REVERSE_OBJECT, then a ghost group for its GHOST_OBJECT.
//
// Index of sections:
//   [SECTION] Data
//   [SECTION] Handle, construction and layer
//   [SECTION] Description methods called in the Context
//   [SECTION] Forbidden objects and the selected set
//   [SECTION] What the Context explains, and other bookkeeping
//   [SECTION] Node chain (Context_Chain.cpp)
//   [SECTION] Node builders (Context_Node_Builders.cpp)

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/geometry/Connect.h"
#include "behaviour_data/Key_Holder.h"
#include "objects/Ov_Handle.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

// [SECTION] Data

class Context_Data : public Ov_Wrapper_Data<Context_Data> {
public:
    static constexpr const char* Type_Name = "Context";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // The event's Context over the layer's table, with no nodes and empty lists.
    Context_Data(const Ov_Object& event, const Ov_Value& root_value, const Context_Slot_Access& layer);
    // Every field shared or copied; the layer is a new one over the same table. A copy made
    // while the original is installed keeps that installation until either is uninstalled.
    Context_Data(const Context_Data& other);
    Context_Data& operator=(const Context_Data&) = delete;
    ~Context_Data() override;

    // Writes "{ context ", the current node and " }".
    void Print(std::ostream& stream) const override;

    Ov_Object event;                  // the environment's event
    Ov_Object current_object;         // the object the action under comparison changes
    Ov_Object target_object;          // the item a predicate is evaluated for
    Ov_Value root_value;              // the behaviour's description value
    Context_Slot_Access layer;        // current while descriptions compute
    Ov_Object current_node;           // the last node of the chain
    std::int32_t branch = -1;         // BRANCH of nodes appended later
    std::int32_t new_branch = -1;     // NEW_BRANCH of nodes appended later
    Ov_Object extra_object;           // where location descriptions look for candidates
    Ov_Value compared_value;          // the demonstrated value while a difference method runs
    Ov_Value_List selected;           // the objects the user highlighted
    // The records of the selected objects, for the membership test every forbidden object
    // makes; shared by copies, made anew with the set. Null when the set holds anything
    // but objects; the list is searched then.
    std::shared_ptr<const std::unordered_set<const void*>> selected_records;
    Ov_Value_List location_points;    // the named points of the location change compared
    Ov_Value_List forbidden;          // objects that may not explain the difference
    // The records of the forbidden objects, with how often the list holds each, for the test
    // every search makes of every object it meets; shared by copies, copied before a change
    // while shared. Null when the list holds anything but objects; the list is searched then.
    std::shared_ptr<std::unordered_map<const void*, std::int32_t>> forbidden_records =
        std::make_shared<std::unordered_map<const void*, std::int32_t>>();
    Ov_Value_List noted_values;       // values noted during comparison, newest first
    Ov_Slot_Key explained_slot;       // the slot the Context explains, 0 for none
    Ov_Value_List explained_points;   // the named points it explains

    // While installed: the context the installation replaced, and the data whose layer it
    // made current, with one reference held so that layer outlives every other holder.
    Ov_Slot_Access_Context* saved_layer = nullptr;
    Context_Data* installed = nullptr;
};

// What a Context gives the work done in it: its objects, nodes, numbers and lists (each list as
// its length, then its items) in a fixed order, with the mark of what its layer's reads give.
// Two Contexts whose situations are equal give the same answers while the drawing and the
// behaviour stay as they are; a memory keyed by the situation may append more to it.
struct Context_Situation {
    std::vector<Ov_Value> values;
    Context_Slot_Access::Reading_Mark reading;

    // Objects are equal when they are the same object; other values by type and value.
    bool operator==(const Context_Situation& other) const;
    std::size_t Hash() const;
};

// [SECTION] Handle, construction and layer

class Context : public Ov_Handle<Context, Context_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty handle. Every operation below but the handle family's needs data: on an
    // empty handle it ends the program.
    constexpr Context() noexcept = default;
    // A new Context of the event and the behaviour's description value, over the layer's
    // table (its hypothetical values are shared, not copied).
    Context(const Ov_Object& event, const Ov_Value& root_value, const Context_Slot_Access& layer);

    // The Context's own layer, to record or query hypothetical values.
    Context_Slot_Access& Slot_Access() const;

    // Makes the layer the current slot-access context and keeps the one it replaced; the
    // Context's data is kept alive until Uninstall. Changes the data in place (no copy on
    // write). A second Install before Uninstall keeps the first replaced context when only
    // this Context's own layer came in between, else it keeps the newly replaced one.
    void Install();
    // Makes the kept context current again, when this installation's layer is still the
    // current one (a context installed later and not yet removed stays current), and lets
    // the data go. Nothing without an Install before it.
    void Uninstall();

    // A value holding a description is computed by the description's COMPUTE_METHOD with the
    // environment (event, current object, target object), the layer current for the call
    // (the previous context is current again afterwards, on every way out); any other value
    // is returned unchanged.
    Ov_Value Compute(const Ov_Value& value) const;

    const Ov_Object& Current_Object() const;
    void Set_Current_Object(const Ov_Object& object);
    const Ov_Object& Target_Object() const;
    void Set_Target_Object(const Ov_Object& object);
    Ov_Object Extra_Object() const;
    void Set_Extra_Object(const Ov_Object& object);
    const Ov_Object& Event() const;
    const Ov_Value& Root_Value() const;
    // The demonstrated value while a difference method runs.
    Ov_Value Compared_Value() const;

    // [SECTION] Description methods called in the Context

    // Calls the description's DIFFERENCE_METHOD with (records, this Context, description,
    // demonstrated value), the compared value being the demonstrated one for the call and
    // the previous one again afterwards, on every way out. Nothing else for other values.
    void Call_Difference_Method(Ov_Value_List& records, const Ov_Value& description_value,
                                const Ov_Value& demonstrated_value);
    // The description's FORBID_METHOD called with (this Context, description); false for
    // other values.
    bool Forbid_By_Description(const Ov_Value& value);
    // The description's TEST_METHOD, a Forbidden_Test_Method, called with (description, a
    // handle on this Context); false for other values.
    bool Is_Description_Forbidden(const Ov_Value& value) const;
    // The current node's TEST_METHOD called with (node, description); false without a node.
    bool Test_Current_Node(const Ov_Object& description) const;

    // [SECTION] Forbidden objects and the selected set

    // Appends the mapped object to the forbidden objects, or the whole selected set when
    // the object is a member of it. A description is ignored; nothing is de-duplicated.
    void Forbid_Object(const Ov_Object& object);
    // Forbid_Object for each item (an object), descriptions included; the selected set goes
    // in once, however many of its members the items name.
    void Forbid_Objects(const Ov_Value_List& objects);
    // Deletes the mapped object's first occurrence from the forbidden objects, or every
    // member of the selected set when the object is one of them. A description is ignored.
    void Unforbid_Object(const Ov_Object& object);
    // Unforbid_Object for each item (an object), descriptions included; the selected set is
    // taken out once, however many of its members the items name.
    void Unforbid_Objects(const Ov_Value_List& objects);
    // Whether the mapped object is forbidden.
    bool Is_Forbidden(const Ov_Object& object) const;
    // The selected set becomes the list, reverse markers replaced by their objects; none of
    // its objects stays forbidden.
    void Set_Selected_Objects(const Ov_Value_List& objects);
    Ov_Value_List Selected_Objects() const;
    // Whether a location description may not explain the object's place with the named
    // points: the object is forbidden, or (unless it is a ghost) its place changed while the
    // points and the names the change left in place do not fix it whole.
    bool Is_Covered(const Ov_Object& object, const Ov_Value_List& points) const;

    // [SECTION] What the Context explains, and other bookkeeping

    // The two exclude each other: setting one clears the other.
    void Set_Explained_Points(const Ov_Value_List& points);
    void Set_Explained_Slot(Ov_Slot_Key key);  // 0 clears it
    Ov_Value_List Explained_Points() const;
    Ov_Slot_Key Explained_Slot() const;
    // False when either list is empty, else whether both hold the same names.
    bool Explained_Points_Equal(const Ov_Value_List& points) const;
    // False for the key 0, else whether it is the explained slot.
    bool Explained_Slot_Is(Ov_Slot_Key key) const;

    void Set_Location_Points(const Ov_Value_List& points);
    Ov_Value_List Location_Points() const;
    // Puts the value first among the noted values unless an equal value is there.
    void Note_Value(const Ov_Value& value);
    Ov_Value_List Noted_Values() const;

    // Everything of the Context that a description computed, tested, searched for or
    // described in it can read, for memories of such work (Context_Situation).
    void Append_Situation(Context_Situation& situation) const;

    // [SECTION] Node chain (Context_Chain.cpp)

    // Appends the node after the current node: its SINK is the current node, BRANCH and
    // NEW_BRANCH the Context's numbers, it joins the current node's SOURCES, and it becomes
    // the current node.
    void Add_Node(const Ov_Object& node);
    // The BRANCH and NEW_BRANCH given to nodes appended later.
    void Set_Branches(std::int32_t branch, std::int32_t new_branch);
    std::int32_t Branch() const;
    std::int32_t New_Branch() const;
    const Ov_Object& Current_Node() const;
    // From the current node towards the root, destroys each node no other node follows
    // (taking it out of its sink's SOURCES); the first node with sources, or the chain's
    // first node, which is never destroyed, becomes current.
    void Drop_Empty_Nodes();
    // 2 for each node from the current one to the root that is an Object_Context or
    // Action_Context not working on an alignment description.
    int Context_Size() const;
    // Stores the value into the current node with both flags set; false without a node.
    bool Store_Into_Current_Node(const Ov_Value& value) const;
    // What the current node's FETCH_METHOD gives when it is an object; the null object for
    // any other value, and without a node.
    Ov_Object Fetch_From_Current_Node() const;

    // [SECTION] Node builders (Context_Node_Builders.cpp)
    // Each makes an unnamed instance of the node kind, sets the slots it names, and appends
    // it (Add_Node). A Context stored in a node's CONTEXT is this one as it is now.

    void Add_Assemble_Node();
    void Add_Fork_Node();
    // CONTEXT this Context, OPERATES_ON the decision whose alternatives are replicated.
    void Add_Replicate_Node(const Ov_Value& decision);
    // OPERATES_ON the action, VALUE the slot key.
    void Add_Action_Node(const Ov_Object& action, Ov_Slot_Key key);
    // CONTEXT this Context, OPERATES_ON the object, VALUE the slot key.
    void Add_Object_Node(const Ov_Object& object, Ov_Slot_Key key);
    // OPERATES_ON the Connect, VALUE the part: 0 guide, 1 guide points, 2 object points,
    // 3 the directional flag.
    void Add_Connect_Node(const Connect& connect, std::int32_t part);
    // OPERATES_ON the list, VALUE the item's index.
    void Add_List_Node(const Ov_Value_List& list, std::int32_t index);
    void Add_Insert_Node(const Ov_Value_List& list, std::int32_t index);
    // OPERATES_ON the list, VALUE the value.
    void Add_Add_Node(const Ov_Value& value, const Ov_Value_List& list);
    void Add_Append_Node(const Ov_Value_List& list);
    // A Branch_Context for the decision (the null object for none): it carries the
    // decision's PREDICATES and a private copy of its EXAMPLES (one example of branch 0
    // when the decision has none); each predicate forgets its copy for another branch
    // (NEW_PREDS the null object).
    void Add_Branch_Node(const Ov_Object& description);
    // The same as a Select_Context, without a substitute for missing examples.
    void Add_Select_Node(const Ov_Object& description);
    // Appends the one shared catch node after the current node and leaves its SINK null:
    // a value stored into it stays there (Caught_Object).
    void Add_Catch_Node();

    // [SECTION] Decisions at the nearest replicate node (Context_Decisions.cpp)
    // The nearest replicate node is the first Replicate_Node from the current node along
    // SINK. The renumbering operations are for Contexts of decision records, which have one.

    // Whether the description at the nearest replicate node stands for the object: it is
    // the object, or its MATCHING_METHOD accepts the object in this Context. False without a
    // replicate node, or when its place holds no description.
    bool Replicate_Matches(const Ov_Object& object) const;
    // Stores the value into the current node with flags (true, false); with renumber, once
    // the store is taken, the branch in question b of the decision at the nearest replicate
    // node becomes a group of its own: metric entries of size b + 1 become (with their signs)
    // the metric's length, and entry b becomes b + 1. Answers the store's answer.
    bool Store_And_Renumber(const Ov_Value& value, bool renumber);
    // What Add_Branch_To_Replicate made: the decision and the new alternative's branch.
    struct Added_Branch {
        Ov_Object choice;
        std::int32_t branch = -1;
    };
    // Stores the value into the current node with flags (true, false), then gives the
    // decision at the nearest replicate node the node's predicates and a private copy of
    // its examples with those of the new (last) alternative renumbered to the branch in
    // question, and the new alternative's metric entry its branch + 1. The null object and
    // -1, with nothing changed, when the store is refused, and without a replicate node
    // holding a decision.
    Added_Branch Add_Branch_To_Replicate(const Ov_Value& value);

    // [SECTION] Searches of the behaviour (Context_Searches.cpp)
    // Which parts of the behaviour (the root value) already yield a demonstrated value,
    // object or location, so that the revision can reuse them. A search walks the root
    // value depth-first (lists item by item, a Connect through its guide, descriptions and
    // actions through their DESCRIPTION_SLOTS, a decision through its alternatives) and
    // computes candidates in this Context. Each description and action reached is computed
    // and entered at most once per search: the walk marks it SEARCHED (on the behaviour's
    // own objects, in place), and every search first clears the marks a search left, then
    // marks the descriptions whose leaf expressions are still pending (REMAINING_LEAFS), so
    // that no search computes them. A description is taken only when it passes both tests:
    // the current node's test and the description's forbidden test are false. The live
    // alternatives of a decision are those some example takes, and the one in question.
    // Results are appended to the caller's lists.

    // The description that yields the plain value (the same type, equal), the decision at
    // the nearest replicate node's alternatives searched first; Ov_No_Value when none does.
    // A decision is entered through its alternative in question only.
    Ov_Value Find_Source_Object(const Ov_Value& value);
    // What yields the object (a reverse marker stands for its object), appending each
    // source to `sources` and what it gives to `values`: the object itself when it is
    // selected (it becomes the target object of every Context sharing this one's data); the
    // default description for the current object; the mouse variable of an event arrow; the
    // first noted value that gives it; else every description of the behaviour that gives
    // it, decisions entered from their last live alternative, with the variables of the
    // creation actions that made it, and, where nothing was found, what a move or property
    // change's value gives for the object it changes, its default replaced by that object.
    void Find_Object_Sources(const Ov_Object& object, Ov_Value_List& sources, Ov_Value_List& values);
    // Which alignments place an object at the location: appends their Connects (restricted
    // to the points they explain) to `sources`, and the named points they explain to
    // `points`; stops once four named points are explained.
    void Find_Location_Sources(const Ov_Value& location, Ov_Value_List& sources, Ov_Value_List& points);
    // What Find_Description_Uses found: the description of the modified objects and of the
    // value, both Ov_No_Value when no action matched.
    struct Description_Use {
        Ov_Value modified;
        Ov_Value value;
    };
    // The action of the behaviour that sets this property (the key holder's key, or, for an
    // empty holder, the place) of the object to the value: its OBJECT_MODIFIED (a creation
    // variable replaced by the prototype its creation action makes) and its VALUE.
    Description_Use Find_Description_Uses(const Ov_Object& object, const Key_Holder& key,
                                          const Ov_Value& value);
    // The shuffle action of the behaviour whose objects include the object, decisions
    // entered from their last live alternative; false (and `action` left) when none.
    bool Find_Property_Uses(const Ov_Object& object, Ov_Object& action);
    // The first item of the list whose value in this Context is a list holding the object
    // (a description must pass both tests); Ov_No_Value when none. A value that is the
    // object itself does not count.
    Ov_Value First_Matching_Description(const Ov_Object& object, const Ov_Value_List& descriptions);
    // Whether the decision at the nearest replicate node already places an object at the
    // location through the demonstrated Connects: an alignment (or alternative) at that
    // location whose Connects restricted to the fixed points are the same, or a plain
    // location alternative equal to it when the demonstrated Connects to objects fix none of
    // the fixed points.
    bool Action_Matches_Replicate(const Ov_Value& location, const Ov_Value_List& connects,
                                  const Ov_Value_List& fixed_points);

private:
    Context_Data& Data() const;
    // The data made private, for a change.
    Context_Data& Changed();
};

// Installs a Context for the life of the scope (Context::Install), uninstalling it on every
// way out. The scope keeps a handle of its own on the Context's data as it was installed, so
// changes made meanwhile through other handles do not disturb the uninstall.
class Context_Install_Scope {
public:
    explicit Context_Install_Scope(const Context& context);
    ~Context_Install_Scope();
    Context_Install_Scope(const Context_Install_Scope&) = delete;
    Context_Install_Scope& operator=(const Context_Install_Scope&) = delete;

private:
    Context installed;
};

// The empty Context, for readers of records without data.
extern const Context No_Context;

// The object the shared catch node holds: the last value caught when it is an object, else
// the null object.
Ov_Object Caught_Object();
