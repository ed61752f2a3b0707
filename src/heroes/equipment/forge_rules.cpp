/*
 * Checks and carries out enhancing, resetting and smelting. The functions that can refuse do so
 * before they change anything. Enhancing and resetting then go through one Forging, which edits
 * the levels in the store at once but gathers item and attribute changes until Settle. A Forging
 * that has stepped or reset a piece must therefore end in Settle, or levels would change with
 * nothing paid, refunded or saved. Smelting does without a Forging, as it removes the pieces.
 */
#include "heroes/equipment/forge_rules.h"

#include "heroes/equipment/outfit.h"
#include "hub/rules/prices.h"

namespace veyloran::heroes {
namespace {

// Both tables hold the yield of one piece by its quality: three pieces of quality 2 give 600 coins
// and 15 star stones.
constexpr ByQuality<int> kSmeltingCoins{20, 100, 200, 500, 1000};
constexpr ByQuality<int> kSmeltingStarStones{0, 0, 5, 10, 10};

constexpr const char* kStrengthenCapTip = "已强化到当前最大等级";
constexpr const char* kFewStarStones = "升星道具不足";
constexpr const char* kCannotReset = "装备无法重置";

/// Changes to the levels of pieces, with what they cost and give, until they are settled together. The pieces
/// that are worn have one wearer.
class Forging {
 public:
  explicit Forging(Player& player) : player_(player) {}

  bool CanStep(StorePosition at, Enhancement way) const {
    const Equipment& piece = player_.data.EquipmentTypeNum[at];
    const int level = LevelOf(piece, way);
    // The bag itself is untouched until Settle, so it must cover the new price plus what earlier
    // steps have spent, which bagChange_ holds as negative amounts. With 10 stones spent and a
    // next step of 5, the bag needs 15.
    return Takes(piece.id, way) && level < EnhancementCap(way, player_.data.MainGrade) &&
           player_.Has((StepPrice(piece.id, way, level) + -bagChange_).Merged());
  }

  /// Does nothing at the cap, or when what is left in the bag does not pay for it.
  void Step(StorePosition at, Enhancement way) {
    if (!CanStep(at, way)) return;
    Equipment& piece = Touch(at);
    // The postfix increment passes on the level before the step: going from 3 to 4 is paid at the
    // price for level 3.
    bagChange_ += -StepPrice(piece.id, way, LevelOf(piece, way)++);
    AppendBonuses(bonuses_, EnhancementBonus(piece.id, way, 1));
    strengthened_ |= way == Enhancement::Strengthen;
  }

  void Reset(StorePosition at) {
    Equipment& piece = Touch(at);
    // The refund is worked out from the levels, so it must come before the loop that sets them to
    // zero. A strengthen level of 7 then appends the bonus of -7 levels, which leaves the base
    // value in place.
    bagChange_ += PieceRefund(piece);
    for (const Enhancement way : kEnhancements)
      AppendBonuses(bonuses_, EnhancementBonus(piece.id, way, -std::exchange(LevelOf(piece, way), 0)));
  }

  /// Applies and saves it all; gives what the bag gained.
  PropList Settle() {
    // A way at level 0 can add refund entries of amount zero, which are dropped here.
    const PropList change = bagChange_.Merged().WithoutZeros();
    player_.SaveAllXml(change);
    // When nobody wears the pieces, no hero's attributes depend on them and bonuses_ goes unused.
    if (wearer_) {
      player_.AllRoleAttri0(*wearer_, bonuses_);
      player_.RoleXml(*wearer_);
    }
    player_.XMLFun.ReadOther1_0(touched_);
    // One settlement reports to the daily task once, however many strengthen steps it holds.
    if (strengthened_) player_.DailyTaskS(DailyTask::StrengthenEquipment);
    return change;
  }

 private:
  Equipment& Touch(StorePosition at) {
    // A piece may take several steps in one Forging but is listed for saving once.
    if (std::ranges::count(touched_, at) == 0) touched_.push_back(at);
    Equipment& piece = player_.data.EquipmentTypeNum[at];
    piece.fresh = false;
    if (piece.wearer) wearer_ = piece.wearer->hero;
    return piece;
  }

  Player& player_;
  PiecePositions touched_;
  PropList bagChange_;
  AttributeList bonuses_;
  std::optional<HeroId> wearer_;
  bool strengthened_ = false;
};

/// What the bag lacks comes before the cap.
Outcome<> CheckStep(const Player& player, const Equipment& piece, Enhancement way, const char* capTip) {
  const int level = LevelOf(piece, way);
  for (const Prop& price : StepPrice(piece.id, way, level)) {
    if (player.Has(price)) continue;
    if (price.id == props::kGold) return Refusal{"金币不足"};
    // The tips stand in the order of Enhancement, so `way` is their index.
    return Refusal{std::array{"强化石不足", "精炼石不足", kFewStarStones}[static_cast<size_t>(way)]};
  }
  if (level >= EnhancementCap(way, player.data.MainGrade)) return Refusal{capTip};
  return {};
}

const Equipment& Lowest(const EquipmentStore& store, const PiecePositions& pieces, Enhancement way) {
  // Needs at least one piece, since std::ranges::min has no result for an empty range; the callers
  // rule that out first. Among equal levels the first piece wins.
  return store[std::ranges::min(pieces, {}, [&](StorePosition at) { return LevelOf(store[at], way); })];
}

/// The lowest star that the bag can raise among `worn`.
Outcome<int> StarToRaise(Player& player, PiecePositions worn) {
  const EquipmentStore& store = player.data.EquipmentTypeNum;
  std::erase_if(worn, [&](StorePosition at) { return !Takes(store[at].id, Enhancement::Star); });
  if (worn.empty()) return Refusal{"装备品质不足"};

  // True when all the star-taking pieces of this one's quality are at the top star. Two full
  // pieces of one quality count as full even if a piece of another quality is not.
  const auto qualityIsFull = [&](StorePosition one) {
    return std::ranges::all_of(worn, [&](StorePosition at) {
      return store[at].id.quality != store[one].id.quality || store[at].star >= kTopEquipmentStar;
    });
  };
  // This must be asked before the next line shortens `worn`, which the lambda reads.
  const bool someFull = std::ranges::any_of(worn, qualityIsFull);
  // Each piece gets its own Forging, so it is held against the whole bag by itself. These only
  // test and change nothing, so they need no Settle.
  std::erase_if(worn, [&](StorePosition at) { return !Forging(player).CanStep(at, Enhancement::Star); });
  if (worn.empty()) return Refusal{someFull ? "装备星级已满" : kFewStarStones};
  return Lowest(store, worn, Enhancement::Star).star;
}

/// The level that a one-key press starts from.
Outcome<int> LevelToRaise(Player& player, const PiecePositions& worn, Enhancement way) {
  if (worn.empty()) return Refusal{kNothingWorn};
  // Star prices depend on quality, so the lowest piece may be out of reach while another can still
  // be raised.
  if (way == Enhancement::Star) return StarToRaise(player, worn);
  const Equipment& lowest = Lowest(player.data.EquipmentTypeNum, worn, way);
  const char* capTip = way == Enhancement::Refine ? "已精炼到当前最大等级" : kStrengthenCapTip;
  // If the lowest piece cannot take a step, the whole press is refused.
  if (const auto allowed = CheckStep(player, lowest, way, capTip); !allowed) return allowed.failure();
  return LevelOf(lowest, way);
}

PropList ResetAll(Player& player, const PiecePositions& pieces) {
  // One Forging takes all the pieces, so the refunds come back as one list. The callers pass
  // either unworn pieces or those of a single hero, as Forging needs.
  Forging forging(player);
  for (const StorePosition at : pieces) forging.Reset(at);
  return forging.Settle();
}

bool AllAre(const Player& player, const PiecePositions& pieces, bool (*test)(const Equipment&)) {
  // An empty list passes any test, so callers that must tell it apart check for it first.
  return std::ranges::all_of(pieces,
                             [&](StorePosition at) { return test(player.data.EquipmentTypeNum[at]); });
}

}  // namespace

Outcome<> EnhancePiece(Player& player, StorePosition at, Enhancement way, int steps) {
  const Equipment& piece = player.data.EquipmentTypeNum[at];
  if (!Takes(piece.id, way)) return Refusal{"装备品质不够"};
  const char* capTip = way == Enhancement::Star ? "已升星到当前最大等级" : kStrengthenCapTip;
  if (const auto allowed = CheckStep(player, piece, way, capTip); !allowed) return allowed;
  Forging forging(player);
  // Only the first step is sure to succeed. Later ones do nothing once the bag or the cap gives
  // out, so asking for 5 with enough for 3 takes 3 and still counts as success.
  for (int step = 0; step < steps; ++step) forging.Step(at, way);
  forging.Settle();
  return {};
}

void ReceiveEQLock(Player& player, StorePosition at) {
  Equipment& piece = player.data.EquipmentTypeNum[at];
  piece.locked = !piece.locked;
  piece.fresh = false;
  player.XMLFun.ReadOther1_0(std::array{at});
}

Outcome<PropList> ReceiveEQReset(Player& player, const PiecePositions& pieces) {
  if (pieces.empty()) return Refusal{kNoPieceChosen};
  // One locked, worn or plain piece refuses the whole selection.
  if (!AllAre(player, pieces, IsResettable)) return Refusal{kCannotReset};
  return ResetAll(player, pieces);
}

Outcome<Smelted> EQMelting(Player& player, const PiecePositions& pieces) {
  if (pieces.empty()) return Refusal{kNoPieceChosen};
  if (!AllAre(player, pieces, IsSmeltable)) return Refusal{};
  EquipmentStore& store = player.data.EquipmentTypeNum;
  Smelted smelted;
  // Qualities are counted before the removal, after which the positions may name other pieces.
  for (const StorePosition at : pieces) ++smelted.counts[store[at].id.quality];
  for (int quality = 0; quality < kQualityCount; ++quality) {
    const int count = smelted.counts[quality];
    smelted.yield.Add(props::kEquipmentCoin, count * kSmeltingCoins[quality]);
    // Qualities 0 and 1 yield no stones, so StarStone is not asked about them.
    if (const int stones = count * kSmeltingStarStones[quality]; stones > 0)
      smelted.yield.Add(props::StarStone(quality), stones);
  }
  smelted.yield = smelted.yield.Merged();
  store.Remove(pieces);
  player.SaveAllXml(smelted.yield);
  player.XMLFun.ReadOther1();
  return smelted;
}

Outcome<> EQOneKeyEnhance(Player& player, HeroId hero, Enhancement way) {
  const PiecePositions worn = Outfit::Of(player, hero).Pieces();
  const auto lowest = LevelToRaise(player, worn, way);
  if (!lowest) return lowest.failure();
  Forging forging(player);
  const int passes = way == Enhancement::Star ? 1 : kMostEnhancementSteps;
  // Each pass lifts only pieces standing exactly at `level`, so low ones catch up before higher
  // ones move. With enough in the bag and room under the cap, levels 3, 3 and 5 become 4, 4, 5,
  // then 5, 5, 5, and reach 8, 8, 8 after five passes. A piece that misses its step stays behind.
  for (int level = *lowest; level < *lowest + passes; ++level) {
    for (const StorePosition at : worn)
      if (LevelOf(player.data.EquipmentTypeNum[at], way) == level) forging.Step(at, way);
  }
  forging.Settle();
  return {};
}

Outcome<PropList> EQOneKeyResetSend(Player& player, HeroId hero) {
  const PiecePositions worn = Outfit::Of(player, hero).Pieces();
  // A hero without equipment ends here too, because AllAre holds for an empty list.
  if (AllAre(player, worn, IsPlain)) return Refusal{"无装备可重置"};
  return ResetAll(player, worn);
}

}  // namespace veyloran::heroes
