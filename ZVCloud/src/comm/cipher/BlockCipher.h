#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zv {

/// The service's variant of DES, on single blocks. It differs from FIPS 46 in that bits are numbered from the least
/// significant of each byte, substitution results are placed in that order too, the expansion does not wrap around at
/// its last bit, and the key halves turn once less in the ninth round and once more in the tenth.
class BlockCipher {
public:
    static constexpr std::size_t kBlockSize = 8;
    using Key = std::span<const char, kBlockSize>;
    using Block = std::span<char, kBlockSize>;

    enum class Direction { Encipher, Decipher };

    BlockCipher(Key key, Direction direction);

    void transform(Block block) const;

private:
    std::array<std::uint64_t, 16> roundKeys_{};
};

} // namespace zv
