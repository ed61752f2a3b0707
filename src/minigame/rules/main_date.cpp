/*
 * Keeps the game's state in three files by way of one description. `GroupsOf` lists, for each
 * file, pointers to the fields in the order they are stored; `Read` and `Document` both walk that
 * list, so reading and writing agree. Each value is printed and encrypted on its own. Saving is
 * asked for by marks that `Flush` works off, and `StartGame` has to run before that, since it
 * settles whether old files stand in the way.
 */
#include "minigame/rules/main_date.h"

#include <algorithm>
#include <span>
#include <variant>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace veyloran::minigame {
namespace {

using Floats = std::span<float>;
/// Where one stored text goes: a whole number, or floats joined by ",".
using Value = std::variant<int*, Floats>;

struct Group {
  std::string name;
  std::vector<Value> values;
  bool bare = false;  ///< its one value is its own text rather than a child's
};

/// The elements of a file, in their order.
std::vector<Group> GroupsOf(int file, SavedGame& game) {
  // The values point into `game` itself, so a list must not outlive it.
  const auto one = [](float& value) { return Floats(&value, 1); };
  const auto rows = [](std::span<Row> all) {
    std::vector<Value> values;
    for (Row& row : all) values.emplace_back(Floats(row));
    return values;
  };
  // The order is the file format, as `Read` finds values by their place and not by their name.
  // Swapping two breaks existing saves, and adding one makes an older file count as damaged for
  // having too few children.
  if (file == 0)
    return {{"MainIn",
             {&game.Level, one(game.NowBlood), one(game.MaxBlood), &game.Awaken, &game.BossLevel,
              one(game.PlayerSpeed), &game.UseArm}}};
  if (file == 1)
    return {
        {"MainIn", {one(game.NowEX), one(game.MaxEX), &game.Grade, Floats(game.EXSpeed), &game.GradeNum}}};
  return {{"MainIn", rows(game.Arm)}, {"MainIn1", rows(game.Sill)}, {"MainIn2", {Floats(game.Hood)}, true}};
}

std::string Print(const Value& value) {
  if (const auto* whole = std::get_if<int*>(&value)) return std::to_string(**whole);
  return Join(std::get<Floats>(value), ",", [](float number) { return ExactText(number); });
}

bool Parse(std::string_view text, const Value& value) {
  if (const auto* whole = std::get_if<int*>(&value)) {
    const auto number = ParseInt(text);
    if (number) **whole = *number;
    return number.has_value();
  }
  const Floats numbers = std::get<Floats>(value);
  const auto fields = Split(text, ",");
  // The count must match exactly, so a row that has gained or lost a column is refused.
  if (fields.size() != numbers.size()) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto number = ParseFloat(fields[i]);
    // Numbers before the bad one have been stored by now, so after a failure the state is a
    // mixture and must be reset.
    if (!number) return false;
    numbers[i] = *number;
  }
  return true;
}

/// Whether the values that are used as indices and divisors can be.
bool Playable(const SavedGame& game) {
  // The fan needs two bolts because `ArmTrigger::Fire` divides by their number less one. Written
  // as `> 0`, the tests turn away a NaN too.
  return game.UseArm >= 0 && game.UseArm < kWeaponCount && game.BossLevel >= 0 && game.MaxBlood > 0 &&
         game.MaxEX > 0 && game.Arm[kFan][kCount] >= 2;
}

}  // namespace

MainDate::MainDate(const Path& dataFolder, GeneralClass2 cipher)
    : StartPath(dataFolder / "SaveXml2"), cipher_(std::move(cipher)) {}

Path MainDate::MainPath(int file) const { return StartPath / fmt::format("MainCont{}.xml", file); }

Result<> MainDate::StartGame() {
  Result<> read;
  // Stops at the first file that fails: a save is taken whole or not at all.
  for (int file = 0; file < kFiles && read; ++file) read = Read(file);
  if (read && !Playable(*this)) read = Error{"a value is out of its range"};
  if (read) return {};

  // With none of the files there, this is simply a first start, with nothing to move or warn
  // about.
  if (Exists(MainPath(0)) || Exists(MainPath(1)) || Exists(MainPath(2))) {
    LogWarning("the mini-game's save is moved aside and a new game starts: {}", read.error());
    writable_ = MoveOldFilesAside();
  }
  // Wipes whatever the failed read had already filled in. Then all three files are asked for, so
  // that they belong to the same game.
  OneGame();
  asked_.fill(true);
  return Flush();
}

Result<> MainDate::Read(int file) {
  const auto document = LoadXml(MainPath(file));
  if (!document) return document.failure();
  for (const Group& group : GroupsOf(file, *this)) {
    const Error damaged{fmt::format("{}: {} is damaged", MainPath(file).string(), group.name)};
    const XmlElement* element = document->Child(group.name);
    // A bare group has its text in the element itself and so needs no children. Surplus children
    // are ignored.
    if (element == nullptr || (!group.bare && element->children.size() < group.values.size())) return damaged;
    for (size_t i = 0; i < group.values.size(); ++i) {
      const auto plain = cipher_.AesDe(group.bare ? element->text : element->children[i].text);
      if (!plain || !Parse(*plain, group.values[i])) return damaged;
    }
  }
  return {};
}

XmlElement MainDate::Document(int file) {
  XmlElement root;
  root.name = "MainFile1";
  root.SetAttribute("name", "Main");
  for (const Group& group : GroupsOf(file, *this)) {
    XmlElement& element = root.Append(group.name);
    for (size_t i = 0; i < group.values.size(); ++i)
      (group.bare ? element : element.Append(fmt::format("NO{}", i))).text =
          cipher_.AesEn(Print(group.values[i]));
  }
  return root;
}

Result<> MainDate::MoveOldFilesAside() const {
  Path aside;
  // The empty path lets the loop run at least once. With "damaged-1" and "damaged-2" there, it
  // ends on "damaged-3", so earlier ones are never overwritten.
  for (int number = 1; aside.empty() || Exists(aside); ++number)
    aside = StartPath / fmt::format("damaged-{}", number);
  Result<> moved = CreateFolder(aside);
  // Files that do not exist are passed over, so an incomplete save can be moved as well.
  for (int file = 0; file < kFiles && moved; ++file)
    if (Exists(MainPath(file))) moved = Rename(MainPath(file), aside / MainPath(file).filename());
  return moved;
}

Result<> MainDate::Flush() {
  // Files left over from a failure are not retried here by themselves; they wait until some file
  // is asked for again.
  if (std::ranges::count(asked_, true) == 0) return {};
  // Requests are moved into `unwritten_`, where they join those that failed before.
  for (int file = 0; file < kFiles; ++file) unwritten_[file] |= std::exchange(asked_[file], false);
  // While damaged files could not be moved aside, nothing is written over them. The requests stay
  // noted.
  if (!writable_) return writable_;

  Result<> flushed = CreateFolder(StartPath);
  // The first failure ends the round. If file 1 fails, file 0 is done, while 1 and a marked 2 keep
  // their marks for the next save.
  for (int file = 0; file < kFiles && flushed; ++file) {
    if (!unwritten_[file]) continue;
    flushed = SaveXml(MainPath(file), Document(file));
    unwritten_[file] = !flushed;
  }
  return flushed;
}

}  // namespace veyloran::minigame
