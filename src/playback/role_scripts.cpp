#include "playback/role_scripts.h"

#include <array>

namespace veyloran::playback {
namespace {

using enum Approach;
using enum Placement;
using Events = decltype(ActionScript::events);

constexpr std::string_view kBlunt = "hit", kCut = "hit-cut", kSpell = "hit-spell";

/// Walks up to its target and strikes `blows` times.
constexpr ActionScript Melee(int blows, std::string_view hit, std::string_view sound, Events events) {
  return {Target, blows, hit, sound, events};
}
/// Takes the middle of the field and strikes three times.
constexpr ActionScript Onslaught(std::string_view hit, std::string_view sound, Events events) {
  return {Centre, 3, hit, sound, events, 0};
}
/// Strikes from where it stands.
constexpr ActionScript Ranged(int blows, std::string_view sound, Events events) {
  return {Stays, blows, kSpell, sound, events, 0};
}
/// Helps its own side.
constexpr ActionScript Aid(std::string_view sound, Events events) { return {Stays, 1, {}, sound, events, 0}; }
constexpr RoleScript LiftingItsWeapon(RoleScript script) {
  script.liftsWeapon = true;
  return script;
}

constexpr EffectEvent kGlint{Gather, OwnArms, "glint"};
constexpr EffectEvent kCircle{Gather, OwnAround, "circle"};
constexpr EffectEvent kSlash{Release, OwnAround, "slash"};
constexpr EffectEvent kUpslash{Second, OwnAround, "upslash"};
constexpr EffectEvent kCleave{Third, OwnAround, "cleave"};
constexpr EffectEvent kThrust{Release, OwnAround, "thrust"};
constexpr EffectEvent kOrb{Release, EMove, "orb"};

// clang-format off

/// The three blazes.
constexpr RoleScript Boss0(Tincture tincture) {
  return {.tincture = tincture,
          .normal = Ranged(1, "fire", {kGlint, kOrb}),
          .ultimate = Ranged(3, "explosion", {{Gather, OwnAround, "circle"}, {Release | Third, OwnAround, "shock"},
                                              {Release | Third, SeveralOwn, "flames"}}),
          .EffectSize = 1.25F};
}

/// The three dragons; `strike` is what falls on their prey.
constexpr RoleScript Boss3(Tincture tincture, std::string_view strike, std::string_view sound) {
  return {.tincture = tincture,
          .normal = Ranged(1, sound, {kGlint, {Release, SeveralOwn, strike}}),
          .ultimate = Ranged(3, "roar", {{Release, OwnAround, "breath"}, {Third, SeveralOwn, strike}}),
          .EffectSize = 1.25F};
}

/// The world dragon.
constexpr RoleScript Boss6{
    .tincture = {0xffa820, "flame"},
    .normal = Ranged(1, "slash-heavy", {kSlash, {Release, SeveralOwn, "rend"}}),
    .ultimate = Ranged(3, "explosion", {{Gather, OwnPosi, "eclipse"}, {Release, OwnPosi, "meteors"}, {Third, SeveralOwn, "flames"}}),
    .EffectSize = 1.25F};

/// In roster order: colour and emblem, normal attack, ultimate, skill.
constexpr std::array<RoleScript, kHeroCount + kBossCount> kScripts{{
    {{0x48b4ff, "star"},  // 冒险者
     Melee(1, kCut, "slash", {kGlint, kSlash}),
     Onslaught(kCut, "slash-heavy", {{EveryBlow, OwnAround, "crescent"}}),
     Melee(2, kCut, "slash", {kSlash, kUpslash})},
    {{0xff3048, "petal"},  // 邪刀流
     Melee(1, kCut, "slash", {{Gather, OwnAround, "focus"}, kSlash, {Release, OwnAround, "claws"}}),
     Onslaught(kCut, "slash-heavy", {{Release | Third, OwnAround, "storm"}, kUpslash, {Second, OwnAround, "crescent"}}),
     Melee(2, kCut, "slash-heavy", {kSlash, {Second, OwnAround, "cross"}})},
    {{0x28e0b8, "blade"},  // 隐刺刀皇
     Melee(1, kCut, "slash", {{Release, OwnAround, "cross"}}),
     Onslaught(kCut, "slash", {{Release, OwnAround, "whirl"}, {EveryBlow, OwnAround, "storm"}}),
     Melee(2, kCut, "slash", {kSlash, kUpslash, {Second, SeveralOwn, "rend"}}), true},
    {{0xff6498, "heart"},  // 唯心女拳
     Ranged(1, "punch", {kOrb}),
     Onslaught(kBlunt, "punch", {{EveryBlow, OwnAround, "stamp"}, {EveryBlow, SeveralOwn, "emblem"}, {Third, OwnAround, "shock"}}),
     Aid("shield", {kCircle, {Release, SeveralOwn, "dome"}})},
    {{0x60d8ff, "butterfly"},  // 彩蝶枪灵
     Melee(1, kCut, "stab", {kThrust}),
     Ranged(3, "wind", {kGlint, {Release | Second, SeveralEff, "flock"}, {Third, SeveralOwn, "emblem"}}),
     Ranged(2, "stab", {kGlint, {Release | Second, EMove, "flock"}})},
    {{0xffc840, "sun"},  // 无心圣佛
     Ranged(1, "magic", {kOrb}),
     Aid("heal", {kCircle, {Release, SeveralEff2, "orb"}, {Release, OwnAround, "pulse"}, {Second, SeveralOwn, "pillar"}}),
     Aid("heal", {kCircle, {Release, SeveralOwn, "bless"}})},
    {{0xffd860, "cross"},  // 圣剑骑士
     Melee(1, kCut, "slash", {kSlash}),
     Ranged(3, "thunder", {kCircle, {Gather, OwnArms, "glint"}, {Release, UpDownAround, "greatsword", {360, -190}},
                           {Second, OwnPosi, "planted", {-360, -100}}}),
     Melee(2, kCut, "slash-heavy", {kGlint, kSlash, kUpslash, {Second, SeveralOwn, "pillar"}})},
    LiftingItsWeapon({{0x38b8ff, "drop"},  // 会海大神
     Melee(1, kCut, "stab", {kGlint, kThrust}),
     Onslaught(kSpell, "wind", {kGlint, {Release | Third, OwnAround, "tide"}}),
     Melee(2, kCut, "stab", {{Release, OwnAround, "cleave"}, {Second, OwnAround, "thrust"}})}),
    {{0xff9828, "star"},  // 齐天猿尊
     Melee(1, kBlunt, "punch", {kGlint, kThrust}),
     Onslaught(kBlunt, "explosion", {{Release, OwnAround, "cleave"}, {Release | Third, OwnAround, "shock"}, {Second, OwnAround, "whirl"},
                                     {Third, SeveralOwn, "spikes"}}),
     Melee(2, kBlunt, "punch", {kSlash, {Second, OwnAround, "thrust"}, {Release, EMove, "dart"}}), true},
    {{0x50f0b8, "skull"},  // 幽冥亚瑟
     Melee(1, kCut, "slash", {kSlash}),
     Aid("buff", {kCircle, {Release, OwnAround, "shock"}, {Release, SeveralOwn, "flames"}, {Third, SeveralOwn, "dome"}}),
     Melee(2, kCut, "dark", {kSlash, kUpslash, {Second, SeveralOwn, "miasma"}})},
    LiftingItsWeapon({{0xff7830, "shuriken"},  // 忍刺道
     Melee(1, kCut, "slash", {{Release, OwnAround, "cross"}}),
     Ranged(3, "fire", {{Release, LLastAround, "breath"}, {Release, OwnAround, "whirl"}, {Third, SeveralOwn, "flames"}}),
     Melee(2, kCut, "fire", {kGlint, kSlash, {Second, SeveralOwn, "flames"}}), true}),
    {{0xb878ff, "moon"},  // 新月魔女
     Ranged(1, "magic", {kCircle, {Release, SeveralOwn, "emblem"}}),
     Aid("buff", {kCircle, {Release, OwnAround, "nova"}, {Second, SeveralOwn, "pillar"}}),
     Aid("heal", {kCircle, {Release, SeveralOwn, "bless"}})},
    {{0x80f0b0, "leaf"},  // 观音菩萨
     Ranged(1, "magic", {kGlint, {Release, SeveralOwn, "emblem"}}),
     Aid("heal", {kCircle, {Release, OwnPosi, "great-lotus", {360, 50}}, {Release, SeveralOwn, "bless"}}),
     Ranged(1, "magic", {kCircle, {Release, SeveralOwn, "lotus"}})},
    {{0x88dcff, "snow"},  // 天机老道
     Ranged(1, "thunder", {kGlint, {Release, SeveralOwn, "bolt"}}),
     Ranged(3, "ice", {{Release, OwnPosi, "downpour", {-435, 150}}, {Release, OwnPosi, "downpour", {-330, 15}},
                       {Release, OwnPosi, "downpour", {-225, -45}}, {Third, SeveralOwn, "spikes"}}),
     Ranged(1, "ice", {kCircle, {Release, SeveralOwn, "spikes"}})},
    {{0xff4028, "flame"},  // 魔族魔尊
     Melee(1, kCut, "stab", {kThrust}),
     Melee(3, kCut, "explosion", {kSlash, {Second, OwnAround, "thrust"}, kCleave, {Third, SeveralOwn, "flames"}, {Third, OwnAround, "shock"}}),
     Melee(2, kCut, "dark", {{Release, OwnAround, "cleave"}, {Second, OwnAround, "thrust"}})},
    {{0x58e0e8, "talisman"},  // 道幽幽
     Ranged(1, "magic", {kOrb}),
     Ranged(3, "thunder", {kGlint, {Release, SeveralOwn, "emblem"}, {Second | Third, SeveralOwn, "bolt"}}),
     Ranged(1, "dark", {kGlint, {Release, SeveralOwn, "miasma"}})},
    {{0x78e040, "bubble"},  // 美人蛇
     Ranged(1, "magic", {kOrb}),
     Ranged(3, "dark", {kGlint, {Release, LLastAround, "dragon"}, {Release | Third, SeveralOwn, "miasma"}}),
     Ranged(2, "wind", {kCircle, {Release, OwnAround, "pulse"}, {Release, EMove, "orb"}})},
    {{0xff7868, "note"},  // 灵鼓艳姬
     Ranged(1, "drum", {kCircle, {Release, SeveralOwn, "emblem"}}),
     Ranged(3, "drum", {{Release, OwnPosi, "pulse", {-105, 33}}, {Second, OwnPosi, "pulse", {-445, -7}},
                        {Third, OwnPosi, "pulse", {-150, -165}}, {Release | Third, OwnAround, "shock"}}),
     Ranged(1, "drum", {{Gather, OwnAround, "shock"}, {Release, SeveralOwn, "miasma"}})},
    {{0xe040b0, "bat"},  // 恶魔女王
     Ranged(1, "slash", {kSlash, {Release, SeveralOwn, "rend"}}),
     Ranged(3, "dark", {{Release, OwnAround, "pulse"}, {Release | Second, SeveralEff, "flock"}, {Third, SeveralOwn, "miasma"}}),
     Aid("shield", {kGlint, {Release, SeveralOwn, "dome"}})},
    {{0xffa038, "feather"},  // 鹰女
     Melee(1, kCut, "slash", {{Release, OwnAround, "claws"}}),
     Onslaught(kCut, "wind", {{Release, OwnAround, "whirl"}, {EveryBlow, OwnAround, "crescent"}, {Third, SeveralOwn, "flames"}}),
     Melee(2, kCut, "slash", {{Release, OwnAround, "claws"}, kUpslash})},
    {{0xc898ff, "butterfly"},  // 蝶灵
     Ranged(1, "magic", {{Release, EMove, "flock"}}),
     Aid("heal", {kCircle, {Release, OwnAround, "pulse"}, {Release, SeveralOwn, "lotus"}, {Third, SeveralOwn, "pillar"}}),
     Ranged(1, "wind", {kCircle, {Release, SeveralOwn, "whirl"}})},
    {{0xff8858, "blade"},  // 餐刀女仆
     Melee(1, kCut, "slash", {kSlash}),
     Onslaught(kCut, "slash", {{Release, OwnAround, "whirl"}, {EveryBlow, EMove, "dart"}, {Third, SeveralOwn, "flames"}}),
     Melee(2, kCut, "slash", {{Release, OwnAround, "cross"}, {Second, OwnAround, "claws"}})},
    {{0xb8a0ff, "snow"},  // 晶锤骑士
     Melee(1, kBlunt, "punch", {{Release, OwnAround, "stamp"}}),
     Melee(3, kBlunt, "ice", {kSlash, {Second, OwnAround, "stamp"}, kCleave, {Third, SeveralOwn, "spikes"}}),
     Aid("shield", {kCircle, {Release, OwnAround, "dome"}})},
    {{0xffb040, "paw"},  // 兽族剑圣
     Melee(1, kCut, "slash", {kSlash}),
     Melee(3, kCut, "slash-heavy", {kSlash, kUpslash, kCleave, {EveryBlow, SeveralOwn, "rend"}}),
     Aid("roar", {kCircle, {Release, OwnAround, "pulse"}})},
    {{0x38d878, "moon"},  // 关一刀
     Melee(1, kCut, "stab", {kThrust}),
     Onslaught(kCut, "slash-heavy", {{Release, OwnAround, "dragon"}, kSlash, {Third, OwnAround, "crescent"}}),
     Melee(2, kCut, "slash-heavy", {{Release, OwnAround, "cleave"}, {Second, OwnAround, "thrust"}})},
    {{0x68e8d8, "skull"},  // 鬼爪飘飘
     Ranged(1, "slash", {kCircle, {Release, SeveralOwn, "rend"}}),
     Ranged(3, "dark", {kCircle, {Release, OwnPosi, "nova", {-365, -10}}, {Second | Third, SeveralOwn, "rend"}}),
     Ranged(1, "dark", {kCircle, {Release, SeveralOwn, "rend"}, {Release, SeveralOwn, "miasma"}})},
    {{0xff98c8, "note"},  // 云歌贵妃
     Ranged(1, "magic", {kCircle, kOrb}),
     Aid("revive", {kCircle, {Release | Third, OwnAround, "pulse"}, {Release, SeveralOwn, "lotus"}}),
     Aid("heal", {kCircle, {Release, SeveralOwn, "bless"}})},
    {{0xc058ff, "star"},  // 画天戟
     Melee(1, kCut, "stab", {kThrust}),
     Onslaught(kCut, "thunder", {{Release, OwnAround, "crescent"}, {Second, OwnAround, "storm"}, kCleave, {Third, SeveralOwn, "bolt"}}),
     Melee(2, kCut, "thunder", {kGlint, kSlash, {Second, SeveralOwn, "bolt"}})},
    {{0xf02868, "bat"},  // 恶魔双刃
     Melee(1, kCut, "slash", {{Release, OwnAround, "cross"}}),
     Onslaught(kCut, "slash-heavy", {{Gather, OwnPosi, "eclipse"}, {Release, OwnPosi, "meteors"}, {Second | Third, OwnAround, "storm"}}),
     Melee(2, kCut, "slash", {{Release, OwnAround, "cross"}, {Second, OwnAround, "whirl"}}), true},
    {{0xffb028, "sun"},  // 照天女皇
     Ranged(1, "fire", {kOrb}),
     Ranged(3, "fire", {{Release, OwnAround, "nova"}, {Release | Third, SeveralOwn, "pillar"}}),
     Ranged(1, "fire", {kCircle, {Release, SeveralOwn, "flames"}})},
    LiftingItsWeapon({{0x98f058, "arrow"},  // 精灵射手
     Ranged(1, "arrow", {{Release, EMove, "dart"}}),
     Ranged(3, "arrow", {kCircle, {Release, OwnPosi, "downpour", {-205, -15}}, {Release, OwnPosi, "downpour", {-300, 190}},
                         {Third, EMove, "dart"}}),
     Ranged(1, "arrow", {kGlint, kCircle, kOrb})}),
    {{0x88e070, "paw"},  // 雅雅
     Melee(1, kBlunt, "punch", {{Release, OwnAround, "stamp"}}),
     Aid("buff", {{Release, OwnAround, "shock"}, {Second, OwnAround, "bless"}, {Third, OwnAround, "dome"}}),
     Melee(2, kBlunt, "punch", {{Release, OwnAround, "stamp"}, {Second, SeveralOwn, "spikes"}}), true},
    Boss0({0x58e878, "flame"}),
    Boss0({0xff5020, "flame"}),
    Boss0({0xb860ff, "flame"}),
    Boss3({0x48e0a0, "leaf"}, "whirl", "wind"),
    Boss3({0x58c0ff, "snow"}, "spikes", "ice"),
    Boss3({0xc070ff, "star"}, "bolt", "thunder"),
    Boss6,
}};

// clang-format on

}  // namespace

const RoleScript& ScriptOf(HeroId model) { return kScripts.at(model.Ordinal()); }

}  // namespace veyloran::playback
