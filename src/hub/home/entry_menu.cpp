/*
 * Turns a table of entries into keys that open windows or overlays. The constructor binds the
 * keys; every opening applies the level locks and then the red dots. A level gain while the scene
 * lives reapplies the locks alone, so dots stay as drawn until the next opening.
 */
#include "hub/home/entry_menu.h"

#include "hub/rules/mode_dots.h"

namespace veyloran {
namespace {

constexpr std::array<EntryMenu::Entry, 4> kMoreEntries{{
    {"chapter-tasks", WindowCode::ChapterTasks, 8, RDC2_0},
    {"daily-tasks", WindowCode::DailyTasks, 16, RDC2_1},
    {"fortune-tasks", WindowCode::FortuneTasks, 21, RDC2_2},
    {"sword-heart", OverlayCode::SwordHeart, 14, RDC2_3},
}};

}  // namespace

EntryMenu::EntryMenu(Site site, OverlayCode own, std::span<const Entry> entries)
    : Panel(site), entries_(entries) {
  view.Bind("shade", Closes(own));
  for (const Entry& entry : entries_) {
    // The variant picks the `Opens` overload, so one table can mix windows and overlays.
    view.Bind(entry.key, std::visit([this](auto code) { return Opens(code); }, entry.opens));
  }
  GenClass.levelChanged.Connect([this] { Territory(); });
}

void EntryMenu::StartState() {
  Territory();
  for (const Entry& entry : entries_) ShowDot(view.Get(entry.key), entry.dot(GenClass));
}

void EntryMenu::Territory() const {
  for (const Entry& entry : entries_) {
    auto& key = view.Get<Button>(entry.key);
    GradeLimit(key, data.MainGrade, entry.GradeT);
    key.Get("icon").SetTint(key.enabled() ? Color{} : kLockedTint);
  }
}

MoreFunction::MoreFunction(Site site) : EntryMenu(site, OverlayCode::More, kMoreEntries) {}

}  // namespace veyloran
