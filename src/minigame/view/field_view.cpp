/*
 * Poses the player and boss puppets on Update and draws the rest of the field through two
 * canvases, one for the ground and one for the air. Show takes in happenings: some only start the
 * player's attack, others become effects that Update ages and DrawAir draws until they run out.
 * The canvases read field_ when they are drawn. time_ drives the pulsing and turning, and hurtFor_
 * the player's flinch.
 */
#include "minigame/view/field_view.h"

#include "minigame/view/shot_looks.h"
#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::minigame {
namespace {

constexpr Color kInk = Color::Rgb(0x2b172b);
constexpr Color kEliteTint{255, 90, 90};
constexpr Color kEliteGemTint{0, 255, 0};
constexpr Color kFrozenTint = Color::Rgb(0x80c8ff);
constexpr Color kHurtTint = Color::Rgb(0xff8080);
constexpr Color kHealth = Color::Rgb(0xf04848);
constexpr Color kGold = Color::Rgb(0xffd868);
constexpr Color kGreen = Color::Rgb(0x98f878);
constexpr Color kBlue = Color::Rgb(0x78d0ff);
constexpr Color kRose = Color::Rgb(0xff78a8);
constexpr Color kRangeTint = Color::Rgb(0xfff4c0);

constexpr float kFlinch = 0.4F;
constexpr float kEffectLength = 0.6F;
/// More would hide the fight.
constexpr size_t kMostEffects = 80;
constexpr float kLean = 10;
constexpr Vec2 kStepForward{7, 0};
constexpr Tick kGemBlinksFor = Steps(4);

/// A number from 0 to 2π that stays with an object, so that a crowd does not move in time.
float PhaseOf(const ContactBody& body) { return static_cast<float>(body.serial() % 16) * 0.39F; }

/// Over the foe's head; the boss's stays on the screen, clear of the HUD, wherever the boss walks.
Rect HealthBarOf(const Foe& foe, const Rect& view) {
  if (!foe.isBoss) return Rect::Around(foe.position() + Vec2{0, 0.6F}, {0.66F, 0.07F});
  constexpr Vec2 kClearOfHud{1.7F, 1.5F};
  const Vec2 over = foe.position() + Vec2{0, 2.45F};
  const Vec2 least = view.min + kClearOfHud;
  const Vec2 most = view.max - kClearOfHud;
  return Rect::Around({std::clamp(over.x, least.x, most.x), std::clamp(over.y, least.y, most.y)},
                      {2.8F, 0.28F});
}

void DrawHealthBar(Brush& brush, const Foe& foe) {
  Rect bar = HealthBarOf(foe, brush.view());
  brush.Fill(bar.Grown(foe.isBoss ? 0.04F : 0.02F), kInk);
  // Only the right edge moves, so the bar empties towards the left: 25 of 100 leaves the left
  // quarter. The ink filled before it keeps the full width and shows as the lost part.
  bar.max.x = bar.min.x + bar.size().x * foe.Blood / foe.MaxBlood;
  brush.Fill(bar, kHealth);
}

/// Whether the boss's newest shot is a warning that has only just appeared.
bool BeginsAttack(const Field& field) {
  // field.boss is dereferenced here, so a boss must be there; PoseBoss returns first when there is
  // none. The ring boss is judged by its own list of shots, and in both lists the newest is the
  // last.
  constexpr Tick kJustNow = Steps(0.3F);
  const auto& shots = field.boss->kind == BossKind::Ring ? field.boss->ring : field.bossShots;
  return !shots.empty() && shots.back().age < kJustNow;
}

}  // namespace

FieldView::FieldView(Node& parent, const MainSG& game)
    : game_(game),
      field_(game.field),
      view_(parent.Instantiate("minigame/field")),
      art_(parent.stage().platform().assets),
      health_(view_.Get<Label>("health")),
      bossHealth_(view_.Get<Label>("boss-health")),
      damage_(view_.Get<Label>("damage")),
      caption_(view_.Get<Label>("caption")),
      player_(view_.Get("LeadT/model"), "player"),
      bosses_{{{view_.Get("boss"), "fox"}, {view_.Get("boss"), "toad"}, {view_.Get("boss"), "mantis"}}} {
  // Each canvas keeps a callback that holds this, so the view must stay at one address for as long
  // as the canvases can draw. A Brush is made anew per draw, as it refers to the list it is given.
  const auto paintWith = [this](const char* canvas, void (FieldView::*draw)(Brush&)) {
    view_.Get<Canvas>(canvas).draw = [this, draw](DrawList& list, const Paint& paint) {
      Brush brush(list, paint, field_);
      (this->*draw)(brush);
    };
  };
  paintWith("ground", &FieldView::DrawGround);
  paintWith("air", &FieldView::DrawAir);
}

void FieldView::Show(const Happening& happening) {
  using enum Happening::Kind;
  if (happening.kind == Fired || happening.kind == SkillUsed) return player_.Attack();
  if (happening.kind == BossShotArmed) return;
  // A hit on the player is taken in even past kMostEffects, so its claws and flinch show in the
  // thickest fight; other kinds are dropped while 80 effects are running.
  if (happening.kind == PlayerHit)
    hurtFor_ = kFlinch;
  else if (effects_.size() >= kMostEffects)
    return;
  effects_.push_back({happening, RandomSign(view_.stage().random())});
}

void FieldView::Update(float seconds) {
  // Only time_ stops in a pause. The flinch and the effects below run on and finish.
  if (!game_.paused()) time_ += seconds;
  hurtFor_ = std::max(hurtFor_ - seconds, 0.F);
  std::erase_if(effects_, [seconds](Effect& effect) { return (effect.age += seconds) >= kEffectLength; });
  view_.Get("world").SetPosition(field_.world);
  view_.Get("hurt").SetAlpha(hurtFor_ / kFlinch);
  view_.Write("zone-countdown", game_.TimeIL ? fmt::format("{}s", *game_.TimeIL) : "");
  PosePlayer();
  PoseBoss();
}

void FieldView::PosePlayer() {
  const bool held = game_.steering && !game_.paused();
  const Vec2 push = held ? *game_.steering : Vec2{};
  Node& lean = view_.Get("LeadT/lean");
  if (push.x != 0) view_.Get("LeadT/facing").SetScale({push.x > 0 ? 1 : -1, 1});
  // A sideways push leans, letting go or pausing straightens up, and a purely vertical push keeps
  // the lean as it was.
  if (push.x != 0 || !held) lean.SetRotation(held ? -kLean : 0);
  lean.SetPosition(held ? kStepForward : Vec2{}).SetTint(Lerp(Color{}, kHurtTint, hurtFor_ / kFlinch));

  player_.SetWalking(push != Vec2{});
  const bool hurt = hurtFor_ > 0 || game_.deathPanel();
  lean.Get<Image>("face").SetPicture(hurt ? "minigame/player/face-hurt" : "minigame/player/face");
  const int weapon = game_.data.UseArm;
  view_.Get<Image>("LeadT/weapon")
      .SetPicture(fmt::format("minigame/weapon-{}", weapon))
      .SetActive(weapon != kBlades);
}

void FieldView::PoseBoss() {
  // Runs before the return below, so that the puppets are hidden once the boss is gone.
  for (int kind = 0; kind < kBossKinds; ++kind)
    bosses_[kind].view().SetActive(field_.boss && field_.boss->kind == static_cast<BossKind>(kind));
  if (!field_.boss) return;
  const Boss& boss = *field_.boss;
  Puppet& puppet = bosses_[static_cast<int>(boss.kind)];
  puppet.SetWalking(!game_.paused() && !boss.Rests(field_.now));
  if (!game_.paused() && BeginsAttack(field_)) puppet.Attack();
  puppet.view()
      .SetPosition(boss.position() * kFieldUnit)
      .SetScale({boss.facesLeft ? -1 : 1, 1})
      .SetTint(boss.hits.empty() ? Color{} : Color::Rgb(0xffd0c0));
}

void FieldView::DrawGround(Brush& brush) {
  meadow_.Draw(brush);
  for (const SaveInfor& zone : field_.zones) DrawZone(brush, zone);
  DrawRanges(brush);
  for (const Shot& shot : field_.shots) DrawOnGround(brush, art_, shot, time_);
  if (game_.arms.shield()) DrawOnGround(brush, art_, *game_.arms.shield(), time_);
  for (const BossShot& shot : field_.bossShots) DrawOnGround(brush, art_, shot);
  if (field_.boss) {
    for (const BossShot& orb : field_.boss->ring) DrawOnGround(brush, art_, orb);
    brush.Put(art_.dot, field_.boss->position() - Vec2{0, 1.12F}, 2, {kInk, 0.3F, 0, {1, 0.28F}});
  }
  for (const EXMove& gem : field_.gems) {
    // A gem blinks through its last 4 seconds unless it is flying. The alpha then swings between
    // 0.2 and 1.
    const bool fading = !gem.flying() && gem.NeedD - field_.now < kGemBlinksFor;
    brush.Put(art_.gem, gem.position() + Vec2{0, 0.04F * std::sin(time_ * 4 + PhaseOf(gem))},
              gem.elite ? 0.8F : 0.6F,
              {gem.elite ? kEliteGemTint : Color{}, fading ? 0.6F + 0.4F * std::sin(time_ * 18) : 1});
  }
  DrawEnemies(brush);
}

void FieldView::DrawZone(Brush& brush, const SaveInfor& zone) {
  const Vec2 at = zone.position();
  const bool advances = zone.PropNum == ObjectKind::AdvanceZone;
  // Whatever is neither an advance nor a retreat zone counts as a gate, so a new ObjectKind put
  // among the zones would look like the way to the boss unless it is handled here.
  const bool gate = !advances && zone.PropNum != ObjectKind::RetreatZone;
  const bool exit = zone.PropNum == ObjectKind::BossExit;
  const Color color = advances ? kGold : !gate ? kBlue : exit ? kGreen : kRose;
  brush.Put(art_.sigil, at, zone.radius() * 2, {color, 0.85F, time_ * 12});
  if (gate)
    brush.Put(art_.gate, at + Vec2{0, 1.1F}, 3.9F);
  else
    brush.Put(art_.chevrons, at + Vec2{0, 0.06F * std::sin(time_ * 3)}, 1.1F,
              {color, 1, advances ? 0.F : 180.F});
  // PrintInSight pulls a caption back onto the screen, so without this check the captions of
  // distant zones would line its edges.
  if (!brush.Sees(at, zone.radius())) return;
  const std::string caption = advances ? "关卡 +3"
                              : !gate  ? "关卡 -1"
                              : exit   ? "离开首领战"
                                       : fmt::format("挑战首领 ({}关)", game_.BossStage());
  PrintInSight(brush, caption, at - Vec2{0, zone.radius() + 0.25F});
}

void FieldView::PrintInSight(Brush& brush, std::string_view caption, Vec2 at) {
  // The outline and a little air round the letters.
  constexpr Vec2 kMargin{10, 8};
  constexpr int kMostSteps = 3;
  const Vec2 player = field_.player();
  const Vec2 size = caption_.SetText(caption).Bounds().size() + kMargin;
  const Rect screen = Rect::Around({}, kScreenSize);
  // Bounds for the box's centre, half its size in from each edge, so that the whole box stays on
  // the screen. The clamp below needs a box no larger than the screen.
  const Vec2 least = screen.min + size / 2.F;
  const Vec2 most = screen.max - size / 2.F;
  const Vec2 wanted = (at - player) * kFieldUnit;
  const Vec2 onScreen{std::clamp(wanted.x, least.x, most.x), std::clamp(wanted.y, least.y, most.y)};
  const auto under = [&](Vec2 centre) {
    const Rect box = Rect::Around(centre, size);
    return std::ranges::find_if(hudCovers_, [&box](const Rect& cover) { return cover.Overlaps(box); });
  };

  // Out of each cover that it lies under, by the four ways out of it, a few times over; the nearest place
  // that nothing covers wins.
  std::optional<Vec2> best;
  std::vector<Vec2> places{onScreen};
  // Step 0 tries the wanted place, clamped to the screen. Later steps try the places one more move
  // away, at most 4, 16 and 64 of them, so raising kMostSteps by one can multiply the work by
  // four.
  for (int step = 0; step <= kMostSteps && !places.empty(); ++step) {
    std::vector<Vec2> further;
    for (const Vec2 place : places) {
      const auto cover = under(place);
      if (cover == hudCovers_.end()) {
        if (!best || Length(place - wanted) < Length(*best - wanted)) best = place;
        continue;
      }
      const Rect box = Rect::Around(place, size);
      // Up, down, right and left, each just far enough to bring two edges together. With a box
      // from 80 to 110 in height and a cover from 60 to 100, up is 100 - 80 = 20 and down is 60 -
      // 110 = -50.
      for (const Vec2 move : {Vec2{0, cover->max.y - box.min.y}, Vec2{0, cover->min.y - box.max.y},
                              Vec2{cover->max.x - box.min.x, 0}, Vec2{cover->min.x - box.max.x, 0}}) {
        const Vec2 moved = place + move;
        if (moved.x >= least.x && moved.x <= most.x && moved.y >= least.y && moved.y <= most.y)
          further.push_back(moved);
      }
    }
    // A free first place cannot be bettered, so the search ends. Later finds do not end it, since
    // a longer chain of moves can still land nearer.
    if (step == 0 && best) break;
    places = std::move(further);
  }
  // With no free place found, the caption is printed at the clamped place even though a cover lies
  // over it.
  brush.Print(caption_, caption, best.value_or(onScreen) / kFieldUnit + player);
}

void FieldView::DrawRanges(Brush& brush) {
  const Vec2 player = field_.player();
  brush.Put(art_.dot, player, game_.EXRange() * 2, {kBlue, 0.07F});
  // Brighter than the plaza's own rings, which it would otherwise be lost among.
  brush.Put(art_.ring, player, game_.arms.Radius() * 2, {kRangeTint, 0.75F});
  const Vec2 feet = player - Vec2{0, 0.45F};
  brush.Put(art_.dot, feet, 0.8F, {kInk, 0.35F, 0, {1, 0.32F}});
  if (game_.data.Awaken == 0) return;
  brush.Put(art_.sigil, player + Vec2{0, 0.35F}, 1.6F, {kGold, 0.8F, time_ * 30});
  brush.Put(art_.ring, feet, 1.2F + 0.15F * std::sin(time_ * 4), {kGold, 1, 0, {1, 0.35F}});
}

void FieldView::DrawEnemies(Brush& brush) {
  std::vector<const EnemyMove*> seen;
  for (const EnemyMove& enemy : field_.enemies)
    if (brush.Sees(enemy.position(), 1)) seen.push_back(&enemy);
  // Highest first, so that enemies lower on the screen are drawn later and stand in front. The
  // stable sort keeps those at equal height in their order in field_.enemies, so they do not
  // flicker past each other.
  std::ranges::stable_sort(seen, std::greater(), [](const EnemyMove* enemy) { return enemy->position().y; });

  for (const EnemyMove* enemy : seen)
    brush.Put(art_.dot, enemy->position() - Vec2{0, enemy->radius() * 1.1F}, 0.75F,
              {kInk, 0.3F, 0, {1, 0.3F}});
  for (const EnemyMove* enemy : seen) {
    const bool frozen = field_.now < enemy->NeedT;
    // Runs from -1 to 1, which lifts the body by 0 to 0.08. At hop 1 it is drawn at 0.96 of its
    // width and 1.05 of its height; a frozen enemy holds still at hop 0.
    const float hop = frozen ? 0 : std::sin(time_ * 9 + PhaseOf(*enemy));
    const Vec2 at = enemy->position() + Vec2{0, 0.04F * (1 + hop)};
    const float width = enemy->radius() * 2.7F;
    Stroke stroke{.color = (enemy->elite ? kEliteTint : Color{}) * (frozen ? kFrozenTint : Color{}),
                  .degrees = enemy->StrikeOff ? time_ * 900 : 0,
                  .stretch = {(enemy->facesLeft ? -1 : 1) * (1 - 0.04F * hop), 1 + 0.05F * hop}};
    brush.Put(art_.AllEnemy[enemy->look], at, width, stroke);
    if (frozen) brush.Put(art_.frost, at, width, {.alpha = 0.7F});
    if (enemy->hits.empty()) continue;
    stroke.color = {};
    // A struck enemy is drawn a second time over itself, added to what is there, which brightens
    // it for as long as hits holds anything. The tint is cleared first, so elite and frozen ones
    // flash alike.
    stroke.additive = true;
    brush.Put(art_.AllEnemy[enemy->look], at, width, stroke);
  }
  // All bars, then all numbers: taking turns would cost two draw calls an enemy in a crowd.
  for (const EnemyMove* enemy : seen) DrawHealthBar(brush, *enemy);
  for (const EnemyMove* enemy : seen) PrintHealth(brush, *enemy);
}

void FieldView::PrintHealth(Brush& brush, const Foe& foe) {
  const std::string left =
      foe.Blood == foe.MaxBlood ? ShownText(foe.Blood) : fmt::format("{:.1f}", foe.Blood);
  brush.Print(foe.isBoss ? bossHealth_ : health_, left + " / " + ShownText(foe.MaxBlood),
              HealthBarOf(foe, brush.view()).centre() + Vec2{0, foe.isBoss ? 0 : 0.16F});
}

void FieldView::DrawAir(Brush& brush) {
  for (const Shot& shot : field_.shots) DrawInAir(brush, art_, shot);
  for (const Shot& blade : game_.arms.blades()) DrawInAir(brush, art_, blade);
  const auto sparks = [&](const Foe& foe) {
    if (foe.hits.empty()) return;
    const float shown = static_cast<float>(foe.hits.front().age) / HitEffectT::kLength;
    brush.Put(art_.spark, foe.position(), 0.5F + 0.6F * shown, {.degrees = PhaseOf(foe) * 30 + shown * 40});
  };
  for (const EnemyMove& enemy : field_.enemies) sparks(enemy);
  for (const BossShot& shot : field_.bossShots) DrawInAir(brush, art_, shot);
  if (const auto& boss = field_.boss) {
    sparks(*boss);
    for (const BossShot& orb : boss->ring) DrawInAir(brush, art_, orb);
    PointAt(brush, boss->position(), kHealth, "首领");
    // zones.front() is taken to be the boss exit during the fight and the gate to the boss outside
    // it, so whatever fills zones must put that one first.
    PointAt(brush, field_.zones.front().position(), kGreen, "出口");
  } else if (game_.data.Level >= game_.BossStage()) {
    PointAt(brush, field_.zones.front().position(), kRose, "挑战首领");
  }
  for (const Effect& effect : effects_) DrawEffect(brush, effect);
  // Over the damage that flies up from the boss, which would hide its numbers.
  if (const auto& boss = field_.boss) {
    DrawHealthBar(brush, *boss);
    PrintHealth(brush, *boss);
  }
}

void FieldView::PointAt(Brush& brush, Vec2 target, Color color, std::string_view caption) {
  if (brush.Sees(target, 0)) return;
  constexpr Vec2 kClearOfHud{7.6F, 3.1F};
  const Vec2 way = target - field_.player();
  // Scales way until it meets the edge of a box reaching 7.6 sideways and 3.1 up and down. For way
  // {15.2, 3.1} the ratios are 2 and 1, so it is halved to {7.6, 1.55}. The player is at the
  // middle of the view, so an unseen target is never at zero distance.
  const Vec2 at =
      field_.player() + way / std::max(std::abs(way.x) / kClearOfHud.x, std::abs(way.y) / kClearOfHud.y);
  brush.Put(art_.chevrons, at, 0.6F, {color, 0.8F + 0.2F * std::sin(time_ * 6), AngleOf(way) - 90});
  brush.Print(caption_, caption, at - Vec2{0, 0.5F}, 0.85F);
}

void FieldView::DrawEffect(Brush& brush, const Effect& effect) {
  using enum Happening::Kind;
  const float t = effect.age / kEffectLength;
  const float out = std::sqrt(t);
  const Vec2 at = effect.cause.position;
  switch (effect.cause.kind) {
    case FoeHit:
      // The alpha starts at 3 and Brush clamps it to 1, so the number stays solid for two thirds
      // of its time and then fades.
      brush.Print(damage_, RoundedText(effect.cause.amount, 1),
                  at + Vec2{effect.mirror * (0.25F + 0.4F * out), 0.5F + 0.7F * out}, 3 * (1 - t));
      break;
    case FoeKilled:
      brush.Put(art_.puff, at, 0.7F + 0.6F * out, {.alpha = 1 - out, .degrees = effect.mirror * 50 * t});
      break;
    case Dashed:
      brush.Put(art_.puff, at, 1 + out, {kBlue, 1 - out});
      brush.Put(art_.ring, at, 2.4F * out, {kBlue, 1 - t});
      break;
    case PlayerHit:
      // Drawn about the player's present position, not where the hit fell, so it moves along; gems
      // and level-ups do the same. The alpha is clamped too: full until t = 0.25, gone from t =
      // 0.5.
      brush.Put(art_.claws, field_.player() + Vec2{0, 0.2F}, 1.2F + 0.3F * out,
                {.alpha = 2 * (1 - 2 * t), .stretch = {effect.mirror, 1}});
      break;
    case GemCollected:
      brush.Put(art_.ring, field_.player(), 1.1F * out, {kBlue, 0.7F * (1 - out)});
      break;
    case LevelUp:
      brush.Put(art_.sigil, field_.player(), 4 * out, {kGold, 1 - t});
      break;
    default:
      break;
  }
}

}  // namespace veyloran::minigame
