// The process entry of every Win16 program on the layer.
#include "launch.h"

#include "win16/winmain.h"

int main(int argc, char** argv)
{
    return win16::launch::runProgram(argc, argv, WinMain);
}
