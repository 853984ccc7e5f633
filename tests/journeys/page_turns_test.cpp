// Turning pages for a long time costs nothing that stays: every window, control and
// menu of a page goes with it, and so does what was drawn for it.

#include <QMenuBar>
#include <QScrollBar>
#include <QToolButton>
#include <malloc.h>

#include "core/forms.h"
#include "core/packed_list.h"
#include "support/journey.h"
#include "toolkit/kept_parts.h"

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

// What a page turn or a step through the author list costs, counted rather than
// timed: how often an instruction panel takes a text or lays its text out, how
// many bytes of the packed lists are read to find records, and how many text box
// outlines, frames and scroll bars are drawn afresh rather than copied from the
// pictures the style keeps. A loaded answer that put its help into the panel, a
// list found again from its start for every load and store, and those parts drawn
// afresh (each handed in pieces to worker threads) each made a step or a turn cost
// several times what it should.
class CountedTurns : public Journey {
public:
    struct Cost {
        int panelTexts = 0, panelLayouts = 0;
        std::size_t bytesScanned = 0;
        long picturesMade = 0, partsDrawnAfresh = 0, partsCopied = 0;
    };
    // Windows made here have their instruction panel watched from the start.
    Wizard counting{program, pictures, [this](Wizard &w, Page page) {
                        Window *window = makeWindow(w, page);
                        if (auto *panel = window ? window->findChild<QPlainTextEdit *>("txtInstruct") : nullptr) {
                            QObject::connect(panel->document(), &QTextDocument::contentsChanged,
                                             [this] { ++cost_.panelTexts; });
                            // A new width lays the whole text out again.
                            panel->viewport()->installEventFilter(&resizes_);
                        }
                        return window;
                    }};

    void fillAuthors(int count)
    {
        work.work_type = WorkType::TX;
        for (int n = 1; n <= count; ++n) {
            work.author_name = "Author " + std::to_string(n);
            work.birth_date_year = "1950";
            work.author_nationality = "Canada";
            work.author_nature = "Entire text";
            // Ticked on some authors, cleared on others: either way loading sets the box.
            work.pseudo = n % 2 == 0;
            work.pseudo_name = work.pseudo ? "Pen Name" : "";
            authorList().store(work, n);
        }
        work.num_authors = static_cast<std::int16_t>(count);
    }
    Window *current() const
    {
        auto windows = counting.windows();
        return windows.empty() ? nullptr : windows.back();
    }
    void press(const char *button)
    {
        Window *window = current();
        ASSERT_TRUE(window);
        auto *b = window->findChild<QAbstractButton *>(button);
        ASSERT_TRUE(b) << button;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        settle();
    }
    // The cost of Next then Back from a page, which must come back to where it was.
    Cost nextThenBack()
    {
        Page from = current()->page();
        cost_ = {};
        std::size_t scanned = bytesScanned();
        const KeptPartCounts parts = keptPartCounts();
        press("cmdNext");
        press("cmdBack");
        EXPECT_EQ(current()->page(), from);
        EXPECT_TRUE(desktop.messages.empty()) << desktop.lastMessage();
        Cost cost = cost_;
        cost.bytesScanned = bytesScanned() - scanned;
        cost.picturesMade = keptPartCounts().made - parts.made;
        cost.partsDrawnAfresh = keptPartCounts().drawnDirectly - parts.drawnDirectly;
        cost.partsCopied = keptPartCounts().copied - parts.copied;
        return cost;
    }
    std::size_t bytesScanned() const
    {
        std::size_t bytes = 0;
        for (const ListPlace &place : work.list_places)
            bytes += place.scanned;
        return bytes;
    }

private:
    // Counts the resizes of what it watches.
    struct Resizes : QObject {
        int *count;
        explicit Resizes(int *count) : count(count) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize)
                ++*count;
            return false;
        }
    };
    Cost cost_;
    Resizes resizes_{&cost_.panelLayouts};
};

TEST_F(CountedTurns, AStepOrATurnSetsEachPanelOnceAtMostAndReadsOneRecord)
{
    struct Case {
        const char *what;
        int authors;
        Page page;
    };
    const Case cases[] = {
        {"author 1 <-> 2 of 2", 2, Page::frmAuthorInfo},
        {"author 1000 <-> 1001 of 2,000", 2000, Page::frmAuthorInfo},
        {"Form1 <-> Form2", 0, Page::Form1},
        {"Form1 <-> Form2, 2,000 authors", 2000, Page::Form1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        program.clearWorkRecord();
        fillAuthors(c.authors);
        work.work_type = WorkType::TX;
        work.title = "Harbour Lights";
        work.year_completed = 2020;
        work.cur_author_num = static_cast<std::int16_t>(std::max(0, c.authors / 2 - 1));
        work.author_back = false;
        const std::string record = authorList().build(work, c.authors);
        counting.open(c.page);
        settle();
        ASSERT_TRUE(current() && current()->page() == c.page);
        const std::string listBefore = work.author_list;

        Cost cost = nextThenBack();
        // Each of the two pages shown fills its panel at most once, with the help of
        // the field that takes the focus; a step onto the next author need not.
        EXPECT_LE(cost.panelTexts, 2);
        EXPECT_LE(cost.panelLayouts, 2);
        if (c.page == Page::frmAuthorInfo)
            // Storing and loading a neighbour read about one record each, not the list.
            EXPECT_LE(cost.bytesScanned, 4 * (record.size() + kListRecordMark.size()));
        else
            EXPECT_EQ(cost.bytesScanned, 0u);
        // Nothing was typed: the list is stored back byte for byte.
        EXPECT_EQ(work.author_list, listBefore);
        // Every outline, frame and scroll bar is copied from a kept picture, and
        // once both pages have been shown no picture is made again.
        EXPECT_EQ(cost.partsDrawnAfresh, 0);
        EXPECT_GT(cost.partsCopied, 0);
        Cost again = nextThenBack();
        EXPECT_EQ(again.picturesMade, 0);
        EXPECT_EQ(again.partsDrawnAfresh, 0);
        for (Window *w : counting.windows())
            delete w;
        settle();
    }
}

} // namespace
} // namespace tavro::test
