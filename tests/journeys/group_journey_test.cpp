// Journeys through the group registrations: Form VA's group of published
// photographs, Form GR/PPh/CON, Form GR/CP alone and attached, Form SE/Group and
// Form G/DN.

#include "core/forms.h"
#include "core/group_lists.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {


// The helpers work on the page now showing and on the fixture's one work record. An ASSERT inside
// them leaves only the helper: the test is marked failed but carries on with its next line.
struct Groups : test::Journey {
    // The text replaces whatever the box held, so a value can be corrected by setting it again.
    void set(const char *box, const QString &text)
    {
        auto *line = control<QLineEdit>(box);
        ASSERT_TRUE(line) << box;
        line->setText(text);
    }
    // The date is not checked here, so that a test can enter an impossible one, such as 29
    // February 2023, and see the page refuse it.
    void date(const char *month, const char *day, const char *year, int m, int d, int y)
    {
        set(month, QString::number(m));
        set(day, QString::number(d));
        set(year, QString::number(y));
    }
    // Refused with this message; the page stays and the focus is in that box.
    void refused(const std::string &message, const char *focus = nullptr)
    {
        // The helper presses Next itself, so each call is a step of the journey as well as a
        // check. The boxes must already hold the input to be refused.
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), message);
        // Calls that give no box, such as those for impossible dates, check the message alone.
        if (focus) {
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(focus)) << message;
        }
    }
    // The label is read before the boxes are filled, which proves that the page has moved on to
    // record n and knows the total.
    void photograph(int n)
    {
        EXPECT_EQ(control<QLabel>("lblRecordNumber")->text(),
                  QString("Photograph %1 of %2").arg(n).arg(work.number_of_photographs));
        set("photo_title", QString("Photo %1").arg(n));
        // The month stays within 1 to 12: n = 11 gives 12 and n = 12 gives 1. The day is n itself,
        // which exists in every month for the 18 photographs used here.
        date("photo_month", "photo_day", "photo_year", 1 + n % 12, n, 2001);
        set("photo_nation", "U.S.A.");
        set("photo_description", QString("Harbour %1").arg(n));
    }
    // Records are numbered from 1. Loading one puts it in the work's own photo fields, so after
    // this call they hold the last record and not what they held before.
    std::vector<std::string> photoTitles()
    {
        std::vector<std::string> titles;
        for (int n = 1; n <= photoList().count(work); ++n) {
            photoList().load(work, n);
            titles.push_back(work.photo_title);
        }
        return titles;
    }
};

TEST_F(Groups, FormVaGroupTitleKeepsTheFixedPreviousTitleExceptOnBack)
{
    work.work_type = VA;
    // A different title is planted first, so the fixed one in the box can only come from the page.
    work.prev_title = "Something else";
    open(Page::frmTitleGVa);
    EXPECT_EQ(text("prev_title"), "Group Registration/Photos");
    EXPECT_FALSE(control<QWidget>("prev_title")->isEnabled());
    EXPECT_EQ(shown()->windowTitle(), "Form VA - Tavrolune Copyright");
    screenshot("frmTitleGVa");
    type("title", "  1999 Regatta Photos ");
    // The digit before the refused letter stays, which is why the record holds 4 after Next.
    type("ser_number", "4x"); // the letter is refused
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");
    click("cmdNext"); // no checks on this page
    // The blanks around the title are stored as typed, not trimmed.
    EXPECT_EQ(work.title, "  1999 Regatta Photos ");
    EXPECT_EQ(work.ser_number, "4");
    EXPECT_EQ(work.prev_title, "Group Registration/Photos");
    EXPECT_EQ(work.title_page_name, "frmTitleGVa");
    ASSERT_EQ(page(), Page::frmGVaAuthorInfo);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTitleGVa);
    // The marker shows whether Back writes this field. Next stored the page's name in it, while
    // Back must leave it alone and only empty the previous title.
    work.title_page_name = "kept";
    click("cmdBack");
    EXPECT_EQ(work.prev_title, "");
    EXPECT_EQ(work.title_page_name, "kept");
}

// The refusals are taken in the order in which the page checks: birth year, nationality and
// domicile, then name. Later parts reuse the same open page, so each part has to undo the answers
// that would still be refused.
TEST_F(Groups, FormVaGroupAuthorChecksInOrderWithTheirMessages)
{
    work.work_type = VA;
    open(Page::frmGVaAuthorInfo);
    ASSERT_EQ(page(), Page::frmGVaAuthorInfo);
    EXPECT_EQ(text("author_nationality1"), "Country");
    EXPECT_EQ(text("author_domicile1"), "Country");
    EXPECT_FALSE(control<QWidget>("author1_employer")->isVisible());
    EXPECT_FALSE(control<QWidget>("pseudo1_name")->isVisible());
    screenshot("frmGVaAuthorInfo");

    // One row holds the text of four boxes, the message that must come first for them, and the box
    // that must then have the focus.
    struct Case {
        const char *birth, *citizen, *domicile, *name;
        std::string message;
        const char *focus;
    };
    // The years 1870 and 2026 pass and their neighbours 1869 and 2027 do not. "Country" counts as
    // no answer, but the last row's lower-case "country" gets past that check and reaches the
    // name, so the comparison heeds case. A name of one blank counts as empty.
    const Case cases[] = {
        {"2027", "Sweden", "Country", "A", "Birth Date Year must not be greater than the current year of 2026.",
         "birth_date1_year"},
        {"1869", "Sweden", "Country", "A", "Birth Date Year must not be less than the year 1870.", "birth_date1_year"},
        {"1870", "Country", "Country", "A", "Please enter either Author's Nationality or Author's Domicile.",
         "author_nationality1"},
        {"", "Sweden", "Norway", "A", "You may only enter either Author's Nationality OR Author's Domicile.",
         "author_nationality1"},
        {"", "  ", "", "A", "Please choose Author's Nationality OR Domicile.", "author_nationality1"},
        {"", "", "Country", "A", "Please enter either Author's Nationality or Author's Domicile.",
         "author_nationality1"},
        {"2026", "country", "", " ", "Please enter the Author's Name.", "author1_name"},
    };
    // All four boxes are set anew in every round, so no row depends on the one before. Each row is
    // refused, which keeps the page open for the next.
    for (const Case &c : cases) {
        set("birth_date1_year", c.birth);
        set("author_nationality1", c.citizen);
        set("author_domicile1", c.domicile);
        set("author1_name", c.name);
        refused(c.message, c.focus);
    }
    EXPECT_EQ(work.author1_name, ""); // nothing stored

    // Anonymous and pseudonymous.
    set("author1_name", "Anna Lindqvist");
    set("author_nationality1", "Country");
    set("author_domicile1", "Norway");
    click("pseudo1");
    EXPECT_TRUE(control<QWidget>("pseudo1_name")->isVisible());
    screenshot("frmGVaAuthorInfo-pseudonymous"); // a heading of two lines in the panel
    type("pseudo1_name", "Priam");
    // Anonymous hides and empties the pseudonym box but leaves the Pseudonymous tick, so Next
    // finds both ticked. Taking Anonymous off brings the box back empty, and the next refusal is
    // for the missing pseudonym.
    click("anonymous1");
    EXPECT_FALSE(control<QWidget>("pseudo1_name")->isVisible());
    EXPECT_EQ(text("pseudo1_name"), "");
    refused("You may not have both Anonymous and Pseudonymous checked.\r\nPlease uncheck one option.", "anonymous1");
    click("anonymous1");
    EXPECT_TRUE(control<QWidget>("pseudo1_name")->isVisible());
    refused("You must enter a Pseudonym if Pseudonymous Contribution is checked.", "pseudo1_name");
    // This takes the Pseudonymous tick off again; left on, it would still ask for a name.
    click("pseudo1");

    // Work made for hire: the years empty and grey, the employer asked for.
    click("for_hire1(0)");
    EXPECT_TRUE(control<QWidget>("author1_employer")->isVisible());
    EXPECT_FALSE(control<QWidget>("birth_date1_year")->isEnabled());
    EXPECT_EQ(text("birth_date1_year"), "");
    // Choosing work for hire also moves the focus to the employer box, ready for the answer it now
    // requires.
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("author1_employer"));
    screenshot("frmGVaAuthorInfo-for-hire");
    refused("You must enter an Employer/Organization Name if this is a 'Work Made for Hire'.", "author1_employer");
    type("author1_employer", "Harbour Press");
    click("cmdNext");
    EXPECT_EQ(work.author1_employer, "Harbour Press");
    EXPECT_TRUE(work.for_hire1);
    // No click in this test sets this mark; it must be true all the same once the page is left.
    EXPECT_TRUE(work.va_author1_nature_photo);
    // The unanswered nationality is stored as the word the box shows, not as an empty string.
    EXPECT_EQ(work.author_nationality1, "Country");
    EXPECT_EQ(work.author_domicile1, "Norway");
    EXPECT_EQ(page(), Page::frmGVaPublication);

    // Coming back shows the stored answers without the reaction's emptying.
    work.birth_date1_year = "1950";
    // The year was put straight into the record. If showing the page ran the same reaction as a
    // click on for_hire1(0), the year would be emptied; 1950 in a disabled box shows that it does
    // not.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGVaAuthorInfo);
    EXPECT_EQ(text("birth_date1_year"), "1950");
    EXPECT_FALSE(control<QWidget>("birth_date1_year")->isEnabled());
    EXPECT_EQ(text("author1_employer"), "Harbour Press");
    EXPECT_EQ(text("author_nationality1"), "Country");
    EXPECT_EQ(text("author_domicile1"), "Norway");
    click("for_hire1(1)");
    // Back stores the page's answers too, so the changed choice reaches the record without Next.
    click("cmdBack");
    EXPECT_FALSE(work.for_hire1);
    EXPECT_EQ(work.author1_employer, ""); // hidden, so withdrawn
}

// The three ways of giving the dates share one page. The test moves through them in turn and
// checks that storing one way drops the dates of the others.
TEST_F(Groups, FormVaGroupPublicationKeepsOnlyTheChosenWaysDates)
{
    work.work_type = VA;
    work.va_group_photo = true;
    open(Page::frmGVaPublication);
    ASSERT_EQ(page(), Page::frmGVaPublication);
    EXPECT_EQ(text("year_completed"), "2026");
    refused("You must choose how the photographs were published.", "gva_published_on(0)");
    click("gva_published_on(0)");
    screenshot("frmGVaPublication");
    refused("You must enter a Published Date Month.", "published_month");
    // 2023 is not a leap year, so 29 February is refused; with 2024 the same day exists.
    date("published_month", "published_day", "published_year", 2, 29, 2023);
    refused("February has only 28 days in it for the year 2023.");
    set("published_year", "2024");
    set("published_nation", "U.S.A.");
    // A complete single date, 29 February 2024, is left in its boxes before the way changes. The
    // month of 0 found later therefore means that the date was dropped, not that it was never
    // entered.
    click("gva_published_on(1)");
    refused("You must enter the first date of publication.", "gva_date_range1");
    type("gva_date_range1", "January 4");
    refused("You must enter the last date of publication.", "gva_date_range2");
    type("gva_date_range2", "June 30");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmAuthorNum); // the count page comes next
    click("cmdBack");
    EXPECT_TRUE(work.published);
    // The buttons count from 0 and the stored way from 1, so gva_published_on(1) is stored as 2.
    EXPECT_EQ(work.gva_published_on, 2);
    EXPECT_EQ(work.gva_date_range1, "January 4");
    EXPECT_EQ(work.published_month, 0); // the single date is not that way's
    // The nation is not tied to the single date and outlives the change of way.
    EXPECT_EQ(work.published_nation, "U.S.A.");
    click("gva_published_on(2)");
    refused("You must enter the dates of publication.", "gva_date_range_all");
    // Back does not insist on the dates that Next has just refused. It still stores the third way,
    // which empties the range typed for the second.
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmGVaAuthorInfo);
    EXPECT_EQ(work.gva_date_range1, "");
}

// The page is one window shown again for each record, with cur_photo_num saying which. Next stores
// the boxes and moves up, Back stores them and moves down, and the list in the work holds the
// results.
TEST_F(Groups, FormVaEighteenPhotographsForwardAndBack)
{
    work.work_type = VA;
    work.va_group_photo = true;
    work.number_of_photographs = 18;
    open(Page::frmGrPphInfo); // as the certificate address page's Next opens it
    ASSERT_EQ(page(), Page::frmGrPphInfo);
    EXPECT_EQ(shown()->windowTitle(), "Form VA - Tavrolune Copyright");
    screenshot("frmGrPphInfo-va");
    refused("You must enter the Title of the Photograph.", "photo_title");
    set("photo_title", "Photo 1");
    refused("You must enter a Published Date Month.", "photo_month");
    for (int n = 1; n <= 18; ++n) {
        // The number is checked before filling, since a page that had not advanced would write
        // over the record before.
        ASSERT_EQ(work.cur_photo_num, n);
        photograph(n);
        click("cmdNext");
    }
    EXPECT_EQ(page(), Page::frmPrint); // the print page comes last
    click("cmdBack");
    EXPECT_EQ(photoList().count(work), 18);
    std::vector<std::string> expected;
    for (int n = 1; n <= 18; ++n)
        expected.push_back("Photo " + std::to_string(n));
    // Reading the titles leaves record 18 in the work's photo fields, which is also the record the
    // page shows at this point.
    EXPECT_EQ(photoTitles(), expected);

    // Back steps through the stored photographs; a change sticks to its record.
    click("cmdBack");
    EXPECT_EQ(text("photo_title"), "Photo 17");
    set("photo_title", "Seventeen");
    // Going back from 17 to 16 must store the changed title first; Next then reads it from the
    // list.
    click("cmdBack");
    EXPECT_EQ(text("photo_title"), "Photo 16");
    click("cmdNext");
    EXPECT_EQ(text("photo_title"), "Seventeen");
    // Photograph 3 was given month 1 + 3 % 12 = 4 and day 3, so these values show that the record
    // kept its own date through the steps back and forth.
    photoList().load(work, 3);
    EXPECT_EQ(work.photo_month, 4);
    EXPECT_EQ(work.photo_day, 3);

    // The list's two marks are refused in its boxes.
    type("photo_description", QString::fromUtf8("\u017e"));
    EXPECT_EQ(desktop.lastMessage(), kListMarkRefused);
}

TEST_F(Groups, AReturnWithoutANumberShowsTheLastPhotograph)
{
    work.work_type = VA;
    work.va_group_photo = true;
    work.number_of_photographs = 2;
    // The list is filled without the page: store takes the title now in the work and files it
    // under number n.
    for (int n = 1; n <= 2; ++n) {
        work.photo_title = "P" + std::to_string(n);
        photoList().store(work, n);
    }
    work.cur_photo_num = 0; // the counters are not saved with the work
    // The mark says that the page is reached by going back. With no current number the page then
    // has to pick the last record, here 2, and it clears the mark so that it serves for one
    // opening only.
    work.photo_back = true;
    open(Page::frmGrPphInfo);
    EXPECT_EQ(text("photo_title"), "P2");
    EXPECT_FALSE(work.photo_back);
}

TEST_F(Groups, FormGrPphConFromItsNamesThroughEighteenPhotographs)
{
    work.work_type = GRPPHCON;
    work.grpph_entry_page = "frmChooseForm";
    open(Page::frmGrPph1);
    ASSERT_EQ(page(), Page::frmGrPph1);
    EXPECT_EQ(shown()->windowTitle(), "Form GR/PPH/CON - Tavrolune Copyright");
    screenshot("frmGrPph1");
    refused("Please enter the Author's Name.", "grpph_author_name");
    type("grpph_author_name", "Anna Lindqvist");
    refused("Please enter the Claimant's Name.", "grpph_claimant_name");
    type("grpph_claimant_name", "Harbour Press");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGroupPhoto);
    EXPECT_EQ(text("number_of_photographs"), "1");
    screenshot("frmGroupPhoto");
    set("number_of_photographs", "");
    // An empty count and a count of 0 are refused with different messages.
    refused("You must enter at least 1 Photograph.", "number_of_photographs");
    set("number_of_photographs", "0");
    refused("There must be at least 1 Photograph.", "number_of_photographs");
    set("number_of_photographs", "0018");
    // Leading zeros are dropped, so 0018 becomes 18.
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGrPphInfo);
    EXPECT_EQ(work.number_of_photographs, 18);
    screenshot("frmGrPphInfo");
    for (int n = 1; n <= 18; ++n) {
        photograph(n);
        click("cmdNext");
    }
    EXPECT_EQ(page(), Page::frmTx14); // the certificate address comes next
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmGrPphInfo);
    // The count is read after Back, so returning to the page must neither add nor lose a record.
    EXPECT_EQ(photoList().count(work), 18);

    // Back from the first photograph returns to the count.
    for (int n = 18; n > 1; --n)
        click("cmdBack");
    // Seventeen clicks lead from photograph 18 to photograph 1. Only the next one leaves the list
    // for the count page.
    EXPECT_EQ(text("photo_title"), "Photo 1");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGroupPhoto);
    EXPECT_EQ(text("number_of_photographs"), "18");
}

// Three pages with a count box must behave alike: an emptied box never replaces the stored count
// on Save or Back, while a number in it is stored.
TEST_F(Groups, EmptyCountsKeepTheStoredCountOnBackAndSave)
{
    struct Case {
        Page page;
        WorkType workType;
        const char *box;
        // The pointer to member lets one loop set and read a different count of the record for
        // each page.
        std::int16_t WorkRecord::*count;
    };
    const Case cases[] = {
        {Page::frmGroupPhoto, GRPPHCON, "number_of_photographs", &WorkRecord::number_of_photographs},
        {Page::frmGrCp1, GRCP, "number_of_periodicals", &WorkRecord::number_of_periodicals},
        {Page::frmTitleSeGroup, SEG, "seg_num", &WorkRecord::seg_num},
    };
    for (const Case &c : cases) {
        work.work_type = c.workType;
        // 7 is none of the values typed below, so finding it after Save means the stored count was
        // kept.
        work.*c.count = 7;
        open(c.page);
        ASSERT_EQ(page(), c.page);
        set(c.box, "");
        desktop.files = {std::string(folder / "savedwork/count.tvc")};
        click("cmdSave");
        EXPECT_EQ(work.*c.count, 7) << c.box;
        EXPECT_TRUE(std::filesystem::exists(folder / "savedwork/count.tvc")) << c.box;
        set(c.box, "9");
        menu("mnuSaveAs");
        EXPECT_EQ(work.*c.count, 9) << c.box;
        set(c.box, "");
        click("cmdBack");
        // The count to keep is now the 9 stored by Save As, no longer the 7 from the start.
        EXPECT_EQ(work.*c.count, 9) << c.box;
        // The cases share one program, so the file name and the windows of this round must be gone
        // before the next page opens.
        program.file.fileName.clear();
        for (Window *w : wizard.windows())
            w->leave();
        settle();
    }
}

TEST_F(Groups, TheCountsPrinterIconRemindsOnlyOfARisenCount)
{
    work.work_type = SEG;
    work.print_reached = true;
    work.seg_num = 5;
    open(Page::frmTitleSeGroup);
    set("seg_num", "6");
    // The count rises from 5 to 6, so there are issues still to be entered and the reminder is
    // set.
    click("printimg");
    EXPECT_TRUE(work.remind_serials);
    open(Page::frmTitleSeGroup);
    set("seg_num", "4");
    // 4 is below both earlier counts, so the reminder set a moment ago must be taken back.
    click("printimg");
    EXPECT_FALSE(work.remind_serials);
}

// The contributions page also serves as an attachment to another form. The window then bears the
// title of Form TX, the last record leads to the print page, and Back from the first leads to
// frmTx14.
TEST_F(Groups, FormGrCpAttachedToFormTx)
{
    work.work_type = TX;
    work.grcp_attached = true;
    work.number_of_periodicals = 3;
    open(Page::frmGrCpInfo);
    ASSERT_EQ(page(), Page::frmGrCpInfo);
    EXPECT_EQ(shown()->windowTitle(), "Form TX - Tavrolune Copyright");
    screenshot("frmGrCpInfo-tx");
    refused("You must enter the Title of the Contribution.", "grcp_contribution_title");
    for (int n = 1; n <= 3; ++n) {
        set("grcp_contribution_title", QString("Tides %1").arg(n));
        if (n == 1)
            refused("You must enter the Title of the Periodical.", "grcp_periodical_title");
        set("grcp_periodical_title", "Sea Weekly");
        // April has 30 days, so each record first gets an impossible date, which is corrected
        // before the final Next. Only the first record checks the refusal; the others just repeat
        // the entry.
        date("grcp_publication_date_mo", "grcp_publication_date_day", "grcp_publication_date_year", 4, 31, 1999);
        if (n == 1)
            refused("April has only 30 days in it.");
        set("grcp_publication_date_day", "30");
        set("grcp_pages", QString("p. %1").arg(n));
        click("cmdNext");
    }
    EXPECT_EQ(page(), Page::frmPrint);
    click("cmdBack");
    ASSERT_EQ(contributionList().count(work), 3);
    // The middle record is read, so a list that kept only its first or last entry would fail.
    contributionList().load(work, 2);
    EXPECT_EQ(work.grcp_contribution_title, "Tides 2");
    EXPECT_EQ(work.grcp_pages, "p. 2");
    EXPECT_EQ(work.grcp_publication_date_day, 30);
    // The page stands at contribution 3, so two clicks reach the first and a third leaves the
    // list.
    click("cmdBack");
    click("cmdBack");
    EXPECT_EQ(text("grcp_contribution_title"), "Tides 1");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmTx14);
}

TEST_F(Groups, FormGrCpAloneFromItsFirstPage)
{
    work.work_type = GRCP;
    // The page to return to is kept by name; the last Back of this test goes there.
    work.grcp_entry_page = "frmChooseForm";
    open(Page::frmGrCp1);
    ASSERT_EQ(page(), Page::frmGrCp1);
    screenshot("frmGrCp1");
    // The refusals follow the order of the checks: accompanying form, author, claimant, then
    // count. Each answer uncovers the next.
    refused("Please choose the form that this Form GR/CP accompanies.", "grcp_type(0)");
    click("grcp_type(2)");
    refused("Please enter the Author's Name.", "grcp_author_name");
    type("grcp_author_name", "Anna");
    refused("Please enter the Claimant's Name.", "grcp_claimant_name");
    type("grcp_claimant_name", "Anna");
    set("number_of_periodicals", "0");
    refused("There must be at least 1 Contribution.", "number_of_periodicals");
    set("number_of_periodicals", "1");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGrCpInfo);
    // The stored type is one more than the button's index: grcp_type(2) gives 3.
    EXPECT_EQ(work.grcp_type, 3);
    EXPECT_EQ(work.cur_contribution_num, 1);
    // The contribution is still empty, yet Back leaves the page without asking for its title.
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmGrCp1);
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmChooseForm);
}

// The journey crosses three pages that share one record: the count on the first sets how many
// issues the second asks for, and Back from the third must return to the last issue.
TEST_F(Groups, FormSeGroupWithFifteenIssues)
{
    work.work_type = SEG;
    open(Page::frmTitleSeGroup);
    ASSERT_EQ(page(), Page::frmTitleSeGroup);
    EXPECT_EQ(shown()->windowTitle(), "Form SE/GROUP - Tavrolune Copyright");
    screenshot("frmTitleSeGroup");
    type("title", "Harbour Quarterly");
    click("identical_prev_reg");
    set("seg_num", "");
    refused("You must enter at least 1 Issue.", "seg_num");
    set("seg_num", "15");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmSeGroupInfo);
    screenshot("frmSeGroupInfo");
    // The month is the first thing asked for although volume and number are empty too, so neither
    // of those is required before it.
    refused("You must enter a Published Date Month.", "seg_pub_month");
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(control<QLabel>("lblRecordNumber")->text(), QString("Issue %1 of 15").arg(n));
        set("seg_volume", "9");
        set("seg_number", QString::number(n));
        // The month runs from 1 to 12 and round again; issue 15 gets 1 + 15 % 12 = 4, the value
        // read back below.
        date("seg_pub_month", "seg_pub_day", "seg_pub_year", 1 + n % 12, 1, 2004);
        click("cmdNext");
    }
    ASSERT_EQ(page(), Page::frmSeGroup1);
    ASSERT_EQ(serialList().count(work), 15);
    serialList().load(work, 15);
    EXPECT_EQ(work.seg_number, "15");
    EXPECT_EQ(work.seg_pub_month, 4);
    screenshot("frmSeGroup1");

    EXPECT_EQ(text("author_nationality1"), "Country");
    refused("Please enter the Author's Name and Address.", "seg_author_address");
    type("seg_author_address", "Harbour Press\n400 Main Street");
    // The word "Country" standing in both boxes does not count as an answer; changing one of them
    // is enough.
    refused("Please enter either Author's Nationality or Author's Domicile.", "author_nationality1");
    set("author_nationality1", "U.S.A.");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx11);
    click("cmdBack");
    // The line break typed as a single newline is stored as carriage return and newline, so
    // comparisons with the record must use the longer form.
    EXPECT_EQ(work.seg_author_address, "Harbour Press\r\n400 Main Street");
    // Boxes left untouched are stored with their "Country" text.
    EXPECT_EQ(work.author_domicile1, "Country");
    EXPECT_EQ(work.published_nation, "Country");

    click("cmdBack");
    ASSERT_EQ(page(), Page::frmSeGroupInfo);
    EXPECT_EQ(text("seg_number"), "15");
    EXPECT_TRUE(work.identical_prev_reg);
}

// Each page is first refused for every answer it lacks and then completed, so the order of its
// checks is fixed by the order of the lines here.
TEST_F(Groups, FormGdnFromItsTitleToItsIssueDates)
{
    work.work_type = GDN;
    work.gdn_entry_page = "frmChooseForm";
    open(Page::frmTitleGdn);
    ASSERT_EQ(page(), Page::frmTitleGdn);
    EXPECT_EQ(shown()->windowTitle(), "Form G/DN - Tavrolune Copyright");
    screenshot("frmTitleGdn");
    refused("Please choose Newspaper or Newsletter.", "gdn_type(0)");
    click("gdn_type(0)");
    refused("You must enter at least 1 Issue.", "gdn_number_issues");
    set("gdn_number_issues", "0");
    refused("There must be at least 1 Issue.", "gdn_number_issues");
    set("gdn_number_issues", "26");
    type("title", "Harbour Daily").type("gdn_city", "San Diego").type("gdn_state", "CA");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGdnAuthorInfo);
    EXPECT_EQ(work.gdn_type, 1);
    EXPECT_EQ(work.gdn_number_issues, 26);
    screenshot("frmGdnAuthorInfo");
    refused("Please enter the Author's Name and Address.", "gdn_author_address");
    type("gdn_author_address", "Harbour Press");
    refused("You must check at least one description.");
    // Ticking Other satisfies the demand for one description but brings a demand of its own, for
    // the text that goes with it.
    click("gdn_author_other");
    refused("You must describe the Other contribution.", "gdn_author_other_desc");
    type("gdn_author_other_desc", "Photographs");
    click("gdn_author_text");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGdn2);
    EXPECT_TRUE(work.gdn_author_other);
    EXPECT_EQ(work.gdn_author_other_desc, "Photographs");
    screenshot("frmGdn2");
    refused("You must enter a First Issue Date Month.", "gdn_first_month");
    date("gdn_first_month", "gdn_first_day", "gdn_first_year", 3, 1, 2026);
    refused("You must enter a Last Issue Date Month.", "gdn_last_month");
    // The last date lies after the first and both days exist, so only the year 2027 can be at
    // fault; setting the year alone is enough to pass.
    date("gdn_last_month", "gdn_last_day", "gdn_last_year", 3, 31, 2027);
    refused("Last Issue Date Year must not be greater than the current year of 2026.", "gdn_last_year");
    set("gdn_last_year", "2026");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx11);
    click("cmdBack");
    EXPECT_EQ(work.gdn_last_day, 31);

    // Unticking Other withdraws its description.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGdnAuthorInfo);
    click("gdn_author_other");
    // Other is the only tick removed, and Back is enough to store that.
    click("cmdBack");
    EXPECT_FALSE(work.gdn_author_other);
    EXPECT_EQ(work.gdn_author_other_desc, "");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmChooseForm);
}

} // namespace
} // namespace tavro
