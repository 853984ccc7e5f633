#include "controls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <limits>

#include "core/cp1252.h"
#include "core/desktop.h"
#include "core/forms.h"
#include "pictures.h"

namespace tavro {

namespace {

bool isTyped(const QString &text)
{
    return !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
}

// Whether the key's text is the key's own character, the one it types with no Ctrl or
// Alt held (a letter's key code is its capital).
bool typesItsOwnCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    return text.size() == 1 &&
           (text.at(0).unicode() == event->key() || text.at(0).toUpper().unicode() == event->key());
}

const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;

Qt::KeyboardModifiers chordKeysHeld(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// A key held with Alt, Ctrl or Command is a chord: a shortcut, a menu's access key or
// nothing at all, but never typing, even where the keyboard reports the key's own
// character as its text (an X keyboard turns Ctrl with a letter into a control
// character, but leaves a digit or a mark as it is). Ctrl with Alt together is how
// some systems report AltGr, which types a character the key alone does not; where
// AltGr is a key of its own it reports neither, and types as well. A key whose text
// is a control character or nothing (Enter, Tab, Backspace, the arrows) has no AltGr
// character, so with Ctrl and Alt it is a chord too.
bool isChord(const QKeyEvent *event)
{
    Qt::KeyboardModifiers held = chordKeysHeld(event);
    if (held == ctrlAlt)
        return typesItsOwnCharacter(event) || !isTyped(event->text());
    return held != Qt::NoModifier;
}

// The keys that make no character and edit or move with Ctrl: held with Ctrl and Alt
// they do what they do with Ctrl alone, whatever the box or the system.
bool movesOrEditsWithCtrl(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool isTyped(const QKeyEvent *event) { return !isChord(event) && isTyped(event->text()); }

// A chord the box does not take as typing reaches the box's own handling without its
// text: its editing keys (select all, undo, a word back) still work, and no letter of
// it can be typed (nor a Tab, which a box of several lines would take from a chord).
// Ctrl+Alt with an editing or moving key reaches it as the key with Ctrl alone: the
// boxes take some such keys with any more keys held, others with Ctrl alone only.
QKeyEvent asChord(const QKeyEvent *event)
{
    Qt::KeyboardModifiers modifiers = event->modifiers();
    if (chordKeysHeld(event) == ctrlAlt && movesOrEditsWithCtrl(event->key()))
        modifiers &= ~Qt::AltModifier;
    return QKeyEvent(event->type(), event->key(), modifiers, event->nativeScanCode(),
                     event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                     event->isAutoRepeat(), event->count(), event->device());
}

// Passes a key on to a box's own handling, a chord without its text.
template <class Handle> void passOn(QKeyEvent *event, Handle handle)
{
    if (!isChord(event)) {
        handle(event);
        return;
    }
    QKeyEvent chord = asChord(event);
    handle(&chord);
    event->setAccepted(chord.isAccepted());
}

QString unstorableMessage(QChar c)
{
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.isSurrogate())
        return "This character cannot be kept in a Tavrolune Copyright file.";
    return QString("The character \u201C%1\u201D cannot be kept in a Tavrolune Copyright file. "
                   "Please type it another way.")
        .arg(c);
}

// Stored length: in a multi-line box a line break counts as CR LF.
int storedLength(const QString &text, bool multiLine)
{
    return multiLine ? text.length() + text.count('\n') : text.length();
}

QString admittedPrefix(const QString &text, int room, bool multiLine)
{
    int used = 0, i = 0;
    for (; i < text.length(); ++i) {
        int cost = multiLine && text.at(i) == '\n' ? 2 : 1;
        if (used + cost > room)
            break;
        used += cost;
    }
    return text.left(i);
}

QString normalised(QString text, bool multiLine)
{
    if (multiLine) {
        text.replace("\r\n", "\n");
        text.replace('\r', '\n');
        text.replace(QChar::ParagraphSeparator, '\n');
    } else {
        text.replace("\r\n", " ");
        text.replace('\r', ' ');
        text.replace('\n', ' ');
    }
    return text;
}

void paintWrapped(QAbstractButton *button, QStyle::ControlElement element,
                  QStyle::SubElement indicator, QStyle::SubElement contents)
{
    QStylePainter painter(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    option.state &= ~QStyle::State_HasFocus;
    QRect indicatorRect = button->style()->subElementRect(indicator, &option, button);
    int lineHeight = button->fontMetrics().height();
    indicatorRect.moveTop(qMax(0, (qMin(button->height(), lineHeight + 2) - indicatorRect.height()) / 2));
    QStyleOptionButton indicatorOption = option;
    indicatorOption.rect = indicatorRect;
    painter.drawPrimitive(element == QStyle::CE_RadioButton ? QStyle::PE_IndicatorRadioButton
                                                            : QStyle::PE_IndicatorCheckBox,
                          indicatorOption);
    QRect textRect = button->style()->subElementRect(contents, &option, button);
    textRect.setTop(0);
    textRect.setBottom(button->height() - 1);
    painter.setPen(button->palette().color(button->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::WindowText));
    QRect drawn = painter.boundingRect(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                       button->text());
    painter.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, button->text());
    if (button->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        focus.rect = drawn.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

int indicatorSpace(const QAbstractButton *button, QStyle::PixelMetric metric)
{
    return button->style()->pixelMetric(metric, nullptr, button) +
           button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + 2;
}

} // namespace

void name(QWidget *control, const QString &objectName, const QString &words)
{
    control->setObjectName(objectName);
    QString spoken = words;
    spoken.remove('&');
    control->setAccessibleName(spoken.trimmed().isEmpty() ? objectName : spoken.trimmed());
}

QString Accept::check(QChar c) const
{
    if (refused.contains(c))
        return refusedMessage;
    bool accepted = true;
    switch (kind) {
    case Digits: accepted = c >= '0' && c <= '9'; break;
    case Date: accepted = (c >= '0' && c <= '9') || c == '/'; break;
    case ProfileName: accepted = c.unicode() < 128 && !isBadNameChar(c.unicode()); break;
    case Text: break;
    }
    return accepted ? QString() : filterMessage();
}

QString Accept::filterMessage() const
{
    switch (kind) {
    case Digits: return kOnlyNumerals;
    case Date: return kOnlyDateCharacters;
    case ProfileName: return kOnlyLettersAndNumerals;
    case Text: break;
    }
    return {};
}

QString InsertFilter::refusalOf(const QString &text) const
{
    for (QChar c : text) {
        QString message = accept.check(c);
        if (message.isEmpty() && (c.isSurrogate() || !cp1252::isStorable(c.unicode())))
            message = unstorableMessage(c);
        if (!message.isEmpty())
            return message;
    }
    return {};
}

std::optional<QString> InsertFilter::admitWhole(QString text, bool multiLine, QString &refusal) const
{
    text = normalised(text, multiLine);
    refusal = refusalOf(text);
    if (!refusal.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> InsertFilter::admit(QString text, int used, bool multiLine) const
{
    text = normalised(text, multiLine);
    if (QString refusal = refusalOf(text); !refusal.isEmpty()) {
        desktop_.showMessage(refusal.toStdString());
        return std::nullopt;
    }
    int room = limit_ - used;
    if (room <= 0)
        return QString();
    return admittedPrefix(text, room, multiLine);
}

bool InsertFilter::refusesKey(const QKeyEvent *event) const
{
    QString message = accept.filterMessage();
    bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isChord(event);
    bool refused = !message.isEmpty() &&
                   (enter || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut));
    if (refused)
        desktop_.showMessage(message.toStdString());
    return refused;
}

QString InsertFilter::clean(const QString &text, bool multiLine) const
{
    QString out;
    for (QChar c : normalised(text, multiLine))
        if (!c.isSurrogate() && cp1252::isStorable(c.unicode()) && !accept.refused.contains(c))
            out += c;
    return out;
}

// ---- TextBox ----

TextBox::TextBox(QWidget *parent, Desktop &desktop, int limit)
    : QLineEdit(parent), filter_(desktop, limit)
{
    // The box's own limit is the filter's, on what is typed or pasted. Qt's would also
    // cut every text set from the record at 32,767 characters, and a loaded title or
    // name that long would be stored back shortened.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::setValue(const std::string &text)
{
    setText(QString::fromStdString(text));
    setCursorPosition(0); // a long text shows its beginning
}
std::string TextBox::value() const { return text().toStdString(); }
void TextBox::takeText(const QString &text) { setText(filter_.clean(text, false)); }

bool TextBox::insertFiltered(const QString &text)
{
    int used = this->text().length() - selectedText().length();
    auto admitted = filter_.admit(text, used, false);
    if (!admitted)
        return false;
    if (!admitted->isEmpty())
        insert(*admitted);
    return true;
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && filter_.refusesKey(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            insertFiltered(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (isTyped(event) && !isReadOnly()) {
        insertFiltered(event->text());
        event->accept();
        return;
    }
    passOn(event, [this](QKeyEvent *key) { QLineEdit::keyPressEvent(key); });
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty()) {
        QString commit = event->commitString();
        QInputMethodEvent plain(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&plain);
        insertFiltered(commit);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText() && !isReadOnly()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        insertFiltered(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!selection.isEmpty() && !isReadOnly()) {
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            insertFiltered(selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (action->objectName() == "edit-paste") {
            disconnect(action, nullptr, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { insertFiltered(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit focused();
}

// ---- TextArea ----

TextArea::TextArea(QWidget *parent, Desktop &desktop, int limit)
    : QPlainTextEdit(parent), filter_(desktop, limit)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Any change, typed or made by the page, ends the text as it was given.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { given_.reset(); });
}

void TextArea::setValue(const std::string &text)
{
    setPlainText(normalised(QString::fromStdString(text), true));
    given_ = text;
}

std::string TextArea::value() const
{
    // The box shows every kind of line break alike; only a change makes them CR LF.
    if (given_)
        return *given_;
    QString text = toPlainText();
    text.replace("\n", "\r\n");
    return text.toStdString();
}

int TextArea::storedLength() const { return tavro::storedLength(toPlainText(), true); }

bool TextArea::insertFiltered(const QString &text)
{
    QString selection = textCursor().selectedText();
    selection.replace(QChar::ParagraphSeparator, '\n');
    int used = storedLength() - tavro::storedLength(selection, true);
    auto admitted = filter_.admit(text, used, true);
    if (!admitted)
        return false;
    if (!admitted->isEmpty())
        textCursor().insertText(*admitted);
    return true;
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        passOn(event, [this](QKeyEvent *key) { QPlainTextEdit::keyPressEvent(key); });
        return;
    }
    if (filter_.refusesKey(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        insertFiltered(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isChord(event)) {
        insertFiltered("\n");
        event->accept();
        return;
    }
    if (isTyped(event)) {
        insertFiltered(event->text());
        event->accept();
        return;
    }
    passOn(event, [this](QKeyEvent *key) { QPlainTextEdit::keyPressEvent(key); });
}

void TextArea::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty() && !isReadOnly()) {
        QString commit = event->commitString();
        QInputMethodEvent plain(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&plain);
        insertFiltered(commit);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText() && !isReadOnly())
        insertFiltered(source->text());
}

void TextArea::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focused();
}

// ---- Pictures as controls ----

ImageButton::ImageButton(QWidget *parent, const Pictures &pictures, std::string upPicture,
                         std::string downPicture)
    : QAbstractButton(parent), pictures_(pictures), up_(std::move(upPicture)),
      down_(std::move(downPicture))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::pressed, this, [this] { repaint(); });
    connect(this, &QAbstractButton::released, this, [this] { repaint(); });
}

QSize ImageButton::sizeHint() const
{
    QPixmap up = pictures_.get(up_);
    return up.isNull() ? QSize(79, 26) : up.deviceIndependentSize().toSize();
}

QPixmap ImageButton::picture() const { return pictures_.get(pictureShown(), devicePixelRatioF()); }

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPixmap picture = this->picture();
    if (!picture.isNull()) {
        painter.drawPixmap(rect(), picture);
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter, accessibleName());
    }
    if (!isEnabled())
        painter.fillRect(rect(), QColor(224, 224, 224, 140));
}

Picture::Picture(QWidget *parent, const Pictures &pictures, const std::string &name)
    : QLabel(parent), pictures_(pictures)
{
    setScaledContents(true);
    if (!name.empty())
        showPicture(name);
}

void Picture::showPicture(const std::string &name)
{
    name_ = name;
    setPixmap(pictures_.get(name, qApp->devicePixelRatio()));
}

// ---- Presses beneath a waiting window ----

bool refusedBeneathAWait(QWidget *control)
{
    QWidget *waiting = QApplication::activeModalWidget();
    if (!waiting || !control)
        return false;
    for (QWidget *w = control->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == waiting)
            return false;
    waiting->raise();
    waiting->activateWindow();
    return true;
}

namespace {

// What a button does with a press that comes from beneath a waiting window. A mouse
// button or a key is dropped. The accessibility interface's press holds the button
// down and clicks it when a short timer ends: that click is let through to end the
// press, with the button's signals held, so that nothing hears of it.
class PressBeneathAWait {
public:
    PressBeneathAWait(QAbstractButton *button, QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            dropped_ = refusedBeneathAWait(button);
            break;
        case QEvent::Timer:
            if (button->isDown() && refusedBeneathAWait(button))
                quiet_.emplace(button);
            break;
        default:
            break;
        }
    }
    bool dropped() const { return dropped_; }

private:
    bool dropped_ = false;
    std::optional<QSignalBlocker> quiet_;
};

} // namespace

bool ImageButton::event(QEvent *event)
{
    PressBeneathAWait refused(this, event);
    return refused.dropped() || QAbstractButton::event(event);
}

bool OptionButton::event(QEvent *event)
{
    PressBeneathAWait refused(this, event);
    return refused.dropped() || QRadioButton::event(event);
}

bool CheckBox::event(QEvent *event)
{
    PressBeneathAWait refused(this, event);
    return refused.dropped() || QCheckBox::event(event);
}

// ---- Options and check boxes ----

OptionButton::OptionButton(QWidget *parent, const QString &caption) : QRadioButton(caption, parent)
{
    setAutoExclusive(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize OptionButton::sizeHint() const
{
    int indent = indicatorSpace(this, QStyle::PM_ExclusiveIndicatorWidth);
    QFontMetrics fm(font());
    return {indent + fm.horizontalAdvance(text()) + 2, qMax(fm.height() + 2, 17)};
}

int OptionButton::heightForWidth(int width) const
{
    int indent = indicatorSpace(this, QStyle::PM_ExclusiveIndicatorWidth);
    return qMax(wrappedHeight(font(), text(), width - indent), 17);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    paintWrapped(this, QStyle::CE_RadioButton, QStyle::SE_RadioButtonIndicator,
                 QStyle::SE_RadioButtonContents);
}

void OptionButton::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    default: break;
    }
    if (!step || !group_ || (event->modifiers() & ~Qt::KeypadModifier)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // As the mouse does it: the option takes the focus, then is clicked, so that
    // everything a click on it does is done.
    if (OptionButton *next = group_->neighbour(this, step)) {
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        next->click();
    }
    event->accept();
}

CheckBox::CheckBox(QWidget *parent, const QString &caption) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::clicked, this, &CheckBox::changed);
    // The accessibility interface's toggle (a screen reader's) ticks the box with no
    // click, and the page's rules would not hear of it: the tick is put back and the
    // box clicked, as the mouse would, unless a waiting window refuses the press.
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (ticking_)
            return;
        {
            const QSignalBlocker quiet(this);
            setChecked(!isChecked());
        }
        if (!refusedBeneathAWait(this))
            click();
    });
}

void CheckBox::nextCheckState()
{
    const QScopedValueRollback clicking(ticking_, true);
    QCheckBox::nextCheckState();
}

void CheckBox::tick(bool ticked)
{
    {
        const QScopedValueRollback ticking(ticking_, true);
        setChecked(ticked);
    }
    emit changed(ticked);
}

QSize CheckBox::sizeHint() const
{
    int indent = indicatorSpace(this, QStyle::PM_IndicatorWidth);
    QFontMetrics fm(font());
    return {indent + fm.horizontalAdvance(text()) + 2, qMax(fm.height() + 2, 17)};
}

int CheckBox::heightForWidth(int width) const
{
    int indent = indicatorSpace(this, QStyle::PM_IndicatorWidth);
    return qMax(wrappedHeight(font(), text(), width - indent), 17);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    paintWrapped(this, QStyle::CE_CheckBox, QStyle::SE_CheckBoxIndicator,
                 QStyle::SE_CheckBoxContents);
}

void OptionGroup::add(OptionButton *button)
{
    int index = static_cast<int>(buttons_.size());
    buttons_.push_back(button);
    button->group_ = this;
    // The option still shows whether it was selected before the click.
    connect(button, &QAbstractButton::clicked, this, [this, button, index] {
        if (!button->isChecked())
            select(index);
    });
    // The accessibility interface's toggle (a screen reader's) sets the option alone,
    // with no click, and could leave two of the set chosen: it is put back and the
    // option clicked, as the mouse would, unless a waiting window refuses the press.
    connect(button, &QAbstractButton::toggled, this, [this, button] {
        if (setting_)
            return;
        {
            const QSignalBlocker quiet(button);
            button->setChecked(!button->isChecked());
        }
        if (!refusedBeneathAWait(button))
            button->click();
    });
    placeTabStop();
}

int OptionGroup::selected() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void OptionGroup::select(int index)
{
    const QScopedValueRollback setting(setting_, true);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(static_cast<int>(i) == index);
    placeTabStop();
    emit chosen(index);
}

void OptionGroup::clear()
{
    const QScopedValueRollback setting(setting_, true);
    for (OptionButton *button : buttons_)
        button->setChecked(false);
    placeTabStop();
}

void OptionGroup::placeTabStop()
{
    std::size_t stop = static_cast<std::size_t>(std::max(selected(), 0));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        int policy = buttons_[i]->focusPolicy();
        policy = i == stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus;
        buttons_[i]->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

OptionButton *OptionGroup::neighbour(const OptionButton *from, int step) const
{
    if (std::find(buttons_.begin(), buttons_.end(), from) == buttons_.end())
        return nullptr;
    // The tab order is a ring through every control of the window.
    for (QWidget *w = step > 0 ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = step > 0 ? w->nextInFocusChain() : w->previousInFocusChain()) {
        auto *option = qobject_cast<OptionButton *>(w);
        if (option && option->group_ == this && option->isVisible() && option->isEnabled())
            return option;
    }
    return nullptr;
}

QLabel *makeLabel(QWidget *parent, const QString &text, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

int wrappedHeight(const QFont &font, const QString &text, int width)
{
    QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, qMax(width, 1), 100000), Qt::TextWordWrap, text).height();
}

} // namespace tavro
