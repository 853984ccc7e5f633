// The parts the style keeps as pictures (text box outlines, frames, scroll bars)
// look as the style draws them directly, in every state a control passes through
// (run again with everything drawn at twice the size).

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/picture_compare.h"
#include "toolkit/kept_parts.h"

namespace {

// Renders the window into a pixmap of device pixels: at a ratio of 2, a window of 420 by 420 gives
// a picture of 840 by 840. The fill matters because a new pixmap holds undefined pixels, which
// could differ between two pictures wherever the window paints nothing.
QImage drawn(QWidget *window)
{
    const qreal ratio = window->devicePixelRatio();
    QPixmap picture(window->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::magenta);
    window->render(&picture);
    return picture.toImage();
}

// Handling one event can post others, such as a layout change followed by a repaint, so one pass
// may not be enough.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct KeptPartsTest : ::testing::Test {
    // The test body leaves keeping off after each step, and a failed ASSERT returns early, so it
    // is switched back on here for whichever test runs next.
    ~KeptPartsTest() override { tavro::keepParts(true); }
};

TEST_F(KeptPartsTest, EveryStateOfAControlLooksAsTheStyleDrawsIt)
{
    QWidget window;
    window.resize(420, 420);
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit("Harbour Lights");
    auto *coloured = new QLineEdit("Own colours");
    QPalette own = coloured->palette();
    // A base colour of its own makes this box differ from the plain one in the same state, so a
    // picture kept for one would be wrong for the other.
    own.setColor(QPalette::Base, QColor(250, 240, 200));
    coloured->setPalette(own);
    auto *frame = new QGroupBox("Instructions");
    auto *inner = new QVBoxLayout(frame);
    auto *help = new QPlainTextEdit;
    QString text;
    // Sixty lines overflow the box, so the scroll bar has a range for the scrolling steps to move
    // through.
    for (int i = 1; i <= 60; ++i)
        text += QString("Line %1 of a help text long enough to scroll.\n").arg(i);
    help->setPlainText(text);
    help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inner->addWidget(help);
    auto *panel = new QFrame;
    // An empty frame asks for almost no height; the minimum leaves room for its outline to be
    // seen.
    panel->setMinimumHeight(30);
    for (QWidget *w : std::initializer_list<QWidget *>{box, coloured, frame, panel})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    settle();

    // Each step changes what one part depends on; the kept pictures from the steps
    // before must not show through.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"as made", [] {}},
        {"text box focused", [&] { box->setFocus(); }},
        {"focus moved on", [&] { coloured->setFocus(); }},
        {"text box greyed", [&] { box->setEnabled(false); }},
        {"help scrolled", [&] { help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum() / 2); }},
        {"help scrolled to the end", [&] { help->verticalScrollBar()->setValue(help->verticalScrollBar()->maximum()); }},
        {"help focused", [&] { help->setFocus(); }},
        {"help greyed", [&] { help->setEnabled(false); }},
        {"caption gone", [&] { frame->setTitle(QString()); }},
        {"caption with a tick box", [&] {
             frame->setTitle("Examples");
             frame->setCheckable(true);
         }},
        {"panel sunken", [&] { panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); }},
        {"panel raised", [&] { panel->setFrameStyle(QFrame::Panel | QFrame::Raised); }},
        {"caption in a larger type", [&] {
             QFont larger = frame->font();
             larger.setPointSizeF(larger.pointSizeF() * 2);
             frame->setFont(larger);
         }},
        {"panel boxed", [&] { panel->setFrameStyle(QFrame::Box | QFrame::Plain); }},
        {"panel a rule", [&] { panel->setFrameStyle(QFrame::HLine | QFrame::Plain); }},
        {"window narrower", [&] { window.resize(300, 420); }},
    };
    for (const auto &[name, step] : steps) {
        // Steps build on one another: once greyed, the text box stays greyed to the end, so
        // reordering steps changes the states compared.
        step();
        settle();
        // No events are handled between the two renders, so a blinking text cursor, for instance,
        // cannot change, and only the switch can make the pictures differ.
        tavro::keepParts(true);
        QImage kept = drawn(&window);
        tavro::keepParts(false);
        QImage direct = drawn(&window);
        // The comparison reads both pictures at the same coordinates, so their sizes must agree
        // first.
        ASSERT_EQ(kept.size(), direct.size());
        // Laying a kept picture over may round a blended edge by one.
        EXPECT_LE(tavro::test::largestDifference(kept, direct, kept.rect()), 1) << name;
    }
}

} // namespace
