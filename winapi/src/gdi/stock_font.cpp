// The stock fonts belong to the text engine; until it provides them a context starts with
// no font selected and GetStockObject answers NULL for the font indices.

#include "gdi/Gdi_Object_internal.h"

namespace gdi {

Gdi_Object* Stock_Font(int)
{
    return nullptr;
}

}  // namespace gdi
