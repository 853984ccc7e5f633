#include <gtest/gtest.h>
#include <random>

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

// A list finds its records from where the current one lies; that must read and
// write, byte for byte, what a search from the list's start does: a long walk of
// loads and stores to neighbours and to far records, past the end too, with records
// growing and shrinking, and now and then the text changed behind the list's back
// (two records of one length swapped, so that every mark stays where it was).
TEST_F(AuthorList, AWalkFromTheKnownPlaceReadsAndWritesAsASearchFromTheStart)
{
    std::mt19937 random(20261229);
    for (int n = 1; n <= 30; ++n)
        storeNamed(n, "Author " + std::to_string(n));
    int at = 15;
    for (int step = 0; step < 4000; ++step) {
        WorkRecord fresh = work;
        for (ListPlace &place : fresh.list_places)
            place = {}; // knows no place: every search starts at the list's start
        int choice = static_cast<int>(random() % 10);
        int n = choice < 4 ? at + 1 : choice < 7 ? at - 1 : choice < 8 ? at : 1 + static_cast<int>(random() % 40);
        n = std::max(n, 1);
        if (random() % 2) {
            std::string name(random() % 30, static_cast<char>('a' + random() % 26));
            for (WorkRecord *w : {&work, &fresh}) {
                list.clearFields(*w);
                w->author_name = name;
                list.store(*w, n);
            }
        } else {
            list.load(work, n);
            list.load(fresh, n);
            ASSERT_EQ(work.author_name, fresh.author_name) << "step " << step;
        }
        ASSERT_EQ(work.author_list, fresh.author_list) << "step " << step;
        ASSERT_EQ(list.count(work), list.count(fresh)) << "step " << step;
        at = n;
        if (step % 400 == 399) {
            auto records = splitAt(work.author_list, R);
            for (std::size_t a = 0; a + 1 < records.size(); ++a)
                for (std::size_t b = a + 1; b + 1 < records.size(); ++b)
                    if (records[a].size() == records[b].size() && records[a] != records[b]) {
                        std::swap(records[a], records[b]);
                        a = b = records.size();
                    }
            std::string swapped;
            for (std::size_t i = 0; i < records.size(); ++i)
                swapped += records[i] + (i + 1 < records.size() ? R : "");
            work.author_list = swapped;
        }
    }
}

// A work opened from a file, or a new one, is read from its lists' start: where the
// last work's current record lay says nothing of it. Here the opened work's author
// list is as long as the last one's, begins with the same author, and holds three
// authors where the last held two.
TEST_F(AuthorList, AnOpenedOrNewWorkIsCountedAndReadFromItsOwnText)
{
    WorkRecord three;
    for (int n = 1; n <= 3; ++n) {
        list.clearFields(three);
        three.author_name = n == 1 ? "Ann" : "x";
        list.store(three, n);
    }
    storeNamed(1, "Ann");
    storeNamed(2, "");
    storeNamed(2, std::string(three.author_list.size() - work.author_list.size(), 'y'));
    ASSERT_EQ(work.author_list.size(), three.author_list.size());
    list.load(work, 1);
    ASSERT_EQ(list.count(work), 2);

    work.takeSavedFields(three); // File > Open
    EXPECT_EQ(list.count(work), 3);
    list.load(work, 3);
    EXPECT_EQ(work.author_name, "x");

    list.load(work, 1);
    list.count(work);
    work.clear(); // File > New
    EXPECT_EQ(list.count(work), 0);
}

} // namespace
} // namespace tavro
