/*
 * Draws integers, floats and weighted picks from a generator whose whole state is one 64-bit
 * integer.
 */
#include "platform/base/random.h"

#include <numeric>
#include <random>

namespace veyloran {

std::uint64_t Random::FreshSeed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Next(int bound) {
  if (bound <= 0) return 0;
  // Keeps the top 64 of 128 bits, which scales the draw without a modulo: Bits() of 2^63 with a
  // bound of 6 gives 3.
  return static_cast<int>(static_cast<__uint128_t>(Bits()) * static_cast<unsigned>(bound) >> 64);
}

float Random::Range(float low, float high) {
  return low + (high - low) * (static_cast<float>(Bits() >> 40) / (1 << 24));
}

int Random::Weighted(std::span<const int> weights) {
  int draw = Next(std::accumulate(weights.begin(), weights.end(), 0));
  // With weights 2, 3, 5 a draw of 4 passes the 2, and the remaining 2 is below 3: index 1.
  int index = 0;
  while (index + 1 < std::ssize(weights) && draw >= weights[index]) draw -= weights[index++];
  return index;
}

}  // namespace veyloran
