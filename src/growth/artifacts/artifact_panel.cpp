/*
 * Runs the artifact window: choosing an artifact, switching between its three pages and giving it
 * to a hero. ReceiveArtifactNum holds the artifact shown, and Aggregate redraws the window around
 * it and hands it to the current page. Changes of artifact, tab or wearer, and improvements
 * reported by a page, end in Aggregate, so handlers change state first and call it last. The
 * chooser keeps its candidate in picked_ until the player confirms.
 */
#include "growth/artifacts/artifact_panel.h"

#include "growth/artifacts/artifact_rules.h"
#include "growth/common/growth_widgets.h"
#include "hub/rules/hero_dots.h"

namespace veyloran::growth {
namespace {

// Tab positions, which must agree with the array of pages in Aggregate. The enchant tab between
// these two gets no dot.
constexpr int kGradeTab = 0;
constexpr int kGemTab = 2;

std::string ArtifactPicture(int artifact) { return fmt::format("artifacts/{}", artifact); }

}  // namespace

ArtifactFunction::ArtifactFunction(Site site) : Panel(site) {
  for (int artifact = 0; artifact < kArtifactCount; ++artifact) {
    auto& entry = selector_.AddItem<Button>().OnClick([this, artifact] { ArtifactSwitch(artifact); });
    entry.Get<Image>("icon").SetPicture(ArtifactPicture(artifact));
  }
  tabs_.SetPages(view.Get("pages")).OnSelect([this](int) { Aggregate(); });
  view.Bind("wearer", [this] { RoleInterShow(); });
  chooser_.Bind("ok", [this] { SendArtifactRole(); });
  chooser_.Bind("cancel", Hides(chooser_));
  // Gold can be bought without leaving the window.
  GenClass.AllGain.overlayClosed.Connect([this](OverlayCode) {
    // The signal can arrive while this window is hidden, when there is nothing to redraw.
    if (view.shown()) Aggregate();
  });
}

// Puts tab, artifact and gem back to the first and hides the chooser, because StartState only
// redraws and would otherwise reopen the window where it was left.
void ArtifactFunction::CloseState() {
  tabs_.Select(kGradeTab);
  ReceiveArtifactNum = 0;
  gemPage_.SelectFirstGem();
  chooser_.SetActive(false);
  view.Get("effects").Clear();
}

void ArtifactFunction::ArtifactSwitch(int artifact) {
  // The exchange stores the new artifact and yields the old one, so choosing the shown artifact
  // again returns before the gem selection is lost.
  if (std::exchange(ReceiveArtifactNum, artifact) == artifact) return;
  gemPage_.SelectFirstGem();
  view.Get("picture").Play("common#pop");
  Aggregate();
}

void ArtifactFunction::Aggregate() {
  const int artifact = ReceiveArtifactNum;
  MarkSelected(selector_, artifact);
  view.Get<Image>("picture").SetPicture(ArtifactPicture(artifact));
  view.Write("artifact-name/title", ArtiName(artifact));
  view.Write("grade", fmt::format("Lv.{}", data.ArtifactGrade[artifact]));

  // An empty entry means that nobody wears the artifact; the vacant mark and the label follow from
  // it.
  const std::optional<HeroId> wearer = data.ArtifactRole[artifact];
  view.Get<Image>("wearer/face").SetPicture(wearer ? LocalData::AllProp(PropId::Fragment(*wearer)) : "");
  view.Get("wearer/vacant").SetActive(!wearer);
  view.Write("wearer/label", wearer ? LocalData::HeroName(*wearer) : "选择人物");

  const std::array<ArtifactPage*, 3> pages{&gradePage_, &enchantPage_, &gemPage_};
  // Only the page in view is drawn. The others may hold an older artifact, which is why changing
  // tabs also calls Aggregate.
  pages.at(tabs_.UseNum())->Show(artifact);
  RedDotTips();
}

// An artifact's entry has a dot if either its grade or its gems call for one, whereas the tab dots
// concern the shown artifact alone.
void ArtifactFunction::RedDotTips() const {
  for (int artifact = 0; artifact < kArtifactCount; ++artifact)
    ShowDot(selector_.Child(artifact), RDA4_2(GenClass, artifact) || RDA4_1(GenClass, artifact));
  ShowDot(tabs_.Child(kGradeTab), RDA4_2(GenClass, ReceiveArtifactNum));
  ShowDot(tabs_.Child(kGemTab), RDA4_1(GenClass, ReceiveArtifactNum));
}

void ArtifactFunction::Improved() {
  Celebrate(GenClass, view.Get("effects"));
  view.Get("picture").Play("common#bounce");
  Aggregate();
}

void ArtifactFunction::RoleInterShow() {
  // Forgets the choice of an earlier opening; confirming without a new one is then refused by the
  // rules.
  picked_.reset();
  candidates_.Fill(HeroesWithoutArtifact(data), [this](Node& entry, HeroId hero) {
    auto& card = entry.Get<HeroCard>("card").Show(hero, data.Hero(hero));
    // Fill has already added the entry when it calls this, so the last child is the entry itself:
    // the first hero gets position 0.
    card.OnClick([this, position = candidates_.childCount() - 1, hero] { ClickRoleData(position, hero); });
    card.Write("talent", "");
    entry.Write("talent-level", fmt::format("Lv.{}", data.Hero(hero).Talent));
  });
  candidates_.ScrollToStart();
  chooser_.Get("nobody").SetActive(candidates_.childCount() == 0);
  chooser_.SetActive(true);
}

// Marks one card and clears the rest, so the display agrees with the single hero in picked_.
void ArtifactFunction::ClickRoleData(int entry, HeroId hero) {
  picked_ = hero;
  for (int other = 0; other < candidates_.childCount(); ++other)
    candidates_.Child(other).Get<HeroCard>("card").SetChosen(other == entry);
}

void ArtifactFunction::SendArtifactRole() {
  // A refusal leaves the chooser open for another choice.
  if (Refused(ReceiveArtifactRole(GenClass, ReceiveArtifactNum, picked_))) return;
  chooser_.SetActive(false);
  GenClass.PlaySound("buff");
  view.Get("wearer").Play("common#bounce");
  Aggregate();
}

}  // namespace veyloran::growth
