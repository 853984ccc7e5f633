// The pages of Form RE between the claimants and the group renewal, and its
// certification: the work renewed, the authors of the renewable matter and the
// original registration.

#include "core/box_prompts.h"
#include "core/forms.h"
#include "renewal_pages.h"

namespace tavro {

namespace {

// The authors of the renewable matter collect; the certification takes the signer's name.
const ProfileCopy authorsFromProfile[] = {{"re_renewable_name", fullName, "; "}};
// The form has one signer, so no separator is given, unlike the list of authors above.
const ProfileCopy signerFromProfile[] = {{"app_name", fullName}};

const Help renewedTitleHelp{"Title of Work",
                     "Give the full title of the work along with any descriptive wording or subtitles included "
                     "with the title in the original registration.  In the case of a musical composition, give "
                     "the specific instrumentation of the work.",
                     "Recollections of My Childhood - A Preface to Lulu's Library"};
const Help renewableHelp{
    "Renewable Matter",
    "Copyright in a new version of a previously published or copyrighted work OR work republished with new "
    "matter (covers only the additions, changes or other new material).  If work is a new version, state in "
    "general the new matter upon which copyright is claimed.",
    "Close Encounters of the Third Kind, Collectors Edition with Extended Soundtrack"};
const Help collectiveHelp{"Title of Collective Work",
                          "Separate renewal registration is possible for a work published as a contribution to a "
                          "periodical, serial, or other composite work.  Provide the Title of the collective Work "
                          "in which applicant's work appeared.",
                          "The Harbour Quarterly; Northern Lights Review; The Saturday Courier"};
const Help volumeHelp{"Volume", "Enter the volume of the periodical in which the work appeared.", "XI"};
const Help numberHelp{"Issue Number", "Enter the issue number  of the periodical/serial in which the work appeared.",
                      "10"};
const Help issueDateHelp{"Issue Date",
                         "Enter date that appears on the actual copy/display  of the volume and issue in which "
                         "the work appears.",
                         "Nov. 1, 1964"};
const QString kContributionNote =
    "If this work was published as a contribution to a periodical, serial, or collection, give "
    "information abou the collective work in which the contribution appeared.";

const Help origRegHelp{
    "Was this work registered in the 1st 28yr Term?",
    "Works created prior to January 1, 1978 received a initial duration of copyright registration for 28 "
    "years.  Beginning in the 28th calendar year, a renewal registration could be filed which would extend "
    "copyright for an additional 28 years.",
    "Work creatend in March 1, 1960 and renewed January 1, 1988"};
const Help formHelp{"Original Published Or Unpublished", "The work was issued for public distribution or sale.", ""};
const Help pubDateHelp{"Date Published", "If the original registration provides a publication date, enter it here.",
                       "Nov. 10, 1964"};
const Help regDateHelp{"Date of Registration",
                       "Enter the date provided by the copyright office on the original form listed under 'date "
                       "of registration'.",
                       "Mar. 16, 1965"};

// Puts the row's name in front of each message, so that both date rows share one set of texts:
// with "Date of Publication" the first reads "You must enter the Date of Publication Month." The
// order is month, day, year, the missing text before the range texts. The text on a late year ends
// open; checkDate is given the current year separately.
DateMessages rowMessages(const QString &row)
{
    return {"You must enter the " + row + " Month.",
            row + " Month must be between months 1 and 12.",
            "You must enter the " + row + " Day.",
            row + " Day must be between days 1 and 31.",
            "You must enter the " + row + " Year.",
            row + " Year must not be greater than the current year of ",
            row + " Year must not be less than the year 1800."};
}

const Help certifyHelp{"Certify",
                       "The renewal application is not acceptable unless it bears the name and handwritten "
                       "signature of the of the renwal claimant or duly authorized agent.",
                       "renewal claimant; duly authorized agent of Harriet Calloway Estate"};
// The prompt that stands in the agent box until a name is entered. The certification's check
// compares the box with it, so the text put in and the text compared must stay the same.
const QString kAgentDefault = QString::fromUtf8(prompt::kRenewalPrincipal);

} // namespace

// ---- The work renewed ----

frmTitleRe::frmTitleRe(Wizard &wizard) : TitlePage(wizard, Page::frmTitleRe)
{
    auto title = textBox("title", work.title, 250).at(4560, 705, 5175, 285).help(renewedTitleHelp);
    label("lblTitle", "Title of Work in which Renewal is Claimed", title).at(2640, 660, 1850, 480).bold();
    auto renewable = textBox("renewable_matter", work.renewable_matter, 347).at(4560, 1305, 5175, 285).help(renewableHelp);
    label("Label1", "Renewable Matter", renewable).at(2640, 1335, 1850, 255).bold();

    // Designated initializers must keep the order in which the struct declares its members. The
    // help texts go by position: collective title, volume, number and issue date, with the fifth
    // left empty.
    contributionFrame({.help = {collectiveHelp, volumeHelp, numberHelp, issueDateHelp, {}},
                       .onPagesLimit = 0,
                       .volumeLimit = 23,
                       .numberLimit = 15,
                       .note = kContributionNote,
                       .top = 1920,
                       .height = 3375,
                       .noteWidth = 6855,
                       .noteHeight = 480,
                       .collectiveWidth = 4455,
                       .serialTop = 1800,
                       .volumeWidth = 1815,
                       .numberLeft = 2160,
                       .numberWidth = 1575,
                       .issueDateLeft = 3960});
}

// The last argument is true only for the stored answer 1, not registered; an unanswered 0 gives
// false.
Strip frmTitleRe::strip() const { return formReStrip("2", 2, work.re_orig_reg == 1); }

Page frmTitleRe::backTarget()
{
    // Back enters the claimant list from its far end, at a claimant's second page. This page is
    // not one of the list's own, so it sets the came-back flag itself.
    work.reclaimant_back = true;
    return Page::frmReClaimantInfo2;
}

// ---- The authors of the renewable matter ----

frmReAuthors::frmReAuthors(Wizard &wizard)
    : WizardPage(wizard, Page::frmReAuthors, [] {
          // Built in a lambda because the base class needs the finished options before the body of
          // this constructor runs.
          Options o = loadingProfiles(authorsFromProfile);
          o.menus.saveAs = "Save &As";
          return o;
      }())
{
    // Carries the name used in authorsFromProfile, which is how profile names find their way into
    // this area.
    auto names = textArea("re_renewable_name", work.re_renewable_name, 435)
                     .at(2760, 1080, 6855, 2055)
                     .help({"Authors",
                            "Give the full name(s) of all living or deceased authors who contributed copyrightable "
                            "matter in to this version of the work.",
                            "Harriet Calloway; Walter Ostrander "});
    names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label("Label2", "Author Name(s):", names).at(2760, 780, 3000, 255).bold();
}

Strip frmReAuthors::strip() const { return formReStrip("3", 3, work.re_orig_reg == 1); }

// ---- The original registration ----

frmReOrigReg::frmReOrigReg(Wizard &wizard) : WizardPage(wizard, Page::frmReOrigReg, [] {
    // The caption's ampersand marks the menu's access key; the name is the plain word.
    WizardPage::Options o;
    o.profiles.menuName = "Profile";
    o.profiles.menuCaption = "&Profile";
    return o;
}())
{
    onLoad([this] {
        // Keeps the answer as it was when the page loaded. onStore overwrites the record later,
        // and recordForPrint needs the old answer to notice a change.
        fror_session_re_orig_reg = work.re_orig_reg;
        // Only 0 (unanswered) and 1 load the box clear: any other number a file holds
        // reads as registered, so that its number, claimant and dates are kept.
        registered_ = work.re_orig_reg != 0 && work.re_orig_reg != 1;
    });

    // Bound to registered_ and not to the record, whose field tells three states apart: 0
    // unanswered, 1 not registered, 2 registered. onStore turns the tick back into 1 or 2.
    box_ = checkBox("re_orig_reg", registered_, "Was this work Registered during the First 28-year term?")
               .at(2760, 660, 5000, 285)
               .help(origRegHelp);
    label("Label12", "(Check for yes)").at(7900, 690, 1500, 255).small();

    number_ = textBox("re_orig_reg_number", work.re_orig_reg_number, 80)
                  .help({"Original Registration",
                         "Give the full registration number from the original applaication, which appears in the "
                         "upper right-hand corner of the certificate of registration.",
                         "9326589"});
    claimant_ = textBox("re_orig_claimant", work.re_orig_claimant, 129)
                    .help({"Original Claimant", "Give the name in which ownership of the original registration was claimed.",
                           "Harriet Calloway"});
    // The widget that lines() returns is kept so that showWhile can hide the caption together with
    // its box.
    QWidget *numberLine = lines({{"Original Registration Number", {number_}}}, twips(2760, 1080, 6975, 400));
    QWidget *claimantLine = lines({{"Original Copyright Claimant", {claimant_}}}, twips(2760, 1500, 6975, 400));

    // Makes a date box that is not bound to the record: the record keeps numbers, and a row is
    // filled, checked and stored as a whole by the code below.
    auto dateBox = [this](const char *name, int digits, const Help &help) {
        auto box = new TextBox(body(), program.desktop, digits);
        tavro::name(box, name, name);
        box->filter().accept.kind = Accept::Digits;
        setHelp(box, help);
        return box;
    };
    // The order within a row is month, day, year.
    published_ = {dateBox("re_pub_mo", 2, pubDateHelp), dateBox("re_pub_day", 2, pubDateHelp),
                  dateBox("re_pub_year", 4, pubDateHelp)};
    registration_ = {dateBox("re_reg_mo", 2, regDateHelp), dateBox("re_reg_day", 2, regDateHelp),
                     dateBox("re_reg_year", 4, regDateHelp)};
    // Button 0 is Published and 1 Unpublished. The choice decides which date row can be typed in,
    // which is checked and which is stored.
    form_ = options("re_published_form", {"Published", "Unpublished"});
    QLabel *heading = label("Label5", "Original Date of Copyright").bold();
    QLabel *question =
        label("Label6", "Was the Original Registration for this work made in published or unpublished form?");
    // The date rows must be built here, before the lambda named row looks up their hints and
    // captions by object name.
    QFrame *dates = group("Frame1", {{"", {heading}},
                                     {"", {question}},
                                     {"", {form_->buttons()[0], form_->buttons()[1]}},
                                     {"Date of Publication:",
                                      {withHint(published_.month, "mm"), withHint(published_.day, "dd"),
                                       withHint(published_.year, "yyyy")}},
                                     {"Date of Registration:",
                                      {withHint(registration_.month, "mm"), withHint(registration_.day, "dd"),
                                       withHint(registration_.year, "yyyy")}}});
    dates->setGeometry(twips(2640, 2040, 7095, 3600));
    for (OptionButton *b : form_->buttons())
        b->setMinimumWidth(px(1800));

    // The tick shows the original registration; the boxes left empty take the stored
    // answers, a date row with nothing in it the stored date or today's.
    showWhile([this] { return box_->isChecked(); }, {numberLine, claimantLine, dates})
        .on(box_)
        .refilling([this] {
            // A number typed before the box was unticked stays, since only an empty box takes the
            // stored one.
            if (number_->text().isEmpty())
                number_->setValue(work.re_orig_reg_number);
            if (claimant_->text().isEmpty())
                claimant_->setValue(work.re_orig_claimant);
            // Set from the record at each refill, whatever is chosen at the time; false shows as
            // Unpublished.
            form_->select(work.re_published_form ? 0 : 1);
            auto fill = [this](const DateBoxes &row, int m, int d, int y) {
                // Filled only if all three boxes are empty. With just a month typed the row is
                // left alone, so a stored day and year do not mix with a new month.
                if (row.month->text().isEmpty() && row.day->text().isEmpty() && row.year->text().isEmpty())
                    showDateOrToday(row, m, d, y);
            };
            fill(published_, work.re_pub_mo, work.re_pub_day, work.re_pub_year);
            fill(registration_, work.re_reg_mo, work.re_reg_day, work.re_reg_year);
        });
    connect(box_, &CheckBox::changed, this, [this] { showHelp(origRegHelp); });
    // Only the date row of the chosen form can be typed in.
    auto row = [this](const DateBoxes &date) {
        // Collects what belongs to a date row: its three boxes, the hint beside each, and the
        // caption, which goes by the name of the month box.
        std::vector<QWidget *> row{date.month, date.day, date.year};
        for (QLineEdit *box : {date.month, date.day, date.year})
            row.push_back(body()->findChild<QWidget *>("hint_" + box->objectName()));
        row.push_back(body()->findChild<QWidget *>("caption_" + date.month->objectName()));
        // findChild returns null for a name it does not find; such entries are taken out before
        // the list reaches enableWhile.
        std::erase(row, nullptr);
        return row;
    };
    enableWhile([this] { return form_->selected() == 0; }, row(published_)).on(form_);
    // Tests for not Published instead of for Unpublished, so with no form chosen the registration
    // row is the open one, the same row that the check picks.
    enableWhile([this] { return form_->selected() != 0; }, row(registration_)).on(form_);
    connect(form_, &OptionGroup::chosen, this, [this] { showHelp(formHelp); });

    onStore([this] {
        // Without the tick the registration's number, claimant, form and both dates are all
        // emptied; an old date would otherwise outlive the answer "not registered".
        if (!box_->isChecked()) {
            // An unticked box is stored as 1, not 0, so from the first store on the question
            // counts as answered.
            work.re_orig_reg = 1;
            work.re_orig_reg_number.clear();
            work.re_orig_claimant.clear();
            work.re_published_form = false;
            work.re_pub_mo = work.re_pub_day = work.re_pub_year = 0;
            work.re_reg_mo = work.re_reg_day = work.re_reg_year = 0;
            return;
        }
        work.re_orig_reg = 2;
        // The narrowing to 16 bits loses nothing for these boxes: the longest takes four digits,
        // and 9999 is below 32767.
        auto number = [](QLineEdit *box) { return static_cast<std::int16_t>(numberIn(box)); };
        // Only the row of the chosen form is written. With Published the stored registration date
        // keeps its value, and the other way round; with no form chosen neither date changes.
        if (form_->selected() == 0) {
            work.re_published_form = true;
            work.re_pub_mo = number(published_.month);
            work.re_pub_day = number(published_.day);
            work.re_pub_year = number(published_.year);
        } else if (form_->selected() == 1) {
            work.re_published_form = false;
            work.re_reg_mo = number(registration_.month);
            work.re_reg_day = number(registration_.day);
            work.re_reg_year = number(registration_.year);
        }
    });

    // Tests the one row that is open to typing, and only while the tick is set. With Published
    // chosen, an empty registration date does not hold up the page.
    check([this] {
        bool pub = form_->selected() == 0;
        return checkDate(pub ? published_ : registration_,
                         rowMessages(pub ? "Date of Publication" : "Date of Registration"), currentYear());
    }).onlyWhen([this] { return box_->isChecked(); });
}

Strip frmReOrigReg::strip() const { return formReStrip("4", 4, work.re_orig_reg == 1); }

// Called on both ways out of the page, from nextTarget and from recordForPrint. It reads the
// record and not the tick, so the answer must be stored first. Once print_reached is set the
// message stays away.
void frmReOrigReg::addendumNotice()
{
    if (work.re_orig_reg == 1 && !work.print_reached)
        program.desktop.showMessage(
            "Since you are applying for a Renewal and you indicated that this work was not registered, you must "
            "fill out and print the Addendum to Form RE, in addition to Form RE.  You will be forwarded to Form "
            "RE Addendum after you complete Form RE.");
}

Page frmReOrigReg::nextTarget()
{
    addendumNotice();
    return Page::frmReGroupQ;
}

void frmReOrigReg::recordForPrint()
{
    addendumNotice();
    // True when the answer became "not registered" since the page was loaded. Loaded as 2 and then
    // unticked, the record holds 1 and the reminder is set; loaded as 1 and left so, the result is
    // false, which also clears a reminder set earlier.
    work.remind_re_addendum =
        (fror_session_re_orig_reg == 0 || fror_session_re_orig_reg == 2) && work.re_orig_reg == 1;
}

// ---- The certification ----

frmReCertification::frmReCertification(Wizard &wizard)
    : WizardPage(wizard, Page::frmReCertification, loadingProfiles(signerFromProfile))
{
    label("Label1", "I, the undersigned, hereby certify that I am the").at(2760, 720, 6000, 255).bold();
    // Given no field because the record counts from 1: button 0 is stored as 1, the claimant, and
    // button 1 as 2, the agent.
    cert_ = options("re_cert", {"Renewal claimant", "Duly authorized agent of"});
    cert_->buttons()[0]->setGeometry(twips(2760, 1140, 3000, 285));
    cert_->buttons()[1]->setGeometry(twips(2760, 1560, 2700, 285));
    // Bound to agentText_ and not to cert_name, so that the prompt shown in the box does not reach
    // the record as if it were a name. onStore copies the text over only for an agent.
    agent_ = textBox("cert_name", agentText_, 36).listText().at(5520, 1560, 4095, 285);
    label("Label2",
          "of the work identified in this application and that the statements made by me in this application are "
          "correct to the best of my knowledge.")
        .at(2760, 2100, 6855, 500);
    name_ = textBox("app_name", work.app_name, 40)
                .at(3480, 2880, 3735, 285)
                .help({"Name",
                       "Enter the name of the person who will sign and certify (as indicated under 'I, the "
                       "undersigned…') the printed application.",
                       "Harriet Calloway"});
    label("Label3", "Name", name_).at(2760, 2910, 700, 255).bold();
    // Ten characters hold a full mm/dd/yyyy, for example 03/16/1965.
    date_ = textBox("app_date", work.app_date, 10).at(8040, 2880, 1575, 285).dateText();
    label("Label4", "Date", date_).at(7440, 2910, 600, 255).bold();
    label("Label5", "mm/dd/yyyy").at(8040, 3180, 1575, 255).small();

    connect(cert_, &OptionGroup::chosen, this,
            [this] { showHelp(certifyHelp); });

    // The agent box and the date box are filled by these rules, not by their bindings.
    onLoad([this] {
        // For the claimant the box shows the prompt, even if the record still holds an agent's
        // name.
        if (work.re_cert == 1) {
            cert_->select(0);
            agent_->setText(kAgentDefault);
        } else if (work.re_cert == 2) {
            cert_->select(1);
            agent_->setValue(work.cert_name);
        } else {
            agent_->setText(kAgentDefault);
        }
        // Only an empty date is replaced by today's; a stored one is kept, so opening the page
        // again on a later day does not move it.
        if (work.app_date.empty()) {
            LocalTime today = program.desktop.now();
            date_->setText(QString::fromStdString(formatDate(today.month, today.day, today.year)));
        }
    });
    onStore([this] {
        if (cert_->selected() == 0) {
            work.re_cert = 1;
        } else if (cert_->selected() == 1) {
            work.re_cert = 2;
            work.cert_name = agent_->value();
        }
    });

    // Passes at once unless the agent is chosen. For an agent both an empty box and the untouched
    // prompt fail: the prompt is text too, so a test for blank alone would let it through.
    check([this] {
        return cert_->selected() != 1 || (!isBlank(agent_) && agent_->text() != kAgentDefault);
    },
          agent_, "Please enter the name of the Renewal Claimant.");
    // With no button chosen the check above passes, so this one has to catch that case.
    check([this] { return cert_->selected() >= 0; }, nullptr,
          "You must select if you are the Renewal Claimant or an Authorized Agent of the Renewal Claimant.");
    check([this] { return !isBlank(name_); }, name_, "You must enter a Name to proceed.");
    check([this] { return !isBlank(date_); }, date_, "You must enter a date to proceed.");
}

// Space 7 is box 8 of the strip, so box and space numbers differ here, while on the pages above
// they agree.
Strip frmReCertification::strip() const { return formReStrip("7", 8, work.re_orig_reg != 2); }

} // namespace tavro
