// The first spaces of the basic forms: the PA and SR title pages, the previous
// registration and the derivation pages.

#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Both start helpers set the work type before opening, because one page serves several forms and
// shows different boxes for each. The ASSERT_EQ ends only start() itself when it fails: the test
// that called it runs on with whatever page is shown.
struct FirstSpaces : test::Journey {
    void start(WorkType workType, Page page)
    {
        work.work_type = workType;
        open(page);
        ASSERT_EQ(this->page(), page);
    }
};

TEST_F(FirstSpaces, FormPaKeepsALongTitleWholeAndGoesOn)
{
    // Over-long text already in the work must survive both the page and Next. The box shows all
    // 205 letters, takes none of the four typed after them, and stores the 205 uncut.
    work.title = std::string(205, 'P'); // carried over from a longer box
    start(PA, Page::frmWorkPa);
    screenshot("frmWorkPa");
    type("title", "more");
    EXPECT_EQ(text("title").length(), 205);
    type("work_nature", "music\nand words");
    click("cmdNext");
    EXPECT_EQ(work.title, std::string(205, 'P'));
    // A line break is "\n" in the box but "\r\n" in the work, so comparisons with stored text need
    // the longer form.
    EXPECT_EQ(work.work_nature, "music\r\nand words");
    EXPECT_EQ(work.title_page_name, "frmWorkPa");
    EXPECT_EQ(page(), Page::Form2);
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmWorkPa);
}

TEST_F(FirstSpaces, FormSrAsksForADescriptionOnceAKindIsChosen)
{
    start(SR, Page::frmTitleSr);
    screenshot("frmTitleSr");
    click("sr_title_choice(1)");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Alternative");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must describe the Previous, Alternative, or Contents Titles.");
    EXPECT_EQ(page(), Page::frmTitleSr);
    // The side trip to the continued title is held back too while prev_title is empty, not only
    // Next.
    click("cmdConTitle");
    EXPECT_EQ(page(), Page::frmTitleSr);
    type("prev_title", "U.S. National Anthem").click("cmdNext");
    // Option indexes count from 0 and the stored choice from 1: sr_title_choice(1) is stored as 2.
    EXPECT_EQ(work.sr_title_choice, 2);
    EXPECT_EQ(page(), Page::Form2);

    // Back goes by the entry page, and to the opening screen without one.
    work.sr_entry_page = "";
    // Opened without start(), so the work is still the SR one filled above and only the entry page
    // has changed.
    open(Page::frmTitleSr);
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
}

TEST_F(FirstSpaces, PreviousRegistrationChecksOnlyAYesAnswer)
{
    work.prev_reg_number = "kept";
    start(TX, Page::Form3);
    screenshot("Form3");
    // Nothing has set prev_registration, so the page opens on "No", with the number box greyed
    // although the work holds a number.
    EXPECT_TRUE(control<QAbstractButton>("prev_registration(1)")->isChecked());
    EXPECT_FALSE(control<QWidget>("prev_reg_number")->isEnabled());
    click("prev_registration(0)");
    struct Step {
        const char *box;
        QString value;
        std::string message;
    };
    // The checks run in the order year, number, reason. The reason is still unchosen throughout,
    // yet no step gets as far as its message.
    const Step steps[] = {
        {"prev_reg_year", "", "You must enter a Previous Registration Year if you have a Previous Registration."},
        {"prev_reg_year", "2027", "Previous Registration Year cannot be greater than the current year of 2026."},
        {"prev_reg_year", "1799", "Previous Registration Year must not be less than the year 1800."},
        {"prev_reg_number", "  ", "You must enter a Previous Registration Number if you have a Previous Registration."},
    };
    for (const Step &s : steps) {
        // Both boxes get good values before one is spoiled, so each message can come from that one
        // box only. The last step, for example, has the year 1988 and a number of two blanks,
        // which counts as none.
        control<QLineEdit>("prev_reg_year")->setText("1988");
        control<QLineEdit>("prev_reg_number")->setText("TX 1-234");
        control<QLineEdit>(s.box)->setText(s.value);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), s.message);
    }
    // The last step left the number blank; the year is still its good 1988.
    control<QLineEdit>("prev_reg_number")->setText("TX 1-234");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter a reason if you have a Previous Registration.");
    click("prev_registration_sought(2)").click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx4);
    EXPECT_TRUE(work.prev_registration);
    EXPECT_EQ(work.prev_registration_sought, 3);
    EXPECT_EQ(work.prev_reg_year, 1988);

    // "No" stores only the answer.
    click("cmdBack").click("prev_registration(1)").click("cmdNext");
    // Choosing "No" empties the greyed number box, but Next must not carry that emptiness into the
    // work: the number stored by the earlier "Yes" stays.
    EXPECT_FALSE(work.prev_registration);
    EXPECT_EQ(work.prev_reg_number, "TX 1-234");
}

TEST_F(FirstSpaces, TheDerivationPageAsksTheKindOnlyForPaVaAndSe)
{
    start(TX, Page::frmTx4);
    EXPECT_FALSE(control<QWidget>("der_or_comp(0)")->isVisible());
    type("derivative_work", "A novel");
    click("cmdNext");
    EXPECT_EQ(work.derivative_work, "A novel");
    EXPECT_FALSE(work.der_or_comp);

    start(VA, Page::frmTx4);
    screenshot("frmTx4");
    // Option 0 stands for a stored false and option 1 for true, so a work never asked for the kind
    // opens on option 0.
    EXPECT_TRUE(control<QAbstractButton>("der_or_comp(0)")->isChecked());
    click("der_or_comp(1)");
    EXPECT_FALSE(control<QWidget>("derivative_work")->isVisible());
    click("der_or_comp(0)");
    // "A novel", stored under TX above, is still in the work when the VA page opens. Hiding the
    // box empties it, and showing it again does not fetch the text back from the work.
    EXPECT_EQ(text("derivative_work"), "");
    click("der_or_comp(1)").click("cmdNext");
    EXPECT_TRUE(work.der_or_comp);
    // Unlike "No" on the previous registration page, option 1 does overwrite the stored text with
    // an empty one.
    EXPECT_EQ(work.derivative_work, "");

    click("cmdBack"); // (the count page is not here yet: the page stays)
    start(VA, Page::frmTx4);
    click("cmdCon");
    // The page leaves its own name in the work for the continuation to know its caller.
    EXPECT_EQ(work.con4_caller_form, "frmTx4");
}

} // namespace
} // namespace tavro

namespace tavro {
namespace {

TEST_F(FirstSpaces, TheVaAndSeTitlePagesStoreAndGoBackTheirOwnWays)
{
    start(VA, Page::frmTitleVa);
    screenshot("frmTitleVa");
    type("title", "Room and View of the Sea").type("work_nature", "Oil painting").type("ser_on_pages", "2-25");
    click("cmdNext");
    EXPECT_EQ(work.work_nature, "Oil painting");
    EXPECT_EQ(work.title_page_name, "frmTitleVa");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmTitleVa);
    work.con2_caller_form = " "; // any text counts
    // The same button on the same page now leads elsewhere: with a caller named, Back goes to the
    // continued title instead of staying.
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmCon2);

    work.se_entry_page = "frmChooseForm";
    start(SE, Page::frmTitleSe);
    screenshot("frmTitleSe");
    type("se_freq_pub", "Daily, Weekly").type("ser_number", "5x");
    // The letter is dropped while typing, so only the digit reaches the box.
    EXPECT_EQ(text("ser_number"), "5");
    // The example is shown by a click on a label, so the mouse event is sent straight to it.
    QTest::mouseClick(control<QLabel>("Label1"), Qt::LeftButton);
    EXPECT_EQ(text("txtEx"), "Title of Work:\nMoby Dick\n\nPrevious Title:\nThe Whale");
    click("cmdNext");
    EXPECT_EQ(work.se_freq_pub, "Daily, Weekly");
    EXPECT_EQ(page(), Page::Form2);
    // The first Back returns from Form2 to the title page, the second goes to the page named in
    // se_entry_page.
    click("cmdBack").click("cmdBack");
    EXPECT_EQ(page(), Page::frmChooseForm);
}

} // namespace
} // namespace tavro
