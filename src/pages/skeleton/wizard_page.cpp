#include "wizard_page.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <utility>

#include "checks.h"
#include "core/forms.h"
#include "toolkit/look.h"
#include "toolkit/pictures.h"

namespace tavro {

namespace {


// The Examples box makes room for a long heading: by the heading's length, the
// example's top and height and the heading's height.
struct ExampleLayout {
    int fromLength, exampleTop, exampleHeight, headingHeight;
};
constexpr ExampleLayout exampleLayouts[] = {
    {116, 1280, 1035, 975}, {84, 1080, 1275, 855}, {55, 900, 1455, 615},
    {30, 720, 1695, 495},   {0, 480, 1935, 240},
};

// The panel's places are measured from a frame whose border runs through the
// middle of its caption. The style sets the caption above the border instead,
// which brings the border down to 18 px below the frame's top edge, across the
// top of the first control (16 px down): every control inside the two frames
// sits this much lower, clear of the border. Both frames have the room below.
constexpr int kBelowCaption = 60; // twips

// A box's outline laid straight against a frame's border reads as one thick line:
// each box in the panel keeps this much of its frame's fill clear of the border,
// above and below (a pixel more than the least, as at 200% the border's line is
// drawn half a pixel lower). The border, with its shade line inside it, takes the
// frame's last two pixels.
constexpr int kClearOfBorder = 60; // twips
constexpr int kBorderAtFoot = 30;  // twips

// The help boxes keep the designs' sizes, and with them the lines of help they show
// whole: the frames make the room kept clear of their borders. The instruction
// frame starts that much above the design's top, so its box stays where the design
// puts it, and both frames reach that much further down, into the room the designs
// leave below them.
constexpr int kInstructTop = 240 + kBelowCaption + kClearOfBorder; // in its frame
constexpr int kInstructHeight = 2655;
constexpr int kExampleTop = 480 + kBelowCaption;
constexpr int kExampleHeight = 1935;
constexpr int kBelowBox = kClearOfBorder + kBorderAtFoot;

QString withLineFeeds(QString text)
{
    text.replace("\r\n", "\n");
    return text;
}

// A box not yet shown learns its size only when it is shown, and a text box lays
// its whole text out again whenever it learns its size: a help text filled in
// before the page shows would be laid out twice, once at the box's first size and
// again at its real one. Delivering the size first, as showing would, lays the
// text out once, at the width it is shown at.
void deliverPendingSize(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    QResizeEvent event(widget->size(), QSize());
    QCoreApplication::sendEvent(widget, &event);
    widget->setAttribute(Qt::WA_PendingResizeEvent, false);
}

// Whether a box at the start of its text shows every line of it whole. The text box
// itself keeps room for its document's margin below the last line, and a pixel more,
// before it lets a text stand unscrolled: a text whose last line fits with less room
// below it would still get a scroll handle, and scrolling would cut its first line
// to bring up nothing but the margin.
//
// The box measures its text from the foot up and lays out only the paragraphs it
// needs, so a paragraph not laid out yet lies above more than a box of text (or the
// box is not shown yet, and measures again when it is). It is left so: laid out
// here, while the box sets its scroll range, it would stay counted there as one line.
bool showsEveryLineWhole(const QPlainTextEdit *box)
{
    const QTextDocument *document = box->document();
    const qreal margin = document->documentMargin();
    const qreal room = box->viewport()->height() + margin; // (the last block's rect takes the margin below)
    qreal foot = margin;                                   // the first line's top
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        if (block.layout()->lineCount() == 0)
            return false;
        foot += document->documentLayout()->blockBoundingRect(block).height();
        if (foot > room)
            return false;
    }
    return true;
}

// A help box offers its scroll handle only when there is more of its text to see.
void scrollOnlyWhenCut(QPlainTextEdit *box)
{
    QScrollBar *bar = box->verticalScrollBar();
    QObject::connect(bar, &QScrollBar::rangeChanged, box, [box, bar](int, int maximum) {
        if (maximum > 0 && showsEveryLineWhole(box))
            bar->setMaximum(0);
    });
}

// Fills a help box. A box already showing that text from its start is left as it
// is: laying a long text out again is the dearest step of opening a page, and the
// first field's help is filled before the page shows and again when that field
// takes the focus.
void showText(QPlainTextEdit *box, const QString &text)
{
    QTextCursor cursor = box->textCursor();
    bool atStart = cursor.position() == 0 && !cursor.hasSelection() && box->verticalScrollBar()->value() == 0 &&
                   box->horizontalScrollBar()->value() == 0;
    if (atStart && box->toPlainText() == text)
        return;
    deliverPendingSize(box);
    deliverPendingSize(box->viewport());
    box->setPlainText(text);
}

class FocusWatcher : public QObject {
public:
    FocusWatcher(QObject *parent, std::function<void()> onFocus)
        : QObject(parent), onFocus_(std::move(onFocus))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            onFocus_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onFocus_;
};

class ClickWatcher : public QObject {
public:
    ClickWatcher(QObject *parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (!refusedBeneathAWait(static_cast<QWidget *>(watched)))
                onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

} // namespace

WizardPage::WizardPage(Wizard &wizard_, Page page, Options options)
    : Window(wizard_, page), options_(std::move(options))
{
    setBodySize(kPageWidth, kPageHeight);
    buildMenus();
    buildHeaderStrip();
    buildPanel();
    buildButtons();
}

void WizardPage::buildMenus()
{
    FileCommands file;
    if (options_.offersNew)
        file.fileNew = [this] { fileNew(); };
    if (options_.keepsWork) {
        file.save = [this] { save(); };
        file.saveAs = [this] { saveAs(); };
    }
    file.open = [this] { fileOpen(); };
    file.exit = [this] { fileExit(); };
    addFileMenu(*this, file, options_.menus);

    ProfilesMenu::Options profiles = options_.profiles;
    if (!options_.profileCopies.empty())
        profiles.copyProfile = [this](const Profile &profile) {
            copyProfile(this, options_.profileCopies, profile, work, program.desktop);
        };
    profiles_ = new ProfilesMenu(*this, wizard, profiles);

    HelpCommands help;
    if (options_.circulars)
        help.circulars = [this] {
            if (auto window = circularsWindow(work.work_type))
                wizard.open(*window);
        };
    addHelpMenu(*this, wizard, help, options_.menus);
}

void WizardPage::buildHeaderStrip()
{
    strip_ = new QFrame(body());
    strip_->setObjectName("Frame5");
    strip_->setGeometry(twips(0, 0, 9975, 405));
    paintBackground(strip_, kStripBlue);
    if (!options_.headerStrip)
        return;

    auto *words = new Picture(strip_, wizard.pictures);
    name(words, "Image22", "Copyright Office Space");
    words->setPixmap(wizard.pictures.artwork("copyright_office_space.gif"));
    words->setGeometry(twips(120, 90, 1920, 225));

    auto *space = new Picture(strip_, wizard.pictures);
    name(space, "space", "Space");
    space->setGeometry(twips(2040, 75, 150, 225));

    for (int n = 1; n <= 15; ++n) {
        auto *box = new Picture(strip_, wizard.pictures, "line_" + std::to_string(n) + ".gif");
        name(box, QString("nav%1").arg(n), QString("Step %1").arg(n));
        box->setGeometry(twips(2520 + 450 * (n - 1), 75, 450, 225));
    }

    if (!options_.printerIcon)
        return;
    auto *printer = new ImageButton(strip_, wizard.pictures, "print_on.gif", "print_on.gif");
    name(printer, "printimg", "Print");
    printer->setGeometry(twips(9520, 65, 270, 270));
    printer->setToolTip("Print");
    connect(printer, &QAbstractButton::clicked, this, [this] { print(); });
}

void WizardPage::applyStrip()
{
    if (!options_.headerStrip)
        return;
    Strip s = strip();
    auto *words = strip_->findChild<QWidget *>("Image22");
    auto *space = strip_->findChild<Picture *>("space");
    words->setVisible(!s.space.empty() && !s.empty);
    space->setVisible(!s.space.empty() && !s.empty);
    if (!s.space.empty())
        space->showPicture("sp" + s.space + ".gif");
    for (int n = 1; n <= 15; ++n) {
        auto *box = strip_->findChild<Picture *>(QString("nav%1").arg(n));
        bool shown = !s.empty && n <= s.boxes &&
                     std::find(s.hidden.begin(), s.hidden.end(), n) == s.hidden.end();
        box->setVisible(shown);
        box->setEnabled(shown);
        box->showPicture("line_" + std::to_string(n) + (n == s.current ? "hl" : "") + ".gif");
    }
    if (auto *printer = strip_->findChild<QWidget *>("printimg")) {
        printer->setVisible(work.print_reached && !s.empty);
        printer->setEnabled(work.print_reached && !s.empty);
    }
}

void WizardPage::buildPanel()
{
    // The captions are bold; what the frames hold keeps the ordinary type.
    auto *instructions = new QGroupBox("Instructions", body());
    instructions->setObjectName("Frame2");
    instructions->setFont(boldFont());
    instructions->setGeometry(
        twips(0, 600 - kClearOfBorder, 2415, kInstructTop + kInstructHeight + kBelowBox));
    txtInstruct = new QPlainTextEdit(instructions);
    name(txtInstruct, "txtInstruct", "Instructions");
    txtInstruct->setGeometry(twips(120, kInstructTop, 2175, kInstructHeight));

    auto *examples = new QGroupBox("Examples", body());
    examples->setObjectName("Frame3");
    examples->setFont(boldFont());
    examples->setGeometry(twips(0, 3720, 2415, kExampleTop + kExampleHeight + kBelowBox));
    lblEx = makeLabel(examples, QString(), true);
    name(lblEx, "lblEx", "Example heading");
    lblEx->setGeometry(twips(120, 240 + kBelowCaption, 2175, 240));
    txtEx = new QPlainTextEdit(examples);
    name(txtEx, "txtEx", "Examples");
    txtEx->setGeometry(twips(120, kExampleTop, 2175, kExampleHeight));

    QFont plain = baseFont();
    plain.setBold(false); // (said outright, or the frame's bold would be inherited)
    for (QPlainTextEdit *box : {txtInstruct, txtEx}) {
        box->setFont(plain);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scrollOnlyWhenCut(box);
    }
}

void WizardPage::buildButtons()
{
    struct Button {
        const char *name, *pictures, *words;
        int left;
        bool shown;
        void (WizardPage::*action)();
    };
    const Button buttons[] = {
        {"cmdBack", "backbtn", "Back", 2880, true, &WizardPage::back},
        {"cmdNext", "nextbtn", "Next", 4200, options_.nextButton, &WizardPage::next},
        {"cmdSave", "savebtn", "Save", 6960, options_.saveButton, nullptr},
        {"cmdCancel", "cancelbtn", "Cancel", 8280, true, &WizardPage::cancel},
    };
    for (const Button &b : buttons) {
        if (!b.shown)
            continue;
        auto action = b.action;
        ImageButton *button = imageButton(b.name, b.pictures, b.words, [this, action] {
            if (action)
                (this->*action)();
            else
                save();
        });
        button->setGeometry(twips(b.left, 5880, 1185, 390));
    }
}

void WizardPage::opened()
{
    updateCaption();
    applyStrip();
    // Answers set while the page fills itself react as their clicks do, and some ask
    // the panel for their help; the panel takes only the last help asked for, once
    // every field is filled, rather than laying out each in turn.
    holdingHelp_ = true;
    loading_ = true;
    for (auto &load : loads_)
        load();
    for (const Follower &follower : followers_)
        if (follower.afterLoading_)
            follower.apply();
    loading_ = false;
    holdingHelp_ = false;
    if (heldHelp_)
        showHelp(*std::exchange(heldHelp_, std::nullopt));
    loaded();
    if (QAction *circulars = menuBar()->findChild<QAction *>("mnuCirc"))
        circulars->setEnabled(options_.circulars && hasCirculars(work.work_type));
    profiles_->doLoadProfiles();
    profiles_->doEditProfiles();
    focusFirstField();
}

void WizardPage::focusFirstField()
{
    // Where Tab would stop: of a set of options, the one chosen.
    for (QWidget *field : fields_) {
        if (field->isEnabled() && field->isVisibleTo(this) && (field->focusPolicy() & Qt::TabFocus)) {
            for (auto &[control, help] : help_)
                if (control == field)
                    showHelp(help);
            QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
            return;
        }
    }
}

QString WizardPage::caption() const
{
    return QString::fromStdString(workTypeName(work.work_type)) + " - Tavrolune Copyright";
}

void WizardPage::updateCaption()
{
    std::string base = caption().toStdString();
    setWindowTitle(QString::fromStdString(options_.captionNamesFile ? program.windowCaption(base) : base));
}

void WizardPage::populate_instruct_examples(const QString &instruction, const QString &heading,
                                            const QString &example, int layoutAs)
{
    if (holdingHelp_) {
        heldHelp_ = Help{heading, instruction, example, layoutAs};
        return;
    }
    int length = layoutAs >= 0 ? layoutAs : static_cast<int>(heading.length());
    for (const ExampleLayout &layout : exampleLayouts) {
        if (length >= layout.fromLength) {
            // The heading grows when the font needs more room than the design gave it.
            int headingHeight = qMax(px(layout.headingHeight),
                                     wrappedHeight(lblEx->font(), heading, lblEx->width()) + 2);
            int grown = headingHeight - px(layout.headingHeight);
            txtEx->setGeometry(txtEx->x(), px(layout.exampleTop + kBelowCaption) + grown,
                               txtEx->width(), px(layout.exampleHeight) - grown);
            lblEx->setGeometry(lblEx->x(), lblEx->y(), lblEx->width(), headingHeight);
            break;
        }
    }
    showText(txtInstruct, withLineFeeds(instruction));
    lblEx->setText(heading);
    showText(txtEx, withLineFeeds(example));
}

// ---- Actions ----

bool WizardPage::goTo(Page target)
{
    // A list page that names itself steps within itself: it fills itself again
    // for the record it moved to.
    if (target == page()) {
        opened();
        return true;
    }
    if (!wizard.open(target, this))
        return false; // (every page a page can name has a window; the page stays)
    leave();
    return true;
}

void WizardPage::store()
{
    for (auto &step : stores_)
        step();
}

bool WizardPage::runChecks()
{
    for (const Check &c : checks_) {
        if (c.when && !c.when())
            continue;
        if (c.failure) {
            CheckFailure failed = c.failure();
            if (failed.message.isEmpty())
                continue;
            program.desktop.showMessage(failed.message.toStdString());
            if (failed.focus)
                failed.focus->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (!c.passes()) {
            program.desktop.showMessage(c.message.toStdString());
            if (c.focus)
                c.focus->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

WizardPage::Check &WizardPage::check(std::function<bool()> passes, QWidget *focus, const QString &message)
{
    checks_.push_back({std::move(passes), focus, message, {}, {}});
    return checks_.back();
}

WizardPage::Check &WizardPage::check(std::function<CheckFailure()> firstFailure)
{
    checks_.push_back({{}, nullptr, {}, {}, std::move(firstFailure)});
    return checks_.back();
}

WizardPage::Options WizardPage::loadingProfiles(std::span<const ProfileCopy> copies)
{
    Options o;
    o.profiles.load = ProfilesMenu::Load::Active;
    o.profileCopies.assign(copies.begin(), copies.end());
    return o;
}

int WizardPage::currentYear() const { return program.desktop.now().year; }

WizardPage::Check &WizardPage::checkNotAfterThisYear(QLineEdit *box, const QString &prefix, bool blankPasses)
{
    return check([this, box, prefix, blankPasses] {
        bool after = !(blankPasses && isBlank(box)) && numberIn(box) > currentYear();
        return CheckFailure{after ? prefix + QString::number(currentYear()) + "." : QString(), box};
    });
}

void WizardPage::showYearOrThisYear(QLineEdit *box, int year)
{
    box->setText(QString::number(year ? year : currentYear()));
}

void WizardPage::showDateOrToday(const DateBoxes &date, int month, int day, int year)
{
    if (!month && !day && !year) {
        LocalTime today = program.desktop.now();
        month = today.month, day = today.day, year = today.year;
    }
    date.month->setText(QString::number(month));
    date.day->setText(QString::number(day));
    date.year->setText(QString::number(year));
}

WizardPage::Check &WizardPage::checkNotBeforeYear(QLineEdit *box, int first, const QString &message, bool blankPasses)
{
    return check([box, first, blankPasses] { return (blankPasses && isBlank(box)) || numberIn(box) >= first; }, box,
                 message);
}

void WizardPage::back()
{
    leaving_ = Leaving::Back;
    store();
    goTo(backTarget());
}

void WizardPage::next()
{
    if (!runChecks())
        return;
    leaving_ = Leaving::Next;
    store();
    goTo(nextTarget());
}

void WizardPage::print()
{
    if (!runChecks())
        return;
    leaving_ = Leaving::Print;
    store();
    recordForPrint();
    goTo(Page::frmPrint);
}

bool WizardPage::save()
{
    leaving_ = Leaving::Save;
    store();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool saved = program.saveWork();
    QApplication::restoreOverrideCursor();
    updateCaption();
    return saved;
}

bool WizardPage::saveAs()
{
    leaving_ = Leaving::Save;
    store();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool saved = program.saveWorkAs();
    QApplication::restoreOverrideCursor();
    updateCaption();
    return saved;
}

void WizardPage::cancel()
{
    program.clearWorkRecord();
    goTo(Page::frmTavroluneOpen);
}

std::string WizardPage::saveQuestion(bool withThe) const
{
    if (program.file.fileName.empty())
        return "Do you want to save your work?";
    return std::string(withThe ? "Do you want to save the \"" : "Do you want to save \"") +
           program.workFileTitle() + "\"?";
}

// Whether New, Open and Exit could lose answers. A page that keeps work always
// asks; the registration choice and the interview hold answers worth asking about
// only once a form has been chosen, whose pages the user may have come back from.
bool WizardPage::mayLoseWork() const
{
    return options_.keepsWork || isForm(work.work_type);
}

// Asks a save question where work could be lost; false when the user cancelled
// or the save wrote nothing, so the caller goes no further and the work stays as
// it is.
bool WizardPage::ask(const std::string &question)
{
    if (!mayLoseWork())
        return true;
    switch (program.desktop.ask(question)) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        return save();
    case Answer::No:
        return true;
    }
    return false;
}

void WizardPage::fileNew()
{
    if (!ask(saveQuestion(options_.theInNewQuestion)))
        return;
    program.clearWorkRecord();
    goTo(Page::frmWorkType);
}

void WizardPage::fileOpen()
{
    if (!ask(saveQuestion()))
        return;
    wizard.openRegistration(this);
}

void WizardPage::fileExit()
{
    // A profile's unsaved typing is asked about first: saving a new one waits for its
    // name, and once it is named the exit is asked for again from here.
    if (!wizard.mayEnd([self = QPointer(this)] {
            if (self)
                self->fileExit();
        }))
        return;
    if (!ask("Do you want to save your work before exiting?"))
        return;
    wizard.quit();
}

// ---- Building ----

Field<TextBox> WizardPage::textBox(const char *fieldName, int limit, QWidget *parent)
{
    auto *box = new TextBox(parent ? parent : body(), program.desktop, limit);
    name(box, fieldName, fieldName);
    fields_.push_back(box);
    return {box, this};
}

Field<TextArea> WizardPage::textArea(const char *fieldName, int limit, QWidget *parent)
{
    auto *box = new TextArea(parent ? parent : body(), program.desktop, limit);
    name(box, fieldName, fieldName);
    fields_.push_back(box);
    return {box, this};
}

Field<TextBox> WizardPage::numberBox(const char *fieldName, int digits, QWidget *parent)
{
    Field<TextBox> box = textBox(fieldName, digits, parent);
    box->filter().accept.kind = Accept::Digits;
    return box;
}

Field<TextBox> WizardPage::textBox(const char *fieldName, std::string &field, int limit, QWidget *parent)
{
    Field<TextBox> box = textBox(fieldName, limit, parent);
    onLoad([this, box = box.get(), &field] { box->setValue(keeps(box) ? field : std::string()); });
    onStore([this, box = box.get(), &field] {
        if (stores(box))
            field = keeps(box) ? box->value() : std::string();
    });
    return box;
}

Field<TextArea> WizardPage::textArea(const char *fieldName, std::string &field, int limit, QWidget *parent)
{
    Field<TextArea> box = textArea(fieldName, limit, parent);
    onLoad([this, box = box.get(), &field] { box->setValue(keeps(box) ? field : std::string()); });
    onStore([this, box = box.get(), &field] {
        if (stores(box))
            field = keeps(box) ? box->value() : std::string();
    });
    return box;
}

Field<QLabel> WizardPage::label(const char *labelName, const QString &text, QWidget *forControl,
                                QWidget *parent)
{
    QLabel *l = makeLabel(parent ? parent : body(), text, true);
    name(l, labelName, text);
    if (forControl) {
        l->setBuddy(forControl);
        forControl->setAccessibleName(text);
    }
    return {l, this};
}

Field<TextBox> WizardPage::numberBox(const char *fieldName, std::int16_t &field, int digits, QWidget *parent,
                                     std::function<QString()> shownForZero)
{
    auto *box = new TextBox(parent ? parent : body(), program.desktop, digits);
    name(box, fieldName, fieldName);
    box->filter().accept.kind = Accept::Digits;
    fields_.push_back(box);
    onLoad([this, box, &field, shownForZero] {
        if (!keeps(box))
            box->clear();
        else
            box->setText(field != 0 ? QString::number(field) : shownForZero ? shownForZero() : QString());
    });
    onStore([this, box, &field] {
        if (stores(box))
            field = keeps(box) ? static_cast<std::int16_t>(numberIn(box)) : 0;
    });
    return {box, this};
}

Field<TextBox> WizardPage::numberBox(const char *fieldName, std::int32_t &field, int digits, QWidget *parent)
{
    auto *box = new TextBox(parent ? parent : body(), program.desktop, digits);
    name(box, fieldName, fieldName);
    box->filter().accept.kind = Accept::Digits;
    fields_.push_back(box);
    onLoad([this, box, &field] { box->setText(keeps(box) && field != 0 ? QString::number(field) : QString()); });
    onStore([this, box, &field] {
        if (stores(box))
            field = keeps(box) ? numberIn(box) : 0;
    });
    return {box, this};
}

Field<CheckBox> WizardPage::checkBox(const char *boxName, bool &field, const QString &caption, QWidget *parent)
{
    auto *box = new CheckBox(parent ? parent : body(), caption);
    name(box, boxName, caption);
    fields_.push_back(box);
    onLoad([this, box, &field] { box->tick(keeps(box) && field); });
    onStore([this, box, &field] {
        if (stores(box))
            field = keeps(box) && box->isChecked();
    });
    return {box, this};
}

Field<OptionGroup> WizardPage::options(const char *groupName, const std::vector<QString> &captions,
                                       QWidget *parent)
{
    auto *group = new OptionGroup(this);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto *option = new OptionButton(parent ? parent : body(), captions[i]);
        name(option, QString("%1(%2)").arg(groupName).arg(i), captions[i]);
        group->add(option);
        fields_.push_back(option);
    }
    return {group, this};
}

Field<OptionGroup> WizardPage::options(const char *groupName, std::int16_t &field,
                                       const std::vector<QString> &captions, QWidget *parent)
{
    OptionGroup *group = options(groupName, captions, parent);
    onLoad([this, group, &field] {
        if (keeps(group) && field >= 1 && field <= static_cast<int>(group->buttons().size()))
            group->select(field - 1);
        else
            group->clear();
    });
    onStore([this, group, &field] {
        if (!keeps(group))
            field = 0;
        else if (group->selected() >= 0 || !unansweredKeeps(group))
            field = static_cast<std::int16_t>(group->selected() + 1);
    });
    return {group, this};
}

Field<OptionGroup> WizardPage::options(const char *groupName, bool &flag, const std::vector<QString> &captions,
                                       QWidget *parent)
{
    OptionGroup *group = options(groupName, captions, parent);
    onLoad([group, &flag] { group->select(flag ? 0 : 1); });
    onStore([group, &flag] { flag = group->selected() == 0; });
    return {group, this};
}

bool WizardPage::keeps(const QObject *control) const
{
    auto rule = rules_.find(control);
    return rule == rules_.end() || !rule->second.keptWhile || rule->second.keptWhile();
}

bool WizardPage::stores(const QObject *control) const
{
    auto rule = rules_.find(control);
    return rule == rules_.end() || rule->second.used;
}

bool WizardPage::unansweredKeeps(const QObject *control) const
{
    auto rule = rules_.find(control);
    return rule != rules_.end() && rule->second.unansweredKeeps;
}

Follower &WizardPage::showWhile(std::function<bool()> holds, std::vector<QWidget *> controls)
{
    return followers_.emplace_back(Follower(this, std::move(holds), std::move(controls), true));
}

Follower &WizardPage::enableWhile(std::function<bool()> holds, std::vector<QWidget *> controls)
{
    return followers_.emplace_back(Follower(this, std::move(holds), std::move(controls), false));
}

Follower &Follower::on(CheckBox *answer)
{
    QObject::connect(answer, &CheckBox::changed, page_, [this] { apply(); });
    return *this;
}

Follower &Follower::on(OptionGroup *answer)
{
    QObject::connect(answer, &OptionGroup::chosen, page_, [this] { apply(); });
    return *this;
}

Follower &Follower::emptying(std::vector<QObject *> boxes, const QString &shown)
{
    emptied_ = std::move(boxes);
    emptiedText_ = shown;
    return *this;
}

Follower &Follower::keepingWhatLoads()
{
    keepsWhatLoads_ = true;
    return *this;
}

Follower &Follower::refilling(std::function<void()> fill)
{
    refill_ = std::move(fill);
    return *this;
}

Follower &Follower::afterLoading()
{
    afterLoading_ = true;
    return *this;
}

void Follower::apply() const
{
    bool holds = holds_();
    if (hides_)
        showAndEnable(controls_, holds);
    else
        enableAll(controls_, holds);
    if (holds && refill_)
        refill_();
    if (holds || (keepsWhatLoads_ && page_->loading()))
        return;
    for (QObject *box : emptied_) {
        if (auto *line = qobject_cast<QLineEdit *>(box); line && !emptiedText_.isEmpty())
            line->setText(emptiedText_);
        else if (line)
            line->clear();
        else if (auto *area = qobject_cast<QPlainTextEdit *>(box))
            area->clear();
        else if (auto *group = qobject_cast<OptionGroup *>(box))
            group->clear();
    }
}

QWidget *WizardPage::lines(const std::vector<Line> &lineList, QWidget *parent)
{
    return lines(lineList, twips(2640, 600, 7095, 5100), parent);
}

QWidget *WizardPage::lines(const std::vector<Line> &lineList, QRect area, QWidget *parent)
{
    auto *holder = new QWidget(parent ? parent : body());
    holder->setGeometry(area);
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const Line &line : lineList) {
        if (!line.caption.isEmpty()) {
            QLabel *caption = makeLabel(holder, line.caption, true);
            caption->setFont(boldFont());
            // The caption is named after, and speaks for, the first control it labels.
            QWidget *first = line.controls.empty() ? nullptr : line.controls[0];
            if (first && first->objectName().isEmpty())
                if (auto *inner = first->findChild<TextBox *>())
                    first = inner;
            caption->setObjectName("caption_" + (first ? first->objectName() : QString::number(row)));
            if (first) {
                caption->setBuddy(first);
                if (first->accessibleName() == first->objectName())
                    first->setAccessibleName(line.caption);
            }
            grid->addWidget(caption, row, 0, Qt::AlignTop | Qt::AlignLeft);
        }
        auto *controls = new QHBoxLayout;
        controls->setSpacing(8);
        for (QWidget *control : line.controls) {
            control->setParent(holder);
            QList<TextBox *> boxes = control->findChildren<TextBox *>();
            if (auto *box = qobject_cast<TextBox *>(control))
                boxes = {box};
            for (TextBox *box : boxes) {
                // A box is as wide as its longest text, within the page.
                int chars = qMin(box->filter().limit(), 48);
                box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, 'M')) * 3 / 4 + 12);
            }
            controls->addWidget(control, 0, Qt::AlignTop);
        }
        controls->addStretch(1);
        int span = line.caption.isEmpty() ? 2 : 1;
        grid->addLayout(controls, row, line.caption.isEmpty() ? 0 : 1, 1, span);
        ++row;
        if (!line.note.isEmpty()) {
            QLabel *note = makeLabel(holder, line.note, true);
            note->setFont(smallFont());
            grid->addWidget(note, row++, line.caption.isEmpty() ? 0 : 1, 1, span);
        }
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return holder;
}

QFrame *WizardPage::group(const char *frameName, const std::vector<Line> &lineList)
{
    auto *f = new QFrame(body());
    f->setObjectName(frameName);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(f);
    layout->setContentsMargins(10, 8, 10, 8);
    // However a page places it, the frame grows to hold its lines whole.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    QWidget *inner = lines(lineList, QRect(), f);
    layout->addWidget(inner);
    return f;
}

QWidget *WizardPage::withHint(QWidget *control, const QString &hint)
{
    auto *holder = new QWidget(control->parentWidget());
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(control);
    QLabel *label = makeLabel(holder, hint);
    label->setFont(smallFont());
    label->setObjectName("hint_" + control->objectName());
    layout->addWidget(label);
    return holder;
}

QFrame *WizardPage::frame(const char *frameName, int left, int top, int width, int height, QWidget *parent)
{
    auto *f = new QFrame(parent ? parent : body());
    f->setObjectName(frameName);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(twips(left, top, width, height));
    return f;
}

ImageButton *WizardPage::imageButton(const char *buttonName, const char *pictures, const QString &words,
                                     std::function<void()> action, QWidget *parent)
{
    std::string stem = pictures;
    auto *button = new ImageButton(parent ? parent : body(), wizard.pictures, stem + "_up.gif", stem + "_dwn.gif");
    name(button, buttonName, words);
    button->setToolTip(words);
    connect(button, &QAbstractButton::clicked, this, [action] { action(); });
    return button;
}

void WizardPage::whenStripBoxClicked(int box, std::function<void()> action)
{
    QWidget *picture = strip_->findChild<QWidget *>(QString("nav%1").arg(box));
    if (!picture)
        return;
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(new ClickWatcher(picture, std::move(action)));
}

void WizardPage::setHelp(OptionGroup *options, const Help &help)
{
    for (OptionButton *option : options->buttons())
        setHelp(option, help);
}

void WizardPage::setHelp(QWidget *control, const Help &help)
{
    help_.emplace_back(control, help);
    if (control->accessibleName() == control->objectName() && !help.heading.isEmpty())
        control->setAccessibleName(help.heading);
    control->installEventFilter(new FocusWatcher(control, [this, help] {
        showHelp(help);
    }));
}

} // namespace tavro
