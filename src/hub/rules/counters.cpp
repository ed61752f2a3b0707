/*
 * Each `Advance` overload turns its enum value into an index, picks the counter and its cap, and
 * leaves the move to `AddUpTo`. Their bool says that the record changed, which is the caller's cue
 * to save; nothing here saves. `ChapterTarget` and `RankingRuns` also serve callers that only
 * read.
 */
#include "hub/rules/counters.h"

#include <algorithm>
#include <limits>

#include "record/local_data.h"

namespace veyloran::counters {
namespace {

// The sum is made in 64 bits and clamped before it is narrowed, so a huge amount cannot wrap. With
// a target of 10, a counter of 8 and an amount of 5 give 10. From then on the counter is frozen,
// and even -3 returns false.
bool AddUpTo(int& counter, std::int64_t amount, int target) {
  if (counter >= target || amount == 0) return false;
  counter =
      static_cast<int>(std::clamp<std::int64_t>(counter + amount, std::numeric_limits<int>::min(), target));
  return true;
}

// 0 means running: the event's daily roll writes 0, and the start of a new run writes 1.
bool EightDayRuns(const MainDataSave& data) { return data.EDAIsOpen == 0; }

}  // namespace

bool Advance(MainDataSave& data, DailyTask task, std::int64_t amount) {
  const int t = static_cast<int>(task);
  return AddUpTo(data.DayTaskNum[t], amount, LocalData::DailyTaskCount[t]);
}

bool Advance(MainDataSave& data, Achievement achievement, std::int64_t amount) {
  const int t = static_cast<int>(achievement);
  const auto& targets = LocalData::AchiC[t];
  // The cap is the last stage's target, so progress beyond the current stage is kept for the later
  // ones.
  return data.NowAchStage[t] <= std::ssize(targets) && AddUpTo(data.NowAchNum[t], amount, targets.back());
}

bool Advance(MainDataSave& data, ChapterTask task, std::int64_t amount) {
  const int t = static_cast<int>(task);
  if (data.MainTaskLevel > kLastChapter || (data.MainTaskLevel == kLastChapter && data.MainTaskState[t]))
    return false;
  // A stage can be won only once, so wins beyond this chapter's need must count for the later chapters.
  const bool countsStages = task == ChapterTask::CavernStages || task == ChapterTask::AdventureStages;
  const int cap = countsStages ? kLastChapter * LocalData::TaskRequirement[t] : ChapterTarget(data, task);
  return AddUpTo(data.MainTaskNum[t], amount, cap);
}

bool Advance(MainDataSave& data, GuildTask task, std::int64_t amount) {
  const int t = static_cast<int>(task);
  return data.UnionTask[t] == 0 &&
         AddUpTo(data.UnionTask[t], amount + data.UnionTaskState[t], std::numeric_limits<int>::max());
}

bool Advance(MainDataSave& data, RankingScore score, std::int64_t amount) {
  const int t = static_cast<int>(score);
  return RankingRuns(data) && AddUpTo(data.SROwnN[t], amount, LocalData::SRNeedI[t].front());
}

bool Advance(MainDataSave& data, EightDayTask task, std::int64_t amount) {
  const int t = static_cast<int>(task);
  return EightDayRuns(data) && AddUpTo(data.EDAP5Complete[t], amount, LocalData::EightDayNum5[t]);
}

bool EarnDice(MainDataSave& data, std::int64_t crystalSpent) {
  int& diceLeft = data.EDAP2Num[1];
  int& diceEarned = data.EDAP2Num[2];
  if (!EightDayRuns(data) || diceLeft <= 0 || crystalSpent <= 0) return false;
  // Crystal short of a die is carried over: 300 carried and 900 spent make 1200, which gives 2
  // dice and carries 200. The result is true even without a new die, because the carried amount
  // has changed.
  const std::int64_t spent = data.EDAP2Num2 + crystalSpent;
  const int dice = static_cast<int>(std::min<std::int64_t>(diceLeft, spent / kCrystalPerDie));
  data.EDAP2Num2 = static_cast<int>(spent % kCrystalPerDie);
  diceLeft -= dice;
  diceEarned += dice;
  return true;
}

int ChapterTarget(const MainDataSave& data, ChapterTask task) {
  return std::min(data.MainTaskLevel, kLastChapter) * LocalData::TaskRequirement[static_cast<int>(task)];
}

bool RankingRuns(const MainDataSave& data) {
  return data.SRDays >= 0 && data.SRDays < std::ssize(data.SROwnN);
}

}  // namespace veyloran::counters
