/*
 * Opens a menu over the SecretRealm overlay from a fixed table of nine entries; the base class is
 * given the table, and only the close key is added here.
 */
#include "pve/secret_realm/secret_realm_panel.h"

#include "hub/rules/mode_dots.h"

namespace veyloran::pve {
namespace {

// The array's size is written out, so a new mode needs the 9 raised too.
constexpr std::array<EntryMenu::Entry, 9> kModes{{
    {"awakening", WindowCode::Awakening, 30, RDD3_0},
    {"robbery", WindowCode::Robbery, 22, RDD3_1},
    {"castle", WindowCode::Castle, 18, RDD3_2},
    {"cavern", WindowCode::Cavern, 28, RDD3_3},
    {"trials", WindowCode::Trials, 15, RDD3_4},
    {"pagoda", WindowCode::Pagoda, 10, RDD3_5},
    {"chase", WindowCode::Chase, 25, RDD3_6},
    {"arena", WindowCode::Arena, 35, RDD3_7},
    {"mountain", WindowCode::Mountain, 13, RDD3_8},
}};

}  // namespace

SecretTerritoryFunction::SecretTerritoryFunction(Site site)
    : EntryMenu(site, OverlayCode::SecretRealm, kModes) {
  view.Bind("close", Closes(OverlayCode::SecretRealm));
}

}  // namespace veyloran::pve
