#include "drive/commands.h"
#include "record/save/slot_loader.h"

namespace veyloran::drive {
namespace {

void EnterWithoutLogin(Driver& driver, int slot) {
  Platform& platform = driver.game().platform();
  Random random(platform.seeds.Bits());
  const SlotFolder folder{platform.dataFolder, slot,
                          Require(GeneralClass2::WithKey(platform.settings.Text("save.key")))};
  Require(EnterSlot(folder, platform.clock.Now(), random, driver.game().record()));
  driver.JumpTo(SceneId::Main2);
}

void Enter(Driver& driver, const Arguments& arguments) {
  EnterWithoutLogin(driver, arguments.empty() ? 0 : WholeOf(arguments[0]));
}

}  // namespace

std::vector<Command> LoginCommands() { return {{"enter", 0, 1, Enter}}; }

}  // namespace veyloran::drive
