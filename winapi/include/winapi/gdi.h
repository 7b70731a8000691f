#pragma once

// Declarations join here as the stand-in implements them.
