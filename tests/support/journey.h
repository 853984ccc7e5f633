#pragma once
// Journeys drive the real windows as a person would: click the buttons and menu
// items by name, type into boxes by name, and look at which page is shown.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/window_table.h"
#include "core/program.h"
#include "pages/skeleton/wizard.h"
#include "support/faulty_file_system.h"
#include "support/scripted_desktop.h"
#include "support/work_type_printer.h"
#include "support/temp_folder.h"
#include "toolkit/pictures.h"

namespace tavro::test {

class Journey : public ::testing::Test {
public:
    TempFolder folder;
    FaultyFileSystem fs;
    ScriptedDesktop desktop;
    Program program{folder.path(), fs, desktop};
    Pictures pictures{program.resources};
    Wizard wizard{program, pictures, makeWindow};
    WorkRecord &work = program.work;

    Journey()
    {
        // The program folder holds the built resources, as an installed one does.
        std::filesystem::create_directory_symlink(TAVROLUNE_RESOURCES, folder / "resources");
        std::filesystem::create_directory(folder / "savedwork");
    }
    ~Journey() override
    {
        for (Window *w : wizard.windows())
            delete w;
        settle();
    }

    // Lets deferred deletes and queued calls run, as the event loop would.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Closes every window, as between cases that each start from a page of their own.
    void leaveAll()
    {
        for (Window *w : wizard.windows())
            w->leave();
        settle();
    }

    // The one window on screen (a page or a shell window; the splash never counts).
    Window *shown() const
    {
        Window *found = nullptr;
        for (Window *w : wizard.windows())
            if (w->isVisible() && w->page() != Page::frmSplash)
                found = w;
        return found;
    }
    std::vector<Page> shownPages() const
    {
        std::vector<Page> pages;
        for (Window *w : wizard.windows())
            if (w->isVisible())
                pages.push_back(w->page());
        return pages;
    }
    Page page() const { return shown() ? shown()->page() : Page::frmSplash; }
    // The page a move from `from` arrived at.
    void expectArrivedAt(Page target, Page from, const std::string &why = {}) const
    {
        EXPECT_EQ(page(), target) << why << " (moving on from " << pageName(from) << ")";
    }

    template <class T> T *control(const QString &name, Window *in = nullptr) const
    {
        Window *window = in ? in : shown();
        if (!window)
            return nullptr;
        return window->findChild<T *>(name);
    }

    Journey &open(Page page)
    {
        wizard.open(page);
        settle();
        return *this;
    }
    Journey &click(const QString &name)
    {
        auto *button = control<QAbstractButton>(name);
        EXPECT_TRUE(button) << "no button " << name.toStdString() << " on " << pageName(page());
        if (button) {
            EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        settle();
        return *this;
    }
    Journey &menu(const QString &name)
    {
        QAction *action = shown() ? shown()->findChild<QAction *>(name) : nullptr;
        EXPECT_TRUE(action) << "no menu item " << name.toStdString();
        if (action) {
            EXPECT_TRUE(action->isEnabled()) << name.toStdString() << " is greyed";
            action->trigger();
        }
        settle();
        return *this;
    }
    Journey &type(const QString &name, const QString &text)
    {
        QWidget *box = control<QLineEdit>(name);
        if (!box)
            box = control<QPlainTextEdit>(name);
        EXPECT_TRUE(box) << "no box " << name.toStdString() << " on " << pageName(page());
        if (box) {
            box->setFocus();
            for (QChar c : text) {
                if (c == '\n') {
                    QTest::keyClick(box, Qt::Key_Return);
                    continue;
                }
                // Sent as the key's text, as a keyboard of any layout delivers it.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
                QApplication::sendEvent(box, &release);
            }
        }
        settle();
        return *this;
    }
    QString text(const QString &name) const
    {
        if (auto *line = control<QLineEdit>(name))
            return line->text();
        if (auto *area = control<QPlainTextEdit>(name))
            return area->toPlainText();
        return "<no box " + name + ">";
    }
    bool enabled(const QString &menuItem) const
    {
        QAction *action = shown() ? shown()->findChild<QAction *>(menuItem) : nullptr;
        return action && action->isEnabled();
    }

    // Saves a picture of the window shown when TAVROLUNE_SCREENSHOTS names a folder.
    void screenshot(const std::string &name) const
    {
        QByteArray dir = qgetenv("TAVROLUNE_SCREENSHOTS");
        if (dir.isEmpty() || !shown())
            return;
        shown()->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
    }
};

} // namespace tavro::test
