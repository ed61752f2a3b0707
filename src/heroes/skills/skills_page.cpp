#include "heroes/skills/skills_page.h"

#include "platform/platform.h"

namespace veyloran::heroes {

// A description has a block for each skill: its heading on the first line, then what it does.
void SkillsPage::Show() {
  const std::string description = GenClass.platform.assets.Text("skills/" + hero().ToString());
  const auto blocks = Split(Trim(description), "\n\n");
  const Node& rows = view.Get("skills");
  for (int skill = 0; skill < std::min<int>(rows.childCount(), blocks.size()); ++skill) {
    const auto lines = Split(blocks[skill], "\n");
    rows.Child(skill).Write("heading", lines.front());
    rows.Child(skill).Write("effect", lines.back());
  }
}

}  // namespace veyloran::heroes
