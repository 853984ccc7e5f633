// The group registrations filled from the form chooser through every page and
// printed: Form VA's group of photographs and Form GR/PPh/CON with eighteen
// photographs across sheets, Form GR/CP attached to Form TX, Form SE/Group with
// fifteen issues, and Form G/DN. Each answer must stand in its field, and each
// list entry on the sheet and row that belong to it.

#include "core/forms.h"
#include "printed_sheets.h"

namespace tavro {

using enum WorkType;

namespace {

// Fills group registrations whose lists are longer than one sheet, then checks which sheet and row
// each entry landed on. Entries carry their own number in their text and dates, so a shifted,
// repeated or dropped one shows up as a wrong value. The helpers enter the eighteen photographs
// and compare their rows for both tests that use them. The tests depend on page order, as the list
// pages come before the certificate address in some forms and after it in others.
struct PrintedGroups : test::PrintedJourney {
    void date(const char *month, const char *day, const char *year, int m, int d, int y)
    {
        set(month, QString::number(m));
        set(day, QString::number(d));
        set(year, QString::number(y));
    }
    // Photographs 1 to 18, each on its own visit to the photograph page.
    void photographs(Page after)
    {
        // An entry that is refused leaves the page where it is or leads elsewhere, so the page is
        // tested before each photograph and a failure gives its number and the last message.
        for (int n = 1; n <= 18; ++n) {
            ASSERT_EQ(page(), Page::frmGrPphInfo) << n << ": " << desktop.lastMessage();
            set("photo_title", QString("Photo %1").arg(n));
            // The month is 1 + n % 12, which stays within 1 to 12: photograph 11 gives 12,
            // photograph 12 gives 1 and photograph 18 gives 7. The day is n itself, at most 18, so
            // every date is valid.
            date("photo_month", "photo_day", "photo_year", 1 + n % 12, n, 2001);
            set("photo_nation", "U.S.A.");
            set("photo_description", QString("Harbour %1").arg(n));
            click("cmdNext");
        }
        // The page after the last photograph differs by form: the print page for Form VA, the
        // certificate address for GR/PPh/CON.
        ASSERT_EQ(page(), after) << desktop.lastMessage();
    }
    // The photograph rows of a sheet hold photographs first to last; the blank
    // numbers its rows 1 to 15, 17 and 18.
    void expectPhotoRows(const test::PrintedSheet &s, int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            const int i = n - first + 1;
            // Positions up to 15 keep their number and later ones skip 16. Photograph 16 on the
            // first sheet has i = 16 and so sits in row 17; photograph 18 on the second has i = 1
            // and sits in row 1.
            const std::string k = std::to_string(i <= 15 ? i : i + 1), p = std::to_string(n);
            EXPECT_EQ(s["title" + k], "Photo " + p) << "row " << k;
            // Dates print without leading zeros, so photograph 1 reads 2/1/2001.
            EXPECT_EQ(s["date" + k], std::to_string(1 + n % 12) + "/" + p + "/2001") << "row " << k;
            EXPECT_EQ(s["nation" + k], "U.S.A.") << "row " << k;
            EXPECT_EQ(s["description" + k], "Harbour " + p) << "row " << k;
            // The number field holds the photograph's place in the whole group, not its row: row 1
            // of the second sheet reads 18.
            EXPECT_EQ(s["number" + k], p) << "row " << k;
        }
        const int rows = last - first + 1;
        // A full sheet has rows = 17 and skips this loop. With one photograph it runs from 2 to
        // 17, covering rows 2 to 15, 17 and 18.
        for (int i = rows + 1; i <= 17; ++i) {
            const std::string k = std::to_string(i <= 15 ? i : i + 1);
            EXPECT_EQ(s["title" + k], "") << "row " << k << " should be empty";
        }
    }
    static bool ticked(const test::PrintedSheet &s, const std::string &box)
    {
        // The value of a ticked box varies from form to form, so anything but empty or "Off"
        // counts. The last test keeps the reply for a field the sheet lacks, which contains "<no
        // field", from passing as a tick.
        return s[box] != "" && s[box] != "Off" && s[box].find("<no field") == std::string::npos;
    }
};

TEST_F(PrintedGroups, FormVaGroupOfEighteenPhotographs)
{
    fromChooser(VA);
    ASSERT_EQ(page(), Page::frmGrCpQ);
    // The question about contributions to periodicals is passed without an answer, which leads on
    // to the one about photographs.
    next(Page::frmVaGroupPhoto);
    for (const char *q : {"v_group_photo(0)", "v_same_author(0)", "v_same_claimant(0)", "v_published_twelve(0)"})
        click(q);
    set("number_of_photographs", "18");
    next(Page::frmTitleGVa);
    type("title", "Harbour Year");
    next(Page::frmGVaAuthorInfo);
    set("author1_name", "Anna Lindqvist");
    set("birth_date1_year", "1960");
    // Button 1 is the No answer, found again on the sheet as the ticked "2a no".
    click("for_hire1(1)");
    set("author_nationality1", "Sweden");
    set("author_domicile1", "");
    next(Page::frmGVaPublication);
    set("year_completed", "2001");
    // This choice gives a range of dates in place of a single one, which is why pubrange is filled
    // below and "year 3b" stays empty.
    click("gva_published_on(1)");
    set("gva_date_range1", "January 4, 2001");
    set("gva_date_range2", "December 30, 2001");
    set("published_nation", "U.S.A.");
    click("cmdNext");
    // On through the claimant and the closing pages to the certificate address.
    for (int guard = 0; guard < 12 && page() != Page::frmTx14; ++guard) {
        // The page is remembered so that the step can be proved to have moved. The limit of 12
        // rounds ends the walk if the pages should go in a circle.
        const Page at = page();
        switch (at) {
        case Page::frmTx9:
            set("claimant_name", "Harbour Press");
            set("claimant_addr_street1", "1 Pier Road");
            set("claimant_addr_city", "Austin");
            set("claimant_addr_state", "TX");
            set("claimant_addr_zip", "78701");
            break;
        case Page::frmTx11: set("deposit_name", "Harbour Deposit"); break;
        case Page::frmTx12: set("corr_name", "Ann Lee"); break;
        case Page::frmTx13:
            click("cert(0)");
            set("app_name", "Anna Lindqvist");
            break;
        // Pages without a case are passed with whatever they already hold.
        default: break;
        }
        click("cmdNext");
        // A page that refuses to go on stops the test here, with its name and the last message.
        ASSERT_NE(page(), at) << pageName(at) << ": " << desktop.lastMessage();
    }
    // For Form VA the photographs come after the certificate address, so this step ends on the
    // photograph page and not the print page.
    certificateAddress(Page::frmGrPphInfo);
    photographs(Page::frmPrint);
    screenshot("printed-va-group");
    // Eighteen photographs at seventeen to a sheet need two GR/PPh/CON sheets besides Form VA.
    ASSERT_EQ(buttons(), 3) << "Form VA and two GR/PPh/CON sheets";

    const test::PrintedSheet va = print(1);
    EXPECT_EQ(va["title"], "Harbour Year");
    EXPECT_EQ(va["name of author 2a"], "Anna Lindqvist");
    EXPECT_EQ(va["year born 2a"], "1960");
    EXPECT_EQ(va["citizen 2a"], "Sweden");
    EXPECT_EQ(va["domiciled 2a"], "");
    EXPECT_TRUE(ticked(va, "Photo")) << "a group of photographs is photography";
    EXPECT_TRUE(ticked(va, "2a no"));
    EXPECT_EQ(va["creation 3a"], "2001");
    // The two range boxes are printed as one value, joined by a spaced hyphen.
    EXPECT_EQ(va["pubrange"], "January 4, 2001 - December 30, 2001");
    EXPECT_EQ(va["year 3b"], "");
    EXPECT_EQ(va["nation 3b"], "U.S.A.");
    EXPECT_TRUE(va.nowhere("Photo 1")) << "the photographs go on GR/PPh/CON";

    const test::PrintedSheet first = print(2), second = print(3);
    // The shared heading must be repeated on both sheets. The loop goes through pointers, so
    // neither sheet is copied.
    for (const test::PrintedSheet *s : {&first, &second}) {
        EXPECT_EQ((*s)["author"], "Anna Lindqvist");
        EXPECT_EQ((*s)["claimant"], "Harbour Press");
        EXPECT_EQ((*s)["mailing name"], "Mail To Lee");
    }
    expectPhotoRows(first, 1, 17);
    expectPhotoRows(second, 18, 18);
}

TEST_F(PrintedGroups, FormGrPphConWithEighteenPhotographs)
{
    fromChooser(GRPPHCON);
    ASSERT_EQ(page(), Page::frmGrPph1);
    type("grpph_author_name", "Anna Lindqvist");
    type("grpph_claimant_name", "Harbour Press");
    next(Page::frmGroupPhoto);
    set("number_of_photographs", "18");
    next(Page::frmGrPphInfo);
    // Here the photographs come first and the certificate address last, the reverse of the Form VA
    // test.
    photographs(Page::frmTx14);
    certificateAddress(Page::frmPrint);
    // The photographs are the whole registration here, so the two sheets start at button 1, with
    // no main form before them.
    ASSERT_EQ(buttons(), 2);

    const test::PrintedSheet first = print(1), second = print(2);
    for (const test::PrintedSheet *s : {&first, &second}) {
        EXPECT_EQ((*s)["author"], "Anna Lindqvist");
        EXPECT_EQ((*s)["claimant"], "Harbour Press");
        EXPECT_EQ((*s)["street"], "9 Quay Road");
    }
    expectPhotoRows(first, 1, 17);
    expectPhotoRows(second, 18, 18);
    EXPECT_TRUE(second.shows("Photo 18"));
}

TEST_F(PrintedGroups, FormGrCpWithTwentyContributionsAttachedToFormTx)
{
    fromChooser(TX);
    ASSERT_EQ(page(), Page::frmGrCpQ);
    // The first button of each question is chosen; together with the count of 20 these answers
    // lead to the contribution pages.
    for (const char *q : {"grcp_registering(0)", "grcp_same_author(0)", "grcp_same_claimant(0)",
                          "grcp_published_twelve(0)"})
        click(q);
    set("number_of_periodicals", "20");
    set("grcp_year_completed", "1999");
    next(Page::Form3); // the contributions stand for the title and publication pages
    click("cmdNext");
    // The walk fills a page only when it turns up, so it doesn't fix the order in which the
    // author, claimant and certification pages appear.
    for (int guard = 0; guard < 16 && page() != Page::frmTx14; ++guard) {
        const Page at = page();
        switch (at) {
        case Page::frmAuthorNum: set("txtNumAuthors", "1"); break;
        case Page::frmAuthorInfo:
            set("author_name", "Ann Lee");
            set("author_domicile", "");
            set("author_nationality", "Canada");
            set("author_nature", "Entire text");
            break;
        case Page::frmTx9:
            set("claimant_name", "Lee Press");
            set("claimant_addr_street1", "1 Pier Road");
            set("claimant_addr_city", "Austin");
            set("claimant_addr_state", "TX");
            set("claimant_addr_zip", "78701");
            break;
        case Page::frmTx13:
            click("cert(0)");
            set("app_name", "Ann Lee");
            break;
        default: break;
        }
        click("cmdNext");
        // A step that leaves the page unchanged is a refusal and ends the test at once.
        ASSERT_NE(page(), at) << pageName(at) << ": " << desktop.lastMessage();
    }
    certificateAddress(Page::frmGrCpInfo);
    for (int n = 1; n <= 20; ++n) {
        ASSERT_EQ(page(), Page::frmGrCpInfo) << n << ": " << desktop.lastMessage();
        set("grcp_contribution_title", QString("Tides %1").arg(n));
        set("grcp_periodical_title", "Sea Weekly");
        set("grcp_volume", QString::number(n));
        set("grcp_pages", QString("p. %1").arg(n));
        set("grcp_country", "Canada");
        // The day, volume and page number all equal n, so each of the twenty rows can be told
        // apart by any of these.
        date("grcp_publication_date_mo", "grcp_publication_date_day", "grcp_publication_date_year", 4, n, 1999);
        click("cmdNext");
    }
    ASSERT_EQ(page(), Page::frmPrint) << desktop.lastMessage();
    screenshot("printed-tx-grcp");
    // A GR/CP sheet takes nineteen contributions, so the twentieth needs a second one.
    ASSERT_EQ(buttons(), 3) << "Form TX and two GR/CP sheets";

    const test::PrintedSheet tx = print(1);
    // Form TX carries a pointer to the attachment in place of a title, and none of the
    // contributions themselves.
    EXPECT_EQ(tx["title"], "See Form GR/CP, attached.");
    EXPECT_TRUE(tx.nowhere("Tides 1"));

    const test::PrintedSheet first = print(2), second = print(3);
    for (const test::PrintedSheet *s : {&first, &second}) {
        // Both attached sheets must name Form TX as the form they belong to.
        EXPECT_TRUE(ticked(*s, "ck_tx"));
        EXPECT_EQ((*s)["author_name"], "Ann Lee");
        EXPECT_EQ((*s)["claimant_name"], "Lee Press");
    }
    auto expectRows = [](const test::PrintedSheet &s, int first, int last) {
        for (int n = first; n <= last; ++n) {
            const int i = n - first + 1;
            // The first row's fields have no number after their name and later rows have theirs:
            // row 1 is "pages", row 2 "pages2". The "no " field is the exception and is numbered
            // from 1.
            const std::string k = i == 1 ? "" : std::to_string(i), p = std::to_string(n);
            EXPECT_EQ(s["no " + std::to_string(i)], p);
            EXPECT_EQ(s["title of contribution" + k], "Tides " + p) << "row " << i;
            EXPECT_EQ(s["title of periodical" + k], "Sea Weekly") << "row " << i;
            EXPECT_EQ(s["volume" + k], p) << "row " << i;
            EXPECT_EQ(s["pages" + k], "p. " + p) << "row " << i;
            EXPECT_EQ(s["date of pub" + k], "4/" + p + "/1999") << "row " << i;
            EXPECT_EQ(s["nation of pub" + k], "Canada") << "row " << i;
        }
    };
    expectRows(first, 1, 19);
    // Contribution 20 is in row 1 of the second sheet, where "no 1" reads 20.
    expectRows(second, 20, 20);
    // The row after the last contribution must be empty, so nothing from the first sheet is
    // carried over.
    EXPECT_EQ(second["title of contribution2"], "");
}

TEST_F(PrintedGroups, FormSeGroupWithFifteenIssues)
{
    fromChooser(SEG);
    ASSERT_EQ(page(), Page::frmTitleSeGroup);
    type("title", "Harbour Quarterly").type("issn", "1234-5678");
    click("identical_prev_reg");
    set("seg_num", "15");
    next(Page::frmSeGroupInfo);
    for (int n = 1; n <= 15; ++n) {
        set("seg_volume", "9");
        set("seg_number", QString::number(n));
        set("seg_issue_date", QString("Issue %1").arg(n));
        // Months repeat after twelve issues: issues 3 and 15 both fall in April. The number and
        // the issue date still tell them apart.
        date("seg_pub_month", "seg_pub_day", "seg_pub_year", 1 + n % 12, 1, 2004);
        click("cmdNext");
    }
    // The page is tested once, after all fifteen issues; an issue refused on the way would leave
    // the walk short of frmSeGroup1.
    ASSERT_EQ(page(), Page::frmSeGroup1) << desktop.lastMessage();
    type("seg_author_address", "Harbour Press\n400 Main Street");
    set("author_nationality1", "U.S.A.");
    next(Page::frmTx11);
    depositAndCorrespondence(Page::frmCertification1);
    set("app_name", "Ann Lee");
    next(Page::frmTx14);
    certificateAddress(Page::frmPrint);
    screenshot("printed-seg");
    ASSERT_EQ(buttons(), 2);

    const test::PrintedSheet first = print(1), second = print(2);
    // Everything outside the issue list is printed on both sheets, so each must stand complete by
    // itself.
    for (const test::PrintedSheet *s : {&first, &second}) {
        EXPECT_EQ((*s)["Title"], "Harbour Quarterly");
        EXPECT_EQ((*s)["ISSN"], "1234-5678");
        EXPECT_TRUE(ticked(*s, "no previous"));
        EXPECT_EQ((*s)["name/address"], "Harbour Press\n400 Main Street");
        EXPECT_EQ((*s)["citizenship"], "U.S.A.");
        EXPECT_EQ((*s)["domicile"], "") << "the country placeholder prints empty";
        EXPECT_EQ((*s)["nation of publication"], "");
        EXPECT_EQ((*s)["typed/printed name"], "Ann Lee");
        EXPECT_EQ((*s)["contact"], "Ann Lee");
        // The address is one line made of street, city, state and zip; Form G/DN below has only
        // the street in its "cont_addr".
        EXPECT_EQ((*s)["address"], "400 Main Street, Austin, TX 78701");
        EXPECT_EQ((*s)["email address"], "ann@example.com");
        EXPECT_EQ((*s)["account name"], "Harbour Deposit");
        EXPECT_EQ((*s)["Name"], "Mail To Lee");
    }
    EXPECT_TRUE(first.nowhere("Country") && second.nowhere("Country"));
    for (int n = 1; n <= 15; ++n) {
        const test::PrintedSheet &s = n <= 14 ? first : second;
        // Fourteen issues fit on a sheet and rows start again at 1 on the next: issue 14 is row 14
        // of the first, issue 15 is row 1 of the second.
        const std::string k = std::to_string(n <= 14 ? n : n - 14), p = std::to_string(n);
        EXPECT_EQ(s["list_vol" + k], "9") << n;
        EXPECT_EQ(s["list_num" + k], p) << n;
        EXPECT_EQ(s["list_date" + k], "Issue " + p) << n;
        EXPECT_EQ(s["list_mdy" + k], std::to_string(1 + n % 12) + "/1/2004") << n;
    }
    EXPECT_EQ(second["list_num2"], "");
}

TEST_F(PrintedGroups, FormGdn)
{
    fromChooser(GDN);
    ASSERT_EQ(page(), Page::frmTitleGdn);
    // Button 1 stands for a newsletter, as the ticked and unticked boxes at the end confirm.
    click("gdn_type(1)");
    type("title", "Harbour Letter").type("gdn_city", "San Diego").type("gdn_state", "CA");
    set("gdn_date", "March 2026");
    set("gdn_number_issues", "26");
    type("issn", "8765-4321").type("gdn_edition", "Morning");
    next(Page::frmGdnAuthorInfo);
    type("gdn_author_address", "Harbour Press, 1 Pier Road");
    click("gdn_author_text").click("gdn_author_other");
    type("gdn_author_other_desc", "Photographs");
    next(Page::frmGdn2);
    // First and last dates share month and year, so only the day, 1 or 31, shows whether the two
    // were swapped.
    date("gdn_first_month", "gdn_first_day", "gdn_first_year", 3, 1, 2026);
    date("gdn_last_month", "gdn_last_day", "gdn_last_year", 3, 31, 2026);
    next(Page::frmTx11);
    depositAndCorrespondence(Page::frmCertification1);
    set("app_name", "Ann Lee");
    next(Page::frmTx14);
    certificateAddress(Page::frmPrint);
    screenshot("printed-gdn");
    ASSERT_EQ(buttons(), 1);

    const test::PrintedSheet gdn = print(1);
    // City and state are typed in two boxes but printed in one field, while each date is spread
    // over three.
    const std::pair<const char *, const char *> expected[] = {
        {"title", "Harbour Letter"},
        {"citystate", "San Diego, CA"},
        {"date", "March 2026"},
        {"num_issues", "26"},
        {"issn", "8765-4321"},
        {"edition", "Morning"},
        {"authors", "Harbour Press, 1 Pier Road"},
        {"other_desc", "Photographs"},
        {"month", "3"},
        {"day", "1"},
        {"year", "2026"},
        {"l_month", "3"},
        {"l_day", "31"},
        {"l_year", "2026"},
        {"cont_name", "Ann Lee"},
        {"cont_addr", "400 Main Street"},
        {"cont_email", "ann@example.com"},
        {"dep_name", "Harbour Deposit"},
        {"dep_no", "DA123456"},
        {"typed_name", "Ann Lee"},
        {"cert_name", "Mail To Lee"},
        {"cert_addr", "9 Quay Road"},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(gdn[field], value) << field;
    EXPECT_TRUE(ticked(gdn, "ck_newsletter"));
    EXPECT_FALSE(ticked(gdn, "ck_newspaper"));
    EXPECT_TRUE(ticked(gdn, "ck_text") && ticked(gdn, "ck_other"));
    // Boxes nobody chose must stay clear, so the two ticked author boxes can't come from a sheet
    // that ticks them all.
    EXPECT_FALSE(ticked(gdn, "ck_editing") || ticked(gdn, "ck_comp") || ticked(gdn, "ck_prev_reg"));
    EXPECT_TRUE(gdn.shows("Harbour Letter"));
}

} // namespace
} // namespace tavro
