// The file dialogs are Qt's own widget, so they behave the same on every desktop.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/temp_folder.h"

namespace tavro {
namespace {

// Runs `act` on the file dialog once it is up.
void whenDialogShows(std::function<void(QFileDialog *)> act)
{
    QTimer::singleShot(200, [act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible()) {
                act(dialog);
                if (dialog->isVisible()) { // never leave a test waiting on a dialog
                    ADD_FAILURE() << "the dialog stayed open";
                    QMetaObject::invokeMethod(dialog, "reject");
                }
                return;
            }
        }
        ADD_FAILURE() << "no file dialog shown";
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// Types the text a key at a time, as a person does: Qt's dialog looks at the name
// afresh as it is edited, and greys its button on what it finds.
void type(QLineEdit *box, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

TEST(FileDialog, SaveOffersOneFilterInTheFolderAndAddsNoExtension)
{
    test::TempFolder folder;
    whenDialogShows([&](QFileDialog *dialog) {
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Tavrolune Copyright (*.tvc)"});
        EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(folder.path()));
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->defaultSuffix(), "");
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_TRUE(name);
        name->setText("harbour");
        QTest::keyClick(name, Qt::Key_Return);
    });
    auto chosen = platform::chooseFile(nullptr, true, {"Tavrolune Copyright (*.tvc)", "*.tvc"}, folder.path() + "/");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, folder / "harbour");
}

// A name is taken as typed, in both dialogs and whether Return or the Save or Open
// button closes them: quotes are part of it (Qt's own dialog reads them as a list of
// names and gives the first), and a name longer than the system allows is handed on,
// so that the file layer can say "File name too long", where Qt's dialog stays open
// without a word and greys its button.
TEST(FileDialog, ANameIsTakenExactlyAsTyped)
{
    test::TempFolder folder;
    const QString cases[] = {
        "say \"hi\".tvc",
        "\"one\" \"two\".tvc",
        "\"",
        QString(250, u'n') + ".tvc",
        QString(300, u'n') + ".tvc",
        QString(200, u'\u00e9'), // 400 bytes, though only 200 characters
        QString(300, u'd') + "/work.tvc",
    };
    for (bool save : {true, false}) {
        for (bool click : {false, true}) {
            for (const QString &typed : cases) {
                SCOPED_TRACE(std::string(save ? "Save" : "Open") + (click ? ", clicked: " : ", Return: ") +
                             typed.left(20).toStdString() + " (" + std::to_string(typed.size()) + ")");
                whenDialogShows([&](QFileDialog *dialog) {
                    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                    auto *buttons = dialog->findChild<QDialogButtonBox *>("buttonBox");
                    ASSERT_TRUE(name && buttons);
                    type(name, typed);
                    QTest::qWait(100); // (what Qt's dialog does on a name, it may do later)
                    ASSERT_EQ(name->text(), typed);
                    if (click) {
                        QPushButton *accept = buttons->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
                        ASSERT_TRUE(accept);
                        EXPECT_TRUE(accept->isEnabled());
                        QTest::mouseClick(accept, Qt::LeftButton);
                    } else {
                        QTest::keyClick(name, Qt::Key_Return);
                    }
                });
                auto chosen = platform::chooseFile(
                    nullptr, save, {"Tavrolune Copyright (*.tvc)", "*.tvc"}, folder.path() + "/");
                EXPECT_EQ(chosen.value_or("(the dialog gave no name)"), folder / typed.toStdString());
            }
        }
    }
}

TEST(FileDialog, ACancelledDialogIsReported)
{
    whenDialogShows([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(platform::chooseFile(nullptr, false, {"Tavrolune Copyright (*.tvc)", "*.tvc"}, "/tmp/"));
}

} // namespace
} // namespace tavro
