/*
 * Measures fights between evenly matched teams, and the printing of battle records as text. Both
 * benchmarks take one set-up for each rotation below kHeroCount, so that no single line-up decides
 * the result, and go round them in turn. Each seeds its generator with 1.
 */
#include <benchmark/benchmark.h>

#include "battle/fight.h"
#include "battle/record_text.h"
#include "support/battle_setups.h"

namespace veyloran::battle {
namespace {

void BattleLive(benchmark::State& state) {
  std::vector<BattleSetup> setups;
  for (int rotation = 0; rotation < kHeroCount; ++rotation) setups.push_back(EvenMatch(rotation));
  Random random(1);
  std::size_t battles = 0;
  double actions = 0;
  for (auto _ : state) {
    // The generator runs on from battle to battle, so a set-up that comes round again is fought
    // with other random numbers.
    const BattleRecord record = Fight(setups[battles++ % setups.size()], LineUp::Arena, random);
    actions += static_cast<double>(record.outcomes.order.entries.size());
  }
  state.counters["actions"] = benchmark::Counter(actions, benchmark::Counter::kIsRate);
  // One iteration is one battle, so this is a mean: 300 actions in 10 battles give 30. The counter
  // above divides the same sum by time.
  state.counters["actions_a_battle"] = benchmark::Counter(actions, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleLive)->Unit(benchmark::kMicrosecond);

void BattleRecordText(benchmark::State& state) {
  Random random(1);
  std::vector<BattleRecord> records;
  for (int rotation = 0; rotation < kHeroCount; ++rotation)
    records.push_back(Fight(EvenMatch(rotation), LineUp::Arena, random));
  std::size_t printed = 0;
  std::int64_t bytes = 0;
  // The fights were fought before the loop, so only the printing is timed.
  for (auto _ : state) bytes += std::ssize(AllInformation(records[printed++ % records.size()]));
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BattleRecordText)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyloran::battle
