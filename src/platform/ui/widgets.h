#pragma once

// Everything a screen is made of.
#include "platform/scene/clip.h"
#include "platform/scene/figure.h"
#include "platform/scene/node.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
