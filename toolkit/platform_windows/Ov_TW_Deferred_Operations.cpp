#include "platform_windows/Ov_TW_Deferred_Operations.h"

#include <algorithm>
#include <deque>

namespace {

struct Deferred_Operation {
    Ov_Deferred_Procedure* procedure;
    Ov_TW_Drawonable* surface;
    int a, b, c, d;
};

std::deque<Deferred_Operation>& Operations()
{
    static std::deque<Deferred_Operation> operations;
    return operations;
}

}  // namespace

void Ov_Defer_Operation(Ov_Deferred_Procedure* procedure, Ov_TW_Drawonable* surface, int a, int b, int c, int d)
{
    Operations().push_back(Deferred_Operation{procedure, surface, a, b, c, d});
}

bool Ov_Run_Deferred_Operations()
{
    std::deque<Deferred_Operation>& operations = Operations();
    bool any = !operations.empty();
    // Each record leaves the list before it runs: what it calls may append records, or
    // destroy a surface and so remove that surface's records, while the walk goes on.
    while (!operations.empty()) {
        Deferred_Operation operation = operations.front();
        operations.pop_front();
        operation.procedure(operation.surface, operation.a, operation.b, operation.c, operation.d);
    }
    return any;
}

void Ov_Remove_Deferred_Operations(Ov_TW_Drawonable* surface, Ov_Deferred_Procedure* procedure)
{
    std::erase_if(Operations(), [&](const Deferred_Operation& operation) {
        return operation.surface == surface && (!procedure || operation.procedure == procedure);
    });
}

int Ov_Deferred_Operation_Count()
{
    return int(Operations().size());
}
