#pragma once

// Internal to events: the guard of the walks over behaviours. A document's back references
// can make a list or decision that holds itself; a walk enters each list and decision on
// its own path once, and skips one met again with the line
//
//     ** Error ** behaviour refers to itself: <the decision, or "a list of N items">
//
// on the standard output.

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The lists and decisions on the way from the behaviour's top to the value being walked,
// by identity.
class Walk_Path {
public:
    // Whether the value may be entered: false (with the error line) when it is on the path.
    bool Enter(const Ov_Value& value)
    {
        std::uintptr_t identity = value.Get_Payload();
        if (std::find(path.begin(), path.end(), identity) != path.end()) {
            std::cout << "** Error ** behaviour refers to itself: ";
            if (Ov_Value_List::Holds_Type(value))
                std::cout << "a list of " << Ov_Value_List(value).Length() << " items";
            else
                std::cout << Ov_Object(value);
            std::cout << std::endl;
            return false;
        }
        path.push_back(identity);
        return true;
    }
    void Leave() { path.pop_back(); }

private:
    std::vector<std::uintptr_t> path;
};

// Enters the value on the path for the scope of the guard; Entered() is false (and nothing
// is entered) when it was on the path already.
class Walk_Step {
public:
    Walk_Step(Walk_Path& path, const Ov_Value& value) : path(path), entered(path.Enter(value)) {}
    ~Walk_Step()
    {
        if (entered)
            path.Leave();
    }
    Walk_Step(const Walk_Step&) = delete;
    Walk_Step& operator=(const Walk_Step&) = delete;
    bool Entered() const { return entered; }

private:
    Walk_Path& path;
    bool entered;
};
