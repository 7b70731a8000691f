#include "gdi/Gdi_Object_internal.h"

#include <unordered_map>

namespace gdi {

namespace {

using Object_Table = std::unordered_map<const void*, std::unique_ptr<Gdi_Object>>;

// Made on first use, so that no static constructor depends on another's order.
Object_Table& Live_Objects()
{
    static Object_Table* table = new Object_Table;
    return *table;
}

void Free(Gdi_Object* object)
{
    auto& table = Live_Objects();
    auto found = table.find(object->Handle());
    if (found == table.end())
        return;
    // Destroyed after the entry is gone: a context's destructor lets go of its objects,
    // which may free further entries of the same table.
    std::unique_ptr<Gdi_Object> doomed = std::move(found->second);
    table.erase(found);
}

}  // namespace

void Adopt_Object(const void* handle, std::unique_ptr<Gdi_Object> object)
{
    object->handle_ = handle;
    Live_Objects()[handle] = std::move(object);
}

Gdi_Object* Find_Object(const void* handle)
{
    if (!handle)
        return nullptr;
    auto& table = Live_Objects();
    auto found = table.find(handle);
    if (found == table.end() || found->second->Is_Delete_Pending())
        return nullptr;
    return found->second.get();
}

void Note_Selected(Gdi_Object* object)
{
    if (object)
        ++object->selections_;
}

void Note_Deselected(Gdi_Object* object)
{
    if (!object)
        return;
    if (--object->selections_ == 0 && object->delete_pending_)
        Free(object);
}

bool Delete_Object(Gdi_Object* object)
{
    if (!object)
        return false;
    if (object->stock_)
        return true;
    if (object->selections_ > 0) {
        object->delete_pending_ = true;
        return true;
    }
    Free(object);
    return true;
}

}  // namespace gdi

int gdi::Gdi_Object::Describe(int, void*) const
{
    return 0;
}
