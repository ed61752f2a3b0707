#pragma once

#include "minigame/rules/main_date.h"
#include "platform/base/settings.h"

namespace veyloran::minigame {

inline GeneralClass2 DefaultCipher() { return *GeneralClass2::WithKey(Settings().Text("save.key")); }

/// The mini-game's save in a data folder, opened as a start of the scene opens it.
inline MainDate OpenSave(const Path& dataFolder) {
  MainDate data(dataFolder, DefaultCipher());
  if (const auto started = data.StartGame(); !started) throw std::runtime_error(started.error());
  return data;
}

}  // namespace veyloran::minigame
