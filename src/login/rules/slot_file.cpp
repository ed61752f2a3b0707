/*
 * Stores four values as children of one XML element and finds them by position, not by name. The
 * order in EmptyFile must therefore match the Value enum. Both save methods change the values in
 * memory first, so these stay changed even if writing fails.
 */
#include "login/rules/slot_file.h"

#include "login/rules/identity.h"
#include "platform/base/text.h"

namespace veyloran::login {
namespace {

constexpr const char* kHolder = "ServeraAllNum";

XmlElement EmptyFile() {
  XmlElement root{.name = "EditionFile1", .attributes = {{"name", "GameE"}}};
  root.Append(kHolder).children = {{"NO0", "0"}, {"NO1", "-1"}, {"NO2", "-1"}, {"NO3", "-1"}};
  return root;
}

// Accepts 0 to 10000; "-1", other numbers and text that is no number give nothing.
std::optional<int> SlotNumber(std::string_view text) {
  const auto number = ParseInt(text);
  return number && *number >= 0 && *number <= SlotFile::kMostSlots ? number : std::nullopt;
}

}  // namespace

SlotFile::SlotFile(const Path& dataFolder) : file_(dataFolder, "Infor.xml", EmptyFile()) {
  const auto defaults = EmptyFile().children.front().children;
  auto& values = file_[kHolder].children;
  while (values.size() < defaults.size()) values.push_back(defaults[values.size()]);
}

std::string& SlotFile::Text(Value value) { return file_[kHolder].children[value].text; }

SlotFile::Slots SlotFile::ServerTakeXml() {
  return {SlotNumber(Text(kSlotCount)).value_or(0), SlotNumber(Text(kLastSlot))};
}

Outcome<> SlotFile::ServerSaveXml(Slots slots) {
  Text(kSlotCount) = std::to_string(slots.ServeraAllNum);
  Text(kLastSlot) = std::to_string(slots.LastServer.value_or(-1));
  return file_.Save();
}

std::optional<std::string> SlotFile::ServerTakeXml2() {
  // The default "-1" is too short to hold a birth year, so it reads as no identity.
  if (!BirthYear(Text(kIdentityNumber))) return std::nullopt;
  return Text(kIdentityNumber);
}

Outcome<> SlotFile::ServerSaveXml2(std::string name, std::string number) {
  Text(kName) = std::move(name);
  Text(kIdentityNumber) = std::move(number);
  return file_.Save();
}

}  // namespace veyloran::login
