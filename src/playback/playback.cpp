#include "playback/playback.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/platform.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "playback/fighter.h"
#include "playback/pacing.h"

namespace veyloran::playback {

using battle::Seat;
using battle::Step;
using battle::StepKind;
using battle::TurnKind;

Playback::Playback(Stage& stage, const battle::BattleRecord& record, LineUp lineUp)
    : Node(stage),
      setup_(record.setup),
      endHp_(record.totals.SaveEndBlood),
      replay_(battle::Replay(record, lineUp)),
      field_(Add<Battlefield>()),
      show_(field_.Adopt(std::make_unique<StepShow>(field_, setup_)).As<StepShow>()) {
  if (!replay_.disagreement.empty())
    LogWarning("a battle record disagrees with the rules: {}", replay_.disagreement);
}

void Playback::StartGame(Listeners listeners) {
  listeners_ = std::move(listeners);
  field_.MapShow(setup_.Map);
  show_.RoleShowOE();
  listeners_.roundBegan(1);
  Start(Run());
}

Routine Playback::Run() {
  const std::vector<Step>& steps = replay_.steps;
  const double opening = OpeningWait(CelesEffecrShow());
  if (!steps.empty()) show_.Show(steps.front());
  co_await Wait(opening);

  size_t index = 1;
  for (; index < steps.size(); ++index) {
    const Step& step = steps[index];
    const Step* next = index + 1 < steps.size() ? &steps[index + 1] : nullptr;
    if (step.kind == StepKind::Turn && !IsSkip) co_await SkillFunction(step.turn);
    if (IsSkip && YieldsToSkip(step)) break;
    show_.Show(step);
    if (const double wait = WaithNextRoundR(step, next); wait > 0) co_await Wait(wait);
    if (EndsRound(step, next)) listeners_.roundBegan(std::min(step.round + 1, battle::MaxRound));
  }
  if (index < steps.size() || !replay_.disagreement.empty()) co_await SkipHandel();
  listeners_.ended();
}

Routine Playback::SkillFunction(battle::Turn turn) {
  const bool followUp = turn.kind == TurnKind::Pursuit || turn.kind == TurnKind::Counter;
  if (followUp && turn.performs) show_.DeAndReShow(turn.actor, turn.kind);
  if (const double wait = SkillWaith(turn); wait > 0) co_await Wait(wait);
  BattleM* actor = field_.SaveBM(turn.actor);
  if (!turn.performs || actor == nullptr || actor->dying()) co_return;

  if (turn.kind == TurnKind::Charmed) actor->IsCharmShow();
  for (const Seat ally : turn.healed) turn.targets.push_back(ally);
  performing_ = true;
  actor->Perform(turn.action, turn.targets, [this] { performing_ = false; });
  co_await Until([this] { return !performing_; });
}

Routine Playback::SkipHandel() {
  show_.EndRoleShow(endHp_,
                    replay_.steps.empty() ? battle::PerSeat<battle::Vitals>{} : replay_.steps.back().after);
  co_await Wait(kResultAfterSkip);
}

bool Playback::CelesEffecrShow() {
  struct Entrance {
    std::string_view effect;
    Tincture tincture;
  };
  constexpr std::array<Entrance, kSpiritCount> CeleEffect{
      {{"flames", {0xff7828, "flame"}}, {"pillar", {0x60b8ff, "moon"}}, {"spikes", {0xe0b060, "rock"}}}};

  bool any = false;
  for (const battle::Side side : battle::kSides) {
    const int spirit = setup_.OECSInfor[side].spirit;
    if (spirit == battle::kNoSpirit) continue;
    const Entrance& entrance = CeleEffect.at(spirit);
    for (const Seat seat : battle::SeatsOf(side)) {
      if (setup_.fighters[seat].hero)
        SpawnEffect(field_.SkillEffect(), entrance.effect, entrance.tincture, field_.PVector(seat))
            .SetOrder(kGroundOrder);
    }
    Node& apparition = field_.readouts().AddItem("spirit").SetScale({Facing(side), 1});
    Dye(apparition, entrance.tincture);
    apparition.Get<Image>("model").SetPicture(fmt::format("spirits/{}", spirit));
    any = true;
  }
  if (any) stage().platform().audio.PlaySound("magic");
  return any;
}

}  // namespace veyloran::playback
