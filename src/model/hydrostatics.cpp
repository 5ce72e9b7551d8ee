#include "model/hydrostatics.h"

namespace sw {

// Placeholder until the volume integration lands.
void ComputeVolumes(DesignState&) {}
void ClampLocations(DesignState&) {}

}  // namespace sw
