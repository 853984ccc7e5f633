#include "message_window.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include "controls.h"
#include "look.h"
#include "twips.h"

namespace tavro {

namespace {

struct Layout {
    int upTo, labelHeight, windowHeight, okTop;
};

// Label height, window height and the OK button's top, by the text's length.
constexpr Layout layouts[] = {
    {108, 510, 1850, 960},   {167, 615, 1955, 1065},  {224, 770, 2110, 1220},
    {280, 1000, 2265, 1375}, {336, 1230, 2420, 1530}, {392, 1360, 2550, 1650},
    {496, 1490, 2680, 1780}, {574, 1065, 3435, 2520},
};

// The caption bar and borders the outer heights include.
constexpr int kFrameTwips = 405;

// A word wider than the label, such as a long path, would be cut at the label's
// edge: a zero-width space after each of its characters lets its lines break
// anywhere, so that all of it shows. Other words wrap as they always do.
QString breakableAnywhere(const QString &text, const QFontMetrics &metrics, int width)
{
    QString out;
    QString word;
    auto flush = [&] {
        if (metrics.horizontalAdvance(word) > width) {
            for (QChar c : word)
                out += QString(c) + QChar(0x200B);
        } else {
            out += word;
        }
        word.clear();
    };
    for (QChar c : text) {
        if (c.isSpace()) {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

} // namespace

MessageWindow::MessageWindow(QWidget *parent, const Pictures &pictures, const QString &text)
    : QDialog(parent)
{
    name(this, "frmMessage", "Message");
    setWindowTitle("Tavrolune Copyright");
    setModal(true);
    paintBackground(this);

    Layout layout = layouts[0];
    for (const Layout &row : layouts) {
        layout = row;
        if (text.length() <= row.upTo)
            break;
    }

    int width = px(5055);
    auto *label = makeLabel(this, text, true);
    name(label, "lblMessage", "Message");
    label->setAccessibleDescription(text);
    const QString shown = breakableAnywhere(text, label->fontMetrics(), width);
    label->setText(shown);
    // The label grows when a font needs more room than the design gave it.
    int labelHeight = qMax(px(layout.labelHeight), wrappedHeight(label->font(), shown, width) + 2);
    label->setGeometry(px(360), px(240), width, labelHeight);

    auto *ok = new ImageButton(this, pictures, "ok_up.gif", "ok_dwn.gif");
    name(ok, "cmdOk", "OK");
    int okTop = qMax(px(layout.okTop), px(240) + labelHeight + 8);
    int clientWidth = px(5940 - 90);
    ok->setGeometry((clientWidth - px(900)) / 2, okTop, px(900), px(375));
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);

    int clientHeight = qMax(px(layout.windowHeight - kFrameTwips), okTop + px(375) + 12);
    setFixedSize(clientWidth, clientHeight);
}

void MessageWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter closes the window like OK. Every other key, Escape too, does nothing: a
    // message is answered with OK, not waved away by a key pressed in passing. The
    // close button still closes it, so that no one is ever kept there.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    event->ignore();
}

} // namespace tavro
