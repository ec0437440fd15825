// A fixed-size array indexed with plain ints, as rows, columns, colours and slots are
// everywhere in the program. The index must lie inside, as for std::array (checked where
// the library's assertions are on); everything else is std::array's.
#pragma once

#include <array>
#include <cstddef>

namespace zeka {

template <typename T, std::size_t N>
struct Array : std::array<T, N> {
    using std::array<T, N>::operator[];
    constexpr T& operator[](int index) {
        return std::array<T, N>::operator[](static_cast<std::size_t>(index));
    }
    constexpr const T& operator[](int index) const {
        return std::array<T, N>::operator[](static_cast<std::size_t>(index));
    }
};

}  // namespace zeka
