// The keys a filtered box refuses besides the characters it does not take: Enter
// and the copy and cut shortcuts, each with the box's own message. The other
// editing keys keep working.

#include <QClipboard>

#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Presses the same keys in one box after another and checks that a filtered box refuses some of
// them with exactly its own message, while ordinary editing goes on working. The tables say where
// a box lives and which message belongs to it; openAt brings its page up from a clean start with
// "12" in the box, and the tests loop over the tables. A further box is covered by adding a row.
const std::string numerals = "You may only enter numerals.";
const std::string dateCharacters = "You may only enter a / or numbers 0 - 9.";
const std::string lettersAndNumerals = "You may only enter letters A-Z and numerals 0-9.";

struct FilteredBox {
    Page page;
    WorkType workType;
    const char *box;
    std::string message;
};

const FilteredBox boxes[] = {
    {Page::Form1, TX, "ser_number", numerals},
    {Page::Form2, TX, "year_completed", numerals},
    {Page::frmTitleRe, RE, "ser_number", numerals},
    {Page::frmReOrigReg, RE, "re_pub_mo", numerals},
    {Page::frmTx13, TX, "app_date", dateCharacters},
    {Page::frmReCertification, RE, "app_date", dateCharacters},
    {Page::frmCaCertification, CA, "app_date", dateCharacters},
    {Page::frmGattCertification, GATT, "app_date", dateCharacters},
    {Page::frmNewProfile, TX, "prof_birth_year", numerals},
    {Page::frmSaveProfile, TX, "profile_name", lettersAndNumerals},
};

// The name serves only to make a failure readable.
struct Key {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Qt reports the main Enter as Key_Return and the keypad one as Key_Enter with the keypad
// modifier, so both need a row.
const Key refusedKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
};

struct RefusedKeys : test::Journey {
    // Returns null when the page has no such box, with the failure already recorded, so callers
    // must test the result. EXPECT is used because ASSERT cannot stand in a function that returns
    // a value.
    QLineEdit *openAt(const FilteredBox &b)
    {
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        work.work_type = b.workType;
        work.re_orig_reg = 2; // the original registration's date boxes are shown
        work.re_published_form = true;
        open(b.page);
        auto *box = control<QLineEdit>(b.box);
        EXPECT_TRUE(box) << b.box << " on " << pageName(b.page);
        if (box) {
            EXPECT_TRUE(box->isVisible() && box->isEnabled())
                << b.box << " on " << pageName(b.page);
            box->setFocus();
            // Digits suit each of the filters. setText also clears the undo history, so a later
            // undo can go back no further than "12".
            box->setText("12");
        }
        // Drops whatever was raised while the page opened, leaving only the messages of the keys
        // under test.
        desktop.messages.clear();
        return box;
    }
};

TEST_F(RefusedKeys, EnterCopyAndCutAreRefusedWithTheBoxsMessage)
{
    for (const FilteredBox &b : boxes) {
        for (const Key &k : refusedKeys) {
            QLineEdit *box = openAt(b);
            if (!box)
                continue;
            std::string why = std::string(k.name) + " in " + b.box + " on " + pageName(b.page);
            QGuiApplication::clipboard()->setText("on the clipboard");
            // Copy and cut do nothing without a selection, and the test would then pass even if
            // the keys were let through.
            box->selectAll();
            QTest::keyClick(box, k.key, k.modifiers);
            settle();
            // Comparing the whole list also catches a message raised twice for one key.
            EXPECT_EQ(desktop.messages, std::vector<std::string>{b.message}) << why;
            EXPECT_EQ(box->text(), "12") << why;
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "on the clipboard") << why;
            EXPECT_EQ(page(), b.page) << why;
        }
    }
}

TEST_F(RefusedKeys, BackspaceSelectAllAndUndoStillWork)
{
    for (const FilteredBox &b : boxes) {
        QLineEdit *box = openAt(b);
        if (!box)
            continue;
        std::string where = std::string(b.box) + " on " + pageName(b.page);
        box->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "1") << where;
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "12") << where;
        // The selection matters for the paste below: it makes "34" replace "12" instead of being
        // added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), "12") << where;
        QGuiApplication::clipboard()->setText("34");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), "34") << where;
        EXPECT_TRUE(desktop.messages.empty()) << where << ": " << desktop.lastMessage();
    }
}

TEST_F(RefusedKeys, ABoxWithoutAFilterCopiesCutsAndPassesEnterOn)
{
    // The title box shows that the refusals come from the filter and not from the page. The empty
    // message is never read by openAt.
    QLineEdit *title = openAt({Page::Form1, TX, "title", ""});
    ASSERT_TRUE(title);
    title->selectAll();
    QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    QTest::keyClick(title, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(title->text(), "");
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_TRUE(desktop.messages.empty()) << desktop.lastMessage();
}

} // namespace
} // namespace tavro
