#pragma once

// The set-up every object test needs: the object system's slot names registered and ROOT
// made. Each test normally runs in a process of its own; the checks of registered names
// keep the set-up right when one process runs them all.

#include <functional>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Explicit_Set.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"

// Registers a fixed key's name unless this process already did. A name stays registered
// for the life of the process, and one process may run every test, each more than once.
inline void Name_Key_For_Test(Ov_Slot_Key key, const char* name)
{
    if (!Ov_Slot_Name_Exists(name))
        Ov_Register_Slot_Key(key, name);
    EXPECT_EQ(Ov_Get_Slot_Key(name), key) << name << " is registered under another key";
}

// The object system's fixed keys, registered unless this process already did.
inline void Register_Object_Slot_Keys_For_Test()
{
    if (!Ov_Slot_Name_Exists("NO_SLOT"))
        Ov_Register_Object_Slot_Keys();
}

inline void Start_Objects_For_Test()
{
    Register_Object_Slot_Keys_For_Test();
    Ov_Start_Object_System();
}

class Object_Test : public ::testing::Test {
protected:
    Object_Test() { Start_Objects_For_Test(); }
};

// A constraint for the tests: it records what it is told, and each answer and reaction can
// be set. By default it supplies nothing, refuses no slot and is overridden by every
// explicit set.
class Test_Constraint : public Ov_Constraint {
public:
    Ov_ID_Tag Get_Tag() const override { return 0x3FF0; }

    bool Get(Ov_Slot slot, Ov_Value& value, bool& changed) override
    {
        ++gets;
        if (on_get)
            on_get(slot);
        if (!supplies)
            return false;
        value = supplied;
        changed = changes_in_place;
        return true;
    }
    void Invalidated(Ov_Slot slot, Ov_Constraint*, const Ov_Value&) override
    {
        log.push_back("Invalidated");
        if (on_told)
            on_told(slot);
    }
    void Changed(Ov_Slot slot, Ov_Constraint*) override
    {
        log.push_back("Changed");
        if (on_told)
            on_told(slot);
    }
    void Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value&, const Ov_Value&) override
    {
        log.push_back("Changed(old,new)");
        by_explicit_set = Explicit_Set::Holds_Type(by);
        if (on_told)
            on_told(slot);
    }
    void Slot_Event(int event, Ov_Slot) override { log.push_back("Slot_Event " + std::to_string(event)); }
    Ov_Constraint* Get_Prototype() override { return nullptr; }
    bool Is_Instance_Of(Ov_Constraint* other) override { return other == this; }
    Ov_Constraint* Constraint_Added(Ov_Slot) override { return this; }
    Ov_Constraint* Dependency_Added(Ov_Slot) override { return this; }
    void Removed(Ov_Slot) override { log.push_back("Removed"); }
    void Dependency_Removed(Ov_Slot) override { log.push_back("Dependency_Removed"); }
    bool Is_Overridden_By(Ov_Slot, Ov_Constraint*) override { return overridden; }
    Ov_Constraint* Create(Ov_Slot, Ov_Slot) override { return nullptr; }
    Ov_Constraint* Copy(Ov_Slot, Ov_Slot) override { return nullptr; }
    const char* Get_Name() override { return "test constraint"; }

    int Count(const std::string& what) const
    {
        int n = 0;
        for (const std::string& entry : log)
            n += entry == what;
        return n;
    }

    bool supplies = false;
    bool changes_in_place = false;
    bool overridden = true;
    Ov_Value supplied;
    int gets = 0;
    bool by_explicit_set = false;  // whether the last Changed(old,new) came from an explicit set
    std::vector<std::string> log;
    std::function<void(Ov_Slot)> on_get;
    std::function<void(Ov_Slot)> on_told;
};
