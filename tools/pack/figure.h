#pragma once

#include "pack/drawing.h"
#include "pack/workshop.h"

namespace veyloran::pack {

/// The rig of a figure as the game reads it: its parts in drawing order, with their joints.
std::string RigXml(const Drawing& figure, std::size_t skins);

/// Renders one skin of the figure `id` ("0_8"): each part alone, and from those its portrait, face and still.
StepRef SkinStep(const std::string& label, const std::string& id, std::shared_ptr<const Drawing> figure,
                 std::size_t skin, const std::string& styleSheet);

}  // namespace veyloran::pack
