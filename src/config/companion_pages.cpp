#include "config/companion_pages.h"

#include <string>

#include "common/user_error.h"

namespace strata {

namespace {

bool flag_member(const CompanionJson& data, const char* name) {
    const auto member = data.find(name);
    if (member == data.end()) {
        return false;
    }
    if (!member->is_boolean()) {
        throw UserError("Configuration member " + std::string(name) + " must be true or false.");
    }
    return member->get<bool>();
}

}  // namespace

void read_page_members(const CompanionJson& data, PlotRequest& request) {
    request.page_headers = flag_member(data, "page_headers");
    request.tail = flag_member(data, "tail");
}

void write_page_members(const PlotRequest& request, CompanionJson& record) {
    if (request.page_headers) {
        record["page_headers"] = true;
    }
    if (request.tail) {
        record["tail"] = true;
    }
}

}  // namespace strata
