// Starting a Win16 program: the layer's options, a backend, the screen,
// then WinMain with the program's command line.
#pragma once

#include "win16/types.h"

namespace win16::launch {

using WinMainFunction = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

// What main() does; returns the process's exit code: WinMain's result, 2
// for bad options or a bad script, 1 for no display or a failed script.
int runProgram(int argc, char** argv, WinMainFunction winMain);

} // namespace win16::launch
