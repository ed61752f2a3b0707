#include "heroes/awakening/awakening_page.h"

#include "heroes/awakening/awakening_rules.h"
#include "heroes/awakening/awakening_socket.h"

namespace veyloran::heroes {
namespace {

constexpr Color kOpenColor = kQualityColors[1];
constexpr Color kChosenColor = kQualityColors[3];
constexpr Color kWaitingColor = kQualityColors[4];

}  // namespace

AwakeningPage::AwakeningPage(Site site, HeroStage& stage) : HeroPage(site, stage) {
  for (int line = 0; line < kAwakeningSteps; ++line) lines_.AddItem();
}

void AwakeningPage::Show() {
  const CharacterData& record = CharData();
  for (int stage = 0; stage < kAwakeningSteps; ++stage) {
    const Node& line = lines_.Child(stage);
    const auto write = [&](std::string_view text, Color color) {
      line.Get<Label>("text").SetText(fmt::format("{}.{}", stage + 1, text)).SetColor(color);
    };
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
