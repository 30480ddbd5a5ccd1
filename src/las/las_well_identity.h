#pragma once
// Which well a LAS file describes, as its ~Well section states it: the items a printed log heads
// with, in a fixed order, each labelled for a reader.

#include <string>
#include <vector>

#include "las/las_dataset.h"

namespace strata {

struct WellIdentityItem {
    std::string label;  // "Well", "Company", "Field", "Location", "UWI", "API", "Service company",
                        // "Date"
    std::string value;  // as the file writes it (UTF-8, as every text the reader returns)
};

// The items of WELL, COMP, FLD, LOC, UWI (or API when the file has no real UWI), SRVC and DATE,
// in that order, each where the ~Well section holds it with a real value (LAS 1.2 values,
// written after the colon, already stand as values). Not real: blank, the file's NULL (as text or
// number), "UNKNOWN", "NONE", "N/A" or "-" (letter case aside); nor, for COMP, the company our CSV
// conversion writes (converter_company.h). Empty for a file without them.
std::vector<WellIdentityItem> well_identity(const LasDataSet& well);

}  // namespace strata
