/*
 * Shows the leaderboards as a list with a podium, and another player's card on request. A board is
 * a list of positions, which point into the guild summaries on the guild tab and into the player
 * summaries on the others; every lookup therefore has to follow the current tab. A click on a
 * player fetches the card by a request whose reply arrives later, and cards already received are
 * kept and shown without asking again. The card and the boards take turns on the screen.
 */
#include "social/rankings/ranking_panel.h"

#include "hub/rules/player_summaries.h"
#include "social/ranks/reward_tiers.h"

namespace veyloran::social {
namespace {

constexpr int kCardRequest = 1;
constexpr Vec2 kOwnRowTipPosition{200, 0};

}  // namespace

void PlayerCardView::RoleInformationShow(const PlayerCard& card) {
  const PlayerSummary& player = data.PlayerAllInfor[card.summary];
  view.Get<Portrait>("portrait").Show(player.portrait, player.frame);
  view.Write("player-name", player.name);
  view.Write("level/value", player.level);
  view.Write("power", RoundedText(player.power, 0));
  view.Write("union/value", PlayerUn(data, player.unionId));
  view.Write("vip/value", player.vip);
  view.Write("id/value", player.id);
  view.Get("heroes").Fill(card.heroes, [](Node& slot, const std::optional<PlayerCard::Hero>& hero) {
    // An empty place hides its slot but still takes one up, so the heroes after it keep their
    // positions.
    slot.SetActive(hero.has_value());
    if (!hero) return;
    slot.Get<Model>("model").RolePShow2(hero->look);
    slot.Write("name", LocalData::HeroName(hero->look.hero));
    slot.Write("grade", fmt::format("Lv.{} +{}", hero->level, hero->talent));
    slot.Write("strength", "战斗力:" + RoundedText(hero->power, 0));
    slot.Get<StarRow>("stars").RoleStarShow(hero->stars);
  });
  Open();
}

RankingFunction::RankingFunction(Site site) : Panel(site) {
  tabs_.OnSelect([this](int) { RankingSwitchShow(); });
  view.Bind("card/close", [this] { HaveCardInterfaceClose(); });
}

void RankingFunction::StartState() {
  UpdateAllPU1(data);
  // The boards are built at the first opening and kept; later openings only call `RankSortOwn0` on
  // them. They must exist before `RankingSwitchShow`, which reads them.
  if (boards_) {
    boards_->RankSortOwn0();
  } else {
    boards_.emplace(data);
  }
  RankingSwitchShow();
}

// Closing the window with a card open must bring the boards back, or the next opening would find
// them hidden.
void RankingFunction::CloseState() {
  tabs_.Select(0);
  HaveCardInterface.Close();
  view.Get("boards").SetActive(true);
}

void RankingFunction::RankingSwitchShow() {
  const bool guilds = PageNum() == Leaderboard::Guild;
  const std::vector<int>& rows = boards_->Rows(PageNum());
  int place = 0;
  rows_.Fill<Button>(rows, [&](Button& row, int position) {
    FrameHandle(row, position);
    // Raised before use, so the first row is place 1.
    ShowPlace(row.Get("place"), ++place);
    row.Get<Portrait>("portrait").SetActive(!guilds);
    // On the guild tab `position` belongs to the guild list, so the player lookup below must not
    // be reached with it. Guild rows get no click handler here.
    if (guilds) return;
    const PlayerSummary& player = data.PlayerAllInfor[position];
    row.Get<Portrait>("portrait").Show(player.portrait, player.frame);
    row.Get("own").SetActive(player.id == data.OwnID);
    row.OnClick([this, position] { SendRanPlayer(position); });
  });
  rows_.ScrollToStart();
  DrawPodium(rows);
}

void RankingFunction::FrameHandle(const Node& entry, int position) const {
  const bool guilds = PageNum() == Leaderboard::Guild;
  entry.Get("flag").SetActive(guilds);
  entry.Write("label", guilds ? data.UnionAllInfor[position].name : data.PlayerAllInfor[position].name);
  entry.Write("value", boards_->ValueText(PageNum(), position));
}

void RankingFunction::DrawPodium(const std::vector<int>& rows) const {
  for (int place = 0; place < kMedals; ++place) {
    // Steps without a row are hidden: with two rows, step-0 and step-1 stay and the rest go. The
    // test below then keeps `rows[place]` within the list.
    Node& step = view.Get(fmt::format("step-{}", place)).SetActive(place < std::ssize(rows));
    if (!step.active()) continue;
    FrameHandle(step, rows[place]);
    auto& figure = step.Get<Image>("figure");
    figure.SetActive(PageNum() != Leaderboard::Guild);
    if (figure.active())
      figure.SetPicture(LocalData::AllRolePicture({data.PlayerAllInfor[rows[place]].portrait}));
    step.Play("common#pop");
  }
}

// The player's own row gives only a tip, and a card already held opens at once. Otherwise the
// request names both the ID and the position in the summaries, for example "123=4" for ID 123 at
// position 4.
void RankingFunction::SendRanPlayer(int summary) {
  const std::string& id = data.PlayerAllInfor[summary].id;
  if (id == data.OwnID) return GenClass.TipsFS2("您不认识自己了", kOwnRowTipPosition);
  if (RankingPInfor.contains(summary)) return HaveCardInterfaceShow(RankingPInfor[summary]);
  GenClass.ServerSendR2("AllRead", kCardRequest, fmt::format("{}={}", id, summary),
                        [this](const ReplyFields& reply) { ReceiveRanPlayer(reply); });
}

void RankingFunction::ReceiveRanPlayer(const ReplyFields& reply) {
  const auto card = ReadPlayerCard(reply, data);
  if (!card) return;
  // The card is stored even if the window was closed while the reply was on its way; it is then
  // shown on a later click. A reply that cannot be read as a card is dropped without a tip.
  RankingPInfor[card->summary] = *card;
  if (view.shown()) HaveCardInterfaceShow(*card);
}

void RankingFunction::HaveCardInterfaceShow(const PlayerCard& card) {
  HaveCardInterface.RoleInformationShow(card);
  view.Get("boards").SetActive(false);
  // The return key is taken away while the card is up, leaving the card's own close key, whose
  // handler restores both boards and return key.
  GenClass.RetureKeyClose();
}

void RankingFunction::HaveCardInterfaceClose() {
  HaveCardInterface.Close();
  view.Get("boards").SetActive(true);
  GenClass.RetureKeyShow("排行榜");
}

}  // namespace veyloran::social
