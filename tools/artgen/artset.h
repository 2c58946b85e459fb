// Every file the generator writes, as bytes, with its path below the
// source tree's root.
#pragma once

#include "bmpfile.h"

#include <string>
#include <vector>

namespace artgen {

struct ArtFile {
    std::string path;
    Bytes bytes;
};

std::vector<ArtFile> generateAll();

} // namespace artgen
