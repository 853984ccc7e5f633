// Form RE, Form RE/CON and the Addendum to Form RE, driven through their pages.

#include "app/window_table.h"
#include "core/forms.h"
#include "core/renewal_lists.h"
#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {

using enum WorkType;

namespace {

// Walks the renewal pages from first to last and back, checking the labels, the boxes, the
// messages and the stored work record. Claimants and group contributions are kept as lists inside
// work, while single fields such as reclaimant_name hold one record at a time. A test therefore
// loads a record before reading its fields. The counts, the current position and the back flags in
// work decide which record a page opens on, so several tests set them by hand. Today is taken to
// be 12/29/2026.
struct Renewal : test::Journey {
    // Position 0 with the back flag off makes the address page begin at claimant 1. The fields
    // must be set before open, which reads them.
    void startClaimants(WorkType workType, int claimants, int groups = 0)
    {
        work.work_type = workType;
        work.num_renewal_claimants = static_cast<std::int16_t>(claimants);
        work.num_group_renewals = static_cast<std::int16_t>(groups);
        work.cur_reclaimant_num = 0;
        work.reclaimant_back = false;
        open(Page::frmReClaimantInfo1);
        ASSERT_EQ(page(), Page::frmReClaimantInfo1);
    }
    // Replaces the whole text without any key press, so key filters are not exercised; type, by
    // contrast, adds its keys to what the box already holds. The ASSERT leaves set before a
    // missing box is used, but does not end the calling test.
    void set(const char *box, const QString &value)
    {
        auto *line = control<QLineEdit>(box);
        ASSERT_TRUE(line) << box;
        line->setText(value);
    }
    bool shownBox(int n) const { return control<QWidget>(QString("nav%1").arg(n))->isVisible(); }
    // Copies record n of the list into the single claimant fields of work, overwriting whatever
    // record they held.
    void claimant(int n)
    {
        reclaimantList().load(work, n);
    }
    QString label(const char *name) const { return control<QLabel>(name)->text(); }
};

TEST_F(Renewal, FormReTwoClaimantsOfDifferentClaims)
{
    startClaimants(RE, 2);
    EXPECT_EQ(label("Label11"), "1");
    EXPECT_FALSE(shownBox(11)); // the original registration is not answered yet
    type("reclaimant_name", "Ruth Penhallow").type("reclaimant_addr_city", "Ardmore");
    screenshot("re-claimant-address");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReClaimantInfo2);
    EXPECT_EQ(label("Label11"), "1");
    // After the 28th year is chosen for a claimant never given a basis, and its texts show.
    EXPECT_EQ(control<QWidget>("txtInstruct")->property("plainText").toString().left(19), "For works created b");

    // At this point the list holds only the first claimant's address. The copy is compared after
    // the refused Nexts below.
    const std::string addressOnly = work.reclaimant_list;
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must select who this Claimant is.");
    // The button numbers start at 0 and the stored codes at 1, so button 1 is stored as 2 and
    // button 5, further down, as 6.
    click("reclaimant_claiming(1)");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Widow/Widower");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter the Author's Name.");
    EXPECT_EQ(work.reclaimant_list, addressOnly); // nothing stored while a check fails
    type("reclaimant_author_name", "Harriet Calloway");
    click("reclaimant_year_28(0)");
    screenshot("re-claim");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReClaimantInfo1);
    EXPECT_EQ(label("Label11"), "2");
    // The second claimant starts with an empty box; the first one's name must not carry over.
    EXPECT_EQ(text("reclaimant_name"), "");
    type("reclaimant_name", "Fenwick County Library");
    click("cmdNext");
    click("reclaimant_claiming(5)");
    // Two blanks count as a name, since the check asks only that the box is not empty. They go
    // into the claim text unchanged, which is why four spaces stand after "author" below.
    type("reclaimant_author_name", "  ");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTitleRe);

    // Both records are read back from the list, because the fields of work hold whichever claimant
    // was handled last.
    claimant(1);
    EXPECT_EQ(work.reclaimant_name, "Ruth Penhallow");
    EXPECT_EQ(work.reclaimant_addr_city, "Ardmore");
    EXPECT_EQ(work.reclaimant_claiming, 2);
    EXPECT_EQ(work.reclaimant_claiming_as, "the widow (widower) of the author Harriet Calloway");
    EXPECT_TRUE(work.reclaimant_year_28);
    claimant(2);
    EXPECT_EQ(work.reclaimant_claiming, 6);
    EXPECT_EQ(work.reclaimant_claiming_as, "the next of kin of the deceased author    there being no will.");
    EXPECT_FALSE(work.reclaimant_year_28);

    // Back walks the claimants in reverse, each shown as stored.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReClaimantInfo2);
    EXPECT_EQ(label("Label11"), "2");
    EXPECT_TRUE(control<QAbstractButton>("reclaimant_claiming(5)")->isChecked());
    click("cmdBack");
    EXPECT_EQ(text("reclaimant_name"), "Fenwick County Library");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReClaimantInfo2);
    EXPECT_EQ(label("Label11"), "1");
    EXPECT_EQ(text("reclaimant_author_name"), "Harriet Calloway");
    click("cmdBack");
    EXPECT_EQ(text("reclaimant_name"), "Ruth Penhallow");
    click("cmdBack"); // the count page is another page's
    // The flag records that the claimants were left backwards; the stored records stay as they
    // were.
    EXPECT_TRUE(work.reclaimant_back);
    EXPECT_EQ(reclaimantList().count(work), 2);
}

TEST_F(Renewal, AnyNumberBelowTwoLeavesTheClaimantsForTheCountPage)
{
    // At 2 or more, Back would go to the claimant before. At 1 or less there is none, and the
    // position must stay as it is, not be counted down to 0, -1 or -4.
    for (int number : {1, 0, -3}) {
        startClaimants(RECON, 2);
        // Changed after the page opened, so Back has to work from the number found at the click.
        work.cur_reclaimant_num = static_cast<std::int16_t>(number);
        work.reclaimant_back = false;
        // The address page's Back, as the page stands on that number.
        auto *page1 = wizard.find(Page::frmReClaimantInfo1);
        ASSERT_TRUE(page1);
        click("cmdBack");
        EXPECT_EQ(page(), Page::frmReCon2) << number;
        EXPECT_TRUE(work.reclaimant_back);
        EXPECT_EQ(work.cur_reclaimant_num, number);
        for (Window *w : wizard.windows())
            w->leave();
        settle();
    }
}

TEST_F(Renewal, RaisedCountsKeepEveryClaimantInItsPlace)
{
    startClaimants(RE, 1);
    type("reclaimant_name", "First");
    click("cmdNext");
    click("reclaimant_claiming(0)");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTitleRe);
    // The count raised to four after the print page, which stands on the last claimant.
    work.num_renewal_claimants = 4;
    // The position now points at claimant 4 while the list holds a single record.
    work.cur_reclaimant_num = 4;
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReClaimantInfo2);
    EXPECT_EQ(label("Label11"), "4");
    click("cmdBack");
    type("reclaimant_name", "Fourth");
    menu("mnuSave"); // the record is stored before the work is written
    // Storing claimant 4 fills places 2 and 3 with empty records; otherwise "Fourth" would slide
    // into place 2.
    EXPECT_EQ(reclaimantList().count(work), 4);
    const char *expected[] = {"First", "", "", "Fourth"};
    for (int n = 1; n <= 4; ++n) {
        claimant(n);
        EXPECT_EQ(work.reclaimant_name, expected[n - 1]) << n;
    }
    // Lowered again, the list keeps claimant four for when it is raised.
    work.num_renewal_claimants = 2;
    // The count comes from the list itself and not from num_renewal_claimants, so lowering that
    // number drops no record.
    EXPECT_EQ(reclaimantList().count(work), 4);
}

TEST_F(Renewal, TheListMarksAreRefusedInListBoxes)
{
    startClaimants(RE, 1);
    for (const char *box : {"reclaimant_name", "reclaimant_addr_country"}) {
        // The two accented letters are refused as they are typed while a and b go through, which
        // leaves "ab".
        type(box, QString::fromUtf8("a\u017eb\u0178"));
        EXPECT_EQ(text(box), "ab") << box;
        EXPECT_EQ(desktop.lastMessage(), kListMarkRefused);
    }
}

TEST_F(Renewal, FormReWorkAuthorsAndOriginalRegistration)
{
    work.work_type = RE;
    work.print_reached = false;
    open(Page::frmTitleRe);
    type("title", "Lulu's Library").type("renewable_matter", "New preface");
    type("collective_title", "Line one\nLine two");
    type("ser_number", "1a");
    EXPECT_EQ(text("ser_number"), "1");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");
    click("cmdNext");
    // The box breaks lines with a bare line feed; the stored text has a carriage return before it.
    EXPECT_EQ(work.collective_title, "Line one\r\nLine two");
    ASSERT_EQ(page(), Page::frmReAuthors);
    type("re_renewable_name", "Ada Lindqvist");
    screenshot("re-authors");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReOrigReg);
    EXPECT_EQ(work.re_renewable_name, "Ada Lindqvist");
    EXPECT_FALSE(control<QWidget>("re_orig_reg_number")->isVisible());
    screenshot("re-origreg");

    // Ticking on an unanswered page: Unpublished, both rows today.
    click("re_orig_reg");
    EXPECT_TRUE(control<QAbstractButton>("re_published_form(1)")->isChecked());
    // The publication row is disabled under Unpublished yet already filled with today's date, as
    // the year below shows.
    EXPECT_FALSE(control<QWidget>("re_pub_mo")->isEnabled());
    EXPECT_EQ(text("re_reg_mo"), "12");
    EXPECT_EQ(text("re_pub_year"), "2026");
    screenshot("re-origreg-ticked");
    // Choosing Published makes Next check the publication row, which the following cases rely on.
    click("re_published_form(0)");
    struct Case {
        const char *box;
        QString value;
        std::string message;
    };
    const Case cases[] = {
        {"re_pub_mo", "", "You must enter the Date of Publication Month."},
        {"re_pub_mo", "13", "Date of Publication Month must be between months 1 and 12."},
        {"re_pub_day", "", "You must enter the Date of Publication Day."},
        {"re_pub_day", "32", "Date of Publication Day must be between days 1 and 31."},
        {"re_pub_year", "", "You must enter the Date of Publication Year."},
        {"re_pub_year", "2027", "Date of Publication Year must not be greater than the current year of 2026."},
        {"re_pub_year", "1799", "Date of Publication Year must not be less than the year 1800."},
    };
    // Each pass starts again from 1/31/1960, which is valid, so only the one spoiled box can bring
    // up the message.
    for (const Case &c : cases) {
        set("re_pub_mo", "1");
        set("re_pub_day", "31");
        set("re_pub_year", "1960");
        set(c.box, c.value);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message) << c.box;
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(c.box)) << c.box;
    }
    set("re_pub_mo", "2");
    set("re_pub_day", "29");
    set("re_pub_year", "1900");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "February has only 28 days in it for the year 1900.");
    set("re_pub_mo", "4");
    set("re_pub_day", "31");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "April has only 30 days in it.");
    // After all the refused Nexts the answer is still 0, meaning not answered: nothing is stored
    // until the whole page passes.
    EXPECT_EQ(work.re_orig_reg, 0);
    // The unchosen row is never checked.
    click("re_published_form(1)");
    set("re_pub_mo", "99");
    set("re_reg_mo", "3");
    set("re_reg_day", "16");
    set("re_reg_year", "1965");
    type("re_orig_reg_number", "R9326589");
    // Unpublished is chosen, so the month 99 in the publication row does not stop Next, and it is
    // stored as 0 rather than 99.
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReGroupQ);
    // The field has three states: 0 for unanswered, 1 for not registered and 2 for registered.
    EXPECT_EQ(work.re_orig_reg, 2);
    EXPECT_EQ(work.re_orig_reg_number, "R9326589");
    EXPECT_FALSE(work.re_published_form);
    EXPECT_EQ(work.re_reg_mo, 3);
    EXPECT_EQ(work.re_pub_mo, 0);
    EXPECT_FALSE(shownBox(11)); // registered: no Addendum

    // Back to the page and clearing the box: not registered, with the notice.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReOrigReg);
    EXPECT_TRUE(control<QAbstractButton>("re_published_form(1)")->isChecked());
    EXPECT_EQ(text("re_reg_year"), "1965");
    // This click clears the tick. Next must then also empty the registration number and date
    // stored earlier, or they would outlive the answer they belong to.
    click("re_orig_reg");
    desktop.messages.clear();
    click("cmdNext");
    EXPECT_EQ(work.re_orig_reg, 1);
    EXPECT_EQ(work.re_orig_reg_number, "");
    EXPECT_EQ(work.re_reg_year, 0);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].substr(0, 40), "Since you are applying for a Renewal and");
    EXPECT_TRUE(shownBox(15)); // the Addendum follows

    // The printer icon, once the print page was reached: the reminder, no notice.
    work.print_reached = true;
    // Put back to registered by hand, so that clearing the box is once more a change that calls
    // for the Addendum.
    work.re_orig_reg = 2;
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReOrigReg);
    click("re_orig_reg");
    desktop.messages.clear();
    click("printimg");
    EXPECT_TRUE(work.remind_re_addendum);
    expectArrivedAt(Page::frmPrint, Page::frmReOrigReg);
    // The message is checked only if the print page is what is showing.
    if (page() == Page::frmPrint) {
        // The print page reminds of the Addendum, and only of it.
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0], "As a reminder, confirm you filled out the following changes: \r\n"
                                       "- Form Re Addendum Information\r\n");
    }
}

TEST_F(Renewal, GroupRenewalCountsRaisedAndLowered)
{
    work.work_type = RE;
    work.re_orig_reg = 1;
    open(Page::frmReGroupQ);
    screenshot("re-groupq");
    EXPECT_FALSE(control<QWidget>("num_group_renewals")->isVisible());
    click("Check1");
    // Ticking the box shows the count, starting at 1.
    EXPECT_EQ(text("num_group_renewals"), "1");
    set("num_group_renewals", "");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "If you check the Group Renewal checkbox, you must enter a value.");
    set("num_group_renewals", "0000");
    // "0000" is read as the number 0, so it gets the message for too few and not the one for an
    // empty box.
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter at least 1 Group Renewal.");
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("num_group_renewals"));
    set("num_group_renewals", "3");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReGroupInfo);
    EXPECT_EQ(label("Label16"), "1");
    EXPECT_EQ(text("re_publication_date_mo"), "12");
    struct Case {
        const char *box;
        QString value;
        std::string message;
    };
    // The last row spoils only the day: 2000 divides by 400 and is a leap year, so February has 29
    // days and the 30th is refused.
    const Case cases[] = {
        {"re_publication_date_mo", "0", "Date of Publication Month must be between months 1 and 12."},
        {"re_publication_date_day", "", "You must enter the Date of Publication Day."},
        {"re_publication_date_year", "", "You must enter the Date of Publication Year."},
        {"re_publication_date_day", "30", "February has only 29 days in it for the year 2000."},
    };
    for (const Case &c : cases) {
        set("re_publication_date_mo", "2");
        set("re_publication_date_day", "29");
        set("re_publication_date_year", "2000");
        set(c.box, c.value);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message) << c.box;
    }
    set("re_publication_date_day", "29");
    // Each Next stores one contribution and moves on to the next; the day equals n, so a mixed-up
    // record would show in its date.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(label("Label16"), QString::number(n));
        if (n == 2)
            screenshot("re-groupinfo");
        set("re_contribution_title", QString("Essay %1").arg(n));
        set("re_publication_date_mo", "5");
        set("re_publication_date_day", QString::number(n));
        set("re_publication_date_year", "1960");
        click("cmdNext");
    }
    // Next after the last contribution goes on to the deposit page, whose Back
    // returns to the last contribution.
    expectArrivedAt(Page::frmTx11, Page::frmReGroupInfo, "the deposit account page");
    EXPECT_EQ(groupRenewalList().count(work), 3);
    if (page() == Page::frmTx11) {
        click("cmdBack");
        ASSERT_EQ(page(), Page::frmReGroupInfo);
        EXPECT_EQ(label("Label16"), "3");
        EXPECT_EQ(text("re_contribution_title"), "Essay 3");
    }
    click("cmdBack");
    EXPECT_EQ(label("Label16"), "2");
    EXPECT_EQ(text("re_contribution_title"), "Essay 2");
    EXPECT_EQ(text("re_publication_date_day"), "2");
    click("cmdBack");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReGroupQ);

    // Lowered to two: the third stays in the list; raised again, it comes back.
    set("num_group_renewals", "2");
    click("cmdNext");
    // Two Nexts now pass the last contribution, because the page goes by the lowered count and not
    // by the three records in the list.
    click("cmdNext").click("cmdNext");
    expectArrivedAt(Page::frmTx11, Page::frmReGroupInfo, "after the second contribution");
    EXPECT_EQ(work.num_group_renewals, 2);
    EXPECT_EQ(groupRenewalList().count(work), 3);
    // With the back flag set and the position at 2, the page opens on the second contribution, as
    // if reached by Back. Two Backs then lead over the first to the count page.
    work.group_renewal_back = true;
    work.cur_group_renewal_num = 2;
    shown()->leave();
    settle();
    open(Page::frmReGroupInfo);
    click("cmdBack").click("cmdBack");
    ASSERT_EQ(page(), Page::frmReGroupQ);
    // Cleared and ticked again shows the stored count, not the typed one.
    set("num_group_renewals", "5");
    // The first click clears the box and the second ticks it again. The typed 5 was never stored,
    // so the stored 2 is shown.
    click("Check1").click("Check1");
    EXPECT_EQ(text("num_group_renewals"), "2");
    set("num_group_renewals", "3");
    work.print_reached = true;
    // The page is left and opened again so that it starts with print_reached set and with 2 as its
    // count; raising that to 3 brings the reminder.
    wizard.find(Page::frmReGroupQ)->leave();
    open(Page::frmReGroupQ);
    set("num_group_renewals", "3");
    click("printimg");
    EXPECT_TRUE(work.remind_group_renewal);
    EXPECT_EQ(work.num_group_renewals, 3);
    expectArrivedAt(Page::frmPrint, Page::frmReGroupQ);
    // The shortcut starts the list afresh; the print page then puts it on its last
    // record, so that its Back lands there.
    EXPECT_EQ(work.cur_group_renewal_num, page() == Page::frmPrint ? 3 : 0);
}

TEST_F(Renewal, CertificationChecksInOrder)
{
    work.work_type = RE;
    work.re_orig_reg = 1;
    open(Page::frmReCertification);
    EXPECT_EQ(text("cert_name"), "Name of Renewal Claimant");
    EXPECT_EQ(text("app_date"), "12/29/2026");
    EXPECT_TRUE(shownBox(11));
    screenshot("re-certification");
    // Emptied so that the later check of this name has something to refuse.
    control<QLineEdit>("app_name")->clear();
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(),
              "You must select if you are the Renewal Claimant or an Authorized Agent of the Renewal Claimant.");
    click("re_cert(1)");
    click("cmdNext");
    // The text the box opens with counts as no name, though the box is not empty.
    EXPECT_EQ(desktop.lastMessage(), "Please enter the name of the Renewal Claimant.");
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("cert_name"));
    // The blank is added to the text already there. That makes it differ from the opening text, so
    // the check passes and the name is stored with a blank at its end.
    type("cert_name", " ");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter a Name to proceed.");
    type("app_name", "Ruth Penhallow");
    set("app_date", "");
    type("app_date", "3-");
    EXPECT_EQ(text("app_date"), "3");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter a / or numbers 0 - 9.");
    QTest::keyClick(control<QWidget>("app_date"), Qt::Key_Backspace); // Backspace still works
    EXPECT_EQ(text("app_date"), "");
    set("app_date", " ");
    // A date made of blanks counts as missing, unlike the single blank accepted above.
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter a date to proceed.");
    set("app_date", "13/45/1999");
    click("cmdNext");
    EXPECT_EQ(work.re_cert, 2);
    EXPECT_EQ(work.cert_name, "Name of Renewal Claimant ");
    // The name and the date are stored as the very text in the boxes.
    EXPECT_EQ(work.app_date, "13/45/1999");
}

TEST_F(Renewal, ReConCountsLeadToClaimantsAndContributions)
{
    work.work_type = RECON;
    work.recon_entry_page = "frmChooseForm";
    open(Page::frmReCon);
    EXPECT_EQ(shown()->windowTitle(), "Form RE/CON - Tavrolune Copyright");
    type("title", "Lulu's Library");
    screenshot("recon-title");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReCon2);
    screenshot("recon-counts");
    struct Case {
        QString claimants, groups;
    };
    // An empty box and a 0 mean the same here, and one count of at least 1 is enough, so all four
    // pairs are refused. The focus goes to the claimants box each time.
    for (const Case &c : {Case{"", ""}, Case{"0", ""}, Case{"", "0"}, Case{"0", "0"}}) {
        set("NumReClaimants", c.claimants);
        set("num_group_renewals", c.groups);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), "You must enter at least 1 Renewal Claimant and/or 1 Group Renewal.");
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("NumReClaimants"));
    }
    EXPECT_EQ(page(), Page::frmReCon2);
    // Contributions only: on to contribution 1 whatever position was left before.
    work.cur_group_renewal_num = 7;
    set("num_group_renewals", "2");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReGroupInfo);
    EXPECT_EQ(label("Label16"), "1");
    // The box left at "0" is stored as 0, and the claimant pages are skipped on the way to the
    // contributions.
    EXPECT_EQ(work.num_renewal_claimants, 0);
    EXPECT_FALSE(shownBox(6));
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReCon2);
    // Claimants and contributions, spread over the sheets.
    set("NumReClaimants", "0012");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReClaimantInfo1);
    // Leading zeros are dropped: "0012" is stored as 12.
    EXPECT_EQ(work.num_renewal_claimants, 12);
    EXPECT_TRUE(shownBox(6));
    for (int n = 1; n <= 12; ++n) {
        set("reclaimant_name", QString("Claimant %1").arg(n));
        click("cmdNext");
        // Button 7 needs no author's name, so each claimant takes just two Nexts, one per page.
        click("reclaimant_claiming(7)");
        click("cmdNext");
    }
    ASSERT_EQ(page(), Page::frmReGroupInfo);
    EXPECT_EQ(label("Label16"), "1");
    // The contributions are passed with what their pages opened with; an empty title is accepted.
    click("cmdNext").click("cmdNext");
    expectArrivedAt(Page::frmTx14, Page::frmReGroupInfo, "the certificate address page");
    EXPECT_EQ(reclaimantList().count(work), 12);
    EXPECT_EQ(groupRenewalList().count(work), 2);
    claimant(12);
    EXPECT_EQ(work.reclaimant_claiming_as, "proprietor of copyright in a composite work");
    if (page() == Page::frmTx14) {
        click("cmdBack"); // back into the last contribution
        ASSERT_EQ(page(), Page::frmReGroupInfo);
        EXPECT_EQ(label("Label16"), "2");
    }
    // Back from contribution 1 leads to the last claimant's claim page.
    click("cmdBack").click("cmdBack");
    ASSERT_EQ(page(), Page::frmReClaimantInfo2);
    EXPECT_EQ(label("Label11"), "12");

    // The printer icon's reminders compare with the counts at opening.
    work.print_reached = true;
    for (Window *w : wizard.windows())
        w->leave();
    settle();
    // Opening the page fixes the counts to compare with, 12 and 2. Only the claimants are then
    // raised, so only their reminder may be set.
    open(Page::frmReCon2);
    set("NumReClaimants", "13");
    click("printimg");
    EXPECT_TRUE(work.remind_renewal_claimants);
    EXPECT_FALSE(work.remind_group_renewal);
}

TEST_F(Renewal, TheAddendumAlone)
{
    work.work_type = REA;
    work.rea_entry_page = "frmChooseForm";
    // Present only to show that the Addendum on its own does not take over this title: its title
    // box stays empty.
    work.title = "Form RE title";
    open(Page::frmReA1);
    EXPECT_EQ(shown()->windowTitle(), "Form RE Addendum - Tavrolune Copyright");
    EXPECT_EQ(text("rea_title"), "");
    EXPECT_TRUE(shownBox(6));
    EXPECT_FALSE(shownBox(7));
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("rea_published_month"));
    screenshot("rea-title");
    set("rea_published_month", "");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter the Published Date Month.");
    set("rea_published_month", "9");
    set("rea_published_day", "31");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "September has only 30 days in it.");
    set("rea_published_day", "30");
    set("rea_published_year", "1963");
    type("rea_title", "On the Road");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReAAuthors);
    EXPECT_EQ(work.rea_published_month, 9);
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter the Author's name.");
    // One blank passes as a name, so the next message is already about the country.
    type("rea_author_name", " ");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter the Author's Country and/or Domicile.");
    type("rea_author_nationality_domicile", "Citizen of Great Britain");
    screenshot("rea-authors");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReA2);
    EXPECT_TRUE(control<QAbstractButton>("rea_manufacture(1)")->isChecked());
    // The country can be entered only once Yes is chosen; the page opens on No, which is button 1.
    EXPECT_FALSE(control<QWidget>("rea_manufacture_country")->isEnabled());
    click("rea_manufacture(0)");
    type("rea_manufacture_country", "United States");
    screenshot("rea-manufacture");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReA3);
    EXPECT_TRUE(work.rea_manufacture);
    EXPECT_EQ(work.rea_manufacture_country, "United States");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must select the type of Deposit.");
    // Button 1 is stored as code 2, the choice that requires a reason.
    click("rea_deposit(1)");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter the reason why a copy of this work cannot be deposited.");
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("rea_deposit_reason"));
    type("rea_deposit_reason", "Out of print");
    screenshot("rea-deposit");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReACertification);
    EXPECT_EQ(work.rea_deposit, 2);
    type("rea_daytime_phone", "212-987-4600");
    screenshot("rea-contact");
    click("cmdNext");
    EXPECT_EQ(work.rea_daytime_phone, "212-987-4600");
    expectArrivedAt(Page::frmPrint, Page::frmReACertification);
    if (page() == Page::frmPrint) {
        click("cmdBack"); // the print page returns to the contact page
        ASSERT_EQ(page(), Page::frmReACertification);
        EXPECT_EQ(text("rea_daytime_phone"), "212-987-4600");
    }

    // Back through: a Yes answered No empties both texts; code 1 keeps the old reason.
    click("cmdBack");
    // Choosing button 0 empties the reason on the page only. Back stores code 1 but leaves the
    // stored reason alone, as the checks after it show.
    click("rea_deposit(0)");
    EXPECT_EQ(text("rea_deposit_reason"), "");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReA2);
    EXPECT_EQ(work.rea_deposit, 1);
    EXPECT_EQ(work.rea_deposit_reason, "Out of print");
    click("rea_manufacture(1)");
    click("cmdBack");
    EXPECT_FALSE(work.rea_manufacture);
    // Unlike the deposit reason, the stored country is emptied when the answer goes back to No.
    EXPECT_EQ(work.rea_manufacture_country, "");
    click("cmdBack");
    // Back from the Addendum's first page goes to the page named in rea_entry_page when the work
    // type is REA.
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmChooseForm);
}

TEST_F(Renewal, TheAddendumAfterFormRe)
{
    work.work_type = RE;
    work.re_orig_reg = 1;
    work.title = "Lulu's Library";
    work.rea_entry_page = "frmChooseForm";
    open(Page::frmReA1);
    EXPECT_EQ(shown()->windowTitle(), "Form RE Addendum - Tavrolune Copyright");
    // With work type RE the title of the renewal is carried into the Addendum, and Back stores it
    // in rea_title although nothing was typed.
    EXPECT_EQ(text("rea_title"), "Lulu's Library");
    EXPECT_TRUE(shownBox(15));
    EXPECT_EQ(control<Picture>("nav10")->pictureName(), "line_10hl.gif");
    screenshot("rea-title-after-re");
    click("cmdBack"); // the certificate address page, whatever the entry page
    expectArrivedAt(Page::frmTx14, Page::frmReA1);
    EXPECT_EQ(work.rea_title, "Lulu's Library");
}

} // namespace
} // namespace tavro
