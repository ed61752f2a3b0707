/*
 * Turns the chosen slot into a filled player record, and empties repair folders. SendJionServer
 * picks the enter code by whether the slot has a save and hands it to StartJoin, which calls
 * EnterSlot. The record is held by reference and must outlive the JoinServer.
 */
#include "login/rules/join_server.h"

#include <fmt/format.h>

#include <array>

#include "platform/base/log.h"
#include "record/account_forms.h"
#include "record/save/slot_loader.h"

namespace veyloran::login {
namespace {

constexpr int kNewPlayer = 1;
constexpr int kReturningPlayer = 2;
/// The tips of the enter codes -1, -2 and so on.
constexpr std::array kEnterRefusals = {
    "服务器错误 请重新登录账号", "无该服务器", "服务器正在维护中", "服务器暂未开启", "服务器已爆满",
    "多次进入游戏失败"};

}  // namespace

JoinServer::JoinServer(MainDataSave& record, Path dataFolder, GeneralClass2 saveCipher)
    : MainD(record), dataFolder_(std::move(dataFolder)), cipher_(std::move(saveCipher)) {}

Outcome<> JoinServer::SendJionServer(SlotList& slots, DateTime now, Random& random) {
  if (!slots.ReceiveNum) return Refusal{"请选择服务器"};
  static_cast<void>(slots.NoteEntry());  // forgetting the choice is no reason to keep the player out
  const int slot = *slots.ReceiveNum;
  return StartJoin(Folder(slot).HasSave() ? kReturningPlayer : kNewPlayer, slot, now, random);
}

Outcome<> JoinServer::StartJoin(int enterCode, int slot, DateTime now, Random& random) {
  // Six tips cover -1 to -6, so -1 takes index 0 and -6 index 5. Anything lower is refused without
  // a tip, which also keeps the negation below from overflowing.
  if (enterCode < -std::ssize(kEnterRefusals)) return Refusal{};
  if (enterCode < 0) return Refusal{kEnterRefusals[-enterCode - 1]};
  // Zero and codes above 2 succeed without touching the record.
  if (enterCode != kNewPlayer && enterCode != kReturningPlayer) return {};
  const auto entered = EnterSlot(Folder(slot), now, random, MainD);
  if (entered) return {};
  LogWarning("{}", entered.error());
  // Both codes enter the slot in the same way; they differ only in this tip.
  return Refusal{enterCode == kNewPlayer ? "存档创建失败, 请检查磁盘空间" : "存档无法读取或写入, 已保持原样"};
}

Outcome<> EmptyRepairFolder(const Path& dataFolder, std::string_view account) {
  const Path folder = SaveRoot(dataFolder) / fmt::format("a{}", account);
  // The account is part of a path that is about to be removed, so its characters are checked
  // before the disk is looked at.
  if (!IsNumAndEnCh(account) || !Exists(folder)) return Refusal{"无该账号"};
  auto emptied = RemoveAll(folder);
  if (emptied) emptied = CreateFolder(folder);
  if (emptied) return {};
  LogWarning("{}", emptied.error());
  return Refusal{"修复失败"};
}

}  // namespace veyloran::login
