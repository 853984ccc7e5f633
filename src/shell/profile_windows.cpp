#include "profile_windows.h"

#include <QTimer>

#include "core/forms.h"
#include "toolkit/look.h"
#include "toolkit/screen_desktop.h"
#include "toolkit/twips.h"

namespace tavro {

namespace {

const std::string kProfileWaitingForName =
    "Another new profile is waiting for its name in the Save Profile window. Name it or cancel "
    "it there before saving this one.";

struct Row {
    int top;
    const char *caption;
    int labelLeft;
    int boxLeft, boxWidth, limit;
    bool digits;
};

// In tab order, which is also the order of the profile's fields 1 to 17.
const Row rows[17] = {
    {720, "First Name", 480, 1920, 1695, 15, false},      {720, "Last Name", 4095, 5160, 2055, 15, false},
    {1320, "Street Address", 480, 1920, 5295, 40, false}, {1920, "Address Line 2", 480, 1920, 3375, 40, false},
    {1920, "Apt/Suite", 5640, 6600, 615, 5, false},      {2520, "City", 480, 960, 2415, 28, false},
    {2520, "State/Province", 3600, 5040, 2175, 28, false}, {3120, "Postal Code", 480, 1680, 1095, 10, false},
    {3120, "Country", 4200, 5040, 2175, 28, false},       {3720, "Year of Birth", 480, 1680, 735, 4, true},
    {3720, "Year Died", 3120, 4320, 735, 4, true},        {4320, "Area Code", 480, 1680, 615, 3, true},
    {4320, "Phone Number", 2880, 4320, 1935, 11, false},  {4875, "Fax Area Code", 480, 1920, 615, 3, true},
    {4875, "Fax Number", 3120, 4320, 1815, 11, false},    {5400, "Email", 480, 1080, 2415, 30, false},
    {5400, "Organization", 3840, 5040, 2295, 40, false},
};

// The editor's boxes, by the profile field each edits (fields 1 to 17).
const char *const boxNames[17] = {
    "prof_fname", "prof_lname", "prof_street1", "prof_street2", "prof_apt", "prof_city",
    "prof_state", "prof_zip", "prof_country", "prof_birth_year", "prof_dead_year",
    "prof_area_code", "prof_phone_number", "prof_fax_area_code", "prof_fax", "prof_email", "prof_org"};

// The profile field of each box, in file order 1 to 17.
std::string &fieldOf(Profile &p, int row)
{
    std::string *fields[17] = {&p.prof_fname, &p.prof_lname, &p.prof_street1, &p.prof_street2,
                               &p.prof_apt, &p.prof_city, &p.prof_state, &p.prof_zip,
                               &p.prof_country, &p.prof_birth_year, &p.prof_dead_year,
                               &p.prof_area_code, &p.prof_phone_number, &p.prof_fax_area_code,
                               &p.prof_fax, &p.prof_email, &p.prof_org};
    return *fields[row];
}

QLabel *heading(QWidget *parent)
{
    QLabel *label = makeLabel(parent, "Profile Information");
    name(label, "lblAuthor", "Profile Information");
    label->setFont(boldFont());
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(twips((7815 - 1935) / 2, 120, 1935, 255));
    return label;
}

ImageButton *button(Window &window, const Pictures &pictures, const char *objectName,
                    const char *stem, const QString &words, int left)
{
    std::string s = stem;
    auto *b = new ImageButton(window.body(), pictures, s + "_up.gif", s + "_dwn.gif");
    name(b, objectName, words);
    b->setGeometry(twips(left, 6120, 1185, 390));
    return b;
}

} // namespace

frmNewProfile::frmNewProfile(Wizard &wizard) : Window(wizard, Page::frmNewProfile)
{
    setWindowTitle("Profile - Tavrolune Copyright");
    setBodySize(7815, 6675);
    heading(body());
    for (int i = 0; i < 17; ++i) {
        const Row &row = rows[i];
        auto *box = new TextBox(body(), program.desktop, row.limit);
        name(box, boxNames[i], row.caption);
        box->setGeometry(twips(row.boxLeft, row.top, row.boxWidth, 285));
        if (row.digits)
            box->filter().accept.kind = Accept::Digits;
        QLabel *label = makeLabel(body(), row.caption);
        label->setObjectName(QString("lbl_") + boxNames[i]);
        label->setBuddy(box);
        label->setGeometry(twips(row.labelLeft, row.top + 30, row.boxLeft - row.labelLeft - 60, 255));
        boxes_.push_back(box);
    }
    connect(button(*this, wizard.pictures, "cmdSave", "savebtn", "Save", 4920),
            &QAbstractButton::clicked, this, [this] { save(); });
    connect(button(*this, wizard.pictures, "cmdCancel", "cancelbtn", "Cancel", 6240),
            &QAbstractButton::clicked, this, &Window::leave);
}

void frmNewProfile::opened()
{
    name_ = program.profile.prof_name;
    openedWith_.clear();
    for (int i = 0; i < 17; ++i) {
        boxes_[i]->takeText(QString::fromStdString(fieldOf(program.profile, i)));
        openedWith_.push_back(boxes_[i]->value());
    }
    QTimer::singleShot(0, boxes_[0], [box = boxes_[0]] { box->setFocus(); });
}

std::vector<std::string> frmNewProfile::entries() const
{
    std::vector<std::string> values;
    for (TextBox *box : boxes_)
        values.push_back(box->value());
    return values;
}

bool frmNewProfile::typed() const { return entries() != openedWith_; }

// There is one editor: New, Open Profile and Edit fill it afresh. What is typed in it
// goes only when the user says so; Cancel leaves it on screen as it is.
bool frmNewProfile::mayBeRefilled(const std::function<void()> &goOn) { return mayLetGo(goOn); }

// The program ends only once the user has said what becomes of what is typed here.
bool frmNewProfile::mayEnd(const std::function<void()> &goOn) { return mayLetGo(goOn); }

bool frmNewProfile::mayLetGo(const std::function<void()> &goOn)
{
    if (!typed())
        return true;
    // The question is about this window: it comes forward, with the question over it.
    comeForward();
    DialogsOver over(this);
    std::string name = trimBlanks(name_);
    std::string question = isValidProfileName(name)
                               ? "Do you want to save the profile \"" + name + "\"?"
                               : "Do you want to save your profile?";
    switch (program.desktop.ask(question)) {
    case Answer::No: return true;
    case Answer::Cancel: return false;
    case Answer::Yes: break;
    }
    if (isValidProfileName(name_))
        return save(); // written at once under its name
    // A new profile is named first. The editor keeps the typing until the dialog has
    // written it, so that Cancel there leaves it all here; then the road asked for
    // goes on (it finds nothing unsaved unless more was typed meanwhile).
    if (!mayHandOver())
        return false;
    copyIntoProfile();
    auto *dialog = qobject_cast<frmSaveProfile *>(wizard.open(Page::frmSaveProfile));
    if (!dialog)
        return false;
    dialog->thenRun([editor = QPointer(this), saved = entries(), goOn] {
        if (editor)
            editor->openedWith_ = saved;
        goOn();
    });
    return false;
}

bool frmNewProfile::mayHandOver()
{
    bool anything = false;
    for (TextBox *box : boxes_)
        anything = anything || !trimBlanks(box->value()).empty();
    if (!anything) {
        program.desktop.showMessage("You must enter information in order to save this Profile.");
        boxes_[0]->setFocus();
        return false;
    }
    // The dialog holds one profile at a time: one waiting for its name is finished
    // or cancelled before the next is handed over.
    if (!isValidProfileName(name_)) {
        if (Window *waiting = wizard.find(Page::frmSaveProfile)) {
            // The message sends the user to the dialog, so it comes with the dialog.
            waiting->comeForward();
            DialogsOver over(waiting);
            program.desktop.showMessage(kProfileWaitingForName);
            return false;
        }
    }
    return true;
}

void frmNewProfile::copyIntoProfile()
{
    Profile &profile = program.profile;
    for (int i = 0; i < 17; ++i)
        fieldOf(profile, i) = boxes_[i]->value();
    profile.prof_name = name_;
}

bool frmNewProfile::save()
{
    if (!mayHandOver())
        return false;
    copyIntoProfile();
    // A profile without a valid name (a new one, or one read from a file whose name
    // could not be a file name) is named in the Save Profile dialog.
    // The dialog takes the editor's place on screen, so the editor goes first.
    if (!isValidProfileName(name_)) {
        hide();
        if (!wizard.open(Page::frmSaveProfile)) {
            show();
            return false;
        }
        leave();
        return true;
    }
    if (!program.profiles.saveProfile(program.profile.prof_name))
        return false;
    leave();
    return true;
}

frmSaveProfile::frmSaveProfile(Wizard &wizard) : Window(wizard, Page::frmSaveProfile)
{
    setWindowTitle("Save Profile - Tavrolune Copyright");
    setBodySize(7815, 6675);
    heading(body());
    QLabel *intro = makeLabel(body(),
                              "Use the space below to provide a name for this profile.  This name "
                              "will be used to recall the profile.",
                              true);
    intro->setObjectName("Label1");
    intro->setGeometry(twips(1320, 960, 5535, 615));
    QLabel *label = makeLabel(body(), "Profile Name");
    label->setObjectName("Label2");
    label->setGeometry(twips(2205, 1950, 1095, 255));
    name_ = new TextBox(body(), program.desktop, 40);
    name(name_, "profile_name", "Profile Name");
    name_->filter().accept.kind = Accept::ProfileName;
    name_->setGeometry(twips(3457, 1905, 2175, 285));
    label->setBuddy(name_);

    connect(button(*this, wizard.pictures, "cmdFinish", "finishbtn", "Finish", 4920),
            &QAbstractButton::clicked, this, &frmSaveProfile::finish);
    connect(button(*this, wizard.pictures, "cmdCancel", "cancelbtn", "Cancel", 6240),
            &QAbstractButton::clicked, this, &Window::leave);
}

void frmSaveProfile::opened()
{
    profile_ = program.profile;
    caller_ = work.profile_caller_form;
    // A name the editor could not save under is offered for correction.
    name_->takeText(QString::fromStdString(trimBlanks(profile_.prof_name)));
    QTimer::singleShot(0, name_, [box = name_] { box->setFocus(); });
}

// A profile waiting for its name is typing the program would lose.
bool frmSaveProfile::mayEnd(const std::function<void()> &goOn)
{
    comeForward();
    DialogsOver over(this);
    switch (program.desktop.ask("Do you want to save your profile?")) {
    case Answer::No:
        leave();
        return true;
    case Answer::Yes:
        thenRun(goOn);
        break;
    case Answer::Cancel: break;
    }
    name_->setFocus();
    return false;
}

void frmSaveProfile::finish()
{
    std::string typed = name_->value();
    if (trimBlanks(typed).empty()) {
        program.desktop.showMessage("You must name this profile to continue.");
        name_->setFocus();
        return;
    }
    if (!isValidProfileName(typed)) {
        program.desktop.showMessage(kOnlyLettersAndNumerals.toStdString());
        name_->setFocus();
        return;
    }
    Profile &profile = program.profile;
    profile = profile_;
    profile.prof_name = typed;
    if (!program.profiles.saveProfile(profile.prof_name))
        return;
    wizard.refreshProfiles(caller_);
    leave();
    if (auto afterSaved = std::move(afterSaved_))
        afterSaved();
}

} // namespace tavro
