/*
 * Switches one window between the roster and a hero view that is built at the first click on a
 * card and kept from then on. Clicks and the previous and next keys go by the places in order_, so
 * its sorting decides which hero they reach. RoleCardClickData hides the roster, and ARoleIntClose
 * sorts, redraws and shows it again.
 */
#include "heroes/roster/roster_panel.h"

#include "heroes/hero_view/hero_view.h"
#include "heroes/roster/figure_card.h"

namespace veyloran::heroes {
namespace {

/// From here a card has the crimson frame.
constexpr int kStarsForGrandCard = 11;

}  // namespace

CharacterFunction::CharacterFunction(Site site) : Panel(site) {
  // A card keeps its place, not its hero: the hero is looked up at the click, so a new sort needs
  // no new bindings.
  for (int place = 0; place < kHeroCount; ++place)
    cards_.AddItem<Button>().OnClick([this, place] { RoleCardClickData(order_.heroes()[place]); });
}

// Defined here because destroying the unique_ptr needs the full type of HeroView, which the header
// merely declares.
CharacterFunction::~CharacterFunction() = default;

void CharacterFunction::StartState() {
  order_.IsHave(data);
  order_.IsGrade(data);
  if (!heroView_ || !heroView_->view.active()) return ShowAllRole();

  const WindowCode from = GenClass.AllGain.RetureName;
  if (from == WindowCode::Home) return ARoleIntClose();
  // Back from the artifacts, the hub's title bar stands in the place of the hero view's own.
  heroView_->view.Get("own-title").SetActive(from != WindowCode::Artifacts);
  heroView_->Redraw();
}

std::optional<HeroId> CharacterFunction::shownHero() const {
  if (!heroView_) return std::nullopt;
  return heroView_->hero();
}

void CharacterFunction::ShowAllRole() const {
  for (int place = 0; place < kHeroCount; ++place) RoleSHandle(cards_.Child(place), order_.heroes()[place]);
}

void CharacterFunction::RoleSHandle(const Node& card, HeroId hero) const {
  const CharacterData& record = data.Hero(hero);
  const bool owned = data.Owns(hero);
  DrawFigureCard(card, {hero, record.InUeSkin}, record.RoleStar >= kStarsForGrandCard, owned);
  card.Get<Image>("class").SetPicture(fmt::format("icons/class-{}", static_cast<int>(record.Occu)));
  card.Write("label", record.Name);
  card.Write("level", fmt::format("Lv.{}", record.Grade));
  // A hero not owned shows no stars, though the stars in its record still decide the frame.
  card.Get<StarRow>("stars").RoleStarShow(owned ? record.RoleStar : 0);
}

void CharacterFunction::RoleCardClickData(HeroId hero) {
  if (!heroView_) BuildHeroView();
  heroView_->view.Get("own-title").SetActive(true);
  heroView_->ShowHero(hero);
  GenClass.CionGameOb().SetActive(false);
  GenClass.RetureKeyClose();
  view.Get("roster").SetActive(false);
}

void CharacterFunction::BuildHeroView() {
  heroView_ = std::make_unique<HeroView>(Site{GenClass, view.Instantiate("heroes/hero-view")});
  // Turns a step into a key's action; the hero shown is read at the click, so repeated clicks walk
  // on.
  const auto moves = [this](int places) {
    return [this, places] { heroView_->ShowHero(order_.Beside(heroView_->hero(), places)); };
  };
  heroView_->view.Bind("previous", moves(-1));
  heroView_->view.Bind("next", moves(1));
  heroView_->view.Bind("own-title/back", [this] { ARoleIntClose(); });
}

void CharacterFunction::ARoleIntClose() {
  heroView_->Close();
  // Levels may have risen in the hero view, so the sort comes before the cards are drawn.
  order_.IsGrade(data);
  ShowAllRole();
  view.Get("roster").SetActive(true);
  GenClass.CionType(view, BarLayout::Window);
  GenClass.RetureKeyShow("人物");
}

}  // namespace veyloran::heroes
