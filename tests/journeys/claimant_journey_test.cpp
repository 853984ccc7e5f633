// The claimants of space 4 and the transfer statement that closes it.

#include <QMenu>
#include <fstream>
#include <iterator>

#include "app/window_table.h"
#include "core/profile.h"
#include "strip_reading.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Drives the claimant pages as a user does, typing into boxes and clicking Back, Next or the
// printer icon, then compares the page shown and the texts stored in `work`. The record lives as
// long as the test: opening a page afresh keeps what earlier pages stored, and several tests lean
// on this to see stored answers shown again. A flag or counter set for one part of a test
// therefore stays set until something changes it.
struct Claimants : test::Journey {
    void start(Page at, int claimants, WorkType workType = TX)
    {
        // Form and count go into the record before the page opens, because the strip and the
        // targets of Back and Next depend on them.
        work.work_type = workType;
        work.num_claimants = static_cast<std::int16_t>(claimants);
        open(at);
        ASSERT_EQ(page(), at);
    }
    void fill(const QString &who)
    {
        // Each text is made from the name, so a mix-up between claimants shows: "Ann Lee" gives
        // "Ann Lee Press" and "1 Ann Lee Road". The postal code and country are the same for all.
        type("claimantorg", who + " Press").type("claimant_name", who);
        type("claimant_addr_street1", "1 " + who + " Road").type("claimant_addr_zip", "19107");
        type("claimant_addr_country", "United States");
    }
    std::string strip() { return test::stripOf(shown()); }
    // Closes every window and opens a page afresh.
    void restart(Page at, int claimants, WorkType workType = TX)
    {
        // Only the windows go; `work` is not cleared, so the new page shows what is already
        // stored.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        start(at, claimants, workType);
    }
};

TEST_F(Claimants, FourClaimantsGoOnToTheContinuationSheetAndBackShowsWhatWasStored)
{
    start(Page::frmTx9, 4);
    EXPECT_EQ(control<QLabel>("lblClaimant")->text(), "Claimant: 1");
    fill("Ann Lee");
    screenshot("claimant-1");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmClaimant2);
    EXPECT_EQ(text("claimant_name"), "") << "claimant 2 starts empty";
    fill("Tom Bradford");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmClaimant3);
    EXPECT_EQ(control<QLabel>("lblClaimant")->text(), "Claimant: 3");
    fill("Grace Whitfield");
    screenshot("claimant-3");
    click("cmdNext");
    // With a fourth claimant the third page leads to the continuation sheet, and leaves its own
    // name as the caller for that sheet to go by.
    EXPECT_EQ(work.con3_caller_form, "frmClaimant3");
    expectArrivedAt(Page::frmCon3, Page::frmClaimant3);

    EXPECT_EQ(work.claimant1_org, "Ann Lee Press");
    EXPECT_EQ(work.claimant1_addr_country, "United States");
    EXPECT_EQ(work.claimant2_name, "Tom Bradford");
    EXPECT_EQ(work.claimant2_addr_zip, "19107");
    EXPECT_EQ(work.claimant3_addr_street1, "1 Grace Whitfield Road");

    // Back through the pages: each shows its own claimant as stored.
    restart(Page::frmClaimant3, 4);
    EXPECT_EQ(text("claimant_name"), "Grace Whitfield");
    // `type` adds to the text already in a box, so the stored name has to go first.
    control<QLineEdit>("claimant_name")->clear();
    type("claimant_name", "Grace W.");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmClaimant2);
    // Back stores the page as well, not just Next.
    EXPECT_EQ(work.claimant3_name, "Grace W.");
    EXPECT_EQ(text("claimant_name"), "Tom Bradford");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTx9);
    EXPECT_EQ(text("claimantorg"), "Ann Lee Press");
    // Back returns into the author list on the author shown last: the author page
    // takes the came-back flag instead of moving on to a further author.
    work.num_authors = 2;
    work.cur_author_num = 2;
    click("cmdBack");
    // The window is built only to learn whether the program can make this page. It is deleted at
    // once, and the checks look at the page that Back opened.
    if (Window *probe = makeWindow(wizard, Page::frmAuthorInfo)) {
        delete probe;
        EXPECT_EQ(page(), Page::frmAuthorInfo);
        // The opened page has used the flag up and stayed on author 2 instead of moving on.
        EXPECT_FALSE(work.author_back);
        EXPECT_EQ(work.cur_author_num, 2);
        EXPECT_EQ(control<QLabel>("lblauthornum")->text(), "2");
    } else {
        EXPECT_TRUE(work.author_back);
        expectArrivedAt(Page::frmAuthorInfo, Page::frmTx9);
    }
}

// A third claimant given a street and a country alone: the CON sheet's header
// prints them apart, as the main form does.
TEST_F(Claimants, AStreetAndACountryAlonePrintApartOnTheConSheet)
{
    work.title = "Harbour Lights";
    work.claimant1_name = "Ann";
    work.claimant2_name = "Bo";
    work.title_con = true;
    work.con_title2 = "Also known as Lights";
    // The printer icon clicked below is shown only once the print page has been reached.
    work.print_reached = true;
    start(Page::frmClaimant3, 3);
    type("claimant_name", "C3").type("claimant_addr_street1", "3 Rue").type("claimant_addr_country", "France");
    click("printimg");
    ASSERT_EQ(page(), Page::frmPrint);
    click("Image1").click("Image3"); // Form TX, then its CON sheet
    ASSERT_EQ(desktop.filled.size(), 2u);
    auto read = [](const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    // One space stands between street and country although city, state and postal code are empty.
    // The closing bracket right after France shows that nothing follows it in the field.
    EXPECT_NE(read(desktop.filled[0]).find("3. C3, 3 Rue France)/T (claimant)"), std::string::npos);
    const std::string con = read(desktop.filled[1]);
    EXPECT_NE(con.find("3. C3, 3 Rue France)/T (claimant)"), std::string::npos) << con;
}

TEST_F(Claimants, NextEndsTheChainOnTheTransferPageByTheCount)
{
    struct Case {
        int claimants;
        std::vector<Page> road; // the claimant pages passed before the transfer page
    };
    // Counts below 1 go the way of 1. A count of 3 passes frmTx9, frmClaimant2 and frmClaimant3,
    // and the third Next lands on frmTx10.
    const Case cases[] = {
        {-1, {Page::frmTx9}},
        {0, {Page::frmTx9}},
        {1, {Page::frmTx9}},
        {2, {Page::frmTx9, Page::frmClaimant2}},
        {3, {Page::frmTx9, Page::frmClaimant2, Page::frmClaimant3}},
    };
    for (const Case &c : cases) {
        restart(Page::frmTx9, c.claimants);
        for (Page p : c.road) {
            EXPECT_EQ(page(), p) << c.claimants;
            click("cmdNext");
        }
        EXPECT_EQ(page(), Page::frmTx10) << c.claimants;
        EXPECT_EQ(work.con3_caller_form, "");
    }
}

TEST_F(Claimants, ThePhotographGroupReturnsToTheCountAndTheStripFollowsTheForm)
{
    work.va_group_photo = true;
    start(Page::frmTx9, 1, VA);
    EXPECT_EQ(strip(), "1 2 3 [4]5 6 7 8 9 10 11 sp4.gif");
    click("cmdBack");
    // The group goes back to the page of the author count, so no flag is raised for the author
    // list.
    EXPECT_FALSE(work.author_back);
    expectArrivedAt(Page::frmAuthorNum, Page::frmTx9);

    struct Case {
        Page page;
        WorkType workType;
        bool contributions;
        std::string strip;
    };
    // The same page can stand at another step by form: frmTx10 is step 7 of 12 for TX and SE but 5
    // of 11 for VA. For PA the page matters too: frmTx9 is 4 of 11, frmClaimant2 is 6 of 12.
    const Case cases[] = {
        {Page::frmTx9, TX, false, "1 2 3 4 5 [6]7 8 9 10 11 12 sp4.gif"},
        {Page::frmTx9, PA, true, "1 2 3 [4]5 6 7 8 9 10 11 sp4.gif"},
        {Page::frmClaimant2, PA, true, "1 2 3 4 5 [6]7 8 9 10 11 12 sp4.gif"},
        {Page::frmTx9, SR, true, "1 2 3 4 5 [6]7 8 9 10 11 12 sp4.gif"},
        {Page::frmTx10, TX, false, "1 2 3 4 5 6 [7]8 9 10 11 12 sp4.gif"},
        {Page::frmTx10, VA, true, "1 2 3 4 [5]6 7 8 9 10 11 sp4.gif"},
        {Page::frmTx10, SE, true, "1 2 3 4 5 6 [7]8 9 10 11 12 sp4.gif"},
    };
    // restart does not touch this flag, so left set it would carry over from the first part into
    // the VA row.
    work.va_group_photo = false;
    for (const Case &c : cases) {
        work.grcp_attached = c.contributions;
        restart(c.page, 1, c.workType);
        EXPECT_EQ(strip(), c.strip) << pageName(c.page) << " " << c.workType;
    }
}

TEST_F(Claimants, PostalCodeComesLastOnTheFirstPageAndOpenReadsAsDesigned)
{
    start(Page::frmTx9, 3);
    // The focus chain is followed from the state box: country and then postal code here, but
    // straight to the postal code on the page of claimant 3.
    auto *state = control<QWidget>("claimant_addr_state");
    EXPECT_EQ(state->nextInFocusChain(), control<QWidget>("claimant_addr_country"));
    EXPECT_EQ(control<QWidget>("claimant_addr_country")->nextInFocusChain(),
              control<QWidget>("claimant_addr_zip"));
    EXPECT_EQ(shown()->findChild<QAction *>("mnuOpen")->text(), "&Open...");
    click("cmdNext");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmClaimant3);
    EXPECT_EQ(control<QWidget>("claimant_addr_state")->nextInFocusChain(),
              control<QWidget>("claimant_addr_zip"));
    EXPECT_EQ(shown()->findChild<QAction *>("mnuOpen")->text(), "&Open");
}

TEST_F(Claimants, AProfileFillsTheBoxesAndReachesTheRecordOnlyWhenStored)
{
    program.profile.clear();
    program.profile.prof_fname = "Ann";
    program.profile.prof_org = "Lantern & Co";
    program.profile.prof_city = "Philadelphia";
    program.profile.prof_country = "United States";
    std::string name = "Home";
    ASSERT_TRUE(program.profiles.saveProfile(name));

    start(Page::frmClaimant2, 2);
    type("claimant_addr_apt", "K29");
    menu("mnuProfilesLoad(0)");
    // First and last name are joined by a space even when the last name is empty.
    EXPECT_EQ(text("claimant_name"), "Ann ");
    EXPECT_EQ(text("claimantorg"), "Lantern & Co");
    EXPECT_EQ(text("claimant_addr_apt"), "") << "an empty profile field empties its box";
    EXPECT_EQ(work.claimant2_org, "");
    click("cmdNext");
    EXPECT_EQ(work.claimant2_name, "Ann ");
    EXPECT_EQ(work.claimant2_addr_city, "Philadelphia");
}

TEST_F(Claimants, TheTransferStatementKeepsItsLinesAndBackGoesByTheCount)
{
    start(Page::frmTx10, 2);
    type("claimant_transfer", "By written contract\nof 1 May 2001");
    screenshot("transfer");
    click("cmdBack");
    // A line break is one character in the box but is stored as two, CR and LF, and turns back
    // into one when the page shows it again.
    EXPECT_EQ(work.claimant_transfer, "By written contract\r\nof 1 May 2001");
    EXPECT_EQ(page(), Page::frmClaimant2);
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx10);
    EXPECT_EQ(text("claimant_transfer"), "By written contract\nof 1 May 2001");
    control<QPlainTextEdit>("claimant_transfer")->clear();
    click("cmdNext");
    EXPECT_EQ(work.claimant_transfer, "");
    EXPECT_EQ(page(), Page::frmTx11);

    // Back opens the last claimant page that the count calls for; 0 goes the way of 1.
    const std::pair<int, Page> backs[] = {
        {0, Page::frmTx9}, {1, Page::frmTx9}, {2, Page::frmClaimant2}, {3, Page::frmClaimant3}};
    for (auto [claimants, target] : backs) {
        restart(Page::frmTx10, claimants);
        click("cmdBack");
        EXPECT_EQ(page(), target) << claimants;
    }

    // Four or more: the continuation claimants page, told that the claimant pages
    // lead to it, so that its Next comes back here.
    work.con3_caller_form = "";
    restart(Page::frmTx10, 5);
    click("cmdBack");
    EXPECT_EQ(work.con3_caller_form, "frmClaimant3");
    expectArrivedAt(Page::frmCon3, Page::frmTx10);
}

TEST_F(Claimants, TheTransferBoxTakesTwoHundredCharactersCountingLineBreaks)
{
    start(Page::frmTx10, 1);
    // The break counts as two, as it is stored: 197 letters with CR and LF make 199, b is the
    // 200th, and c and d are dropped.
    type("claimant_transfer", QString(197, 'a') + "\nbcd");
    click("cmdNext");
    EXPECT_EQ(work.claimant_transfer, std::string(197, 'a') + "\r\nb");
}

} // namespace
} // namespace tavro
