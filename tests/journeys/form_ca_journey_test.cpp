// Form CA: the basic registration, its correction, amplification and continuation,
// the side trip for a continued title, and the certification.

#include "app/window_table.h"
#include "support/journey.h"

namespace tavro {
namespace {

struct FormCa : test::Journey {
    void start(Page page)
    {
        work.work_type = WorkType::CA;
        open(page);
        ASSERT_EQ(this->page(), page);
    }
    // Replaces the whole content of a box of either kind, one line or many. The text is set
    // directly and not through key presses, so a page's checks on single keys do not see it;
    // type() is used where those matter. That is how a case can put a blank or a refused value
    // into a box.
    void set(const char *box, const QString &value)
    {
        if (auto *line = control<QLineEdit>(box))
            line->setText(value);
        else
            control<QPlainTextEdit>(box)->setPlainText(value);
    }
};

TEST_F(FormCa, TheBasicRegistrationChecksYearThenNumberInOrder)
{
    work.ca_entry_page = "frmChooseForm";
    start(Page::frmCa1);
    EXPECT_EQ(shown()->windowTitle(), "Form CA - Tavrolune Copyright");
    // The work holds 0 for the year, and the page shows the current year in its place.
    EXPECT_EQ(text("ca_reg_year"), "2026");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Title");
    EXPECT_FALSE(control<QWidget>("nav10")->isVisible());
    EXPECT_FALSE(enabled("mnuCirc"));
    screenshot("frmCa1");
    struct Case {
        QString year, number;
        std::string message;
        const char *focus;
    };
    // Each case passes the checks before the one it aims at. The first two lack a number as well,
    // yet the year is what gets reported. A typed "0" is a year that is too low, not a missing
    // one, and 1800 is the lowest year accepted, so the last case reaches the number check.
    const Case cases[] = {
        {" ", "", "You must enter a Registration Year.", "ca_reg_year"},
        {"2027", "", "Registration Year cannot be greater than the current year of 2026.", "ca_reg_year"},
        {"1799", "TX-1", "Registration Year must not be less than the year 1800.", "ca_reg_year"},
        {"0", "TX-1", "Registration Year must not be less than the year 1800.", "ca_reg_year"},
        {"1800", "   ", "You must enter a Registration Number.", "ca_reg_number"},
    };
    for (const Case &c : cases) {
        set("ca_reg_year", c.year);
        set("ca_reg_number", c.number);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message) << c.year.toStdString();
        EXPECT_EQ(page(), Page::frmCa1);
        // A refused Next puts the focus in the box at fault, so the order of the checks shows here
        // as well as in the message.
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(c.focus));
    }
    EXPECT_EQ(work.ca_reg_year, 0); // nothing was stored

    set("ca_reg_year", "2026");
    set("ca_reg_number", "TX-778-537");
    type("title", "Harbour Lights");
    type("ca_author_names", "Ann Lee; Bo Ray");
    type("ca_claimant_names", "Lantern Books");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCa2);
    EXPECT_EQ(work.ca_reg_year, 2026);
    EXPECT_EQ(work.ca_reg_number, "TX-778-537");
    EXPECT_EQ(work.ca_author_names, "Ann Lee; Bo Ray");
    EXPECT_EQ(work.ca_claimant_names, "Lantern Books");
    EXPECT_EQ(work.title, "Harbour Lights");
}

TEST_F(FormCa, ThePagesRunThroughCorrectionAmplificationAndContinuation)
{
    start(Page::frmCa2);
    EXPECT_FALSE(enabled("mnuCirc"));
    EXPECT_FALSE(enabled("mnuLoadProf"));
    screenshot("frmCa2");
    type("ca_line_number", "10");
    type("ca_line_heading", "Citizenship of Author");
    type("ca_incorrect_info", "  Canada");
    type("ca_correct_info", "France");
    click("cmdNext"); // nothing is checked
    ASSERT_EQ(page(), Page::frmCa3);
    // Leading blanks are part of the entry and are stored untrimmed.
    EXPECT_EQ(work.ca_incorrect_info, "  Canada");
    EXPECT_EQ(work.ca_explanation, "");
    screenshot("frmCa3");
    type("ca_amp_line_number", "abcdefghijklmnop"); // letters taken, thirteen at most
    type("ca_amp_info", "Studio\naddress");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCa4);
    EXPECT_EQ(work.ca_amp_line_number, "abcdefghijklm");
    // The break is stored as "\r\n" and turned back into "\n" when the page is shown again, as the
    // return from frmCa4 checks below.
    EXPECT_EQ(work.ca_amp_info, "Studio\r\naddress");
    EXPECT_TRUE(control<QPlainTextEdit>("txtInstruct")->toPlainText().isEmpty());
    screenshot("frmCa4");

    click("ca_continuation(1)");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Description");
    EXPECT_EQ(work.ca_continuation, 0); // a click stores nothing
    click("cmdBack");
    // The answer is stored on leaving the page, by Back as well as by Next, and counts from 1:
    // option 1 becomes 2.
    EXPECT_EQ(work.ca_continuation, 2);
    ASSERT_EQ(page(), Page::frmCa3);
    EXPECT_EQ(text("ca_amp_info"), "Studio\naddress");
    click("cmdNext");
    EXPECT_TRUE(control<QAbstractButton>("ca_continuation(1)")->isChecked());
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Description");
    click("cmdNext");
    expectArrivedAt(Page::frmTx11, Page::frmCa4, "the deposit account page");
    // The way back can only be tried from the deposit page, so these steps are skipped when the
    // program is not on it.
    if (page() == Page::frmTx11) {
        click("cmdBack"); // the deposit page returns here in Form CA
        ASSERT_EQ(page(), Page::frmCa4);
        EXPECT_TRUE(control<QAbstractButton>("ca_continuation(1)")->isChecked());
    }

    // A value no option names stays while no option is chosen.
    work.ca_continuation = 7;
    start(Page::frmCa4);
    EXPECT_FALSE(control<QAbstractButton>("ca_continuation(0)")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("ca_continuation(1)")->isChecked());
    // Back stores the page, but with no option chosen there is no answer to store. Writing 0 here
    // would lose the 7.
    click("cmdBack");
    EXPECT_EQ(work.ca_continuation, 7);
}

TEST_F(FormCa, BackGoesByTheEntryPageAndAnUnknownOneToTheOpeningScreen)
{
    // An empty name and the name of a page that is not an entry to this form are treated alike:
    // both lead to the opening screen rather than leaving the user stuck.
    const std::pair<std::string, Page> entries[] = {
        {"frmChooseForm", Page::frmChooseForm},
        {"", Page::frmTavroluneOpen},
        {"frmCon1", Page::frmTavroluneOpen},
    };
    for (const auto &[entry, target] : entries) {
        work.ca_entry_page = entry;
        // Set back to 0 in every round, since the Back of the round before stored 2026. Without
        // this the check below would pass on the old value.
        work.ca_reg_year = 0;
        start(Page::frmCa1);
        click("cmdBack");
        EXPECT_EQ(page(), target) << entry;
        EXPECT_EQ(work.ca_reg_year, 2026) << entry; // stored, not reset
        // Going back to a choosing or opening screen does not by itself change the form of the
        // work.
        EXPECT_EQ(work.work_type, WorkType::CA);
    }
    work.ca_entry_page = "frmCaSummary";
    start(Page::frmCa1);
    click("cmdBack");
    expectArrivedAt(Page::frmCaSummary, Page::frmCa1, "the recommendation page");
}

TEST_F(FormCa, AContinuedTitleIsKeptAndWithdrawnWhenErased)
{
    work.ca_entry_page = "frmChooseForm";
    start(Page::frmCa1);
    type("ca_reg_number", "TX-1");
    set("ca_reg_year", "");
    // The side trip stores the page first but skips the checks of Next: the empty year goes
    // through and is stored as 0, and the number is kept for the return.
    click("cmdConTitle");
    ASSERT_EQ(page(), Page::frmCon2);
    EXPECT_EQ(work.ca_reg_year, 0);
    EXPECT_EQ(work.ca_reg_number, "TX-1");
    // The continued title page serves more than one form, so it finds its way back by this name;
    // Next below returns to frmCa1 through it.
    EXPECT_EQ(work.con2_caller_form, "frmCa1");
    EXPECT_FALSE(control<QWidget>("nav10")->isVisible());
    EXPECT_TRUE(control<QWidget>("nav9")->isVisible());
    EXPECT_FALSE(enabled("mnuCirc"));
    screenshot("frmCon2-formca");
    type("con_title2", "and Other Stories");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCa1);
    EXPECT_EQ(work.con_title2, "and Other Stories");
    // title_con follows the text: it is set when the page is left with a continued title and
    // cleared when it is left with an empty one.
    EXPECT_TRUE(work.title_con);
    EXPECT_EQ(text("ca_reg_number"), "TX-1");

    click("cmdConTitle");
    // The box opened with the stored text in it, so it has to be cleared for the second visit to
    // withdraw the title.
    control<QPlainTextEdit>("con_title2")->clear();
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCa1);
    EXPECT_EQ(work.con_title2, "");
    EXPECT_FALSE(work.title_con);
}

TEST_F(FormCa, ProfilesAppendToBothNameBoxes)
{
    program.profile.clear();
    // Only the last name is filled in. The blank that would part it from a first name stays, so
    // the profile gives " Lee".
    program.profile.prof_lname = "Lee";
    std::string name = "lee";
    ASSERT_TRUE(program.profiles.saveProfile(name));
    work.ca_author_names = "Bo Ray";
    start(Page::frmCa1);
    menu("mnuProfilesLoad(0)");
    // A filled box gets "; " before the new name, which with the blank of " Lee" makes two blanks.
    // The empty claimant box gets no separator.
    EXPECT_EQ(text("ca_author_names"), "Bo Ray;  Lee");
    EXPECT_EQ(text("ca_claimant_names"), " Lee");
    EXPECT_EQ(work.ca_claimant_names, ""); // only the boxes change
}

TEST_F(FormCa, NewAsksToSaveTheFileWithTheOnTheCorrectionPageOnly)
{
    // A name is given so that the question can quote it; only its last part, without the folder,
    // is shown.
    program.file.fileName = folder / "savedwork" + std::string("/fix.tvc");
    for (Page p : {Page::frmCa2, Page::frmCa3}) {
        start(p);
        menu("mnuNew");
        menu("mnuOpen");
    }
    // In the order asked: New and Open on frmCa2, then New and Open on frmCa3. Only the first has
    // the extra "the", and the comparison is exact, so tidying that wording breaks this test.
    const std::vector<std::string> asked = {
        "Do you want to save the \"fix.tvc\"?", "Do you want to save \"fix.tvc\"?",
        "Do you want to save \"fix.tvc\"?", "Do you want to save \"fix.tvc\"?"};
    EXPECT_EQ(desktop.questions, asked);
}

TEST_F(FormCa, TheCertificationChecksInOrderAndAWithdrawnAgentIsNotStored)
{
    start(Page::frmCaCertification);
    // The agent box opens with a prompt as its text, and the date box with the current date. The
    // prompt is real text in the box, so the page has to tell it from a name.
    EXPECT_EQ(text("cert_name"), "Name of Author or Other Copyright Claimant");
    EXPECT_EQ(text("app_date"), "12/29/2026");
    EXPECT_TRUE(control<QPlainTextEdit>("txtInstruct")->toPlainText().isEmpty());
    EXPECT_FALSE(enabled("mnuCirc"));
    screenshot("frmCaCertification");

    QWidget *before = QApplication::focusWidget();
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must select who you are certifying as.");
    // No single box is at fault when no capacity is chosen, so the focus stays where it was.
    EXPECT_EQ(QApplication::focusWidget(), before);

    click("cert(3)");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Authorized Agent of");
    struct Case {
        QString agent, name, date;
        std::string message;
        const char *focus;
    };
    // Checked in the order agent, name, date. The prompt left as it was counts as no agent, but
    // the comparison minds capitals: the third case has it in small letters, which passes as a
    // name and lets the check of app_name speak.
    const Case cases[] = {
        {"Name of Author or Other Copyright Claimant", "Ann Lee", "1/2/2026",
         "Please enter the name of author or other copyright claimant, or owner of exclusive right(s).", "cert_name"},
        {"   ", "Ann Lee", "1/2/2026",
         "Please enter the name of author or other copyright claimant, or owner of exclusive right(s).", "cert_name"},
        {"name of author or other copyright claimant", " ", "1/2/2026", "You must enter your Name to certify.",
         "app_name"},
        {"Lantern Books", "Ann Lee", "  ", "You must enter a date to proceed.", "app_date"},
    };
    for (const Case &c : cases) {
        set("cert_name", c.agent);
        set("app_name", c.name);
        set("app_date", c.date);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message) << c.agent.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(c.focus));
    }
    // None of the refused attempts may store anything, not even the capacity, which was chosen
    // before all of them.
    EXPECT_EQ(work.cert, 0);

    // The date box takes digits and "/"; Backspace still works.
    set("app_date", "");
    type("app_date", "3/a4");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter a / or numbers 0 - 9.");
    // Only the letter is refused: the "3/" before it and the "4" after it stay. Backspace then
    // removes the "4", and typing the year makes "3/2026".
    EXPECT_EQ(text("app_date"), "3/4");
    QTest::keyClick(control<QWidget>("app_date"), Qt::Key_Backspace);
    EXPECT_EQ(text("app_date"), "3/");
    type("app_date", "2026");

    // An agent typed and then withdrawn by choosing another capacity is not stored.
    work.cert_name = "Earlier Principal";
    set("cert_name", "Lantern Books");
    click("cert(0)");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Author");
    click("cmdNext");
    EXPECT_EQ(work.cert, 1);
    // The box held "Lantern Books" when the capacity changed to option 0. Next stores the new
    // capacity but leaves the agent in the work alone, neither replaced nor emptied.
    EXPECT_EQ(work.cert_name, "Earlier Principal");
    EXPECT_EQ(work.app_name, "Ann Lee");
    // The date is kept as text, just as typed; a month and a year are enough to go on.
    EXPECT_EQ(work.app_date, "3/2026");
    expectArrivedAt(Page::frmTx14, Page::frmCaCertification, "the certificate address page");
    if (page() == Page::frmTx14) {
        click("cmdBack"); // the certificate address page returns here in Form CA
        ASSERT_EQ(page(), Page::frmCaCertification);
        EXPECT_TRUE(control<QAbstractButton>("cert(0)")->isChecked());
        EXPECT_EQ(text("app_name"), "Ann Lee");
    }

    // Stored capacities count from 1, so 4 is option 3, the agent, and the stored name is shown in
    // place of the prompt.
    work.cert = 4;
    work.cert_name = "Lantern Books";
    start(Page::frmCaCertification);
    EXPECT_TRUE(control<QAbstractButton>("cert(3)")->isChecked());
    EXPECT_EQ(text("cert_name"), "Lantern Books");
    // A stored date wins over the current date the page would otherwise offer.
    EXPECT_EQ(text("app_date"), "3/2026");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Authorized Agent of");
    work.cert = 2;
    start(Page::frmCaCertification);
    // For a capacity other than agent the box shows the prompt even though the work still holds a
    // name.
    EXPECT_EQ(text("cert_name"), "Name of Author or Other Copyright Claimant");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Copyright Claimant");
    click("cmdBack");
    // Back stores the page too, and must not write the prompt over the name the work holds.
    EXPECT_EQ(work.cert_name, "Lantern Books");
}

} // namespace
} // namespace tavro
