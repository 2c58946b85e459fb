// The MDI client window class ("MDICLIENT"), registered with the system
// classes.
#pragma once

namespace win16::mdi {

void registerMdiClientClass();

} // namespace win16::mdi
