// The list of generated files: block sheet and mask, icon, logos and the
// block list document.
#include "artset.h"

#include "logos.h"
#include "sheet.h"

namespace artgen {

std::vector<ArtFile> generateAll()
{
    const SheetImages sheet = buildSheet(blockTable());
    const IconImages icon = programIcon();
    const std::string md = blockTableMarkdown(blockTable());
    return {
        {"res/blocks.bmp", encodeBmp4(sheet.sheet)},
        {"res/blockmask.bmp", encodeBmp1(sheet.mask)},
        {"res/tilewright.ico", encodeIcon(icon.colour, icon.transparent)},
        {"res/exitlogo.bmp", encodeBmp4(exitLogo())},
        {"res/aboutlogo.bmp", encodeBmp4(aboutLogo())},
        {"docs/blocks.md", Bytes(md.begin(), md.end())},
    };
}

} // namespace artgen
