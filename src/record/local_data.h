#pragma once

#include "record/tables/catalogue.h"
#include "record/tables/equipment_tables.h"
#include "record/tables/feature_tables.h"
#include "record/tables/growth_tables.h"
#include "record/tables/hero_tables.h"

namespace veyloran {

/// All content tables. They are constants, so `LocalData::VipNeedEX` and the hub's `AP.VipNeedEX` are the
/// same.
struct LocalData : Catalogue, EquipmentTables, FeatureTables, GrowthTables, HeroTables {};

}  // namespace veyloran
