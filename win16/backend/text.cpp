#include "text.h"

namespace win16::backend {
namespace {

// Length of the UTF-8 sequence led by `lead`; 0 for a byte that cannot lead.
size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

} // namespace

std::string utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = sequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            ++i;
            continue;
        }
        unsigned codePoint = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            wellFormed = wellFormed && (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (!wellFormed) {
            ++i;
            continue;
        }
        // An overlong form of an ASCII character is malformed, not that character.
        bool overlong = length > 1 && codePoint < 0x80;
        if (codePoint < 0x100 && !overlong)
            out += static_cast<char>(codePoint);
        i += length;
    }
    return out;
}

std::string latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    for (char c : latin1) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
    }
    return out;
}

std::string hostToLayerText(std::string_view utf8)
{
    std::string out;
    for (char c : utf8ToLatin1(utf8)) {
        if (c == '\n' && (out.empty() || out.back() != '\r'))
            out += '\r';
        out += c;
    }
    return out;
}

std::string layerToHostText(std::string_view latin1)
{
    std::string lf;
    for (size_t i = 0; i < latin1.size(); ++i) {
        bool crBeforeLf = latin1[i] == '\r' && i + 1 < latin1.size() && latin1[i + 1] == '\n';
        if (!crBeforeLf)
            lf += latin1[i];
    }
    return latin1ToUtf8(lf);
}

} // namespace win16::backend
