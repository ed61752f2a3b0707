#pragma once

namespace veyloran {

class GeneralClass;
class Layouts;

/// Lets the main scene's layouts use the hub's widgets.
void RegisterHubWidgets(Layouts& layouts, GeneralClass& hub);

}  // namespace veyloran
