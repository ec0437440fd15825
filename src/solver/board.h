// A set of the 128 cells of the play field as two 64-bit words: bit (column * 16 + row),
// columns 0..3 in the low word, 4..7 in the high word. It behaves as one 128-bit unsigned
// number under the operations the bit-board model uses, on any target with 64-bit
// integers (32-bit ones included).
#pragma once

#include <bit>
#include <cstdint>

namespace zeka::solver {

struct Board {
    std::uint64_t Lo = 0;
    std::uint64_t Hi = 0;

    constexpr Board() = default;
    // From a number below 2^64 (0 and 1 in practice), as an integer literal converts.
    constexpr Board(std::uint64_t low) : Lo(low) {}  // NOLINT: implicit, as for a number
    constexpr Board(std::uint64_t low, std::uint64_t high) : Lo(low), Hi(high) {}

    constexpr explicit operator bool() const { return (Lo | Hi) != 0; }
    constexpr bool operator==(const Board&) const = default;

    constexpr Board operator~() const { return Board{~Lo, ~Hi}; }
    constexpr Board operator|(const Board& o) const { return Board{Lo | o.Lo, Hi | o.Hi}; }
    constexpr Board operator&(const Board& o) const { return Board{Lo & o.Lo, Hi & o.Hi}; }
    constexpr Board operator^(const Board& o) const { return Board{Lo ^ o.Lo, Hi ^ o.Hi}; }
    constexpr Board& operator|=(const Board& o) { return *this = *this | o; }
    constexpr Board& operator&=(const Board& o) { return *this = *this & o; }
    constexpr Board& operator^=(const Board& o) { return *this = *this ^ o; }

    constexpr Board operator<<(int n) const {
        if (n == 0)
            return *this;
        if (n >= 64)
            return Board{0, Lo << (n - 64)};
        return Board{Lo << n, (Hi << n) | (Lo >> (64 - n))};
    }
    constexpr Board operator>>(int n) const {
        if (n == 0)
            return *this;
        if (n >= 64)
            return Board{Hi >> (n - 64), 0};
        return Board{(Lo >> n) | (Hi << (64 - n)), Hi >> n};
    }
    // Two's complement negation, for the lowest set bit.
    constexpr Board Negated() const {
        const std::uint64_t lo = ~Lo + 1;
        return Board{lo, ~Hi + (lo == 0 ? 1 : 0)};
    }
};

// Counted in registers: without a processor-specific build, std::popcount calls a library
// routine. ByteCounts64: the set bits of each byte of x, in that byte.
inline constexpr std::uint64_t ByteCounts64(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    return (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
}
inline constexpr int PopCount64(std::uint64_t x) {
    return static_cast<int>((ByteCounts64(x) * 0x0101010101010101ULL) >> 56);
}
inline constexpr int PopCount(const Board& board) {
    return PopCount64(board.Lo) + PopCount64(board.Hi);
}
inline constexpr Board LowestBit(const Board& board) {
    return board.Lo != 0 ? Board{board.Lo & (~board.Lo + 1), 0}
                         : Board{0, board.Hi & (~board.Hi + 1)};
}
// The index of the lowest set bit; the board must not be empty.
inline int LowestIndex(const Board& board) {
    return board.Lo != 0 ? std::countr_zero(board.Lo) : 64 + std::countr_zero(board.Hi);
}
// The 16 bits of one column.
inline constexpr unsigned Lane(const Board& board, int column) {
    const std::uint64_t word = column < 4 ? board.Lo : board.Hi;
    return static_cast<unsigned>(word >> ((column & 3) * 16)) & 0xffffu;
}
// The cells of `board` in each column, all columns at once: ColumnCount reads one.
inline constexpr Board ColumnCounts(const Board& board) {
    const auto lanes = [](std::uint64_t word) {
        const std::uint64_t bytes = ByteCounts64(word);
        return (bytes + (bytes >> 8)) & 0x00ff00ff00ff00ffULL;
    };
    return Board{lanes(board.Lo), lanes(board.Hi)};
}
inline constexpr int ColumnCount(const Board& counts, int column) {
    return static_cast<int>(Lane(counts, column) & 0xffu);
}
inline constexpr Board LaneBoard(unsigned lane, int column) {
    const std::uint64_t bits = static_cast<std::uint64_t>(lane & 0xffffu) << ((column & 3) * 16);
    return column < 4 ? Board{bits, 0} : Board{0, bits};
}

}  // namespace zeka::solver
