// Cursors and icons.

#include "user/Cursor_internal.h"

#include "user/Back_End_internal.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace user {

namespace {

// Keeps the cursors and icons behind the handles given to the program, in one table under one
// mutex. CreateCursor adds objects built from two bit planes, while LoadCursorA and LoadIconA
// share system entries made on first request. A handle is the address of its object, so it is
// checked by comparing addresses. SetCursor records the shown cursor and tells the back end of
// changes. Destroying and resetting take objects out of the table under the lock and free them
// only after the back end has been told.
constexpr int max_cursor_side = 256;

struct Cursor_Table {
    std::mutex mutex;
    // The key is the address of the object the entry owns, so a handle can be looked up without
    // being dereferenced.
    std::map<const HICON__*, std::unique_ptr<HICON__>> made;
    // Keyed by system id, with icons at their id plus 0x100. DestroyCursor and Reset_Cursors leave
    // these entries in place.
    std::map<WORD, std::unique_ptr<HICON__>> shared;
    HCURSOR shown = nullptr;
};

Cursor_Table& Cursors()
{
    static auto* table = new Cursor_Table;  // kept to the end of the process
    return *table;
}

HICON__* Shared(WORD id)
{
    Cursor_Table& table = Cursors();
    std::lock_guard lock(table.mutex);
    // Indexing inserts an empty slot on the first request for an id; later requests find it filled
    // and get the same handle.
    std::unique_ptr<HICON__>& entry = table.shared[id];
    if (!entry) {
        entry = std::make_unique<HICON__>();
        entry->shared = true;
        entry->system_id = id;
        entry->width = entry->height = GetSystemMetrics(SM_CXCURSOR);
    }
    // The pointer stays good after the lock is released: the map may grow, but the object it
    // points to does not move.
    return entry.get();
}

}  // namespace

HICON__* Find_Cursor(HCURSOR handle)
{
    if (!handle)
        return nullptr;
    Cursor_Table& table = Cursors();
    std::lock_guard lock(table.mutex);
    if (table.made.count(handle))
        return handle;
    // This map is keyed by id, not by address, so finding a handle takes a scan.
    for (const auto& entry : table.shared) {
        if (entry.second.get() == handle)
            return handle;
    }
    return nullptr;
}

void Reset_Cursors()
{
    Cursor_Table& table = Cursors();
    // Declared outside the locked scope so that the objects live until the function returns, after
    // Forget_Cursor has seen them.
    std::map<const HICON__*, std::unique_ptr<HICON__>> made;
    {
        std::lock_guard lock(table.mutex);
        made.swap(table.made);
        table.shown = nullptr;
    }
    // Without a chosen back end there is nobody to tell, and the objects are simply freed.
    if (Back_End* back_end = Chosen_Back_End()) {
        back_end->Show_Cursor(nullptr);
        for (auto& entry : made)
            back_end->Forget_Cursor(*entry.second);
    }
}

}  // namespace user

HCURSOR CreateCursor(HINSTANCE, int hot_x, int hot_y, int width, int height, const void* and_plane,
                     const void* xor_plane)
{
    if (width <= 0 || height <= 0 || width > user::max_cursor_side || height > user::max_cursor_side ||
        !and_plane || !xor_plane) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto cursor = std::make_unique<HICON__>();
    cursor->width = width;
    cursor->height = height;
    // The hot spot is forced inside the image: with a width of 32, a hot_x of 40 becomes 31 and -5
    // becomes 0. The check above guarantees a width and height of at least 1, which clamp needs
    // for a valid range.
    cursor->hot_spot = POINT{std::clamp(hot_x, 0, width - 1), std::clamp(hot_y, 0, height - 1)};
    // Both planes must hold at least this many bytes. They are copied, so the caller may free its
    // buffers afterwards.
    const std::size_t bytes = cursor->Row_Bytes() * std::size_t(height);
    const auto* and_bytes = static_cast<const std::uint8_t*>(and_plane);
    const auto* xor_bytes = static_cast<const std::uint8_t*>(xor_plane);
    cursor->and_plane.assign(and_bytes, and_bytes + bytes);
    cursor->xor_plane.assign(xor_bytes, xor_bytes + bytes);
    // Taken before the move below, which leaves the unique_ptr empty.
    HICON__* made = cursor.get();
    user::Cursor_Table& table = user::Cursors();
    std::lock_guard lock(table.mutex);
    table.made.emplace(made, std::move(cursor));
    return made;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    // Only the system's cursors: the program has no cursor resources.
    if (instance || !IS_INTRESOURCE(name))
        return nullptr;
    switch (WORD(ULONG_PTR(name))) {
    case 32512:  // IDC_ARROW
    case 32513:  // IDC_IBEAM
    case 32514:  // IDC_WAIT
    case 32515:  // IDC_CROSS
    case 32646:  // IDC_SIZEALL
    case 32648:  // IDC_NO
    case 32649:  // IDC_HAND
        return user::Shared(WORD(ULONG_PTR(name)));
    default:
        return nullptr;
    }
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name)
{
    if (instance || !IS_INTRESOURCE(name))
        return nullptr;
    const WORD id = WORD(ULONG_PTR(name));
    // The accepted ids 32512 to 32517 become 32768 to 32773, above the highest cursor id accepted
    // by LoadCursorA, 32649.
    if (id < 32512 || id > 32517)
        return nullptr;
    // Icons and cursors share ids; keep icons apart from cursors.
    return user::Shared(WORD(id + 0x100));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    // An unknown handle changes nothing and the present cursor is returned. Null is accepted and
    // means no cursor.
    if (cursor && !user::Find_Cursor(cursor))
        return GetCursor();
    HCURSOR before;
    {
        user::Cursor_Table& table = user::Cursors();
        std::lock_guard lock(table.mutex);
        before = table.shown;
        table.shown = cursor;
    }
    // The back end is called after the lock is released, and only when the cursor really changed.
    if (before != cursor)
        user::Current_Back_End().Show_Cursor(cursor);
    return before;
}

HCURSOR GetCursor()
{
    user::Cursor_Table& table = user::Cursors();
    std::lock_guard lock(table.mutex);
    return table.shown;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    user::Cursor_Table& table = user::Cursors();
    // Keeps the object alive past the locked scope, so that Forget_Cursor still gets a valid one;
    // it is freed on return.
    std::unique_ptr<HICON__> gone;
    bool was_shown = false;
    {
        std::lock_guard lock(table.mutex);
        auto found = table.made.find(cursor);
        if (found == table.made.end()) {
            for (const auto& entry : table.shared) {
                if (entry.second.get() == cursor)
                    return TRUE;  // shared cursors stay
            }
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Moved out before the erase, which would otherwise destroy the object at once.
        gone = std::move(found->second);
        table.made.erase(found);
        if (table.shown == cursor) {
            table.shown = nullptr;
            was_shown = true;
        }
    }
    if (user::Back_End* back_end = user::Chosen_Back_End()) {
        if (was_shown)
            back_end->Show_Cursor(nullptr);
        back_end->Forget_Cursor(*gone);
    }
    return TRUE;
}
