#pragma once

// Objects in documents. The object saver calls the save method the object holds in its
// SAVE_OBJECT_METHOD slot. The two standard save methods write an object as its registered
// prototype followed by the values of the slots the prototype lists in SLOTS_TO_SAVE; the
// group form adds the parts listed in GRAPHICAL_PARTS:
//
//   D<n>                      D<n>
//   Ov_STANDARD_SAVE          Ov_STANDARD_SAVE_GROUP
//   P<prototype>              P<prototype>
//   <one item per slot>       <one item per slot>
//                             <number of parts>
//                             <one item per part>
//
// Loading makes a new instance of the prototype read and sets the slots to the items that
// follow. A prototype that is an instance of Ov_Load_Object_Swap stands for another: the
// new object is an instance of its ITEM_PROTOTYPE, and its ITEM_METHOD then runs on it.
//
// The loaders take the document as outside input: an item that is not what an object or a
// part must be is a load failure (Ov_No_Value, the stream failed), never the end of the
// program, and a loaded object never takes a part that would close a loop in the part
// tree or that belongs to the program (a registered item, an object with an owner).
// Objects are made only from the registered items the savers write as prototypes, so that
// whatever loads can be saved again; a prototype that lists for documents a slot they
// may not set (the object system's own keys, lists of parts, methods, read-only slots,
// keys without a name) is refused, and so is a value that the slot's type check refuses.
// A document that fails takes its objects with it, and gives back the parts it took.

#include <string>

#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Save_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

// Fixed keys of the slots that take part; the graphics module registers their names.
inline constexpr Ov_Slot_Key GRAPHICAL_PARTS{130};     // a group's parts, a value list
inline constexpr Ov_Slot_Key FLIP_BOOK_PARTS{131};     // a flip book's pages, a value list
inline constexpr Ov_Slot_Key ITEM_METHOD{165};         // a swap prototype's Ov_Object_Method
inline constexpr Ov_Slot_Key ITEM_PROTOTYPE{166};      // a swap prototype's stand-in
inline constexpr Ov_Slot_Key SAVE_OBJECT_METHOD{184};  // the object's Ov_Save_Object_Method
inline constexpr Ov_Slot_Key SLOTS_TO_SAVE{185};       // a prototype's value list of slot keys

// The slot key an item of a list of keys (SLOTS_TO_SAVE) names: an int, a long or a
// slot-key value within the key range. False for anything else.
bool Ov_Listed_Slot_Key(const Ov_Value& item, Ov_Slot_Key& key);

// Whether the object holds a save method the object saver can call: a valid
// Ov_Save_Object_Method in its SAVE_OBJECT_METHOD slot. Never ends the program.
bool Ov_Has_Save_Method(const Ov_Object& object);

// The object saver ("save_object", for the object tag): calls the object's save method.
// An object without one ends the program ("... does not have a save method in its
// Ov_SAVE_OBJECT_METHOD slot").
extern const Ov_Save_Method save_object_method;

// The standard save methods, for objects' SAVE_OBJECT_METHOD slots. Either ends the
// program when neither the object nor its prototype is registered with the context.
extern const Ov_Save_Object_Method Ov_Standard_Save_Object;
extern const Ov_Save_Object_Method Ov_Standard_Save_Group;

// Their loaders, registered under "Ov_STANDARD_SAVE" and "Ov_STANDARD_SAVE_GROUP".
extern const Ov_Load_Method Ov_Standard_Load_Object;
extern const Ov_Load_Method Ov_Standard_Load_Group;

// The lines of the group form under another type name, for a program's record that writes
// fields of its own after them; its loader reads the lines with Ov_Standard_Load_Group and
// then its own fields.
void Ov_Save_Standard_Group_As(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& group,
                               const char* type_name);

// Why the object's slot of the key may not hold the value a document gives it: "the slot
// <name> of <object> can't hold <value>: <why>" when the slot's type check (or enumeration)
// refuses the value, else the empty text. Never ends the program.
std::string Ov_Why_Slot_Refuses(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);

// Sets the slot of a loaded object to a value read from the document, as the standard
// loader does for each listed slot: a value that Ov_Why_Slot_Refuses names would end the
// program where it is stored or read, so it fails the document instead ("** Document
// refused: " and the reason) and the slot is left as it was. For the program's own records, which set slots of their
// own choosing.
bool Ov_Set_Loaded_Slot(std::istream& stream, Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);

// Prototypes whose instances hold ordinary values in GRAPHICAL_PARTS and FLIP_BOOK_PARTS
// (a description of objects, say, not a group's list of parts): documents may set those two
// slots on instances of them, which the loader otherwise refuses. None at start; the program
// opens its own prototypes when it makes them, and closes them again when it destroys them.
void Ov_Open_Parts_Slots_For_Documents(const Ov_Object& prototype);
void Ov_Close_Parts_Slots_For_Documents(const Ov_Object& prototype);

// The prototype of swap prototypes; null until Ov_Make_Load_Object_Swap makes it.
extern Ov_Object Ov_Load_Object_Swap;

// Makes Ov_Load_Object_Swap, an instance of ROOT named "Ov_Load_Object_Swap" whose
// ITEM_PROTOTYPE is the null object, SLOTS_TO_SAVE an empty list and ITEM_METHOD no
// method; nothing when it exists. ROOT must exist.
void Ov_Make_Load_Object_Swap();
