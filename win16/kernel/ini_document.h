// An INI file as lines of text, read and edited without disturbing the
// lines an edit does not touch (comments, spacing, line ends).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16::kernel {

class IniDocument {
public:
    explicit IniDocument(std::string_view bytes);

    // Names compare without regard to case; the first key of that name in
    // any section of that name wins.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::string> sections() const;

    // Sets the key, adding the section and the key when missing; names and
    // values are trimmed. False (nothing changed) when a name or value
    // could not be written back as one line.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    std::string bytes() const;

private:
    struct Line {
        std::string text;   // without the line end
        std::string ending; // "\r\n", "\n" or "" for a last line without one
    };

    std::string newline() const;
    std::optional<size_t> findKeyLine(std::string_view section, std::string_view key) const;
    std::optional<size_t> endOfSection(std::string_view section) const;
    void insertLine(size_t at, std::string text);

    std::vector<Line> m_lines;
};

// Whether a section name, key or value can be stored in an INI line.
bool isStorableName(std::string_view name);
bool isStorableValue(std::string_view value);
std::string_view trimBlanks(std::string_view text);

} // namespace win16::kernel
