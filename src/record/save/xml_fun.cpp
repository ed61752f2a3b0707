/*
 * Keeps the files of a slot in memory as XML trees and brings them up to date from the record. For
 * most methods the caller changes the record first and then names what changed; the elements
 * concerned are rebuilt or patched, and the whole file is saved. The mailbox, SetValue and the
 * command counter change the record themselves. StartPath must succeed before the first save.
 * Failed saves go to the log and the listener, not to the caller.
 */
#include "record/save/xml_fun.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "record/save/documents.h"
#include "record/save/main_values.h"

namespace veyloran {
namespace {

using save::SlotFile;

// A mask has one bit for each group position, so it can reach the first 32 groups of a file.
constexpr std::uint32_t kAllGroups = ~0U;
constexpr std::string_view kSettingsFile = "Speed.xml";
constexpr int kDefaultSetting = 1;

std::string_view TagOf(SlotSetting setting) { return setting == SlotSetting::Speed ? "Speed" : "Audio"; }

// The settings are stored as plain numbers, unlike the enciphered group values, so ReadSpeed can
// parse the text directly.
XmlElement DefaultSettings() {
  XmlElement root{.name = "SpeedFile1"};
  root.SetAttribute("name", "Role");
  for (const auto setting : {SlotSetting::Speed, SlotSetting::Audio})
    root.Append(std::string(TagOf(setting)), std::to_string(kDefaultSetting));
  return root;
}

/// Puts `element` in the place of the child of the same name, or at the end if the file has lost that one.
void Put(XmlElement& root, XmlElement element) {
  if (XmlElement* old = root.Child(element.name)) {
    *old = std::move(element);
  } else {
    root.children.push_back(std::move(element));
  }
}

// A null parent gives null, so lookups can be chained and tested once at the end. The position
// must not be negative.
XmlElement* ChildAt(XmlElement* parent, int position) {
  return parent != nullptr && position < std::ssize(parent->children) ? &parent->children[position] : nullptr;
}

}  // namespace

/// The slot's files as they were last written.
class XMLFun::Documents {
 public:
  Documents(const SavedRecord& record, SlotFolder slot, FailureListener onFailure)
      : record_(record),
        slot_(std::move(slot)),
        onFailure_(std::move(onFailure)),
        settingsPath_(slot_.path() / kSettingsFile) {
    for (const SlotFile file : save::kSlotFiles) paths_[file] = PathOf(slot_, file);
  }

  Result<> Load() {
    // Cleared first, so that a reload that fails halfway also stops all saving.
    loaded_ = false;
    for (const SlotFile file : save::kSlotFiles) {
      auto read = LoadInto(paths_[file], roots_[file]);
      if (!read && file == SlotFile::SendNum) {
        // Nothing reads the counter back, so a lost one costs nothing; refusing would stop every save.
        LogWarning("{}; it is written anew", read.error());
        // Only the tree is replaced here; the file on disk changes with the counter's next save.
        roots_[file] = save::WriteDocument(file, record_, slot_.cipher);
        continue;
      }
      if (!read) return read;
    }
    // The two settings are worth less than the saves that a refusal would stop.
    bool freshSettings = !Exists(settingsPath_);
    if (!freshSettings) {
      if (auto read = LoadInto(settingsPath_, settings_); !read) {
        LogWarning("{}; the settings start again from their defaults", read.error());
        settings_ = DefaultSettings();
        freshSettings = true;
      }
    }
    loaded_ = true;
    // This has to wait until `loaded_` is set, because Save refuses before that.
    if (freshSettings) SaveSettings();
    return {};
  }

  XmlElement& Root(SlotFile file) { return roots_[file]; }
  XmlElement& Settings() { return settings_; }

  /// The element of a group by its number, or null if the file has lost it.
  XmlElement* Element(SlotFile file, int group) {
    // The number is a position in the schema's list, not the group's `recordGroup`.
    return roots_[file].Child(SchemaOf(file).groups[group].tag);
  }

  /// Rewrites from the record the groups whose bits are set.
  void Rewrite(SlotFile file, std::uint32_t groups = kAllGroups) {
    for (const save::Group& group : SchemaOf(file).groups) {
      if ((groups & 1U) != 0 && !group.tag.empty())
        Put(roots_[file], WriteGroup(group, record_, slot_.cipher));
      // The shift stands outside the test because a group without an element still uses up its
      // bit. A mask of binary 101 rewrites the groups at positions 0 and 2.
      groups >>= 1U;
    }
  }
  void SetText(XmlElement& element, std::string_view plain) const {
    element.text = slot_.cipher.AesEn(plain);
  }

  void Save(SlotFile file) { Save(paths_[file], roots_[file]); }
  void SaveSettings() { Save(settingsPath_, settings_); }
  void RewriteAndSave(SlotFile file, std::uint32_t groups = kAllGroups) {
    Rewrite(file, groups);
    Save(file);
  }

  /// A rebuilt store names every entry after its page.
  void RebuildStore(SlotFile file) {
    Rewrite(file);
    // The rewrite has just put every page in place, so no element can be null here. All entries of
    // page 2 end up named "NO2".
    for (int page = 0; page < kStorePageCount; ++page) {
      for (XmlElement& entry : Element(file, page)->children) entry.name = "NO" + std::to_string(page);
    }
    Save(file);
  }

  /// Rewrites single entries, or the whole store if its pages are no longer as long as the file's.
  template <typename Store>
  void PatchStore(SlotFile file, const Store& store, std::span<const StorePosition> changed) {
    // A position means the same entry in the tree and the store only while the lengths agree.
    // Equal lengths do not prove equal order, so the caller must name every position whose entry
    // differs.
    for (int page = 0; page < kStorePageCount; ++page) {
      const XmlElement* element = Element(file, page);
      if (element == nullptr || element->children.size() != store.pages[page].size())
        return RebuildStore(file);
    }
    std::vector<StorePosition> written;
    for (const StorePosition at : changed) {
      // Positions outside the store are passed over, and a repeated one is enciphered once. As the
      // lengths agree, a position the store contains also exists in the tree.
      if (!store.Contains(at) || std::ranges::find(written, at) != written.end()) continue;
      SetText(Element(file, at.page)->children[at.index], store[at].ToString());
      written.push_back(at);
    }
    Save(file);
  }

 private:
  static Result<> LoadInto(const Path& path, XmlElement& root) {
    auto read = LoadXml(path);
    if (!read) return read.failure();
    // Reached only after a successful read, so a failed one leaves the old tree.
    root = std::move(*read);
    return {};
  }

  void Save(const Path& path, const XmlElement& root) {
    const Result<> saved = loaded_
                               ? SaveXml(path, root)
                               : Error{fmt::format("cannot save {}: the slot is not loaded", path.string())};
    if (saved) return;
    LogError("{}", saved.error());
    if (onFailure_) onFailure_(saved.failure());
  }

  const SavedRecord& record_;
  // Members are initialised in the order of their declaration, and `settingsPath_` is made from
  // `slot_`, so this one must stay above it.
  SlotFolder slot_;
  FailureListener onFailure_;
  bool loaded_ = false;
  EnumArray<SlotFile, Path, save::kSlotFileCount> paths_;
  EnumArray<SlotFile, XmlElement, save::kSlotFileCount> roots_;
  Path settingsPath_;
  XmlElement settings_ = DefaultSettings();
};

XMLFun::XMLFun(MainDataSave& record, SlotFolder slot, FailureListener onFailure)
    : MainD(record), documents_(std::make_unique<Documents>(record, std::move(slot), std::move(onFailure))) {}

XMLFun::~XMLFun() = default;

Result<> XMLFun::StartPath() { return documents_->Load(); }

// Main files.

void XMLFun::SaveMain(int file, std::uint32_t groups) {
  documents_->RewriteAndSave(save::MainFile(file), groups);
}

Result<> XMLFun::SetValue(std::string_view path, std::string_view value) {
  const auto changed = SetMainValue(MainD, path, value);
  if (!changed) return changed.failure();
  // The group's position becomes its bit: group 3 gives the mask 8, and just that group is
  // rewritten.
  SaveMain(changed->file, 1U << changed->group);
  return {};
}

// Possessions.

void XMLFun::ReadOther0() { documents_->RewriteAndSave(SlotFile::Bag); }

void XMLFun::ReadOther0_0(const PropList& changed) {
  if (changed.empty()) return;
  // Each count is enciphered once, however often the list names it.
  std::vector<PropId> written;
  for (const auto& [id, amount] : changed) {
    if (!id.InBag() || std::ranges::find(written, id) != written.end()) continue;
    written.push_back(id);
    XmlElement* row = documents_->Element(SlotFile::Bag, static_cast<int>(id.Class()));
    // Classes after Item have a level of rows in between. An item at index 4 is the fifth child of
    // its class element; a material in row 2 at index 4 is the fifth child of the third row.
    if (id.Class() > PropClass::Item) row = ChildAt(row, id.Row());
    XmlElement* count = ChildAt(row, id.Index());
    // A tree that lacks the element cannot be patched, so the whole bag is rewritten. That call
    // saves the file itself.
    if (count == nullptr) return ReadOther0();
    // The text is the record's present count, not the amount in the list, so the record must be
    // changed before this is called.
    documents_->SetText(*count, std::to_string(MainD.Count(id)));
  }
  documents_->Save(SlotFile::Bag);
}

void XMLFun::ReadOther1() { documents_->RebuildStore(SlotFile::Equipment); }

void XMLFun::ReadOther1_0(std::span<const StorePosition> changed) {
  documents_->PatchStore(SlotFile::Equipment, MainD.EquipmentTypeNum, changed);
}

void XMLFun::ReadOther2() { documents_->RebuildStore(SlotFile::Runes); }

void XMLFun::ReadOther2_0(std::span<const StorePosition> changed) {
  documents_->PatchStore(SlotFile::Runes, MainD.AllRune, changed);
}

void XMLFun::RoleXMLOne(HeroId hero, bool save) {
  documents_->Rewrite(save::HeroFile(hero.group), 1U << hero.index);
  if (save) documents_->Save(save::HeroFile(hero.group));
}

void XMLFun::RoleXMLAll() {
  // The heroes are first rewritten in the trees alone, so each of the two files is saved once
  // however many heroes are owned. Elements of unowned heroes stay as they are.
  for (const HeroId hero : MainD.OwnedHeroes()) RoleXMLOne(hero, false);
  documents_->Save(SlotFile::Heroes0);
  documents_->Save(SlotFile::Heroes1);
}

void XMLFun::UpdateOther5() { documents_->RewriteAndSave(SlotFile::Pools); }

// Several files at once.

void XMLFun::AllPropXML(const PropList& granted) {
  const auto has = [&](PropClass propClass) { return !granted.OfClass(propClass).empty(); };
  // A duplicate frame becomes crystal, a duplicate hero or skin fragments, and a new frame strengthens
  // everyone.
  const bool collection = has(PropClass::Frame) || has(PropClass::Hero) || has(PropClass::Skin);
  const bool counted = std::ranges::any_of(granted, &PropId::InBag, &Prop::id);
  const bool experience = std::ranges::any_of(granted, [](const Prop& prop) {
    return prop.id == props::kVipExperience || prop.id == props::kPlayerExperience;
  });

  // A frame alone saves the bag, both hero files and main file 0, but neither store. A prop that
  // is merely counted in the bag saves just the bag.
  if (has(PropClass::Equipment)) ReadOther1();
  if (has(PropClass::Rune)) ReadOther2();
  if (counted || collection) ReadOther0();
  if (collection) RoleXMLAll();
  if (collection || experience) UpateM0({Main0::MainIn, Main0::HaveRole, Main0::NowAchNum});
}

void XMLFun::AllXML() {
  // Heroes go before the main file that says they are owned.
  RoleXMLAll();
  ReadOther1();
  ReadOther2();
  ReadOther0();
  // An interruption between these saves leaves files from different moments, which the loader
  // reconciles at the next entry.
  for (int file = 0; file < kMainFileCount; ++file) SaveMain(file, kAllGroups);
}

void XMLFun::AllXML2() {
  AllXML();
  UpdateOther5();
}

void XMLFun::UpateSend(int amount) {
  MainD.SendNum += amount;
  Put(documents_->Root(SlotFile::SendNum), {.name = "Num", .text = std::to_string(MainD.SendNum)});
  documents_->Save(SlotFile::SendNum);
}

// The mailbox.

void XMLFun::MBAddData(std::string_view mails, int counter2, int counter3) {
  if (mails.empty()) return;
  const auto texts = Split(mails, "^");
  // For "a^b^c" the record receives c, b and then a, so a lies at the back, where MBRemove starts.
  for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
    if (auto mail = Mail::Parse(*text)) {
      MainD.Mails.push_back(std::move(*mail));
      // Counts just the mails that could be parsed. No removal lowers it, so it is not the number
      // of mails held.
      ++MainD.AllMBNum;
    } else {
      LogWarning("skipped the malformed mail \"{}\"", *text);
    }
  }
  if (counter2 >= 0) MainD.AllMBNum2 = counter2;
  if (counter3 >= 0) MainD.AllMBNum3 = counter3;
  // Saved even if every mail was malformed, since the other two counters may have changed.
  SaveMailbox();
}

void XMLFun::MBAddData3(Mail mail) {
  MainD.Mails.push_back(std::move(mail));
  ++MainD.AllMBNum;
  SaveMailbox();
}

PropList XMLFun::MBRemove() {
  PropList attachments;
  for (; !MainD.Mails.empty(); MainD.Mails.pop_back()) attachments += MainD.Mails.back().attachments;
  SaveMailbox();
  return attachments;
}

PropList XMLFun::MBRemoveExpired(DateTime now) {
  PropList attachments;
  const std::size_t held = MainD.Mails.size();
  // Walking backwards keeps the remaining positions valid, because an erase moves only later
  // mails. With mails 1 and 3 of five expired, erasing 3 shifts the old 4, which has been checked
  // already.
  for (int position = static_cast<int>(held) - 1; position >= 0; --position) {
    // A mail that expires exactly at `now` is kept.
    if (MainD.Mails[position].expiry >= now) continue;
    attachments += MainD.Mails[position].attachments;
    MBRemove2(position);
  }
  if (MainD.Mails.size() != held) SaveMailbox();
  return attachments;
}

void XMLFun::MBRemove2(int position) {
  if (position >= 0 && position < std::ssize(MainD.Mails)) MainD.Mails.erase(MainD.Mails.begin() + position);
}

void XMLFun::SaveMailbox() { documents_->RewriteAndSave(SlotFile::Mailbox); }

// Settings.

int XMLFun::ReadSpeed(SlotSetting setting) const {
  const XmlElement* element = documents_->Settings().Child(TagOf(setting));
  // A missing or unreadable setting counts as 1, which for the audio means on.
  return element != nullptr ? ParseInt(element->text).value_or(kDefaultSetting) : kDefaultSetting;
}

void XMLFun::UpdSpeed(SlotSetting setting, int value) {
  Put(documents_->Settings(), {.name = std::string(TagOf(setting)), .text = std::to_string(value)});
  documents_->SaveSettings();
}

bool XMLFun::SaveAudio(bool toggle) {
  // The comparison works as an exclusive or: a stored 1 with `toggle` set gives off, and without
  // it stays on. Any stored number except 0 counts as on and is written back as 1.
  const bool isOn = (ReadSpeed(SlotSetting::Audio) != 0) != toggle;
  UpdSpeed(SlotSetting::Audio, isOn ? 1 : 0);
  return isOn;
}

}  // namespace veyloran
