#pragma once

#include "hub/home/entry_menu.h"

namespace veyloran::pve {

/// The secret realm: nine battle modes behind one key of the home screen.
class SecretTerritoryFunction : public EntryMenu {
 public:
  explicit SecretTerritoryFunction(Site site);
};

}  // namespace veyloran::pve
