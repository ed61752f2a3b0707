#pragma once

#include "hub/light_popup.h"

namespace veyloran::pve {

/// Draws a fugitive on a wanted poster; `healthCaption` goes before its percentage.
void DrawWantedPoster(const Node& poster, const Fugitive& fugitive, std::string_view healthCaption);

/// One fugitive in detail, with all that can be done about it.
class FugitivePopup : public LightPopup {
 public:
  /// `changed` is called whenever it has changed the wanted list.
  FugitivePopup(Site site, Action changed);

  void ChaseInterfaceShow(int index);
  /// To be called before the expired fugitives leave the list: it closes, or follows its own to the new
  /// index.
  void FollowRemoval(DateTime now);

 private:
  void RewardPropShow(const Fugitive& fugitive) const;
  void ClickCallKey();
  void Sweep();
  void Refresh();
  /// Its fugitive has left the list.
  void DestoryWC();

  Action changed_;
  int ReceiveNum = 0;  ///< The index of the fugitive shown.
};

}  // namespace veyloran::pve
