// Writing the compiled resources as a C++ source and the depfile.
#pragma once

#include "resource.h"

#include <string>
#include <vector>

namespace rc {

// The C++ source that defines win16::res::moduleTable() over `resources`.
std::string generateSource(const std::vector<Resource>& resources, const std::string& scriptName);
// A Makefile-style rule: `output` depends on every file in `inputs`.
std::string generateDepfile(const std::string& output, const std::vector<std::string>& inputs);
// Writes `text` to `path` through a temporary file, so a failed run never
// leaves half a file; false on failure.
bool writeFileAtomically(const std::string& path, const std::string& text);

} // namespace rc
