#pragma once

// The document file: the application being built, written as five top-level values with the
// default load/save context, whose item numbering is forgotten before and after each file:
//
//   1. a bool, false (a reader also takes an int; true, or not zero, is a parts-only file)
//   2. the view-location object (full documents only)
//   3. the list of the drawing's parts in part order, delete markers left out; the view
//      appears in it (or inside one of them) as a reference to value 2, unless the user
//      took the view out of the drawing
//   4. nine values: the behaviours of the nine mouse events in key order (N for none)
//   5. the marked card objects that lie inside a drawing
//
// The drawing area itself is registered under "DRAWING_AREA", so references to it are P
// lines. Reading is outside input: a document is read and checked before anything of the
// editor changes. Values 1 to 3 are the drawing: a document without them whole gives no
// result and writes its reason to the error stream ("** Document refused: <why>"). The
// behaviours and the marks are read as far as they go, so that a damaged behaviour does not
// lose the drawing: the events from the first behaviour that is missing, damaged or no
// behaviour of its own on have none, and value 5 is read only after all nine. A value that is
// there and left out is said on the error stream ("** Document read in part: <what>"); a
// document that simply ends sooner is read without a word.

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// What a document holds, as the writer is given it and the reader gives it back.
struct Document_Contents {
    bool parts_only = false;
    Ov_Object view;                        // null for a parts-only document
    std::vector<Ov_Object> parts;          // in part order
    std::vector<Ov_Value> behaviours;      // at most nine, in key order: those before the first left out
    std::optional<std::vector<Ov_Object>> marked;  // absent when value 5 was left out or not read
};

// Writes the five values: the drawing area's parts (delete markers and what else the
// program leaves out of documents, Ov_Parts_To_Save, left out), its view, the event
// holder's nine behaviours and the marked objects inside a drawing.
void Write_Document(std::ostream& stream, const Ov_Object& drawing_area, const Ov_Object& event_holder,
                    const Ov_Value& marked_objects);

// Reads the five values and checks them. Values 1 to 3 must be there, or the document fails:
// value 1 a bool or int; value 2 an instance of the window-view prototype, one of the parts or
// inside one, or else without owner or registered name; value 3 a list of objects, each
// without owner or registered name and listed once. The behaviours are kept up to the first
// that is missing, damaged, or neither no object nor a behaviour holder of its own (without
// owner or registered name, taking nothing of the drawing or of the behaviours before it);
// value 5 is kept when all nine were and it is a list of objects. A value left out after it
// loaded is taken back: what it made goes again. Nothing read is placed anywhere.
std::optional<Document_Contents> Read_Document(std::istream& stream);

// Whether the object's chain of owners reaches a drawing (an instance of Drawing_Group).
bool Lies_Inside_A_Drawing(const Ov_Object& object);

// The event holder's nine events in key order; a key the holder lacks gives a null object.
std::array<Ov_Object, 9> Mouse_Events_Of(const Ov_Object& event_holder);
