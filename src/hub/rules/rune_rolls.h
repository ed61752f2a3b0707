#pragma once

#include "platform/base/random.h"
#include "record/gear.h"

namespace veyloran {

/// Rolls the attributes of a new rune: one more than its grade and at most four, repeats allowed.
AttributeList RuneAttri(Random& random, int kind, int grade);
/// Rolls the value of one attribute of a rune of `grade`.
float RanAttri(Random& random, Attribute type, int grade);

}  // namespace veyloran
