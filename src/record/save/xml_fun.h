#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "record/main_data_save.h"
#include "record/save/save_groups.h"
#include "record/save/slot_folder.h"

namespace veyloran {

/// The player's two settings in a slot.
enum class SlotSetting { Speed, Audio };

/// The save writer. It holds the slot's documents, rewrites from the record what a feature names, and saves
/// each file it touched, whole and at once. A save that fails leaves the old file; what it would have stored
/// goes out with the next save of that file.
class XMLFun {
 public:
  /// Hears of every failed save, which is logged already, so that the player can be told.
  using FailureListener = std::function<void(const Error&)>;

  /// `record` must outlive the writer.
  XMLFun(MainDataSave& record, SlotFolder slot, FailureListener onFailure);
  ~XMLFun();

  /// Loads the documents and creates the settings file if there is none. Until it has succeeded every save
  /// fails, so a file that cannot be loaded is never replaced.
  Result<> StartPath();

  // Save groups of the main files: `UpateM5({Main5::TTS})`.
  void UpateM0(SaveGroups<Main0> groups) { SaveMain(0, groups.bits()); }
  void UpateM1(SaveGroups<Main1> groups) { SaveMain(1, groups.bits()); }
  void UpateM2(SaveGroups<Main2> groups) { SaveMain(2, groups.bits()); }
  void UpateM3(SaveGroups<Main3> groups) { SaveMain(3, groups.bits()); }
  void UpateM4(SaveGroups<Main4> groups) { SaveMain(4, groups.bits()); }
  void UpateM5(SaveGroups<Main5> groups) { SaveMain(5, groups.bits()); }
  void UpateM6(SaveGroups<Main6> groups) { SaveMain(6, groups.bits()); }
  void UpateM7(SaveGroups<Main7> groups) { SaveMain(7, groups.bits()); }
  /// Changes one value of the record as `SetMainValue` does, and saves its group.
  Result<> SetValue(std::string_view path, std::string_view value);

  /// Saves every bag count.
  void ReadOther0();
  /// Saves the bag counts that `changed` names; the empty list saves nothing.
  void ReadOther0_0(const PropList& changed);
  /// Saves the whole equipment store.
  void ReadOther1();
  /// Saves pieces that were changed where they lie.
  void ReadOther1_0(std::span<const StorePosition> changed);
  /// Saves the whole rune store.
  void ReadOther2();
  /// Saves runes that were changed where they lie.
  void ReadOther2_0(std::span<const StorePosition> changed);
  /// Writes one hero; without `save` it reaches the disk with the next save of its group's file.
  void RoleXMLOne(HeroId hero, bool save = true);
  /// Saves every owned hero.
  void RoleXMLAll();
  /// Saves the event pools.
  void UpdateOther5();

  /// Saves whatever a grant of `granted` can have changed.
  void AllPropXML(const PropList& granted);
  /// Saves the main files, the bag, the stores and the heroes.
  void AllXML();
  /// The same and the event pools.
  void AllXML2();

  /// Counts a command sent (1) or answered (-1).
  void UpateSend(int amount);

  /// Adds mails joined by "^", the last one first, skipping malformed ones. A negative counter is kept.
  void MBAddData(std::string_view mails, int counter2 = -1, int counter3 = -1);
  /// Adds a mail made on the device.
  void MBAddData3(Mail mail);
  /// Removes every mail; gives their attachments, from the last mail to the first.
  PropList MBRemove();
  /// Removes the mails whose expiry lies before `now`; gives their attachments in the same order.
  PropList MBRemoveExpired(DateTime now);
  /// Removes one mail from the record only; `SaveMailbox` saves.
  void MBRemove2(int position);
  void SaveMailbox();

  /// The playback speed step, or 1 for sound on and 0 for off.
  int ReadSpeed(SlotSetting setting) const;
  void UpdSpeed(SlotSetting setting, int value);
  /// Whether sound is on, after switching it over if `toggle` is set. The caller pauses the sound.
  bool SaveAudio(bool toggle);

 private:
  class Documents;

  void SaveMain(int file, std::uint32_t groups);

  MainDataSave& MainD;
  std::unique_ptr<Documents> documents_;
};

}  // namespace veyloran
