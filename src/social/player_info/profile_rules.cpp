/*
 * Checks and applies changes to name, declaration, exchange code, portrait and frame. A text
 * change travels as a reply of fields separated by "#": `SendPlayerModify` composes that reply on
 * the device and hands it to `ReceivePlayerModify`, which reads field 1 to choose the handler.
 * Results meant for the player come back either as a refusal, which saves nothing, or as a value
 * with a tip that may be empty. Portrait and frame skip the reply and are set directly.
 */
#include "social/player_info/profile_rules.h"

#include "hub/rules/text_check.h"
#include "platform/base/log.h"

namespace veyloran::social {
namespace {

constexpr int kLongestName = 6;
constexpr int kLongestDeclaration = 50;
constexpr int kLongestCode = 20;

enum class NameResult { Taken, Accepted, Forbidden };
// The values are the numbers in field 2 of the reply, and the order matters: `ReceiveCode` expects
// a further field from `Redeemed` onwards.
enum class CodeResult { Unknown, Expired, Used, Redeemed, LevelTooLow };

Outcome<std::string> ReceiveName(Player& player, const ReplyFields& reply) {
  const auto result = static_cast<NameResult>(reply.Number(2, 0, static_cast<int>(NameResult::Forbidden)));
  // Field 3 is read only for an accepted name, as the other results need not carry it. `sound()`
  // is asked after the last read, so that it covers every field used.
  const std::string name = result == NameResult::Accepted ? reply.Text(3) : "";
  if (!reply.sound()) return Refusal{};
  if (result == NameResult::Taken) return Refusal{"已经有相同名字"};
  if (result == NameResult::Forbidden) return Refusal{"名字不符合规定"};
  player.data.OwnName = name;
  // The price is taken only here, once the name is accepted, so a name that is taken or forbidden
  // costs nothing.
  player.Spend({kRenamePrice});
  LogDebug("名字==={}", name);
  return "";
}

Outcome<std::string> ReceiveCode(Player& player, const ReplyFields& reply) {
  const auto result = static_cast<CodeResult>(reply.Number(2, 0, static_cast<int>(CodeResult::LevelTooLow)));
  const std::string detail = result >= CodeResult::Redeemed ? reply.Text(3) : "";
  if (!reply.sound()) return Refusal{};
  switch (result) {
    case CodeResult::Unknown:
      // An unsuccessful code is still an answered request, so it returns a tip as a value and not
      // a refusal.
      return "兑换码无效";
    case CodeResult::Expired:
      return "兑换码已过期";
    case CodeResult::Used:
      return "已兑换过";
    case CodeResult::Redeemed:
      player.XMLFun.MBAddData(detail);
      return "兑换成功";
    default:
      return "需要等级大于等于: " + detail + "级";
  }
}

}  // namespace

Outcome<> CheckProfileText(ProfileText option, std::string_view text) {
  if (option == ProfileText::Name) return ProhibitWorld(text, kLongestName, TextKind::PlayerName);
  if (option == ProfileText::Declaration)
    return ProhibitWorld(text, kLongestDeclaration, TextKind::Declaration);
  return ProhibitWorld(text, kLongestCode);
}

// The device answers itself: any name is free, and it knows no exchange code.
Outcome<std::string> SendPlayerModify(Player& player, ProfileText option, const std::string& text) {
  // The means are checked before the reply is made, because `ReceiveName` spends without checking.
  if (option == ProfileText::Name && !player.Has(kRenamePrice)) return Refusal{"水晶不足"};
  // Counting fields from 0, "1#1#1#" and the name reads as option `Name`, result `Accepted`, then
  // the name. "1#3#0" is `ExchangeCode` with `Unknown`.
  const std::string reply = option == ProfileText::Name          ? "1#1#1#" + text
                            : option == ProfileText::Declaration ? "1#2"
                                                                 : "1#3#0";
  return ReceivePlayerModify(player, ReplyFields(reply), text);
}

Outcome<std::string> ReceivePlayerModify(Player& player, const ReplyFields& reply,
                                         const std::string& content) {
  const auto option =
      static_cast<ProfileText>(reply.Number(1, 1, static_cast<int>(ProfileText::ExchangeCode)));
  if (!reply.sound()) return Refusal{};
  Outcome<std::string> tip = "";
  if (option == ProfileText::Name) {
    tip = ReceiveName(player, reply);
  } else if (option == ProfileText::ExchangeCode) {
    tip = ReceiveCode(player, reply);
  } else {
    // The reply to a declaration carries no text, so the confirmed one is used.
    player.data.DecInfor = content;
    LogDebug("宣言==={}", content);
  }
  if (tip) player.XMLFun.UpateM0({Main0::MainIn});
  return tip;
}

Outcome<> ReceivePlayerHeadP(Player& player, std::optional<HeroId> portrait) {
  if (!portrait) return Refusal{"请选择头像"};
  // `std::exchange` stores the new portrait and gives back the old one; picking the portrait
  // already in use succeeds without a save.
  if (std::exchange(player.data.HeadPor, *portrait) != *portrait) player.XMLFun.UpateM0({Main0::MainIn});
  return {};
}

Outcome<> ReceivePlayerFrame(Player& player, std::optional<int> frame) {
  if (!frame) return Refusal{"请选择边框"};
  // Ownership is tested here too, so the rule does not depend on the dialog disabling the frames
  // not owned.
  if (!player.IsHaveFrame(*frame)) return Refusal{"未拥有该头像边框"};
  if (std::exchange(player.data.Frame, *frame) != *frame) player.XMLFun.UpateM0({Main0::MainIn});
  return {};
}

}  // namespace veyloran::social
