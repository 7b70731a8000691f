// Fuzz target: the bytes are a document of up to 16 items, taken through everything the
// program does with a document (test_support/Document_Round_Trip.h): loaded through a
// context holding the basic savers and loaders, the standard styles and prototypes of
// shapes, texts and groups as a program registers them; whatever loaded is shown in a
// window on the headless display, moved and resized, saved, loaded back and destroyed.
// Whatever the bytes, nothing may end the program, a failed item may not take what loaded
// before it, what was saved must load back and save again alike, and no object may be left
// behind.

#include <winapi_testing.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Document_Round_Trip.h"
#include "graphics/Ov_Initialize.h"
#include "objects/Ov_Fatal_Error.h"

namespace {

ov_test::Document_Round_Trip& The_Round_Trip()
{
    static ov_test::Document_Round_Trip* trip = [] {
        // A fatal error is a finding: it must stop the fuzzer with the input saved.
        Ov_Error_Hook = [] { __builtin_trap(); };
        Winapi_Use_Headless_Back_End();
        Winapi_Set_Profile_File("/nonexistent/win.ini");
        Ov_Initialize();
        return new ov_test::Document_Round_Trip();
    }();
    return *trip;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ov_test::Document_Round_Trip::Findings found =
        The_Round_Trip().Run(std::string(reinterpret_cast<const char*>(data), size));
    if (!found.earlier_items_kept || !found.reloaded || !found.saved_again_alike || found.objects_left_behind != 0)
        __builtin_trap();
    return 0;
}
