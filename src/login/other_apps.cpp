#include "login/other_apps.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/platform.h"
#include "platform/ui/widgets.h"

namespace veyloran::login {
namespace {

constexpr std::string_view kMessenger = "com.tencent.mobileqq";
constexpr double kMessengerDelay = 1.5;

struct Browser {
  std::string_view package;
  std::string_view name;
};

constexpr Browser kBrowsers[] = {
    {"com.quark.browser", "夸克"},
    {"com.baidu.browser.apps", "百度"},
    {"com.UCMobile", "UC"},
    {"com.opera.browser", "Opera"},
    {"org.mozilla.firefox", "火狐"},
    {"com.android.chrome", "谷歌"},
    {"com.qihoo.browser", "360"},
    {"com.tencent.mtt", "QQ"},
    {"com.ijinshan.browser_fast", "猎豹"},
    {"sogou.mobile.explorer", "搜狗"},
    {"com.browser2345", "2345"},
};

void OpenPackage(Device& device) {
  if (device.IsAppInstalled(kMessenger)) return device.LaunchApp(kMessenger);
  const std::string missing = fmt::format("Package <{}> not exsits on device.", kMessenger);
  LogDebug("{}", missing);
  device.ShowToast(missing);
}

}  // namespace

void NoticeInterShow(ActiveFalse& tips) {
  Platform& platform = tips.stage().platform();
  if (!platform.device.HasOtherApps()) return;
  platform.device.SetClipboard(platform.settings.Text("login.chat_group"));
  tips.TipsUpdate("已复制QQ群 等待跳转");
  tips.stage().root().After(kMessengerDelay, [&device = platform.device] { OpenPackage(device); });
}

void ShowUpdatePanel(Node& panel, const std::optional<std::string>& address) {
  panel.SetActive(true).Write("UpdateTips", "选择浏览器\n更新下载最新游戏");
  Device& device = panel.stage().platform().device;
  if (!device.HasOtherApps()) return;
  Node& row = panel.Get("browsers");
  row.Clear();
  for (const Browser& browser : kBrowsers) {
    if (!device.IsAppInstalled(browser.package)) continue;
    row.AddItem<Button>().SetText(browser.name).OnClick([&device, &browser, address] {
      if (address && device.IsAppInstalled(browser.package)) device.OpenInBrowser(*address, browser.package);
    });
  }
  row.SetActive(row.childCount() > 0);
  panel.Get("compass").SetActive(!row.active());
  if (!row.active()) panel.Write("UpdateTips", "请先下载浏览器如: QQ, 百度, 夸克等......");
}

}  // namespace veyloran::login
