// Turning pages for a long time costs nothing that stays: every window, control and
// menu of a page goes with it, and so does what was drawn for it.

#include <QScrollBar>
#include <malloc.h>

#include "core/forms.h"
#include "support/journey.h"

namespace tavro::test {
namespace {

class PageTurns : public Journey {
public:
    PageTurns()
    {
        work.work_type = TX;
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

} // namespace
} // namespace tavro::test
