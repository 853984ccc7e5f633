// What a box shows of its state: a box of several lines outlines its focus as a
// box of one line does (run again with everything drawn at twice the size).

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The colour of the box's outline half way along its top edge.
QRgb topOutline(QWidget *box)
{
    const QImage image = box->grab().toImage();
    return image.pixel(image.width() / 2, 0);
}

TEST(BoxLooks, ABoxOfSeveralLinesShowsItsFocusAsABoxOfOneLineDoes)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *line = new QLineEdit("Harbour Lights");
    auto *lines = new QPlainTextEdit("Harbour Lights\nand other poems");
    auto *elsewhere = new QLineEdit;
    for (QWidget *w : std::initializer_list<QWidget *>{line, lines, elsewhere})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    settle();

    elsewhere->setFocus();
    settle();
    const QRgb lineAtRest = topOutline(line), linesAtRest = topOutline(lines);
    line->setFocus();
    settle();
    const QRgb lineFocused = topOutline(line);
    lines->setFocus();
    settle();
    const QRgb linesFocused = topOutline(lines);

    ASSERT_NE(lineFocused, lineAtRest); // (what the style shows of a focused box)
    EXPECT_EQ(QColor(linesFocused).name().toStdString(), QColor(lineFocused).name().toStdString());
    EXPECT_EQ(QColor(linesAtRest).name().toStdString(), QColor(lineAtRest).name().toStdString());
}

} // namespace
