#pragma once

// Internal to the generator: the drawing of each picture, one function per file written.
// Picture_Set.cpp lists them with their paths.

#include "pictures/Picture_Canvas.h"

namespace picture_drawings {

// Tool palette, 16 x 16.
Picture_Canvas Arrow();
Picture_Canvas String_Box();
Picture_Canvas Number_Box();
Picture_Canvas Check_Box();
Picture_Canvas Radio_Button();
Picture_Canvas Timer();
Picture_Canvas Card();
Picture_Canvas Deck();

// Event arrows, 20 x 20: the pointer's tip at (0, 0).
Picture_Canvas Mouse_Click();
Picture_Canvas Mouse_Double_Click();
Picture_Canvas Mouse_Down();
Picture_Canvas Mouse_Double_Down();
Picture_Canvas Mouse_Drag();
Picture_Canvas Mouse_Up();

// Tool panel, 20 x 20.
Picture_Canvas New_Page();
Picture_Canvas Open_Folder();
Picture_Canvas Save_Disk();
Picture_Canvas Cut_Scissors();
Picture_Canvas Duplicate();
Picture_Canvas Copy_Pages();
Picture_Canvas Paste_Clipboard();
Picture_Canvas Properties_Sheet();
Picture_Canvas Font_Letter();
Picture_Canvas Frame_Window();
Picture_Canvas Reverse();
Picture_Canvas Stop();
Picture_Canvas Forward();
Picture_Canvas Pause();

// Mode switch, 18 x 18.
Picture_Canvas Select_Mode();
Picture_Canvas Mouse_Mode();

// Timers, decks and the behaviour display.
Picture_Canvas Clock();           // 32 x 32
Picture_Canvas Small_Step();      // 12 x 12
Picture_Canvas Small_Stop();      // 12 x 12
Picture_Canvas Right_Arrow();     // 12 x 12
Picture_Canvas Left_Arrow();      // 12 x 12
Picture_Canvas Open_Lid();        // 16 x 12
Picture_Canvas Close_Lid();       // 16 x 12
Picture_Canvas Empty_Deck();      // 100 x 150
Picture_Canvas Play();            // 9 x 9
Picture_Canvas Down();            // 9 x 9
Picture_Canvas Broken_Picture();  // 32 x 32

// The toolkit's about box, 640 x 320.
Picture_Canvas About_Toolkit();

}  // namespace picture_drawings
