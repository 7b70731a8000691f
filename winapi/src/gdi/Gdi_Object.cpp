#include "gdi/Gdi_Object_internal.h"

#include <cstdint>
#include <utility>

namespace gdi {

namespace {

// The live objects by handle: an open-addressing table with linear probing, since every
// call looks its handle up and the toolkit makes and deletes a context around each of its
// drawing operations. Its slots hold the objects (owned) or null; a removal shifts the
// entries behind it back, so that no lookup meets a gap before its entry. At most half of
// the slots are used.
class Object_Table {
public:
    Gdi_Object* Find(const void* handle) const
    {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = Home(handle);; i = Next(i)) {
            Gdi_Object* object = slots_[i].get();
            if (!object || object->Handle() == handle)
                return object;
        }
    }

    void Insert(std::unique_ptr<Gdi_Object> object)
    {
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        std::size_t i = Home(object->Handle());
        while (slots_[i] && slots_[i]->Handle() != object->Handle())
            i = Next(i);
        if (!slots_[i])
            ++count_;
        slots_[i] = std::move(object);
    }

    // Takes the object out of the table and hands it over; null when it is not there.
    std::unique_ptr<Gdi_Object> Remove(const void* handle)
    {
        if (slots_.empty())
            return nullptr;
        std::size_t hole = Home(handle);
        while (slots_[hole] && slots_[hole]->Handle() != handle)
            hole = Next(hole);
        if (!slots_[hole])
            return nullptr;
        std::unique_ptr<Gdi_Object> removed = std::move(slots_[hole]);
        --count_;
        // Entries after the hole whose home lies at or before it (cyclically) move into it.
        for (std::size_t i = Next(hole); slots_[i]; i = Next(i)) {
            std::size_t home = Home(slots_[i]->Handle());
            bool between = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
            if (!between) {
                slots_[hole] = std::move(slots_[i]);
                hole = i;
            }
        }
        return removed;
    }

private:
    std::size_t Home(const void* handle) const
    {
        auto bits = reinterpret_cast<std::uintptr_t>(handle);
        return std::size_t((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (slots_.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void Grow()
    {
        std::vector<std::unique_ptr<Gdi_Object>> old = std::move(slots_);
        slots_ = std::vector<std::unique_ptr<Gdi_Object>>(old.empty() ? 64 : old.size() * 2);
        count_ = 0;
        for (auto& object : old)
            if (object)
                Insert(std::move(object));
    }

    std::vector<std::unique_ptr<Gdi_Object>> slots_;  // a power of two of them
    std::size_t count_ = 0;
};

// Made on first use, so that no static constructor depends on another's order.
Object_Table& Live_Objects()
{
    static Object_Table* table = new Object_Table;
    return *table;
}

void Free(Gdi_Object* object)
{
    // Destroyed after the entry is gone: a context's destructor lets go of its objects,
    // which may free further entries of the same table.
    std::unique_ptr<Gdi_Object> doomed = Live_Objects().Remove(object->Handle());
}

}  // namespace

void Adopt_Object(const void* handle, std::unique_ptr<Gdi_Object> object)
{
    object->handle_ = handle;
    Live_Objects().Insert(std::move(object));
}

Gdi_Object* Find_Object(const void* handle)
{
    if (!handle)
        return nullptr;
    Gdi_Object* found = Live_Objects().Find(handle);
    if (!found || found->Is_Delete_Pending())
        return nullptr;
    return found;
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
