#pragma once

// The toolkit's start and stop, as the program's main function calls them: Ov_Initialize
// first, before anything else of the toolkit is used; Ov_Cleanup once the main loop has
// returned. Each runs once per process: the names registered at the start cannot be
// registered again.

// Runs the module initializers in their order ("Zel", "Quen", then the modules above the
// graphics layer that the program links), then the demons they queued. (The object
// system's start, at "Zel" or before, sets the C library's allocator to keep the memory
// the program frees for its next use.)
void Ov_Initialize();

// Takes the toolkit down: the demon queue stops for good, destroyed objects report only
// the areas they leave, the slot hook is removed, the graphics prototypes are destroyed
// (and every instance with them, windows and their surfaces included), the modules'
// cleanups run in reverse order, and ROOT is destroyed last.
void Ov_Cleanup();
