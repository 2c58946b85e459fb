// SDL keys and modifiers to the seam's virtual keys and Modifier bits.
#pragma once

#include <SDL.h>

namespace win16::backend {

// The Win16 virtual key of an SDL key; 0 for keys Win16 has no code for.
// Letters follow the keyboard layout (the key's symbol), digits and
// punctuation the key's place, the keypad the Num Lock state in `keysym.mod`.
int virtualKeyFor(const SDL_Keysym& keysym);

// Modifier bits of SDL's modifier state.
unsigned modifiersFor(Uint16 sdlModifiers);

} // namespace win16::backend
