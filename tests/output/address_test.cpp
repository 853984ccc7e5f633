// Addresses in each sheet's style: the blanks and punctuation the blank forms
// were laid out for, and the parts each style leaves out when they are empty.

#include <gtest/gtest.h>

#include "core/forms.h"
#include "output/address.h"
#include "output/fdf.h"
#include "output/writers.h"

namespace tavro::output {
namespace {

const Address full{"Orbit Labs", "Ann Lee", "1 Main St", "Rear", "4",
                   "Austin", "TX", "78701", "USA"};
// No second line or apartment, a city of blanks, a country left at its prompt.
const Address sparse{.street1 = "1 Main St", .city = "  ", .state = "TX", .country = "Country"};
const Address blanks{.street1 = "1 Main St", .city = " ", .state = " ", .zip = " ", .country = " "};

TEST(Addresses, EachStyleAsItsSheetPrintsIt)
{
    using enum AddressStyle;
    struct Case {
        AddressStyle style;
        Address address;
        const char *expected;
    };
    const Case cases[] = {
        {Claimant, full, "1 Main St, Rear # 4, Austin, TX 78701 USA"},
        {Claimant, sparse, "1 Main St TX"},
        {SecondClaimant, full, "1 Main St, Rear # 4, Austin, TX  78701 USA"},
        {ConClaimant, full, "1 Main St, Rear # 4, Austin, TX 78701 USA"},
        // Without a city the state follows the street at once.
        {ConClaimant, sparse, "1 Main StTX "},
        {LaterConClaimant, full, "1 Main St, Rear # 4 / Austin, TX 78701 USA"},
        // A claimant's parts of blanks alone print nothing.
        {Claimant, blanks, "1 Main St"},
        {SecondClaimant, blanks, "1 Main St"},
        {ConClaimant, blanks, "1 Main St"},
        {LaterConClaimant, blanks, "1 Main St"},
        {Correspondence, full, "Ann Lee\r\n1 Main St, Rear # 4\r\nAustin, TX 78701"},
        // Blanks are typed: the city line keeps them.
        {Correspondence, sparse, "\r\n1 Main St\r\n  , TX"},
        {StreetLine, {.street2 = "Rear"}, ", Rear"},
        {ContactStreet, full, "1 Main St # 4"},
        {ContactStreet, sparse, "1 Main St"},
        {ContactSecondLine, full, "Rear, Austin, TX  78701"},
        {ContactSecondLine, {.street2 = "Rear", .state = "TX"}, "Rear, TX"},
        {ContactSecondLine, {.city = "Austin"}, "Austin"},
        {SerialContact, full, "1 Main St, Rear # 4, Austin, TX 78701"},
        {SerialContact, {}, ", ,  "},
        {PublicationPlace, {.city = "Austin"}, "Austin, "},
        {RenewalClaimant, full, "1 Main St # 4,  Rear  Austin,   TX  78701  USA"},
        {RenewalClaimant, sparse, "1 Main St    ,   TX"},
        {RenewalHeader, full, "Ann Lee  1 Main St # 4,  Rear  Austin,   TX  78701  USA"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatAddress(c.address, c.style), c.expected) << c.expected;
}

// A first claimant without a name is named by the organisation, and without
// either by the address alone.
TEST(Addresses, FirstClaimantWithoutAName)
{
    WorkRecord w;
    w.work_type = WorkType::TX;
    w.num_claimants = 1;
    w.claimant1_org = "Lantern Books";
    w.claimant1_addr_street1 = "1 Main";
    w.claimant1_addr_apt = "4";
    EXPECT_EQ(claimantsText(w), "Lantern Books, 1 Main # 4");
    w.claimant1_org = "";
    EXPECT_EQ(conClaimantsText(w), "1 Main # 4");
}

} // namespace
} // namespace tavro::output
