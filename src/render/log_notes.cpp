#include "render/log_plot.h"

namespace strata {

Notes log_notes(const LasDataSet& /*well*/, const PlotRequest& /*request*/) { return {}; }

}  // namespace strata
