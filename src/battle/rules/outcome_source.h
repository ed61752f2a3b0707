#pragma once

#include <string>
#include <string_view>

#include "battle/battle_record.h"
#include "platform/base/random.h"

namespace veyloran::battle {

/// Where the rules get every chance outcome. Live, it lets the rule draw and writes the outcome down; in a
/// replay it reads the next recorded one and never draws.
class OutcomeSource {
 public:
  /// The streams of small numbers.
  enum class Kind { Order, Skill, Hit, Crit, Effect };

  OutcomeSource(Random& random, OutcomeStreams& written);
  explicit OutcomeSource(const OutcomeStreams& recorded);

  /// The next outcome of a stream; `decide(Random&)` makes it in a live battle.
  template <class Decide>
  int Outcome(Kind kind, Decide decide) {
    if (!random_) return Read(kind);
    const int outcome = decide(*random_);
    (written_->*StreamOf(kind)).entries.push_back(static_cast<std::int8_t>(outcome));
    return outcome;
  }

  /// The next choice of fighters on `side`; `choose(Random&)` makes it in a live battle.
  template <class Choose>
  TargetChoice Choice(Side side, Choose choose) {
    if (!random_) return ReadChoice(side);
    return written_->target.entries.emplace_back(choose(*random_));
  }

  /// The turn of `actor` begins.
  void RoleOrderOne(Seat actor);
  /// Closes the round in every stream.
  void SendCollect1();

  /// Notes that the record is not of this battle. From then on every outcome is 0 and every choice empty.
  void Disagree(std::string_view why);
  bool disagrees() const { return !disagreement_.empty(); }
  const std::string& disagreement() const { return disagreement_; }
  int closedRounds() const { return round_; }

 private:
  static constexpr std::array kStreams{&OutcomeStreams::order, &OutcomeStreams::skill, &OutcomeStreams::hit,
                                       &OutcomeStreams::crit, &OutcomeStreams::effect};
  static constexpr Stream<std::int8_t> OutcomeStreams::*StreamOf(Kind kind) {
    return kStreams[static_cast<int>(kind)];
  }

  int Read(Kind kind);
  TargetChoice ReadChoice(Side side);
  template <class Entry>
  Entry Next(const Stream<Entry>& stream, std::size_t& cursor);

  Random* random_ = nullptr;
  OutcomeStreams* written_ = nullptr;
  const OutcomeStreams* recorded_ = nullptr;
  std::array<std::size_t, kStreams.size()> cursors_{};
  std::size_t targetCursor_ = 0;
  int round_ = 0;
  std::string disagreement_;
};

}  // namespace veyloran::battle
