// The closing pages: deposit account, correspondence, certification, name of
// signer and certificate address, for the forms that share them.

#include <QMenu>

#include "app/window_table.h"
#include "core/forms.h"
#include "core/profile.h"
#include "strip_reading.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Walks the closing pages form by form: a page is opened on the record as it stands, clicks and
// typing follow, and the page shown, the messages and the stored fields are compared. `work` lasts
// through a test while windows come and go, so the order of steps matters: flags, counters and
// answers set for one step are seen by the next unless it sets them again. Next checks a
// certification before storing it, while Back stores without checking, and some tests use that
// difference to put incomplete answers into the record.
struct Closing : test::Journey {
    void start(Page at, WorkType workType = TX)
    {
        // The open windows leave and pending events run before the form is changed, so the new
        // page does not open over pages of another form. The rest of the record is kept; only
        // work_type is set here.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        work.work_type = workType;
        open(at);
        ASSERT_EQ(page(), at);
    }
    // Back into a list page that another part of the program provides: the page,
    // when it is there, takes the came-back flag and stays on `record` instead of
    // moving on; otherwise the flag waits for it.
    void expectReentered(Page target, Page from, bool WorkRecord::*cameBack, std::int16_t WorkRecord::*current,
                         int record, const std::string &why)
    {
        expectArrivedAt(target, from, why);
        // Two outcomes pass: the page opened, cleared the flag and kept the record number, or it
        // did not open and the flag is still raised. The member pointers let one helper serve both
        // the authors and the renewal contributions.
        if (page() == target) {
            EXPECT_FALSE(work.*cameBack) << why;
            EXPECT_EQ(work.*current, record) << why;
        } else {
            EXPECT_TRUE(work.*cameBack) << why;
        }
    }
    void certify()
    {
        // The first option asks for no principal, and the date is not typed because the page fills
        // it in, so these two answers are enough to pass the checks.
        click("cert(0)");
        type("app_name", "Ann Lee");
    }
    void saveProfile(const std::string &first, const std::string &last)
    {
        program.profile.clear();
        program.profile.prof_fname = first;
        program.profile.prof_lname = last;
        program.profile.prof_street1 = "400 Main Street";
        program.profile.prof_area_code = "207";
        // Not a number on purpose of the check: the fax area code loads as it stands, letter and
        // all.
        program.profile.prof_fax_area_code = "x7";
        program.profile.prof_country = "Canada";
        std::string name = "Home";
        ASSERT_TRUE(program.profiles.saveProfile(name));
    }
};

TEST_F(Closing, FormTxGoesFromTheDepositAccountToThePrintPageAndBack)
{
    start(Page::frmTx11);
    EXPECT_FALSE(shown()->findChild<QMenu *>("mnuLoadProf")->isEnabled());
    type("deposit_name", " Harbour Press ").type("deposit_acct_number", "DA-1000789");
    screenshot("deposit");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx12);
    // Outer spaces are stored with the text, not trimmed.
    EXPECT_EQ(work.deposit_name, " Harbour Press ");
    EXPECT_EQ(work.deposit_acct_number, "DA-1000789");
    // The letter is refused with a message and the digits around it stay, so 207 is what gets
    // stored.
    type("corr_name", "Ann Lee").type("corr_area_code", "2a07");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");
    // Unlike the telephone's area code, this box takes letters, so x1 is stored as typed.
    type("corr_fax_area_code", "x1").type("corr_email", "ann@example.com");
    screenshot("correspondence");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx13);
    EXPECT_EQ(work.corr_area_code, "207");
    EXPECT_EQ(work.corr_fax_area_code, "x1");
    certify();
    screenshot("certification");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx14);
    // The stored choice is the option's index plus one: cert(0) gives 1, cert(2) gives 3 and
    // cert(3) gives 4. It is 0 while nothing has been stored.
    EXPECT_EQ(work.cert, 1);
    EXPECT_EQ(work.app_date, "12/29/2026");
    type("cert_mail_name", "Lee, Ann").type("cert_addr_zip", "50900");
    screenshot("certificate-address");
    click("cmdNext");
    EXPECT_EQ(work.cert_mail_name, "Lee, Ann");
    expectArrivedAt(Page::frmPrint, Page::frmTx14);

    // Back retraces the road, each page showing what it stored.
    start(Page::frmTx14);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTx13);
    // The page was opened afresh, so the chosen option comes from the 1 in the record.
    EXPECT_TRUE(control<QAbstractButton>("cert(0)")->isChecked());
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTx12);
    EXPECT_EQ(text("corr_fax_area_code"), "x1");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTx11);
    EXPECT_EQ(text("deposit_name"), " Harbour Press ");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmTx10);
}

TEST_F(Closing, FormsWithTheirOwnRoadsChooseTheirPages)
{
    struct Case {
        Page from;
        WorkType workType;
        const char *button;
        Page target;
        std::string why;
    };
    // The rows count on a record without authors, group renewals or renewal groups. The steps
    // after the loop set those, and the same buttons then lead elsewhere.
    const Case cases[] = {
        {Page::frmTx11, RE, "cmdBack", Page::frmReGroupQ, "RE, no group renewal"},
        {Page::frmTx11, GATTGRP, "cmdBack", Page::frmGatt3, "GATT/GRP"},
        {Page::frmTx11, MW, "cmdBack", Page::frmMwOwner2, "MW"},
        {Page::frmTx11, CA, "cmdBack", Page::frmCa4, "CA"},
        {Page::frmTx11, SEG, "cmdBack", Page::frmSeGroup1, "SE/Group"},
        {Page::frmTx11, GDN, "cmdBack", Page::frmGdn2, "G/DN"},
        {Page::frmTx11, SE, "cmdBack", Page::frmTx10, "SE"},
        {Page::frmTx12, RE, "cmdNext", Page::frmReCertification, "RE"},
        {Page::frmTx12, GATT, "cmdNext", Page::frmGattCertification, "GATT"},
        {Page::frmTx12, MW, "cmdNext", Page::frmCertification1, "MW"},
        {Page::frmTx12, GDN, "cmdNext", Page::frmCertification1, "G/DN"},
        {Page::frmTx12, CA, "cmdNext", Page::frmCaCertification, "CA"},
        {Page::frmTx12, SR, "cmdNext", Page::frmTx13, "SR"},
        {Page::frmCertification1, MW, "cmdBack", Page::frmTx12, "signer back"},
        {Page::frmTx14, RE, "cmdBack", Page::frmReCertification, "RE"},
        {Page::frmTx14, GATTGRP, "cmdBack", Page::frmGattCertification, "GATT/GRP"},
        {Page::frmTx14, SEG, "cmdBack", Page::frmCertification1, "SE/Group"},
        {Page::frmTx14, CA, "cmdBack", Page::frmCaCertification, "CA"},
        {Page::frmTx14, CON, "cmdBack", Page::frmAuthorNum, "CON without authors"},
        {Page::frmTx14, RECON, "cmdBack", Page::frmReClaimantInfo2, "RE/CON without groups"},
        {Page::frmTx14, VA, "cmdBack", Page::frmTx13, "VA"},
        {Page::frmTx14, SR, "cmdNext", Page::frmPrint, "SR"},
        {Page::frmTx14, CON, "cmdNext", Page::frmPrint, "CON"},
    };
    for (const Case &c : cases) {
        start(c.from, c.workType);
        click(c.button);
        expectArrivedAt(c.target, c.from, c.why);
    }

    // The roads that set a came-back flag or a counter on the way.
    work.group_renewal = true;
    // Two contributions with the second one current: Back has to reopen number 2, not move on to a
    // third.
    work.num_group_renewals = 2;
    work.cur_group_renewal_num = 2;
    start(Page::frmTx11, RE);
    click("cmdBack");
    expectReentered(Page::frmReGroupInfo, Page::frmTx11, &WorkRecord::group_renewal_back,
                    &WorkRecord::cur_group_renewal_num, 2, "RE, the last contribution again");

    // Without authors, CON went back to frmAuthorNum in the table; with two it goes to the page of
    // the second author.
    work.num_authors = 2;
    work.cur_author_num = 2;
    start(Page::frmTx14, CON);
    click("cmdBack");
    expectReentered(Page::frmAuthorInfo, Page::frmTx14, &WorkRecord::author_back, &WorkRecord::cur_author_num, 2,
                    "CON, the last author again");

    work.num_group_renewals = 1;
    work.cur_group_renewal_num = 1;
    // The RE step leaves this flag raised when no page takes it, so it is lowered here and a
    // raised flag can only come from the RE/CON step.
    work.group_renewal_back = false;
    start(Page::frmTx14, RECON);
    click("cmdBack");
    expectReentered(Page::frmReGroupInfo, Page::frmTx14, &WorkRecord::group_renewal_back,
                    &WorkRecord::cur_group_renewal_num, 1, "RE/CON, the last contribution again");

    start(Page::frmTx14, GRPPHCON);
    // Set after the page is open, which is early enough because Back goes by the record as it is
    // when clicked.
    work.number_of_photographs = 3;
    work.cur_photo_num = 3;
    click("cmdBack");
    // The photograph page takes the came-back flag and stays on the last photograph.
    expectArrivedAt(Page::frmGrPphInfo, Page::frmTx14);
    EXPECT_FALSE(work.photo_back);
    EXPECT_EQ(work.cur_photo_num, 3);

    // After the certificate address: the Addendum, then the contributions before
    // the photographs, each list from its first record.
    work.re_orig_reg = 1;
    start(Page::frmTx14, RE);
    click("cmdNext");
    expectArrivedAt(Page::frmReA1, Page::frmTx14);

    // Both lists are waiting. The contributions go first, and the photograph counter has to keep
    // its 2 meanwhile.
    work.grcp_attached = work.va_group_photo = true;
    work.cur_contribution_num = 3;
    // Left over as if from an earlier walk: a counter of 3 with the flag raised would reopen the
    // third contribution, so Next has to reset both.
    work.contribution_back = true;
    work.cur_photo_num = 2;
    start(Page::frmTx14, VA);
    click("cmdNext");
    // The list starts again: its page opens at the first contribution.
    expectArrivedAt(Page::frmGrCpInfo, Page::frmTx14);
    // The counter is reset to 0 and the opening page moves it on to 1. The shortcut test below,
    // where the list page does not open, sees the 0 itself.
    EXPECT_EQ(work.cur_contribution_num, 1);
    EXPECT_FALSE(work.contribution_back);
    EXPECT_EQ(work.cur_photo_num, 2);

    // With the contributions gone and va_group_photo still set, Next starts the photographs
    // instead.
    work.grcp_attached = false;
    work.photo_back = true;
    start(Page::frmTx14, VA);
    click("cmdNext");
    expectArrivedAt(Page::frmGrPphInfo, Page::frmTx14);
    EXPECT_EQ(work.cur_photo_num, 1);
    EXPECT_FALSE(work.photo_back);
}

TEST_F(Closing, ThePrintShortcutOfTheAddressPageStartsTheListsButOpensThePrintPage)
{
    // Makes the printer icon available; it stays hidden until the print page has been reached.
    work.print_reached = true;
    work.grcp_attached = true;
    work.re_orig_reg = 1;
    // A left-over position, to see that the shortcut resets it.
    work.cur_contribution_num = 4;
    start(Page::frmTx14, PA);
    type("cert_addr_city", "San Diego");
    click("printimg");
    EXPECT_EQ(work.cert_addr_city, "San Diego");
    // 0 and not 1, as no list page opened to move on to its first record.
    EXPECT_EQ(work.cur_contribution_num, 0);
    expectArrivedAt(Page::frmPrint, Page::frmTx14);
}

TEST_F(Closing, TheStripFollowsTheFormAndItsFlags)
{
    struct Case {
        Page page;
        WorkType workType;
        bool contributions, photos;
        int origReg, groups, renewalClaimants;
        std::string strip;
    };
    // The number in brackets is the current step and the last word the picture, or "-" as for GDN
    // and SEG. Counts and flags can change the length: for RE, origReg 1 makes 15 steps and 2
    // makes 10, and one renewal claimant takes RECON from 5 steps to 6 and this page from step 4
    // to 5.
    const Case cases[] = {
        {Page::frmTx11, TX, false, false, 0, 0, 0, "1 2 3 4 5 6 7 [8]9 10 11 12 sp7.gif"},
        {Page::frmTx12, PA, true, false, 0, 0, 0, "1 2 3 4 5 6 [7]8 9 10 11 sp7.gif"},
        {Page::frmTx13, VA, false, true, 0, 0, 0, "1 2 3 4 5 6 7 [8]9 10 11 sp8.gif"},
        {Page::frmTx14, SR, true, true, 0, 0, 0, "1 2 3 4 5 6 7 8 9 10 [11]12 sp9.gif"},
        {Page::frmTx14, GRPPHCON, false, false, 0, 0, 0, "1 2 [3]4 spC.gif"},
        {Page::frmTx11, RE, false, false, 1, 0, 0, "1 2 3 4 5 [6]7 8 9 10 11 12 13 14 15 sp6.gif"},
        {Page::frmTx14, RE, false, false, 2, 0, 0, "1 2 3 4 5 6 7 8 [9]10 sp8.gif"},
        {Page::frmTx12, GATTGRP, false, false, 0, 0, 0, "1 2 3 4 5 6 [7]8 9 10 sp7.gif"},
        {Page::frmTx11, MW, false, false, 0, 0, 0, "1 2 3 4 [5]6 7 8 9 sp10.gif"},
        {Page::frmTx12, MW, false, false, 0, 0, 0, "1 2 3 4 5 [6]7 8 9 sp9.gif"},
        {Page::frmCertification1, MW, false, false, 0, 0, 0, "1 2 3 4 5 6 [7]8 9 sp11.gif"},
        {Page::frmTx14, MW, false, false, 0, 0, 0, "1 2 3 4 5 6 7 [8]9 sp12.gif"},
        {Page::frmTx14, CON, false, false, 0, 0, 0, "1 2 3 4 [5]6 spD.gif"},
        {Page::frmTx11, CA, false, false, 0, 0, 0, "1 2 3 4 [5]6 7 8 9 spE.gif"},
        {Page::frmTx14, CA, false, false, 0, 0, 0, "1 2 3 4 5 6 7 [8]9 spG.gif"},
        {Page::frmCertification1, GDN, false, false, 0, 0, 0, "1 2 3 4 5 [6]7 8 -"},
        {Page::frmTx11, SEG, false, false, 0, 0, 0, "1 2 3 [4]5 6 7 8 -"},
        {Page::frmTx14, RECON, false, false, 0, 1, 1, "1 2 3 4 [5]6 spD.gif"},
        {Page::frmTx14, RECON, false, false, 0, 1, 0, "1 2 3 [4]5 spD.gif"},
        {Page::frmTx14, GRCP, false, false, 0, 0, 0, "1 2 3 4 5 6 7 8 9 10 [11]12 sp9.gif"},
        {Page::frmCertification1, TX, false, false, 0, 0, 0, "1 2 3 4 5 6 [7]8 9 sp11.gif"},
        {Page::frmTx13, MW, false, false, 0, 0, 0, "1 2 3 4 5 6 7 8 9 [10]11 12 sp8.gif"},
    };
    for (const Case &c : cases) {
        // All five fields are set for each row, with false or 0 where the row has no use for them,
        // since the record carries over from one row to the next.
        work.grcp_attached = c.contributions;
        work.va_group_photo = c.photos;
        work.re_orig_reg = static_cast<std::int16_t>(c.origReg);
        work.num_group_renewals = static_cast<std::int16_t>(c.groups);
        work.num_renewal_claimants = static_cast<std::int16_t>(c.renewalClaimants);
        start(c.page, c.workType);
        EXPECT_EQ(test::stripOf(shown()), c.strip) << pageName(c.page) << " " << c.workType;
        // print_reached is still false in this loop, so the printer icon must not show.
        EXPECT_FALSE(control<QWidget>("printimg")->isVisible());
        EXPECT_EQ(shown()->windowTitle().toStdString(),
                  workTypeName(c.workType) + " - Tavrolune Copyright");
    }
    work.print_reached = true;
    start(Page::frmCertification1, SEG);
    screenshot("name-of-signer-se-group");
    EXPECT_TRUE(control<QWidget>("printimg")->isVisible());
}

TEST_F(Closing, TheCertificationChecksRunInOrderWithTheirMessages)
{
    start(Page::frmTx13);
    auto *name = control<QLineEdit>("app_name");
    auto *date = control<QLineEdit>("app_date");
    auto *principal = control<QLineEdit>("cert_name");
    // The hint is real text in the box, so testing for an empty box would let it through; the
    // check has to know the hint itself.
    EXPECT_EQ(principal->text(), "Name of Author or Other Copyright Claimant");
    // Spaces alone count as no answer, both for the date and for the name.
    date->setText("  ");
    name->setText("   ");

    // No option and no name: the option is reported first; the focus stays put.
    date->setFocus();
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must select who you are certifying as.");
    EXPECT_EQ(QApplication::focusWidget(), date);
    click("cert(3)");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter your Name to certify.");
    name->setText(" Ann Lee ");
    // The outer spaces do not trouble the check, and further down they are stored along with the
    // name.
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter the Date to continue.");
    date->setText("7/4/2003");
    // The focus is moved away from the principal box, so that finding it there afterwards proves
    // that the failed check put it there.
    name->setFocus();
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(),
              "Please enter the name of author or other copyright claimant.");
    EXPECT_EQ(QApplication::focusWidget(), principal);
    // With the agent option chosen, blanks are refused just as the hint is.
    principal->setText("   ");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(),
              "Please enter the name of author or other copyright claimant.");
    EXPECT_EQ(page(), Page::frmTx13);
    EXPECT_EQ(work.cert, 0) << "nothing is stored while a check fails";

    // The printer icon runs the same checks.
    work.print_reached = true;
    start(Page::frmTx13);
    click("cert(1)");
    click("printimg");
    // The name box is empty again on the new page, because the failed attempts stored nothing.
    EXPECT_EQ(desktop.lastMessage(), "You must enter your Name to certify.");
    EXPECT_EQ(page(), Page::frmTx13);

    // All pass: the texts are stored as typed.
    start(Page::frmTx13);
    click("cert(3)");
    // setText replaces the hint, where `type` would add to it.
    control<QLineEdit>("cert_name")->setText("Bright Harbor Pictures");
    type("app_name", " Ann Lee ");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx14);
    EXPECT_EQ(work.cert, 4);
    EXPECT_EQ(work.cert_name, "Bright Harbor Pictures");
    EXPECT_EQ(work.app_name, " Ann Lee ");
}

TEST_F(Closing, TheCertificationStoresOnlyWhatItsChoiceAllows)
{
    // The agent's principal shows only while the agent option is the stored choice.
    work.cert = 4;
    work.cert_name = "Bright Harbor Pictures";
    work.app_date = "//";
    start(Page::frmTx13);
    EXPECT_TRUE(control<QAbstractButton>("cert(3)")->isChecked());
    EXPECT_EQ(text("cert_name"), "Bright Harbor Pictures");
    // A stored date is shown as it is, even this one. Only an empty one gives way to the date the
    // page fills in, as seen further down.
    EXPECT_EQ(text("app_date"), "//");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "") << "the capacity's help shows";
    EXPECT_TRUE(text("txtEx").startsWith("Whitfield, Margaret;"));
    EXPECT_TRUE(text("txtInstruct").startsWith("The application cannot be accepted"));
    // With another option chosen, Back stores the new choice but leaves the stored principal
    // alone.
    click("cert(0)");
    click("cmdBack");
    EXPECT_EQ(work.cert, 1);
    EXPECT_EQ(work.cert_name, "Bright Harbor Pictures");

    start(Page::frmTx13);
    // The stored choice is now 1, so the hint shows in place of the name that the record still
    // keeps.
    EXPECT_EQ(text("cert_name"), "Name of Author or Other Copyright Claimant");
    // Back with the agent option stores the placeholder as typed; Next refuses it.
    click("cert(3)");
    control<QLineEdit>("app_date")->clear();
    // Back runs no checks, which is how the hint and an empty date can get into the record.
    click("cmdBack");
    EXPECT_EQ(work.cert_name, "Name of Author or Other Copyright Claimant");
    EXPECT_EQ(work.app_date, "");
    start(Page::frmTx13);
    // The date stored empty has been filled in on opening.
    EXPECT_EQ(text("app_date"), "12/29/2026");
    type("app_name", "Ann");
    // The agent option and the hint come back from the record. Option, name and date all pass, so
    // the principal check is the one that refuses.
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(),
              "Please enter the name of author or other copyright claimant.");

    // No choice keeps the stored capacity and principal.
    work.cert = 9;
    // The 9 stored with it matches none of the options, so the page opens with none chosen and
    // Back has no choice to put in its place.
    work.cert_name = "Kept";
    start(Page::frmTx13);
    EXPECT_EQ(text("cert_name"), "Name of Author or Other Copyright Claimant");
    click("cmdBack");
    EXPECT_EQ(work.cert, 9);
    EXPECT_EQ(work.cert_name, "Kept");
}

TEST_F(Closing, TheDateBoxTakesDigitsAndSlashesOnly)
{
    start(Page::frmTx13);
    // Takes out the date the page filled in, as typing would only add to it.
    control<QLineEdit>("app_date")->clear();
    type("app_date", "7/4/2003a");
    // The letter is dropped and brings the message; what was typed before it stays.
    EXPECT_EQ(text("app_date"), "7/4/2003");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter a / or numbers 0 - 9.");
    // Emptied so that the check after Backspace proves that an editing key is not reported as a
    // refused character.
    desktop.messages.clear();
    QTest::keyClick(control<QLineEdit>("app_date"), Qt::Key_Backspace);
    EXPECT_EQ(text("app_date"), "7/4/200");
    EXPECT_TRUE(desktop.messages.empty());
    // This adds to "7/4/200": 3, / and 1 bring the text to ten characters, and the last / and 9
    // are dropped.
    type("app_date", "3/1/9");
    EXPECT_EQ(text("app_date"), "7/4/2003/1") << "ten characters at most";
}

TEST_F(Closing, TheSignerPageAsksOnlyTheName)
{
    // The page asks for neither the choice nor the date, so both are put in the record here and
    // have to come through unchanged.
    work.cert = 3;
    work.app_date = "1/1/2001";
    start(Page::frmCertification1, GDN);
    screenshot("name-of-signer");
    control<QLineEdit>("app_name")->setText("  ");
    // The box gives up the focus first, so that it can only have it back from the failed check.
    control<QWidget>("app_name")->clearFocus();
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter your Name to certify.");
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("app_name"));
    click("cmdBack");
    // Back stores the same blank name that Next has just refused.
    EXPECT_EQ(work.app_name, "  ");
    EXPECT_EQ(page(), Page::frmTx12);
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCertification1);
    control<QLineEdit>("app_name")->setText(" Ann Lee ");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx14);
    EXPECT_EQ(work.app_name, " Ann Lee ");
    EXPECT_EQ(work.cert, 3);
    EXPECT_EQ(work.app_date, "1/1/2001");
}

TEST_F(Closing, ProfilesFillTheNameAndAddressBoxesOfEachPage)
{
    // The empty first name still leaves the joining space, hence " Lee" in the boxes below.
    saveProfile("", "Lee");
    start(Page::frmTx12);
    menu("mnuProfilesLoad(0)");
    EXPECT_EQ(text("corr_name"), " Lee");
    EXPECT_EQ(text("corr_area_code"), "207");
    EXPECT_EQ(text("corr_fax_area_code"), "x7");
    EXPECT_EQ(text("corr_country"), "Canada");
    EXPECT_EQ(work.corr_name, "") << "the record changes only when the page stores";
    click("cmdBack");
    EXPECT_EQ(work.corr_name, " Lee");
    EXPECT_EQ(work.corr_fax_area_code, "x7");

    start(Page::frmTx14, MW);
    menu("mnuProfilesLoad(0)");
    EXPECT_EQ(text("cert_mail_name"), " Lee");
    EXPECT_EQ(text("cert_addr_street1"), "400 Main Street");
    EXPECT_EQ(text("cert_addr_country"), "Canada");

    for (Page p : {Page::frmTx13, Page::frmCertification1}) {
        // Each page is opened with a form whose road passes through it.
        start(p, p == Page::frmTx13 ? TX : MW);
        menu("mnuProfilesLoad(0)");
        EXPECT_EQ(text("app_name"), " Lee") << pageName(p);
    }
}

TEST_F(Closing, ASavedWorkReopensWithEveryClosingAnswer)
{
    start(Page::frmTx12);
    type("corr_fax_area_code", "9a").type("corr_country", "Canada");
    std::string file = folder / "savedwork/closing.tvc";
    // The path that the file dialog is to give back.
    desktop.files = {file};
    menu("mnuSaveAs");
    EXPECT_EQ(shown()->windowTitle(), "closing.tvc - Form TX - Tavrolune Copyright");
    start(Page::frmTx13);
    click("cert(2)");
    type("app_name", "Ann");
    // No path is given this time: Save writes to the file named above and takes in the answers on
    // the open page, as the reopening below shows.
    click("cmdSave");

    // Empties the record, so that the answers checked below can only come from the file.
    program.clearWorkRecord();
    desktop.answers = {Answer::No};
    desktop.files = {file};
    menu("mnuOpen");
    // This field may hold no value at all; value_or turns that into an empty text, so a lost
    // answer fails the comparison.
    EXPECT_EQ(work.corr_fax_area_code.value_or(""), "9a");
    EXPECT_EQ(work.corr_country, "Canada");
    EXPECT_EQ(work.cert, 3);
    EXPECT_EQ(work.app_name, "Ann");
    EXPECT_EQ(work.app_date, "12/29/2026");
}

} // namespace
} // namespace tavro
