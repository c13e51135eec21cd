#pragma once
// Counting the set bits of the searches' 64-bit bitset blocks.

#include <bit>
#include <cstdint>

namespace gridlark {

// The set bits of a block. On x86-64 without the POPCNT instruction assumed (the default
// target) std::popcount is a library call, and the blocks counted by the searches are
// small and many: the count is then worked out in registers instead.
inline int bit_count(std::uint64_t bits) {
#if defined(__x86_64__) && !defined(__POPCNT__)
  bits = bits - ((bits >> 1) & 0x5555555555555555ULL);
  bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
#else
  return std::popcount(bits);
#endif
}

}  // namespace gridlark
