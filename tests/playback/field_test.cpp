/*
 * Runs single moves, effects and numbers on a battlefield without a whole battle, and checks where
 * nodes stand and which of them exist at chosen moments. The fixture hangs a preview under the
 * stage's root and borrows its field. Tests of movement seat a model with RoleShow, start a move
 * with SkillShow and sample the field while playing() holds. Tests of numbers and marks instead
 * let the field adopt a StepShow and hand it steps made by hand. The waits add up within a test,
 * so a changed wait moves all later looks.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "platform/scene/figure.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"
#include "playback/effect_spawner.h"
#include "playback/skill_preview.h"
#include "playback/step_show.h"
#include "support/battle_setups.h"
#include "support/test_game.h"

namespace veyloran::playback {
namespace {

using battle::NumberType;
using battle::Seat;
using battle::Side;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = battle::Action;

constexpr Seat kLeft{Side::Own, 2}, kRight{Side::Enemy, 3};

class PlaybackField : public testing::Test {
 protected:
  // The game is entered first, then the preview is added to the scene. Both pointers are borrowed:
  // the scene owns the preview, and the preview gives out its field.
  void SetUp() override {
    ASSERT_TRUE(game.Play("enter"));
    preview = &game.stage().root().Add<BattleF2>();
    field = &preview->field();
  }
  void TearDown() override { game.CheckLog(); }

  // Erasing from the list drops pointers from a copy and leaves the scene alone. The filter is
  // needed because the effect layer also holds nodes of other names.
  std::vector<Node*> Effects(std::string_view look) const {
    auto found = field->SkillEffect().children();
    std::erase_if(found, [look](const Node* node) { return node->name() != look; });
    return found;
  }
  // Marks and icons share the readout layer with the numbers but have no "value" node, which is
  // how they are told apart. The texts keep the order of the children.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> texts;
    for (const Node* readout : field->readouts().children()) {
      if (readout->Find("value")) texts.push_back(readout->Get<Label>("value").text());
    }
    return texts;
  }

  TestGame game;
  BattleF2* preview = nullptr;
  Battlefield* field = nullptr;
};

TEST_F(PlaybackField, EveryActionOfEveryFigureEndsAtHomeAndLeavesNothing) {
  std::vector<HeroId> models(kAllHeroes.begin(), kAllHeroes.end());
  for (int boss = 0; boss < kBossCount; ++boss) models.push_back({kBossGroup, boss});
  // Speeds up the many clips; the wait of 0.4 after a clip is then 2.4 game seconds.
  game.stage().timeScale = 6;
  for (const HeroId model : models) {
    preview->RoleShow(model);
    for (const Kind action : {Kind::Normal, Kind::Ultimate, Kind::Skill}) {
      SCOPED_TRACE(fmt::format("{} action {}", model.ToString(), static_cast<int>(action)));
      preview->SkillShow(kLeft, action, {kRight});
      // Bosses have no Skill move, so asking for one must start nothing.
      ASSERT_EQ(preview->playing(), !model.IsBoss() || action != Kind::Skill);
      bool flinched = false;
      std::set<std::string, std::less<>> seen;
      // The condition also does the sampling: it is evaluated again while the clip runs, so
      // effects and a flinch that are gone by the end are still recorded.
      game.WaitUntil(
          [&] {
            flinched |= field->SaveBM(kRight)->figure().Get("face-hurt").pose.blend > 0;
            for (const Node* effect : field->SkillEffect().children()) seen.insert(effect->name());
            // Some effects hang on the actor's figure instead of the field. The names of its body
            // parts get into the set as well, which does not disturb the lookups below.
            for (const Node* effect : field->SaveBM(kLeft)->figure().children()) seen.insert(effect->name());
            return !preview->playing();
          },
          "the clip's end", 1);
      game.Wait(0.4);
      // An effect on a beat that the clip of its style lacks would never appear.
      for (const EffectEvent& event : ScriptOf(model)[action].events)
        EXPECT_TRUE(seen.contains(event.look)) << event.look;
      // The target has to flinch exactly when the script names an effect for the one attacked.
      EXPECT_EQ(flinched, !ScriptOf(model)[action].AttackedEffect.empty());
      EXPECT_EQ(field->SaveBM(kLeft)->position(), field->PVector(kLeft));
      // At rest the effect layer and the plate layer hold one node per seat, so a higher count
      // means a leftover.
      EXPECT_EQ(field->SkillEffect().childCount(), std::ssize(battle::kSeats));
      EXPECT_EQ(field->plates().childCount(), std::ssize(battle::kSeats));
    }
  }
}

TEST_F(PlaybackField, AWalkerStopsShortOfItsTargetAndACharmTurnsItRound) {
  preview->RoleShow({0, 0});
  BattleM& actor = *field->SaveBM(kLeft);
  const Seat ally{Side::Own, 0};
  // Facing is 1 towards the enemy side and -1 towards an ally. The walker stops 160 short on its
  // own side of the target: at x - 160 for the enemy, at x + 160 for the ally.
  for (const auto& [target, facing] : {std::pair{kRight, 1.F}, {ally, -1.F}}) {
    // The charm is set just for the second pass, after the plain attack has been checked.
    if (target == ally) actor.IsCharmShow();
    preview->SkillShow(kLeft, Kind::Normal, {target});
    // Timed for the middle of the blow, when the actor stands at its target and the slash is out.
    game.Wait(0.7);
    EXPECT_EQ(actor.position(), field->PVector(target) - Vec2(160 * facing, 0));
    EXPECT_EQ(actor.Get("holder").scale().x, facing);
    ASSERT_EQ(Effects("slash").size(), 1U);
    // The product is positive when the slash points the same way as its actor, whichever way that
    // is.
    EXPECT_GT(Effects("slash")[0]->scale().x * facing, 0);
    game.Wait(1);
    EXPECT_EQ(actor.Get("holder").scale().x, 1);
  }
}

TEST_F(PlaybackField, AWalkerFadesABystanderInItsWayButStopsBeforeATarget) {
  preview->RoleShow({0, 0});
  // This seat lies on the way from kLeft to kRight; enemy seat 1 does not and must stay solid.
  const Seat inFront{Side::Enemy, 0};
  const BattleM& actor = *field->SaveBM(kLeft);
  const BattleM& other = *field->SaveBM(inFront);

  preview->SkillShow(kLeft, Kind::Normal, {kRight});
  game.Wait(0.7);
  EXPECT_TRUE(other.faint());
  EXPECT_FALSE(field->SaveBM({Side::Enemy, 1})->faint());
  game.Wait(1);
  EXPECT_FALSE(other.faint());

  // With both as targets the one in front is no bystander: it stays solid, and the walker stops
  // 160 before it instead of passing.
  preview->SkillShow(kLeft, Kind::Normal, {kRight, inFront});
  game.Wait(0.7);
  EXPECT_FALSE(other.faint());
  EXPECT_EQ(actor.position(), other.position() - Vec2(160, 0));
}

/// The box of a figure's 400 × 400 canvas on the screen, carried by its root; the drawing stays inside it.
Rect CanvasOnScreen(const Figure& figure) {
  constexpr Rect kCanvas{{-200, -20}, {200, 380}};  // about the feet
  const Pose& root = figure.Get("root").pose;
  // Read from the right: the root's own pose comes first, then the figure's bulk, then the way to
  // the screen. The turn is negated because a pose counts it the other way round from
  // Transform::Of.
  const Transform posed = figure.ToScreen() * Transform::Of({}, 0, Vec2{figure.bulk()}) *
                          Transform::Of(root.move, -root.turn, root.scale);
  return posed(kCanvas);
}

TEST_F(PlaybackField, EveryBossStaysInsideTheScreenWhileItFightsAndIsHit) {
  constexpr double kLook = 0.05, kRecoil = 1;
  const Seat own{Side::Own, 2}, enemy{Side::Enemy, 2};
  const Rect screen = Rect::Around({}, kScreenSize);  // a leap may take a head above it for a moment
  for (int boss = 0; boss < kBossCount; ++boss) {
    preview->RoleShow({kBossGroup, boss});
    for (const auto& [actor, target] : {std::pair{own, enemy}, {enemy, own}}) {
      // Skill is left out, as bosses have no such move.
      for (const Kind action : {Kind::Normal, Kind::Ultimate}) {
        SCOPED_TRACE(fmt::format("boss {} side {} action {}", boss, static_cast<int>(actor.side),
                                 static_cast<int>(action)));
        preview->SkillShow(actor, action, {target});
        // Starts from a real box, so that the union does not take in a point where nobody ever
        // stood.
        Rect reach = CanvasOnScreen(field->SaveBM(own)->figure());
        // Looks go on for at least kRecoil seconds even if the clip is shorter, so that the recoil
        // of the one hit is covered too.
        for (double waited = 0; preview->playing() || waited < kRecoil; waited += kLook) {
          for (const Seat seat : {own, enemy}) {
            const Rect box = CanvasOnScreen(field->SaveBM(seat)->figure());
            // Adding two opposite corners is enough to make the union hold the whole box.
            reach = reach.Including(box.min).Including(box.max);
          }
          game.Wait(kLook);
        }
        EXPECT_GE(reach.min.x, screen.min.x);
        EXPECT_LE(reach.max.x, screen.max.x);
      }
    }
  }
}

TEST_F(PlaybackField, AFighterAtTheEdgeGivesWayInwardsRatherThanLeaveTheScreen) {
  constexpr double kLook = 0.05, kRecoil = 1;
  constexpr float kQuake = 16;  // an ultimate's quake shakes the whole field, the fighters with it
  const Seat own{Side::Own, 2}, enemy{Side::Enemy, 2};  // the seats nearest the edges
  // The screen is centred on x = 0, so half its width is the distance to either edge.
  const float edge = kScreenSize.x / 2 + kQuake;
  for (const HeroId model : kAllHeroes) {
    preview->RoleShow(model);
    for (const auto& [actor, target] : {std::pair{own, enemy}, {enemy, own}}) {
      for (const Kind action : {Kind::Normal, Kind::Ultimate, Kind::Skill}) {
        SCOPED_TRACE(fmt::format("{} side {} action {}", model.ToString(), static_cast<int>(actor.side),
                                 static_cast<int>(action)));
        preview->SkillShow(actor, action, {target});
        float reach = 0;
        for (double waited = 0; preview->playing() || waited < kRecoil; waited += kLook) {
          for (const Seat seat : {own, enemy}) {
            const Figure& figure = field->SaveBM(seat)->figure();
            const Rect drawn = figure.ToScreen()(figure.DrawnBox());
            // Folds both edges into one distance from the centre: a box from -700 to -300 gives
            // 700.
            reach = std::max({reach, -drawn.min.x, drawn.max.x});
          }
          game.Wait(kLook);
        }
        EXPECT_LE(reach, edge);
      }
    }
  }
  // At rest each stands on its seat again.
  for (const Seat seat : {own, enemy}) EXPECT_EQ(field->SaveBM(seat)->pose.move.x, 0);
}

TEST_F(PlaybackField, AModelOnDisplayPlaysItsUltimateWithoutEffectsAndIdlesAgain) {
  auto& figure = preview->Add<Figure>();
  figure.Load("0_7");
  // Counted before the move, since an effect spawned on the figure would add a child.
  const int parts = figure.childCount();
  const auto armTurn = [&] { return std::abs(figure.Get("arm-front").pose.turn); };
  PlayInDisplay(figure, {0, 7});
  // A turn beyond 45 is the swing of the ultimate; idling stays under 20, which the last look uses
  // to tell that the move is over.
  game.WaitUntil([&] { return armTurn() > 45; }, "the swing", 2);
  EXPECT_EQ(figure.childCount(), parts);
  game.Wait(3);
  EXPECT_LT(armTurn(), 20);
  EXPECT_TRUE(figure.clips().playing());
}

TEST_F(PlaybackField, ATimelineSwitchesItsParticlesAndEndsItsEffect) {
  const Handle<> soul = SpawnEffect(field->SkillEffect(), "soul", {}, {});
  game.Wait(0.2);
  // The looks fall at 0.2, 0.8 and 1.8 seconds: particles still off, switched on, and the whole
  // effect gone, which makes the handle false.
  EXPECT_FALSE(soul->Get("pirticle").active());
  game.Wait(0.6);
  EXPECT_TRUE(soul->Get("pirticle").active());
  game.Wait(1);
  EXPECT_FALSE(soul);

  // The track moves x by 100 in one second, but CloseAnima stops it halfway, at 50. De1 at the end
  // is then not reached, so the node must still exist after 1.5 seconds.
  const Clip closing{.length = 1,
                     .tracks = {{"", Clip::Property::X, Ease::Linear, {{0, 0}, {1, 100}}}},
                     .events = {{0.5F, "CloseAnima"}, {1, "De1"}}};
  const Handle<> part = field->SkillEffect().Add().Add();
  PlayTimeline(*part, closing);
  game.Wait(1.5);
  ASSERT_TRUE(part);
  // A tolerance of 3 is 0.03 seconds of this motion, room for the frame in which the event fires.
  EXPECT_NEAR(part->pose.move.x, 50, 3);
}

TEST_F(PlaybackField, EffectsAreMirroredForTheRightSide) {
  preview->RoleShow({0, 13});
  for (const auto& [seat, sign] : {std::pair{kLeft, 1.F}, {kRight, -1.F}}) {
    const EffectPublic spawner(*field->SaveBM(seat));
    spawner.Spawn({Release, Placement::OwnPosi, "pulse", {-435, 150}});
    spawner.Spawn({Release, Placement::UpDownAround, "orb", {200, -300}});
    EXPECT_EQ(Effects("pulse").at(0)->position(), Vec2(435 * sign, 150));
    EXPECT_EQ(Effects("pulse").at(0)->scale(), Vec2(-sign, 1));
    Node& falling = *Effects("orb").at(0);
    // The orb starts at (300, 650) for the left side and heads for its offset (200, -300), which
    // makes the direction (-100, -950). For the right side the x values change sign.
    EXPECT_EQ(falling.position(), Vec2(300 * sign, 650));
    const Vec2 heading = falling.Get("body").ToScreen().x;
    EXPECT_NEAR(AngleOf(heading), AngleOf({-100 * sign, -950}), 0.1);
    game.Wait(1);
    // The orb has to be gone before the second pass, where at(0) must find the new one.
    EXPECT_THAT(Effects("orb"), IsEmpty());
  }
}

TEST_F(PlaybackField, NumbersComeInRoundedPiecesOrStaggered) {
  battle::BattleSetup setup = battle::EvenMatch(0);
  // The expected pieces belong to this hero's clips, so the hero that the match would bring is
  // replaced.
  setup.fighters[kLeft].hero = HeroId{0, 0};
  // The field takes ownership of the show; the reference stays good while the field keeps it.
  auto& show = field->Adopt(std::make_unique<StepShow>(*field, setup)).As<StepShow>();
  show.RoleShowOE();
  battle::Step step;
  step.cues = {battle::HitNumber{kLeft, kRight, Kind::Ultimate, NumberType::Damage, 1000},
               battle::HitNumber{kLeft, kRight, Kind::Skill, NumberType::Heal, 5},
               battle::EffectNumber{kLeft, NumberType::Shield, 0},
               battle::EffectNumber{kLeft, NumberType::EffectHeal, 0},
               battle::EffectNumber{kRight, NumberType::Shield, 70},
               battle::EffectNumber{kRight, NumberType::Shield, -31}};
  show.Show(step);
  game.Wait(0.05);
  // Numbers that belong to no clip come one at a time per fighter: the first of each side now, the
  // second a moment later. Zero is shown as "+0", and a shield that shrinks gets a minus.
  EXPECT_THAT(Numbers(), ElementsAre("+0", "+70"));
  game.Wait(0.1);
  EXPECT_THAT(Numbers(), ElementsAre("+0", "+70", "+0", "-31"));
  // By now the clip numbers are out: 1000 comes in thirds as -333, and 5 in halves of 2.5, rounded
  // to +3. The pieces need not add up to the whole.
  game.Wait(0.5);
  // Over a fighter high on the field there is room for three under the top of the screen; the newest stay.
  EXPECT_THAT(Numbers(), ElementsAre("+0", "+0", "-333", "+3", "-333"));
  game.Wait(1.5);
  EXPECT_THAT(Numbers(), IsEmpty());
}

TEST_F(PlaybackField, NumbersAndMarksStandOverTheNameAndTheMarksUnderTheNumbers) {
  const Seat hero{Side::Own, 0}, boss{Side::Enemy, 2};
  battle::BattleSetup setup = battle::EvenMatch(0);
  setup.fighters[boss].hero = HeroId{kBossGroup, 6};
  auto& show = field->Adopt(std::make_unique<StepShow>(*field, setup)).As<StepShow>();
  show.RoleShowOE();
  battle::Step step;
  // Marks are not shown on the fallen, so both fighters need some health.
  for (const Seat seat : {hero, boss}) step.after[seat].hp = 1;
  step.cues = {battle::AttributeMark{hero, battle::Stat::Attack, false},
               battle::HitNumber{hero, boss, std::nullopt, NumberType::Damage, 900},
               battle::HitNumber{boss, hero, std::nullopt, NumberType::Crit, 2000}};
  show.Show(step);
  game.Wait(0.25);
  // Bounds are carried to the screen first, so nodes with different parents can be compared; y
  // grows upwards.
  const auto top = [](const Node& node) { return node.ToScreen()(node.Bounds()).max.y; };
  const auto bottom = [](const Node& node) { return node.ToScreen()(node.Bounds()).min.y; };
  std::vector<Node*> marks = field->readouts().children();
  std::erase_if(marks, [](const Node* readout) { return readout->Find("value") != nullptr; });
  ASSERT_EQ(marks.size(), 1U);
  const Node& mark = *marks[0];
  EXPECT_GT(bottom(mark.Get("word")), top(field->SaveBM(hero)->plate().Get("name")));
  for (const Seat seat : {hero, boss}) {
    const Node& name = field->SaveBM(seat)->plate().Get("name");
    std::vector<Node*> numbers = field->readouts().children();
    // A number belongs to the fighter whose seat lies within 100 of it in x.
    std::erase_if(numbers, [&](const Node* number) {
      return !number->Find("value") || std::abs(number->position().x - field->PVector(seat).x) > 100;
    });
    ASSERT_EQ(numbers.size(), 1U);
    const Node& value = numbers[0]->Get("value");
    // The hero's stack is name, mark, number. The boss has no mark, so its number is measured
    // against the name.
    EXPECT_GT(bottom(value), top(seat == hero ? mark.Get("word") : name));
    EXPECT_LT(top(value), kScreenSize.y / 2);
  }
}

TEST_F(PlaybackField, ManyMarksOnOneFighterTakeTurnsAndNoneIsLost) {
  constexpr int kStats = 7;
  auto& show = field->Adopt(std::make_unique<StepShow>(*field, battle::EvenMatch(0))).As<StepShow>();
  battle::Step step;
  step.after[kLeft].hp = 1;
  // Marks that alternate between fighters get no stagger; those on the fallen are not shown.
  for (int mark = 0; mark < 2 * kStats; ++mark) {
    for (const Seat seat : {kLeft, Seat{Side::Own, 0}})
      step.cues.push_back(battle::AttributeMark{seat, battle::Stat(mark % kStats), true});
  }
  show.Show(step);
  // The next step's mark waits its turn behind them.
  battle::Step next;
  next.after[kLeft].hp = 1;
  // This stat is not among the seven before it, so its word can be told apart in the tally.
  next.cues.push_back(battle::AttributeMark{kLeft, battle::Stat(kStats), false});
  show.Show(next);
  const float overTheName = field->PVector(kLeft).y + 141;
  std::map<std::string, int> sightings;
  // Sixty looks of 0.1 cover six seconds, in which the whole queue has to run out.
  for (int look = 0; look < 60; ++look) {
    game.Wait(0.1);
    EXPECT_LE(field->readouts().childCount(), 2);
    for (const Node* mark : field->readouts().children()) {
      ++sightings[mark->Get<Label>("word").text()];
      EXPECT_GE(mark->position().y, overTheName);
    }
  }
  // Seven words from the first step and one from the second; a dropped mark would leave a word
  // unseen.
  EXPECT_EQ(std::ssize(sightings), kStats + 1);
  // Six looks mean that a word was readable for roughly 0.6 seconds in all.
  for (const auto& [word, count] : sightings) EXPECT_GE(count, 6) << word;
  EXPECT_EQ(field->readouts().childCount(), 0);
}

TEST_F(PlaybackField, EveryStateHasItsIconAndEffect) {
  auto& show = field->Adopt(std::make_unique<StepShow>(*field, battle::EvenMatch(0))).As<StepShow>();
  battle::Step step;
  for (int kind = 0; kind < 9; ++kind) step.cues.push_back(battle::ControlIcon{kLeft, battle::Control(kind)});
  for (int kind = 0; kind < 4; ++kind) step.cues.push_back(battle::WoundIcon{kLeft, battle::Wound(kind)});
  for (int kind = 0; kind < 3; ++kind) step.cues.push_back(battle::GuardIcon{kLeft, battle::Guard(kind)});
  // One step per cue, so that 9 + 4 + 3 = 16 icons are counted without sharing a step.
  for (const battle::Cue& cue : step.cues) {
    battle::Step single;
    single.cues = {cue};
    show.Show(single);
  }
  EXPECT_EQ(field->readouts().childCount(), std::ssize(step.cues));
  show.ImmuneShow(kLeft, Immunity::Control);  // fallen so far
  // A step without cues still updates the health, after which the immunity adds the seventeenth
  // readout.
  battle::Step alive;
  alive.after[kLeft].hp = 1;
  show.Show(alive);
  show.ImmuneShow(kLeft, Immunity::AllHarm);
  EXPECT_EQ(field->readouts().childCount(), std::ssize(step.cues) + 1);
  game.Wait(2);
  // Counts cannot be negative, so a sum of zero means that both layers are empty.
  EXPECT_EQ(field->readouts().childCount() + field->SkillEffect().childCount(), 0);
}

}  // namespace
}  // namespace veyloran::playback
