// Argument parsing shared by the subcommands.
#pragma once

#include "tmftool.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tmftool {

struct ArgRules {
    size_t fileCount;
    bool takesGrid;
    std::vector<std::string> flags;
    std::string usage;
};

struct ParsedArgs {
    std::vector<std::string> files;
    std::vector<std::string> flags;
    std::optional<Grid> grid;

    bool has(const std::string& flag) const;
};

// Files in order, --grid CxR when the rules take it, the listed flags;
// anything else is reported and gives nothing.
std::optional<ParsedArgs> parseArgs(const std::vector<std::string>& args, const ArgRules& rules);

} // namespace tmftool
