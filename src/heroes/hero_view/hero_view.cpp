/*
 * Runs the view of one hero: ShowHero sets the hero and the tabs on offer, and Redraw then fills
 * the frame, the current page and the dots from the record. Pages are built when first needed and
 * kept, as are the skin and bond pop-ups. Pages call back through HeroStage, so an upgrade on one
 * of them also refreshes the frame round it. Close hides the view but leaves hero_ as it was.
 */
#include "heroes/hero_view/hero_view.h"

#include "hub/rules/hero_dots.h"

namespace veyloran::heroes {
namespace {

/// The first artifact that has this wearer; without one, the first that lies idle.
std::optional<int> ArtifactOf(const MainDataSave& data, std::optional<HeroId> wearer) {
  // An empty wearer matches an artifact whose entry is empty, so one search serves both questions;
  // the index found is the artifact's number.
  const auto found = std::ranges::find(data.ArtifactRole, wearer);
  if (found == data.ArtifactRole.end()) return std::nullopt;
  return static_cast<int>(found - data.ArtifactRole.begin());
}

}  // namespace

HeroView::HeroView(Site site) : Screen(site) {
  tabs_.OnSelect([this](int tab) { AloneRoleFunctionSwitch(tab); });
  view.Bind("skins", [this] { OpenSkins(); });
  view.Bind("bonds", [this] { OpenBonds(); });
  view.Bind("artifact", Opens(WindowCode::Artifacts));
  view.Bind("show-off", [this] { AloneRoleAnimation(); });
}

void HeroView::ShowHero(HeroId shown) {
  hero_ = shown;
  seen_ = {};
  const bool owned = data.Owns(hero_);
  for (int tab = 0; tab < kHeroTabCount; ++tab) tabs_.Child(tab).SetActive(owned || tab == kSkillsTab);
  // Must come before Redraw, which would otherwise build and draw a page that a hero not owned
  // does not offer.
  if (!owned) SelectTab(kSkillsTab);

  view.SetActive(true);
  ShowModel();
  Redraw();
  CurrentPage().view.Play("common#fade-in");
}

void HeroView::Close() {
  model_.Clear();
  effects_.Clear();
  SelectTab(kLevelTab);
  view.SetActive(false);
}

void HeroView::Redraw() {
  AloneRoleShow();
  RoleArtifactShow();
  CurrentPage().view.SetActive(true);
  CurrentPage().Show();
  // Set before the dots are drawn, so the tab now open loses its dot in this same pass.
  seen_[SwitchNum] = true;
  RedDotTips();
}

void HeroView::Effect1Show() {
  effects_.Instantiate("heroes/effects#upgrade");
  view.Get("power").Play("common#bounce");
  GenClass.PlaySound("level-up");
}

Site HeroView::AddPopup(std::string_view layout) { return {GenClass, view.parent()->Instantiate(layout)}; }

void HeroView::AloneRoleFunctionSwitch(int tab) {
  // Without this, a click on the open tab would run its page's Leave and replay the fade.
  if (tab == SwitchNum) return;
  SelectTab(tab);
  Redraw();
  CurrentPage().view.Play("common#fade-in");
}

void HeroView::SelectTab(int tab) {
  // Empty until the page of that tab has been built.
  if (const auto& left = pages_[SwitchNum]) {
    left->Leave();
    left->view.SetActive(false);
  }
  SwitchNum = tab;
  tabs_.Select(tab);
}

HeroPage& HeroView::CurrentPage() {
  auto& page = pages_[SwitchNum];
  if (!page) {
    const HeroTab& tab = HeroTabAt(SwitchNum);
    page = tab.make({GenClass, view.Get("pages").Instantiate(tab.layout)}, *this);
  }
  return *page;
}

void HeroView::AloneRoleShow() const {
  const CharacterData& record = data.Hero(hero_);
  view.Write("name-line/title", fmt::format("{}+{} Lv.{}", record.Name, record.Talent, record.Grade));
  view.Write("combat-value/power", record.CombatValue());
  view.Write("class/label", LocalData::RoleOcce[record.Occu]);
  view.Get<Image>("class/icon").SetPicture(fmt::format("icons/class-{}", static_cast<int>(record.Occu)));
  view.Get<StarRow>("hero-stars").RoleStarShow(record.RoleStar);
}

void HeroView::RoleArtifactShow() const {
  const auto worn = ArtifactOf(data, hero_);
  view.Get<Image>("artifact/icon").SetPicture(worn ? fmt::format("artifacts/{}", *worn) : "icons/artifact");
}

void HeroView::RedDotTips() const {
  const bool owned = data.Owns(hero_);
  for (int tab = 0; tab < kHeroTabCount; ++tab)
    ShowDot(tabs_.Child(tab), owned && !seen_[tab] && HeroTabAt(tab).hasDot(GenClass, hero_));
  // Calls for attention when an artifact lies idle and this hero, if owned, wears none.
  ShowDot(view.Get("artifact"), owned && ArtifactOf(data, std::nullopt) && !ArtifactOf(data, hero_));
  ShowDot(view.Get("bonds"), RDA0_9(GenClass, data.AllStarRN));
}

void HeroView::AloneRoleAnimation() const {
  auto* viewer = GenClass.AllGain.Get<BattleViewer>(WindowCode::Battle);
  // There may be no battle viewer, or no figure on the model; the key then does nothing.
  if (viewer != nullptr && model_.figure() != nullptr) viewer->ShowOff(*model_.figure(), hero_);
}

void HeroView::ShowModel() const {
  model_.RolePShow(hero_, data.Hero(hero_)).Play("common#pop");
  effects_.Clear();
  effects_.Instantiate("heroes/effects#switch");
}

void HeroView::OpenSkins() {
  if (!skins_) skins_.emplace(AddPopup("heroes/skins"), [this] { ShowModel(); });
  skins_->SkinInterfaceShow(hero_);
}

void HeroView::OpenBonds() {
  if (!bonds_) bonds_.emplace(AddPopup("heroes/bonds"), [this] { Redraw(); });
  bonds_->FettersInterfaceShow();
}

}  // namespace veyloran::heroes
