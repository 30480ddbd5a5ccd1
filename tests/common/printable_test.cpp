/*
 * Checks that printable shows control bytes, NUL and line feed included, as question marks, keeps
 * UTF-8 characters, and that UserError messages read likewise.
 */
#include "common/printable.h"

#include <gtest/gtest.h>

#include <string>

#include "common/user_error.h"

namespace strata {
namespace {

TEST(Printable, ControlCharactersInAMessageShowAsQuestionMarks) {
    EXPECT_EQ(printable(std::string("GR\tAPI\n\0x\x7F\xC2\xB5", 12)), "GR?API??x?\xC2\xB5");
    const UserError error(std::string("Curve 'A\0B' is not a number.", 28));
    EXPECT_EQ(std::string(error.what()), "Curve 'A?B' is not a number.");
}

}  // namespace
}  // namespace strata
