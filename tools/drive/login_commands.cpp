/*
 * Supplies the script commands "login" and "enter", which take the driven game from the login
 * scene to the home screen. LogIn works through the login windows by clicks and typing, and
 * registers the account when its first attempt leaves the account window open. "enter" then picks
 * a save slot by clicks or, when the options skip the login, loads the slot's folder into the
 * record and jumps to the scene.
 */
#include <fmt/format.h>

#include "drive/commands.h"
#include "login/rules/slot_list.h"
#include "record/save/slot_loader.h"

namespace veyloran::drive {
namespace {

// The made-up player of every journey.
constexpr std::string_view kName = "张三丰";
constexpr std::string_view kIdentityNumber = "990101199003151237";
constexpr std::string_view kAccount = "zhangsanfeng";
constexpr std::string_view kPassword = "wudang1990";
constexpr std::string_view kPhone = "13800138000";

bool IsShown(Driver& driver, std::string_view path) { return driver.stage().root().Get(path).shown(); }

// Type is given no path, so the click has to select the row's input first.
void Fill(Driver& driver, std::string_view row, std::string_view text) {
  driver.Click(fmt::format("/{}/input", row));
  driver.Type(text);
}

// Relies on the account and password that LogIn has just typed, adding only the confirmation and
// phone. The last click returns to the login form, so that LogIn can submit once more.
void Register(Driver& driver) {
  driver.Click("注册");
  Fill(driver, "confirmation", kPassword);
  Fill(driver, "phone", kPhone);
  driver.Click("/submit");
  ExpectEqual(driver.Tip(), "注册成功");
  driver.Click("登录");
}

void LogIn(Driver& driver) {
  if (driver.game().platform().scenes.currentId() != SceneId::Main)
    throw Failure("this is not the login scene");
  // A visible slot bar counts as logged in, so a repeated "login" does nothing.
  if (IsShown(driver, "slot-bar")) return;
  driver.WaitUntil([&] { return !IsShown(driver, "download"); }, "the end of the download", 10);
  if (IsShown(driver, "IdentityFunction")) {
    Fill(driver, "name", kName);
    Fill(driver, "number", kIdentityNumber);
    driver.Click("/submit");
  }
  if (!IsShown(driver, "AccFunction")) driver.Click("/keys/account");
  driver.Click("登录");
  Fill(driver, "account", kAccount);
  Fill(driver, "password", kPassword);
  driver.Click("/submit");
  // An account window that is still open after submitting is taken to mean that the account has
  // yet to be registered.
  if (IsShown(driver, "AccFunction")) {
    Register(driver);
    driver.Click("/submit");
  }
  ExpectEqual(driver.Tip(), "登录成功");
}

void EnterThroughLogin(Driver& driver, int slot) {
  LogIn(driver);
  // Slots count from 0, so slot 2 needs three entries in the panel; missing ones are added until
  // childCount() reaches 3.
  driver.Click("/slot-bar/slot");
  while (driver.stage().root().Get("SlotPanel/slots").childCount() <= slot) driver.Click("添加");
  driver.Click(login::SlotName(slot));
  driver.Click("/slot-bar/enter");
  const Scenes& scenes = driver.game().platform().scenes;
  driver.WaitUntil([&] { return scenes.currentId() == SceneId::Main2; }, "the home screen", 1);
}

void EnterWithoutLogin(Driver& driver, int slot) {
  Platform& platform = driver.game().platform();
  Random random(platform.seeds.Bits());
  const SlotFolder folder{platform.dataFolder, slot,
                          Require(GeneralClass2::WithKey(platform.settings.Text("save.key")))};
  // The record is filled before the jump, so that the home scene starts with the slot's state.
  Require(EnterSlot(folder, platform.clock.Now(), random, driver.game().record()));
  driver.JumpTo(SceneId::Main2);
}

void Enter(Driver& driver, const Arguments& arguments) {
  const int slot = arguments.empty() ? 0 : WholeOf(arguments[0]);
  if (slot < 0) throw Failure("slots are counted from 0");
  (driver.options().skipLogin ? EnterWithoutLogin : EnterThroughLogin)(driver, slot);
}

}  // namespace

std::vector<Command> LoginCommands() {
  return {
      {"login", 0, 0, [](Driver& driver, const Arguments&) { LogIn(driver); }},
      {"enter", 0, 1, Enter},
  };
}

}  // namespace veyloran::drive
