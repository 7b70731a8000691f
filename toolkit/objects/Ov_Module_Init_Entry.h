#pragma once

// Ov_Module_Init_Entry: a module's named initialize procedure with its priority and an
// optional cleanup procedure. This is the explicit start-up order of the whole program:
// modules do not call each other's initializers; each registers one entry while static
// objects are constructed, and the toolkit's initialization runs every initialize
// procedure in ascending priority, the toolkit's cleanup every cleanup in reverse.
//
// Declaring a module (one entry, kept in a module global, never freed):
//
//     void Inter_Choice_Initialize() { ...make the module's prototypes... }
//     Ov_Module_Init_Entry* const Inter_Choice_Module =
//         new Ov_Module_Init_Entry("Inter_Choice", Inter_Choice_Initialize, 3.3f);
//
// The entry must live in a source file the program links for other reasons (the one that
// defines the module's prototypes), since a static library leaves out files that nothing
// refers to.
//
// Among equal priorities the entry constructed last runs first. The order in which static
// objects of different files are constructed is the linker's, so the modules of the
// toolkit are also listed by name, in their run order, in Ov_Module_Init_Entry.cpp: for
// two of those, that list decides among equal priorities whatever the construction order.
// The list is made of constant-initialized pointers, so an entry may be constructed from
// any static initializer of any file.

class Ov_Module_Init_List;

using Ov_Module_Procedure = void();

class Ov_Module_Init_Entry {
public:
    // Stores the fields and links the entry into the program's list at its place. The name
    // is kept, not copied; the cleanup may be null.
    Ov_Module_Init_Entry(const char* name, Ov_Module_Procedure* initialize, float priority,
                         Ov_Module_Procedure* cleanup = nullptr);
    // The same into another list (tests run lists of their own).
    Ov_Module_Init_Entry(Ov_Module_Init_List& list, const char* name, Ov_Module_Procedure* initialize,
                         float priority, Ov_Module_Procedure* cleanup = nullptr);
    Ov_Module_Init_Entry(const Ov_Module_Init_Entry&) = delete;
    Ov_Module_Init_Entry& operator=(const Ov_Module_Init_Entry&) = delete;

    const char* Name() const { return name; }
    float Priority() const { return priority; }
    Ov_Module_Init_Entry* Next() const { return next; }          // the entry run after this one
    Ov_Module_Init_Entry* Previous() const { return previous; }  // the entry run before this one

private:
    friend class Ov_Module_Init_List;

    Ov_Module_Init_Entry* next = nullptr;
    Ov_Module_Init_Entry* previous = nullptr;
    const char* name;
    float priority;
    Ov_Module_Procedure* initialize;
    Ov_Module_Procedure* cleanup;
};

// A list of entries in run order: ascending priority, and among equal priorities the one
// added last first (unless both are toolkit modules, whose listed order decides).
class Ov_Module_Init_List {
public:
    constexpr Ov_Module_Init_List() = default;
    Ov_Module_Init_List(const Ov_Module_Init_List&) = delete;
    Ov_Module_Init_List& operator=(const Ov_Module_Init_List&) = delete;

    // Links the entry at its place.
    void Insert(Ov_Module_Init_Entry* entry);
    // Calls every initialize procedure from the head to the tail. An initializer that
    // constructs another entry places it by the same rule; it runs in this pass when it
    // lands after the running one.
    void Run_Initializers() const;
    // Calls every cleanup procedure there is, from the tail to the head.
    void Run_Cleanups() const;

    Ov_Module_Init_Entry* Head() const { return head; }  // the first to run, or null
    Ov_Module_Init_Entry* Tail() const { return tail; }  // the last to run, or null

private:
    Ov_Module_Init_Entry* head = nullptr;
    Ov_Module_Init_Entry* tail = nullptr;
};

// The program's list.
extern constinit Ov_Module_Init_List Ov_Module_Inits;

// Runs the initialize procedures of the program's modules in list order.
void Ov_Run_Initializers();
// Runs the cleanup procedures of the program's modules in reverse list order.
void Ov_Run_Cleanups();
