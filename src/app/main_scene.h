#pragma once

#include "hub/general_class.h"
#include "platform/scene/scenes.h"

namespace veyloran {

/// The scene in which the game is played, on the record that the login scene has filled.
class MainScene : public Scene {
 public:
  MainScene(Platform& platform, MainDataSave& record);

  GeneralClass& hub() { return hub_; }
  const SlotFolder& slot() const { return slot_; }

  /// Makes a feature's service that has no panel, and keeps it for as long as the scene lasts.
  template <typename Service>
  Service& Keep() {
    const auto service = std::make_shared<Service>(hub_);
    services_.push_back(service);
    return *service;
  }

 private:
  SlotFolder slot_;
  Random dice_;
  XMLFun writer_;
  GeneralClass hub_;
  std::vector<std::shared_ptr<void>> services_;
};

/// The table of every panel and service of the main scene.
void AddFeatures(MainScene& scene);

}  // namespace veyloran
