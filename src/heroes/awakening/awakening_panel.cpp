/*
 * Runs the awakening trial around one piece of state, the hero in chosen_, which may be empty.
 * Picking a hero redraws the model and the wheel and reopens any choice still owed. A battle won
 * sets a flag through the rules, OfferChoice sees that flag and opens the pop-up, and a paid
 * choice comes back through Awakened, which draws the new stage.
 */
#include "heroes/awakening/awakening_panel.h"

#include <cmath>
#include <numbers>

#include "heroes/awakening/awakening_rules.h"
#include "heroes/awakening/awakening_socket.h"
#include "hub/rules/hero_growth.h"

namespace veyloran::heroes {
namespace {

// The sockets run clockwise over the wheel, from its lower left to its lower right.
constexpr float kWheelRadius = 226;
constexpr float kSocketStep = 26 * std::numbers::pi_v<float> / 180;

Vec2 SocketPosition(int stage) {
  // Angles are measured from the top of the wheel, so sine gives x and cosine gives y. With ten
  // stages the middle is 4.5: stage 0 lies at -4.5 * 26 = -117 degrees, about (-201, -103), and
  // stage 9 mirrors it at +117.
  const float fromTop = kSocketStep * (static_cast<float>(stage) - (kAwakeningSteps - 1) / 2.0F);
  return {kWheelRadius * std::sin(fromTop), kWheelRadius * std::cos(fromTop)};
}

}  // namespace

AwakenFunction::AwakenFunction(Site site) : Panel(site) {
  for (int stage = 0; stage < kAwakeningSteps; ++stage)
    sockets_.AddItem().SetPosition(SocketPosition(stage)).Write("empty", stage + 1);
  for (const char* key : {"choose", "vacant"}) view.Bind(key, [this] { HPInterShow(); });
  view.Bind("suppress", [this] { SuppressInterfaceShow(); });
  view.Bind("challenge", [this] { LineUpJump(); });
  view.Bind("help", Explains(RuleText::Awakening));
}

void AwakenFunction::StartState() {
  ShowModel();
  NowAwakenType();
}

void AwakenFunction::CloseState() {
  // The choice of hero lasts through the formation window and the battle.
  if (GenClass.AllGain.IsOpening(WindowCode::Formation) || GenClass.AllGain.IsOpening(WindowCode::Battle))
    return;
  // Forgetting the hero makes the next StartState draw the wheel without one.
  chosen_.reset();
  choice_.Close();
}

void AwakenFunction::HPInterShow() {
  GenClass.PickHero({.title = "选择人物",
                     .heroes = data.OwnedHeroes(),
                     .noChoiceTip = kChooseAHero,
                     .onOk = [this](HeroId hero) { Determine(hero); }});
}

void AwakenFunction::Determine(HeroId hero) {
  chosen_ = hero;
  ShowModel();
  NowAwakenType();
  view.Get("effects").Instantiate("heroes/effects#switch");
  OfferChoice();
}

void AwakenFunction::SuppressInterfaceShow() {
  GenClass.STipsIShow({.text = "消耗一个灵威宝玉, 可压制敌人50%的属性, 是否压制", .onOk = [this] {
                         // With no hero chosen the rule itself refuses, so chosen_ is passed on
                         // unchecked.
                         if (Refused(SendAwakenSuppress(GenClass, chosen_))) return;
                         GenClass.PlaySound("magic");
                         NowAwakenType();
                       }});
}

void AwakenFunction::LineUpJump() {
  const HeroId hero = chosen_.value_or(HeroId{});  // without one, the check stops the battle
  // The hero is held by value, so the result goes to the one who fought, whatever chosen_ says by
  // then. The empty list means that the battle itself hands out no props.
  const auto settle = [this, hero](const battle::BattleResult& result) {
    ReceiveAwakenChall(GenClass, hero, result.victory);
    OfferChoice();
    return PropList{};
  };
  // A stage won but not yet paid for is refused, and OfferChoice first opens the pop-up that the
  // refusal asks for.
  const auto check = [this] {
    OfferChoice();
    return CanChallengeAwakening(data, chosen_);
  };
  GenClass.StartBattle({.encounter = battle::mode::Awakening{hero}, .settle = settle, .check = check});
}

void AwakenFunction::Awakened() {
  ShowModel();
  NowAwakenType();
  view.Get("effects").Instantiate("heroes/effects#upgrade");
  GenClass.PlaySound("level-up");
}

void AwakenFunction::ShowModel() const {
  auto& model = view.Get<Model>("model");
  model.Clear();
  if (chosen_) model.RolePShow(*chosen_, data.Hero(*chosen_)).Play("common#pop");
  view.Get("vacant").SetActive(!chosen_);
  view.Write("hero-name", chosen_ ? LocalData::HeroName(*chosen_) : "未选择");
}

void AwakenFunction::NowAwakenType() const {
  const CharacterData record = chosen_ ? data.Hero(*chosen_) : CharacterData{};
  const bool suppressed = chosen_ && data.AwakenSuppress[*chosen_];
  view.Write("stage", chosen_ ? fmt::format("{}阶", record.AwakeningCount() + 1) : "无");
  view.Get<Button>("suppress").SetText(!chosen_ ? "压制" : suppressed ? "已压制" : "未压制");
  view.Get("seal").SetActive(suppressed);

  for (int stage = 0; stage < kAwakeningSteps; ++stage) {
    DrawAwakeningSocket(sockets_.Child(stage), record, stage);
    // Once all stages are done the count equals kAwakeningSteps, so no socket is marked.
    sockets_.Child(stage).Get("current").SetActive(chosen_ && stage == record.AwakeningCount());
  }
  view.Get("gains").Clear();
  for (int choice = 0; choice < kAwakeningChoices; ++choice) {
    const auto [type, amount] = AwakeningGain(choice);
    // The record stores one choice index for each stage, so equal entries add up: a choice worth
    // 10 taken three times shows as 30.
    const auto times = static_cast<float>(std::ranges::count(record.RoleAwakenType, choice));
    const Node& row = view.Get("gains").AddItem();
    row.Write("caption", LocalData::AllAttri[type]);
    row.Write("value", fmt::format("+{}%", ShownText(amount * times)));
  }
}

void AwakenFunction::OfferChoice() {
  if (chosen_ && data.AwakenComplete[*chosen_]) choice_.AttributeInterShow(*chosen_);
}

}  // namespace veyloran::heroes
