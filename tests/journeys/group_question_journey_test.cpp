// The group-of-contributions question that opens Forms TX, PA and VA.

#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

struct GroupQuestion : test::Journey {
    // The form must be set before the page opens, since the same page serves several forms. A
    // failed assertion here returns to the calling test, which goes on.
    void start(WorkType workType)
    {
        work.work_type = workType;
        open(Page::frmGrCpQ);
        ASSERT_EQ(page(), Page::frmGrCpQ);
    }
    // Only visibility is looked at. Qt reports a control as visible only when its parents are
    // visible too, so a hidden panel hides its questions here as well.
    bool shownAndOn(const char *name) { return control<QWidget>(name)->isVisible(); }
    bool chosen(const char *name) { return control<QAbstractButton>(name)->isChecked(); }
};

// In each pair button 0 is Yes and button 1 is No. A Yes uncovers the next question, which starts
// at No, until the last Yes uncovers the count and the year.
TEST_F(GroupQuestion, TheQuestionsAppearOneAtATime)
{
    start(TX);
    screenshot("frmGrCpQ");
    EXPECT_TRUE(chosen("grcp_registering(1)"));
    EXPECT_FALSE(shownAndOn("grcp_same_author(0)"));
    click("grcp_registering(0)");
    EXPECT_TRUE(shownAndOn("grcp_same_author(0)"));
    EXPECT_TRUE(chosen("grcp_same_author(1)"));
    click("grcp_same_author(0)").click("grcp_same_claimant(0)");
    EXPECT_TRUE(chosen("grcp_published_twelve(1)"));
    EXPECT_FALSE(shownAndOn("number_of_periodicals"));
    click("grcp_published_twelve(0)");
    // The count starts at 2, the fewest a group may have, and the year at the current year, which
    // is 2026 in these tests.
    EXPECT_EQ(text("number_of_periodicals"), "2");
    EXPECT_EQ(text("grcp_year_completed"), "2026");
    screenshot("frmGrCpQ-group");

    // A No hides everything below it.
    click("grcp_same_author(1)");
    EXPECT_FALSE(shownAndOn("grcp_same_claimant(0)"));
    EXPECT_FALSE(shownAndOn("number_of_periodicals"));
    // A hidden question is also set back to No. Answering Yes above it again therefore uncovers a
    // No, not the Yes given earlier.
    EXPECT_TRUE(chosen("grcp_published_twelve(1)"));
    click("grcp_same_author(0)");
    EXPECT_TRUE(chosen("grcp_same_claimant(1)"));
}

TEST_F(GroupQuestion, AGroupSkipsTheTitlePagesAfterItsChecks)
{
    start(PA);
    click("grcp_registering(0)").click("grcp_same_author(0)").click("grcp_same_claimant(0)").click("grcp_published_twelve(0)");
    const std::pair<QString, std::string> counts[] = {
        {"", "You must enter at least 2 Contributions if you are registering a Group of Contributions."},
        {"1", "If you are registering a Group of Contributions to Periodicals, you must have at least 2 Contributions."},
    };
    // An empty box and a number below 2 have separate messages; both keep the page open for the
    // next try.
    for (const auto &[count, message] : counts) {
        control<QLineEdit>("number_of_periodicals")->setText(count);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), message);
    }
    control<QLineEdit>("number_of_periodicals")->setText("3");
    control<QLineEdit>("grcp_year_completed")->setText("2027");
    // With 3 contributions the count passes, so the year is the next thing refused.
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "Year of Creation cannot be greater than the current year of 2026.");
    control<QLineEdit>("grcp_year_completed")->setText("1999");
    click("cmdNext");
    // Form1 and Form2 are passed over, so the title, the year and the single author have to be
    // filled in by this page.
    EXPECT_EQ(page(), Page::Form3);
    EXPECT_EQ(work.title, "See Form GR/CP, attached.");
    EXPECT_TRUE(work.grcp_attached);
    EXPECT_EQ(work.number_of_periodicals, 3);
    EXPECT_EQ(work.year_completed, 1999);
    EXPECT_EQ(work.num_authors, 1);
    // Back must pass over the same pages and rebuild the answers and the count from the record.
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmGrCpQ);
    EXPECT_TRUE(chosen("grcp_published_twelve(0)"));
    EXPECT_EQ(text("number_of_periodicals"), "3");

    // Switching back to no group keeps the title for the title page to show.
    click("grcp_registering(1)").click("cmdNext");
    // Only the mark and the count are withdrawn with the group.
    EXPECT_FALSE(work.grcp_attached);
    EXPECT_EQ(work.number_of_periodicals, 0);
    EXPECT_EQ(page(), Page::frmWorkPa);
    EXPECT_EQ(work.title, "See Form GR/CP, attached.");
}

// With the group chosen, an empty count or year box keeps what was stored; the
// other box is stored as it stands.
TEST_F(GroupQuestion, AnEmptyCountOrYearKeepsTheStoredOneOnBackAndSave)
{
    const std::string file = folder / "savedwork/group.tvc";
    struct Case {
        const char *exit;
        QString count, year;
        std::int16_t storedCount, storedYear;
    };
    // The record starts every round at 5 contributions and the year 1999. In the first row the
    // emptied count stays 5 while 1998 is taken; in the second 7 is taken and 1999 stays.
    const Case cases[] = {
        {"cmdSave", "", "1998", 5, 1998},
        {"mnuSaveAs", "7", "", 7, 1999},
        {"cmdBack", "", "", 5, 1999},
        {"cmdBack", "6", "", 6, 1999},
    };
    for (const Case &c : cases) {
        // The title is emptied before each round, so finding the fixed title afterwards shows that
        // the page wrote it on the way out, by whichever exit.
        work.title.clear();
        work.grcp_attached = true;
        work.number_of_periodicals = 5;
        work.year_completed = 1999;
        start(TX);
        EXPECT_EQ(text("number_of_periodicals"), "5");
        control<QLineEdit>("number_of_periodicals")->setText(c.count);
        control<QLineEdit>("grcp_year_completed")->setText(c.year);
        screenshot("frmGrCpQ-emptied");
        desktop.files = {file};
        // Names that begin with "mnu" are menu entries and the rest are buttons, and each kind has
        // its own helper.
        if (std::string(c.exit).starts_with("mnu"))
            menu(c.exit);
        else
            click(c.exit);
        EXPECT_TRUE(work.grcp_attached) << c.exit;
        EXPECT_EQ(work.title, "See Form GR/CP, attached.") << c.exit;
        EXPECT_EQ(work.number_of_periodicals, c.storedCount) << c.exit;
        EXPECT_EQ(work.year_completed, c.storedYear) << c.exit;
        // The next round needs a page built from the restored record, so the windows are closed
        // first.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
    }
    // What Save wrote comes back.
    program.clearWorkRecord();
    // Only the first two rows save, both to this file, so it holds the outcome of the second: 7
    // contributions and 1999.
    ASSERT_TRUE(program.openWorkFile(file));
    EXPECT_EQ(work.number_of_periodicals, 7);
    EXPECT_EQ(work.year_completed, 1999);
}

TEST_F(GroupQuestion, BackGoesWhereTheFormWasEntered)
{
    // The entry page is looked up by name. An empty name and one that matches no page both fall
    // back to the opening page.
    const std::pair<std::string, Page> entries[] = {
        {"frmChooseForm", Page::frmChooseForm}, {"", Page::frmTavroluneOpen}, {"frmNowhere", Page::frmTavroluneOpen}};
    for (const auto &[entry, target] : entries) {
        work.tx_entry_page = entry;
        start(TX);
        click("cmdBack");
        EXPECT_EQ(page(), target) << entry;
    }
}

TEST_F(GroupQuestion, OpeningAWorkOfTheSameFormShowsThePageAfresh)
{
    start(TX);
    work.number_of_periodicals = 4;
    work.grcp_attached = true;
    work.work_type = TX;
    desktop.files = {folder / "savedwork/group.tvc"};
    ASSERT_TRUE(program.saveWork());
    // The record is emptied and the page opened on it, so the 4 seen at the end can only have come
    // from the file.
    work.clear();
    work.work_type = TX;
    open(Page::frmGrCpQ);
    desktop.answers = {Answer::No};
    desktop.files = {folder / "savedwork/group.tvc"};
    menu("mnuOpen");
    EXPECT_EQ(page(), Page::frmGrCpQ);
    // The page is shown again in place of the old one; a second window of the same page would make
    // this 2.
    EXPECT_EQ(wizard.windows().size(), 1u);
    EXPECT_EQ(text("number_of_periodicals"), "4");
}

} // namespace
} // namespace tavro

namespace tavro {
namespace {

// The photographs question has the same chain of Yes and No answers as the contributions one, but
// its own messages and its own count.
TEST_F(GroupQuestion, FormVaAsksAboutAGroupOfPhotographs)
{
    work.work_type = VA;
    open(Page::frmVaGroupPhoto);
    EXPECT_EQ(shown()->windowTitle(), "Form GR/PPH/CON - Tavrolune Copyright");
    EXPECT_TRUE(chosen("v_group_photo(1)"));
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTitleVa);
    EXPECT_FALSE(work.va_group_photo);

    open(Page::frmVaGroupPhoto);
    click("v_group_photo(0)").click("v_same_author(0)").click("v_same_claimant(0)").click("v_published_twelve(0)");
    EXPECT_EQ(text("number_of_photographs"), "2");
    screenshot("frmVaGroupPhoto");
    control<QLineEdit>("number_of_photographs")->setText("1");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "If you are registering a Group of Photographs, you must have at least 2 photographs.");
    // A single blank counts as empty and gets the message for a missing number, not the one for
    // too small a number.
    control<QLineEdit>("number_of_photographs")->setText(" ");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter at least 2 photographs if you are registering a Group of Photographs.");
    control<QLineEdit>("number_of_photographs")->setText("0018");
    click("cmdNext");
    EXPECT_TRUE(work.va_group_photo);
    EXPECT_EQ(work.number_of_photographs, 18);
    EXPECT_EQ(work.num_authors, 1);

    // An empty count on Back keeps the stored one.
    open(Page::frmVaGroupPhoto);
    control<QLineEdit>("number_of_photographs")->clear();
    // The box was emptied after 18 had been stored, so 18 must still be there once Back has left
    // the page.
    click("cmdBack");
    EXPECT_EQ(work.number_of_photographs, 18);
    EXPECT_EQ(page(), Page::frmGrCpQ);
}

// The panel shows the help of the question last loaded or answered, never the help
// that an inner reset of a later question asked for on its way; a click on the
// answer already chosen leaves it as it was.
TEST_F(GroupQuestion, ThePhotographsPanelFollowsTheLastQuestionAnswered)
{
    const std::string none = "", calendar = "1st published same calendar year";
    struct Step {
        const char *what; // "load on", "load off" or a button
        std::string heading;
    };
    // The steps run on one page without a reset in between, so each row depends on the answers
    // left by those above it and a row cannot be moved or removed alone. The two "load" steps are
    // the exception: they start from a fresh page.
    const Step steps[] = {
        {"load off", none},
        {"v_group_photo(0)", none},
        {"v_same_author(0)", none},
        {"v_same_claimant(0)", none},
        {"v_published_twelve(0)", calendar},
        {"v_published_twelve(1)", calendar},
        {"v_same_claimant(1)", none}, // hides the calendar-year question
        {"v_same_claimant(0)", none}, // which comes back answered No
        {"v_published_twelve(0)", calendar},
        {"v_same_author(0)", calendar}, // chosen already: nothing changes
        {"v_same_author(1)", none}, // hides the questions after it
        {"v_same_author(0)", none},
        {"v_same_claimant(1)", none},
        {"load on", calendar},
        {"v_group_photo(1)", none},
        {"load on", calendar},
        {"v_same_claimant(1)", none},
        {"v_group_photo(0)", none}, // chosen already
    };
    work.work_type = VA;
    for (const Step &step : steps) {
        std::string what = step.what;
        if (what.starts_with("load")) {
            leaveAll();
            // A stored group opens with its questions answered Yes down to the last, which is why
            // "load on" expects the calendar-year heading. Without a group the panel starts empty.
            work.va_group_photo = what == "load on";
            work.number_of_photographs = work.va_group_photo ? 5 : 0;
            open(Page::frmVaGroupPhoto);
            screenshot("frmVaGroupPhoto-" + what.substr(5));
        } else {
            click(step.what);
        }
        // The step refers to an element of the array, so subtracting the array's start gives its
        // index. Several rows share the same button and could not be told apart by name.
        EXPECT_EQ(control<QLabel>("lblEx")->text().toStdString(), step.heading)
            << "after " << what << " (step " << &step - steps << ")";
    }
}

// A group of photographs answered No leaves no trace of its previous title, by any
// way off the page; a previous title the user typed stays.
TEST_F(GroupQuestion, WithdrawingTheGroupOfPhotographsTakesItsPreviousTitle)
{
    work.work_type = VA;
    open(Page::frmVaGroupPhoto);
    click("v_group_photo(0)").click("v_same_author(0)").click("v_same_claimant(0)").click("v_published_twelve(0)");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTitleGVa);
    type("title", "Regatta Photos");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGVaAuthorInfo);
    const std::string file = folder / "savedwork/photos.tvc";
    desktop.files = {file};
    click("cmdSave");
    for (Window *w : wizard.windows())
        w->leave();
    settle();

    // The record is emptied before the file is read, so the fixed title checked next has truly
    // been saved and loaded.
    program.clearWorkRecord();
    ASSERT_TRUE(program.openWorkFile(file));
    ASSERT_EQ(work.prev_title, "Group Registration/Photos");
    open(Page::frmGrCpQ).click("cmdNext");
    ASSERT_EQ(page(), Page::frmVaGroupPhoto);
    // The earlier answers come back from the file, so the No below withdraws a group that was
    // really stored.
    EXPECT_TRUE(chosen("v_published_twelve(0)"));
    click("v_group_photo(1)");
    screenshot("frmVaGroupPhoto-withdrawn");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTitleVa);
    EXPECT_EQ(text("prev_title"), "");
    screenshot("frmTitleVa-after-withdrawn-group");
    for (Window *w : wizard.windows())
        w->leave();
    settle();

    struct Case {
        const char *exit;
        std::string previous, kept;
    };
    // The title is removed only when it equals the fixed one exactly. The last row starts with the
    // same words but ends in " 2", so it counts as the user's own and stays.
    const Case cases[] = {
        {"cmdBack", "Group Registration/Photos", ""},
        {"cmdSave", "Group Registration/Photos", ""},
        {"mnuSaveAs", "Group Registration/Photos", ""},
        {"printimg", "Group Registration/Photos", ""},
        {"cmdNext", "Harbour Photos 1998", "Harbour Photos 1998"},
        {"cmdNext", "Group Registration/Photos 2", "Group Registration/Photos 2"},
    };
    // This mark goes with the printer icon, which is one of the ways out tried below.
    work.print_reached = true;
    for (const Case &c : cases) {
        // Each way out may clear the group and its title, so all three values are set again for
        // every row.
        work.va_group_photo = true;
        work.number_of_photographs = 3;
        work.prev_title = c.previous;
        open(Page::frmVaGroupPhoto);
        click("v_group_photo(1)");
        desktop.files = {file};
        if (std::string(c.exit).starts_with("mnu"))
            menu(c.exit);
        else
            click(c.exit);
        EXPECT_FALSE(work.va_group_photo) << c.exit;
        EXPECT_EQ(work.prev_title, c.kept) << c.exit << " " << c.previous;
        for (Window *w : wizard.windows())
            w->leave();
        settle();
    }

    // A group still chosen keeps it.
    work.va_group_photo = true;
    // Nothing is clicked but Save this time, so the group's answers stay at Yes and the title has
    // to survive the same exit that removed it above.
    work.prev_title = "Group Registration/Photos";
    open(Page::frmVaGroupPhoto).click("cmdSave");
    EXPECT_TRUE(work.va_group_photo);
    EXPECT_EQ(work.prev_title, "Group Registration/Photos");
}

} // namespace
} // namespace tavro
