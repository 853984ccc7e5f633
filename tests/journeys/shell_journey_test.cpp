// The opening screen, the registration choice, the chooser and the circulars.

#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>

#include "on_screen.h"
#include "support/journey.h"
#include "support/picture_compare.h"

namespace tavro {

using enum WorkType;

namespace {

using Shell = test::Journey;

// The registration choice shows the end of its instructions, on opening as after
// the pointer crosses a button: the end is found at the width the box is shown at.
TEST_F(Shell, RegistrationChoiceOpensAtTheEndOfItsInstructions)
{
    open(Page::frmWorkType);
    settle();
    auto *box = control<QPlainTextEdit>("txtInstruct");
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0) << "the instructions are too short to scroll";
    EXPECT_TRUE(box->textCursor().atEnd());
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect())) << "the last line is out of sight";
}

// The opening screen's buttons show nothing when the pointer rests on them; a
// screen reader still reads their words.
TEST_F(Shell, TheOpeningScreensButtonsShowNoHoverText)
{
    open(Page::frmTavroluneOpen);
    const std::pair<const char *, const char *> buttons[] = {
        {"Command1", "New Registration"}, {"Command2", "Open Registration"},
        {"Command3", "New Profile"},      {"Command4", "Open Profile"},
        {"Command5", "Copyright Basics"}, {"Command6", "Copyright Office Circulars"},
    };
    for (auto [name, words] : buttons) {
        SCOPED_TRACE(name);
        auto *button = control<QAbstractButton>(name);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->accessibleName(), words);
        EXPECT_EQ(button->toolTip(), "");
        EXPECT_EQ(button->statusTip(), "");
        EXPECT_EQ(button->whatsThis(), "");
        const QPoint centre = button->rect().center();
        QHelpEvent hover(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &hover);
        EXPECT_FALSE(QToolTip::isVisible());
        QToolTip::hideText();
    }
}

// The top of the first line of words on an opening-screen button picture: the
// rows from its highest ink for `rows` rows, and the columns right of the emblem
// up to the last ink in them.
QRect firstLineTop(const QImage &picture, int scale, int rows)
{
    const int left = 42 * scale; // right of the emblem
    const auto ink = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    int top = -1;
    for (int y = 0; y < picture.height() && top < 0; ++y)
        for (int x = left; x < picture.width() && top < 0; ++x)
            if (ink(x, y))
                top = y;
    int right = left;
    for (int y = top; y >= 0 && y < top + rows; ++y)
        for (int x = left; x < picture.width(); ++x)
            if (ink(x, y))
                right = std::max(right, x);
    return QRect(QPoint(left, top), QPoint(right + scale, top + rows - 1));
}

// The six buttons' words are one set, set in one face and size: a word two of them
// begin with is drawn alike, pixel for pixel, at both sizes. A label set smaller
// or narrower to make it fit would show here.
TEST(OpeningPictures, TheSixButtonsWordsAreSetInOneType)
{
    const std::string folder = std::string(TAVROLUNE_RESOURCES) + "/pictures/";
    // The picture whose first line is the word alone, and another that begins with it.
    const std::pair<const char *, const char *> pairs[] = {
        {"copybasicbtn", "cobtn_up"}, {"newregbtn", "newprofbtn"}, {"openregbtn", "openprofbtn"}};
    for (int scale : {1, 2})
        for (auto [alone, other] : pairs) {
            const QString suffix = scale == 2 ? "@2x.gif" : ".gif";
            SCOPED_TRACE(std::string(alone) + " and " + other + suffix.toStdString());
            const QImage a(QString::fromStdString(folder + alone) + suffix);
            const QImage b(QString::fromStdString(folder + other) + suffix);
            ASSERT_FALSE(a.isNull() || b.isNull());
            // The capitals' height and a little more: clear of the second line.
            const QRect word = firstLineTop(a, scale, 8 * scale);
            const QRect inB = firstLineTop(b, scale, 8 * scale);
            ASSERT_GE(inB.right(), word.right()) << "the other picture's first line is shorter";
            // (each picture has a palette of its own, which may round a colour by a step or two)
            EXPECT_LE(test::largestDifference(a, word, b, inB.topLeft()), 8);
        }
}

TEST_F(Shell, FromTheOpeningScreenThroughTheChooserToTheFirstPage)
{
    open(Page::frmTavroluneOpen);
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
    EXPECT_EQ(shown()->windowTitle(), "Tavrolune Copyright");
    screenshot("opening-screen");
    EXPECT_FALSE(enabled("mnuSave"));
    EXPECT_FALSE(enabled("mnuCirc"));

    work.title = "left over";
    click("Command1");
    EXPECT_EQ(page(), Page::frmWorkType);
    EXPECT_EQ(work.title, "");
    EXPECT_EQ(work.last_form, "frmWorkType");
    EXPECT_EQ(shown()->windowTitle(), "Begin Copyright Registration - Tavrolune Copyright");
    EXPECT_NE(text("txtInstruct").indexOf("1. If you know which form"), -1);
    screenshot("registration-choice");

    click("cmdFormType");
    EXPECT_EQ(page(), Page::frmChooseForm);
    EXPECT_EQ(work.choose_entry_page, "frmWorkType");
    // Nothing chosen yet: Form CA is selected and its texts are shown.
    EXPECT_TRUE(control<QAbstractButton>("worktype(11)")->isChecked());
    EXPECT_EQ(text("txtInstruct"), "Corrections & Amplifications");
    screenshot("form-chooser");

    click("worktype(2)");
    EXPECT_EQ(text("txtEx").left(25), "Registration of published");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmWorkType);
    EXPECT_EQ(work.work_type, SR);

    click("cmdFormType").click("worktype(0)").click("cmdNext");
    EXPECT_EQ(work.work_type, TX);
    EXPECT_EQ(work.tx_entry_page, "frmChooseForm");
    EXPECT_EQ(page(), Page::frmGrCpQ);
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmChooseForm);
    EXPECT_TRUE(control<QAbstractButton>("worktype(0)")->isChecked());
}

// A page that opens in place of another, with no other window on screen, is framed as
// the one it replaces was: on a screen hardly larger than the page its frame stays
// wholly on the usable area, each way the pages turn.
TEST_F(Shell, APageInPlaceOfAnotherKeepsItsFrameOnTheScreen)
{
    open(Page::frmTavroluneOpen);
    const QSize framed = shown()->frameGeometry().size();
    ASSERT_NE(framed, shown()->size()) << "the test needs windows with a frame";
    const struct Room {
        const char *what;
        QPoint corner;
        QSize spare;
    } rooms[] = {
        {"as large as the framed page", {0, 0}, {0, 0}},
        {"a pixel larger", {0, 0}, {1, 1}},
        {"a little larger, with panels above and on the left", {37, 40}, {5, 6}},
    };
    for (const Room &room : rooms) {
        SCOPED_TRACE(room.what);
        const QRect area(room.corner, framed + room.spare);
        desktop.area = ScreenArea{area.x(), area.y(), area.width(), area.height()};
        click("Command1");
        ASSERT_EQ(page(), Page::frmWorkType);
        EXPECT_EQ(monkey::offArea(shown(), area), "") << "the registration choice";
        click("cmdBack");
        ASSERT_EQ(page(), Page::frmTavroluneOpen);
        EXPECT_EQ(monkey::offArea(shown(), area), "") << "the opening screen";
    }
}

TEST_F(Shell, CancelAndBackReturnHome)
{
    open(Page::frmTavroluneOpen).click("Command1").click("cmdBack");
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
    click("Command1").click("cmdFormType");
    work.title = "typed";
    click("cmdCancel");
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
    EXPECT_EQ(work.title, "");
    EXPECT_EQ(wizard.windows().size(), 1u);
}

TEST_F(Shell, TheCircularsPickerViewsTheChosenCircular)
{
    open(Page::frmTavroluneOpen).click("Command6");
    EXPECT_EQ(page(), Page::frmCirculars);
    screenshot("circulars-picker");
    click("cmdNext");
    EXPECT_TRUE(desktop.opened.empty()); // nothing chosen, nothing shown
    click("Option1(3)").click("cmdNext");
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(test::readBytes(desktop.opened[0]),
              test::readBytes(std::string(TAVROLUNE_RESOURCES) + "/documents/circular-56a.pdf"));
    EXPECT_TRUE(control<QAbstractButton>("Option1(3)")->isChecked());
    click("cmdCancel");
    EXPECT_EQ(page(), Page::frmTavroluneOpen);

    click("Command5");
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_NE(desktop.opened[1], desktop.opened[0]);
}

TEST_F(Shell, EachFormsCircularsWindowOpensOnce)
{
    work.work_type = SR;
    open(Page::Form1); // any page: Help > Circulars follows the work type
    menu("mnuCirc");
    Window *circulars = wizard.find(Page::frmCircSr);
    ASSERT_TRUE(circulars);
    EXPECT_EQ(circulars->windowTitle(), "SR Circulars - Tavrolune Copyright");
    auto *instruction = circulars->findChild<QLabel *>("Label3");
    EXPECT_EQ(instruction->text(),
              "Available Library of Congress circulars for Form SR are listed below.  Click the circular name to view.");
    EXPECT_TRUE(circulars->findChild<QLabel *>("Label5"));
    EXPECT_FALSE(circulars->findChild<QLabel *>("Label6"));
    circulars->grab().save(qgetenv("TAVROLUNE_SCREENSHOTS").isEmpty() ? "/dev/null"
                               : qgetenv("TAVROLUNE_SCREENSHOTS") + "/circulars-sr.png", "PNG");
    wizard.open(Page::frmCircSr);
    int count = 0;
    for (Window *w : wizard.windows())
        count += w->page() == Page::frmCircSr;
    EXPECT_EQ(count, 1);
}

} // namespace
} // namespace tavro
