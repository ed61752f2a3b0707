/*
 * Checks whether a guild may be founded and turns the backend's reply to founding or joining into
 * membership. Both receivers pass the reply through Answer, which yields field 1 or a refusal, and
 * go on to BecomeMember once nothing stands against it. Founding also applies the item changes
 * that the reply names, after checking that the bag can bear them.
 */
#include "social/guild/entry_rules.h"

#include <algorithm>

#include "hub/rules/text_check.h"

namespace veyloran::social {
namespace {

constexpr int kLongestName = 6;

/// Field 1 of a reply, unless it is one of the two refusals, "-1" and "-2".
Outcome<std::string> Answer(const Player& player, const ReplyFields& reply, const char* firstRefusal,
                            const char* secondRefusal) {
  // A reply that was given up on may still arrive after a later request has succeeded.
  if (player.data.IsHaveUnion == 1 || !reply.Expect(2).sound()) return Refusal{};
  const std::string& answer = reply.all()[1];
  if (answer == "-1") return Refusal{firstRefusal};
  if (answer == "-2") return Refusal{secondRefusal};
  return answer;
}

void BecomeMember(Player& player) {
  player.data.IsHaveUnion = 1;
  player.XMLFun.UpateM1({Main1::Union});
}

}  // namespace

Outcome<> CanFoundGuild(const Player& player, std::string_view name) {
  if (auto allowed = ProhibitWorld(name, kLongestName); !allowed) return allowed;
  if (!player.Has(EstablishNeedCrystal)) return Refusal{"水晶不足"};
  return {};
}

Outcome<> ReceiveCreateUnion(Player& player, const ReplyFields& reply) {
  const auto answer = Answer(player, reply, "已有相同名字", "联盟数量已满无法创建");
  if (!answer) return answer.failure();
  const auto change = PropList::Parse(*answer);
  if (!change || change->empty()) return Refusal{};
  // A negative count is a charge: -200 asks Has for 200. One charge that the bag can't bear
  // refuses the whole reply, so this must run before SaveAllXml changes anything.
  const auto overdraws = [&](const Prop& prop) {
    return prop.count < 0 && !player.Has(prop.id, -prop.count);
  };
  if (std::ranges::any_of(change->Merged(), overdraws)) return Refusal{};
  player.SaveAllXml(*change);
  BecomeMember(player);
  return {};
}

Outcome<> ReceiveJoinUnion(Player& player, const ReplyFields& reply) {
  const auto answer = Answer(player, reply, "暂无该联盟", "联盟繁忙中...");
  if (!answer) return answer.failure();
  BecomeMember(player);
  return {};
}

}  // namespace veyloran::social
