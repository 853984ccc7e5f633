// Space 3 of the basic forms: the year completed and the first publication.

#include <QCheckBox>

#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Drives Page::Form2 as a user would and compares three things: the text in its boxes, the fields
// of the shared work record and the messages raised. A test fills work before the page opens,
// because the page shows what it finds there, then clicks Next or Back and reads work again. Next
// checks the boxes and, when one fails, stays on the page and stores nothing. The expected values
// take 12/29/2026 as today's date, so the tests hold only while the fixture supplies that date.
struct Publication : test::Journey {
    // The work type and title page name are set before open so that the page finds them. A failed
    // ASSERT_EQ here returns from start alone; the calling test runs on with its failure recorded.
    void start(WorkType workType = TX)
    {
        work.work_type = workType;
        work.title_page_name = "Form1";
        open(Page::Form2);
        ASSERT_EQ(page(), Page::Form2);
    }
    void clear(const char *box) { control<QLineEdit>(box)->clear(); }
};

TEST_F(Publication, ANewWorkShowsThisYearAndNoPublication)
{
    start();
    EXPECT_EQ(text("year_completed"), "2026");
    // Without the tick the date boxes are disabled and Next asks for no date, so the month is
    // stored as 0 while the year completed is still taken from the box.
    EXPECT_FALSE(control<QWidget>("published_month")->isEnabled());
    screenshot("form2");
    click("cmdNext");
    EXPECT_EQ(work.year_completed, 2026);
    EXPECT_FALSE(work.published);
    EXPECT_EQ(work.published_month, 0);
    EXPECT_EQ(page(), Page::Form3);
}

TEST_F(Publication, TickingFillsTodayAndUntickingEmpties)
{
    start();
    click("Check1");
    EXPECT_TRUE(control<QWidget>("published_month")->isEnabled());
    EXPECT_EQ(text("published_month"), "12");
    EXPECT_EQ(text("published_day"), "29");
    EXPECT_EQ(text("published_year"), "2026");
    screenshot("form2-published");
    // Ticking fills the date but not the nation, so one is typed here to give the untick something
    // to empty.
    type("published_nation", "U.S.A.");
    click("Check1");
    EXPECT_EQ(text("published_nation"), "");
    click("cmdBack");
    EXPECT_FALSE(work.published);
    EXPECT_EQ(work.published_nation, "");
}

TEST_F(Publication, APublishedWorkShowsItsStoredDateOrTodayHoweverThePageIsReached)
{
    // shown holds the month, day and year texts expected on arrival; an empty nextMessage means
    // that Next is expected to go through.
    struct Stored {
        std::int16_t month, day, year;
        QString shown[3];
        std::string nextMessage;
    };
    // Today replaces the stored date when all three parts are 0. A date with one part set is shown
    // as it stands: 5/0/0 stays 5, 0, 0 and Next stops at the day, while 0/7/1990 already stops at
    // the month.
    const Stored dates[] = {
        {5, 0, 0, {"5", "0", "0"}, "Published Date Day must be between days 1 and 31."},
        {0, 0, 0, {"12", "29", "2026"}, ""},
        {0, 7, 1990, {"0", "7", "1990"}, "Published Date Month must be between months 1 and 12."},
    };
    const std::pair<const char *, Page> arrivals[] = {
        {"opened", Page::Form2}, {"by Next", Page::Form1}, {"by Back", Page::Form3}};
    for (const Stored &d : dates) {
        for (const auto &[how, from] : arrivals) {
            // Every window is left before the next arrival, so that each of the nine passes opens
            // its pages anew.
            for (Window *w : wizard.windows())
                w->leave();
            settle();
            // The record is refilled in each pass because a pass can change it: 0/0/0 is stored as
            // 12/29/2026 by Next, and the following arrival must start from zeros again.
            work.work_type = TX;
            work.title_page_name = "Form1";
            work.year_completed = 1980;
            work.published = true;
            work.published_month = d.month;
            work.published_day = d.day;
            work.published_year = d.year;
            work.published_nation = "Peru";
            open(from);
            if (from == Page::Form1)
                click("cmdNext");
            if (from == Page::Form3)
                click("cmdBack");
            ASSERT_EQ(page(), Page::Form2) << how;
            std::string why = std::string(how) + ", stored " + std::to_string(d.month) + "/" +
                              std::to_string(d.day) + "/" + std::to_string(d.year);
            EXPECT_TRUE(control<QCheckBox>("Check1")->isChecked()) << why;
            EXPECT_TRUE(control<QWidget>("published_month")->isEnabled()) << why;
            EXPECT_EQ(text("published_month"), d.shown[0]) << why;
            EXPECT_EQ(text("published_day"), d.shown[1]) << why;
            EXPECT_EQ(text("published_year"), d.shown[2]) << why;
            EXPECT_EQ(text("published_nation"), "Peru") << why;
            EXPECT_EQ(text("year_completed"), "1980") << why;
            // One picture per stored date is enough, so only the direct opening takes it, under a
            // name such as form2-loaded-5-0-0.
            if (from == Page::Form2)
                screenshot("form2-loaded-" + std::to_string(d.month) + "-" + std::to_string(d.day) + "-" +
                           std::to_string(d.year));
            desktop.messages.clear();
            click("cmdNext");
            if (d.nextMessage.empty()) {
                EXPECT_EQ(page(), Page::Form3) << why;
                EXPECT_EQ(work.published_month, 12) << why;
                EXPECT_EQ(work.published_year, 2026) << why;
            } else {
                EXPECT_EQ(desktop.lastMessage(), d.nextMessage) << why;
            }
        }
    }
}

TEST_F(Publication, TheChecksRunInOrderWithTheirMessages)
{
    start();
    // The tick brings the date checks into play; unticked, Next would pass over the month, day and
    // year.
    click("Check1");
    struct Case {
        const char *box;
        QString value;
        std::string message;
    };
    const Case cases[] = {
        {"year_completed", "", "You must enter the Year Completed."},
        {"year_completed", "2027", "Year Completed cannot be greater than the current year of 2026."},
        {"published_month", "", "You must enter a Published Date Month."},
        {"published_month", "13", "Published Date Month must be between months 1 and 12."},
        {"published_day", "0", "Published Date Day must be between days 1 and 31."},
        {"published_year", "", "You must enter a Published Date Year."},
        {"published_year", "2027", "Published Date Year must not be greater than the current year of 2026."},
        {"published_year", "1799", "Published Date Year must not be less than the year 1800."},
    };
    for (const Case &c : cases) {
        // Start from a good date, then spoil one box.
        control<QLineEdit>("year_completed")->setText("1999");
        control<QLineEdit>("published_month")->setText("3");
        // The 31st is a valid day in March, so 3/31/2000 passes and the message can come only from
        // the box spoiled below.
        control<QLineEdit>("published_day")->setText("31");
        control<QLineEdit>("published_year")->setText("2000");
        control<QLineEdit>(c.box)->setText(c.value);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message) << c.box;
        EXPECT_EQ(page(), Page::Form2);
        // A refused Next also puts the focus on the box at fault, ready for correction.
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(c.box)) << c.box;
    }
    EXPECT_EQ(work.year_completed, 0); // nothing was stored

    // The day is checked against the month's length: 1900 divides by 100 but not by 400, so it is
    // no leap year and the 29th is refused.
    const std::pair<std::pair<int, int>, std::string> dates[] = {
        {{2, 1900}, "February has only 28 days in it for the year 1900."},
        {{4, 2000}, "April has only 30 days in it."},
    };
    for (const auto &[date, message] : dates) {
        control<QLineEdit>("published_month")->setText(QString::number(date.first));
        control<QLineEdit>("published_day")->setText(date.first == 2 ? "29" : "31");
        control<QLineEdit>("published_year")->setText(QString::number(date.second));
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), message);
    }
    // 2024 is a leap year, so the same day now passes and is stored.
    control<QLineEdit>("published_month")->setText("2");
    control<QLineEdit>("published_day")->setText("29");
    control<QLineEdit>("published_year")->setText("2024");
    click("cmdNext");
    EXPECT_EQ(work.published_day, 29);
    EXPECT_TRUE(work.published);
}

TEST_F(Publication, FormSeSpeaksOfTheIssueAndBackReturnsToItsTitlePage)
{
    start(SE);
    // Set after start, which writes "Form1" into the same field. Back still lands on frmTitleSe,
    // so the name is looked up when Back is clicked and not when the page opens.
    work.title_page_name = "frmTitleSe";
    click("Check1");
    EXPECT_TRUE(control<QLabel>("caption_published_month"));
    EXPECT_EQ(control<QLabel>("caption_published_month")->text(),
              "Date of First Publication of this Particular Issue");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmTitleSe);
}

} // namespace
} // namespace tavro
