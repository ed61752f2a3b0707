#pragma once

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/jobs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/media/audio.h"
#include "platform/media/fonts.h"
#include "platform/scene/assets.h"
#include "platform/scene/scenes.h"

namespace veyloran {

/// Everything one running game asks of the machine. It outlives the scenes.
struct Platform {
  Platform(Settings chosenSettings, Path folder, Clock& wallClock, Device& ownDevice, std::uint64_t seed)
      : settings(std::move(chosenSettings)),
        dataFolder(std::move(folder)),
        clock(wallClock),
        device(ownDevice),
        seeds(seed) {}

  Settings settings;
  const Path dataFolder;
  Clock& clock;
  Device& device;
  Random seeds;  ///< seeds every other generator, so that one number fixes a whole run
  Jobs jobs;
  Assets assets;
  Fonts fonts{settings};
  Audio audio{assets};
  Scenes scenes;
};

}  // namespace veyloran
