#pragma once

#include <string>
#include <string_view>

#include "platform/base/signal.h"

namespace veyloran {

/// The services of the device. This base keeps the clipboard to itself and knows no other apps, as on a
/// desktop.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

  /// Shows a short note over whatever is on the screen.
  void ShowToast(const std::string& text) const { toastShown(text); }
  Signal<const std::string&> toastShown;

  /// Whether the game can hand over to other apps at all, as on a phone.
  virtual bool HasOtherApps() const { return false; }
  virtual bool IsAppInstalled(std::string_view /*package*/) const { return false; }
  virtual void LaunchApp(std::string_view /*package*/) {}
  virtual void OpenInBrowser(std::string_view /*address*/, std::string_view /*browserPackage*/) {}

 private:
  std::string clipboard_;
};

}  // namespace veyloran
