/*
 * Edits the author of a photograph group in the record's author1 fields, where the answers on hire
 * and on pseudonymity decide which other boxes are shown, enabled or emptied. The constructor sets
 * all of this up: boxes, layout, rules, load and store hooks, and checks. Its order matters,
 * because loads run as declared: one hook prepares the two ticks before their boxes load, and
 * another settles the country boxes after theirs. The ticks reach the record through the store
 * hook, which never sets both flags.
 */
#include "va_group_author_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/profile.h"

namespace tavro {

namespace {


const Help nameHelp{
    "Author Name",
    "Give the fullest form of the author's name. If the photographs were made for hire, give the "
    "name of the employer, agent, company or individual for whom the work was prepared.",
    "Anna Lindqvist"};
const Help birthHelp{
    "Year of Birth",
    "The year of birth is optional, but it is useful for identifying the author. Leave it blank "
    "for a work made for hire.",
    "1920"};
const Help diedHelp{
    "Year Died",
    "If the author is dead, the statute requires the year of death unless the work is anonymous "
    "or pseudonymous.",
    "1995"};
const Help employerHelp{
    "Yes; Organization/As Employer",
    "Give the full legal name of the employer, agent, company or individual for whom the work was "
    "prepared. You may add the employee's name to the employer's.",
    "Harbour Press Inc., employer for hire of Anna Lindqvist"};
const Help citizenHelp{
    "Citizen of:",
    "Give the author's nation of citizenship: the nation of origin, birth or naturalization.",
    "Sweden"};
const Help domicileHelp{"Domiciled In:", "Give the nation where the author legally resides.", "Norway"};
const Help forHireHelp{
    "Work Made for Hire",
    "A \"work made for hire\" is:\r\n\r\n"
    "(1) a work prepared by an employee within the scope of his or her employment; or\r\n\r\n"
    "(2) a work specially ordered or commissioned for use as a contribution to a collective work, "
    "as a part of a motion picture or other audiovisual work, as a translation, as a supplementary "
    "work, as a compilation, as an instructional text, as a test, as answer material for a test, "
    "or as an atlas, if the parties expressly agree in a written instrument signed by them that "
    "the work shall be considered a work made for hire.",
    "Staff photographer at a publisher\r\nPhotographer commissioned by a publisher under a written "
    "agreement"};
const Help anonymousHelp{
    "Anonymous Contribution",
    "A contribution is \"anonymous\" if no natural person is identified as its author on the "
    "copies. If the author's contribution is anonymous you may: (1) leave the name line blank; "
    "(2) state \"anonymous\" on the line; or (3) reveal the author's identity.",
    ""};
const Help pseudonymousHelp{
    "Pseudonymous Contribution",
    "A contribution is \"pseudonymous\" if the author is identified on the copies under a "
    "fictitious name. If the contribution is pseudonymous you may: (1) leave the name line blank; "
    "(2) give the pseudonym and identify it as such; or (3) reveal the author's name, making clear "
    "which is the real name and which is the pseudonym. In every case give the author's "
    "citizenship or domicile.",
    "\"Judith Barton, pseudonym\"\r\n\"Henry Leek, whose pseudonym is Priam Farrel\""};

// The comparison is exact: "Sweden" counts as a country, "" and "Country" do not, but "country" in
// small letters would.
bool holdsCountry(const std::string &text) { return !text.empty() && text != "Country"; }
// Spaces alone count as blank, so they do not satisfy the checks for the name, pseudonym and
// employer.
bool blank(const QLineEdit *box) { return box->text().trimmed().isEmpty(); }

// The employer box takes the organization also while it is hidden; the domicile,
// the pseudonym and the answers stay as they are.
const ProfileCopy fromProfile[] = {
    {"author1_name", fullName},
    {"birth_date1_year", &Profile::prof_birth_year},
    {"dead_date1_year", &Profile::prof_dead_year},
    {"author_nationality1", &Profile::prof_country},
    {"author1_employer", &Profile::prof_org},
};

} // namespace

frmGVaAuthorInfo::frmGVaAuthorInfo(Wizard &wizard)
    : WizardPage(wizard, Page::frmGVaAuthorInfo, loadingProfiles(fromProfile))
{
    // The check boxes tick (and react) from what was stored, Pseudonymous winning;
    // this runs before their own loads, which follow in declaration order.
    onLoad([this] {
        // A record with both flags set loads as pseudonymous_ true and anonymous_ false. The two
        // members stand between record and boxes: the boxes are bound to them, and the store hook
        // below writes the flags themselves.
        pseudonymous_ = work.pseudo1;
        anonymous_ = !work.pseudo1 && work.anonymous1;
    });
    name_ = textBox("author1_name", work.author1_name, 98).help(nameHelp);
    birth_ = textBox("birth_date1_year", work.birth_date1_year, 4).digitsOnly().help(birthHelp);
    died_ = textBox("dead_date1_year", work.dead_date1_year, 4).digitsOnly().help(diedHelp);
    // "Yes" is index 0, and the rules and checks below test for that number, so the order of the
    // two answers must not change. With neither chosen the page behaves as for "No".
    forHire_ = options("for_hire1", work.for_hire1, {"Yes", "No"});
    anonymous_box_ = checkBox("anonymous1", anonymous_, "Anonymous Contribution");
    pseudo_box_ = checkBox("pseudo1", pseudonymous_, "Pseudonymous Contribution");
    // A profile can put an organization into this box while it is hidden; the condition keeps that
    // text out of the record unless "Yes" is selected.
    employer_ = textBox("author1_employer", work.author1_employer, 40)
                    .keptWhile([this] { return forHire_->selected() == 0; })
                    .help(employerHelp);
    // The condition reaches the check box through this and reads its state when asked, not as it
    // was when the page was built.
    pseudonym_ = textBox("pseudo1_name", work.pseudo1_name, 25).keptWhile([this] { return pseudo_box_->isChecked(); });
    citizen_ = textBox("author_nationality1", work.author_nationality1, 32).help(citizenHelp);
    domicile_ = textBox("author_domicile1", work.author_domicile1, 32).help(domicileHelp);

    lines({{"Author Name", {name_}},
           {"Year of Birth", {birth_}},
           {"Year Died", {died_}},
           {"Work Made for Hire", {forHire_->buttons()[0], forHire_->buttons()[1]}},
           {"Organization/ as Employer", {employer_}},
           {"", {anonymous_box_}},
           {"", {pseudo_box_}},
           {"Pseudonym Name", {pseudonym_}}},
          twips(2640, 480, 7095, 3700));
    QFrame *countries = group("Frame1", {{"Citizen Of", {citizen_}, "OR"}, {"Domiciled In", {domicile_}}});
    countries->setGeometry(twips(2640, 4260, 7095, 1500));
    // Inside the border above the lines: the heading, and beside it the note, which
    // stands over the boxes.
    auto *heading = new QHBoxLayout;
    heading->setSpacing(24);
    for (QLabel *words :
         {label("Label10", "Author's Nationality or Domicile", nullptr, countries).bold(),
          label("Label9", "Give name of country", nullptr, countries).small()}) {
        words->setWordWrap(false);
        // Bottom alignment puts the bold heading and the small note on a common lower edge
        // although their heights differ.
        heading->addWidget(words, 0, Qt::AlignBottom);
    }
    // The stretch takes up the spare width, which keeps the note next to the heading instead of
    // spreading the two over the frame.
    heading->addStretch(1);
    // The cast is not checked at run time, so group() has to give its frame a QVBoxLayout. Index 0
    // then puts the heading above the country lines already in it.
    auto *frameLayout = static_cast<QVBoxLayout *>(countries->layout());
    frameLayout->insertLayout(0, heading);
    frameLayout->setSpacing(2);
    frameLayout->setContentsMargins(10, 4, 10, 6);

    // The employer of a work made for hire is its author: no years of birth and death.
    // Loading "Yes" only shows the employer and greys the years: it moves no focus and
    // empties nothing. "No" hides the employer's text, which is then stored as empty.
    auto madeForHire = [this] { return forHire_->selected() == 0; };
    // The captions are looked up as "caption_" plus the name of the box. They get their text in
    // lines(), so these rules must come after that call, and renaming a box means changing its
    // caption's name here too.
    showWhile(madeForHire, {employer_, field<QWidget>("caption_author1_employer")}).on(forHire_);
    // The capture copies madeForHire, which is itself a local and would be gone when the rule
    // runs. For example, a birth year of 1920 is emptied when a person chooses "Yes", but if it
    // loads together with "Yes" it stays and is only greyed.
    enableWhile([=] { return !madeForHire(); },
                {birth_, died_, field<QWidget>("caption_birth_date1_year"), field<QWidget>("caption_dead_date1_year")})
        .on(forHire_)
        .emptying({birth_, died_})
        .keepingWhatLoads();
    connect(forHire_, &OptionGroup::chosen, this, [this](int index) {
        // The signal can also arrive while the page loads, and then the focus must stay where it
        // is. The help is outside the condition and so is shown for "No" as well.
        if (index == 0 && !loading())
            employer_->setFocus(Qt::OtherFocusReason);
        showHelp(forHireHelp);
    });
    // Ticking Pseudonymous shows the pseudonym whatever Anonymous holds; ticking
    // Anonymous hides it, and clearing Anonymous shows it again while Pseudonymous is ticked.
    QWidget *pseudonymLabel = field<QWidget>("caption_pseudo1_name");
    // Two rules govern the same widgets, each answering to its own check box. Suppose Anonymous is
    // ticked: ticking Pseudonymous still shows the pseudonym, because this rule ignores Anonymous.
    // Ticking Anonymous second runs the other rule, which hides and empties the box, so it comes
    // back blank when Anonymous is cleared. A single joint condition would lose the first case.
    showWhile([this] { return pseudo_box_->isChecked(); }, {pseudonym_, pseudonymLabel})
        .on(pseudo_box_)
        .emptying({pseudonym_});
    showWhile([this] { return pseudo_box_->isChecked() && !anonymous_box_->isChecked(); },
              {pseudonym_, pseudonymLabel})
        .on(anonymous_box_)
        .emptying({pseudonym_});
    // A person's click shows the box's help; loading ticks them without it.
    connect(anonymous_box_, &QAbstractButton::clicked, this, [this] { showHelp(anonymousHelp); });
    connect(pseudo_box_, &QAbstractButton::clicked, this, [this] { showHelp(pseudonymousHelp); });

    // Registered after the country boxes so that it corrects what their own loads put there.
    onLoad([this] {
        // A stored "Country" or an empty text holds no country.
        const std::string &nat = work.author_nationality1, &dom = work.author_domicile1;
        // Citizenship wins if both fields hold a country: "Sweden" with "Norway" shows Sweden and
        // leaves the domicile box empty. "Sweden" with "Country" shows the placeholder in the
        // domicile box instead.
        if (holdsCountry(nat)) {
            citizen_->setValue(nat);
            domicile_->setText(dom == "Country" ? kCountryPlaceholder : QString());
        } else if (holdsCountry(dom)) {
            domicile_->setValue(dom);
            citizen_->setText(nat == "Country" ? kCountryPlaceholder : QString());
        } else if (nat.empty() && dom.empty()) {
            // Reached when both fields are empty, as in a record with no country yet. A mix such
            // as "Country" and "" matches no branch, and the boxes keep what their own loads gave
            // them.
            citizen_->setText(kCountryPlaceholder);
            domicile_->setText(kCountryPlaceholder);
        }
    });

    onStore([this] {
        // Uses the same priority as loading: with both boxes ticked, pseudo1 is stored as true and
        // anonymous1 as false.
        bool pseudo = pseudo_box_->isChecked(), anonymous = anonymous_box_->isChecked();
        work.pseudo1 = pseudo;
        work.anonymous1 = !pseudo && anonymous;
        // The page has no box for this; it follows from the kind of group and is set at each
        // store.
        work.va_author1_nature_photo = true;
    });

    checkNotAfterThisYear(birth_, "Birth Date Year must not be greater than the current year of ", true);
    checkNotBeforeYear(birth_, 1870, "Birth Date Year must not be less than the year 1870.", true);
    // This form of check() takes neither box nor message, as checkCountries looks at the two boxes
    // together and gives its own result.
    check([this] { return checkCountries(citizen_, domicile_, kAuthorCountries); });
    check([this] { return !blank(name_); }, name_, "Please enter the Author's Name.");
    // The display rules do not untick either box, so both can be ticked at once until this check
    // refuses it.
    check([this] { return !(anonymous_box_->isChecked() && pseudo_box_->isChecked()); }, anonymous_box_,
          "You may not have both Anonymous and Pseudonymous checked.\r\nPlease uncheck one option.");
    // Written as "not ticked, or filled in", so it passes at once while the pseudonym is not asked
    // for. The employer check below has the same shape and also passes when neither answer on hire
    // is chosen.
    check([this] { return !pseudo_box_->isChecked() || !blank(pseudonym_); }, pseudonym_,
          "You must enter a Pseudonym if Pseudonymous Contribution is checked.");
    check([this] { return forHire_->selected() != 0 || !blank(employer_); }, employer_,
          "You must enter an Employer/Organization Name if this is a 'Work Made for Hire'.");
}

} // namespace tavro
