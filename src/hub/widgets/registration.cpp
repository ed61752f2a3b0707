#include "hub/widgets/registration.h"

#include "hub/panel.h"
#include "platform/ui/layouts.h"

namespace veyloran {
namespace {

template <typename Widget>
WidgetMaker With(GeneralClass& hub) {
  return [&hub](Stage& stage) { return std::make_unique<Widget>(stage, hub); };
}

}  // namespace

// A "bare-" tag is dressed by the layout of the same name, without that prefix, in layouts/common.
void RegisterHubWidgets(Layouts& layouts, GeneralClass& hub) {
  layouts.Register("bare-prop", With<PropIcon>(hub));
  layouts.Register("bare-cost", With<CostLabel>(hub));
  layouts.Register("bare-currency", With<CurrencyPill>(hub));
  layouts.Register<PropIcons>("bare-props");
  layouts.Register<StarRow>("bare-stars");
  layouts.Register<Model>("bare-model");
  layouts.Register<Portrait>("bare-portrait");
  layouts.Register<HeroCard>("bare-hero-card");
  layouts.Register<ClaimKey>("bare-claim-key");
  layouts.Register<ClaimRow>("bare-claim-row");
  layouts.Register<MilestoneStrip>("bare-milestones");
  layouts.Register<Countdown>("countdown");
}

}  // namespace veyloran
