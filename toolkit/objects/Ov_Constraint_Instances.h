#pragma once

// The links of constraints that are instanced along with their objects (formulas, webs):
// each knows the constraint it was instanced from and the constraints instanced from it,
// newest first. The list is doubly linked, so that leaving it takes no walk.

template <typename Constraint>
class Ov_Constraint_Instances {
protected:
    // Puts this constraint at the head of the new prototype's instances.
    void Link_To_Prototype(Constraint* new_prototype)
    {
        prototype = new_prototype;
        previous_instance = nullptr;
        next_instance = new_prototype->first_instance;
        if (next_instance)
            next_instance->previous_instance = Self();
        new_prototype->first_instance = Self();
    }

    // Takes this constraint out of its prototype's instances; it has no prototype then.
    void Unlink_From_Prototype()
    {
        if (!prototype)
            return;
        if (previous_instance)
            previous_instance->next_instance = next_instance;
        else
            prototype->first_instance = next_instance;
        if (next_instance)
            next_instance->previous_instance = previous_instance;
        prototype = next_instance = previous_instance = nullptr;
    }

    Constraint* prototype = nullptr;
    Constraint* first_instance = nullptr;
    Constraint* next_instance = nullptr;
    Constraint* previous_instance = nullptr;

private:
    Constraint* Self() { return static_cast<Constraint*>(this); }
};
