// A result holds the value or the error, never both, even when the two are of one
// type; asking for the side it does not hold is refused.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "core/result.h"

namespace tavro {
namespace {

Result<std::string, std::string> spelled(int n)
{
    if (n < 0)
        return Failure{"no spelling for " + std::to_string(n)};
    return n == 0 ? "zero" : std::to_string(n);
}

Result<void, std::string> checked(bool good)
{
    if (!good)
        return Failure{"refused"};
    return {};
}

TEST(Result, HoldsTheValueOrTheErrorEvenOfOneType)
{
    auto zero = spelled(0);
    ASSERT_TRUE(zero.ok());
    EXPECT_TRUE(static_cast<bool>(zero));
    EXPECT_EQ(zero.value(), "zero");
    EXPECT_THROW(zero.error(), std::bad_variant_access);

    auto negative = spelled(-2);
    ASSERT_FALSE(negative);
    EXPECT_EQ(negative.error(), "no spelling for -2");
    EXPECT_THROW(negative.value(), std::bad_variant_access);

    // The value can be taken out whole.
    std::string taken = spelled(12).value();
    EXPECT_EQ(taken, "12");

    EXPECT_TRUE(checked(true).ok());
    auto refused = checked(false);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "refused");
    EXPECT_THROW(checked(true).error(), std::bad_optional_access);
}

} // namespace
} // namespace tavro
