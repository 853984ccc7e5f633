#pragma once
// The wizard page: the frame every page of every form is built on. A page declares
// its fields (name, binding, limit, help) and its checks; the skeleton does the
// rest: the header strip, the instruction panel, the buttons and menus, loading
// the fields from the work record, storing them, the order of every action, the
// save questions and the caption.

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "checks.h"
#include "core/packed_list.h"
#include "menus.h"
#include "profile_copy.h"
#include "toolkit/controls.h"
#include "toolkit/twips.h"
#include "wizard.h"

namespace tavro {

// The design's size of a page below its menu bar, in twips.
inline constexpr int kPageWidth = 9855;
inline constexpr int kPageHeight = 6365;

// What the instruction panel shows while a field has the focus.
struct Help {
    QString heading;
    QString instruction;
    QString example;
    // Lays the Examples box out as for a heading of this length (-1: the heading's own).
    int layoutAs = -1;
};

// The header strip: the space of the official form that the page fills and the
// numbered boxes of the form's steps, the current one highlighted.
struct Strip {
    std::string space; // "1" to "12", "A" to "G"; empty: no space mark
    int current = 0;   // the highlighted box; 0 for none
    int boxes = 12;    // 12, or 15 on forms with more steps
    std::vector<int> hidden;
    bool empty = false; // an empty band: no space mark, no boxes, no printer icon
};

class WizardPage;

// Controls that follow other answers of the page: shown, or only enabled, exactly
// while an answer holds. Declared with WizardPage::showWhile or enableWhile.
class Follower {
public:
    // Runs the rule each time this answer changes: by a click, by the page's own
    // code, or as the page loads it, since a loaded answer reacts as its click does.
    Follower &on(CheckBox *answer);
    Follower &on(OptionGroup *answer);
    // Empties these boxes or options each time the rule hides or greys the controls;
    // `shown` is what an emptied box then holds (a number box may show "0").
    Follower &emptying(std::vector<QObject *> boxes, const QString &shown = {});
    // ... but not while the page loads: what was loaded stays, greyed or hidden.
    Follower &keepingWhatLoads();
    // Each time the rule shows or enables the controls, `fill` puts the stored
    // answers back into them (or their defaults), not what they held before.
    Follower &refilling(std::function<void()> fill);
    // Applies the rule once more as the last step of loading, for controls whose own
    // loads run after their answer's.
    Follower &afterLoading();

private:
    friend class WizardPage;
    Follower(WizardPage *page, std::function<bool()> holds, std::vector<QWidget *> controls, bool hides)
        : page_(page), holds_(std::move(holds)), controls_(std::move(controls)), hides_(hides)
    {
    }
    void apply() const;

    WizardPage *page_;
    std::function<bool()> holds_;
    std::vector<QWidget *> controls_;
    bool hides_;
    std::vector<QObject *> emptied_;
    QString emptiedText_;
    bool keepsWhatLoads_ = false;
    std::function<void()> refill_;
    bool afterLoading_ = false;
};

// One box of an address: its name, the work-record field it is bound to, its limit
// and its help. A part with no name is not on the page; a help with neither heading
// nor instruction leaves the box without one.
struct AddressPart {
    const char *name = nullptr;
    std::string WorkRecord::*field = nullptr;
    int limit = 0;
    Help help;
};

// How a page shows an address: what its boxes are called, hold and say. The pages
// differ only in these.
struct AddressDesign {
    AddressPart street1, street2, apt, city, state, zip, country;
    QString instruction; // for every part whose help gives none
    bool listText = false; // the address is a record of a packed list
};

// The boxes of an address; null for a part the page does not show.
struct AddressBoxes {
    TextBox *street1, *street2, *apt, *city, *state, *zip, *country;
};

// A control declared on a page; chain its place, help and filter onto it.
template <class Control> class Field {
public:
    Field(Control *control, WizardPage *page) : control_(control), page_(page) {}
    Control *operator->() const { return control_; }
    Control *get() const { return control_; }
    operator Control *() const { return control_; }

    Field at(int left, int top, int width, int height) const
    {
        control_->setGeometry(twips(left, top, width, height));
        return *this;
    }
    Field help(const Help &help) const;
    Field digitsOnly() const
    {
        control_->filter().accept.kind = Accept::Digits;
        return *this;
    }
    // A date typed as one text: digits and "/".
    Field dateText() const
    {
        control_->filter().accept.kind = Accept::Date;
        return *this;
    }
    // The field holds its answer only while `holds` (read from the page's controls,
    // so declare the field after them): otherwise it loads and stores as empty (a
    // number box as blank and 0).
    Field keptWhile(std::function<bool()> holds) const;
    // A field the work type does not use is hidden and greyed, and leaves its answer
    // in the work record as it was.
    Field usedWhen(bool used) const;
    // Options with none chosen leave the stored answer as it was (the person has not
    // answered again), where they would otherwise store "none".
    Field unansweredKeeps() const;
    Field bold(double points = 8.25) const;
    Field small() const;
    // A box whose text goes into a packed list refuses the list's two marks.
    Field listText() const
    {
        control_->filter().accept.refused = QString::fromStdString(kListRecordMark + kListFieldMark);
        control_->filter().accept.refusedMessage = QString::fromStdString(kListMarkRefused);
        return *this;
    }

private:
    Control *control_;
    WizardPage *page_;
};

class WizardPage : public Window {
    Q_OBJECT
public:
    struct Options {
        bool headerStrip = true;
        bool nextButton = true;
        // False on the print page, the one page the printer icon would lead to.
        bool printerIcon = true;
        bool saveButton = true;
        // False on the registration choice and interview pages: Save and Save As
        // are greyed, and New, Open and Exit ask whether to save only while the work
        // is for a form (the user may have come back from its pages); before a form
        // is chosen they act at once.
        bool keepsWork = true;
        // False on the registration choice page, where File > New is greyed.
        bool offersNew = true;
        // The caption starts with the work file's name once the work has one; false
        // on the interview pages, whose captions never change.
        bool captionNamesFile = true;
        // False where Help > Circulars is greyed whatever the form.
        bool circulars = true;
        // File > New asks "Do you want to save the "<file>"?" on this page.
        bool theInNewQuestion = false;
        ProfilesMenu::Options profiles;
        // What Profiles > Load copies into the page's boxes (with the Load list active).
        std::vector<ProfileCopy> profileCopies;
        MenuCaptions menus;
    };

    WizardPage(Wizard &wizard, Page page, Options options);
    WizardPage(Wizard &wizard, Page page) : WizardPage(wizard, page, Options()) {}
    // The options of a page whose Profiles > Load copies a profile into its boxes by `copies`.
    static Options loadingProfiles(std::span<const ProfileCopy> copies);
    // What this page's Profiles > Load copies, box by box.
    const std::vector<ProfileCopy> &profileCopies() const { return options_.profileCopies; }

    void populate_instruct_examples(const QString &instruction, const QString &heading,
                                    const QString &example, int layoutAs = -1);
    void showHelp(const Help &help)
    {
        populate_instruct_examples(help.instruction, help.heading, help.example, help.layoutAs);
    }
    void doEditProfiles() { profiles_->doEditProfiles(); }
    void doLoadProfiles() { profiles_->doLoadProfiles(); }
    void refreshProfileLists() override
    {
        if (profiles_->refreshedAfterSave())
            profiles_->refresh();
    }

    // The page's actions, as the buttons and menus run them.
    void back();
    void next();
    void print();
    bool save();
    bool saveAs();
    void cancel();
    void fileNew();
    void fileOpen();
    void fileExit();

    void opened() override;
    void closeRequested() override { fileExit(); }

protected:
    // The caption before " - Tavrolune Copyright"'s file name rule; by default the
    // name of the current form.
    virtual QString caption() const;
    virtual Strip strip() const { return {}; }
    // The page Back opens; runs after the page is stored.
    virtual Page backTarget() = 0;
    // The page Next opens; runs after the checks pass and the page is stored, and
    // records the page names the target needs.
    virtual Page nextTarget() = 0;
    // Page names the printer icon records, after storing.
    virtual void recordForPrint() {}
    // The page's own start-up steps, after the fields are filled.
    virtual void loaded() {}

    // A control of this page by name.
    template <class T> T *field(const char *name) const { return body()->findChild<T *>(name); }
    // Opens a page and closes this one. A page that names itself fills itself
    // again and stays.
    bool goTo(Page target);
    // Stores every field into the work record.
    void store();
    // Why the page is being stored, for pages that store differently on each way out.
    enum class Leaving { Back, Next, Print, Save };
    Leaving leaving() const { return leaving_; }
    // Makes a numbered box of the header strip react to a click.
    void whenStripBoxClicked(int box, std::function<void()> action);
    void updateCaption();

    // Building a page. Places are in twips, relative to the parent (the page by default).
    Field<TextBox> textBox(const char *name, std::string &field, int limit, QWidget *parent = nullptr);
    Field<TextArea> textArea(const char *name, std::string &field, int limit, QWidget *parent = nullptr);
    // Boxes that no field is bound to, for pages whose loading and storing follow
    // rules of their own (written in onLoad and onStore).
    Field<TextBox> textBox(const char *name, int limit, QWidget *parent = nullptr);
    Field<TextArea> textArea(const char *name, int limit, QWidget *parent = nullptr);
    Field<TextBox> numberBox(const char *name, int digits, QWidget *parent = nullptr);
    Field<QLabel> label(const char *name, const QString &caption, QWidget *forControl = nullptr,
                        QWidget *parent = nullptr);
    // A box for a whole number: digits only; a blank box stores 0, and 0 shows as a
    // blank box unless `shownForZero` gives what to show instead.
    Field<TextBox> numberBox(const char *name, std::int16_t &field, int digits, QWidget *parent = nullptr,
                             std::function<QString()> shownForZero = {});
    Field<TextBox> numberBox(const char *name, std::int32_t &field, int digits, QWidget *parent = nullptr);
    // A check box bound to a flag; ticking it while loading runs `onChange` as a click does.
    Field<CheckBox> checkBox(const char *name, bool &field, const QString &caption,
                             QWidget *parent = nullptr);
    // Option buttons named name(0), name(1), ...; bound to a number that holds the
    // chosen index plus one (0 for none) unless a page binds them itself.
    Field<OptionGroup> options(const char *name, const std::vector<QString> &captions, QWidget *parent = nullptr);
    Field<OptionGroup> options(const char *name, std::int16_t &field, const std::vector<QString> &captions,
                               QWidget *parent = nullptr);
    // A Yes/No pair bound to a flag: the first option is true.
    Field<OptionGroup> options(const char *name, bool &flag, const std::vector<QString> &captions,
                               QWidget *parent = nullptr);

    // Lays out lines of caption and controls, top to bottom, in an area of the page
    // (twips; by default the whole area right of the instruction panel). For pages
    // whose design gives no places.
    struct Line {
        QString caption;
        std::vector<QWidget *> controls;
        QString note; // a small line under the controls
    };
    QWidget *lines(const std::vector<Line> &lines, QWidget *parent = nullptr);
    QWidget *lines(const std::vector<Line> &lines, QRect twipsArea, QWidget *parent = nullptr);
    // The boxes of an address, declared in the order street, second line, apartment,
    // city, state, postal code, country. Profiles > Load fills each from the same part
    // of the profile's address.
    AddressBoxes addressBoxes(const AddressDesign &design);
    // The lines of an address: the apartment beside the city and the state beside the
    // postal code, or each part on a line of its own.
    enum class AddressLayout { Paired, OnePerLine };
    std::vector<Line> addressLines(const AddressBoxes &boxes, AddressLayout layout = AddressLayout::Paired);
    // A group of lines in a plain frame, which a check box can enable.
    QFrame *group(const char *name, const std::vector<Line> &lines);
    // A control with a small hint under it ("mm", "dd", "yyyy").
    QWidget *withHint(QWidget *control, const QString &hint);
    // Shows and enables `controls` exactly while `holds`, hides and greys them
    // otherwise; chain the answers that the rule follows with `on`.
    Follower &showWhile(std::function<bool()> holds, std::vector<QWidget *> controls);
    // Enables `controls` exactly while `holds` and greys them otherwise; they stay shown.
    Follower &enableWhile(std::function<bool()> holds, std::vector<QWidget *> controls);
    // True while the page fills itself from the work record.
    bool loading() const { return loading_; }
    QFrame *frame(const char *name, int left, int top, int width, int height, QWidget *parent = nullptr);
    ImageButton *imageButton(const char *name, const char *pictures, const QString &words,
                             std::function<void()> action, QWidget *parent = nullptr);
    void setHelp(QWidget *control, const Help &help);
    // Every option of the set shows the help.
    void setHelp(OptionGroup *options, const Help &help);

    // A check run by Next and the printer icon, in the order declared.
    struct Check {
        std::function<bool()> passes;
        QWidget *focus;
        QString message;
        std::function<bool()> when;
        std::function<CheckFailure()> failure; // a family of checks as one (dates)
        Check &onlyWhen(std::function<bool()> condition)
        {
            when = std::move(condition);
            return *this;
        }
    };
    Check &check(std::function<bool()> passes, QWidget *focus, const QString &message);
    Check &check(std::function<CheckFailure()> firstFailure);
    // The year of the system date, for defaults and the checks of years.
    int currentYear() const;
    // Shows a stored date in its three boxes, or today's when none is stored (all three 0).
    void showDateOrToday(const DateBoxes &date, int month, int day, int year);
    // Shows a stored year, or this year when none is stored (0).
    void showYearOrThisYear(QLineEdit *box, int year);
    // A year that is not after the current one; the message is `prefix`, the current
    // year and a full stop. A blank box passes when `blankPasses`.
    Check &checkNotAfterThisYear(QLineEdit *box, const QString &prefix, bool blankPasses = false);
    // A year that is not before `first`, with the page's own message. A blank box
    // passes when `blankPasses`.
    Check &checkNotBeforeYear(QLineEdit *box, int first, const QString &message, bool blankPasses = false);
    bool runChecks();

    // Extra steps of loading and storing, for what a plain binding cannot say.
    void onLoad(std::function<void()> step) { loads_.push_back(std::move(step)); }
    void onStore(std::function<void()> step) { stores_.push_back(std::move(step)); }

    QPlainTextEdit *txtInstruct = nullptr;
    QLabel *lblEx = nullptr;
    QPlainTextEdit *txtEx = nullptr;

private:
    friend class Field<TextBox>;
    friend class Field<TextArea>;
    friend class Field<QLabel>;
    friend class Field<CheckBox>;
    friend class Field<OptionGroup>;
    friend class Follower;
    void buildHeaderStrip();
    void applyStrip();
    void buildPanel();
    void buildButtons();
    void buildMenus();
    bool mayLoseWork() const;
    bool ask(const std::string &question);
    std::string saveQuestion(bool withThe = false) const;
    void focusFirstField();

    Options options_;
    Leaving leaving_ = Leaving::Save;
    ProfilesMenu *profiles_ = nullptr;
    QFrame *strip_ = nullptr;
    std::vector<QWidget *> fields_;
    std::vector<std::function<void()>> loads_, stores_;
    std::deque<Check> checks_;
    std::vector<std::pair<QWidget *, Help>> help_;
    // The rules of fields bound with keptWhile or usedWhen.
    struct Rule {
        std::function<bool()> keptWhile;
        bool used = true;
        bool unansweredKeeps = false;
    };
    std::map<const QObject *, Rule> rules_;
    bool keeps(const QObject *control) const;
    bool stores(const QObject *control) const;
    bool unansweredKeeps(const QObject *control) const;
    std::deque<Follower> followers_;
    bool loading_ = false;
    // While the page fills its fields, the help last asked for, shown once they are filled.
    bool holdingHelp_ = false;
    std::optional<Help> heldHelp_;
};

// Shows and enables the controls together, or hides and greys them.
template <class Controls> void showAndEnable(const Controls &controls, bool shown)
{
    for (QWidget *control : controls) {
        control->setVisible(shown);
        control->setEnabled(shown);
    }
}
inline void showAndEnable(std::initializer_list<QWidget *> controls, bool shown)
{
    showAndEnable<>(controls, shown);
}

// Enables the controls together, or greys them; they stay shown either way.
template <class Controls> void enableAll(const Controls &controls, bool enabled)
{
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}
inline void enableAll(std::initializer_list<QWidget *> controls, bool enabled)
{
    enableAll<>(controls, enabled);
}

template <class Control> Field<Control> Field<Control>::help(const Help &help) const
{
    page_->setHelp(control_, help);
    return *this;
}

template <class Control> Field<Control> Field<Control>::keptWhile(std::function<bool()> holds) const
{
    page_->rules_[control_].keptWhile = std::move(holds);
    return *this;
}

template <class Control> Field<Control> Field<Control>::usedWhen(bool used) const
{
    page_->rules_[control_].used = used;
    showAndEnable({control_}, used);
    return *this;
}

template <class Control> Field<Control> Field<Control>::unansweredKeeps() const
{
    page_->rules_[control_].unansweredKeeps = true;
    return *this;
}

template <class Control> Field<Control> Field<Control>::bold(double points) const
{
    QFont font = control_->font();
    font.setBold(true);
    font.setPointSizeF(points);
    control_->setFont(font);
    return *this;
}

template <class Control> Field<Control> Field<Control>::small() const
{
    QFont font = control_->font();
    font.setPointSizeF(6.75);
    control_->setFont(font);
    return *this;
}

} // namespace tavro
