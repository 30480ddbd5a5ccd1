#pragma once
// The companion file's members for a long log's loose pages and its end, after scale_ruler:
// page_headers (the compact header atop later pages) and tail (the track headers repeated after
// the last station), each true or false, absent as false and written only when true.

#include "config/companion_json.h"
#include "config/plot_request.h"

namespace strata {

// Sets the request's page_headers and tail from `data`, in that order. Throws UserError
// "Configuration member page_headers must be true or false." (and the same for tail).
void read_page_members(const CompanionJson& data, PlotRequest& request);

// Adds the members the request has on to `record`.
void write_page_members(const PlotRequest& request, CompanionJson& record);

}  // namespace strata
