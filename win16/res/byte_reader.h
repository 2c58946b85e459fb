// Bounds-checked little-endian reading of resource bytes: a failed read
// marks the reader bad and returns 0, so a parser checks once at the end.
#pragma once

#include "win16/types.h"

#include <cstdint>
#include <span>
#include <string>

namespace win16::res {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    size_t offset() const { return m_offset; }
    size_t remaining() const { return m_ok ? m_bytes.size() - m_offset : 0; }
    bool atEnd() const { return remaining() == 0; }

    BYTE byte();
    WORD word();
    DWORD dword();
    int16_t shortValue() { return static_cast<int16_t>(word()); }
    // A NUL-terminated string; without its terminator the reader goes bad.
    std::string string();
    // The next byte without taking it (0 at the end).
    BYTE peek() const;
    std::span<const uint8_t> take(size_t count);
    void seek(size_t offset);

private:
    bool has(size_t count);

    std::span<const uint8_t> m_bytes;
    size_t m_offset = 0;
    bool m_ok = true;
};

} // namespace win16::res
