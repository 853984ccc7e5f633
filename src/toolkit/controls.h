#pragma once
// Controls on Qt with the behaviour the pages rely on:
// - a box's maximum length limits typing and pasting only, never a text set from
//   the record, so a long title carried over from another page survives;
// - every way text can enter a box (typing, pasting, dropping, composing) passes the
//   same filter, and a refused paste is refused whole with the message typing gives;
// - a box that takes only some characters refuses Enter, copy and cut as well;
// - a box takes only what a work file can store;
// - a key held with Alt, Ctrl or Command that is no shortcut types nothing;
// - selecting an option or ticking a box from code runs the page's rules for it, as a
//   click does, but not what only a click does; a click on the option already chosen
//   changes nothing; Tab lands on a set's chosen option and the arrow keys choose;
// - captions wrap, and user text is plain text, never markup or an access key.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavro {

class Desktop;
class Pictures;

// What a box accepts, and what it says when it refuses a character.
struct Accept {
    // Date: the digits and "/", for a date typed as one text.
    enum Kind { Text, Digits, ProfileName, Date } kind = Text;
    // Further characters the box refuses, with the message that says so.
    QString refused;
    QString refusedMessage;

    // The message for a refused character, or an empty text when it is accepted.
    QString check(QChar c) const;
    // The message of a box that takes only some characters; empty for any text.
    QString filterMessage() const;
};

inline const QString kOnlyNumerals = "You may only enter numerals.";
inline const QString kOnlyDateCharacters = "You may only enter a / or numbers 0 - 9.";
inline const QString kOnlyLettersAndNumerals = "You may only enter letters A-Z and numerals 0-9.";

// Gives a control its name and the words a screen reader says for it.
void name(QWidget *control, const QString &objectName, const QString &words);

// Filters an insertion; shared by both kinds of box. Returns what may be inserted
// (possibly shortened to the room left), or nothing after a refusal message.
class InsertFilter {
public:
    InsertFilter(Desktop &desktop, int limit) : desktop_(desktop), limit_(limit) {}
    Accept accept;
    int limit() const { return limit_; }
    // `used` is the length the box keeps outside the replaced selection.
    std::optional<QString> admit(QString text, int used, bool multiLine) const;
    // A text from outside the record (a profile) goes in as a paste does, but whole,
    // whatever the limit: the text as the box holds it, or nothing when it holds a
    // character the box refuses, and then `refusal` is the message that says so.
    std::optional<QString> admitWhole(QString text, bool multiLine, QString &refusal) const;
    // Drops what a box may not hold from a text loaded from outside (the profile editor).
    QString clean(const QString &text, bool multiLine) const;
    // A box that takes only some characters refuses Enter and the copy and cut
    // shortcuts too, with its message; true when this key was refused so.
    bool refusesKey(const QKeyEvent *event) const;

private:
    // The message for the first character of `text` the box refuses, or an empty text.
    QString refusalOf(const QString &text) const;
    Desktop &desktop_;
    int limit_;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget *parent, Desktop &desktop, int limit);
    InsertFilter &filter() { return filter_; }

    void setValue(const std::string &text);
    std::string value() const;
    // Puts in a text from outside the record (a profile in its editor), dropping what
    // the box refuses.
    void takeText(const QString &text);

signals:
    void focused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool insertFiltered(const QString &text);
    InsertFilter filter_;
};

// A multi-line box. Its limit counts a line break as two characters. A text the
// person has not changed is stored exactly as it was given; once changed, every
// line break is stored as CR LF. Tab leaves the box.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    TextArea(QWidget *parent, Desktop &desktop, int limit);
    InsertFilter &filter() { return filter_; }

    void setValue(const std::string &text);
    std::string value() const;
    // Length as the record counts it: a line break is two characters.
    int storedLength() const;

signals:
    void focused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool insertFiltered(const QString &text);
    InsertFilter filter_;
    // The text from the record, while the box shows it unchanged.
    std::optional<std::string> given_;
};

// Whether a press on `control` comes from beneath a window that waits for its answer (a
// message, a question, a file dialog, a modal window), which the toolkit's modality keeps
// the window system's mouse and keys from. A press through the accessibility interface (a
// screen reader's), a click or a key sent straight to a control and a menu item triggered
// are not held back: such a press is refused here as a click there is, and the waiting
// window comes forward with the focus, so that a screen reader reads it again. The
// handler that opened the waiting window is still running, in a window beneath it, and
// what the press would do (turn the page, close a window, end the program) would destroy
// that window, or the one the waiting window belongs to, under it. Every wait of the
// program holds the whole program, so every other window lies beneath it; the waiting
// window and those it opens take presses.
bool refusedBeneathAWait(QWidget *control);

// A picture used as a button: its up picture, and its pressed picture while a
// mouse button is down on it. It takes no keyboard focus.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(QWidget *parent, const Pictures &pictures, std::string upPicture,
                std::string downPicture);
    QSize sizeHint() const override;
    std::string pictureShown() const { return isDown() ? down_ : up_; }
    // The picture drawn now, scaled to the button.
    QPixmap picture() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const Pictures &pictures_;
    std::string up_, down_;
};

// A picture that is no button (the header strip's boxes and marks).
class Picture : public QLabel {
public:
    Picture(QWidget *parent, const Pictures &pictures, const std::string &name = {});
    void showPicture(const std::string &name);
    const std::string &pictureName() const { return name_; }

private:
    const Pictures &pictures_;
    std::string name_;
};

class OptionGroup;

// An option button whose caption wraps. Its set selects it when it is clicked (a click
// on a selected option keeps it selected, and changes nothing); the arrow keys choose
// the set's next or previous option, as a click on it does.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QString &caption);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The set the option belongs to, once added to one.
    OptionGroup *group() const { return group_; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    // The set selects the option (see OptionGroup::add): by the time it hears of the
    // click, the option must still show whether it was selected before.
    void nextCheckState() override {}

private:
    friend class OptionGroup;
    OptionGroup *group_ = nullptr;
};

// A check box whose caption wraps.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget *parent, const QString &caption);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Ticks or clears the box from code (loading, stepping a list): the page's rules
    // for the answer run as for a click; what only a person's click does, connected
    // to `clicked`, does not.
    void tick(bool ticked);

signals:
    // A click or tick(): what the page's rules for the answer follow.
    void changed(bool ticked);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void nextCheckState() override;

private:
    // Set while the box changes its own tick, for a click or tick().
    bool ticking_ = false;
};

// A set of options of which at most one is selected; none may be, and the set can
// be cleared again. Selecting from code runs the page's rules for the choice, as a
// click does; a click on the option already selected runs nothing. Tab stops at the
// selected option only (at the first while none is), so that Tab moves on to the
// next control and the arrow keys move within the set.
class OptionGroup : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject *parent = nullptr) : QObject(parent) {}
    void add(OptionButton *button);
    const std::vector<OptionButton *> &buttons() const { return buttons_; }
    // The index of the selected option, or -1.
    int selected() const;
    void select(int index);
    void clear();
    // The option the arrow keys move to from `from`, a step forward (+1) or back (-1)
    // in the window's tab order (the order the page laid its options out in), round
    // from the last to the first: the next one shown and not greyed, or nothing when
    // there is no other.
    OptionButton *neighbour(const OptionButton *from, int step) const;

signals:
    void chosen(int index);

private:
    void placeTabStop();
    std::vector<OptionButton *> buttons_;
    // Set while the set selects or clears its options itself.
    bool setting_ = false;
};

// A label for design captions and user text alike: always plain text.
QLabel *makeLabel(QWidget *parent, const QString &text, bool wrap = false);

// The height a text needs in a width, for captions that wrap.
int wrappedHeight(const QFont &font, const QString &text, int width);

} // namespace tavro
