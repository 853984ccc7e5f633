// A key held with Alt, Ctrl or Command that is no shortcut types nothing and says
// nothing, in every kind of box; the menus' access keys and AltGr still do their work.

#include <QMenu>
#include <QMenuBar>

#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

struct Box {
    Page page;
    WorkType form;
    const char *name;
    QString holds;
};

const Box boxes[] = {
    {Page::frmCa1, CA, "title", "Ann"},
    {Page::Form2, TX, "year_completed", "1999"},              // takes numerals only
    {Page::frmNewProfile, TX, "prof_fname", "Ann"},           // a window with no menu bar
    {Page::frmCon4, CON, "con_derivative", "Ann\nand Bo"},    // a box of several lines
    {Page::frmSaveProfile, TX, "profile_name", "Home"},       // letters and numerals only
};

struct Chord {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers held;
    QString text; // as a keyboard may report it with the chord
};

const Chord chords[] = {
    {"Alt+Q", Qt::Key_Q, Qt::AltModifier, "q"},
    {"Alt+T", Qt::Key_T, Qt::AltModifier, "t"},
    {"Alt+Shift+N", Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, "N"},
    {"Alt+1", Qt::Key_1, Qt::AltModifier, "1"},
    {"Alt+space", Qt::Key_Space, Qt::AltModifier, " "},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, "\r"},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, "q"},
    {"Ctrl+Shift+Q", Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, "Q"},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r"},
    // Ctrl+Alt with Enter, which makes no character of its own with them held.
    {"Ctrl+Alt+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier, "\r"},
    {"Ctrl+Alt+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
     "\r"},
    {"Ctrl+Alt+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier,
     "\r"},
    {"Meta+Q", Qt::Key_Q, Qt::MetaModifier, "q"},
    // Ctrl+Alt with the key's own character, as an X keyboard reports a digit or a
    // mark (it makes a control character of a letter only).
    {"Ctrl+Alt+comma", Qt::Key_Comma, Qt::ControlModifier | Qt::AltModifier, ","},
    {"Ctrl+Alt+1", Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, "1"},
    {"Ctrl+Alt+period", Qt::Key_Period, Qt::ControlModifier | Qt::AltModifier, "."},
    {"Ctrl+Alt+Shift+1", Qt::Key_Exclam, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
     "!"},
    {"Ctrl+Alt+Q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "q"},
    {"Ctrl+Alt+Cyrillic ef", static_cast<Qt::Key>(0x424), Qt::ControlModifier | Qt::AltModifier,
     QString::fromUtf8("\xD1\x84")},
};

// Access keys of menus, chords like any other where a window has no menu bar.
const Chord menuKeys[] = {
    {"Alt+F", Qt::Key_F, Qt::AltModifier, "f"},
    {"Alt+P", Qt::Key_P, Qt::AltModifier, "p"},
    {"Alt+H", Qt::Key_H, Qt::AltModifier, "h"},
};

struct ChordKeys : test::Journey {
    QWidget *openAt(const Box &b)
    {
        leaveAll();
        work.work_type = b.form;
        open(b.page);
        QWidget *box = control<QLineEdit>(b.name);
        if (!box)
            box = control<QPlainTextEdit>(b.name);
        EXPECT_TRUE(box && box->isVisible() && box->isEnabled()) << b.name << " on " << pageName(b.page);
        if (!box)
            return nullptr;
        box->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            line->setText(b.holds);
            line->selectAll();
        } else {
            auto *area = static_cast<QPlainTextEdit *>(box);
            area->setPlainText(b.holds);
            area->selectAll();
        }
        desktop.messages.clear();
        return box;
    }
    static std::string selection(QWidget *box)
    {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return line->selectedText().toStdString();
        return static_cast<QPlainTextEdit *>(box)->textCursor().selectedText().toStdString();
    }
    static std::string contents(QWidget *box)
    {
        if (auto *line = qobject_cast<QLineEdit *>(box))
            return line->text().toStdString();
        return static_cast<QPlainTextEdit *>(box)->toPlainText().toStdString();
    }
    static void press(QWidget *box, const Chord &c)
    {
        QTest::sendKeyEvent(QTest::Click, box, c.key, c.text, c.held);
        settle();
    }
};

TEST_F(ChordKeys, AChordThatIsNoShortcutLeavesTheBoxAsItWas)
{
    for (const Box &b : boxes) {
        std::vector<Chord> tried(std::begin(chords), std::end(chords));
        if (openAt(b) && !shown()->findChild<QMenuBar *>())
            tried.insert(tried.end(), std::begin(menuKeys), std::end(menuKeys));
        for (const Chord &c : tried) {
            QWidget *box = openAt(b);
            if (!box)
                continue;
            std::string why = std::string(c.name) + " in " + b.name + " on " + pageName(b.page);
            std::string selected = selection(box);
            press(box, c);
            EXPECT_EQ(contents(box), b.holds.toStdString()) << why;
            EXPECT_EQ(selection(box), selected) << why;
            EXPECT_TRUE(desktop.messages.empty()) << why << ": " << desktop.lastMessage();
            EXPECT_EQ(page(), b.page) << why;
        }
    }
}

TEST_F(ChordKeys, AltGrTypesAndTheMenusAccessKeysStillOpenThem)
{
    const Box &title = boxes[0];
    // AltGr arrives as Ctrl with Alt on some systems, and with neither on others.
    const Chord altGr[] = {
        {"AltGr+Q as Ctrl+Alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@"},
        {"AltGr+E on its own", Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("\xE2\x82\xAC")},
    };
    for (const Chord &c : altGr) {
        QWidget *box = openAt(title);
        ASSERT_TRUE(box);
        press(box, c);
        EXPECT_EQ(contents(box), c.text.toStdString()) << c.name;
    }

    QWidget *box = openAt(title);
    ASSERT_TRUE(box);
    press(box, menuKeys[0]);
    auto *file = shown()->findChild<QMenu *>("mnuFile");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isVisible()) << "Alt+F opens the File menu";
    EXPECT_EQ(contents(box), title.holds.toStdString());
    file->close();
    settle();
}

// Ctrl+Alt with a key that makes no character (Enter, Tab, the editing and moving
// keys) does what the key does with Ctrl alone, in every kind of control: such a
// chord is no AltGr character, and must not act as the plain key does.
struct Place {
    Page page;
    WorkType form;
    const char *name;
    QString holds; // a box's text; the cursor stands in its middle
};

const Place places[] = {
    {Page::frmCa1, CA, "title", "Ann and Bo"},
    {Page::Form2, TX, "year_completed", "1999"},             // takes numerals only
    {Page::frmNewProfile, TX, "prof_fname", "Ann and Bo"},   // a window with no menu bar
    {Page::frmNewProfile, TX, "prof_birth_year", "1950"},    // numerals, no menu bar
    {Page::frmCon4, CON, "con_derivative", "Ann\nand Bo"},   // a box of several lines
    {Page::frmSaveProfile, TX, "profile_name", "Home"},      // letters and numerals only
    {Page::Form2, TX, "Check1", ""},                         // a check box
    {Page::frmVaGroupPhoto, VA, "v_group_photo(1)", ""},     // an option of a set
    {Page::frmCirculars, TX, "Label2", ""},                  // a link of a list
};

struct NonCharacterKey {
    const char *name;
    Qt::Key key;
    QString text; // as an X keyboard reports it, with Ctrl or Ctrl+Alt held
};

const NonCharacterKey nonCharacterKeys[] = {
    {"Enter", Qt::Key_Return, "\r"}, {"keypad Enter", Qt::Key_Enter, "\r"},
    {"Tab", Qt::Key_Tab, "\t"},      {"Backspace", Qt::Key_Backspace, "\b"},
    {"Delete", Qt::Key_Delete, "\x7F"}, {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},        {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},    {"Up", Qt::Key_Up, ""},
    {"Down", Qt::Key_Down, ""},      {"Page Up", Qt::Key_PageUp, ""},
    {"Page Down", Qt::Key_PageDown, ""},
};

struct ChordsOfNonCharacterKeys : ChordKeys {
    QWidget *openAt(const Place &p)
    {
        leaveAll();
        work.work_type = p.form;
        open(p.page);
        auto *control = this->control<QWidget>(p.name);
        EXPECT_TRUE(control && control->isVisible() && control->isEnabled()) << p.name << " on " << pageName(p.page);
        if (!control)
            return nullptr;
        control->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(control)) {
            line->setText(p.holds);
            line->setCursorPosition(int(p.holds.size()) / 2);
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(control)) {
            area->setPlainText(p.holds);
            QTextCursor cursor = area->textCursor();
            cursor.setPosition(int(p.holds.size()) / 2);
            area->setTextCursor(cursor);
        }
        desktop.messages.clear();
        desktop.opened.clear();
        return control;
    }
    // Everything a key may change: the focus, the box's text, cursor and selection,
    // the answers chosen, the window shown, the messages and the documents opened.
    std::string stateAfter(const Place &p, Qt::Key key, const QString &text, Qt::KeyboardModifiers held)
    {
        QWidget *control = openAt(p);
        if (!control)
            return {};
        QTest::sendKeyEvent(QTest::Click, control, key, text, held);
        settle();
        std::string state = std::string("page ") + pageName(page());
        if (QWidget *focus = shown() ? shown()->focusWidget() : nullptr)
            state += ", focus on " + focus->objectName().toStdString();
        if (auto *line = qobject_cast<QLineEdit *>(control))
            state += ", text \"" + line->text().toStdString() + "\", cursor " +
                     std::to_string(line->cursorPosition()) + ", selected \"" + line->selectedText().toStdString() + "\"";
        else if (auto *area = qobject_cast<QPlainTextEdit *>(control))
            state += ", text \"" + area->toPlainText().toStdString() + "\", cursor " +
                     std::to_string(area->textCursor().position()) + ", anchor " +
                     std::to_string(area->textCursor().anchor());
        if (shown())
            for (QAbstractButton *b : shown()->findChildren<QAbstractButton *>())
                if (b->isCheckable() && b->isChecked())
                    state += ", " + b->objectName().toStdString() + " chosen";
        for (const std::string &m : desktop.messages)
            state += ", message \"" + m + "\"";
        for (const std::string &o : desktop.opened)
            state += ", opened " + o;
        return state;
    }
};

TEST_F(ChordsOfNonCharacterKeys, CtrlAltDoesWhatCtrlAloneDoes)
{
    for (const Place &p : places) {
        for (const NonCharacterKey &k : nonCharacterKeys) {
            for (Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                // Shift+Tab comes as a key of its own.
                Qt::Key key = k.key == Qt::Key_Tab && shift ? Qt::Key_Backtab : k.key;
                Qt::KeyboardModifiers held = shift | (k.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                std::string why = std::string(shift ? "Shift+" : "") + k.name + " in " + p.name + " on " + pageName(p.page);
                std::string withCtrl = stateAfter(p, key, k.text, held | Qt::ControlModifier);
                std::string withCtrlAlt = stateAfter(p, key, k.text, held | Qt::ControlModifier | Qt::AltModifier);
                EXPECT_EQ(withCtrlAlt, withCtrl) << "Ctrl+Alt+" << why;
            }
        }
    }
}

} // namespace
} // namespace tavro
