#include "look.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <map>
#include <utility>

#include "kept_parts.h"

namespace tavro {

namespace {

// The program's style, drawing exactly as Fusion does. Fusion keeps pictures of
// what it drew (scroll bars, buttons, frames) keyed on the palette's identity,
// and under a program palette every control gets a palette of its own, equal in
// every colour: each page opened would add pictures and keys that are never used
// again, and the program would grow with every page turn. A control whose colours
// are the program's is drawn with the program's palette itself, so the pictures
// are shared.
class SharedPaletteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // A box of several lines is outlined as a box of one line is, and so shows
        // its focus as that one does: the plain frame shows none.
        const PrimitiveElement drawn =
            element == PE_Frame && qobject_cast<const QPlainTextEdit *>(widget) ? PE_FrameLineEdit
                                                                                : element;
        shared(option, [&](const QStyleOption *o) {
            drawKept(keptPartKey(element, o, widget), o, painter,
                     [&](const QStyleOption *at, QPainter *p) {
                         QProxyStyle::drawPrimitive(drawn, at, p, widget);
                     });
        });
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        shared(option, [&](const QStyleOption *o) {
            drawKept(keptPartKey(element, o, widget), o, painter,
                     [&](const QStyleOption *at, QPainter *p) { QProxyStyle::drawControl(element, at, p, widget); });
        });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        shared(option, [&](const QStyleOption *o) {
            drawKept(keptPartKey(control, o, widget), o, painter, [&](const QStyleOption *at, QPainter *p) {
                QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(at), p, widget);
            });
        });
    }

    // Every window's menu bar asks for the same overflow arrow when it is made, and
    // the style would read and scale its pictures afresh each time. An icon asked
    // for without a style option depends only on its kind and the direction of the
    // text, so each is made once and shared.
    QIcon standardIcon(StandardPixmap kind, const QStyleOption *option, const QWidget *widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(kind, option, widget);
        Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
        auto key = std::make_pair(static_cast<int>(kind), static_cast<int>(direction));
        auto found = icons_.find(key);
        if (found == icons_.end())
            found = icons_.emplace(key, QProxyStyle::standardIcon(kind, nullptr, widget)).first;
        return found->second;
    }

private:
    mutable std::map<std::pair<int, int>, QIcon> icons_;

    template <class Option, class Draw> static bool sharedAs(const QStyleOption *option, const Draw &draw)
    {
        auto *typed = qstyleoption_cast<const Option *>(option);
        if (!typed)
            return false;
        Option copy(*typed);
        // (with the colours of the control's state: greyed, or in a window in the back)
        const QPalette::ColorGroup group = typed->palette.currentColorGroup();
        copy.palette = QApplication::palette();
        copy.palette.setCurrentColorGroup(group);
        draw(&copy);
        return true;
    }
    template <class Draw> static void shared(const QStyleOption *option, const Draw &draw)
    {
        const QPalette &program = QApplication::palette();
        if (!option || option->palette.cacheKey() == program.cacheKey() || option->palette != program) {
            draw(option);
            return;
        }
        // The most particular kinds first: a cast to a kind succeeds for its own
        // and every kind derived from it.
        if (sharedAs<QStyleOptionSlider>(option, draw) || sharedAs<QStyleOptionComboBox>(option, draw) ||
            sharedAs<QStyleOptionSpinBox>(option, draw) || sharedAs<QStyleOptionButton>(option, draw) ||
            sharedAs<QStyleOptionFrame>(option, draw))
            return;
        draw(option);
    }
};

} // namespace

QFont baseFont()
{
    QFont font("Liberation Sans");
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont boldFont(double points)
{
    QFont font = baseFont();
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont smallFont()
{
    QFont font = baseFont();
    font.setPointSizeF(6.75);
    return font;
}

void applyLook(QApplication &app)
{
    app.setStyle(new SharedPaletteStyle(QStyleFactory::create("Fusion")));
    QPalette p;
    p.setColor(QPalette::Window, kWindowGrey);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, QColor(236, 236, 236));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0, 90, 180));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 70, 170));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    // A greyed box shows the window's grey inside its outline, so that an empty one
    // does not look like one waiting for an answer.
    p.setColor(QPalette::Disabled, QPalette::Base, kWindowGrey);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    app.setPalette(p);
    app.setFont(baseFont());
}

void paintBackground(QWidget *window, const QColor &colour)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

} // namespace tavro
