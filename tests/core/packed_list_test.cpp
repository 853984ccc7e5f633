#include <gtest/gtest.h>

#include "core/packed_list.h"

namespace tavro {
namespace {

const std::string F = kListFieldMark, R = kListRecordMark;

std::string emptyAuthor(int n)
{
    // "n", four empty fields, "False", two empty, "False" twice, two empty, ten "False".
    std::string r = std::to_string(n) + F + F + F + F + F + "False" + F + F + F + "False" + F +
                    "False" + F + F + F;
    for (int i = 0; i < 10; ++i)
        r += "False" + F;
    return r;
}

struct AuthorList : ::testing::Test {
    WorkRecord work;
    const PackedList &list = authorList();
    void storeNamed(int n, const std::string &name)
    {
        list.clearFields(work);
        work.author_name = name;
        list.store(work, n);
    }
};

TEST_F(AuthorList, AnEmptyAuthorHasTheExactLayout)
{
    list.store(work, 1);
    EXPECT_EQ(work.author_list, emptyAuthor(1) + R);
    EXPECT_EQ(list.count(work), 1);
}

TEST_F(AuthorList, StoringReplacesOnlyTheRecordNamed)
{
    for (int n = 1; n <= 12; ++n)
        storeNamed(n, "Author " + std::to_string(n));
    const std::string before = work.author_list;
    auto records = splitAt(before, R);
    for (int n : {1, 2, 11, 12}) {
        storeNamed(n, "New " + std::to_string(n));
        auto after = splitAt(work.author_list, R);
        ASSERT_EQ(after.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (static_cast<int>(i) == n - 1)
                EXPECT_EQ(after[i].rfind(std::to_string(n) + F + "New ", 0), 0u);
            else
                EXPECT_EQ(after[i], records[i]) << "record " << i + 1 << " after storing " << n;
        }
        work.author_list = before;
    }
    storeNamed(13, "Appended");
    EXPECT_EQ(list.count(work), 13);
    list.load(work, 13);
    EXPECT_EQ(work.author_name, "Appended");
}

TEST_F(AuthorList, AStorePastTheEndFillsTheGapSoNumbersMatchPositions)
{
    storeNamed(1, "One");
    storeNamed(4, "Four");
    auto records = splitAt(work.author_list, R);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[1], emptyAuthor(2));
    EXPECT_EQ(records[2], emptyAuthor(3));
    list.load(work, 4);
    EXPECT_EQ(work.author_name, "Four");
    storeNamed(0, "Below one"); // never a number below 1
    list.load(work, 1);
    EXPECT_EQ(work.author_name, "Below one");
    EXPECT_EQ(list.count(work), 4);
}

TEST_F(AuthorList, TextAfterTheLastMarkStaysUntilARecordIsAppended)
{
    storeNamed(1, "One");
    storeNamed(2, "Two");
    const std::string records = work.author_list;
    const std::string tail = "3" + F + "cut off";
    work.author_list = records + tail;
    storeNamed(1, "Uno");
    EXPECT_EQ(work.author_list.substr(work.author_list.size() - tail.size()), tail);
    EXPECT_EQ(list.count(work), 2);
    storeNamed(3, "Three");
    EXPECT_EQ(list.count(work), 3);
    EXPECT_EQ(work.author_list.find("cut off"), std::string::npos);
    list.load(work, 3);
    EXPECT_EQ(work.author_name, "Three");
    list.load(work, 2);
    EXPECT_EQ(work.author_name, "Two");
}

TEST_F(AuthorList, LoadsPastTheEndAndDamagedRecordsReadAsEmpty)
{
    work.for_hire = true;
    work.author_name = "stale";
    list.load(work, 1);
    EXPECT_EQ(work.author_name, "");
    EXPECT_FALSE(work.for_hire);

    work.author_list = "1" + F + "Ann" + F + R + "x" + R + "3" + F + "Cy" + F + F + F + F + "True" + R;
    EXPECT_EQ(list.count(work), 3);
    list.load(work, 1);
    EXPECT_EQ(work.author_name, "Ann");
    EXPECT_FALSE(work.anonymous);
    list.load(work, 2);
    EXPECT_EQ(work.author_name, "");
    list.load(work, 3);
    EXPECT_EQ(work.author_name, "Cy");
    EXPECT_TRUE(work.for_hire);
    list.load(work, 4);
    EXPECT_EQ(work.author_name, "");
}

TEST_F(AuthorList, CountryPlaceholdersAreOrdinaryText)
{
    work.author_nationality = "Country";
    list.store(work, 1);
    list.clearFields(work);
    list.load(work, 1);
    EXPECT_EQ(work.author_nationality, "Country");
}

} // namespace
} // namespace tavro
