/*
 * Answers the backend's pending duel fights without computing them. The frame handler starts a
 * fetch in the fight hour; the replies to fetches and posts both go to ReceiveWPKChall, which
 * posts again while there is usable work. IsOk blocks a second fetch during this chain, and NeedD,
 * moved on by each reply, frees it after 30 seconds of silence.
 */
#include "social/duel/duel_worker.h"

#include "hub/rules/milestones.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/platform.h"
#include "record/field_reader.h"
#include "social/duel/duel_rules.h"

namespace veyloran::social {
namespace {

enum WorkerCommand { kFetch, kPost };

constexpr int kFightHour = 21;
constexpr Seconds kTick{30};
constexpr std::string_view kNothingPending = "2";
constexpr std::size_t kPartsOfAFight = 3;
/// The answer grows with the square of the groups, so a batch of more is taken to be garbled.
constexpr std::size_t kMostGroups = 64;

}  // namespace

std::string DuelPostText(std::string_view work, std::string record) {
  std::string post = "#";
  // Kept across groups, so each one repeats the earlier items. Work "a=1=x!b&c=2=y" with record
  // "R" gives "#》R《b》R《b《-1": the first three-part item takes R, the later one -1.
  std::string running;
  for (const std::string_view group : Split(work, "&")) {
    for (const std::string_view item : Split(group, "!")) {
      if (!running.empty()) running += "《";
      running +=
          Split(item, "=").size() >= kPartsOfAFight ? std::exchange(record, kNoneText) : std::string(item);
    }
    post += "》" + running;
  }
  return post;
}

WeeklyPKFunction1::WeeklyPKFunction1(GeneralClass& hub) : hub_(hub) {
  BeginDuelWeek(hub.data, hub.clock.Now());
  StartOne();
  hub.scene.OnFrame([this](float) { SendWPKChall(); });
}

void WeeklyPKFunction1::StartOne() {
  const DateTime now = hub_.clock.Now();
  // Read once per tick, so both can lag: sampled at 20:59:50, the hour stays 20 until 21:00:20.
  Week = now.weekday();
  Hour = now.hour();
  NeedD = now + kTick;
}

void WeeklyPKFunction1::SendWPKChall() {
  const DateTime now = hub_.clock.Now();
  if (DuelWeekHasChanged(hub_.data, now)) BeginDuelWeek(hub_.data, now);
  if (NeedD <= now) {
    // Also gives up on a fetch whose reply was lost, so that it can be sent again.
    IsOk = false;
    StartOne();
  }
  if (!DuelRoundOn(Week) || Hour != kFightHour || IsOk) return;
  IsOk = true;
  Send(kFetch, "");
}

void WeeklyPKFunction1::ReceiveWPKChall(const ReplyFields& reply) {
  NeedD = hub_.clock.Now() + kTick;
  if (reply.Text(0) == kNothingPending) {
    IsOk = true;
    return;
  }
  // An unusable batch goes unanswered; the chain ends and the next tick allows a new fetch.
  if (!reply.Has(1) || reply.Nested(1, "&").size() > kMostGroups) return;
  // A battle's record goes to the playback as soon as it is computed, so the engine never has one left over.
  Send(kPost, "=" + DuelPostText(reply.Text(1), std::string(kNoneText)));
}

void WeeklyPKFunction1::Send(int type, std::string_view afterGuard) {
  const std::string& guard = hub_.platform.settings.Text("backend.duel_guard");
  hub_.ServerSendR0("Update_WeeklyPK2", type, guard + std::string(afterGuard),
                    [this](const ReplyFields& reply) { ReceiveWPKChall(reply); });
}

}  // namespace veyloran::social
