// The command line's switches for a long log's later pages and its end.

#include <gtest/gtest.h>

#include "cli/cli_arguments.h"
#include "cli/usage_error.h"

namespace strata::cli {
namespace {

TEST(PageOptions, SwitchOnTheHeadersAndTheTailAndTakeNoValue) {
    const auto both = parse_arguments({"plot", "w.las", "--page-headers", "--tail"}, 1).plot;
    EXPECT_TRUE(both.page_headers);
    EXPECT_TRUE(both.tail);
    const auto tail = parse_arguments({"plot", "w.las", "--tail"}, 1).plot;
    EXPECT_FALSE(tail.page_headers);
    EXPECT_TRUE(tail.tail);
    // Without them the form's choices stand.
    const auto neither = parse_arguments({"plot", "w.las"}, 1).plot;
    EXPECT_FALSE(neither.page_headers || neither.tail);
    EXPECT_THROW(parse_arguments({"plot", "w.las", "--tail=yes"}, 1), UsageError);
    EXPECT_THROW(parse_arguments({"plot", "w.las", "--page-headers=1"}, 1), UsageError);
}

}  // namespace
}  // namespace strata::cli
