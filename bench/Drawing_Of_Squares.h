#pragma once

// The card the benchmarks of descriptions search: a drawing group of `count` objects,
// touching 20-pixel squares in rows of 30, and after every ninth square a line across it
// (900 squares and 100 lines in the 1,000-object drawing). The drawing group prototype
// must have been made.

#include <vector>

#include "behaviour_data/Editor_Services.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace bench {

struct Drawing_Of_Squares {
    Ov_Object group;
    std::vector<Ov_Object> squares;
    std::vector<Ov_Object> parts;  // squares and lines, in order

    explicit Drawing_Of_Squares(int count)
    {
        group = Drawing_Group.Create();
        for (int i = 0; static_cast<int>(parts.size()) < count; ++i) {
            int left = (i % 30) * 20;
            int top = (i / 30) * 20;
            Ov_Object square = Ov_Rectangle.Create();
            square.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 20);
            group.Add_Part(square);
            squares.push_back(square);
            parts.push_back(square);
            if (i % 9 == 8 && static_cast<int>(parts.size()) < count) {
                Ov_Object line = Ov_Line.Create();
                line.Set(Ov_X1, left + 2).Set(Ov_Y1, top + 3).Set(Ov_X2, left + 17).Set(Ov_Y2, top + 15);
                group.Add_Part(line);
                parts.push_back(line);
            }
        }
    }
    ~Drawing_Of_Squares() { group.Destroy(); }
    Drawing_Of_Squares(const Drawing_Of_Squares&) = delete;
    Drawing_Of_Squares& operator=(const Drawing_Of_Squares&) = delete;
};

}  // namespace bench
