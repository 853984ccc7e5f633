/*
 * Asks how many authors, claimants or renewal claimants there are, and uses the answer to choose
 * the pages that follow. A mode worked out from the work record decides which boxes are shown,
 * loaded, checked and stored, and where Next leads. The constructor also notes the counts as they
 * stood on opening; recordForPrint() compares the stored counts with them to decide on reminders,
 * so the counts have to be stored first. Storing depends on how the page is left, and Back does
 * its own storing in backTarget().
 */
#include "count_page.h"

#include <QEvent>

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

const Help claimantsHelp{
    "Please Enter the Number of Claimants",
    "Enter the Number of Claimants that contributed to this work\r\n"
    "- Claimant is defined as such and such\r\n\r\n"
    "- You may enter 1 or 3 or > 3 Claimants.  The number of Claimants you enter affects how many "
    "Claimant Information forms you must fill out\r\n\r\n"
    "- Tavrolune Copyright give you up to 3 Claimant forms.  If there is more than 3 Claimants, you "
    "must use a Continuation Sheet, which is provided.",
    "3"};

// A label that shows help when clicked.
class ClickHelp : public QObject {
public:
    // The parent is also the watched label, so Qt deletes the filter together with it and no one
    // else needs to own it.
    ClickHelp(QObject *parent, std::function<void()> show) : QObject(parent), show_(std::move(show)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Reacts to the release, so one click gives one call; reacting to the press as well would
        // show the help twice.
        if (event->type() == QEvent::MouseButtonRelease)
            show_();
        // The base version returns false, which lets the event go on to the label as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> show_;
};

// Runs its callback at every key press in the watched box. An event filter sees the key before the
// box does, so the help appears even for a key the box then rejects.
class KeyHelp : public QObject {
public:
    KeyHelp(QObject *parent, std::function<void()> show) : QObject(parent), show_(std::move(show)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            show_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> show_;
};

// Offers 1 where nothing has been counted yet: 0 gives "1", or "0" if zeroShows is set, and 5
// gives "5" either way. The condition groups as (count || zeroShows) ? count : 1.
QString shownCount(std::int16_t count, bool zeroShows) { return QString::number(count || zeroShows ? count : 1); }

} // namespace

// The three counts are copied before the page can change them. They stay fixed while it lives and
// are the yardstick for recordForPrint().
frmAuthorNum::frmAuthorNum(Wizard &wizard)
    : WizardPage(wizard, Page::frmAuthorNum), fan_session_author_num(wizard.program.work.num_authors),
      fan_session_claimant_num(wizard.program.work.num_claimants),
      fan_session_renewal_num(wizard.program.work.num_renewal_claimants)
{
    // The mode is taken once for the layout, loading and checks, whereas storing, the strip and
    // the targets work it out again. Both agree as long as the work type and the photo group flag
    // don't change while the page is open.
    Mode m = mode();
    authors_ = numberBox("txtNumAuthors", 4).at(8085, 1800, 600, 285);
    renewals_ = numberBox("NumReClaimants", 4).at(8760, 2640, 600, 285);
    claimants_ = numberBox("txtNumClaimants", 4).at(8085, 3120, 600, 285).help(claimantsHelp);
    QLabel *authorsLabel = label("Label1", "Please enter number of Authors", authors_)
                               .at(m == Mode::Continuation ? 3120 : 3765, 1785, 4300, 330)
                               .bold(12);
    QLabel *ifNeeded = label("Label4", "(if needed)").at(7080, 1860, 900, 255);
    QLabel *renewalsLabel =
        label("Label3", "Please enter the number of Renewal Claimants", renewals_).at(2880, 2640, 5775, 375).bold(12);
    QLabel *claimantsLabel =
        label("Label2", "Please enter number of Claimants", claimants_).at(3765, 3105, 4300, 330).bold(12);

    // A basic form is the one case with two boxes in use; the other modes use one.
    bool authors = m == Mode::Basic || m == Mode::Continuation;
    bool claimants = m == Mode::Basic || m == Mode::GroupPhotos;
    bool renewals = m == Mode::Renewal;
    // All three boxes exist in every mode, so the code below can refer to them without null tests;
    // those not needed are hidden and disabled.
    showAndEnable({authors_, authorsLabel}, authors);
    showAndEnable({claimants_, claimantsLabel}, claimants);
    showAndEnable({renewals_, renewalsLabel}, renewals);
    showAndEnable({ifNeeded}, m == Mode::Continuation);
    // Narrows the label to 7080 - 3120 - 60 = 3900 twips. It then ends at 7020, clear of "(if
    // needed)", which starts at 7080.
    if (m == Mode::Continuation)
        authorsLabel->setFixedWidth(px(7080 - 3120 - 60));

    // The authors' help differs when it is asked for by a click on the label.
    connect(authors_, &TextBox::focused, this, [this] { showAuthorsHelp(false); });
    authorsLabel->installEventFilter(new ClickHelp(authorsLabel, [this] { showAuthorsHelp(true); }));
    claimantsLabel->installEventFilter(new ClickHelp(claimantsLabel, [this] {
        showHelp(claimantsHelp);
    }));
    // The renewal box shows its help at every key, before the key is filtered.
    renewals_->installEventFilter(new KeyHelp(renewals_, [this] {
        populate_instruct_examples("Enter the number of one or more persons who are entitled and applying to "
                                   "renew the copyright for this work.",
                                   "Number of Renewal Claimants", "3");
    }));

    onLoad([this, m] {
        switch (m) {
        case Mode::Renewal: renewals_->setText(shownCount(work.num_renewal_claimants, false)); break;
        case Mode::GroupPhotos: claimants_->setText(shownCount(work.num_claimants, false)); break;
        // Form CON shows a stored 0 as it is, because a sheet without authors is a valid answer
        // there; the other modes suggest 1 instead.
        case Mode::Continuation: authors_->setText(QString::number(work.num_authors)); break;
        case Mode::Basic:
            authors_->setText(shownCount(work.num_authors, false));
            claimants_->setText(shownCount(work.num_claimants, false));
            break;
        }
    });
    onStore([this] {
        switch (leaving()) {
        case Leaving::Next:
        case Leaving::Print: storeCounts(false); break;
        // A save may come while a box is still empty, so the stored count is then kept. Next and
        // Print store whatever the box holds.
        case Leaving::Save: storeCounts(true); break;
        case Leaving::Back: break; // Back stores by its own rule (backTarget)
        }
    });

    // The blank test comes first, so an empty box fails as surely as a 0 does.
    auto filledAndNotZero = [](TextBox *box) { return !isBlank(box) && numberIn(box) != 0; };
    // Each check is tied to its mode; otherwise an empty box hidden in this mode would hold the
    // user up with nothing to fill in.
    check([=, this] { return filledAndNotZero(renewals_); }, renewals_, "There must be at least 1 Renewal Claimant.")
        .onlyWhen([m] { return m == Mode::Renewal; });
    check([=, this] { return filledAndNotZero(claimants_); }, claimants_, "There must be at least 1 Claimant.")
        .onlyWhen([m] { return m == Mode::GroupPhotos; });
    // Refuses an empty box alone. A 0 passes, and nextTarget() then skips the author pages.
    check([this] { return !isBlank(authors_); }, authors_, "You must enter at least 1 Author.").onlyWhen([m] {
        return m == Mode::Continuation;
    });
    check([=, this] { return filledAndNotZero(authors_); }, authors_, "You must enter at least 1 Author.").onlyWhen([m] {
        return m == Mode::Basic;
    });
    check([this] { return !isBlank(claimants_); }, claimants_, "You must enter at least 1 Claimant.").onlyWhen([m] {
        return m == Mode::Basic;
    });
    // Split from the check above because the basic form words an empty box and a 0 differently;
    // the authors' check covers both with one message.
    check([this] { return numberIn(claimants_) != 0; }, claimants_, "There must be at least 1 Claimant.")
        .onlyWhen([m] { return m == Mode::Basic; });

    // Box 6 of the strip leads to the author page, storing nothing.
    whenStripBoxClicked(6, [this] { goTo(Page::frmAuthorInfo); });
}

// The order matters little, as the types exclude one another, but the fallback does: a visual arts
// work without a photo group is Basic, like any type not named here.
frmAuthorNum::Mode frmAuthorNum::mode() const
{
    if (work.work_type == RE)
        return Mode::Renewal;
    if (work.work_type == VA && work.va_group_photo)
        return Mode::GroupPhotos;
    if (work.work_type == CON)
        return Mode::Continuation;
    return Mode::Basic;
}

void frmAuthorNum::showAuthorsHelp(bool fromLabel)
{
    // The first two parts depend on the form alone. The third has one wording when the box gets
    // the focus, and two, by form, when the label is clicked.
    bool con = work.work_type == CON;
    QString a = con ? "Enter the Number of Authors that contributed to this work, if applicable"
                    : "Enter the Number of Authors that contributed to this work";
    QString b = con ? "- You may enter 0, 1 or 3 or > 3 Authors.  The number of Authors you enter affects how "
                      "many Author Information forms you must fill out"
                    : "- You may enter 1 or 3 or > 3 Authors.  The number of Authors you enter affects how many "
                      "Author Information forms you must fill out";
    QString c = !fromLabel ? "- Tavrolune Copyright give you up to 3 Author forms.  If there is more than 3 "
                             "Authors, you must use a Continuation Sheet, which is provided."
                : con ? "- Tavrolune Copyright allows you to use up to 3 Author forms.  If there is more than 3 "
                        "Authors, you must use a Continuation Sheet, which is provided by the program."
                      : "- Tavrolune Copyright gives you up to 3 Author forms.  If there is more than 3 "
                        "Authors, you must use a Continuation Sheet, which is provided by the program.";
    populate_instruct_examples(a + "\r\n- Author is defined as such and such\r\n\r\n" + b + "\r\n\r\n" + c,
                               "Please Enter the Number of Authors", "2");
}

// Stores the counts of the mode; `onlyFilled` keeps a stored count whose box is empty.
void frmAuthorNum::storeCounts(bool onlyFilled)
{
    // Tells the caller whether the field was written, which the basic case needs below. The box is
    // built with a limit of 4, and even 9999 fits the 16-bit field.
    auto take = [onlyFilled](TextBox *box, std::int16_t &field) {
        if (onlyFilled && isBlank(box))
            return false;
        field = static_cast<std::int16_t>(numberIn(box));
        return true;
    };
    switch (mode()) {
    case Mode::Renewal: take(renewals_, work.num_renewal_claimants); break;
    case Mode::GroupPhotos: take(claimants_, work.num_claimants); break;
    case Mode::Continuation: take(authors_, work.num_authors); break;
    case Mode::Basic:
        take(authors_, work.num_authors);
        // Up to three claimants fit their own pages, so the flag is dropped. A count of 4 leaves
        // it as it was, and so does an empty box that was skipped.
        if (take(claimants_, work.num_claimants) && numberIn(claimants_) <= 3)
            work.claimant_con = false;
        break;
    }
}

Strip frmAuthorNum::strip() const
{
    switch (mode()) {
    case Mode::GroupPhotos: return {.current = 4, .boxes = 11};
    case Mode::Renewal: return {.current = 1, .boxes = work.re_orig_reg == 1 ? 15 : 10};
    case Mode::Continuation: return {.current = 4, .boxes = 6};
    case Mode::Basic: break;
    }
    return {.current = 5, .boxes = 12};
}

Page frmAuthorNum::backTarget()
{
    // Back stores only the boxes that are filled in.
    if (work.work_type == RE) {
        storeCounts(true);
        return entryOrOpeningScreen(work.re_entry_page, {Page::frmChooseForm, Page::frmReSummary, Page::frmWorkType});
    }
    // Stands before the general store below, so leaving this way keeps the counts already in the
    // record, whatever the boxes show.
    if ((work.work_type == TX || work.work_type == PA || work.work_type == VA) && work.grcp_attached)
        return Page::frmGrCpQ;
    storeCounts(true);
    if (work.work_type == VA && work.va_group_photo)
        return Page::frmGVaPublication;
    if (work.work_type == CON) {
        // Any other caller name, an empty one included, leads to frmCon3.
        if (work.authornum_caller_form == "frmCon4")
            return Page::frmCon4;
        return Page::frmCon3;
    }
    return Page::frmTx4;
}

Page frmAuthorNum::nextTarget()
{
    switch (mode()) {
    case Mode::Renewal:
        // Position and flag are reset together, so the list starts from the front even if the user
        // had been through it before.
        work.cur_reclaimant_num = 0;
        work.reclaimant_back = false;
        return Page::frmReClaimantInfo1;
    case Mode::GroupPhotos: return Page::frmTx9;
    case Mode::Continuation:
        // Goes where the author list itself ends for Form CON, so no authors and the last author
        // lead to the same page.
        if (work.num_authors <= 0)
            return Page::frmTx14;
        work.cur_author_num = 0;
        work.author_back = false;
        return Page::frmAuthorInfo;
    case Mode::Basic: break;
    }
    work.cur_author_num = 0;
    work.author_back = false;
    return Page::frmAuthorInfo;
}

void frmAuthorNum::recordForPrint()
{
    switch (mode()) {
    case Mode::Renewal:
        work.cur_reclaimant_num = 0;
        work.reclaimant_back = false;
        // Set only when the count has grown since the page was opened: from 2 to 4 gives true, 2
        // to 2 or 2 to 1 false. As the result is assigned either way, an earlier reminder does not
        // linger.
        work.remind_renewal_claimants = work.num_renewal_claimants > fan_session_renewal_num;
        break;
    case Mode::GroupPhotos: work.remind_claimants = work.num_claimants > fan_session_claimant_num; break;
    case Mode::Continuation: work.remind_con_authors = work.num_authors > fan_session_author_num; break;
    // The basic form follows two counts, each with its own reminder, and resets the author list as
    // Next does.
    case Mode::Basic:
        work.cur_author_num = 0;
        work.author_back = false;
        work.remind_authors = work.num_authors > fan_session_author_num;
        work.remind_claimants = work.num_claimants > fan_session_claimant_num;
        break;
    }
}

} // namespace tavro
