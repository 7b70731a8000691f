/*
 * Applies a ternary raster operation to one row of pixels. Apply_Rop3 handles constant results and
 * plain copies directly, gives common operations a formula of their own through Run, and leaves
 * the rest to Run_Generic, which works from the truth table. The formulas are shortcuts for that
 * table, so each must give the same bits as its case value would there.
 */
#include "gdi/Raster_Op_internal.h"

#include <algorithm>
#include <cstring>

namespace gdi {

namespace {

// One loop per combination of pattern row / solid pattern and source / no source, so that
// each inner loop is branch-free and the compiler can vectorise it.
template <class Op>
void Run(Pixel* d, const Pixel* s, const Pixel* p, Pixel solid, int count, Op op)
{
    // A missing source reads as 0 and a missing pattern as solid. The mask is needed because
    // operations that invert would otherwise set the top byte.
    if (p && s)
        for (int i = 0; i < count; ++i)
            d[i] = op(p[i], s[i], d[i]) & Pixel_Mask;
    else if (p)
        for (int i = 0; i < count; ++i)
            d[i] = op(p[i], Pixel(0), d[i]) & Pixel_Mask;
    else if (s)
        for (int i = 0; i < count; ++i)
            d[i] = op(solid, s[i], d[i]) & Pixel_Mask;
    else
        for (int i = 0; i < count; ++i)
            d[i] = op(solid, Pixel(0), d[i]) & Pixel_Mask;
}

// Any of the 256 operations: the union of the minterms its table selects.
void Run_Generic(Rop3 rop, Pixel* d, const Pixel* s, const Pixel* p, Pixel solid, int count)
{
    // Bit i of rop stands for one combination of inputs: 4 for P, 2 for S, 1 for D. For 0x88, bits
    // 3 and 7 are set, giving (~P & S & D) | (P & S & D), which is S & D.
    Run(d, s, p, solid, count, [rop](Pixel pv, Pixel sv, Pixel dv) {
        Pixel result = 0;
        for (int i = 0; i < 8; ++i)
            if ((rop >> i) & 1)
                result |= ((i & 4) ? pv : ~pv) & ((i & 2) ? sv : ~sv) & ((i & 1) ? dv : ~dv);
        return result;
    });
}

}  // namespace

void Apply_Rop3(Rop3 rop, Pixel* d, const Pixel* s, const Pixel* p, Pixel solid, int count)
{
    // A negative count must not reach the memmove calls, where the cast to size_t would make it
    // huge.
    if (count <= 0)
        return;
    using P = Pixel;
    switch (rop) {
    case 0x00:
        Fill_Pixels(d, count, Pixel(0));
        return;
    case 0xFF:
        Fill_Pixels(d, count, White_Pixel);
        return;
    // The result is the destination itself, so nothing is written.
    case 0xAA:
        return;
    case 0xCC:
        // memmove allows the two rows to overlap; it copies unmasked, so the source's top bytes
        // must already be 0. Without a source the generic path runs with S as 0 and writes black.
        if (s) {
            std::memmove(d, s, std::size_t(count) * sizeof(Pixel));
            return;
        }
        break;
    case 0xF0:
        if (p)
            std::memmove(d, p, std::size_t(count) * sizeof(Pixel));
        else
            Fill_Pixels(d, count, solid & Pixel_Mask);
        return;
    case 0x0F:
        return Run(d, s, p, solid, count, [](P pv, P, P) { return ~pv; });
    case 0x33:
        return Run(d, s, p, solid, count, [](P, P sv, P) { return ~sv; });
    case 0x55:
        return Run(d, s, p, solid, count, [](P, P, P dv) { return ~dv; });
    case 0x5A:
        return Run(d, s, p, solid, count, [](P pv, P, P dv) { return pv ^ dv; });
    case 0x66:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return sv ^ dv; });
    case 0x88:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return sv & dv; });
    case 0xEE:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return sv | dv; });
    case 0x44:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return sv & ~dv; });
    case 0x22:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return dv & ~sv; });
    case 0x11:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return ~(sv | dv); });
    case 0xBB:
        return Run(d, s, p, solid, count, [](P, P sv, P dv) { return ~sv | dv; });
    case 0xC0:
        return Run(d, s, p, solid, count, [](P pv, P sv, P) { return pv & sv; });
    case 0xA0:
        return Run(d, s, p, solid, count, [](P pv, P, P dv) { return pv & dv; });
    case 0xFA:
        return Run(d, s, p, solid, count, [](P pv, P, P dv) { return pv | dv; });
    case 0x0A:
        return Run(d, s, p, solid, count, [](P pv, P, P dv) { return dv & ~pv; });
    case 0x50:
        return Run(d, s, p, solid, count, [](P pv, P, P dv) { return pv & ~dv; });
    case 0xAF:
        return Run(d, s, p, solid, count, [](P pv, P, P dv) { return dv | ~pv; });
    case 0xB8:
        // Selects bit by bit: D where S is 1, P where S is 0.
        return Run(d, s, p, solid, count, [](P pv, P sv, P dv) { return ((dv ^ pv) & sv) ^ pv; });
    case 0xE2:
        // The reverse choice: P where S is 1, D where S is 0.
        return Run(d, s, p, solid, count, [](P pv, P sv, P dv) { return ((pv ^ dv) & sv) ^ dv; });
    default:
        break;
    }
    Run_Generic(rop, d, s, p, solid, count);
}

}  // namespace gdi
