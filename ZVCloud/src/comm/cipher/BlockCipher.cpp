#include "comm/cipher/BlockCipher.h"

#include <QtEndian>

#include <algorithm>

namespace zv {
namespace {

using Bits = std::uint64_t;

/// Entry i names the input bit, counted from 1, that becomes output bit i.
template <std::size_t N>
using Selection = std::array<std::uint8_t, N>;

// clang-format off
constexpr Selection<64> kInitial = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6,  64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1,  59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

constexpr Selection<48> kExpansion = {
    32,  1,  2,  3,  4,  5,   4,  5,  6,  7,  8,  9,   8,  9, 10, 11, 12, 13,  12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21,  20, 21, 22, 23, 24, 25,  24, 25, 26, 27, 28, 29,  28, 29, 30, 31, 32, 28};

constexpr Selection<32> kRoundPermutation = {
    16, 7, 20, 21, 29, 12, 28, 17,   1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9,  19, 13, 30,  6, 22, 11,  4, 25};

constexpr Selection<56> kKeyChoice = {
    57, 49, 41, 33, 25, 17,  9,   1, 58, 50, 42, 34, 26, 18,  10,  2, 59, 51, 43, 35, 27,  19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,   7, 62, 54, 46, 38, 30, 22,  14,  6, 61, 53, 45, 37, 29,  21, 13, 5, 28, 20, 12,  4};

constexpr Selection<48> kRoundKeyChoice = {
    14, 17, 11, 24,  1,  5,   3, 28, 15,  6, 21, 10,  23, 19, 12,  4, 26,  8,  16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,  30, 40, 51, 45, 33, 48,  44, 49, 39, 56, 34, 53,  46, 42, 50, 36, 29, 32};

constexpr std::array<int, 16> kKeyTurns = {1, 1, 2, 2, 2, 2, 2, 2, 0, 3, 2, 2, 2, 2, 2, 1};

constexpr std::uint8_t kSubstitution[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

template <std::size_t N>
constexpr Bits select(const Selection<N>& selection, Bits input)
{
    Bits output = 0;
    for (std::size_t i = 0; i < N; ++i)
        output |= (input >> (selection[i] - 1) & 1) << i;
    return output;
}

constexpr Selection<64> inverse(const Selection<64>& selection)
{
    Selection<64> result{};
    for (std::size_t i = 0; i < selection.size(); ++i)
        result[selection[i] - 1] = static_cast<std::uint8_t>(i + 1);
    return result;
}

/// A selection worked out at compile time for every value of each input byte: one look-up a byte, not one a bit.
template <std::size_t InputBytes>
class ByteTable {
public:
    template <std::size_t N>
    constexpr explicit ByteTable(const Selection<N>& selection)
    {
        for (std::size_t byte = 0; byte < InputBytes; ++byte)
            for (Bits value = 0; value < 256; ++value)
                table_[byte][value] = select(selection, value << 8 * byte);
    }

    constexpr Bits operator()(Bits input) const
    {
        Bits output = 0;
        for (std::size_t byte = 0; byte < InputBytes; ++byte)
            output |= table_[byte][input >> 8 * byte & 0xff];
        return output;
    }

private:
    Bits table_[InputBytes][256]{};
};

constexpr ByteTable<8> kInitialTable(kInitial);
constexpr ByteTable<8> kFinalTable(inverse(kInitial));
constexpr ByteTable<4> kExpansionTable(kExpansion);

/// Each box with the round permutation already applied to its result.
constexpr auto kPermutedBoxes = [] {
    constexpr Selection<2> rowBits = {6, 1};
    constexpr Selection<4> columnBits = {5, 4, 3, 2};
    std::array<std::array<Bits, 64>, 8> boxes{};
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        for (Bits input = 0; input < boxes[box].size(); ++input) {
            const Bits result = kSubstitution[box][select(rowBits, input)][select(columnBits, input)];
            boxes[box][input] = select(kRoundPermutation, result << 4 * box);
        }
    }
    return boxes;
}();

Bits roundFunction(Bits half, Bits roundKey)
{
    const Bits mixed = kExpansionTable(half) ^ roundKey;
    Bits output = 0;
    for (std::size_t box = 0; box < kPermutedBoxes.size(); ++box)
        output |= kPermutedBoxes[box][mixed >> 6 * box & 0x3f];
    return output;
}

constexpr int kKeyHalfBits = 28;
constexpr Bits kKeyHalfMask = (Bits{1} << kKeyHalfBits) - 1;

Bits turned(Bits keyHalf, int places)
{
    return (keyHalf >> places | keyHalf << (kKeyHalfBits - places)) & kKeyHalfMask;
}

} // namespace

BlockCipher::BlockCipher(Key key, Direction direction)
{
    const Bits chosen = select(kKeyChoice, qFromLittleEndian<Bits>(key.data()));
    Bits low = chosen & kKeyHalfMask;
    Bits high = chosen >> kKeyHalfBits;
    for (std::size_t round = 0; round < roundKeys_.size(); ++round) {
        low = turned(low, kKeyTurns[round]);
        high = turned(high, kKeyTurns[round]);
        roundKeys_[round] = select(kRoundKeyChoice, low | high << kKeyHalfBits);
    }
    if (direction == Direction::Decipher)
        std::ranges::reverse(roundKeys_);
}

void BlockCipher::transform(Block block) const
{
    const Bits permuted = kInitialTable(qFromLittleEndian<Bits>(block.data()));
    Bits left = permuted & 0xffffffff;
    Bits right = permuted >> 32;
    for (const Bits roundKey : roundKeys_) {
        left ^= roundFunction(right, roundKey);
        std::swap(left, right);
    }
    qToLittleEndian(kFinalTable(right | left << 32), block.data());
}

} // namespace zv
