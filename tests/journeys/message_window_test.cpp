// The message window shows the whole of every message, a long path included, and
// waits until the person answers it with OK or Enter.

#include <QFontMetrics>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include "support/journey.h"
#include "toolkit/message_window.h"
#include "toolkit/screen_desktop.h"

namespace tavro {
namespace {

// Shows messages in a MessageWindow and measures its label and OK button, then drives the window
// with keys and clicks. The measured texts come from a fixed list and from the refusals that
// openWorkFile leaves in the test desktop's messages. The key test goes through ScreenDesktop
// instead, whose showMessage holds its caller until the window closes, so a timer set beforehand
// does the pressing from inside that wait.
struct MessageWindowLooks : test::Journey {
    // Shows a message as the screen's desktop does; it must show all of its text.
    void expectWhole(const QString &text, const QString &picture)
    {
        MessageWindow window(nullptr, pictures, text);
        window.show();
        auto *label = window.findChild<QLabel *>("lblMessage");
        ASSERT_TRUE(label);
        QString shown = label->text();
        // The label may carry zero-width spaces (U+200B), where a long path can wrap. They are
        // taken out of this copy only, so the measuring below still sees them.
        EXPECT_EQ(shown.remove(QChar(0x200B)), text) << "the label holds the message, no more, no less";
        // Every line of the wrapped text lies inside the label.
        QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap,
                                                        label->text());
        // A height of 100000 lets the text wrap as far down as it needs. A run that cannot be
        // broken comes out wider than the label and fails here.
        EXPECT_LE(needed.width(), label->width()) << text.toStdString();
        EXPECT_LE(needed.height(), label->height()) << text.toStdString();
        // QRect::bottom() is top + height - 1: a label at 10 with height 20 ends at 29, so a
        // button at 30 passes.
        EXPECT_LE(label->geometry().bottom(), window.findChild<QWidget *>("cmdOk")->geometry().top());
        EXPECT_LE(window.findChild<QWidget *>("cmdOk")->geometry().bottom(), window.height());
        QByteArray dir = qgetenv("TAVROLUNE_SCREENSHOTS");
        if (!dir.isEmpty())
            window.grab().save(QString::fromUtf8(dir) + "/message-" + picture + ".png");
    }
};

TEST_F(MessageWindowLooks, ALongPathBreaksAnywhereAndShowsWhole)
{
    const QString deep = "/home/ann/" + QString(300, 'n') + ".tvc";
    const QString cases[] = {
        "Error opening file: " + deep + ". \r\nPermission denied",
        "Error reading file: /home/ann/Documents/Copyright/Applications/2026/December/"
        "Harbour_Lights_second_edition_with_the_new_illustrations.tvc.\r\nIt is not a Tavrolune Copyright work file.",
        "You must enter the Title of this Work.",
    };
    int n = 0;
    for (const QString &text : cases)
        expectWhole(text, QString::number(++n));
}

TEST_F(MessageWindowLooks, TheRefusalsOfRealFilesShowWhole)
{
    // A loop of links, a name too long, a folder that may not be searched.
    ::symlink("loop-b.tvc", (folder / "savedwork/loop-a.tvc").c_str());
    ::symlink("loop-a.tvc", (folder / "savedwork/loop-b.tvc").c_str());
    // Mode 0600 has no search bit, so work.tvc cannot be reached inside; the full mode is put back
    // at the end.
    std::filesystem::create_directory(folder / "closed");
    ::chmod((folder / "closed").c_str(), 0600);
    // 300 letters plus .tvc make a name of 304 bytes, over the 255 that common file systems allow.
    const std::string paths[] = {folder / "savedwork/loop-a.tvc", folder / ("savedwork/" + std::string(300, 'n') + ".tvc"),
                                 folder / "closed/work.tvc"};
    int n = 0;
    for (const std::string &path : paths) {
        // Emptied for each path, so the count below is of this refusal alone.
        desktop.messages.clear();
        EXPECT_FALSE(program.openWorkFile(path));
        ASSERT_EQ(desktop.messages.size(), 1u);
        expectWhole(QString::fromStdString(desktop.messages[0]), "refused-" + QString::number(++n));
    }
    ::chmod((folder / "closed").c_str(), 0700);
}

struct Press {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers held;
};

struct MessageWindowKeys : test::Journey {};

TEST_F(MessageWindowKeys, OnlyEnterOkAndTheCloseButtonEndTheWait)
{
    const Press ignored[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Space", Qt::Key_Space, Qt::NoModifier},
        {"A", Qt::Key_A, Qt::NoModifier},           {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier}, {"Shift+Escape", Qt::Key_Escape, Qt::ShiftModifier},
    };
    // Key_Return is the main Enter key and Key_Enter the keypad's, so each has its own entry.
    const std::pair<const char *, std::function<void(QDialog *)>> answers[] = {
        {"Enter", [](QDialog *w) { QTest::keyClick(w, Qt::Key_Return); }},
        {"keypad Enter", [](QDialog *w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"OK", [](QDialog *w) {
             auto *ok = w->findChild<QAbstractButton *>("cmdOk");
             QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
         }},
        {"the close button", [](QDialog *w) { w->close(); }},
    };
    ScreenDesktop screen;
    screen.setPictures(&pictures);
    for (const auto &[answer, give] : answers) {
        bool answered = false;
        // Queued before showMessage is called, since that call returns only once the window
        // closes; the timer fires in its event loop.
        QTimer::singleShot(0, [&, give = give, answer = answer] {
            auto *window = qobject_cast<MessageWindow *>(QApplication::activeModalWidget());
            ASSERT_TRUE(window) << "no message window shown";
            for (const Press &p : ignored) {
                QTest::keyClick(window, p.key, p.held);
                // Leaving here skips give, so answered stays false and the check after showMessage
                // fails as well.
                if (!window->isVisible()) {
                    ADD_FAILURE() << p.name << " closed the message window";
                    return;
                }
            }
            give(window);
            answered = true;
            if (window->isVisible()) {
                ADD_FAILURE() << answer << " left the message window open";
                // Ends the wait by force; otherwise showMessage would not return and the test
                // would hang.
                window->done(QDialog::Rejected);
            }
        });
        screen.showMessage("You must enter the Title of this Work.");
        EXPECT_TRUE(answered) << "the message window closed before " << answer << " was given";
    }
}

} // namespace
} // namespace tavro
