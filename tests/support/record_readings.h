#pragma once
// What reading a companion record gives, as one string for a table of cases: the sentence of the
// UserError request_from_json throws, or "valid" when the record reads.

#include <filesystem>
#include <string>

#include "common/user_error.h"
#include "config/companion_json.h"
#include "config/companion_request.h"

namespace strata::test_support {

inline std::string reading_of(const CompanionJson& data, const std::filesystem::path& las_path,
                              const LasInspection& well) {
    try {
        request_from_json(data, las_path, well);
    } catch (const UserError& error) {
        return error.what();
    }
    return "valid";
}

}  // namespace strata::test_support
