/*
 * Serves chance outcomes from one of two places: a live battle draws and writes them, a replay
 * reads them back through cursors that run on across rounds. SendCollect1 must close each round
 * after its last outcome, since a round's end bounds what Next may read.
 */
#include "battle/rules/outcome_source.h"

namespace veyloran::battle {

OutcomeSource::OutcomeSource(Random& random, OutcomeStreams& written) : random_(&random), written_(&written) {
  constexpr std::size_t kUsualEntries = 128;
  for (auto stream : kStreams) (written.*stream).entries.reserve(2 * kUsualEntries);
  written.target.entries.reserve(kUsualEntries);
}

OutcomeSource::OutcomeSource(const OutcomeStreams& recorded) : recorded_(&recorded) {}

template <class Entry>
Entry OutcomeSource::Next(const Stream<Entry>& stream, std::size_t& cursor) {
  if (round_ >= stream.rounds() || cursor >= stream.roundEnds[round_]) Disagree("a stream has run out");
  // The test above has noted a disagreement whenever the cursor is out of range, so an entry is
  // read only inside the round.
  return disagrees() ? Entry{} : stream.entries[cursor++];
}

int OutcomeSource::Read(Kind kind) {
  return Next(recorded_->*StreamOf(kind), cursors_[static_cast<int>(kind)]);
}

TargetChoice OutcomeSource::ReadChoice(Side side) {
  TargetChoice choice = Next(recorded_->target, targetCursor_);
  // The rule that asks knows the side; the one written in the record is only a note.
  for (Seat& seat : choice.first) seat.side = side;
  if (choice.living) {
    for (Seat& seat : *choice.living) seat.side = side;
  }
  return choice;
}

void OutcomeSource::RoleOrderOne(Seat actor) {
  // Live, this writes the actor's code and compares it with itself; only a replay can differ.
  if (Outcome(Kind::Order, [&](Random&) { return actor.code(); }) != actor.code()) {
    Disagree("another fighter has the turn");
  }
}

void OutcomeSource::SendCollect1() {
  const auto expectUsedUp = [this](const auto& stream, std::size_t cursor) {
    // Returns at once because roundEnds has no entry to compare with.
    if (round_ >= stream.rounds()) return Disagree("the record has no such round");
    if (cursor != stream.roundEnds[round_]) Disagree("outcomes are left over");
  };
  if (written_) {
    for (auto stream : kStreams) (written_->*stream).CloseRound();
    written_->target.CloseRound();
  } else {
    for (std::size_t i = 0; i < kStreams.size(); ++i) expectUsedUp(recorded_->*kStreams[i], cursors_[i]);
    expectUsedUp(recorded_->target, targetCursor_);
  }
  ++round_;
}

void OutcomeSource::Disagree(std::string_view why) {
  // Only the first reason is kept, since the outcomes after it are all 0 and prove nothing.
  if (!disagrees()) disagreement_ = "round " + std::to_string(round_ + 1) + ": " + std::string(why);
}

}  // namespace veyloran::battle
