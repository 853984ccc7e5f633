// The file dialogs are Qt's own widget, so they behave the same on every desktop.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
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

// A name is taken as typed, in both dialogs: quotes are part of it (Qt's own dialog
// reads them as a list of names and gives the first), and a name longer than the
// system allows is handed on, so that the file layer can say "File name too long",
// where Qt's dialog stays open without a word.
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
        for (const QString &typed : cases) {
            whenDialogShows([&](QFileDialog *dialog) {
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                ASSERT_TRUE(name);
                name->setText(typed);
                QTest::keyClick(name, Qt::Key_Return);
            });
            auto chosen = platform::chooseFile(
                nullptr, save, {"Tavrolune Copyright (*.tvc)", "*.tvc"}, folder.path() + "/");
            ASSERT_TRUE(chosen) << typed.toStdString();
            EXPECT_EQ(*chosen, folder / typed.toStdString()) << (save ? "Save" : "Open");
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
