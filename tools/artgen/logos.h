// The program's emblem (a red tank on a teal pipe above a grey girder) as
// the 32 x 32 icon, the exit-screen logo and the About logo.
#pragma once

#include "bmpfile.h"

namespace artgen {

struct IconImages {
    IndexedImage colour;      // black where transparent
    IndexedImage transparent; // 1 where the desktop shows
};

IconImages programIcon();
IndexedImage exitLogo();  // 178 x 178, on black
IndexedImage aboutLogo(); // 112 x 62, on light grey

} // namespace artgen
