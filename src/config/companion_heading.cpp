#include "config/companion_heading.h"

#include "common/user_error.h"

namespace strata {

HeadingStyle heading_member(const CompanionJson& data) {
    const auto member = data.find("heading");
    if (member == data.end()) {
        return HeadingStyle::None;
    }
    if (member->is_string()) {
        const auto& word = member->get_ref<const std::string&>();
        if (word == heading_style_text(HeadingStyle::Full)) {
            return HeadingStyle::Full;
        }
        if (word == heading_style_text(HeadingStyle::None)) {
            return HeadingStyle::None;
        }
    }
    throw UserError(R"(Configuration member heading must be "full" or "none".)");
}

void write_heading_member(HeadingStyle heading, CompanionJson& record) {
    if (heading == HeadingStyle::Full) {
        record["heading"] = heading_style_text(heading);
    }
}

const char* heading_style_text(HeadingStyle heading) {
    return heading == HeadingStyle::Full ? "full" : "none";
}

}  // namespace strata
