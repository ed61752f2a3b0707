/*
 * Keeps the castle's record: draws floors, uncovers cells against the reveal count, and settles
 * treasures, fights, resets and purchases. SendCastleInto fills a floor, the two click functions
 * uncover its cells through Uncover, and only then can a treasure be taken. Calls that can refuse
 * make their checks before they change anything, so a refusal leaves the record as it was.
 * Successful changes end in SaveCastle.
 */
#include "pve/castle/castle_rules.h"

#include <numeric>

namespace veyloran::pve {
namespace {

using Kind = CastleCell::Kind;
using State = CastleCell::State;

constexpr const char* kNoReveals = "次数不足";

void SaveCastle(Player& player) { player.XMLFun.UpateM5({Main5::Castle}); }

// Draws the group first and then one of its RoleNum[group] members, so a member of a small group
// comes up more often than one of a large group.
HeroLook DrawMonster(Random& random) {
  const int group = random.Next(std::ssize(RoleNum));
  return {{group, random.Next(RoleNum[group])}, random.Next(kSkinCount)};
}

/// Mostly awakening orbs, and otherwise one hero's fragments.
Prop DrawTreasure(Random& random) {
  constexpr std::array kOrbs{props::kAttackOrb, props::kDefenceOrb, props::kHpOrb};
  constexpr PropId kFragment{2, 6};
  // Next(10) gives 0 to 9, so 0 to 7, eight draws in ten, mean an orb.
  if (random.Next(10) < 8) return {kOrbs[random.Next(std::ssize(kOrbs))], random.Next(3, 5)};
  return {kFragment, random.Next(1, 3)};
}

/// Hides monsters, treasures and one stairway among the cells of a floor.
std::array<CastleCell, kCastleCellCount> CastleInto3(Random& random, int monsters, int treasures) {
  auto cells = Filled<kCastleCellCount>(CastleCell{.kind = Kind::Empty});
  std::vector<int> free(kCastleCellCount);
  std::iota(free.begin(), free.end(), 0);
  // Draws from the cells not yet used and strikes the cell off, so no two things share one. If
  // position 4 of a fresh list is drawn, cell 4 goes, and position 4 then means cell 5. The
  // monsters, the treasures and the stairway together must not outnumber the cells, or the list
  // runs out.
  const auto place = [&](Kind kind) -> CastleCell& {
    const auto drawn = free.begin() + random.Next(std::ssize(free));
    CastleCell& cell = cells[*drawn] = {.kind = kind};
    free.erase(drawn);
    return cell;
  };
  for (int i = 0; i < monsters; ++i) {
    CastleCell& cell = place(Kind::Monster);
    // Filled in after placing, because place overwrites the whole cell with a bare kind.
    cell.monster = DrawMonster(random);
  }
  for (int i = 0; i < treasures; ++i) {
    CastleCell& cell = place(Kind::Treasure);
    cell.treasure = DrawTreasure(random);
  }
  place(Kind::Stairs);
  return cells;
}

void SetPlaced(MainDataSave& data, int monsters, int treasures) {
  data.CastleMaxMonster = data.CastleNowMonster = monsters;
  data.CastleMaxTreasure = data.CastleNowTreasure = treasures;
}

// Cells without a floor are ruled out by kind, whatever their state says.
bool IsHidden(const CastleCell& cell) { return cell.kind != Kind::NoFloor && cell.state == State::Hidden; }

// Expects hidden cells, and no more of them than there are reveals left: the callers see to both.
void Uncover(Player& player, const std::vector<int>& cells) {
  for (const int index : cells) {
    CastleCell& cell = player.data.CastleProp[index];
    // An empty cell has nothing to take and is done at once; the others stay shown until their
    // content is dealt with.
    cell.state = cell.kind == Kind::Empty ? State::Done : State::Shown;
    --player.data.CastleChallNum;
  }
  player.DailyTaskS(DailyTask::CastleExplore, std::ssize(cells));
  SaveCastle(player);
}

}  // namespace

void SendCastleInto(Player& player) {
  MainDataSave& data = player.data;
  const int monsters = player.RandN.Next(3, 7);
  const int treasures = player.RandN.Next(3, 6);
  // With ten floors, 9 leads to 10 and 10 leads to 0, which is outside.
  const int floor = data.CastleCheckpoint < battle::kTopCastleFloor ? data.CastleCheckpoint + 1 : 0;
  data.CastleCheckpoint = floor;
  // The treasure multiplier belongs to the top floor alone: it is drawn on arrival there and wiped
  // on leaving.
  if (floor <= 1) data.Castle10Reward = 0;
  if (floor == battle::kTopCastleFloor) data.Castle10Reward = player.RandN.Next(3, 10);
  SetPlaced(data, monsters, treasures);
  data.CastleProp = CastleInto3(player.RandN, monsters, treasures);
  SaveCastle(player);
}

Outcome<> SendCastleReset(Player& player) {
  if (!player.Has(kCastleResetPrice)) return Refusal{"水晶不足"};
  MainDataSave& data = player.data;
  // The reveals left and the number that may still be bought are not touched by a reset.
  data.CastleCheckpoint = data.Castle10Reward = 0;
  SetPlaced(data, 0, 0);
  data.CastleProp = {};
  player.Spend({kCastleResetPrice});
  SaveCastle(player);
  return {};
}

Outcome<> SendCastleClickF(Player& player, int cell) {
  // Asked before the reveal count, so a press on a finished cell doesn't bring up the message
  // about reveals.
  if (!IsHidden(player.data.CastleProp.at(cell))) return Refusal{};
  if (player.data.CastleChallNum <= 0) return Refusal{kNoReveals};
  Uncover(player, {cell});
  return {};
}

Outcome<std::vector<int>> SendCastleClickFAll(Player& player) {
  const MainDataSave& data = player.data;
  if (data.CastleChallNum <= 0) return Refusal{kNoReveals};
  std::vector<int> cells;
  // Stops once there are as many cells as reveals. With 3 reveals and cells 0, 2, 5 and 6 hidden,
  // it takes 0, 2 and 5.
  for (int cell = 0; cell < kCastleCellCount && std::ssize(cells) < data.CastleChallNum; ++cell) {
    if (IsHidden(data.CastleProp[cell])) cells.push_back(cell);
  }
  if (cells.empty()) return Refusal{"该层已经全部 显示完毕"};
  // The list has to be complete by now, because Uncover lowers the very count that the loop
  // compares with.
  Uncover(player, cells);
  return cells;
}

Outcome<> BuyCastleReveals(Player& player, int count) {
  const PropList price = PropList{kCastleRevealPrice} * count;
  // Turns away zero and negative counts too, which would otherwise lower the reveals and raise the
  // limit.
  if (count <= 0 || count > player.data.CastleUpperLimit) return Refusal{};
  if (!player.Has(price)) return Refusal{"钱币不足"};
  player.data.CastleChallNum += count;
  player.data.CastleUpperLimit -= count;
  player.Spend(price);
  SaveCastle(player);
  return {};
}

Outcome<PropList> SendCastleTreasure(Player& player, int cell) {
  MainDataSave& data = player.data;
  CastleCell& found = data.CastleProp.at(cell);
  if (found.kind != Kind::Treasure || found.state != State::Shown) return Refusal{};
  // The multiplier is 0 below the top floor, and the maximum turns that into a single payment.
  // With a multiplier of 4, a treasure of 3 orbs pays 12. This must come before the next line,
  // which overwrites the treasure.
  PropList granted = player.SaveAllXmlG(PropList{found.treasure} * std::max(data.Castle10Reward, 1));
  found = CastleCell::Cleared();
  --data.CastleNowTreasure;
  SaveCastle(player);
  return granted;
}

PropList ReceiveCastleMonster(Player& player, int cell, const battle::BattleResult& result) {
  // After a defeat the monster keeps its cell and can be fought again.
  if (!result.victory) return {};
  MainDataSave& data = player.data;
  const int reveals = result.castleReward * data.AllRewardNum;
  // Clears the cell whatever its kind, so the index must be that of the monster just fought.
  data.CastleProp.at(cell) = CastleCell::Cleared();
  --data.CastleNowMonster;
  data.CastleChallNum += reveals;
  SaveCastle(player);
  return {{props::kCastleSpirit, reveals}};
}

}  // namespace veyloran::pve
