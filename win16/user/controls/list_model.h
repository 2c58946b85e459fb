// The items, selection and scroll position of a LISTBOX (also the list of a
// COMBOBOX), apart from its window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win16::controls {

enum class Order { AsAdded, Sorted };

class ListModel {
public:
    static constexpr int kNone = -1;

    explicit ListModel(Order order = Order::AsAdded) : m_order(order) {}

    int count() const { return static_cast<int>(m_items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }

    // Adds in sorted place (case-insensitive) or at the end; the index.
    int add(std::string_view text);
    // At `index`, or at the end for -1; kNone for an index past the end.
    int insert(int index, std::string_view text);
    // The count left, or kNone for a bad index.
    int remove(int index);
    void clear();

    const std::string& text(int index) const { return m_items[index].text; }
    uint32_t data(int index) const { return m_items[index].data; }
    void setData(int index, uint32_t data) { m_items[index].data = data; }

    // First item after `after` (-1: from the top) whose text starts with
    // `prefix` without regard to case, wrapping round; kNone when none.
    int findPrefix(int after, std::string_view prefix) const;
    // First item after `after` whose text starts with the letter `c`.
    int findInitial(int after, char c) const;

    int selection() const { return m_selection; }
    // kNone clears; a bad index clears too and returns false.
    bool select(int index);

    int top() const { return m_top; }
    // Keeps `top` within 0 .. count - visible.
    void setTop(int top, int visible);
    // Scrolls the least amount that shows `index` among `visible` rows.
    void reveal(int index, int visible);

private:
    struct Item {
        std::string text;
        uint32_t data = 0;
    };

    Order m_order;
    std::vector<Item> m_items;
    int m_selection = kNone;
    int m_top = 0;
};

// Compares as the layer's lstrcmpi does: ANSI letters without regard to case.
int compareNoCase(std::string_view a, std::string_view b);

} // namespace win16::controls
