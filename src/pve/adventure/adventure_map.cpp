/*
 * Builds the stage buttons of one map, moves its walking figure and spawns its weather. A press
 * lets the button spring back, then sets the goal of the walk and tells the owner. Each frame
 * brings the figure nearer to `EndPosition` and counts towards the next burst of effects.
 * `AdventureMapShow` must come before any walk, scroll or redraw, since these use the nodes it
 * finds.
 */
#include "pve/adventure/adventure_map.h"

#include "battle/rewards.h"
#include "pve/adventure/adventure_rules.h"

namespace veyloran::pve {
namespace {

enum Land { kFire, kWater, kEarth };

// In units a second.
constexpr float kWalkSpeed = 300;
constexpr float TornadoSheep = 600;

constexpr Vec2 kPressDepth{0, 7};
constexpr Vec2 kStandOnRim{0, 26};  ///< the figure stands on a node's far rim, and leaves its number in sight
constexpr double kPressSeconds = 0.1;
constexpr int kLongestCalm = 10;  ///< seconds
constexpr int kMostEffectsAtOnce = 5;

/// Moves a node straight towards `target`, by `step` at most.
void MoveTowards(Node& node, Vec2 target, float step) {
  const float distance = Length(target - node.position());
  // Landing on the target within one step prevents overshooting and a division by a distance of 0.
  // At 300 units a second, a frame of 1/60 second gives a step of 5, so a node 20 away goes a
  // quarter of the way.
  node.SetPosition(distance <= step ? target : Lerp(node.position(), target, step / distance));
}

}  // namespace

AdventureMap::AdventureMap(Site site, std::function<void(int)> pressed)
    : Screen(site), pressed_(std::move(pressed)) {
  view.OnFrame([this](float seconds) {
    CharacterMove(seconds);
    AllEffect0(seconds);
  });
}

void AdventureMap::AdventureMapShow(int map) {
  ReceiveMapNum = map;
  view.Clear();
  Node& land = view.Instantiate(fmt::format("pve/adventure/map-{}", map));
  view.As<ScrollView>().ScrollToStart();
  MapRParent = land.Get("stages");
  EffectParent = land.Get("effects");
  Character = land.Get<Model>("walker").RolePShow2({});
  // A `true` left from the last map would hide the change that `CharacterMove` looks for, and the
  // new figure would glide to its first node without its walking action.
  walking_ = false;
  for (int node = 0; node < kStagesPerMap; ++node) {
    // Stages run on from map to map and count from 0, so the button shows one more.
    const int stage = map * kStagesPerMap + node;
    auto& key = StageNode(node).As<Button>();
    key.SetText(std::to_string(stage + 1)).OnClick([this, node] { AdventureClick(node); });
    key.SetName(std::to_string(node));
    if (battle::IsBossStage(stage)) key.AddItem("boss");
  }
  DrawStages();
  WalkTo(0);
}

void AdventureMap::DrawStages() const {
  for (int node = 0; node < kStagesPerMap; ++node) {
    // `AdvenCheckpoint` serves as the index of the next stage: at 12, stages 0 to 11 are won and
    // 12 gets the beacon.
    const int ahead = ReceiveMapNum * kStagesPerMap + node - data.AdvenCheckpoint;
    auto& key = StageNode(node).As<Button>();
    key.SetPicture(ahead < 0    ? "pve/adventure/stage-won"
                   : ahead == 0 ? "pve/adventure/stage-next"
                                : "pve/adventure/stage-ahead");
    // The map may have been marked before, so the old beacon goes first; otherwise they would pile
    // up or stay on a won stage.
    if (Node* beacon = key.Find("beacon")) beacon->Destroy();
    if (ahead == 0) key.AddItem("beacon").SetName("beacon");
  }
}

void AdventureMap::WalkTo(int node) { EndPosition = StageNode(node).position() + kStandOnRim; }
void AdventureMap::ScrollTo(int node) const { view.As<ScrollView>().ScrollTo(StageNode(node)); }

void AdventureMap::AdventureClick(int node) {
  Node& key = StageNode(node);
  key.pose.move = -kPressDepth;
  key.After(kPressSeconds, [this, &key, node] {
    key.pose.move = {};
    WalkTo(node);
    pressed_(node);
  });
}

void AdventureMap::CharacterMove(float seconds) {
  const Vec2 way = EndPosition - Character->position();
  // An exact comparison will do, as `MoveTowards` ends on the target itself.
  const bool walks = way != Vec2{};
  // The sign of the horizontal scale turns the figure; on a purely vertical way it keeps the side
  // it faces.
  if (way.x != 0) Character->SetScale({std::copysign(Character->scale().y, way.x), Character->scale().y});
  MoveTowards(*Character, EndPosition, kWalkSpeed * seconds);

  Figure* figure = Character->figure();
  // Goes on only when walking starts or stops, so the action is not begun anew in every frame.
  if (std::exchange(walking_, walks) == walks || figure == nullptr) return;
  if (walks) return figure->Play("pve#walk");
  figure->Idle();
}

void AdventureMap::AllEffect0(float seconds) {
  Timef += seconds;
  if (Timef < RandomTimef) return;
  Random& random = view.stage().random();
  Timef = 0;
  // The upper bound is left out of the draw, which gives 1 to 10 seconds of calm, and below 1 to 5
  // effects.
  RandomTimef = random.Next(1, kLongestCalm + 1);
  for (int left = random.Next(1, kMostEffectsAtOnce + 1); left > 0; --left) MapEffectShow();
}

void AdventureMap::MapEffectShow() const {
  const char* kind = ReceiveMapNum == kWater              ? "tornado"
                     : ReceiveMapNum == kEarth            ? "rockburst"
                     : view.stage().random().Next(2) == 0 ? "geyser"
                                                          : "meteor";
  Node& effect = EffectParent->AddItem(kind).SetPosition(AnyNodePosition());
  // Only tornadoes travel. Their goal is drawn once, in the capture, and can be the node they
  // start from.
  if (ReceiveMapNum != kWater) return;
  effect.OnFrame([&effect, target = AnyNodePosition()](float seconds) {
    MoveTowards(effect, target, TornadoSheep * seconds);
  });
}

Vec2 AdventureMap::AnyNodePosition() const {
  return StageNode(view.stage().random().Next(kStagesPerMap)).position();
}

}  // namespace veyloran::pve
