/*
 * Shows one fighter and plays its turns. Perform keeps the action, targets and callback, walks the
 * fighter up if the script asks for it and starts the attack clip. From there the clip's events
 * drive the turn: beats release effects, RoleHit strikes the victims, MoveEnd walks home, and
 * BattleStateHandle clears up and runs the callback. Beaten and DeathRoleAmima play the receiving
 * side. In each frame Follow fits shadow, bars and opacity to the pose of the running clip. The
 * footing and the plate lie in other layers of the field, so moves, tints and removal go through
 * Layers().
 */
#include "playback/fighter.h"

#include <fmt/format.h>

#include "hub/rules/prices.h"
#include "hub/widgets/small_widgets.h"
#include "platform/platform.h"
#include "platform/scene/clip.h"
#include "platform/scene/figure.h"
#include "platform/scene/stage.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"
#include "playback/effect_spawner.h"
#include "record/local_data.h"

namespace veyloran::playback {
namespace {

constexpr double TimeDis = 0.2;  ///< Seconds of a walk, whatever its length.
constexpr float kBossPlateLift = 90, kBossPlateScale = 1.35F;
constexpr int kAuraAwakening = 4;
constexpr float kFullTurn = 360;

std::string AttackClip(const Figure& figure, battle::Action action) {
  return fmt::format("{}.Battle{}", figure.style(), static_cast<int>(action));
}

/// Whether two heroes that stand there hide one another, their names counted in.
bool Overlap(Vec2 a, Vec2 b) {
  constexpr Vec2 kRoom{110, 170};
  return std::abs(a.x - b.x) < kRoom.x && std::abs(a.y - b.y) < kRoom.y;
}

const Clip& FighterClip(Stage& stage, std::string_view name) {
  return stage.layouts().LoadClip(fmt::format("fighters#{}", name));
}

}  // namespace

void PlayInDisplay(Figure& figure, HeroId model) {
  Stage& stage = figure.stage();
  figure.clips().Play(
      FighterClip(stage, AttackClip(figure, battle::Action::Ultimate)), [&figure] { figure.Idle(); },
      [&stage, model](const std::string& event) {
        if (event == "Release") stage.platform().audio.PlaySound(ScriptOf(model).ultimate.AudioC);
      });
}

BattleM::BattleM(Battlefield& field, battle::Seat seat, const battle::FighterSetup& setup)
    : Node(field.stage()),
      field_(field),
      seat_(seat),
      look_{setup.hero.value(), setup.IsBoss() ? 0 : setup.skin},
      footing_(field.ground().Instantiate("playback/fighter#footing")),
      plate_(field.plates().Instantiate("playback/fighter#plate")),
      holder_(Instantiate("playback/fighter").SetName("holder")),
      figure_(holder_.Get<Figure>("model")),
      shadow_(footing_.Get("shadow")),
      blood_(plate_.Get<Image>("blood")),
      lostBlood_(plate_.Get<Image>("lost-blood")) {
  SetName(fmt::format("fighter-{}", seat.code()));
  const HeroId hero = look_.hero;
  figure_.Load(hero.ToString(), look_.skin);
  // A figure without a "root" part plays no battle clips: Perform, Beaten and DeathRoleAmima test
  // root_ and take a short cut.
  if (Node* root = figure_.Find("root")) root_ = *root;
  const Vec2 feet{0, -kHalfHeight * figure_.bulk()};
  figure_.SetPosition(feet);
  shadow_.SetPosition(feet).SetScale(figure_.bulk());
  footing_.Get("aura").SetActive(!hero.IsBoss() && setup.awaken >= kAuraAwakening);
  Face();

  if (hero.IsBoss()) {
    Node& bars = plate_.Get("bars");
    bars.SetPosition(bars.position() + Vec2{0, kBossPlateLift}).SetScale(kBossPlateScale);
  }
  if (seat.side == battle::Side::Enemy) blood_.SetPicture("ui/bar-enemy");
  auto& name =
      plate_.Get<Label>("name").SetText(fmt::format("{} Lv{}", LocalData::HeroName(hero), setup.level));
  ColorChange2(name, hero.IsBoss() ? LocalData::BossTGrade.at(hero.index) : TanlentCH(setup.talent));
  OnFrame([this](float seconds) { Follow(seconds); });
}

void BattleM::SavePosition(Vec2 position) {
  // The seat is stored as well as taken up: MoveEnd walks back to it and SpriteOrder reads its
  // height.
  Place(InitialPosition = position);
  SpriteOrder(false);
}

void BattleM::SpriteOrder(bool raised) {
  constexpr float kRowDepth = 20, kHorizon = 200;
  // Lower seats are drawn in front: y = 62 gives order 6 and y = -212 gives 20, both under the
  // actor's 50.
  SetOrder(raised ? kActorOrder : static_cast<int>((kHorizon - InitialPosition.y) / kRowDepth));
  plate_.SetOrder(raised ? kActorOrder : 0);
}

void BattleM::SpOrder() { figure_.BringToFront("weapon"); }

void BattleM::SpOrder2() { figure_.BringToFront({}); }

void BattleM::Place(Vec2 position) {
  for (Node* layer : Layers()) layer->SetPosition(position);
}

// A charm turns the facing round. The holder alone is mirrored, so the plate's name stays
// readable.
void BattleM::Face() { holder_.SetScale({Facing(seat_.side) * IsCharm(), 1}); }

void BattleM::Follow(float seconds) {
  constexpr float kDrainRate = 0.5F;  // bars a second
  if (root_) {
    // The root's move is in the figure's own units; the factors bring it to the field's, mirroring
    // included. The shadow follows sideways only and the plate up and down only, so a jump leaves
    // the shadow on the ground. Once dying, neither is shifted by the clip.
    const Vec2 shift =
        dying_ ? Vec2{} : root_->pose.move * figure_.scale() * figure_.bulk() * holder_.scale();
    shadow_.pose.move.x = shift.x;
    shadow_.pose.alpha = root_->pose.alpha;
    plate_.pose.move.y = shift.y;
  }
  // The lost part trails behind: after a drop from 0.8 to 0.5 it takes 0.6 seconds to catch up,
  // while a heal lifts it at once.
  lostBlood_.SetFill(std::max(blood_.fill(), lostBlood_.fill() - kDrainRate * seconds));
  KeepOnScreen();

  constexpr float kFaintAlpha = 0.24F;
  const float fading = seconds / static_cast<float>(TimeDis);
  // Fading out or in takes TimeDis. At presence 0 the fighter is still faintly visible, but its
  // footing and plate are gone.
  presence_ = std::clamp(presence_ + (faint_ ? -fading : fading), 0.F, 1.F);
  SetAlpha(std::lerp(kFaintAlpha, 1.F, presence_));
  footing_.SetAlpha(presence_);
  plate_.SetAlpha(presence_);
}

void BattleM::KeepOnScreen() {
  const float shifted = pose.move.x;
  const float unitsOnScreen = parent()->ToScreen().x.x;  // the layers share their parent's scale
  const Rect drawn = figure_.ToScreen()(figure_.DrawnBox());
  // The shift of the last call is taken out first; otherwise a corrected figure would look in
  // place and jump back.
  const float left = drawn.min.x - shifted * unitsOnScreen;
  const float right = drawn.max.x - shifted * unitsOnScreen;
  const float edge = kScreenSize.x / 2;
  float inwards = 0;
  if (right > edge) inwards = edge - right;
  // A figure wider than the screen is lined up with the left edge, as this check comes last.
  if (left < -edge) inwards = -edge - left;
  // The name and bars hold still over the seat, clear of an attacker's.
  pose.move.x = footing_.pose.move.x = inwards / unitsOnScreen;
}

Vec2 BattleM::OverThePlate() const {
  constexpr float kHalfName = 14;  // with its stroke
  const Node& bars = plate_.Get("bars");
  return bars.position() + (plate_.Get("name").position() + Vec2{0, kHalfName}) * bars.scale();
}

void BattleM::BloodProgressShow(const battle::Vitals& vitals) {
  blood_.SetFill(vitals.maxHp > 0 ? static_cast<float>(vitals.hp / vitals.maxHp) : 0);
}

void BattleM::EnergyProgressShow(int energy) {
  plate_.Get<Image>("energy").SetFill(static_cast<float>(energy) / battle::kFullEnergy);
  plate_.Get("charged").SetActive(energy >= battle::kFullEnergy);
}

void BattleM::IsCharmShow() {
  charmed_ = true;
  Face();
}

void BattleM::Perform(battle::Action action, const battle::Targets& targets, Action done) {
  // With nothing to play, no clip event would end the turn, so the callback runs at once.
  if (!root_ || script()[action].events.empty()) return done();
  action_ = action;
  targets_ = targets;
  done_ = std::move(done);
  SpriteOrder(true);
  // EndPosition reads the first target, so an empty list must not get to MoveStart.
  if (script()[action].AttackMove == Approach::Stays || targets.empty()) return CAnimation();
  MoveStart();
}

Vec2 BattleM::EndPosition() const {
  const ActionScript& show = script()[action_];
  const float towardsCentre = Facing(targets_[0].side);
  const Vec2 standOff{towardsCentre * show.AttackD, 0};
  if (show.AttackMove == Approach::Centre) return Battlefield::kCentre + standOff;

  Vec2 point = field_.PVector2(targets_[0]) + standOff;
  const auto inTheWay = [&](battle::Seat target) {
    return Overlap(point, field_.PVector(target)) &&
           ((field_.PVector2(target) + standOff).x - point.x) * towardsCentre > 0;
  };
  while (true) {
    const auto* blocker = std::ranges::find_if(targets_, inTheWay);
    if (blocker == targets_.end()) return point;
    // Steps to the front of a target that stands in the way. With AttackD 0 and heroes on enemy
    // slots 2 and 3, slot 2 first, the point (440, -68) overlaps slot 3 at (395, 62), so it
    // becomes (295, 62). Each step goes strictly further the way the first target faces, so the
    // loop ends.
    point = field_.PVector2(*blocker) + standOff;
  }
}

void BattleM::MoveStart() {
  const Vec2 point = EndPosition();
  for (const battle::Seat seat : battle::kSeats) {
    BattleM* other = field_.SaveBM(seat);
    // Targets are left as they are; others give way if they would cover the spot where the actor
    // will stand.
    if (other != nullptr && other != this && !targets_.contains(seat))
      other->MakeRoom(Overlap(point, other->position()));
  }
  SpawnEffect(field_.SkillEffect(), "dust", {}, position(), holder_.scale());
  PlayClip("WalkOut");
  Walk(point, -kFullTurn, [this] { CAnimation(); });
}

void BattleM::MoveEnd() {
  for (const battle::Seat seat : battle::kSeats) {
    if (BattleM* other = field_.SaveBM(seat)) other->MakeRoom(false);
  }
  // Skipped for an action played on the spot. No callback is needed, as BattleStateHandle ends the
  // turn.
  if (position() != InitialPosition) Walk(InitialPosition, kFullTurn, {});
}

void BattleM::Walk(Vec2 to, float spin, Action arrived) {
  const float turn = script().IsRota ? spin * holder_.scale().x : 0;
  Tween(
      TimeDis,
      [this, from = position(), to, turn](float t) {
        // The last step uses the goal itself, since MoveEnd compares positions exactly and a
        // rounded value would look like being away from home.
        Place(t < 1 ? Lerp(from, to, t) : to);
        holder_.SetRotation(t < 1 ? turn * t : 0);
      },
      std::move(arrived));
}

void BattleM::CAnimation() { PlayClip(AttackClip(figure_, action_)); }

void BattleM::PlayClip(std::string_view name) {
  figure_.clips().Play(FighterClip(stage(), name), {}, [this](const std::string& event) { OnEvent(event); });
  KeepOnScreen();  // a clip may start in a pose that reaches out, after this frame's check
}

void BattleM::OnEvent(const std::string& event) {
  if (event == "Gather")
    OnBeat(Gather);
  else if (event == "Release")
    OnBeat(Release);
  else if (event == "Second")
    OnBeat(Second);
  else if (event == "Third")
    OnBeat(Third);
  else if (event == "RoleHit")
    RoleHit();
  else if (event == "MoveEnd")
    MoveEnd();
  else if (event == "BattleStateHandle")
    BattleStateHandle();
  else if (event == "EndCarry")
    figure_.Idle();
  else if (event == "HitEffectShow")
    SpawnEffect(field_.SkillEffect(), hitEffect_, hitTincture_, position(), holder_.scale());
  else if (event == "IsDeathShow")
    IsDeathShow();
}

void BattleM::OnBeat(Beat beat) {
  const ActionScript& show = script()[action_];
  Audio& audio = stage().platform().audio;
  // Kept for RoleHit, which comes later and asks which effects this beat let go.
  beat_ = beat;
  if (beat == Release && script().liftsWeapon) SpOrder();
  if (beat == Gather && action_ == battle::Action::Ultimate) {
    field_.Herald(seat_, targets_);
    EffectPublic(*this).Spawn({.look = "surge"});
    audio.PlaySound(look_.hero.IsBoss() ? "roar" : "drum");
  }
  bool shown = false;
  for (const EffectEvent& event : show.events) {
    if ((event.beats & beat) == 0) continue;
    EffectPublic(*this).Spawn(event);
    shown = true;
  }
  if (shown && beat != Gather) audio.PlaySound(show.AudioC);
}

void BattleM::RoleHit() {
  constexpr double kSwing = 0.08;  // from a beat to its hit event
  const ActionScript& show = script()[action_];
  if (show.AttackedEffect.empty()) return;
  const bool thrown = std::ranges::any_of(show.events, [this](const EffectEvent& event) {
    return (event.beats & beat_) != 0 &&
           (event.placement == Placement::EMove || event.placement == Placement::UpDownAround);
  });
  // A thrown effect flies 0.28 seconds and the hit event comes 0.08 after the beat, so the blow
  // waits the remaining 0.2. An attacker that walked up to its target strikes without waiting.
  if (thrown && show.AttackMove != Approach::Target)
    return After(EffectPublic::kFlight - kSwing, [this] { HitRole(); });
  HitRole();
}

void BattleM::HitRole() {
  for (const battle::Seat target : targets_) {
    BattleM* victim = field_.SaveBM(target);
    // A fallen target may have faded already, and an actor that targets itself does not flinch.
    if (victim != nullptr && victim != this)
      victim->Beaten(script()[action_].AttackedEffect, script().tincture);
  }
  const bool ultimate = action_ == battle::Action::Ultimate;
  stage().platform().audio.PlaySound(ultimate ? "crit" : "hit");
  field_.Jolt(ultimate);
}

void BattleM::BattleStateHandle() {
  charmed_ = false;
  Face();
  SpOrder2();
  SpriteOrder(false);
  // done_ is emptied first, as the callback may start this fighter's next action and set it again.
  if (const Action done = std::exchange(done_, {})) done();
}

void BattleM::StandBack() {
  constexpr Color kShade = Color::Rgb(0x6a6090);
  constexpr double kUltimate = 2.7;
  constexpr float kRamp = 9;  // it dims over the first ninth and brightens over the last
  Tween(kUltimate, [this, kShade](float t) {
    const Color tint = Lerp(Color{}, kShade, std::min(kRamp * std::min(t, 1 - t), 1.F));
    for (Node* layer : Layers()) layer->SetTint(tint);
  });
}

void BattleM::Beaten(std::string_view hitEffect, Tincture tincture) {
  constexpr Color kSmart = Color::Rgb(0xff8484);
  constexpr double kSmarting = 0.35;
  // A flinch would replace the running death clip.
  if (dying_ || !root_) return;
  hitEffect_ = hitEffect;
  hitTincture_ = tincture;
  PlayClip("Beaten");
  figure_.Tween(kSmarting, [this, kSmart](float t) { figure_.SetTint(Lerp(kSmart, Color{}, t)); });
}

void BattleM::DeathRoleAmima() {
  constexpr Tincture kSoul{0xc8e8ff};
  // A second call changes nothing, so one death gives one soul, one sound and one clip.
  if (std::exchange(dying_, true)) return;
  // Without a clip there is no IsDeathShow event to remove the fighter.
  if (!root_) return IsDeathShow();
  footing_.Get("aura").SetActive(false);
  plate_.Play("playback#fade-away");
  SpawnEffect(field_.SkillEffect(), "soul", kSoul, position(), holder_.scale() * figure_.bulk());
  stage().platform().audio.PlaySound("death");
  PlayClip("Death");
}

void BattleM::IsDeathShow() {
  for (Node* layer : Layers()) layer->Destroy();
}

}  // namespace veyloran::playback
