#pragma once

// Ov_Flip_Book_Group: a group that shows one of its pages at a time. FLIP_BOOK_PARTS lists
// the pages (its graphical parts) in page order and VALUE is the index of the page shown;
// GRAPHICAL_PARTS, computed from the two, holds just that page. An index beyond the last
// page wraps around; a negative one shows the first page.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"

// Makes the prototype (an instance of Ov_Aggregate named "Ov_Flip_Book_Group") with its
// slots and demons and stores it in the global Ov_Flip_Book_Group.
void Ov_Make_Flip_Book_Group_Prototype();

// "flip_book_parts", the formula of GRAPHICAL_PARTS: a list of the page shown, empty
// without pages.
extern Ov_Formula flip_book_parts_formula;

// Create and copy demons: the aggregate's, then the new object's FLIP_BOOK_PARTS lists its
// own pages: the parts made from the pages of the original, in page order.
void Ov_Flip_Book_Create_Demon(const Ov_Object& object);
void Ov_Flip_Book_Copy_Demon(const Ov_Object& object);

// Owner-side part demon: a removed page leaves FLIP_BOOK_PARTS; an added graphical part
// becomes a page before the page VALUE names (counting one place past the last page, where
// it goes at the end; a negative VALUE puts it first).
void Ov_Flip_Book_Part_Demon(const Ov_Object& flip_book, const Ov_Object& removed_part, const Ov_Object& added_part);
