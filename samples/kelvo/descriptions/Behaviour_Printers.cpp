/*
 * Writes behaviours, actions and difference trees as plain text for tracing. print_description and
 * print_choice call each other, so lists and decisions nested in one another come out as nested
 * brackets. The two tree printers walk the same kind of tree, one giving a flat row of priorities
 * and the other keeping the nesting. The list walks step through a local list object, not the
 * caller's.
 */
#include "descriptions/Behaviour_Printers.h"

#include <iostream>

#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Difference_Ordering.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

void Print_Name(std::ostream& stream, const Ov_Object& object)
{
    // An object without a name is printed as a value instead, so it still leaves a mark in the
    // trace.
    if (const char* name = object.Get_Name())
        stream << name;
    else
        Ov_Value(object.To_Wrapper()).Print(stream);
}

bool Is_Record(const Ov_Value& value)
{
    return Branch::Holds_Type(value) || Change::Holds_Type(value) || Replace::Holds_Type(value) ||
           Select::Holds_Type(value);
}

void Print_Record_Priorities(std::ostream& stream, const Ov_Value& tree)
{
    // Nesting leaves no trace here, and whatever is not a list is asked for its priority, record
    // or not. A tree (a (b c)) with priorities 3, 1 and 2 gives " 3 1 2".
    if (Ov_Value_List::Holds_Type(tree)) {
        Ov_Value_List list(tree);
        for (list.Start(); !list.Past_Last(); list.Next())
            Print_Record_Priorities(stream, list.Get());
    } else {
        stream << ' ' << difference_priority(tree);
    }
}

void Print_Shape(std::ostream& stream, const Ov_Value& tree)
{
    // Each piece brings its own leading blank, so no separators are needed. A list of priority 3
    // holding a record of priority 1 and a settled item gives " (3 1 - )".
    if (Ov_Value_List::Holds_Type(tree)) {
        Ov_Value_List list(tree);
        stream << " (" << difference_priority(tree);
        for (list.Start(); !list.Past_Last(); list.Next())
            Print_Shape(stream, list.Get());
        stream << " )";
    } else if (Is_Record(tree)) {
        stream << ' ' << difference_priority(tree);
    } else {
        stream << " -";
    }
}

}  // namespace

void print_action(std::ostream& stream, const Ov_Object& action)
{
    Print_Name(stream, action);
    stream << ' ';
    action.Get_Without_Error(Ov_LABEL).Print(stream);
    stream << ' ';
    action.Get_Without_Error(Ov_OBJECT_MODIFIED).Print(stream);
    stream << ' ';
    action.Get_Without_Error(Ov_VALUE).Print(stream);
    stream << '\n';
}

void print_action_list(std::ostream& stream, const Ov_Value_List& actions)
{
    // Start and Next move the list's current item, so the walk uses a local copy of the const
    // argument.
    Ov_Value_List walk = actions;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        print_action(stream, Ov_Object::Holds_Type(walk.Get()) ? Ov_Object(walk.Get()) : Ov_Object());
}

void print_description(std::ostream& stream, const Ov_Value& value)
{
    // A decision is an object too, so it has to be tested for before the plain name is printed. A
    // list of an object named A and a number comes out as " [ A NULL ] ".
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List list(value);
        stream << " [ ";
        for (list.Start(); !list.Past_Last(); list.Next())
            print_description(stream, list.Get());
        stream << " ] ";
    } else if (!Ov_Object::Holds_Type(value)) {
        stream << "NULL";
    } else if (Holds_Instance_Of(value, Choice_Command)) {
        print_choice(stream, Ov_Object(value));
    } else {
        Print_Name(stream, Ov_Object(value));
        stream << ' ';
    }
}

void print_description_list(std::ostream& stream, const Ov_Value_List& list)
{
    Ov_Value_List walk = list;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        print_description(stream, walk.Get());
        stream << '\n';
    }
}

void print_choice(std::ostream& stream, const Ov_Object& decision)
{
    stream << "CHOICE ";
    Print_Name(stream, decision);
    stream << " { ";
    Ov_Value alternatives = decision.Get_Without_Error(ALL_ACTIONS);
    // When the slot holds no list, the braces are printed with nothing between them.
    if (Ov_Value_List::Holds_Type(alternatives)) {
        Ov_Value_List all(alternatives);
        for (all.Start(); !all.Past_Last(); all.Next()) {
            // An alternative is printed as a list even when a damaged one holds a single value.
            if (Ov_Value_List::Holds_Type(all.Get())) {
                print_description(stream, all.Get());
            } else {
                stream << " [ ";
                print_description(stream, all.Get());
                stream << " ] ";
            }
        }
    }
    stream << " } ";
}

void print_change_tree(const Ov_Value& tree)
{
    // An empty tree prints as "[ ]". The std::endl also flushes, so the trace appears at once.
    std::cout << '[';
    Print_Record_Priorities(std::cout, tree);
    std::cout << " ]" << std::endl;
}

// Prints the nested form, in which lists show their own priority; print_change_tree gives the flat
// one.
void print_change_priorities(const Ov_Value& tree)
{
    Print_Shape(std::cout, tree);
    std::cout << std::endl;
}
