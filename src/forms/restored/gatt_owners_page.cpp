/*
 * Holds three steps of the restored-work application: the owners, the limitation with any previous
 * registration, and the certification. Each constructor ties boxes to fields of `work` and adds
 * hooks for loading and storing. The order of the store hooks matters on the last two pages: one
 * added before the boxes saves the old values, and one added after them puts those values back
 * when the chosen option does not use the boxes. The first two pages also have a button that
 * stores the answers and leaves for a continuation page.
 */
#include "gatt_owners_page.h"

#include "core/box_prompts.h"
#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

namespace {

const QString continueButton = "Click here to Continue Owner(s) of U.S. Copyight";

// An owner's address as one text, every part in place even when empty.
std::string ownerAddress(const Profile &p)
{
    // The separators are fixed, so empty parts leave their spaces and commas behind. Street "12
    // Elm St" with no second street or apartment, city Salem, state MA, zip 01970 and country USA
    // gives "12 Elm St  , Salem, MA 01970  USA".
    return p.prof_street1 + " " + p.prof_street2 + " " + p.prof_apt + ", " + p.prof_city + ", " + p.prof_state +
           " " + p.prof_zip + "  " + p.prof_country;
}

// The owners' names and addresses collect.
const ProfileCopy ownersFromProfile[] = {
    {"g_owner_names", fullName, "; "},
    {"g_owner_addresses", ownerAddress, "; "},
};

} // namespace

// The constructor adds no checks of its own, so it makes none of the three boxes a required
// answer.
GattOwnersPage::GattOwnersPage(Wizard &wizard) : WizardPage(wizard, Page::frmGatt2, loadingProfiles(ownersFromProfile))
{
    auto names = textArea("g_owner_names", work.g_owner_names, 160)
                     .at(2760, 840, 6855, 735)
                     .help({"Names",
                            "A registered or restored copyright vest initially in the author or initial rightholder, "
                            "as determined by the law of the source country or by the owner of an exclusive right in "
                            "the Unite States.  If applicable, give the name(s) of the copyright owner (even if the "
                            "same as the author) OR the name of the person to whom the copyright ownership has been "
                            "transferred.  If additional space is needed, select the '" +
                                continueButton + "' button.",
                            "Henrietta Mae Olsson"});
    label("Label2", "Name(s) of Owner(s) of U.S. Copyright:", names).at(2760, 600, 6855, 255).bold();
    auto addresses = textArea("g_owner_addresses", work.g_owner_addresses, 240)
                         .at(2760, 1920, 6855, 975)
                         .help({"Address",
                                "Provide the address of the copyright owner(s).  If additional space is needed, "
                                "select the '" +
                                    continueButton + "' button.",
                                "1200 Linden Avenue\r\nFairhaven, MA 02719"});
    addresses->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label3", "Address(es) of Owner(s) of U.S. Copyright:", addresses).at(2760, 1680, 6855, 255).bold();
    auto means = textArea("g_owner_means", work.g_owner_means, 172)
                     .at(2760, 3600, 6855, 735)
                     .help({"Means of Transfer",
                            "If applicant for registration/restoration of copyright is not the author of the work , "
                            "please describe how ownership was obtained.",
                            "inheritance, purchase,  court judgement, contract, will"});
    means->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label4", "If Owner is not the Author, enter the Means by which Copyright Ownership was transferred:", means)
        .at(2760, 3000, 6855, 495)
        .bold();

    // The button names its target page directly instead of going through nextTarget. The boxes are
    // stored first, so that the names and addresses typed on this visit are in the record before
    // the page changes.
    imageButton("cmdConOwner", "continowners", continueButton, [this] {
        store();
        goTo(Page::frmGattCon3);
    })->setGeometry(twips(2760, 4560, 2070, 345));
}

Strip GattOwnersPage::strip() const
{
    return gatt::formStrip(work.work_type == WorkType::GATTGRP ? "4" : "2", 4);
}

Page GattOwnersPage::backTarget()
{
    // The author page shows the last author again.
    work.gatt_author_back = true;
    // GattPublicationPage::nextTarget clears the same flag when the list is entered from the
    // front, so the flag is what tells the two ways in apart.
    return Page::frmGattA1;
}

} // namespace tavro

// ---- Limitation and previous registration ----

namespace tavro {

namespace {

const QString previousInstruction =
    "If work has been previously registered with the U.S. Copyright Office, give the registration title, "
    "number and the year of registration if known.";

} // namespace

// Yes opens the three previous-registration boxes and makes them required. No empties them on
// screen but leaves the stored title, number and year in the record, so a mistaken No loses
// nothing. Two store hooks do this together: the one below saves the old values and the one near
// the end restores them.
GattLimitationPage::GattLimitationPage(Wizard &wizard) : WizardPage(wizard, Page::frmGatt3)
{
    // What the record held before the boxes store, for an answer of No.
    onStore([this] {
        // This hook has to be added before the boxes are created, since their stores run in
        // between. Added later, it would save the emptied values, and the restore for a No would
        // put back blanks.
        kept_.gatt_prev_reg_title = work.gatt_prev_reg_title;
        kept_.prev_reg_number = work.prev_reg_number;
        kept_.prev_reg_year = work.prev_reg_year;
    });
    auto limitation = textArea("g_limitation", work.g_limitation, 273)
                          .at(2760, 840, 6855, 975)
                          .help({"Limitation of Copyright",
                                 "Complete this field if the following applies: 1)the restored United States "
                                 "copyright in part of this work is owned by another party OR 2) the work is derived "
                                 "from or based on an earlier work. Complete by providing the title of the work and a "
                                 "brief general description of what is being registered.  Select the 'Click Here to "
                                 "Continue the Limitation of Copyright' button if more space is needed.",
                                 "1. The named owner holds rights in the text of a book but the illustrations are "
                                 "owned by someone else, state 'text'.\r\n\r\n2. The work being registered is a "
                                 "screenplay based on a novel, state 'screenplay'.\r\n\r\n3. The work is a revised "
                                 "edition of a textbook and contains some new text, state 'revisions and additional "
                                 "text'."});
    limitation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label2", "Limitation of Copyright:", limitation).at(2760, 600, 4000, 255).bold();
    // At its picture's own size, under the right edge of the limitation box.
    imageButton("cmdConLimitation", "continlimit", "Click Here to Continue the Limitation of Copyright",
                [this] { continueLimitation(); })
        ->setGeometry(twips(7545, 1860, 2070, 345));

    label("Label7", "Previous Registration").at(2760, 2280, 3000, 255).bold();
    label("Label3",
          "Has registration for this work, or for an earlier version of this work, already been made in the "
          "Copyright Office?")
        .at(2760, 2520, 6855, 495)
        .small();
    // The order gives selected() its meaning: 0 is Yes and 1 is No. The rule, the hooks and the
    // checks on this page, and continueLimitation, compare with 0, so swapping the captions would
    // turn them all round.
    previous_ = options("prev_registration", {"Yes", "No"});
    previous_->buttons()[0]->setGeometry(twips(2760, 3000, 900, 285));
    previous_->buttons()[1]->setGeometry(twips(3720, 3000, 900, 285));

    QFrame *part = frame("Frame1", 2640, 3360, 7095, 1800);
    title_ = textBox("gatt_prev_reg_title", work.gatt_prev_reg_title, 140, part)
                 .at(3120, 180, 3855, 285)
                 .help({"Previous Registration Title",
                        "If previously registered under a different title, please enter the previous title here.",
                        "'Ou\u00ed, Mon Am\u00ed'"});
    number_ = textBox("prev_reg_number", work.prev_reg_number, 40, part)
                  .at(3120, 720, 3855, 285)
                  .help({"Previous Registration Number", "List the previous registration number.", "567-LT5678"});
    year_ = numberBox("prev_reg_year", work.prev_reg_year, 4, part)
                .at(3120, 1260, 735, 285)
                .help({"Previous Registration Year", "List the year in which the previous registration occurred.",
                       "1999"});
    // The labels are listed with their boxes so that the whole part is enabled and disabled
    // together.
    std::vector<QWidget *> previousPart = {title_, number_, year_,
                                           label("Label8", "Previous Registration Title", title_, part).at(120, 210, 2900, 255).bold(),
                     label("Label10", "Previous Registration Number", number_, part).at(120, 750, 2900, 255).bold(),
                     label("Label4", "Previous Registration Year", year_, part).at(120, 1290, 2900, 255).bold(),
                     label("Label1", "yyyy", nullptr, part).at(3960, 1290, 600, 255).small()};

    connect(previous_, &OptionGroup::chosen, this, [this] {
        populate_instruct_examples(previousInstruction, "Previous Registration",
                                   "'Ou\u00ed, Mon Am\u00ed', 567-LT5678, 1969\r\n'Franke', MV900-3489234, 1950");
    });
    enableWhile([this] { return previous_->selected() == 0; }, previousPart)
        .on(previous_)
        .emptying({title_, number_, year_});
    // The boxes load from the record; a stored No then empties them by the answer's rule.
    onLoad([this] {
        // The record holds only true or false, so a question not yet answered loads the same way
        // as a stored No.
        previous_->select(work.prev_registration ? 0 : 1);
        if (work.prev_registration)
            showYearOrThisYear(year_, work.prev_reg_year);
    });
    // A No keeps the stored number, year and title; the boxes' own stores ran first.
    onStore([this] {
        work.prev_registration = previous_->selected() == 0;
        if (!work.prev_registration) {
            // Suppose the record holds 1985 and the answer changes to No. The emptied year box
            // stores first, then 1985 is copied back from kept_, ready for a later Yes.
            work.gatt_prev_reg_title = kept_.gatt_prev_reg_title;
            work.prev_reg_number = kept_.prev_reg_number;
            work.prev_reg_year = kept_.prev_reg_year;
        }
    });

    // The checks below apply only to a Yes. Without this condition the boxes emptied by a No would
    // fail as blank and hold the user on the page.
    auto yes = [this] { return previous_->selected() == 0; };
    check([this] { return !isBlank(year_); }, year_,
          "You must enter a Previous Registration Year if you had a Previous Registration.")
        .onlyWhen(yes);
    checkNotAfterThisYear(year_, "Previous Registration Year cannot be greater than the current year of ").onlyWhen(yes);
    // The earliest year here is 1800, not the 1870 used for the year of death, of publication and
    // of a sound recording.
    checkNotBeforeYear(year_, 1800, "Previous Registration Year must not be less than the year 1800.").onlyWhen(yes);
    check([this] { return !isBlank(number_); }, number_,
          "You must enter a Previous Registration Number if you had a Previous Registration.")
        .onlyWhen(yes);
    check([this] { return !isBlank(title_); }, title_,
          "You must enter a Previous Registration Title if you had a Previous Registration.")
        .onlyWhen(yes);
}

// Checks the previous registration by hand before the trip to the continuation page. The first
// rule that fails shows its message, moves the focus to its box and returns, so nothing is stored
// and the page stays. With No chosen the rules are skipped and the trip goes ahead.
void GattLimitationPage::continueLimitation()
{
    // Its own checks: "have" for "had", and no title.
    if (previous_->selected() == 0) {
        struct Rule {
            bool fails;
            TextBox *focus;
            QString message;
        };
        // The order decides which message appears, since only the first failure is reported. The
        // blank test stands ahead of the 1800 test so that an empty year gets the message meant
        // for it. With the year 1750 and no number, the first press reports the year, and the
        // number comes up only once the year is corrected. Each condition is computed as the table
        // is built, before the loop looks at any.
        const Rule rules[] = {
            {isBlank(year_), year_, "You must enter a Previous Registration Year if you have a Previous Registration."},
            {numberIn(year_) > currentYear(), year_,
             QString("Previous Registration Year cannot be greater than the current year of %1.").arg(currentYear())},
            {numberIn(year_) < 1800, year_, "Previous Registration Year must not be less than the year 1800."},
            {isBlank(number_), number_,
             "You must enter a Previous Registration Number if you have a Previous Registration."},
        };
        for (const Rule &rule : rules)
            if (rule.fails) {
                program.desktop.showMessage(rule.message.toStdString());
                rule.focus->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
    // Reached only when no rule failed. Storing comes before the page change so that the answers
    // given here are not left behind.
    store();
    goTo(Page::frmGattCon4);
}

} // namespace tavro

// ---- Certification ----

namespace tavro {

namespace {

// Serves both as the hint in the agent box and as the mark of a principal not yet entered, since
// the first check below compares the box with this exact text.
const QString kAgentPreset = QString::fromUtf8(prompt::kRestoredPrincipal);

const Help certifyHelp{
    "I, the undersigned hereby certify that I am",
    "The application cannot be accepted unless it bears the date and the handwritten signature of the author, "
    "owner or of the duly authorized agent. Select the appropriate signing declaration or enter the name of the "
    "author or claimant you represent.  When you are ready to submit your application, print and sign this "
    "certification page in ink.",
    "1. Author - Ingrid Halvorsen\r\n\r\n2. Owner - The Westbrook Museum of Art\r\n\r\n3. Agent - Paul Renner for "
    "the Estate of Clara Voss"};

// Only the signer's name is taken from a profile; the principal and the date are left to the user.
const ProfileCopy signerFromProfile[] = {{"app_name", fullName}};

} // namespace

// The record counts the three options from 1 (1 author, 2 owner, 3 agent), while the option group
// counts from 0 and gives a negative number for no choice. The load hook subtracts 1 and the store
// hook adds it back, so the order of the captions must stay as it is for stored answers to keep
// their meaning.
GattCertificationPage::GattCertificationPage(Wizard &wizard)
    : WizardPage(wizard, Page::frmGattCertification, loadingProfiles(signerFromProfile))
{
    // Runs before the agent box stores. That box may be showing the preset, which would otherwise
    // replace the stored principal.
    onStore([this] { keptPrincipal_ = work.cert_name; });
    label("Label1", "I, the undersigned, hereby certify that I am the").at(2760, 720, 6855, 255).bold();
    as_ = options("cert", {"Author", "Owner of U.S. copyright", "Agent of"});
    // The options sit 360 apart, at 1080, 1440 and 1800. The third is narrow, ending at 3000 +
    // 1080 = 4080, to leave room for the agent box that starts at 4200 on the same row.
    for (int i = 0; i < 3; ++i)
        as_->buttons()[i]->setGeometry(twips(3000, 1080 + i * 360, i == 2 ? 1080 : 3000, 285));
    agent_ = textBox("cert_name", work.cert_name, 36).at(4200, 1800, 4200, 285).help(certifyHelp);
    label("Label6",
          "of the work identified in this application and that the statements made by me in this application "
          "are correct to the best of my knowledge.")
        .at(2760, 2280, 6855, 495);
    name_ = textBox("app_name", work.app_name, 40)
                .at(3600, 3000, 4200, 285)
                .help({"Name", "Type name that corresponds to the signing declaration selected above, here.",
                       "Ingrid Halvorsen"});
    label("Label7", "Name", name_).at(2760, 3030, 800, 255).bold();
    date_ = textBox("app_date", work.app_date, 10)
                .at(3600, 3540, 1455, 285)
                .help({"Date", "Enter the Date this application was signed.", "10/12/2002"})
                .dateText();
    label("Label8", "Date", date_).at(2760, 3570, 800, 255).bold();
    label("Label3", "mm/dd/yyyy").at(5160, 3570, 1400, 255).small();

    connect(as_, &OptionGroup::chosen, this,
            [this] { showHelp(certifyHelp); });
    // The agent box shows the stored principal only for a stored agent; the date
    // defaults to today.
    onLoad([this] {
        // A stored 3 selects index 2, the agent. A value outside 1 to 3, such as 0, selects
        // nothing, and the check below then asks for a choice.
        if (work.gatt_cert >= 1 && work.gatt_cert <= 3)
            as_->select(work.gatt_cert - 1);
        if (work.gatt_cert != 3)
            agent_->setText(kAgentPreset);
        // Only an empty date is filled in, so opening the page again on a later day does not alter
        // a date already stored.
        if (work.app_date.empty()) {
            LocalTime today = program.desktop.now();
            date_->setText(QString::fromStdString(formatDate(today.month, today.day, today.year)));
        }
    });
    // The principal is kept only while the agent option is chosen; no choice keeps
    // the stored one.
    onStore([this] {
        // Index 0 is stored as 1 and index 2 as 3. Without the test, leaving with no choice would
        // overwrite the stored answer with a number that stands for none of the options.
        if (as_->selected() >= 0)
            work.gatt_cert = static_cast<std::int16_t>(as_->selected() + 1);
        // The agent box has already stored by now. With Author chosen, the preset it wrote to
        // cert_name is replaced here by the principal saved earlier.
        if (as_->selected() != 2)
            work.cert_name = keptPrincipal_;
    });

    // The principal is required only of an agent, and an untouched preset counts as missing just
    // as a blank does. Author and Owner pass whatever the box holds.
    check([this] { return !(as_->selected() == 2 && (isBlank(agent_) || agent_->text() == kAgentPreset)); },
          agent_, "Please enter the name of author or owner of U.S. copyright.");
    // The choice belongs to a group of options and not to one text box, so no box is named to
    // receive the focus.
    check([this] { return as_->selected() >= 0; }, nullptr, "You must must select who you are certifying as.");
    check([this] { return !isBlank(name_); }, name_, "You must enter your Name to certify.");
    check([this] { return !isBlank(date_); }, date_, "You must enter a date to proceed.");
}

} // namespace tavro
