/*
 * Runs the adventure window: the list of maps, the map that is open, and the challenge card over
 * it. A pressed node and `locate` each pass a rule check before the card is shown, and the card's
 * button starts the battle. `StartState` brings list, dots and music up to date, and the open map
 * too if there is one.
 */
#include "pve/adventure/adventure_panel.h"

#include "battle/rewards.h"
#include "hub/rules/mode_dots.h"
#include "pve/adventure/adventure_rules.h"

namespace veyloran::pve {
namespace {

void LeaveAdventureMusic(GeneralClass& hub) {
  // With `JionName` at the adventure, its music plays on without a break.
  if (hub.AllGain.JionName != WindowCode::Adventure) hub.SwitchBgm(Music::Home);
}

/// Where the challenge card stands: beside its node, and wholly on the screen.
Vec2 CardPosition(Vec2 node) {
  constexpr float kAside = 290, kHighest = 150;
  // The card goes to the side of its node that has more room: a node at x = 200 puts it at -90,
  // one at -200 puts it at 90. It stands 40 higher than the node but within the limits, so y = 130
  // gives 150 and not 170.
  return {node.x + (node.x > 0 ? -kAside : kAside), std::clamp(node.y + 40, -kHighest, kHighest)};
}

}  // namespace

AdventureFunction::AdventureFunction(Site site) : Panel(site) {
  for (int map = 0; map < std::ssize(kAdventureMapNames); ++map) {
    auto& key = SwitchSceneKey.Child<Button>(map).OnClick([this, map] { SwitchScene(map); });
    key.Write("title", kAdventureMapNames[map]);
  }
  FunctionScene.Bind("map-bar/back", [this] { CloseMap(); });
  FunctionScene.Bind("idle", Opens(WindowCode::IdleRewards));
  FunctionScene.Bind("treasure", Opens(WindowCode::Treasure));
  FunctionScene.Bind("locate", [this] { LocationMove(); });
  ChallKey.Bind("shade", Hides(ChallKey));
  ChallKey.Bind("challenge", Gated([this] { ClickChallKey(); }));
}

void AdventureFunction::StartState() {
  DrawSelector();
  RedDotTips();
  GenClass.SwitchBgm(Music::Adventure);
  // What follows concerns an open map only; its marks are drawn again because the checkpoint may
  // have moved since.
  if (!FunctionScene.active()) return;
  GenClass.RetureKeyClose();
  map_.DrawStages();
}

void AdventureFunction::CloseState() { LeaveAdventureMusic(GenClass); }

void AdventureFunction::DrawSelector() const {
  for (int map = 0; map < std::ssize(kAdventureMapNames); ++map) {
    const Node& key = SwitchSceneKey.Child(map);
    // Taking off the stages of earlier maps leaves this map's share, and the clamp shows passed
    // maps as full and later ones as empty. If maps had 10 stages, 25 wins would give 10, 10, 5
    // and 0.
    const int won = std::clamp(data.AdvenCheckpoint - map * kStagesPerMap, 0, kStagesPerMap);
    key.Get<Bar>("progress")
        .SetProgress(won, kStagesPerMap)
        .SetText(fmt::format("{}/{}", won, kStagesPerMap));
    // Once every map is won the quotient lies past the last one, and none is marked as current.
    key.Get("current").SetActive(data.AdvenCheckpoint / kStagesPerMap == map);
  }
}

void AdventureFunction::SwitchScene(int map) {
  map_.AdventureMapShow(map);
  FunctionScene.SetActive(true).Write("map-bar/title", kAdventureMapNames[map]);
  ChallKey.SetActive(false);
  SwitchSceneKey.SetActive(false);
  GenClass.RetureKeyClose();
}

void AdventureFunction::CloseMap() {
  FunctionScene.SetActive(false);
  ChallKey.SetActive(false);
  SwitchSceneKey.SetActive(true);
  GenClass.RetureKeyShow("冒险地图");
}

void AdventureFunction::RedDotTips() const {
  ShowDot(FunctionScene.Get("idle"), RDD2_1_0(GenClass) && RDD2_1_1(GenClass));
  ShowDot(FunctionScene.Get("treasure"), RDD2_0(GenClass));
  ShowDot(FunctionScene.Get("locate"), RDD2_2(GenClass));
}

void AdventureFunction::ChallInterShow(int node) {
  if (!FunctionScene.shown()) return;  // left while the node sprang back
  if (!Refused(CanChallengeStage(GenClass, map_.number() * kStagesPerMap + node))) ChallInterHandle(node);
}

void AdventureFunction::LocationMove() {
  const auto node = LocateNextStage(GenClass, map_.number());
  // `node` is read only after this test, as a refusal leaves no number to walk to.
  if (Refused(node)) return;
  map_.WalkTo(*node);
  // Must come before the card is shown, which is placed by where the node stands on the screen.
  map_.ScrollTo(*node);
  ChallInterHandle(*node);
}

void AdventureFunction::ChallInterHandle(int node) {
  // `node` only places the card; its title and reward are those of the stage at the checkpoint.
  const int stage = data.AdvenCheckpoint;
  const Node& card = ChallKey.Get("card").SetPosition(CardPosition(map_.StageNode(node).ScreenPosition()));
  card.Write("title", fmt::format("第{}关{}", stage + 1, battle::IsBossStage(stage) ? " 首领" : ""));
  card.Get<PropIcons>("reward").Show(battle::AdventureReward(stage, data.AdventureEXAdd[2]));
  ChallKey.SetActive(true);
}

void AdventureFunction::ClickChallKey() {
  // The card stays up until `settle` gets a result, so a battle that gives none leaves it open.
  // `EndPM` then puts the adventure music back.
  GenClass.StartBattle({.encounter = battle::mode::Adventure{},
                        .settle =
                            [this](const auto& result) {
                              ChallKey.SetActive(false);
                              return ReceiveAdvenChall(GenClass, result);
                            },
                        .EndPM = [this] { GenClass.SwitchBgm(Music::Adventure); }});
}

void AdventureAnnex::StartState() {
  // With `RetureName` at the adventure, the music is left as it is.
  if (GenClass.AllGain.RetureName != WindowCode::Adventure) GenClass.SwitchBgm(Music::Adventure);
}

void AdventureAnnex::CloseState() { LeaveAdventureMusic(GenClass); }

}  // namespace veyloran::pve
