/*
 * Writes a BattleRecord as one string, in the order and with the separators that the record parser
 * expects. AllInformation passes Put a mix of values and callable pieces; a piece does nothing
 * until Put calls it, and then appends to the printer's single text. Pieces hold a pointer to the
 * printer, and some refer to the record, so they must be put while both still exist and before
 * Finish moves the text away.
 */
#include <charconv>
#include <cmath>

#include "battle/record_text.h"
#include "platform/base/text.h"

namespace veyloran::battle {
namespace {

class Printer {
 public:
  Printer() { text_.reserve(kUsualLength); }
  std::string Finish() && { return std::move(text_); }

  /// Writes each of `pieces`; a piece that can be called writes itself.
  template <class... Pieces>
  void Put(const Pieces&... pieces) {
    (PutOne(pieces), ...);
  }

  /// A piece: `put(item)` for each item, with `separator` between them.
  template <class Items, class PutItem>
  auto Joined(Items items, char separator, PutItem put) {
    // The items and `put` are copied into the piece, since it runs after this call has returned. A
    // span copies only the view, so what it points to must outlive the piece.
    return [=, this] {
      bool first = true;
      for (const auto& item : items) {
        if (!std::exchange(first, false)) text_ += separator;
        put(item);
      }
    };
  }

  /// A piece: `put(seat)` for the five seats of both sides.
  template <class PutSeat>
  auto BySeat(char betweenSides, char betweenSlots, PutSeat put) {
    return Joined(kSides, betweenSides,
                  [=, this](Side side) { Put(Joined(SeatsOf(side), betweenSlots, put)); });
  }

  /// A piece: the rounds of a stream.
  template <class Entry>
  auto Rounds(const Stream<Entry>& stream, char betweenRounds, char betweenEntries, std::string_view none) {
    return [=, this, &stream] {
      for (int round = 0; round < stream.rounds(); ++round) {
        if (round > 0) Put(betweenRounds);
        // An empty round gets the marker instead of nothing, so that it stays a readable round;
        // the join that follows then adds no text.
        if (stream.Round(round).empty()) Put(none);
        Put(Joined(stream.Round(round), betweenEntries, [this](const Entry& entry) { Put(entry); }));
      }
    };
  }

 private:
  static constexpr std::size_t kUsualLength = 4096;

  void PutOne(char letter) { text_ += letter; }
  void PutOne(std::string_view text) { text_ += text; }
  void PutOne(std::invocable auto const& piece) { piece(); }
  void PutOne(std::int8_t number) { PutOne(int{number}); }

  void PutOne(int number) {
    if (number >= 0 && number <= 9) return PutOne(static_cast<char>('0' + number));
    // Twelve characters hold any 32-bit number, the longest being "-2147483648" with eleven.
    std::array<char, 12> digits;
    text_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr - digits.data());
  }

  /// Most attributes are small whole numbers, which need no search for the shortest digits.
  void PutOne(double number) {
    // The size test must come first, because converting a double that does not fit an int is
    // undefined. So 15.0 is written as "15", while 0.5 and whole numbers from 1e9 on go to
    // ExactText.
    if (std::abs(number) < 1e9 && number == static_cast<int>(number)) return PutOne(static_cast<int>(number));
    text_ += ExactText(number);
  }

  void PutOne(const Stats& stats) {
    Put(Joined(std::span(stats.values), ',', [this](double value) { Put(value); }));
  }

  void PutOne(HeroId hero) { Put(hero.group, '_', hero.index); }
  void PutOne(const std::optional<HeroId>& hero) { hero ? Put(*hero) : Put(-1); }
  void PutOne(const PlayerInfo& player) {
    Put(player.frame, '_', player.portrait, '_', player.level, '_', player.name);
  }

  void PutOne(const SpiritInfo& info) {
    Put(info.spirit);
    for (int level : info.levels) Put(',', level);
  }

  void PutOne(const Targets& targets) {
    // The side is written once, from the first target, so all targets of a list must stand on the
    // same side. An empty list has no first target and becomes -1.
    if (targets.empty()) return Put(-1);
    Put(static_cast<int>(targets[0].side), '_',
        Joined(std::span(targets), ',', [this](Seat seat) { Put(seat.slot); }));
  }

  void PutOne(const TargetChoice& choice) {
    Put(choice.first);
    // A second unit that is set but empty is still written, as "*-1", and so stays distinct from
    // one that is not set.
    if (choice.living) Put('*', *choice.living);
  }

  void PutOne(const PerSeat<double>& values) {
    Put(BySeat('*', ',', [&](Seat seat) { Put(values[seat]); }));
  }

  std::string text_;
};

}  // namespace

std::string AllInformation(const BattleRecord& record) {
  const auto& [setup, outcomes, totals, foughtAt] = record;
  Printer out;
  const auto fighters = [&](auto FighterSetup::*field, char betweenSides = '*', char betweenSlots = ',') {
    return out.BySeat(betweenSides, betweenSlots,
                      [&out, &record, field](Seat seat) { out.Put(record.setup.fighters[seat].*field); });
  };
  const auto numbers = [&](const Stream<std::int8_t>& stream) { return out.Rounds(stream, '*', ',', "-1"); };

  // The outcome is written as 0 for a victory and 1 for a defeat, as the parser reads it.
  out.Put(setup.OEInfor[Side::Own], '^', setup.OEInfor[Side::Enemy], '^', totals.victory ? 0 : 1, '^',
          setup.Map, '$', foughtAt);
  out.Put('!', fighters(&FighterSetup::hero, '^', '*'));
  for (auto field : {&FighterSetup::skin, &FighterSetup::level, &FighterSetup::talent, &FighterSetup::awaken,
                     &FighterSetup::suit}) {
    out.Put('$', fighters(field));
  }
  out.Put('$', setup.OECSInfor[Side::Own], '*', setup.OECSInfor[Side::Enemy]);
  out.Put('@', numbers(outcomes.order));
  // The targets need their own separators and empty marker: "*" and "," already occur inside a
  // choice, and "-1" is a choice without targets.
  out.Put('@', numbers(outcomes.skill), '$', out.Rounds(outcomes.target, '^', '&', "-3"));
  out.Put('$', numbers(outcomes.hit), '$', numbers(outcomes.crit), '$', numbers(outcomes.effect));
  out.Put('@', totals.SaveAllHurt, '^', totals.SaveAllTrea, '^', totals.SaveEndBlood);
  // Attributes are themselves separated by commas, so the slots are divided by "_" here.
  out.Put('@', fighters(&FighterSetup::base, '*', '_'), '$', fighters(&FighterSetup::current, '*', '_'));
  out.Put('$', fighters(&FighterSetup::hp));
  return std::move(out).Finish();
}

}  // namespace veyloran::battle
