/*
 * Script commands that act on the main scene through the hub's own methods instead of the pointer.
 * They reach it through `hub()`, which fails while another scene is current. `GameCommands` ties
 * each name to its argument counts and function, and `RunCommand` picks from that table. For
 * `expect-saved`, the slot's files are loaded afresh and compared with the record in memory, and a
 * mismatch is narrowed down to the first differing field.
 */
#include <ostream>

#include "app/main_scene.h"
#include "battle/record_text.h"
#include "drive/commands.h"
#include "drive/monkey.h"
#include "hub/rules/rune_rolls.h"
#include "platform/base/text.h"
#include "record/save/main_values.h"
#include "record/save/record_string.h"
#include "record/save/slot_loader.h"

namespace veyloran::drive {
namespace {

// Unwraps a parsed argument, or fails with a message that quotes the word as it was typed.
template <typename T>
T Known(const std::optional<T>& parsed, const std::string& text) {
  if (!parsed) throw Failure("cannot make sense of " + text);
  return *parsed;
}

void Open(Driver& driver, const Arguments& arguments) {
  const WindowCode code = Known(ParseWindowCode(arguments[0]), arguments[0]);
  AllInterGain& registry = driver.hub().AllGain;
  // A false return is no refusal when the requested window is already the current one.
  if (!registry.JionWindow(code) && registry.JionName != code) throw Failure("refused: " + driver.Tip());
}

void OpenOverlay(Driver& driver, const Arguments& arguments) {
  if (!driver.hub().AllGain.JoinToge(Known(ParseOverlayCode(arguments[0]), arguments[0])))
    throw Failure("refused: " + driver.Tip());
}

void Grant(Driver& driver, const Arguments& arguments) {
  GeneralClass& hub = driver.hub();
  const PropList props = Known(PropList::Parse(arguments[0]), arguments[0]);
  std::vector<AttributeList> runes;
  for (const Prop& prop : props.OfClass(PropClass::Rune)) {
    // Each single rune needs its own rolled attributes, so a prop with count 3 adds three lists,
    // in the order of the props.
    for (int i = 0; i < prop.count; ++i)
      runes.push_back(RuneAttri(hub.RandN, prop.id.Row(), prop.id.Index()));
  }
  hub.SaveAllProp(props, GrantType::WithGear, runes);
  hub.XMLFun.AllXML();
}

// Hit points rise by ten times the amount: 50 adds 50 attack, 50 defence and 500 hit points. The
// heroes are saved at once, so `expect-saved` still holds afterwards.
void Empower(Driver& driver, const Arguments& arguments) {
  const auto amount = static_cast<float>(NumberOf(arguments[0]));
  driver.hub().AllRoleAttri1(
      {{Attribute::Attack, amount}, {Attribute::Defence, amount}, {Attribute::Hp, 10 * amount}});
  driver.hub().SaveHeroes();
}

std::string CountOf(Driver& driver, const std::string& id) {
  return std::to_string(driver.hub().ReadPropNum(Known(PropId::Parse(id), id)));
}
std::string ValueAt(Driver& driver, const std::string& path) {
  return Require(GetMainValue(driver.hub().data, path));
}

void Fight(Driver& driver, const Arguments& arguments) {
  GeneralClass& hub = driver.hub();
  const int number = WholeOf(arguments[0]);
  const Formation formation = Known(Formation::Parse(arguments[1]), arguments[1]);
  // The fight works on a copy of the record, so its rewards and costs never reach the player's
  // data.
  MainDataSave scratch = hub.data;
  // The range is checked before the cast, because the number comes straight from the script and
  // may name no line-up.
  const auto encounter = number >= 0 && number < kLineUpCount
                             ? battle::NextEncounter(static_cast<LineUp>(number), formation, scratch)
                             : std::nullopt;
  if (!encounter) throw Failure("no mode fights under that line-up number");
  const auto result =
      Require(battle::ReceiveBattle({*encounter, formation}, scratch, hub.RandN, hub.clock.Now()));
  driver.out() << "result " << Join(result.SendCond(), " ") << "\nrecord "
               << battle::AllInformation(result.SendInfor) << '\n';
}

// The reference is good only while this scene is current, so it is fetched anew for each use.
MainScene& MainSceneOf(const Driver& driver) {
  auto* scene = dynamic_cast<MainScene*>(&driver.game().platform().scenes.current());
  if (scene == nullptr) throw Failure("no slot has been entered");
  return *scene;
}

/// The section, group and field in which two record strings first differ, with both values.
std::string FirstDifference(std::string_view memory, std::string_view disk) {
  std::string place;
  // Each round splits both strings at the next finer separator and goes on with the first pair
  // that differs, counting from 0. For "1￥2$3&4" and "1￥2$3&5" the place is section 1, group 1,
  // field 1, with the values "4" and "5".
  for (const auto& [level, separator] : {std::pair{"section", "￥"}, {"group", "$"}, {"field", "&"}}) {
    const auto inMemory = Split(memory, separator);
    const auto onDisk = Split(disk, separator);
    const auto [ours, theirs] = std::ranges::mismatch(inMemory, onDisk);
    // One side ran out, so they differ in length, not in a shared part; the message then shows
    // both strings whole at this level.
    if (ours == inMemory.end() || theirs == onDisk.end()) break;
    place += fmt::format("{} {} ", level, ours - inMemory.begin());
    memory = *ours;
    disk = *theirs;
  }
  return fmt::format("{}of the record string is \"{}\" in memory but \"{}\" on disk", place, memory, disk);
}

}  // namespace

// Defined here and not with the rest of `Driver`, because it needs `MainSceneOf`.
GeneralClass& Driver::hub() const { return MainSceneOf(*this).hub(); }

// A slot that cannot be read gives the loader's own error. Taking the smaller reset time forgives
// only an earlier time in memory; a later one still counts as a difference.
Result<> CompareWithSlot(const MainDataSave& record, const SlotFolder& slot, DateTime now) {
  MainDataSave loaded;
  if (const auto read = ReadAllDate(slot, now, loaded); !read) return read;
  loaded.SRDays = record.SRDays;  // Never read back: the loader works it out from the clock.
  // With the clock set back, the home screen brings the next reset forward without saving that.
  loaded.ResetTime = std::min(loaded.ResetTime, record.ResetTime);
  // Equality is decided on the saved form; the record strings are built only to describe a
  // mismatch.
  if (loaded.Saved() == record.Saved()) return {};
  return Error{FirstDifference(RecordString(record), RecordString(loaded))};
}

void ExpectSaved(Driver& driver) {
  Require(CompareWithSlot(driver.hub().data, MainSceneOf(driver).slot(), driver.clock().Now()));
}

std::vector<Command> GameCommands() {
  using Args = const Arguments&;
  // `run` is a plain function pointer, so these lambdas must not capture anything and get all they
  // need from the driver and the arguments.
  return {
      {"open", 1, 1, Open},
      {"overlay", 1, 1, OpenOverlay},
      {"window", 0, 0,
       [](Driver& driver, Args) { driver.out() << ToString(driver.hub().AllGain.JionName) << '\n'; }},
      {"expect-window", 1, 1,
       [](Driver& driver, Args args) { ExpectEqual(ToString(driver.hub().AllGain.JionName), args[0]); }},
      {"grant", 1, 1, Grant},
      {"empower", 1, 1, Empower},
      {"set", 2, 2,
       [](Driver& driver, Args args) { Require(driver.hub().XMLFun.SetValue(args[0], args[1])); }},
      {"get", 1, 1, [](Driver& driver, Args args) { driver.out() << ValueAt(driver, args[0]) << '\n'; }},
      {"expect-value", 2, 2,
       [](Driver& driver, Args args) { ExpectEqual(ValueAt(driver, args[0]), args[1]); }},
      {"count", 1, 1, [](Driver& driver, Args args) { driver.out() << CountOf(driver, args[0]) << '\n'; }},
      {"expect-count", 2, 2,
       [](Driver& driver, Args args) { ExpectEqual(CountOf(driver, args[0]), args[1]); }},
      {"expect-saved", 0, 0, [](Driver& driver, Args) { ExpectSaved(driver); }},
      {"fight", 2, 2, Fight},
      {"monkey", 1, 1, [](Driver& driver, Args args) { RunMonkey(driver, WholeOf(args[0])); }},
  };
}

}  // namespace veyloran::drive
