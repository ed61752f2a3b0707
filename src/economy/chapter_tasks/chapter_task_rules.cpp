/*
 * Judges and pays the five tasks of a chapter. A task's standing follows from its claim flag and
 * from its count against the need, and a claim sets that flag. The fifth flag clears all five,
 * moves the record to the next chapter and adds the finished chapter's bonus to the heroes.
 */
#include "economy/chapter_tasks/chapter_task_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "hub/rules/account_bonuses.h"

namespace veyloran::economy {
namespace {

constexpr std::array<std::string_view, kChapterTaskCount> TaskName{
    "传说级召唤{}次", "深渊洞窟{}-6通关", "神器升级{}次", "世界BOSS挑战{}次", "地图累计通关{}关卡"};
/// The rewards of chapter 1.
constexpr std::array<std::string_view, kChapterTaskCount> kBaseRewards{
    "4_2*2000%0_6*20000", "4_2*2000%1_5*3", "4_2*2000%0_2*2000", "4_2*2000%0_3*1200", "4_2*2000%0_0*200"};

}  // namespace

int ShownChapter(const MainDataSave& data) { return std::min(data.MainTaskLevel, kLastChapter); }

TaskStanding ChapterTaskStanding(const Player& player, int task) {
  const MainDataSave& data = player.data;
  // Finishing a chapter clears the flags, so without the level test the tasks would open again
  // after the last one.
  if (data.MainTaskLevel > kLastChapter || data.MainTaskState.at(task)) return TaskStanding::Claimed;
  const bool reached = data.MainTaskNum[task] >= player.TaskNeedNum(static_cast<ChapterTask>(task));
  return reached ? TaskStanding::Claimable : TaskStanding::InProgress;
}

std::string ChapterTaskLabel(const Player& player, int task) {
  const auto kind = static_cast<ChapterTask>(task);
  // The cavern task names the layer to clear, and layers count from 0.
  const int number =
      kind == ChapterTask::CavernStages ? ShownChapter(player.data) - 1 : player.TaskNeedNum(kind);
  // The pattern is picked at run time, hence `fmt::runtime`. With chapter 3 shown, the cavern
  // label names 2-6.
  return fmt::format(fmt::runtime(TaskName.at(task)), number);
}

// Scales the rewards of chapter 1 by the chapter number, so chapter 3 pays three times as much.
PropList ChapterTaskReward(int chapter, int task) { return PropList::Of(kBaseRewards.at(task)) * chapter; }

AttributeList ChapterBonusGained(const MainDataSave& data) {
  const int finished = std::min(data.MainTaskLevel - 1, kLastChapter);
  // Starts from the bonus of the last finished chapter and multiplies each entry by the number of
  // chapters that gave it: with 3 finished, entry 0 counts three times, entry 1 twice and entry 2
  // once.
  AttributeList gained = ChapterBonus(finished);
  // Entry k first comes with chapter k + 1.
  for (int entry = 0; entry < std::ssize(gained); ++entry)
    gained[entry].amount *= static_cast<float>(finished - entry);
  return gained;
}

Outcome<PropList> ReceiveMTReceive(Player& player, int task) {
  if (ChapterTaskStanding(player, task) != TaskStanding::Claimable) return Refusal{};
  MainDataSave& data = player.data;
  // Kept because the level may rise below, while the bonus and the reward belong to the chapter
  // just played.
  const int chapter = data.MainTaskLevel;
  data.MainTaskState[task] = true;
  // The flag set above is part of this count, so the fifth claim itself finishes the chapter.
  if (std::ranges::count(data.MainTaskState, true) == kChapterTaskCount) {
    data.MainTaskState = {};
    ++data.MainTaskLevel;
    player.AllRoleAttri1(ChapterBonus(chapter));
    player.SaveHeroes();
  }
  player.XMLFun.UpateM1({Main1::MainTask});
  return player.SaveAllXmlG(ChapterTaskReward(chapter, task));
}

}  // namespace veyloran::economy
