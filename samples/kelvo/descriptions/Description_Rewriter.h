#pragma once

// Description_Rewriter: the strategy through which a caller of rewrite_description
// (Behaviour_Rewriting.h) says what to replace inside a behaviour. The walk offers it every
// object it meets and tells it of every copy it makes.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

class Description_Rewriter {
public:
    virtual ~Description_Rewriter() = default;

    // Offered each object the walk meets (the value holds it): true when the rewriter
    // handled it (it may have put a replacement into the value), and then the walk does
    // not enter it.
    virtual bool Replace(Ov_Value& value) = 0;
    // Told each time the walk copied a description or an action because something inside
    // it changed; the copy holds the new parts.
    virtual void Copied(const Ov_Object& original, const Ov_Object& copy) = 0;
    // When the rewriter replaces nothing but these plain objects (neither descriptions nor
    // actions) and what it copied because one of them lay below, it gives them and says
    // true: the walk then passes over what holds none of them below it (Description_Reach.h).
    // False when it may replace anything.
    virtual bool Objects_Replaced(std::vector<Ov_Object>& objects) const
    {
        (void)objects;
        return false;
    }

protected:
    Description_Rewriter() = default;
    Description_Rewriter(const Description_Rewriter&) = default;
    Description_Rewriter& operator=(const Description_Rewriter&) = default;
};
