/*
 * Shows the chapter's tasks, the bonus gained so far and a pop-up with the bonus of each chapter.
 * The rows are built once and redrawn from the record when the panel's state starts and after a
 * successful claim. A press opens the window where an unfinished task is done, and otherwise
 * passes a claim through the hub to the rules.
 */
#include "economy/chapter_tasks/chapter_task_panel.h"

#include "economy/chapter_tasks/chapter_task_rules.h"
#include "economy/common/task_row.h"
#include "hub/rules/account_bonuses.h"

namespace veyloran::economy {
namespace {

// Indexed by task number, so the order must match `TaskName` and `kBaseRewards` in the rules.
constexpr std::array<WindowCode, kChapterTaskCount> kVenues{WindowCode::Summon, WindowCode::Cavern,
                                                            WindowCode::Artifacts, WindowCode::WorldBoss,
                                                            WindowCode::Adventure};

void ListBonuses(Node& lines, const AttributeList& bonuses) {
  lines.Fill(bonuses, [](Node& line, const AttributeAmount& bonus) {
    line.Write("bonus", fmt::format("{} +{}", LocalData::AllAttri[bonus.type],
                                    AttriPercentage(bonus.type, ShownText(bonus.amount))));
  });
}

}  // namespace

void AllChapterAttribute::ChapterAttributeBarShow() {
  // The cards are built afresh on each call; without this they would pile up.
  ChapterAttributeParent.Clear();
  for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
    const Node& card = ChapterAttributeParent.AddItem();
    card.Write("title", fmt::format("第{}章节属性", chapter));
    // At level 3, chapters 1 and 2 are marked. Finishing the last chapter raises the level above
    // `kLastChapter`, so its card is marked as well.
    card.Get("finished").SetActive(chapter < data.MainTaskLevel);
    ListBonuses(card.Get("lines"), ChapterBonus(chapter));
  }
  ChapterAttributeParent.ScrollToStart();
  Open();
}

MainTaskFunction::MainTaskFunction(Site site) : GrantingPanel(site) {
  for (int task = 0; task < kChapterTaskCount; ++task)
    TaskBarParent.AddItem<ClaimRow>().key().OnClick([this, task] { ClickGoToData(task); });
  view.Bind("help", Explains(RuleText::ChapterTasks));
  view.Bind("show-all", [this] { allChapters_.ChapterAttributeBarShow(); });
}

void MainTaskFunction::StartState() {
  TaskBarShow();
  AttributeShow();
}

void MainTaskFunction::TaskBarShow() const {
  const int chapter = ShownChapter(data);
  view.Write("chapter/title", fmt::format("第{}章节任务", chapter));
  for (int task = 0; task < kChapterTaskCount; ++task) {
    // The constructor added the rows in task order, so a row's index is its task.
    auto& row = TaskBarParent.Child<ClaimRow>(task);
    row.Show(ChapterTaskLabel(GenClass, task), ChapterTaskReward(chapter, task));
    ShowTaskProgress(row, data.MainTaskNum[task], GenClass.TaskNeedNum(static_cast<ChapterTask>(task)),
                     ChapterTaskStanding(GenClass, task));
  }
}

void MainTaskFunction::AttributeShow() const {
  const AttributeList gained = ChapterBonusGained(data);
  ListBonuses(view.Get("gained"), gained);
  view.Get("nothing-gained").SetActive(gained.empty());
}

void MainTaskFunction::ClickGoToData(int task) {
  // The standing is worked out at the press, not taken from the drawn row. A task already claimed
  // goes on to the claim, whose refusal has no text and so shows no tip.
  if (ChapterTaskStanding(GenClass, task) == TaskStanding::InProgress) return Opens(kVenues[task])();
  GenClass.AdInterShow2([this, task] { SendMTReceive(task); });
}

void MainTaskFunction::SendMTReceive(int task) {
  // Read before the claim, which may raise the level; the comparison below then tells whether this
  // claim finished the chapter.
  const int chapter = data.MainTaskLevel;
  if (!Received(ReceiveMTReceive(GenClass, task))) return;
  StartState();
  if (data.MainTaskLevel == chapter) return;
  view.Get("chapter").Play("common#bounce");
  view.Get("effects").AddItem("chapter-finished");
  GenClass.PlaySound("victory");
}

}  // namespace veyloran::economy
