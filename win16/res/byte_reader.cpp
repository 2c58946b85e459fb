#include "win16/res/byte_reader.h"

namespace win16::res {

bool ByteReader::has(size_t count)
{
    if (m_ok && m_bytes.size() - m_offset >= count)
        return true;
    m_ok = false;
    return false;
}

BYTE ByteReader::byte()
{
    if (!has(1))
        return 0;
    return m_bytes[m_offset++];
}

WORD ByteReader::word()
{
    if (!has(2))
        return 0;
    WORD value = static_cast<WORD>(m_bytes[m_offset] | (m_bytes[m_offset + 1] << 8));
    m_offset += 2;
    return value;
}

DWORD ByteReader::dword()
{
    DWORD low = word();
    DWORD high = word();
    return low | (high << 16);
}

std::string ByteReader::string()
{
    std::string text;
    while (m_ok) {
        BYTE c = byte();
        if (!m_ok || c == 0)
            break;
        text.push_back(static_cast<char>(c));
    }
    return text;
}

BYTE ByteReader::peek() const
{
    return m_ok && m_offset < m_bytes.size() ? m_bytes[m_offset] : 0;
}

std::span<const uint8_t> ByteReader::take(size_t count)
{
    if (!has(count))
        return {};
    auto part = m_bytes.subspan(m_offset, count);
    m_offset += count;
    return part;
}

void ByteReader::seek(size_t offset)
{
    if (offset > m_bytes.size())
        m_ok = false;
    else
        m_offset = offset;
}

} // namespace win16::res
