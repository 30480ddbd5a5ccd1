#include "section/depth_conversion.h"

namespace strata {

double convert_depth(double depth, DepthUnit from, DepthUnit to) {
    if (from == to) {
        return depth;
    }
    return from == DepthUnit::Feet ? depth * METRES_PER_FOOT : depth / METRES_PER_FOOT;
}

}  // namespace strata
