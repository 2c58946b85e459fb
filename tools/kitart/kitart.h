// Artwork of the kit gallery: the kit's pointer (cursor 3001), its fallback
// picture (bitmap 1000), the tab pieces (3002 to 3007), the check and radio
// glyph strips (3008, 3009) and the gallery buttons' own pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kitart {

struct KitArtFile {
    std::string name; // file name under samples/kitgallery/res/
    std::vector<std::uint8_t> bytes;
};

// Every file, drawn afresh, in a fixed order.
std::vector<KitArtFile> drawKitArt();

} // namespace kitart
