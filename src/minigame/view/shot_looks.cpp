/*
 * Draws the shots of the player and of the bosses in two passes, one on the ground and one in the
 * air, with a picture chosen by kind. Nothing is remembered between frames: size, opacity and turn
 * follow from the shot's age and state, and for some ground effects from `time`. A kind without a
 * case in a pass draws nothing there.
 */
#include "minigame/view/shot_looks.h"

namespace veyloran::minigame {
namespace {

constexpr Color kDanger = Color::Rgb(0xff3040);
constexpr Color kGold = Color::Rgb(0xffd868);
constexpr Color kViolet = Color::Rgb(0xc890ff);
// Serves both for opening and for fading out, counted in steps like a shot's age.
constexpr Tick kFade = Steps(0.2F);

/// From 0 to 1 over `span`, and 1 from then on.
float Share(Tick age, Tick span) { return std::clamp(static_cast<float>(age) / span, 0.F, 1.F); }

/// 1 until a shot's last moments.
float Presence(const Shot& shot) { return Share(shot.traits().lifetime - shot.age, kFade); }

}  // namespace

void DrawOnGround(Brush& brush, const FieldArt& art, const Shot& shot, float time) {
  const float width = shot.traits().size.x * shot.scale;
  // The root makes it open fast at first: a quarter of the way through `kFade` it already has half
  // its width.
  const float opened = width * std::sqrt(Share(shot.age, kFade));
  switch (shot.kind) {
    case ShotKind::Arm3:
      brush.Put(art.sigil, shot.position, opened, {kGold, Presence(shot)});
      break;
    case ShotKind::Arms4:
      brush.Put(art.crystals, shot.position, opened * 1.1F, {.alpha = Presence(shot)});
      break;
    case ShotKind::Arm5:
      brush.Put(art.frost, shot.position, opened * 1.03F, {.alpha = Presence(shot)});
      break;
    case ShotKind::HoodT0:
      // Uses the full width from the start and does not fade, unlike the other kinds here.
      brush.Put(art.shield, shot.position, width * 1.07F, {.degrees = time * 40});
      break;
    case ShotKind::SkillPTrigger0:
      brush.Put(art.sigil, shot.position, opened, {kViolet, Presence(shot), time * -50});
      // The ring spreads from the centre twice a second: at 0.75 s, 1.5 leaves 0.5, so it is half
      // as wide as the sigil.
      brush.Put(art.ring, shot.position, opened * std::fmod(time * 2, 1.F), {kViolet, Presence(shot)});
      break;
    default:
      break;
  }
}

void DrawInAir(Brush& brush, const FieldArt& art, const Shot& shot) {
  const float width = shot.traits().size.x * shot.scale;
  const float seconds = shot.age * kStepSeconds;
  switch (shot.kind) {
    case ShotKind::Arm0:
      brush.Put(art.bolt, shot.position, width * 2.6F, {.degrees = shot.rotation});
      break;
    case ShotKind::Arm1:
      brush.Put(art.blade, shot.position, width * 1.1F, {.degrees = shot.rotation});
      break;
    case ShotKind::Arm2:
      brush.Put(art.disc, shot.position, width * 1.1F, {.degrees = shot.rotation});
      break;
    case ShotKind::Arm3: {
      // Falls from 1.95 above the shot at age 0 to 0.35 once `HitEffectT::kLength` has passed.
      const float height = 0.35F + 1.6F * (1 - Share(shot.age, HitEffectT::kLength));
      brush.Put(art.strike, shot.position + Vec2{0, height}, 1.25F, {.alpha = Presence(shot)});
      break;
    }
    case ShotKind::SkillPTrigger0:
      brush.Put(art.bell, shot.position + Vec2{0, 1.6F}, 0.9F,
                {.alpha = Presence(shot), .degrees = 22 * std::sin(seconds * 12)});
      break;
    case ShotKind::SkillPTrigger1:
      // The age is taken 4 steps ahead, so the gust already has some width in its first frame.
      brush.Put(art.gust, shot.position, width * Share(shot.age + 4, kFade),
                {.alpha = Presence(shot), .degrees = seconds * 500});
      break;
    default:
      break;
  }
}

void DrawOnGround(Brush& brush, const FieldArt& art, const BossShot& shot) {
  const BossShot::Timing& timing = BossShot::TimingOf(shot.kind);
  const float width = timing.radius * 2;
  const float warned = Share(shot.age, timing.warning);
  if (shot.kind == BossKind::Volleys) {
    // The faint disc shows the whole area at once, and the stronger one grows to fill it just as
    // the warning ends.
    brush.Put(art.dot, shot.position(), width, {kDanger, 0.2F});
    brush.Put(art.dot, shot.position(), width * warned, {kDanger, 0.4F});
    brush.Put(art.ring, shot.position(), width, {kDanger});
    return;
  }
  // Arrows along the way still to be flown.
  const bool ring = shot.kind == BossKind::Ring;
  if (ring && shot.armed) return;
  const Tick gap = Steps(ring ? 0.25F : 0.2F);
  // A ring gets two arrows, one and two gaps after the warning; the other kind gets them up to the
  // end of its flight.
  const Tick last = ring ? timing.warning + 2 * gap : timing.lifetime;
  for (Tick when = timing.warning + gap; when <= last; when += gap) {
    // Points the shot has already passed are left out, so the trail shortens as it flies.
    if (when < shot.age) continue;
    // The arrow's direction is taken from this point to the one a step later, which also suits
    // curved paths.
    const Vec2 offset = shot.OffsetAt(when);
    brush.Put(art.chevrons, shot.origin + offset, width,
              {kDanger, 0.75F * warned, AngleOf(shot.OffsetAt(when + 1) - offset) - 90, {1, 0.7F}});
  }
}

void DrawInAir(Brush& brush, const FieldArt& art, const BossShot& shot) {
  const BossShot::Timing& timing = BossShot::TimingOf(shot.kind);
  const float width = timing.radius * 2;
  const float warned = Share(shot.age, timing.warning);
  // During the warning this rises to 0.5 at most. Once armed it is 1.4, and it sinks to 0.4 over
  // the last `kFade` steps.
  const float alpha = shot.armed ? 0.4F + Share(timing.lifetime - shot.age, kFade) : 0.5F * warned;
  if (shot.kind == BossKind::Ring) {
    brush.Put(art.orb, shot.position(), width * 2.2F, {.alpha = alpha});
  } else if (shot.kind == BossKind::SingleShots) {
    brush.Put(art.scythe, shot.position(), width * 1.35F, {.alpha = alpha, .degrees = shot.age * -12.F});
  } else if (shot.armed) {
    brush.Put(art.burst, shot.position(), width * 1.1F, {.alpha = alpha, .degrees = shot.age * 3.F});
  } else if (const float falling = Share(timing.warning - shot.age, Steps(0.4F)); falling < 1) {
    // The meteor appears for the last 0.4 s of the warning. Halfway down, `falling` is 0.5, which
    // puts it 3.2 above the target; it reaches full opacity after a third of the fall.
    brush.Put(art.meteor, shot.position() + Vec2{0, 0.7F + 5 * falling}, 1.1F, {.alpha = 3 * (1 - falling)});
  }
}

}  // namespace veyloran::minigame
