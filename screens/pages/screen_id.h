#pragma once

// The names by which the pages know each other.

#include <cstddef>

namespace screens {

enum class ScreenId { Form1, Form2, Form3, Form4, Form5, Form6, Form7 };

inline constexpr std::size_t ScreenCount = 7;

/// The position of `id` in the page list.
constexpr std::size_t indexOf(ScreenId id) {
    return static_cast<std::size_t>(id);
}

} // namespace screens
