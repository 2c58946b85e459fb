# Writes OUTPUT, a C++ source holding the bytes of each file in FILES
# (a ;-list) for embeddedFontFiles(). Run with cmake -P at build time.
set(body "")
set(list "")
set(index 0)
foreach(file ${FILES})
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const uint8_t file${index}[] = {${bytes}};\n")
  string(APPEND list "    file${index},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from win16/fonts by embed_fonts.cmake; do not edit.
#include <cstdint>
#include <span>

namespace win16::gdi {
namespace {
${body}
const std::span<const uint8_t> files[] = {
${list}};
} // namespace

std::span<const std::span<const uint8_t>> embeddedFontFiles()
{
    return files;
}

} // namespace win16::gdi
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
