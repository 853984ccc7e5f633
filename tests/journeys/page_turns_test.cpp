// Turning pages for a long time costs nothing that stays: every window, control and
// menu of a page goes with it, and so does what was drawn for it.

#include <QMenuBar>
#include <QScrollBar>
#include <QToolButton>
#include <malloc.h>

#include "core/forms.h"
#include "support/journey.h"

namespace tavro::test {
namespace {

class PageTurns : public Journey {
public:
    PageTurns()
    {
        work.work_type = WorkType::TX;
        work.title = "Harbour Lights";
        work.year_completed = 2020;
        open(Page::Form1);
    }
    void turn(int pairs)
    {
        for (int i = 0; i < pairs; ++i) {
            click("cmdNext");
            click("cmdBack");
        }
        ASSERT_EQ(page(), Page::Form1);
        ASSERT_TRUE(desktop.messages.empty()) << desktop.messages.back();
    }
    static long heapInUse() { return static_cast<long>(mallinfo2().uordblks); }
};

TEST_F(PageTurns, ManyTurnsLeaveTheWidgetsAndTheHeapAsTheyWere)
{
    turn(10);
    const auto widgets = QApplication::allWidgets().size();
    const long heap = heapInUse();
    turn(100);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
    EXPECT_EQ(wizard.windows().size(), 1u);
    // Each page once drew scroll bars that the style kept, keyed on a palette of
    // the page's own: over 1 MB over these turns, never given back. What
    // Qt's own caches take while they settle stays well under the bound.
    EXPECT_LT(heapInUse() - heap, 512 * 1024) << "the heap grew over 200 page turns";
}

TEST_F(PageTurns, HelpIsShownFromItsStartWhenItsFieldTakesTheFocusAgain)
{
    auto *instructions = control<QPlainTextEdit>("txtInstruct");
    ASSERT_TRUE(instructions);
    QString first = instructions->toPlainText();
    ASSERT_FALSE(first.isEmpty());
    // A person scrolls the help down, looks at another field, then comes back.
    instructions->setFixedHeight(30);
    settle();
    instructions->verticalScrollBar()->setValue(instructions->verticalScrollBar()->maximum());
    ASSERT_GT(instructions->verticalScrollBar()->value(), 0) << "the help is too short to scroll";
    QWidget *firstField = QApplication::focusWidget();
    ASSERT_TRUE(firstField);
    QWidget *other = nullptr;
    for (auto *box : shown()->findChildren<QLineEdit *>())
        if (box != firstField && box->isVisible() && box->isEnabled())
            other = box;
    ASSERT_TRUE(other);
    other->setFocus(Qt::OtherFocusReason);
    settle();
    firstField->setFocus(Qt::OtherFocusReason);
    settle();
    EXPECT_EQ(instructions->toPlainText(), first);
    EXPECT_EQ(instructions->verticalScrollBar()->value(), 0);
}

// What pages share is made once: the pictures by name and scale, the menu bar's
// overflow arrow. Sharing must never hand one scale's picture to the other, nor
// an empty icon, nor change a menu's shortcuts.
TEST_F(PageTurns, WhatPagesShareKeepsEachPictureIconAndShortcut)
{
    for (double first : {1.0, 2.0}) {
        Pictures fresh{program.resources};
        double second = 3.0 - first;
        QPixmap a = fresh.get("backbtn_up.gif", first), b = fresh.get("backbtn_up.gif", second);
        EXPECT_EQ(a.devicePixelRatio(), first);
        EXPECT_EQ(b.devicePixelRatio(), second);
        EXPECT_EQ(a.width() * second, b.width() * first) << "one scale's picture given for the other";
        EXPECT_TRUE(fresh.get("no_such_picture.gif", first).isNull());
    }

    auto arrow = [this] {
        auto *button = shown()->menuBar()->findChild<QToolButton *>("qt_menubar_ext_button");
        return button ? button->icon() : QIcon();
    };
    QIcon before = arrow();
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(before.pixmap(16, 16).isNull());
    turn(1);
    EXPECT_EQ(arrow().cacheKey(), before.cacheKey()) << "the arrow was made again for a new page";

    const std::pair<const char *, const char *> shortcuts[] = {
        {"mnuNew", "Ctrl+N"}, {"mnuOpen", "Ctrl+O"}, {"mnuSave", "Ctrl+S"}, {"mnuExit", "Ctrl+F4"}};
    for (auto [item, keys] : shortcuts) {
        auto *action = shown()->findChild<QAction *>(item);
        ASSERT_TRUE(action) << item;
        EXPECT_EQ(action->shortcut(), QKeySequence(keys)) << item;
    }
}

} // namespace
} // namespace tavro::test
