// Where a token came from, and the one error the compiler stops at.
#pragma once

#include <stdexcept>
#include <string>

namespace rc {

struct Location {
    std::string file;
    int line = 0;
};

// Thrown at the first fault in a script; main prints "file:line: error: ..."
// and exits with a non-zero status.
class RcError : public std::runtime_error {
public:
    RcError(Location where, const std::string& message)
        : std::runtime_error(message), m_where(std::move(where))
    {
    }
    const Location& where() const { return m_where; }
    std::string describe() const;

private:
    Location m_where;
};

} // namespace rc
