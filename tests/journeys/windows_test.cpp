// What must hold for every window in the table: it carries its name, every control
// carries a name and words for a screen reader, and no text is clipped or spills
// out of its window. Runs at 100% and, from CTest, at 200%.

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>

#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {
namespace {

using Windows = test::Journey;

bool fits(QWidget *w, QString &why)
{
    if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
        int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                       : label->sizeHint().height();
        if (!label->wordWrap() && label->sizeHint().width() > label->width() + 1) {
            why = "too narrow";
            return false;
        }
        if (needed > label->height() + 1) {
            why = QString("needs %1 px, has %2").arg(needed).arg(label->height());
            return false;
        }
    }
    if (auto *option = qobject_cast<OptionButton *>(w)) {
        if (option->heightForWidth(option->width()) > option->height() + 1) {
            why = "option caption clipped";
            return false;
        }
    }
    if (auto *box = qobject_cast<CheckBox *>(w)) {
        if (box->heightForWidth(box->width()) > box->height() + 1) {
            why = "check box caption clipped";
            return false;
        }
    }
    return true;
}

TEST_F(Windows, EveryWindowIsNamedReadableAndUnclipped)
{
    work.work_type = WorkType::TX;
    work.print_reached = true;
    int made = 0;
    for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
        Page page = static_cast<Page>(i);
        Window *window = makeWindow(wizard, page);
        if (!window)
            continue;
        ++made;
        window->opened();
        window->show();
        settle();
        EXPECT_EQ(window->objectName(), pageName(page));
        EXPECT_FALSE(window->windowTitle().isEmpty()) << pageName(page);
        QRect area = window->body()->rect();

        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window))
                continue;
            std::string where = std::string(pageName(page)) + " " + w->objectName().toStdString();
            bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
                         qobject_cast<QAbstractButton *>(w);
            if (input && !w->objectName().startsWith("qt_")) {
                EXPECT_FALSE(w->objectName().isEmpty()) << where;
                EXPECT_FALSE(w->accessibleName().isEmpty()) << where;
            }
            QString why;
            EXPECT_TRUE(fits(w, why)) << where << ": " << why.toStdString();
            if (input || qobject_cast<QLabel *>(w)) {
                QRect inBody(w->mapTo(window->body(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(area.contains(inBody)) << where << " spills out of its window";
            }
        }
        // Controls that share a parent do not lie over each other.
        std::vector<QWidget *> placed;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisibleTo(window) && (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) ||
                                           qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractButton *>(w)) &&
                !w->objectName().startsWith("qt_") && w->objectName() != "background" &&
                !qobject_cast<QPlainTextEdit *>(w->parentWidget()) && !qobject_cast<QLineEdit *>(w->parentWidget()))
                placed.push_back(w);
        for (std::size_t a = 0; a < placed.size(); ++a)
            for (std::size_t b = a + 1; b < placed.size(); ++b)
                // (the designs' places touch by a pixel here and there; that is no overlap)
                if (QRect both = placed[a]->geometry().intersected(placed[b]->geometry());
                    placed[a]->parentWidget() == placed[b]->parentWidget() && both.width() > 2 && both.height() > 2)
                    ADD_FAILURE() << pageName(page) << ": " << placed[a]->objectName().toStdString() << " and "
                                  << placed[b]->objectName().toStdString() << " overlap";

        for (QAction *action : window->findChildren<QAction *>()) {
            if (!action->isSeparator() && !action->text().isEmpty() && !action->menu()) {
                EXPECT_FALSE(action->objectName().isEmpty())
                    << pageName(page) << " " << action->text().toStdString();
            }
        }
        if (!qgetenv("TAVROLUNE_SCREENSHOTS").isEmpty())
            window->grab().save(qgetenv("TAVROLUNE_SCREENSHOTS") + "/window-" + pageName(page) + ".png");
        delete window;
    }
    EXPECT_GE(made, 20);
}

} // namespace
} // namespace tavro
