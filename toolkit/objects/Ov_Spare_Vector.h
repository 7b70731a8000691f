#pragma once

// Ov_Spare_Vector<T>: a vector of working data whose memory is kept between uses, for lists
// made again at every event (each mouse move of a drag, each redraw). A holder takes a spare
// vector of its type when there is one, and gives it back emptied, its memory kept, when it
// ends. A use that starts while another holds one (a call nested inside it) takes another
// spare, so that no two holders ever share a vector. Used on the GUI thread only, like the
// object system.

#include <utility>
#include <vector>

template <class T>
class Ov_Spare_Vector {
public:
    Ov_Spare_Vector()
    {
        std::vector<std::vector<T>>& spares = Spares();
        if (!spares.empty()) {
            items = std::move(spares.back());
            spares.pop_back();
        }
    }
    ~Ov_Spare_Vector()
    {
        // Emptied first: what the items refer to is let go of now, not at the next use.
        items.clear();
        Spares().push_back(std::move(items));
    }
    Ov_Spare_Vector(const Ov_Spare_Vector&) = delete;
    Ov_Spare_Vector& operator=(const Ov_Spare_Vector&) = delete;

    std::vector<T>& operator*() { return items; }
    std::vector<T>* operator->() { return &items; }

private:
    // Made on first use and never destroyed: a holder may still end during the program's exit.
    static std::vector<std::vector<T>>& Spares()
    {
        static auto* spares = new std::vector<std::vector<T>>;
        return *spares;
    }

    std::vector<T> items;
};
