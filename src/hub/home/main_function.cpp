/*
 * Draws the home screen and keeps it current in two ways. `StartState` redraws header, power,
 * experience and the dots computed from the record, while signals connected once in the
 * constructor refresh single parts between openings. Two tables drive the keys: one maps keys to
 * windows, the other maps keys to flags of `HomeDots`. Every frame also gives the daily reset its
 * chance to run.
 */
#include "hub/home/main_function.h"

#include "hub/rules/home_dots.h"
#include "hub/rules/levels.h"

namespace veyloran {
namespace {

constexpr std::array<std::pair<std::string_view, WindowCode>, 16> kWindowKeys{{
    {"heroes", WindowCode::Heroes},
    {"summon", WindowCode::Summon},
    {"mines", WindowCode::Mines},
    {"artifacts", WindowCode::Artifacts},
    {"rebirth", WindowCode::Rebirth},
    {"spirit", WindowCode::Spirit},
    {"shop", WindowCode::Shop},
    {"equipment", WindowCode::Equipment},
    {"warehouse", WindowCode::Warehouse},
    {"world-boss", WindowCode::WorldBoss},
    {"time-limited", WindowCode::TimeLimited},
    {"rankings", WindowCode::Rankings},
    {"crystal-packs", WindowCode::CrystalPacks},
    {"player", WindowCode::PlayerInfo},
    {"vip", WindowCode::Vip},
    {"adventure", WindowCode::Adventure},
}};

// The keys of `kUnvisited` must stay out of this table: `RedDotCondition` rewrites every dot
// listed here at each opening, which would overwrite what `FollowVisits` has set.
constexpr std::array<std::pair<std::string_view, bool HomeDots::*>, 15> kDots{{
    {"heroes", &HomeDots::heroes},
    {"summon", &HomeDots::summon},
    {"mines", &HomeDots::mines},
    {"guild", &HomeDots::guild},
    {"artifacts", &HomeDots::artifacts},
    {"spirit", &HomeDots::spirit},
    {"world-boss", &HomeDots::worldBoss},
    {"time-limited", &HomeDots::timeLimited},
    {"more", &HomeDots::more},
    {"mail", &HomeDots::mail},
    {"player", &HomeDots::portrait},
    {"vip", &HomeDots::vip},
    {"adventure", &HomeDots::adventure},
    {"secret-realm", &HomeDots::secretRealm},
    {"activities", &HomeDots::activities},
}};

/// These keys have a dot until their window has been opened.
constexpr std::array kUnvisited{WindowCode::Shop, WindowCode::Equipment, WindowCode::Warehouse};

// `code` must be in `kWindowKeys`, because the search result is dereferenced without a test.
// Anything added to `kUnvisited` therefore needs a row there as well.
std::string_view KeyOf(WindowCode code) {
  return std::ranges::find(kWindowKeys, code, [](const auto& key) { return key.second; })->first;
}

}  // namespace

MainFunction::MainFunction(Site site) : Panel(site) {
  BindKeys();
  FollowVisits();
  GenClass.levelChanged.Connect([this] { HPFShow(); });
  GenClass.vipRose.Connect([this] { HPFShow(); });
  GenClass.profileChanged.Connect([this] { HPFShow(); });
  GenClass.powerChanged.Connect([this] { MaxCVShow(); });
  view.OnFrame([this](float) { reset_.SendAllResetInfor(); });
}

void MainFunction::StartState() {
  RedDotCondition();
  HPFShow();
  MaxCVShow();
  MainEXShow();
}

void MainFunction::BindKeys() {
  for (const auto& [key, code] : kWindowKeys) view.Bind(key, Opens(code));
  view.Bind("chat", Opens(OverlayCode::Chat));
  view.Bind("mail", Opens(OverlayCode::Mailbox));
  view.Bind("more", Opens(OverlayCode::More));
  view.Bind("secret-realm", Opens(OverlayCode::SecretRealm));
  view.Bind("activities", [this] { ActivityShow(); });
  view.Bind("guild", [this] { GenClass.guildPressed(); });
  view.Bind("upload", [this] { GenClass.uploadPressed(); });
}

void MainFunction::FollowVisits() {
  // Runs once, at construction, so a visited window's dot does not come back merely because the
  // home screen opens again. For the warehouse, `boxGained` can bring it back.
  for (const WindowCode code : kUnvisited) SetDot(KeyOf(code), true);
  GenClass.AllGain.windowOpened.Connect([this](WindowCode code) {
    if (std::ranges::count(kUnvisited, code) > 0) SetDot(KeyOf(code), false);
  });
  GenClass.AllGain.overlayClosed.Connect([this](OverlayCode code) {
    // Clears on closing rather than opening; the next `StartState` lights it again.
    if (code == OverlayCode::Chat) SetDot("chat", false);
  });
  GenClass.boxGained.Connect([this] { SetDot("warehouse", true); });
  GenClass.vipRose.Connect([this] { SetDot("vip", true); });
  GenClass.mailChanged.Connect([this] { SetDot("mail", !data.Mails.empty()); });
}

void MainFunction::RedDotCondition() {
  const auto* activities = GenClass.AllGain.Find<ActivityDots>();
  const HomeDots dots =
      veyloran::RedDotCondition(GenClass, activities == nullptr || activities->RedDotCondition3());
  for (const auto& [key, dot] : kDots) SetDot(key, dots.*dot);
  SetDot("chat", true);
}

void MainFunction::HPFShow() const {
  view.Get<Portrait>("portrait").Show(data.HeadPor, data.Frame);
  view.Write("name", data.OwnName);
  view.Write("level", data.MainGrade);
  view.Get<Button>("vip").SetText(fmt::format("Vip{}", data.VipGrade));
}

void MainFunction::MaxCVShow() const { view.Write("power", data.MaxCombateValue()); }

void MainFunction::MainEXShow() const {
  const int needed = PNeedEX(data.MainGrade);
  // Where no further experience is needed, what is still held is hidden: a need of 0 reads "0 /
  // 0", while 30 held of 100 reads "30 / 100".
  const int held = needed > 0 ? data.MainEX : 0;
  view.Get<Bar>("experience").SetProgress(held, needed).SetText(fmt::format("{} / {}", held, needed));
}

void MainFunction::ActivityShow() const {
  AllInterGain& registry = GenClass.AllGain;
  if (registry.IsOpen(OverlayCode::ActivityHub)) return registry.CloseToge(OverlayCode::ActivityHub);
  registry.JoinToge(OverlayCode::ActivityHub);
}

}  // namespace veyloran
