/*
 * Keeps a requested scene pending until it is both fully loaded and activated, then swaps it in.
 */
#include "platform/scene/scenes.h"

namespace veyloran {

void Scenes::Load(SceneId id) {
  next_ = id;
  activated_ = false;
  source_.prepare(id);
}

void Scenes::Change() {
  if (!next_ || !activated_ || source_.prepared() < 1) return;
  currentId_ = *next_;
  next_.reset();
  // Frees the old scene before the new one is made, so the two never coexist.
  current_.reset();
  current_ = source_.make(currentId_);
}

}  // namespace veyloran
