/*
 * Checks the two packed renewal lists, each kept as marked text in one string of the work record.
 * A test fills the record's single set of claimant or contribution fields, store writes them to a
 * numbered record of the list, and load brings a record back into the same fields. The cursors
 * hand out the record number to work on next.
 */
#include <gtest/gtest.h>

#include "core/renewal_lists.h"

namespace tavro {
namespace {

const std::string F = kListFieldMark, R = kListRecordMark;

struct RenewalLists : ::testing::Test {
    WorkRecord work;
    void storeClaimant(int n, const std::string &name, bool year28 = false)
    {
        // Records share one set of fields, so without this clearing the last claimant's values
        // would be stored with the new one.
        reclaimantList().clearFields(work);
        work.reclaimant_name = name;
        work.reclaimant_year_28 = year28;
        work.reclaimant_claiming = static_cast<std::int16_t>(n);
        reclaimantList().store(work, n);
    }
};

TEST_F(RenewalLists, EmptyRecordsHaveTheirExactLayouts)
{
    reclaimantList().store(work, 3);
    // Records 1 and 2 are filled in first, so that every number is its position.
    std::string empty3 = "3" + F;
    for (int i = 0; i < 10; ++i)
        empty3 += F;
    // The number and the truth value are spelled out even in an empty record.
    empty3 += "0" + F + "False" + F;
    auto records = splitAt(work.reclaimant_list, R);
    // Each record ends with its mark, so three records split into four pieces, the last one empty.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2], empty3);
    EXPECT_EQ(records[0].substr(0, 2), "1" + F.substr(0, 1));
    EXPECT_EQ(records[3], "");

    groupRenewalList().store(work, 1);
    EXPECT_EQ(work.group_renewal_list, "1" + F + F + F + "0" + F + "0" + F + "0" + F + F + F + F + F + R);
}

TEST_F(RenewalLists, StoreFindsItsRecordAmongLongerNumbersAndKeepsTheOthers)
{
    // With 25 records, a search for the digit 2 alone could also hit 12 or 20 to 25.
    for (int n = 1; n <= 25; ++n)
        storeClaimant(n, "Claimant " + std::to_string(n));
    const auto before = splitAt(work.reclaimant_list, R);
    storeClaimant(2, "Second", true);
    const auto after = splitAt(work.reclaimant_list, R);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(after[i], before[i]) << "record " << i + 1;
        }
    }
    reclaimantList().load(work, 20);
    EXPECT_EQ(work.reclaimant_name, "Claimant 20");
    EXPECT_FALSE(work.reclaimant_year_28);
    reclaimantList().load(work, 2);
    EXPECT_EQ(work.reclaimant_name, "Second");
    EXPECT_TRUE(work.reclaimant_year_28);
    EXPECT_EQ(work.reclaimant_claiming, 2);
    // A load past the end clears the record, the flag included.
    reclaimantList().load(work, 26);
    EXPECT_EQ(work.reclaimant_name, "");
    EXPECT_FALSE(work.reclaimant_year_28);
}

TEST_F(RenewalLists, DamagedListsReadAsEmptyFields)
{
    work.reclaimant_list = "1" + F + "Only a name" + R + "garbage without marks";
    reclaimantList().load(work, 1);
    EXPECT_EQ(work.reclaimant_name, "Only a name");
    EXPECT_EQ(work.reclaimant_addr_city, "");
    EXPECT_EQ(work.reclaimant_claiming, 0);
    // Neither x5 nor 99999 fits a 16-bit number, so both read as 0, while the text before them is
    // kept.
    work.group_renewal_list = "1" + F + "T" + F + "P" + F + "x5" + F + "99999" + F + R;
    groupRenewalList().load(work, 1);
    EXPECT_EQ(work.re_contribution_title, "T");
    EXPECT_EQ(work.re_publication_date_mo, 0);
    EXPECT_EQ(work.re_publication_date_day, 0);
    EXPECT_EQ(work.re_registration_number, "");
}

TEST_F(RenewalLists, TheCursorsStepAndComeBack)
{
    work.num_renewal_claimants = 3;
    const ListCursor &c = reclaimantCursor();
    EXPECT_EQ(c.enter(work), 1);
    EXPECT_EQ(c.enter(work), 2);
    // The flag makes enter give 2 again instead of stepping to 3, and that one call uses it up.
    work.reclaimant_back = true;
    EXPECT_EQ(c.enter(work), 2);
    EXPECT_FALSE(work.reclaimant_back);
    // With false, enter gives the current number without stepping.
    EXPECT_EQ(c.enter(work, false), 2);
    work.num_group_renewals = 4;
    EXPECT_EQ(groupRenewalCursor().enter(work), 1);
}

} // namespace
} // namespace tavro
