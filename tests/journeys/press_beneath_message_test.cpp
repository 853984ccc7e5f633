// A press through the accessibility interface (a screen reader's), which no window's
// modality holds back, on a window beneath a waiting message: it is refused, as a click
// there is, and the message comes forward and is still answered. The message waits in
// its own loop inside the key handler of the box that raised it, so a window the press
// closed would be destroyed under that handler.

#include <QTimer>

#include "accessible_press.h"
#include "window_state.h"
#include "core/work_file.h"
#include "support/journey.h"
#include "toolkit/message_window.h"
#include "toolkit/screen_desktop.h"

namespace tavro {
namespace {

using monkey::pressAccessibly;

struct Press {
    const char *name;
    Page under;          // the window whose box raises the message
    const char *box;     // the typing goes there; its last character is refused
    const char *typed;
    const char *kept;    // what the box holds once the message is answered
    Page pressedIn;      // the window pressed while the message waits
    const char *control; // a button or a menu item, by object name
};
void PrintTo(const Press &p, std::ostream *out) { *out << p.name; }

struct PressBeneathAMessage : test::Journey {
    ScreenDesktop screen;

    PressBeneathAMessage()
    {
        std::filesystem::create_directories(folder / "profiles");
        screen.setPictures(&pictures);
        work.work_type = WorkType::TX;
        work.title_page_name = "Form1";
        open(Page::Form2);
    }

    Window *in(Page page) const { return wizard.find(page); }

    // Types as a keyboard does, without letting the event loop run between the keys.
    static void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    }

    // The close button, as a close sent to the window; "click:" and a button's name, a
    // click a test driver sends the button; any other control by its name.
    static bool pressNamed(Window *window, const char *control)
    {
        const std::string name = control;
        if (name == "close")
            return window->close() || true;
        if (name.starts_with("click:")) {
            auto *button = window->findChild<QAbstractButton *>(QString::fromStdString(name.substr(6)));
            if (button)
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            return button;
        }
        if (auto *button = window->findChild<QAbstractButton *>(control))
            return pressAccessibly(button);
        if (auto *item = window->findChild<QAction *>(control))
            return pressAccessibly(item);
        return false;
    }

    struct Seen {
        bool pressed = false, waiting = false, inFront = false, answered = false;
        std::vector<Page> pages; // the windows on screen after the press
        std::string changed;     // what the press changed in the window pressed
    };

    // Types `typed` into the box, and while the message its last character raises
    // waits, presses the control; a while later looks, then answers the message with
    // its OK, pressed the same way.
    Seen typeAndPressWhileTheMessageWaits(const Press &p)
    {
        Seen seen;
        QTimer::singleShot(0, [&] {
            QPointer<MessageWindow> message = qobject_cast<MessageWindow *>(QApplication::activeModalWidget());
            if (!message) {
                ADD_FAILURE() << "no message waits";
                return;
            }
            const monkey::WindowState before = monkey::stateOf(in(p.pressedIn));
            seen.pressed = pressNamed(in(p.pressedIn), p.control);
            // A button's press lands 100 ms after its action, in the message's loop.
            QTimer::singleShot(300, message, [&, message, before] {
                if (Window *pressed = in(p.pressedIn))
                    seen.changed = monkey::differences(before, monkey::stateOf(pressed));
                seen.waiting = message->isVisible() && QApplication::activeModalWidget() == message;
                seen.inFront = QApplication::activeWindow() == message;
                seen.pages = shownPages();
                pressAccessibly(message->findChild<QAbstractButton *>("cmdOk"));
                QTimer::singleShot(1000, message, [message] {
                    ADD_FAILURE() << "OK did not answer the message";
                    message->done(QDialog::Rejected);
                });
            });
        });
        desktop.nextMessageWaitsIn = &screen;
        auto *box = in(p.under)->findChild<QLineEdit *>(p.box);
        box->clear();
        typeInto(box, QString::fromUtf8(p.typed));
        seen.answered = desktop.nextMessageWaitsIn == nullptr;
        settle();
        return seen;
    }
};

struct PressBeneathAMessageKinds : PressBeneathAMessage, ::testing::WithParamInterface<Press> {};

// Every kind of press that closes a window: a page's Next, Back and Cancel, File > New
// and Exit (a No to their save question would go on), the close button, the profile
// editor's Save and Cancel, the Save Profile dialog's Finish and Cancel, and a press on
// another window than the one under the message; a click a test driver sends to Next;
// and a check box's toggle, which closes nothing but is refused all the same.
const Press kinds[] = {
    {"Next", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "cmdNext"},
    {"Back", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "cmdBack"},
    {"Cancel", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "cmdCancel"},
    {"FileNew", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "mnuNew"},
    {"FileExit", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "mnuExit"},
    {"CloseButton", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "close"},
    {"ClickSentToNext", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "click:cmdNext"},
    {"TickBox", Page::Form2, "year_completed", "1999a", "1999", Page::Form2, "Check1"},
    {"EditorSave", Page::frmNewProfile, "prof_birth_year", "1970a", "1970", Page::frmNewProfile, "cmdSave"},
    {"EditorCancel", Page::frmNewProfile, "prof_birth_year", "1970a", "1970", Page::frmNewProfile, "cmdCancel"},
    {"DialogFinish", Page::frmSaveProfile, "profile_name", "Home!", "Home", Page::frmSaveProfile, "cmdFinish"},
    {"DialogCancel", Page::frmSaveProfile, "profile_name", "Home!", "Home", Page::frmSaveProfile, "cmdCancel"},
    {"AnotherWindow", Page::Form2, "year_completed", "1999a", "1999", Page::frmNewProfile, "cmdCancel"},
};

TEST_P(PressBeneathAMessageKinds, IsRefusedAndTheMessageIsStillAnswered)
{
    const Press &p = GetParam();
    if (p.under == Page::frmNewProfile || p.pressedIn == Page::frmNewProfile) {
        open(Page::frmNewProfile);
        typeInto(in(Page::frmNewProfile)->findChild<QLineEdit *>("prof_fname"), "Ann");
    }
    if (p.under == Page::frmSaveProfile)
        open(Page::frmSaveProfile);
    desktop.answers = {Answer::No, Answer::No};
    const std::vector<Page> before = shownPages();
    const std::string workBefore = makeBufferString(work);

    Seen seen = typeAndPressWhileTheMessageWaits(p);

    EXPECT_TRUE(seen.pressed) << p.control << " offers no press";
    EXPECT_TRUE(seen.answered) << "the message did not wait";
    EXPECT_TRUE(seen.waiting) << "the message stopped waiting at the press";
    EXPECT_TRUE(seen.inFront) << "the message is not the window in front";
    EXPECT_EQ(seen.pages, before) << "the press beneath the message opened or closed a window";
    EXPECT_EQ(seen.changed, "") << "the press beneath the message changed the window pressed";
    EXPECT_EQ(shownPages(), before);
    EXPECT_FALSE(wizard.quitting());
    EXPECT_TRUE(desktop.questions.empty()) << desktop.questions.front();
    EXPECT_EQ(desktop.messages.size(), 1u) << desktop.lastMessage();
    ASSERT_TRUE(in(p.under));
    EXPECT_EQ(in(p.under)->findChild<QLineEdit *>(p.box)->text(), p.kept) << "the typing was lost";
    EXPECT_EQ(makeBufferString(work), workBefore) << "the press beneath the message changed the work";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PressBeneathAMessageKinds, ::testing::ValuesIn(kinds),
                         [](const auto &info) { return std::string(info.param.name); });

// The path a screen reader user reported: "19a" in the year of completion of Form TX's
// second page; Next pressed while "You may only enter numerals." waits. Once the
// message is answered, the same press turns the page, with the year typed.
TEST_F(PressBeneathAMessage, NextOnFormTxsSecondPageWaitsForTheMessageThenTurnsThePageWithTheYear)
{
    Seen seen = typeAndPressWhileTheMessageWaits(
        {"Next", Page::Form2, "year_completed", "19a", "19", Page::Form2, "cmdNext"});
    ASSERT_EQ(desktop.messages, std::vector<std::string>{"You may only enter numerals."});
    EXPECT_TRUE(seen.waiting && seen.answered);
    ASSERT_EQ(page(), Page::Form2);
    EXPECT_EQ(text("year_completed"), "19");

    control<QLineEdit>("year_completed")->setText("1999");
    ASSERT_TRUE(pressAccessibly(control<QAbstractButton>("cmdNext")));
    QTest::qWait(300);
    settle();
    EXPECT_EQ(page(), Page::Form3);
    EXPECT_EQ(work.year_completed, 1999);
}

// With nothing waiting, the toggle a check box or an option offers the accessibility
// interface in place of a press is taken as a click: the page's rules follow it, an
// option chosen so is the only one of its set, and the chosen option stays chosen.
TEST_F(PressBeneathAMessage, AToggleOfACheckBoxOrAnOptionIsTakenAsAClick)
{
    ASSERT_TRUE(pressAccessibly(control<QAbstractButton>("Check1")));
    EXPECT_TRUE(control<QAbstractButton>("Check1")->isChecked());
    EXPECT_TRUE(control<QWidget>("published_month")->isEnabled()) << "the publication's date stayed greyed";
    EXPECT_EQ(text("published_month"), "12");
    ASSERT_TRUE(pressAccessibly(control<QAbstractButton>("Check1")));
    EXPECT_FALSE(control<QWidget>("published_month")->isEnabled());

    open(Page::frmChooseForm); // with Form TX, the work's form, chosen
    auto chosen = [this] {
        std::vector<int> on;
        for (int i = 0; i < 19; ++i)
            if (auto *option = control<QAbstractButton>(QString("worktype(%1)").arg(i)); option && option->isChecked())
                on.push_back(i);
        return on;
    };
    ASSERT_EQ(chosen(), std::vector<int>{0});
    for (int option : {3, 5, 5}) {
        ASSERT_TRUE(pressAccessibly(control<QAbstractButton>(QString("worktype(%1)").arg(option))));
        EXPECT_EQ(chosen(), std::vector<int>{option}) << "after a toggle of option " << option;
    }
}

} // namespace
} // namespace tavro
