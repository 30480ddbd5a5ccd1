#include "render/page_footer.h"

#include <gtest/gtest.h>

namespace strata {
namespace {

TEST(PageFooter, NamesTheWellThePageAndItsDepthSpanInTheDepthItIsDrawnIn) {
    struct Case {
        const char* what;
        PageRange page;
        bool in_tvd;
        const char* expected;
    };
    const Case cases[] = {
        {"a page in MD, its ends as depth labels show them", {1, 7885.0, 8095.0, 0.5}, false,
         "Bakken \u00b7 page 2 of 9 \u00b7 7885\u20138095 ft"},
        {"a third of a foot in MD, as today", {1, 1000.0, 1308.3333333333333, 0.5}, false,
         "Bakken \u00b7 page 2 of 9 \u00b7 1000\u20131308.33333333 ft"},
        {"a page in TVD, whose ends fall at no round depth", {5, 8700.43236739, 8910.43236739, 0.5},
         true, "Bakken \u00b7 page 6 of 9 \u00b7 8700.4\u20138910.4 ft TVD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_footer_text("Bakken", c.page, 9, DepthUnit::Feet, c.in_tvd), c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace strata
