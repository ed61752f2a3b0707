/*
 * Sets up the main scene on the filled record: save slot, writer, hub and features are built in
 * that order, and a failed save is shown to the player as a tip.
 */
#include "app/main_scene.h"

#include "platform/base/log.h"
#include "platform/platform.h"

namespace veyloran {
namespace {

constexpr const char* kSaveFailed = "存档失败, 请检查存储空间";

SlotFolder SlotOf(const Platform& platform, const MainDataSave& record) {
  // ServerNum must begin with a number, or std::stoi throws.
  return {platform.dataFolder, std::stoi(record.ServerNum),
          *GeneralClass2::WithKey(platform.settings.Text("save.key"))};
}

}  // namespace

// The writer's failure handler uses hub_, which is built after writer_, so the writer may report
// nothing until the member list is done.
MainScene::MainScene(Platform& platform, MainDataSave& record)
    : Scene(platform),
      slot_(SlotOf(platform, record)),
      dice_(platform.seeds.Bits()),
      writer_(record, slot_, [this](const Error&) { hub_.TipsFS(kSaveFailed); }),
      hub_(stage, record, writer_, dice_) {
  record.StartState();
  if (const auto opened = writer_.StartPath(); !opened) {
    LogError("{}", opened.error());
    hub_.TipsFS(kSaveFailed);
  }
  platform.audio.SetPaused(writer_.ReadSpeed(SlotSetting::Audio) == 0);
  hub_.SwitchBgm(Music::Home);
  AddFeatures(*this);
  hub_.AllGain.StartSave();
}

}  // namespace veyloran
