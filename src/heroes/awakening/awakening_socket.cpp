/*
 * Switches a stage's socket between empty and orb; RoleAwakenType is read only for a finished
 * stage, as a later one has no choice to show.
 */
#include "heroes/awakening/awakening_socket.h"

#include "hub/panel.h"
#include "hub/rules/hero_growth.h"

namespace veyloran::heroes {

void DrawAwakeningSocket(const Node& socket, const CharacterData& record, int stage) {
  const bool done = stage < record.AwakeningCount();
  socket.Get("empty").SetActive(!done);
  socket.Get("orb").SetActive(done);
  if (done)
    socket.Get<Image>("orb").SetPicture(LocalData::AllProp(AwakeningPrice(record.RoleAwakenType[stage]).id));
}

}  // namespace veyloran::heroes
