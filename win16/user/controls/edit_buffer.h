// The text, selection and line layout of an EDIT control, apart from its
// window: everything here is testable without a screen.
//
// Line breaks are stored as CR LF; a multi-line control may also wrap long
// lines at word boundaries (soft breaks, not stored). Positions are byte
// offsets into the text; the caret never stands inside a CR LF pair.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win16::controls {

// Width in pixels of a run of text in the control's font.
using MeasureText = std::function<int(std::string_view)>;

enum class Lines { Single, Multi };
enum class Extend { Move, Select };

struct EditLine {
    size_t start = 0; // first byte of the line
    size_t end = 0;   // one past its last visible character
    size_t next = 0;  // start of the following line (past CR LF or wrap)
};

class EditBuffer {
public:
    explicit EditBuffer(Lines lines = Lines::Single);

    // ---- text
    const std::string& text() const { return m_text; }
    // Replaces everything; the caret goes to the start. Cut at the limit.
    void setText(std::string_view text);
    // Replaces the selection with `text` (cut to fit the limit; a
    // single-line control keeps only the first line). Returns false when
    // nothing could be inserted and nothing was selected.
    bool replaceSelection(std::string_view text);
    size_t limit() const { return m_limit; }
    // 0 means the platform's default of 30000 bytes.
    void setLimit(size_t limit);
    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // ---- selection
    size_t caret() const { return m_caret; }
    size_t anchor() const { return m_anchor; }
    size_t selStart() const { return std::min(m_anchor, m_caret); }
    size_t selEnd() const { return std::max(m_anchor, m_caret); }
    bool hasSelection() const { return m_anchor != m_caret; }
    std::string selectedText() const;
    // Clamps both ends to the text and off the middle of a CR LF.
    void setSelection(size_t anchor, size_t caret);
    void selectAll() { setSelection(0, m_text.size()); }

    // ---- editing keys
    void backspace();
    void deleteForward();

    // ---- caret movement (Extend::Select keeps the anchor)
    void moveLeft(Extend extend);
    void moveRight(Extend extend);
    void moveWordLeft(Extend extend);
    void moveWordRight(Extend extend);
    void moveHome(Extend extend);
    void moveEnd(Extend extend);
    void moveTextStart(Extend extend);
    void moveTextEnd(Extend extend);
    // Moves by `count` lines (negative: up), keeping the caret's x.
    void moveLines(int count, Extend extend);

    // ---- layout
    // Breaks the text into lines, now and after every change; wrapWidth 0
    // breaks only at CR LF. Until called, each character is 1 pixel wide.
    void layout(MeasureText measure, int wrapWidth);
    const std::vector<EditLine>& lines() const { return m_lines; }
    size_t lineOf(size_t pos) const;
    // x of a position within its line, in pixels from the line's start.
    int xOf(size_t pos) const;
    // The position in `line` nearest to pixel x.
    size_t posAt(size_t line, int x) const;

private:
    void placeCaret(size_t pos, Extend extend);
    size_t clampPos(size_t pos) const;
    size_t prevPos(size_t pos) const;
    size_t nextPos(size_t pos) const;
    void eraseRange(size_t from, size_t to);
    void relayout();
    void layoutHardLine(size_t start, size_t end, size_t next);

    std::string m_text;
    Lines m_mode;
    size_t m_limit;
    size_t m_anchor = 0;
    size_t m_caret = 0;
    bool m_modified = false;
    std::vector<EditLine> m_lines;
    MeasureText m_measure;
    int m_wrapWidth = 0;
};

} // namespace win16::controls
