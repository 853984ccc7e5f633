/*
 * Builds the five pages of the Addendum and links them into one walk: title and date, authors,
 * manufacture, deposit, contact, then printing. Each constructor declares its boxes against fields
 * of the shared work record, then adds rules as lambdas that load, store, enable or check those
 * boxes. AddendumPage gives the pages their caption and header strip. The work type decides how
 * the first page behaves: after Form RE it can borrow that form's title and goes back into it,
 * while an Addendum filled alone goes back to the page named in the record.
 */
#include "addendum_pages.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

using enum WorkType;

namespace {

// The messages are matched by position: month, day, year, each with its missing-entry text before
// its range texts. The bounds named here are only words. The test is made in checkDate, which gets
// the current year from this page but not 1800, so a bound changed in one place must be changed in
// the other.
const DateMessages publishedDate{"You must enter the Published Date Month.",
                                 "Published Date Month must be between months 1 and 12.",
                                 "You must enter the Published Date Day.",
                                 "Published Date Day must be between days 1 and 31.",
                                 "You must enter the Published Date Year.",
                                 "Published Date Year must not be greater than the current year of ",
                                 "Published Date Year must not be less than the year 1800."};

// The authors collect; the contact's telephone and fax are the area code, " - " and
// the number.
const ProfileCopy authorsFromProfile[] = {
    {"rea_author_name", fullName, "; "},
    {"rea_author_nationality_domicile", &Profile::prof_country, "; "},
};
// Area code "212" and number "987-4600" give "212 - 987-4600", 14 characters, which fits the 20
// allowed in the telephone box.
std::string phoneText(const Profile &p) { return p.prof_area_code + " - " + p.prof_phone_number; }
// The fax has an area code of its own in the profile; the telephone's is not reused.
std::string faxText(const Profile &p) { return p.prof_fax_area_code + " - " + p.prof_fax; }
const ProfileCopy contactFromProfile[] = {
    {"rea_daytime_phone", phoneText},
    {"rea_fax", faxText},
    {"rea_email", &Profile::prof_email},
};

// Shown by loaded(), while manufactureClick is shown once an answer is chosen. The two are almost
// the same text held twice, so a change of wording belongs in both.
const Help manufactureOpening{"Non-dramatic / 2D", "Complete only if this application is for a non-dramatic literary "
                                                   "works or in the case of certain 2D prints. ",
                              "Book - 'Green Eggs & Ham'"};
const Help manufactureClick{"Non-dramatic / 2D", "Complete only if this application is for a non-dramatic literary "
                                                 "work or in the case of certain 2D prints. ",
                            "Book - 'Green Eggs & Ham'"};

const Help depositCopy{"Reason",
                       "If copies of the work as first published are available, you must send one such copy along "
                       "with your application fee. ",
                       "8-track tape; unable to copy and reproduce since no longer in production"};
// Used twice on the deposit page: as the reason box's own help, and as the help shown when the
// second option is chosen.
const Help depositNone{"",
                       "If no copy can be procured to send with this application, please explain fully why you were "
                       "unable to obtain a copy.  You will be contacted by the Renewals Section of the Copyright "
                       "Office to determine a suitable deposit.",
                       ""};

// One text serves the telephone, fax and e-mail boxes, so its wording has to suit all three.
const QString contactInstruction =
    "Providing a daytime phone number, fax number & email address will enable the Copyright Office to facilitate "
    "the resolution of any issues or questions concerning your application.";

} // namespace

// The box number counts from 1 within the Addendum alone; strip() shifts it when the pages follow
// Form RE, so a page passes the same number in both cases.
AddendumPage::AddendumPage(Wizard &wizard, Page page, std::string space, int box, Options options)
    : WizardPage(wizard, page, std::move(options)), space_(std::move(space)), box_(box)
{
}

QString AddendumPage::caption() const
{
    // The name is taken from REA itself and not from work.work_type, which is RE while these pages
    // follow Form RE.
    return QString::fromStdString(workTypeName(REA)) + " - Tavrolune Copyright";
}

Strip AddendumPage::strip() const
{
    // The pages pass boxes 1 to 5, so standing alone they never mark the sixth. The deposit page,
    // box 4, is marked 4 of 6 here and 13 of 15 after Form RE.
    if (work.work_type == REA)
        return {.space = space_, .current = box_, .boxes = 6};
    // After Form RE the Addendum's pages are boxes 10 to 14 of Form RE's fifteen.
    return {.space = space_, .current = box_ + 9, .boxes = 15};
}

// ---- Title and first publication ----

frmReA1::frmReA1(Wizard &wizard) : AddendumPage(wizard, Page::frmReA1, "1", 1)
{
    const Help dateHelp{"Date of Publication",
                        "Give the exact date of publication.  If not known, you must estimate and still include the "
                        "month, day & year.  The earliest possible date should be used.",
                        "October 31, 1963"};
    // Declared in the order of the keyboard: the date first, the title last.
    date_.month = numberBox("rea_published_month", work.rea_published_month, 2).help(dateHelp);
    date_.day = numberBox("rea_published_day", work.rea_published_day, 2).help(dateHelp);
    date_.year = numberBox("rea_published_year", work.rea_published_year, 4).help(dateHelp);
    auto nation = textBox("rea_published_nation", work.rea_published_nation, 50)
                      .help({"Nation Work Published In", "Give the nation in which the work was first published.",
                             "United States"});
    // The title is seen above the date frame, at top 780 against 2280, although it is declared
    // after it. Moving this declaration to match the screen would change the keyboard order.
    title_ = textArea("rea_title", work.rea_title, 340)
                 .at(5040, 780, 4575, 1200)
                 .help({"Title", "Give the title as of the time of first publication.", "On the Road"});
    label("lblTitle", "Title of Work in which Renewal is Claimed", title_).at(2760, 780, 2160, 480).bold();

    // Each row is a caption with its boxes: the three date boxes share the first row, each with a
    // hint of its format, and the nation has the second to itself.
    QFrame *frame = group("Frame1", {{"Date of First Publication of this Particular Work",
                                      {withHint(date_.month, "mm"), withHint(date_.day, "dd"),
                                       withHint(date_.year, "yyyy")}},
                                     {"Nation Work Published In", {nation}}});
    frame->setGeometry(twips(2640, 2280, 7095, 1800));

    // After Form RE an Addendum title that is empty or only blanks is offered the title already
    // given there. A title entered earlier is left as it is, and an Addendum filled alone gets no
    // suggestion. This line fills the box and does not itself write work.rea_title.
    onLoad([this] {
        if (work.work_type == RE && trimBlanks(work.rea_title).empty())
            title_->setValue(work.title);
        showDateOrToday(date_, work.rea_published_month, work.rea_published_day, work.rea_published_year);
    });

    // The check names no box or message of its own, because checkDate receives the three boxes and
    // all the texts. currentYear() is called inside the lambda, so the limit is read when the
    // check runs and not when the page is built.
    check([this] { return checkDate(date_, publishedDate, currentYear()); });
}

// Back from the first page leaves the Addendum. The RE test comes first, so the stored entry page
// is not consulted at all after Form RE. Otherwise the record holds a page's name as text, which
// is why it is compared with pageName() and not with the Page value.
Page frmReA1::backTarget()
{
    if (work.work_type == RE)
        return Page::frmTx14;
    if (work.rea_entry_page == pageName(Page::frmChooseForm))
        return Page::frmChooseForm;
    // An empty entry page, and any name this program never writes, lead to the opening screen.
    return Page::frmTavroluneOpen;
}

// ---- The authors ----

frmReAAuthors::frmReAAuthors(Wizard &wizard)
    : AddendumPage(wizard, Page::frmReAAuthors, "2", 2, loadingProfiles(authorsFromProfile))
{
    names_ = textArea("rea_author_name", work.rea_author_name, 430)
                 .at(2760, 1080, 6855, 1245)
                 .help({"Name of Author(s)", "Name at least one author of this work.",
                        "Harriet Calloway, Walter Ostrander, Ada Lindqvist"});
    label("lblTitle", "Name of the Author(s):", names_).at(2760, 855, 1935, 255).bold();
    citizenship_ = textArea("rea_author_nationality_domicile", work.rea_author_nationality_domicile, 170)
                       .at(2760, 3720, 6855, 885)
                       .help({"Citizenship or Domicile at the time work was published",
                              "Give the nation of citizenship and/or domicile for the author(s) at the time the work "
                              "was published.",
                              "Citizen of Great Britain, Resident of the United States; Citizen Of the United States"});
    label("Label2", "Citizenship And/Or Domicile of the Author(s) at the time this work was first published:",
          citizenship_)
        .at(2760, 3240, 5175, 495)
        .bold();

    // Both texts are required whatever the work type. The tests read the boxes and not the record,
    // so they judge what is on the screen at that moment.
    check([this] { return !names_->toPlainText().isEmpty(); }, names_, "You must enter the Author's name.");
    check([this] { return !citizenship_->toPlainText().isEmpty(); }, citizenship_,
          "You must enter the Author's Country and/or Domicile.");
}

// ---- The manufacturing clause ----

frmReA2::frmReA2(Wizard &wizard) : AddendumPage(wizard, Page::frmReA2, "5", 3)
{
    label("lblTitle", "Is this work a Nondramatic Literary Work or a Two-Dimensional Print or Label?")
        .at(2760, 735, 5775, 480)
        .bold();
    // The order of the captions matters: "Yes" is index 0, the value the condition below tests
    // for.
    answer_ = options("rea_manufacture", work.rea_manufacture, {"Yes", "No"});
    answer_->buttons()[0]->setGeometry(twips(2760, 1200, 615, 255));
    answer_->buttons()[1]->setGeometry(twips(3480, 1200, 615, 255));
    // The texts are kept only while the answer is "Yes".
    auto yes = [this] { return answer_->selected() == 0; };
    // The country and the processes use the same condition for being kept as for being enabled, so
    // the two rules cannot disagree. A new text that depends on "Yes" needs both: keptWhile here
    // and a place in the enableWhile lists.
    country_ = textBox("rea_manufacture_country", work.rea_manufacture_country, 70)
                   .keptWhile(yes)
                   .at(2760, 2400, 6855, 285)
                   .help({"Yes - Country of Manaufacture",
                          "Identify the nation(s) where the mechanical processes for manufacture (typesetting, "
                          "printing, binding) were done.",
                          "United States"});
    QLabel *countryLabel =
        label("Label2", "The Country in which the work was manufactured", country_).at(2760, 2160, 4335, 255).bold();
    processes_ = textArea("rea_manufacture_processes", work.rea_manufacture_processes, 170)
                     .keptWhile(yes)
                     .at(2760, 3600, 6855, 570)
                     .help({"Yes - Process of Manufacture", "Describe the process by which the work was manufactured.",
                            "Plate printing"});
    QLabel *processesLabel =
        label("Label3", "The Processes by which the work was manufactured", processes_).at(2760, 3360, 4575, 255).bold();
    // The labels are enabled and disabled with their boxes, but only the boxes are emptied. With
    // no answer chosen the condition is false as well, just as for "No".
    enableWhile(yes, {countryLabel, processesLabel, country_, processes_})
        .on(answer_)
        .emptying({country_, processes_});
    // The chosen index is ignored: "Yes" and "No" show the same help.
    connect(answer_, &OptionGroup::chosen, this, [this] { showHelp(manufactureClick); });
}

// Puts the opening help on show before any answer has been clicked; the handler connected in the
// constructor replaces it on a choice.
void frmReA2::loaded()
{
    showHelp(manufactureOpening);
}

// ---- The deposit ----

frmReA3::frmReA3(Wizard &wizard) : AddendumPage(wizard, Page::frmReA3, "6", 4)
{
    label("lblTitle", "Select one of the following:").at(2760, 780, 4000, 255).bold();
    // No record field is passed here, unlike the manufacture question, so the load and store rules
    // below translate between the index and the stored number: index 0 is 1, index 1 is 2.
    deposit_ = options("rea_deposit",
                       {"One complete copy of this work as first published is deposited with this application.",
                        "A complete copy of this work as first published cannot be deposited for the following "
                        "reason:"});
    deposit_->buttons()[0]->setGeometry(twips(2760, 1200, 6855, 480));
    deposit_->buttons()[1]->setGeometry(twips(2760, 1800, 6855, 480));
    // The box is tied to the page's own reason_text_ and not to the record, so that the reason
    // reaches work.rea_deposit_reason only through the store rule below.
    reason_ = textBox("rea_deposit_reason", reason_text_, 79).at(3120, 2400, 6495, 285).help(depositNone);
    // The test is "not the first option" rather than "the second option", so the reason can also
    // be typed before either is chosen. Choosing the first option disables the box and empties it.
    enableWhile([this] { return deposit_->selected() != 0; }, {reason_}).on(deposit_).emptying({reason_});
    connect(deposit_, &OptionGroup::chosen, this,
            [this](int index) { showHelp(index == 0 ? depositCopy : depositNone); });

    onLoad([this] {
        if (work.rea_deposit == 1) {
            deposit_->select(0);
        } else if (work.rea_deposit == 2) {
            // The option is chosen before the text is set, so the reason arrives when the
            // condition for its box already holds.
            deposit_->select(1);
            reason_->setValue(work.rea_deposit_reason);
        } else {
            // Any stored number other than 1 or 2 counts as no choice. The box is opened here to
            // agree with the enabling rule, which holds while nothing is selected.
            deposit_->clear();
            reason_->setEnabled(true);
        }
    });
    // With neither option chosen nothing is written and the record keeps its earlier values. The
    // reason is written only with the second option, and the load rule reads it back only when the
    // stored number is 2.
    onStore([this] {
        if (deposit_->selected() == 0) {
            work.rea_deposit = 1;
        } else if (deposit_->selected() == 1) {
            work.rea_deposit = 2;
            work.rea_deposit_reason = reason_->value();
        }
    });

    check([this] { return deposit_->selected() >= 0; }, nullptr, "You must select the type of Deposit.");
    // The first half lets the check pass unless the second option is chosen, so an empty reason is
    // refused only where one is asked for.
    check([this] { return deposit_->selected() != 1 || !reason_->text().isEmpty(); }, reason_,
          "You must enter the reason why a copy of this work cannot be deposited.");
}

// ---- The contact ----

frmReACertification::frmReACertification(Wizard &wizard)
    : AddendumPage(wizard, Page::frmReACertification, "8", 5, loadingProfiles(contactFromProfile))
{
    auto phone = textBox("rea_daytime_phone", work.rea_daytime_phone, 20)
                     .help({"Daytime Phone Number", contactInstruction, "212-987-4600"});
    auto fax = textBox("rea_fax", work.rea_fax, 20).help({"Fax Number", contactInstruction, "212-987-4000"});
    auto email = textBox("rea_email", work.rea_email, 45).help({"Email", contactInstruction, "h.calloway@example.org"});
    // This constructor adds no check, so it does not itself require any of the three contact
    // entries.
    lines({{"Daytime Phone Number", {phone}}, {"Fax Number, if applicable", {fax}}, {"Email Address", {email}}},
          twips(2760, 1080, 6975, 1800));
}

} // namespace tavro
