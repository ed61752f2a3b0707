/*
 * Fills a fixed column of stage lines from a hero's record: the constructor adds the rows once,
 * and each Show rewrites all of them and their sockets, so a second call leaves no stale text.
 */
#include "heroes/awakening/awakening_page.h"

#include "heroes/awakening/awakening_rules.h"
#include "heroes/awakening/awakening_socket.h"
#include "heroes/quality_text.h"

namespace veyloran::heroes {
namespace {

// The qualities whose colours the lines take.
constexpr int kOpenColor = 1;
constexpr int kChosenColor = 3;
constexpr int kWaitingColor = 4;

}  // namespace

AwakeningPage::AwakeningPage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (int line = 0; line < kAwakeningSteps; ++line) lines_.AddItem();
}

void AwakeningPage::Show() {
  const CharacterData& record = CharData();
  for (int stage = 0; stage < kAwakeningSteps; ++stage) {
    const Node& line = lines_.Child(stage);
    const auto write = [&](std::string_view text, int quality) {
      WriteInQuality(line.Get<Label>("text"), fmt::format("{}.{}", stage + 1, text), quality);
    };
    // With three awakenings recorded, stages 0 to 2 name their bought choices, stage 3 says a
    // choice is waiting if its battle is won, and the rest read as not awakened.
    if (stage < record.AwakeningCount()) {
      write(AwakeningText(record.RoleAwakenType[stage]), kChosenColor);
    } else if (stage == record.AwakeningCount() && data.AwakenComplete[hero()]) {
      write("挑战成功选择属性", kWaitingColor);
    } else {
      write("未觉醒", kOpenColor);
    }
    DrawAwakeningSocket(line, record, stage);
  }
}

}  // namespace veyloran::heroes
