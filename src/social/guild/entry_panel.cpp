/*
 * Leads the player to the guild window, or first through joining or founding a guild. Joining and
 * founding share one path: Send lets out a single request at a time, and Receive applies the reply
 * to the player and, on success, swaps the entry overlay for the guild window.
 */
#include "social/guild/entry_panel.h"

#include <fmt/format.h>

#include "social/guild/entry_rules.h"

namespace veyloran::social {
namespace {

/// A call that fails reaches neither of its steps, so a request is given up on after this long.
constexpr double kReplyWaitSeconds = 5;

}  // namespace

UnionAlone::UnionAlone(GeneralClass& hub) : GenClass(hub) {
  hub.guildPressed.Connect([this] { Click(); });
}

void UnionAlone::Click() const {
  // The level is tested first, so a member below it gets the tip as well.
  if (GenClass.data.MainGrade < kGuildEntryLevel) {
    GenClass.TipsFS(fmt::format("加入联盟需等级 大于等于{}", kGuildEntryLevel));
  } else if (GenClass.data.IsHaveUnion == -1) {
    GenClass.AllGain.JoinToge(OverlayCode::GuildEntry);
  } else {
    GenClass.AllGain.JionWindow(WindowCode::Guild);
  }
}

UnionFunction2::UnionFunction2(Site site) : Panel(site) {
  view.Bind("guild", [this] { Select(true); });
  view.Bind("join", [this] { ClickJoin(); });
  view.Bind("found", [this] { ClickEstablishKey(); });
  view.Bind("leave", Closes(OverlayCode::GuildEntry));
  founding_.Bind("cancel", Closes(OverlayCode::GuildEntry));
  founding_.Bind("ok", [this] { DetermineEstablish(); });
}

void UnionFunction2::CloseState() {
  Select(false);
  founding_.SetActive(false);
  EstablishName.SetText("");
}

void UnionFunction2::Select(bool selected) {
  selected_ = selected;
  view.Get("guild/selection").SetActive(selected);
}

void UnionFunction2::ClickJoin() {
  if (!selected_) return GenClass.TipsFS("请选择家族");
  Send(Command::Join, "");
}

void UnionFunction2::ClickEstablishKey() const {
  const auto [crystal, price] = EstablishNeedCrystal;
  auto& label = founding_.Get<CostLabel>("price").Show(crystal, std::to_string(price));
  // The dialog opens even when the player has too little to pay; CanFoundGuild is asked when it is
  // confirmed.
  ColorChange(label.Get<Label>("amount"), data.Count(crystal), price);
  founding_.SetActive(true);
}

void UnionFunction2::DetermineEstablish() {
  if (!Refused(CanFoundGuild(GenClass, EstablishName.text()))) Send(Command::Create, EstablishName.text());
}

void UnionFunction2::Send(Command command, std::string_view content) {
  // The exchange gives the previous value, so a press during a request returns here without arming
  // a second timer.
  if (std::exchange(IsOne3, true)) return;
  view.After(kReplyWaitSeconds, [this] { IsOne3 = false; });
  GenClass.ServerSendR0(
      "UnionFun", static_cast<int>(command), content,
      [this, command](const ReplyFields& reply) { Receive(command, reply); }, [this] { EndSend(); });
}

void UnionFunction2::Receive(Command command, const ReplyFields& reply) {
  // Released first, so a refusal also allows another try. The reply is applied before
  // view.active() is asked, so a player who has closed the overlay still gets the guild.
  EndSend();
  const auto joined =
      command == Command::Create ? ReceiveCreateUnion(GenClass, reply) : ReceiveJoinUnion(GenClass, reply);
  // A player who has stopped waiting is left where they are.
  if (Refused(joined) || !view.active()) return;
  GenClass.AllGain.CloseToge(OverlayCode::GuildEntry);
  GenClass.AllGain.JionWindow(WindowCode::Guild);
}

void UnionFunction2::EndSend() {
  IsOne3 = false;
  // Ends the timeout along with its request. Otherwise, after a reply at 1 second and a new
  // request at 2, the old timer would release the new request at 5, after 3 seconds of its wait.
  view.StopRoutines();
}

}  // namespace veyloran::social
