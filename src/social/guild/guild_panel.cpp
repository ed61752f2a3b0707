/*
 * Runs the guild's window as one panel that shows either the station or a single hall, with place_
 * saying which. Station keys and the halls' own callbacks all go through WalkTo, which swaps the
 * visible hall and then calls StartState to draw the new place. Halls are built by HallAt on first
 * use and kept in halls_, so a later visit finds the same object.
 */
#include "social/guild/guild_panel.h"

#include "hub/rules/mode_dots.h"
#include "social/guild/boss_hall.h"
#include "social/guild/offering_hall.h"
#include "social/guild/task_hall.h"
#include "social/guild/wish_pool.h"

namespace veyloran::social {

UnionFunction::UnionFunction(Site site) : Panel(site) {
  station_.Bind("offerings", [this] { WalkTo(GuildPlace::Offerings); });
  station_.Bind("tasks", [this] { WalkTo(GuildPlace::Tasks); });
  station_.Bind("boss", [this] { WalkTo(GuildPlace::Boss); });
  station_.Bind("wish-pool", [this] { WalkTo(GuildPlace::WishPool); });
  // The shop is a window of its own and no GuildPlace, so this key leaves place_ as it is.
  station_.Bind("shop", Opens(WindowCode::Shop));
}

void UnionFunction::StartState() {
  const bool outside = place_ == GuildPlace::Station;
  station_.SetActive(outside);
  // Inside a hall the currencies lie under that hall's pop-ups.
  GenClass.CionType(outside ? view : HallAt(place_).view, BarLayout::Window);
  GenClass.CionGameOb().SetActive(place_ != GuildPlace::Boss);
  GenClass.CionPicture(props::kUnionCoin);
  if (outside) {
    GenClass.RetureKeyShow("联盟驻地");
    return RedDotTips();
  }
  GenClass.RetureKeyClose();
  HallAt(place_).Draw();
}

// The old hall must be hidden while place_ still names it. Enter runs before StartState because
// that draws the hall, which should by then have dropped its last choices.
void UnionFunction::WalkTo(GuildPlace place) {
  if (place_ != GuildPlace::Station) HallAt(place_).view.SetActive(false);
  place_ = place;
  if (place != GuildPlace::Station) {
    GuildHall& hall = HallAt(place);
    hall.view.SetActive(true);
    hall.Enter();
  }
  StartState();
}

template <typename Hall>
std::unique_ptr<GuildHall> UnionFunction::Build(std::string_view layout) {
  return std::make_unique<Hall>(Site{GenClass, view.Instantiate(layout)},
                                [this](GuildPlace place) { WalkTo(place); });
}

GuildHall& UnionFunction::HallAt(GuildPlace place) {
  // Station is the last enumerator and sizes the array, so there are four slots, 0 to 3. Passing
  // Station itself makes at() throw, which is why callers test for it first.
  auto& hall = halls_.at(static_cast<size_t>(place));
  if (hall) return *hall;
  if (place == GuildPlace::Offerings) hall = Build<GuildOfferingHall>("social/guild-offerings");
  if (place == GuildPlace::Tasks) hall = Build<GuildTaskHall>("social/guild-tasks");
  if (place == GuildPlace::Boss) hall = Build<GuildBossHall>("social/guild-boss");
  if (place == GuildPlace::WishPool) hall = Build<GuildWishPool>("social/guild-wish");
  return *hall;
}

void UnionFunction::RedDotTips() const {
  ShowDot(station_.Get("offerings/sign"), RDA3_0(GenClass) || RDA3_1(GenClass));
  ShowDot(station_.Get("tasks/sign"), RDA3_3(GenClass));
  ShowDot(station_.Get("boss/sign"), RDA3_4(GenClass));
  ShowDot(station_.Get("wish-pool/sign"), RDA3_5(GenClass));
}

}  // namespace veyloran::social
