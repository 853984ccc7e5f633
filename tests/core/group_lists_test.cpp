// The photograph, contribution and issue lists: the layout the printed sheets read,
// by field position, and the list rules they share with every other list.

#include <gtest/gtest.h>

#include "core/group_lists.h"

namespace tavro {
namespace {

// The marks come from the code under test, so the expected strings below fix the order and number
// of fields, not the marks themselves.
const std::string F = kListFieldMark, R = kListRecordMark;

// Builds a record as the lists store it. The last field has its own mark too, so record({"1",
// "a"}) is 1, F, a, F, R.
std::string record(std::initializer_list<std::string> fields)
{
    std::string r;
    for (const std::string &f : fields)
        r += f + F;
    return r + R;
}

// store packs the work's single fields into record n of the list, with n itself as the first
// field. The sheets find a field by its place, so moving one would print it in the wrong spot.
TEST(GroupLists, RecordsHoldTheirFieldsInTheOrderTheSheetsRead)
{
    WorkRecord work;
    work.photo_title = "Harbour at dawn";
    work.photo_month = 3, work.photo_day = 7, work.photo_year = 2001;
    work.photo_nation = "U.S.A.";
    work.photo_description = "Boats";
    photoList().store(work, 1);
    EXPECT_EQ(work.photo_list, record({"1", "Harbour at dawn", "3", "7", "2001", "U.S.A.", "Boats"}));

    work.grcp_contribution_title = "Tides";
    work.grcp_periodical_title = "Sea Weekly";
    work.grcp_publication_date_mo = 5, work.grcp_publication_date_day = 1, work.grcp_publication_date_year = 1999;
    work.grcp_volume = "4", work.grcp_number = "12", work.grcp_issue_date = "May 1, 1999";
    work.grcp_pages = "20-25", work.grcp_country = "Canada";
    contributionList().store(work, 1);
    EXPECT_EQ(work.contribution_list, record({"1", "Tides", "Sea Weekly", "5", "1", "1999", "4", "12",
                                              "May 1, 1999", "20-25", "Canada"}));

    work.seg_volume = "9", work.seg_number = "3", work.seg_issue_date = "Spring 2004";
    work.seg_pub_month = 4, work.seg_pub_day = 2, work.seg_pub_year = 2004;
    serialList().store(work, 1);
    EXPECT_EQ(work.serial_list, record({"1", "9", "3", "Spring 2004", "4", "2", "2004"}));
}

// A record's place in the list must agree with its number. Storing record 3 into an empty list
// therefore first makes records 1 and 2, with empty texts and zeros for numbers.
TEST(GroupLists, AStorePastTheEndFillsTheGapWithNumberedEmptyRecords)
{
    WorkRecord work;
    work.seg_volume = "7";
    serialList().store(work, 3);
    EXPECT_EQ(work.serial_list, record({"1", "", "", "", "0", "0", "0"}) + record({"2", "", "", "", "0", "0", "0"}) +
                                    record({"3", "7", "", "", "0", "0", "0"}));
    EXPECT_EQ(serialList().count(work), 3);
}

TEST(GroupLists, ADamagedRecordReadsItsMissingFieldsAsEmpty)
{
    WorkRecord work;
    // Three fields where seven belong, and "x" where the month should be. The month reads as 0,
    // and the missing nation must replace "left over" with empty text.
    work.photo_list = "1" + F + "Only a title" + F + "x" + F + R;
    work.photo_nation = "left over";
    photoList().load(work, 1);
    EXPECT_EQ(work.photo_title, "Only a title");
    EXPECT_EQ(work.photo_month, 0);
    EXPECT_EQ(work.photo_nation, "");
    photoList().load(work, 2); // past the end
    EXPECT_EQ(work.photo_title, "");
    // Past the end the fields are emptied, but the record number is still the one asked for.
    EXPECT_EQ(work.photo_rec_num, 2);
}

TEST(GroupLists, TheCursorShowsTheLastRecordInUseWhenItsNumberWasLost)
{
    WorkRecord work;
    for (int n = 1; n <= 4; ++n) {
        work.grcp_contribution_title = "C" + std::to_string(n);
        contributionList().store(work, n);
    }
    work.number_of_periodicals = 4;
    // The current number is 0 although four records exist, so entering has to recover the place.
    work.cur_contribution_num = 0;
    work.contribution_back = true; // a return by Back after the counters were reset
    EXPECT_EQ(contributionCursor().enter(work), 4);
    EXPECT_EQ(work.grcp_contribution_title, "C4");
    EXPECT_FALSE(work.contribution_back);
    // The first call took the back flag down, so this one goes from 4 to 5. No record 5 is stored
    // yet, so its title is empty.
    EXPECT_EQ(contributionCursor().enter(work), 5); // a forward visit moves on
    EXPECT_EQ(work.grcp_contribution_title, "");
}

} // namespace
} // namespace tavro
