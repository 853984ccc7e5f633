// What must hold for every window in the table, under every form and in every state
// its options and check boxes bring it to: it carries its name, every control carries
// a name and words for a screen reader, no text is clipped, spills out of its window
// or over the border of its frame, a box keeps clear of a frame's border, a greyed box
// looks greyed, a sentence that runs on into the label beside it stays on one line,
// no picture is drawn out of its shape, the help boxes show each field's help with
// as many whole lines as they ever did, and a box of several lines scrolls exactly
// when it cuts a line. Runs at 100% and, from CTest, at 200%; each form is a test of
// its own, so they run side by side.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "core/forms.h"
#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {
namespace {

// The faults of one window, each once, with the state it was first seen in.
class Faults {
  public:
    Faults(Page page, WorkType workType)
        : page_(pageName(page)), form_(isForm(workType) ? workTypeName(workType) : "no form")
    {
    }
    void setState(std::string state) { state_ = std::move(state); }
    void add(const QWidget *w, const std::string &fault)
    {
        std::string where = page_ + " " + w->objectName().toStdString();
        std::string text = where + ": " + fault;
        if (!seen_.insert(text).second)
            return;
        ADD_FAILURE() << text << "  (" << form_ << ", " << state_ << ")";
    }
    // A fault of the window as a whole.
    void add(const std::string &fault)
    {
        if (seen_.insert(fault).second)
            ADD_FAILURE() << page_ << ": " << fault << "  (" << form_ << ", " << state_ << ")";
    }
    std::size_t count() const { return seen_.size(); }

  private:
    std::string page_, form_, state_ = "as opened";
    std::set<std::string> seen_;
};

bool isInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QAbstractButton *>(w);
}

void checkFits(QWidget *w, Faults &faults)
{
    if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
        int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (!label->wordWrap() && label->sizeHint().width() > label->width() + 1)
            faults.add(w, "too narrow");
        if (needed > label->height() + 1)
            faults.add(
                w, QString("needs %1 px, has %2").arg(needed).arg(label->height()).toStdString());
    }
    if (auto *option = qobject_cast<OptionButton *>(w);
        option && option->heightForWidth(option->width()) > option->height() + 1)
        faults.add(w, "option caption clipped");
    if (auto *box = qobject_cast<CheckBox *>(w);
        box && box->heightForWidth(box->width()) > box->height() + 1)
        faults.add(w, "check box caption clipped");
}

std::string describe(const QRect &r)
{
    return QString("%1,%2 %3x%4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// How far in from one edge of a rendered frame its border ends: the darkest line
// met on the way in from that edge, before the frame's own fill begins, or with
// `clear`, where the fill begins (past any lighter shade line the border casts).
// `at(i)` is the colour i device pixels in from the edge.
template <class At> int pastBorder(const At &at, int depth, QRgb fill, bool clear)
{
    int darkest = -1, darkness = 3 * 256, i = 0;
    for (; i < depth && (darkest < 0 || at(i) != fill); ++i)
        if (int d = qRed(at(i)) + qGreen(at(i)) + qBlue(at(i)); d < darkness)
            darkest = i, darkness = d;
    return clear ? i : darkest + 1;
}

// The room inside the border a group box draws, read off the pixels the style
// draws for it (its children left out): the border lies below the title, where
// no style metric says it is. With `clear`, the room that shows the box's own
// fill.
QRect insideGroupBorder(const QGroupBox *group, bool clear)
{
    const qreal ratio = group->devicePixelRatioF();
    QImage image(group->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(group->palette().color(group->backgroundRole()));
    const_cast<QGroupBox *>(group)->render(&image, QPoint(), QRegion(),
                                           QWidget::DrawWindowBackground);
    const int w = image.width(), h = image.height();
    // Down and up a column right of the title, across a row half way down.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    const int column = qMin(w - 1, qRound((title.right() + group->width()) / 2.0 * ratio));
    const int row = h / 2;
    const QRgb fill = image.pixel(column, row);
    const int top = pastBorder([&](int i) { return image.pixel(column, i); }, h / 2, fill, clear);
    const int bottom =
        pastBorder([&](int i) { return image.pixel(column, h - 1 - i); }, h / 2, fill, clear);
    const int left = pastBorder([&](int i) { return image.pixel(i, row); }, w / 2, fill, clear);
    const int right =
        pastBorder([&](int i) { return image.pixel(w - 1 - i, row); }, w / 2, fill, clear);
    // Logical pixels wholly inside the border.
    const auto in = [ratio](int device) { return int(std::ceil(device / ratio)); };
    const auto out = [ratio](int device) { return int(std::floor(device / ratio)) - 1; };
    return QRect(QPoint(in(left), in(top)), QPoint(out(w - right), out(h - bottom)));
}

// The room inside the border a frame draws, or nothing for a widget that draws no
// border. With `clear`, the room past the border's shade as well.
std::optional<QRect> insideBorder(const QWidget *w, bool clear)
{
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return insideGroupBorder(group, clear);
    auto *frame = qobject_cast<const QFrame *>(w);
    if (frame && frame->metaObject() == &QFrame::staticMetaObject &&
        frame->frameShape() != QFrame::NoFrame)
        return frame->contentsRect();
    return std::nullopt;
}

// A box's own outline would run into a frame's border it touches: it keeps this
// much of the frame's fill clear between them (logical pixels, so twice as many
// pixels at 200%).
constexpr int kClearOfBorder = 3;

bool isBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// A control lies inside its window, inside every widget around it (which would cut
// it off), and inside the border of every frame around it.
void checkInside(QWidget *w, QWidget *body, Faults &faults)
{
    QRect inBody(w->mapTo(body, QPoint(0, 0)), w->size());
    if (!body->rect().contains(inBody))
        faults.add(w, "spills out of its window");
    for (QWidget *around = w->parentWidget(); around && around != body;
         around = around->parentWidget()) {
        QRect inside(w->mapTo(around, QPoint(0, 0)), w->size());
        std::string name =
            around->objectName().isEmpty()
                ? std::string("the unnamed ") + around->metaObject()->className() + " around it"
                : around->objectName().toStdString();
        if (!around->rect().contains(inside))
            faults.add(w, "cut off by " + name + " (at " + describe(inside) + " in " +
                              describe(around->rect()) + ")");
        else if (auto room = insideBorder(around, false); room && !room->contains(inside))
            faults.add(w, "runs into the border of " + name + " (at " + describe(inside) +
                              ", inside the border " + describe(*room) + ")");
        else if (auto clear = isBox(w) ? insideBorder(around, true) : std::nullopt;
                 clear &&
                 !clear->adjusted(kClearOfBorder, kClearOfBorder, -kClearOfBorder, -kClearOfBorder)
                      .contains(inside))
            faults.add(w, "touches the border of " + name + " (at " + describe(inside) +
                              ", clear of the border " + describe(*clear) + ")");
    }
}

// A picture scaled into a control keeps its own shape, to within a pixel and a half
// of rounding either way. (A picture drawn at its own size, as a window's background
// is, may run past the control's edges.)
void checkPicture(QWidget *w, Faults &faults)
{
    QPixmap picture;
    QSize shown;
    if (auto *button = qobject_cast<ImageButton *>(w)) {
        picture = button->picture();
        shown = button->size();
    } else if (auto *label = qobject_cast<QLabel *>(w); label && label->hasScaledContents()) {
        picture = label->pixmap();
        shown = label->contentsRect().size();
    }
    if (picture.isNull() || shown.isEmpty())
        return;
    QSizeF own = picture.deviceIndependentSize();
    double heightAtWidth = own.height() * shown.width() / own.width();
    double widthAtHeight = own.width() * shown.height() / own.height();
    if (qAbs(heightAtWidth - shown.height()) > 1.5 && qAbs(widthAtHeight - shown.width()) > 1.5)
        faults.add(w, QString("%1x%2 picture drawn at %3x%4, out of shape")
                          .arg(own.width())
                          .arg(own.height())
                          .arg(shown.width())
                          .arg(shown.height())
                          .toStdString());
}

// The colour most of a box's inside shows: its fill, whatever text it holds, with
// the outline left out.
QRgb insideColour(QWidget *box)
{
    QWidget *inside = box;
    int edge = 3;
    if (auto *area = qobject_cast<QPlainTextEdit *>(box))
        inside = area->viewport(), edge = 0;
    const QImage image = inside->grab().toImage();
    const int in = qRound(edge * image.devicePixelRatio());
    std::map<QRgb, int> seen;
    for (int y = in; y < image.height() - in; ++y)
        for (int x = in; x < image.width() - in; ++x)
            ++seen[image.pixel(x, y)];
    auto most = std::max_element(seen.begin(), seen.end(),
                                 [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == seen.end() ? 0 : most->first;
}

// A greyed box is told apart from one waiting for an answer at a glance: its
// inside differs from that of an enabled box of its kind, size and colours.
void checkGreyed(QWidget *w, Faults &faults)
{
    if (!isBox(w) || w->isEnabled() || w->objectName().startsWith("qt_"))
        return;
    std::unique_ptr<QWidget> enabled;
    if (qobject_cast<QPlainTextEdit *>(w))
        enabled = std::make_unique<QPlainTextEdit>();
    else
        enabled = std::make_unique<QLineEdit>();
    enabled->setPalette(w->palette());
    enabled->setFont(w->font());
    enabled->resize(w->size());
    const QRgb greyed = insideColour(w), open = insideColour(enabled.get());
    const int apart =
        qMax(qAbs(qRed(greyed) - qRed(open)),
             qMax(qAbs(qGreen(greyed) - qGreen(open)), qAbs(qBlue(greyed) - qBlue(open))));
    if (apart < 20)
        faults.add(w, QString("greyed, but its inside (%1) looks as an enabled box's (%2)")
                          .arg(QColor(greyed).name(), QColor(open).name())
                          .toStdString());
}

// A label whose text runs on into a label right beside it on the same line (the
// sentence goes on there) must hold its text on that one line: if it wrapped, its
// last words would fall under the label that continues them.
void checkRunOn(const std::vector<QLabel *> &labels, Faults &faults)
{
    for (QLabel *first : labels)
        for (QLabel *next : labels) {
            QRect a = first->geometry(), b = next->geometry();
            bool beside = first != next && first->parentWidget() == next->parentWidget() &&
                          qAbs(a.top() - b.top()) <= 2 && b.left() >= a.right() - 2 &&
                          b.left() <= a.right() + 12;
            QString text = first->text();
            QChar last = text.trimmed().isEmpty() ? QChar() : text.trimmed().back();
            bool runsOn =
                !text.isEmpty() && !next->text().isEmpty() && !QString(":.?!").contains(last);
            if (beside && runsOn &&
                first->fontMetrics().horizontalAdvance(text.trimmed()) >
                    first->contentsRect().width())
                faults.add(first, "wraps, though its sentence runs on in " +
                                      next->objectName().toStdString());
        }
}

// The lines a help box lays its text out in, as they lie in its viewport now
// (top and bottom, in logical pixels).
std::vector<std::pair<qreal, qreal>> laidOutLines(const QPlainTextEdit *box)
{
    std::vector<std::pair<qreal, qreal>> lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const int blockTop = box->cursorRect(QTextCursor(block)).top(); // (lays the block out)
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            continue;
        const qreal first = layout->lineAt(0).y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.emplace_back(blockTop + line.y() - first, blockTop + line.y() - first + line.height());
        }
    }
    return lines;
}

// The room of the panel's help boxes, in lines of help, as the boxes had it before
// their frames kept clear of them: a text of at most `fits` lines shows whole, with
// no scroll handle, and a longer one shows its first `whole` lines whole, at 100%
// and at 200% alike. A box scrolls only when it cuts a line, so it fits as many
// lines as it shows whole. The example box lies below its heading: a heading of at least
// `headingFrom` characters is given `headingRows` rows, and each row more that its
// words take costs the box a line.
struct PanelRoom {
    const char *box;
    int headingFrom, headingRows;
    int fits, whole;
};
constexpr PanelRoom kPanelRoom[] = {
    {"txtInstruct", 0, 0, 13, 13},
    {"txtEx", 116, 5, 4, 4},
    {"txtEx", 84, 4, 6, 6},
    {"txtEx", 55, 3, 7, 7},
    {"txtEx", 30, 2, 8, 8},
    {"txtEx", 0, 1, 9, 9},
};

// A box of several lines offers a scroll handle exactly when there is more of its
// text to see: one that shows every line whole and still scrolls sends a reader
// looking for nothing, and the scroll cuts its first line; one that cuts a line and
// does not scroll, or does not scroll as far as its last line, hides the rest.
void checkScrollsWhenCut(QPlainTextEdit *box, Faults &faults)
{
    if (!box->isVisible() || box->toPlainText().isEmpty())
        return;
    const auto lines = laidOutLines(box);
    const qreal foot = box->viewport()->height();
    const bool allWhole = std::all_of(lines.begin(), lines.end(), [foot](const auto &line) {
        return line.first >= 0 && line.second <= foot;
    });
    const bool handle = box->verticalScrollBar()->maximum() > 0;
    if (allWhole == handle)
        faults.add(box, QString(allWhole ? "shows all %1 of its lines whole, with a scroll handle (\"%2\")"
                                         : "cuts a line of its %1 and does not scroll (\"%2\")")
                            .arg(lines.size())
                            .arg(box->toPlainText().left(40).replace('\n', ' '))
                            .toStdString());
    if (allWhole || !handle)
        return;
    QScrollBar *bar = box->verticalScrollBar();
    const int value = bar->value();
    bar->setValue(bar->maximum());
    const auto scrolled = laidOutLines(box);
    if (scrolled.back().second > foot)
        faults.add(box, QString("scrolls no further than a cut line of its %1 (\"%2\")")
                            .arg(scrolled.size())
                            .arg(box->toPlainText().left(40).replace('\n', ' '))
                            .toStdString());
    bar->setValue(value);
}

// What a help box of the panel shows of the text it holds: the whole text when the
// box has room for it, else as many whole lines as it has room for. A scroll handle,
// or a last line cut by the box's foot, shows a box that lost its room.
void checkPanelText(QPlainTextEdit *box, Faults &faults)
{
    if (!box || !box->isVisible() || box->toPlainText().isEmpty())
        return;
    checkScrollsWhenCut(box, faults);
    const bool examples = box->objectName() == "txtEx";
    const QLabel *heading = examples ? box->parentWidget()->findChild<QLabel *>("lblEx") : nullptr;
    const int headingLength = heading ? int(heading->text().length()) : 0;
    const auto room = std::find_if(std::begin(kPanelRoom), std::end(kPanelRoom), [&](const PanelRoom &r) {
        return box->objectName() == r.box && headingLength >= r.headingFrom;
    });
    if (room == std::end(kPanelRoom))
        return;
    int fits = room->fits, wholeRoom = room->whole;
    if (heading && !heading->text().isEmpty()) {
        const int rows = qRound(double(heading->heightForWidth(heading->width())) /
                                heading->fontMetrics().lineSpacing());
        fits -= qMax(0, rows - room->headingRows);
        wholeRoom -= qMax(0, rows - room->headingRows);
    }
    const auto lines = laidOutLines(box);
    const qreal foot = box->viewport()->height();
    const int count = int(lines.size());
    const int whole = int(std::count_if(lines.begin(), lines.end(), [foot](const auto &line) {
        return line.first >= 0 && line.second <= foot;
    }));
    const bool handle = box->verticalScrollBar()->maximum() > 0;
    const std::string text = box->toPlainText().left(40).replace('\n', ' ').toStdString();
    if (count <= fits && (handle || whole < count))
        faults.add(box, QString("shows %1 of its %2 lines whole%3, where it had room for %4 (\"%5\")")
                            .arg(whole)
                            .arg(count)
                            .arg(handle ? ", with a scroll handle" : "")
                            .arg(fits)
                            .arg(text.c_str())
                            .toStdString());
    else if (count > fits && whole < qMin(count, wholeRoom))
        faults.add(box, QString("shows %1 whole lines of its %2, where it showed %3 (\"%4\")")
                            .arg(whole)
                            .arg(count)
                            .arg(qMin(count, wholeRoom))
                            .arg(text.c_str())
                            .toStdString());
}

std::string formLabel(WorkType workType)
{
    std::string label;
    for (char c : isForm(workType) ? workTypeName(workType) : std::string("NoForm"))
        if (std::isalnum(static_cast<unsigned char>(c)))
            label += c;
    return label;
}

// Saves a picture of the window when TAVROLUNE_SCREENSHOTS names a folder.
void savePicture(Window *window, WorkType workType, Page page, const std::string &state = {})
{
    QByteArray dir = qgetenv("TAVROLUNE_SCREENSHOTS");
    if (!dir.isEmpty())
        window->grab().save(
            QString("%1/window-%2-%3%4.png")
                .arg(dir, formLabel(workType).c_str(), pageName(page),
                     state.empty() ? QString() : QString::fromStdString("-" + state)));
}

// Everything the window shows now.
void measure(Window *window, Faults &faults)
{
    QWidget *body = window->body();
    std::vector<QWidget *> placed;
    std::vector<QLabel *> labels;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        bool internal = w->objectName().startsWith("qt_");
        if (isInput(w) && !internal) {
            if (w->objectName().isEmpty())
                faults.add(w, "has no name");
            if (w->accessibleName().isEmpty())
                faults.add(w, "has no words for a screen reader");
        }
        checkFits(w, faults);
        checkPicture(w, faults);
        checkGreyed(w, faults);
        auto *label = qobject_cast<QLabel *>(w);
        if (isInput(w) || label)
            checkInside(w, body, faults);
        if (auto *box = qobject_cast<QPlainTextEdit *>(w);
            box && box->objectName() != "txtInstruct" && box->objectName() != "txtEx")
            checkScrollsWhenCut(box, faults); // (the panel's boxes are measured below)
        if (label && label->pixmap().isNull())
            labels.push_back(label);
        if ((isInput(w) || label) && !internal && w->objectName() != "background" &&
            !qobject_cast<QPlainTextEdit *>(w->parentWidget()) &&
            !qobject_cast<QLineEdit *>(w->parentWidget()))
            placed.push_back(w);
    }
    checkRunOn(labels, faults);
    for (const char *name : {"txtInstruct", "txtEx"})
        checkPanelText(window->findChild<QPlainTextEdit *>(name), faults);
    // Controls do not lie over each other, whatever holds them: a frame that grows
    // to fit its lines may carry them over a control beside it.
    const auto onWindow = [body](const QWidget *w) {
        return QRect(w->mapTo(body, QPoint(0, 0)), w->size());
    };
    for (std::size_t a = 0; a < placed.size(); ++a)
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            // (the designs' places touch by a pixel here and there; that is no overlap)
            if (QRect both = onWindow(placed[a]).intersected(onWindow(placed[b]));
                !placed[a]->isAncestorOf(placed[b]) && !placed[b]->isAncestorOf(placed[a]) &&
                both.width() > 2 && both.height() > 2)
                faults.add(placed[a]->objectName().toStdString() + " and " +
                           placed[b]->objectName().toStdString() + " overlap");
    for (QAction *action : window->findChildren<QAction *>())
        if (!action->isSeparator() && !action->text().isEmpty() && !action->menu() &&
            action->objectName().isEmpty())
            faults.add("menu item " + action->text().toStdString() + " has no name");
}

// Gives the focus to each field the window shows that has not had it yet, as Tab
// would, and measures the help each one puts into the panel.
void tourHelp(QPointer<Window> window, std::set<QWidget *> &focused, Faults &faults)
{
    auto *instructions = window->findChild<QPlainTextEdit *>("txtInstruct");
    auto *examples = window->findChild<QPlainTextEdit *>("txtEx");
    if (!instructions)
        return;
    std::vector<QPointer<QWidget>> fields;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w != instructions && w != examples && isInput(w) && (w->focusPolicy() & Qt::TabFocus) &&
            !w->objectName().startsWith("qt_"))
            fields.emplace_back(w);
    for (const QPointer<QWidget> &w : fields) {
        if (!w || !w->isVisibleTo(window) || !w->isEnabled() || !focused.insert(w).second)
            continue;
        w->setFocus(Qt::TabFocusReason);
        if (!window || !window->isVisible())
            return;
        checkPanelText(instructions, faults);
        checkPanelText(examples, faults);
    }
}

// Clicks every option and check box the window shows, once each, going first into
// what the last click brought into view: every Yes/No cascade is opened, measured,
// and closed again. Stops when a click leaves the window.
void explore(QPointer<Window> window, WorkType workType, Faults &faults)
{
    std::set<QWidget *> focused;
    tourHelp(window, focused, faults);
    std::map<QAbstractButton *, int> seenAt;
    std::set<QAbstractButton *> clicked;
    for (int step = 0; window && window->isVisible(); ++step) {
        QAbstractButton *next = nullptr;
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (!(qobject_cast<QRadioButton *>(b) || qobject_cast<QCheckBox *>(b)) ||
                !b->isVisibleTo(window) || !b->isEnabled())
                continue;
            seenAt.emplace(b, step);
            if (!clicked.count(b) && (!next || seenAt[b] > seenAt[next]))
                next = b;
        }
        if (!next)
            return;
        clicked.insert(next);
        faults.setState("after clicking " + next->objectName().toStdString());
        next->click();
        test::Journey::settle();
        if (!window || !window->isVisible())
            return;
        std::size_t before = faults.count();
        measure(window, faults);
        tourHelp(window, focused, faults);
        if (faults.count() > before) // a picture of the state that shows the fault
            savePicture(window, workType, window->page(), next->objectName().toStdString());
    }
}

// The program's windows that are alive, shown or not. Each window keeps a picture
// of itself as large as it is (four times as large at 200%), so a window left alive
// holds megabytes until the process ends.
std::set<const QWidget *> windowsAlive()
{
    std::set<const QWidget *> alive;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<Window *>(w))
            alive.insert(w);
    return alive;
}

// One test for each form, and one (NoForm) for the windows shown before a form is chosen.
class Windows : public test::Journey, public ::testing::WithParamInterface<WorkType> {};

std::vector<WorkType> noFormAndEveryForm()
{
    std::vector<WorkType> types{WorkType::NoForm};
    types.insert(types.end(), kForms.begin(), kForms.end());
    return types;
}

TEST_P(Windows, EveryWindowIsNamedReadableAndUnclipped)
{
    const WorkType workType = GetParam();
    int made = 0;
    for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
        Page page = static_cast<Page>(i);
        const std::set<const QWidget *> aliveBefore = windowsAlive();
        program.clearWorkRecord();
        work.work_type = workType;
        work.print_reached = true;
        QPointer<Window> window = makeWindow(wizard, page);
        if (!window)
            continue;
        ++made;
        window->opened();
        window->show();
        settle();
        EXPECT_EQ(window->objectName(), pageName(page));
        EXPECT_FALSE(window->windowTitle().isEmpty()) << pageName(page);
        Faults faults(page, workType);
        measure(window, faults);
        savePicture(window, workType, page);
        explore(window, workType, faults);
        // The window was made here rather than opened through the wizard, so the
        // wizard does not know it: it is this check's to destroy, with every window
        // its clicks opened. Nothing of the page may outlive it, or one process
        // would hold every window of every form.
        delete window.data();
        for (Window *w : wizard.windows())
            delete w;
        settle();
        for (const QWidget *w : windowsAlive())
            if (!aliveBefore.count(w))
                ADD_FAILURE() << w->objectName().toStdString() << " is still alive after "
                              << pageName(page) << " was checked";
    }
    EXPECT_GE(made, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Windows, ::testing::ValuesIn(noFormAndEveryForm()),
                         [](const ::testing::TestParamInfo<WorkType> &info) {
                             return formLabel(info.param);
                         });

} // namespace
} // namespace tavro
