/*
 * Turns the text of a battle into a BattleRecord by splitting it at ever finer separators, first
 * into five parts at "@", then into sections, sides, slots and single values. A fault does not
 * stop the reading: the splitting and number helpers note it and return something of the right
 * shape, so the code above them can index without checks of its own. Only at the end does Record
 * look for a fault and return either an error or the whole record. The separators and the order of
 * sections must match what AllInformation writes.
 */
#include <limits>

#include "battle/record_text.h"
#include "platform/base/text.h"
#include "record/character_data.h"

namespace veyloran::battle {
namespace {

using Text = std::string_view;

/// Reads on after a fault, with harmless values, and remembers the first one.
class Parser {
 public:
  // The line-up decides only whether a fighter that is not a hero may take a seat; the rest of the
  // text is read alike for every mode.
  explicit Parser(LineUp lineUp)
      : bossesAllowed_(lineUp == LineUp::UnionBoss || lineUp == LineUp::WorldBoss) {}

  // Callable only on a temporary, because it moves the record out and leaves the parser used up.
  // Fighters has to run before StartState, which asks which seats are occupied.
  Result<BattleRecord> Record(Text text) && {
    const auto parts = Fields(text, "@", 5, "the five parts");
    const auto header = Fields(parts[0], "!", 2, "the header");
    Players(header[0]);
    Fighters(header[1]);
    Outcomes(parts[1], parts[2]);
    Totals(parts[3]);
    StartState(parts[4]);
    if (!fault_.empty()) return Error{fmt::format("battle record: cannot read {}", fault_)};
    return std::move(record_);
  }

 private:
  static constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();

  void Require(bool holds, Text what) {
    // Later faults are often consequences of the first, such as fields that were filled in as
    // empty, so only the first is kept for the message. An empty fault_ means that all has gone
    // well, so `what` must never be empty.
    if (!holds && fault_.empty()) fault_ = what;
  }

  std::vector<Text> Fields(Text text, Text separator, std::size_t least, std::size_t most, Text what) {
    auto fields = Split(text, separator);
    Require(fields.size() >= least && fields.size() <= most, what);
    // The result has between `least` and `most` fields even after a fault: with five wanted, three
    // are padded with two empty texts and seven are cut to five. Callers rely on this when they
    // index.
    fields.resize(std::clamp(fields.size(), least, most), "");
    return fields;
  }
  std::vector<Text> Fields(Text text, Text separator, std::size_t count, Text what) {
    return Fields(text, separator, count, count, what);
  }

  int Int(Text text, Text what, int least = kLeast, int most = kMost) {
    const auto number = ParseInt(text);
    Require(number && *number >= least && *number <= most, what);
    // Text that is no number counts as 0 and is then clamped like the rest, so the result is in
    // range even after a fault. With the range 0 to 1, a "7" is reported and read as 1.
    return std::clamp(number.value_or(0), least, most);
  }

  double Double(Text text, Text what) {
    const auto number = ParseDouble(text);
    Require(number.has_value(), what);
    return number.value_or(0);
  }

  /// The texts of the five seats of both sides. Anything after the second side is not read.
  PerSeat<Text> BySeat(Text text, Text betweenSides, Text betweenSlots, Text what) {
    const auto sides = Fields(text, betweenSides, 2, kMost, what);
    PerSeat<Text> texts;
    for (Side side : kSides) {
      // Unlike the sides, the slots must match the count exactly, so each seat's slot is a valid
      // index here.
      const auto slots = Fields(sides[static_cast<int>(side)], betweenSlots, AllOELNum, what);
      for (Seat seat : SeatsOf(side)) texts[seat] = slots[seat.slot];
    }
    return texts;
  }

  PerSeat<double> Doubles(Text text, Text what) {
    const auto texts = BySeat(text, "*", ",", what);
    PerSeat<double> values;
    for (Seat seat : kSeats) values[seat] = Double(texts[seat], what);
    return values;
  }

  PlayerInfo Player(Text text) {
    constexpr Text kWhat = "a player";
    const auto fields = Fields(text, "_", 5, kMost, kWhat);
    // The name comes last and may itself contain the separator, so all fields from the fifth on
    // are joined again: "1_2_3_40_a_b" gives level 40 and the name "a_b".
    return {.frame = Int(fields[0], kWhat),
            .portrait = {Int(fields[1], kWhat), Int(fields[2], kWhat)},
            .level = Int(fields[3], kWhat),
            .name = Join(std::span(fields).subspan(4), "_")};
  }

  void Players(Text text) {
    const auto fields = Fields(text, "^", 4, "the players");
    record_.setup.OEInfor = {{Player(fields[0]), Player(fields[1])}};
    // In the text 0 stands for a victory and 1 for a defeat, the reverse of the flag.
    record_.totals.victory = Int(fields[2], "the outcome", 0, 1) == 0;
    const auto place = Fields(fields[3], "$", 2, "the battlefield and date");
    record_.setup.Map = Int(place[0], "the battlefield", 0, kBattlefields - 1);
    record_.foughtAt = place[1];
  }

  void Column(Text text, int FighterSetup::*field, Text what, int least = kLeast, int most = kMost) {
    const auto texts = BySeat(text, "*", ",", what);
    for (Seat seat : kSeats) record_.setup.fighters[seat].*field = Int(texts[seat], what, least, most);
  }

  void Fighters(Text text) {
    const auto sections = Fields(text, "$", 7, "the fighters");
    const auto lineUps = BySeat(sections[0], "^", "*", "the line-ups");
    for (Seat seat : kSeats) {
      const auto hero = HeroId::Parse(lineUps[seat]);
      // An empty seat must be written as "-1". Other text that yields no hero is a fault, so a
      // damaged entry cannot pass for an empty seat.
      Require(hero ? hero->IsHero() || bossesAllowed_ : lineUps[seat] == "-1", "a fighter");
      record_.setup.fighters[seat].hero = hero;
    }
    Column(sections[1], &FighterSetup::skin, "the skins", 0, kSkinCount - 1);
    Column(sections[2], &FighterSetup::level, "the levels");
    Column(sections[3], &FighterSetup::talent, "the talents", 0, kTopTalent);
    Column(sections[4], &FighterSetup::awaken, "the awakening markers");
    Column(sections[5], &FighterSetup::suit, "the suits");
    // The spirits borrow the seat layout: slot 0 of a side holds the spirit itself and the slots
    // after it hold the levels, hence the i + 1 below.
    const auto spirits = BySeat(sections[6], "*", ",", "the spirits");
    for (Side side : kSides) {
      SpiritInfo& info = record_.setup.OECSInfor[side];
      info.spirit = Int(spirits[{side, 0}], "a spirit", kNoSpirit, kSpiritCount - 1);
      for (int i = 0; i < std::ssize(info.levels); ++i)
        info.levels[i] = Int(spirits[{side, i + 1}], "a spirit's level");
    }
  }

  Stream<std::int8_t> Numbers(const std::vector<Text>& rounds, int most, Text what) {
    Stream<std::int8_t> stream;
    for (Text round : rounds) {
      // A round without entries is written as "-1". It is still closed below, so that round
      // numbers stay the same in all streams.
      if (round != "-1") {
        for (Text entry : Split(round, ","))
          stream.entries.push_back(static_cast<std::int8_t>(Int(entry, what, 0, most)));
      }
      stream.CloseRound();
    }
    return stream;
  }

  // Reads a side and its slots: "1_0,3" gives slots 0 and 3 of side 1, and "-1" gives no targets.
  // A slot named twice is a fault.
  Targets Unit(Text text) {
    constexpr Text kWhat = "a target";
    Targets targets;
    if (text == "-1") return targets;
    const auto fields = Fields(text, "_", 2, kWhat);
    const auto side = static_cast<Side>(Int(fields[0], kWhat, 0, 1));
    for (Text slot : Fields(fields[1], ",", 1, AllOELNum, kWhat)) {
      const Seat seat{side, Int(slot, kWhat, 0, AllOELNum - 1)};
      Require(!targets.contains(seat), kWhat);
      targets.push_back(seat);
    }
    return targets;
  }

  Stream<TargetChoice> Choices(const std::vector<Text>& rounds) {
    Stream<TargetChoice> stream;
    for (Text round : rounds) {
      // Here "-3" marks the round without choices, since "-1" already means a choice with no
      // targets.
      for (Text choice : round == "-3" ? std::vector<Text>{} : Split(round, "&")) {
        // The second unit is optional, and its absence differs from an empty one: "0_1" leaves it
        // unset, while "0_1*-1" sets it to an empty list.
        const auto units = Fields(choice, "*", 1, 2, "a target choice");
        stream.entries.push_back(
            {Unit(units[0]), units.size() == 2 ? std::optional(Unit(units[1])) : std::nullopt});
      }
      stream.CloseRound();
    }
    return stream;
  }

  // The acting order fixes the number of rounds, and each other stream must have just as many.
  // Targets separate their rounds with "^", because "*" already divides the two units of a choice.
  void Outcomes(Text orderText, Text streamsText) {
    const auto order = Fields(orderText, "*", 1, MaxRound, "the number of rounds");
    const auto streams = Fields(streamsText, "$", 5, "the outcome streams");
    const auto rounds = [&](Text text, Text separator = "*") {
      return Fields(text, separator, order.size(), "as many rounds in every stream");
    };
    record_.outcomes = {.order = Numbers(order, kSeats.back().code(), "an actor"),
                        .skill = Numbers(rounds(streams[0]), static_cast<int>(Action::Skill), "an action"),
                        .target = Choices(rounds(streams[1], "^")),
                        .hit = Numbers(rounds(streams[2]), 1, "a hit"),
                        .crit = Numbers(rounds(streams[3]), 1, "a crit"),
                        .effect = Numbers(rounds(streams[4]), 1, "an effect roll")};
  }

  void Totals(Text text) {
    const auto sections = Fields(text, "^", 3, "the totals");
    record_.totals.SaveAllHurt = Doubles(sections[0], "the damage dealt");
    record_.totals.SaveAllTrea = Doubles(sections[1], "the healing done");
    record_.totals.SaveEndBlood = Doubles(sections[2], "the end HP");
  }

  /// Attributes that are left out stay 0.
  Stats Attributes(Text text) {
    Stats stats;
    auto value = stats.values.begin();
    // Fields returns at most kBattleStats values, which keeps the iterator inside the array.
    for (Text field : Fields(text, ",", 1, kBattleStats, "the attributes"))
      *value++ = Double(field, "an attribute");
    return stats;
  }

  void StartState(Text text) {
    const auto sections = Fields(text, "$", 3, "the start state");
    const auto base = BySeat(sections[0], "*", "_", "the base attributes");
    const auto current = BySeat(sections[1], "*", "_", "the attributes");
    const auto hp = Doubles(sections[2], "the start HP");
    for (Seat seat : kSeats) {
      FighterSetup& fighter = record_.setup.fighters[seat];
      fighter.base = Attributes(base[seat]);
      fighter.current = Attributes(current[seat]);
      fighter.hp = hp[seat];
      // An occupied seat needs a positive maximum, because the battle rules divide by it, for
      // example when they test for an execution. Empty seats may hold 0.
      Require(!fighter.hero || fighter.current[Stat::MaxHp] > 0, "a fighter's max HP");
    }
  }

  bool bossesAllowed_;
  BattleRecord record_;
  Text fault_;
};

}  // namespace

Result<BattleRecord> NeedInfor(std::string_view text, LineUp lineUp) { return Parser(lineUp).Record(text); }

}  // namespace veyloran::battle
