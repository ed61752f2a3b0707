/*
 * Turns the cues of a battle's steps into readouts, effects, sounds and bar changes on the field.
 * `Show` for a step clears what the last step gathered, takes over the new vitals, then hands each
 * cue to its overload. Numbers and attribute marks appear later through `After`, and their
 * callbacks read the vitals of whichever step is newest by then. Energy is shown at once, while an
 * HP bar with numbers on their way moves as they land. `RoleShowOE` comes first, since it seats
 * the fighters.
 */
#include "playback/step_show.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"
#include "playback/fighter.h"
#include "record/local_data.h"

namespace veyloran::playback {

using battle::NumberType;
using battle::Seat;

// How a state is announced; with an empty `effect` it gets an icon and a sound only. The tables of
// these are indexed by the value of an enum, so their rows must keep its order, and `at` throws
// for a kind that has no row.
struct StepShow::StateLook {
  std::string_view word;
  Tincture tincture;
  std::string_view effect{};
  std::string_view sound = "debuff";
};

namespace {

constexpr double kSegmentGap = 0.2;
constexpr double kStaggerGap = 0.1;
/// As long as the templates of playback/field make a mark last.
constexpr double kMarkLasts = 1.4;
constexpr size_t kMarkRows = 2;
/// Marks stand in two rows over a name; while they show, numbers start above them.
constexpr Vec2 kMarkRise{0, 12}, kMarkRow{0, 21};
// The two rows stand 12 and 12 + 21 = 33 over the name, so this lifts the numbers past the upper
// one.
constexpr float kMarkBand = 46;
/// Where a hero's name ends, for a fighter who has already left.
constexpr Vec2 kHeroOverThePlate{0, 141};
/// The highest that a number stands, clear of the players' names at the top of the screen.
constexpr float kCeiling = kScreenSize.y / 2 - 86;

// The sign comes from the type and the digits from the rounded size, so damage of 12.6 reads -13.
// Apart from shields, the order of the enum decides: types up to `Counter` are losses, later ones
// gains.
std::string NumberText(NumberType type, double value) {
  if (type == NumberType::Miss) return "";
  // A blow always takes something off a shield, so a shield number of 0 is a shield given empty.
  const bool loss = type == NumberType::Shield ? value < 0 : type <= NumberType::Counter;
  return fmt::format("{}{:.0f}", loss ? '-' : '+', std::round(std::abs(value)));
}

// The values of `Stat` begin with the attributes in their own order; those after them are looked
// up in the second table, counted from 0 again.
std::string_view NameOf(battle::Stat stat) {
  const int index = static_cast<int>(stat);
  return index < kAttributeCount ? LocalData::AllAttri[static_cast<Attribute>(index)]
                                 : LocalData::AllAttri2.at(index - kAttributeCount);
}

}  // namespace

// Seats A, A, A, B, A in turn get 0, 0.1, 0.2, 0 and 0: any change of seat starts over, even a
// return to an earlier one.
double StepShow::Stagger::Next(Seat seat) {
  return delay = std::exchange(last, seat) == seat ? delay + kStaggerGap : 0;
}

// The row is the count so far modulo `rows`. In a column of 3, the fourth readout destroys the
// first and stands in row 3 % 3 = 0. Entries therefore stay in the list when their readouts go,
// and the handle is tested before its readout is destroyed.
Vec2 StepShow::Column::Add(Node& readout, const Shape& shape) {
  const size_t count = readouts.size();
  if (count >= shape.rows && readouts[count - shape.rows]) readouts[count - shape.rows]->Destroy();
  readouts.emplace_back(readout);
  return shape.first + shape.step * static_cast<float>(count % shape.rows);
}

StepShow::StepShow(Battlefield& field, const battle::BattleSetup& setup)
    : Node(field.stage()), field_(field), setup_(setup) {}

void StepShow::RoleShowOE() {
  for (const Seat seat : battle::kSeats) {
    const battle::FighterSetup& fighter = setup_.fighters[seat];
    if (!fighter.hero) continue;
    // No step has given any vitals yet, so the bars start from the setup; this must come before
    // `ShowBars` reads them.
    vitals_[seat] = {fighter.hp, fighter.current[battle::Stat::MaxHp]};
    field_.RoleShowHanle(seat, fighter);
    ShowBars(seat);
  }
}

void StepShow::Show(const battle::Step& step) {
  shown_ = {};
  // Set before the cues are shown, because a revival draws its bars from these at once.
  vitals_ = step.after;
  for (const battle::Cue& cue : step.cues) std::visit([this](const auto& one) { Show(one); }, cue);
  for (const Seat seat : battle::kSeats) {
    BattleM* fighter = field_.SaveBM(seat);
    if (fighter == nullptr || fighter->dying()) continue;
    fighter->EnergyProgressShow(vitals_[seat].energy);
    // With numbers on their way the bar keeps its old length, and `NumberShown` moves it when they
    // land.
    if (pendingNumbers_[seat] == 0) BloodProgressShow(seat);
  }
}

void StepShow::EndRoleShow(const battle::PerSeat<double>& endHp,
                           const battle::PerSeat<battle::Vitals>& last) {
  for (const Seat seat : battle::kSeats) {
    // A maximum of 0 is not taken over, so the bar keeps the one it has.
    if (last[seat].maxHp > 0) vitals_[seat].maxHp = last[seat].maxHp;
    vitals_[seat].hp = endHp[seat];
    // Drawn even while numbers are pending: those that land later only draw this same HP again.
    BloodProgressShow(seat);
    // An empty seat with 0 HP comes here too; the death finds no fighter on it and does nothing.
    if (endHp[seat] == 0) Show(battle::Death{seat});
  }
}

void StepShow::BloodProgressShow(Seat seat) {
  if (BattleM* fighter = field_.SaveBM(seat)) fighter->BloodProgressShow(vitals_[seat]);
}

// A number of HP moves the bar as it lands, even with others to come; a miss or a shield number
// does so only when it is the last one pending. The bar is given the newest vitals, not the amount
// of the number.
void StepShow::NumberShown(Seat seat, NumberType type) {
  const bool ofHp = type != NumberType::Miss && type != NumberType::Shield;
  if (--pendingNumbers_[seat] == 0 || ofHp) BloodProgressShow(seat);
}

// Both callers seat the fighter with `RoleShowHanle` first, so the pointer is used here without a
// test.
void StepShow::ShowBars(Seat seat) {
  BloodProgressShow(seat);
  field_.SaveBM(seat)->EnergyProgressShow(vitals_[seat].energy);
}

// `sounds` keeps views and not copies, so an id must outlive the step; the callers pass literals.
void StepShow::Sound(std::string_view id) {
  if (std::ranges::count(shown_.sounds, id) > 0) return;
  shown_.sounds.push_back(id);
  stage().platform().audio.PlaySound(id);
}

// The script of the source's action says how many pieces the value is split into: 90 in 3 pieces
// shows 30 after 0.2, 0.4 and 0.6 seconds. The whole counts as one pending number, settled by its
// last piece. Without an action or a source hero it comes in one piece, after 0.2 seconds.
void StepShow::Show(const battle::HitNumber& number) {
  const auto& source = setup_.fighters[number.source].hero;
  const int pieces = number.segments && source ? ScriptOf(*source)[*number.segments].AttackSegments : 1;
  ++pendingNumbers_[number.on];
  for (int piece = 1; piece <= pieces; ++piece) {
    After(piece * kSegmentGap, [=, this] {
      ShowNumber(number.on, number.type, number.value / pieces);
      if (piece == pieces) NumberShown(number.on, number.type);
    });
  }
}

void StepShow::Show(const battle::EffectNumber& number) {
  ++pendingNumbers_[number.on];
  // The first number on a fighter has no delay, and others straight after it on the same fighter
  // follow 0.1 seconds apart.
  After(shown_.numbers.Next(number.on), [=, this] {
    ShowNumber(number.on, number.type, number.value);
    NumberShown(number.on, number.type);
  });
}

Vec2 StepShow::OverThePlate(Seat seat) const {
  const BattleM* fighter = field_.SaveBM(seat);
  return field_.PVector(seat) + (fighter != nullptr ? fighter->OverThePlate() : kHeroOverThePlate);
}

bool StepShow::MarksShowing(Seat seat) const {
  constexpr double kSoon = 0.3;  // a mark that is about to come counts
  const double now = stage().time();
  // A mark due at 5.0 counts from 4.7 until just before 6.4, so that a number in that span starts
  // above it.
  return std::ranges::any_of(
      markTimes_[seat], [now](double shown) { return shown <= now + kSoon && now < shown + kMarkLasts; });
}

void StepShow::ShowNumber(Seat on, NumberType type, double value) {
  constexpr Vec2 kFirst{0, 18}, kStep{-10, 32};
  constexpr int kFewestRows = 3, kMostRows = 5;
  constexpr float kEdge = kScreenSize.x / 2 - 8;
  Node& number = field_.readouts().AddItem(fmt::format("number-{}", static_cast<int>(type)));
  number.Write("value", NumberText(type, value));
  const Node& line = number.Get("line");
  // How far from the middle the readout may stand with its whole width on the screen. It is
  // measured after the value is written, since the width depends on the text. A line too wide for
  // the screen gives 0 and is centred.
  const float room = std::max(kEdge - line.Bounds().size().x * line.scale().x / 2, 0.F);
  // As many rows as there is sky for, and no fewer than three, even if they have to come down over the name.
  Vec2 base = OverThePlate(on) + kFirst + Vec2{0, MarksShowing(on) ? kMarkBand : 0};
  // A base 100 below the ceiling has room for 1 + floor(100 / 32) = 4 rows. One only 10 below has
  // room for a single row but still gets three.
  const int rows =
      std::clamp(1 + static_cast<int>(std::floor((kCeiling - base.y) / kStep.y)), kFewestRows, kMostRows);
  // Lowers the base when the top row would pass the ceiling: three rows start at most 64 below it.
  base.y = std::min(base.y, kCeiling - kStep.y * static_cast<float>(rows - 1));
  // `Facing` mirrors the sideways part of the step, so the columns of the two sides lean opposite
  // ways.
  const Column::Shape column{base, kStep * Vec2{Facing(on.side), 1}, static_cast<size_t>(rows)};
  const Vec2 place = shown_.figures[on].Add(number, column);
  number.SetPosition({std::clamp(place.x, -room, room), place.y});
  if (type == NumberType::Heal || type == NumberType::CritHeal) {
    SpawnEffect(field_.SkillEffect(), "mend", {}, field_.PVector(on));
  }
}

void StepShow::Show(battle::ControlIcon icon) {
  static constexpr std::array<StateLook, 9> kLooks{{{"魅惑", {0xff70b0, "heart"}, "daze"},
                                                    {"眩晕", {0xffd030, "star"}, "daze"},
                                                    {"定身", {0xf0a040, "chain"}, "dome"},
                                                    {"沉睡", {0x88a0ff, "moon"}, "daze"},
                                                    {"恐惧", {0xa858e8, "skull"}, "miasma"},
                                                    {"石化", {0xb8a898, "rock"}, "spikes"},
                                                    {"冰冻", {0x78d8ff, "snow"}, "spikes", "ice"},
                                                    {"封印", {0xffb838, "talisman"}, "emblem"},
                                                    {"沉默", {0xa8b0d8, "mute"}, "daze"}}};
  ShowState(icon.on, kLooks.at(static_cast<int>(icon.kind)));
}

void StepShow::Show(battle::WoundIcon icon) {
  static constexpr std::array<StateLook, 4> kLooks{{{"流血", {0xf03048, "drop"}, "rend"},
                                                    {"中毒", {0x70d838, "bubble"}, "miasma"},
                                                    {"诅咒", {0x9848d8, "eye"}, "miasma"},
                                                    {"灼烧", {0xff7828, "flame"}, "flames", "fire"}}};
  ShowState(icon.on, kLooks.at(static_cast<int>(icon.kind)));
}

void StepShow::Show(battle::GuardIcon icon) {
  static constexpr std::array<StateLook, 3> kLooks{{{"无敌", {0xffd040, "sun"}, "dome", "shield"},
                                                    {"免伤", {0xc8a0ff, "cross"}, "dome", "shield"},
                                                    {"护盾", {0x48c0ff, "shield"}, "dome", "shield"}}};
  ShowState(icon.on, kLooks.at(static_cast<int>(icon.kind)));
}

void StepShow::ImmuneShow(Seat on, Immunity kind) {
  static constexpr std::array<StateLook, 2> kLooks{
      {{"免控", {0xffe8a0, "chain"}, "dome", "shield"}, {"免疫", {0xa0ffd8, "cross"}, "dome", "shield"}}};
  // A fighter without HP gets no mark.
  if (vitals_[on].hp > 0) ShowState(on, kLooks.at(static_cast<int>(kind)));
}

void StepShow::DeAndReShow(Seat actor, battle::TurnKind kind) {
  // Begins a new gathering as a step does, so the icon takes the first row and the sound is not
  // held back by an earlier one.
  shown_ = {};
  ShowState(actor, kind == battle::TurnKind::Pursuit ? StateLook{"追击", {0xff9030, "blade"}, {}, "buff"}
                                                     : StateLook{"反击", {0xff5058, "counter"}, {}, "buff"});
}

void StepShow::ShowState(Seat on, const StateLook& look) {
  constexpr Vec2 kChest{0, -30}, kRow{0, -29};
  constexpr size_t kRows = 4;
  if (!look.effect.empty()) SpawnEffect(field_.SkillEffect(), look.effect, look.tincture, field_.PVector(on));
  Node& icon = field_.readouts().AddItem("icon");
  // Icons go down from the chest, 29 apart; the fifth that a fighter gets in one step takes the
  // place of the first.
  icon.SetPosition(shown_.icons[on].Add(icon, {field_.PVector(on) + kChest, kRow, kRows}));
  icon.Write("word", look.word);
  Dye(icon, look.tincture);
  icon.Get("motif").SetTint({});
  Sound(look.sound);
}

void StepShow::Show(battle::AttributeMark mark) {
  constexpr Tincture kRaised{0x58f040, "up"}, kLowered{0xff3838, "up"};
  // Asked for before the test for duplicates, so a mark that is left out still puts the next one
  // back by 0.1 seconds.
  const double staggered = shown_.marks.Next(mark.on);
  std::vector<DueMark>& due = shown_.dueMarks[mark.on];
  const auto sameWay = [mark](const DueMark& other) { return other.up == mark.up; };
  const auto same = [&](const DueMark& other) { return sameWay(other) && other.stat == mark.stat; };
  // One attribute moving the same way twice in a step shows once; a rise and a fall of it both
  // show.
  if (std::ranges::any_of(due, same)) return;
  // The effect at the fighter's place is spawned with the first mark of each direction only,
  // however many attributes the step moves.
  const bool firstThisWay = std::ranges::none_of(due, sameWay);
  const double now = stage().time();
  std::vector<double>& times = markTimes_[mark.on];
  // A mark waits for its stagger, for the mark ahead of it, and for the one two places ahead to
  // fade. After marks at 5.0 and 5.1, a third comes no sooner than 5.0 + 1.4 = 6.4, and a fourth
  // no sooner than 6.5.
  double shown = now + staggered;
  if (!times.empty()) shown = std::max(shown, times.back());
  if (times.size() >= kMarkRows) shown = std::max(shown, times[times.size() - kMarkRows] + kMarkLasts);
  // Trimmed only after the lines above have read it; with the new time the list holds three at
  // most.
  if (times.size() > kMarkRows) times.erase(times.begin(), times.end() - kMarkRows);
  times.push_back(shown);
  due.push_back({mark.stat, mark.up});

  After(shown - now, [=, this] {
    // The fighter may have fallen while its mark waited.
    if (vitals_[mark.on].hp <= 0) return;
    const Vec2 place = field_.PVector(mark.on);
    if (firstThisWay)
      SpawnEffect(field_.SkillEffect(), mark.up ? "rise" : "sink", mark.up ? kRaised : kLowered, place);
    Node& readout = field_.readouts().AddItem(mark.up ? "mark-up" : "mark-down");
    readout
        .SetPosition(marks_[mark.on].Add(readout, {OverThePlate(mark.on) + kMarkRise, kMarkRow, kMarkRows}))
        .Write("word", NameOf(mark.stat));
    Sound(mark.up ? "buff" : "debuff");
  });
}

void StepShow::Show(battle::Death death) {
  if (BattleM* fighter = field_.SaveBM(death.on)) fighter->DeathRoleAmima();
}

void StepShow::Show(battle::Revival revival) {
  constexpr Tincture kDawn{0xffe070, "feather"};
  SpawnEffect(field_.SkillEffect(), "revival", kDawn, field_.PVector(revival.on));
  // The setup holds the values from the start of the battle, so `ShowBars` must follow to put the
  // bars at the vitals after this step.
  field_.RoleShowHanle(revival.on, setup_.fighters[revival.on]).Play("playback#revive");
  ShowBars(revival.on);
  Sound("revive");
}

}  // namespace veyloran::playback
