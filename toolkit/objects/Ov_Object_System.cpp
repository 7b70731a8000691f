#include "objects/Ov_Object_System.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's version
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "objects/Ov_Object.h"

namespace {

// The C library's allocator gives freed memory back to the system once 128 KB lie free at
// the top of the heap, and serves each block of 128 KB or more (until it has freed one) from
// pages of its own: an editing step over 10,000 objects, or a document loaded after
// another was closed, which make and free such blocks for their records, then take the
// same pages from the system again each time, zeroed. The object system keeps what the
// program freed for the next step instead: blocks up to 32 MB come from the heap, and the
// heap gives back only what lies free beyond 128 MB. Set with the object system, so that
// everything that makes objects (the program, and the benchmarks of the object system
// alone) runs with it.
void Keep_Freed_Memory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

}  // namespace

const Ov_Object& Ov_Start_Object_System()
{
    if (!ROOT.Get_Data()) {
        Keep_Freed_Memory();
        ROOT = Ov_Object(Ov_Object_Data::New_Root());
    }
    return ROOT;
}
