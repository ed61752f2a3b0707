#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

namespace veyloran {

/// The game's dice. The same seed gives the same draws with every compiler.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  virtual ~Random() = default;
  /// A seed that differs from run to run.
  static std::uint64_t FreshSeed();

  /// From 0 to `bound` - 1; 0 when `bound` is not positive. Every whole-number draw comes through here.
  virtual int Next(int bound);
  /// From `low` to `high` - 1; `low` when there is nothing between them.
  int Next(int low, int high) { return low + Next(high - low); }
  /// From `low` up to `high`.
  float Range(float low, float high);
  /// An index into `weights`, each as likely as its weight.
  int Weighted(std::span<const int> weights);
  /// 64 fresh bits, to seed another generator.
  std::uint64_t Bits();

  template <typename Items>
  void Shuffle(Items& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left)
      std::swap(items[left - 1], items[Next(left)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace veyloran
