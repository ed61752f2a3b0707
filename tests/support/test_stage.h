#pragma once

#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widgets.h"

namespace veyloran {

/// Writes a package that holds these files.
void WritePackage(const Path& path, const std::map<std::string, std::string>& files);

/// A bare stage with the base package, for the platform's own tests.
struct TestStage {
  TestStage();

  /// Adds a layout given as text; its file is "layouts/testN.xml", counted from 0.
  Node& Show(const std::string& xml);
  /// Runs frames of a sixtieth of a second.
  void Wait(double seconds);
  void Tap(Vec2 point);

  TemporaryFolder folder;
  Clock clock{DateTime(2027, 6, 9)};
  Device device;
  Platform platform{Settings(), folder.path(), clock, device, 1};
  Stage stage{platform};
  Pointer& pointer = stage.pointer();
  int layouts = 0;
};

}  // namespace veyloran
