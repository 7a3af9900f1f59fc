#pragma once

#include <ostream>
#include <string>

// Names each row of a parameterised test after its `name` field, so a failure says which case
// broke.
inline constexpr auto CaseName = [](const auto& row) { return std::string(row.param.name); };

namespace testcases {
// Prints a row as its name; bring it in with `using testcases::PrintTo;` beside the row type.
template <class Row>
requires requires(const Row& row) {
    row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}
} // namespace testcases
