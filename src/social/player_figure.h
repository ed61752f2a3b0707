#pragma once

#include "platform/base/random.h"
#include "record/main_data_save.h"

namespace veyloran::social {

/// The hero of the player's portrait in any of its skins. No rule depends on which, so the game's dice are
/// left alone.
inline HeroLook PortraitHeroInAnySkin(const MainDataSave& data) {
  return {data.HeadPor, Random(Random::FreshSeed()).Next(kSkinCount)};
}

}  // namespace veyloran::social
