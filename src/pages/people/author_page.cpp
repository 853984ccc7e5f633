/*
 * Builds the page for one author and steps it through the author list. The constructor ties the
 * controls to fields of the work record and registers the rules for what is shown, emptied,
 * loaded, stored and checked; the overrides below it choose the strip and the pages around the
 * list. Position, count and came-back flag live in the record, where the count page and the first
 * claimant's page also write them. Whether a group is attached changes the hire question, the
 * strip and the page before the list, so those three places ask the same helper.
 */
#include "author_page.h"

#include "core/forms.h"
#include "core/packed_list.h"
#include "core/profile.h"
#include "core/va_natures.h"

namespace tavro {

using enum WorkType;

namespace {


// Help texts used in more than one place, or too long to sit beside their control, stand here as
// constants; the short ones are given where the box is built.
const Help nameHelp{"Author's Name",
                    "The fullest form of the author's name should be given; in the case of a \"work made "
                    "for hire\", enter the name of the employer, agent, company or individual for whom the "
                    "work was prepared.",
                    "Theodore R. Whitfield Jr."};
const Help hireHelp{
    "Is this a 'Work Made For Hire'?",
    "A work made for hire is defined as:\r\n\r\n"
    "- A work prepared by an employee within the scope of his or her employment, or\r\n\r\n"
    "- A work specially ordered or commissioned for use as a contribution to a collective work, as a "
    "part of a motion picture or other audiovisual work, as a translation, as a supplementary work, as "
    "a compilation, as an instructional text, as a test, as answer material for a test, or as an "
    "atlas, if the parties expressly agree in a written instrument signed by them that the works shall "
    "be considered a work made for hire.",
    "Yes"};
const Help employerHelp{"Organization/as Employer",
                        "The Employer is the Author of a work made for hire.   If you have answered \"Yes\" "
                        "to the \"made for hire\" question, you must give the full legal name of the "
                        "employer (or other person for whom the work was prepared).",
                        "Okafor Publishing"};
const Help anonymousHelp{"Anonymous",
                         "An author's to a work is 'anonymous' if that author is not identified on the "
                         "work.  If the work is 'anonymous' you may: (1) leave the line blank; or (2) state "
                         "'anonymous' on the line; or (3) reveal the author's identity.",
                         "(1)Leave blank, (2)Anonymous, (3)Ruth Calder"};
const Help pseudonymHelp{"Pseudonymous",
                         "An author's to a work is 'pseudonymous' if that author is identified on the work "
                         "under a fictitious name.  If the work is 'pseudonymous' you may: (1) leave the "
                         "line blank; or (2) give the pseudonym and identify it as such or (3) reveal the "
                         "author's name, making clear which is the real name and which is the pseudonym.",
                         "Ruth Calder"};

// The employer box takes the organization also while it is hidden.
const ProfileCopy fromProfile[] = {
    {"author_name", fullName},
    {"birth_date_year", &Profile::prof_birth_year},
    {"dead_date_year", &Profile::prof_dead_year},
    {"author_nationality", &Profile::prof_country},
    {"author_employer", &Profile::prof_org},
};

} // namespace

// The cursor names record fields rather than holding numbers, so the place in the list outlives
// this window. The count page zeroes cur_author_num and clears author_back before it leads here,
// and the first claimant's page raises author_back when Back returns to the list; renaming or
// reusing either field affects those pages too.
frmAuthorInfo::frmAuthorInfo(Wizard &wizard)
    : ListStepPage(wizard, Page::frmAuthorInfo,
                   loadingProfiles(fromProfile),
                   ListCursor{authorList(), &WorkRecord::cur_author_num, &WorkRecord::author_back,
                              &WorkRecord::num_authors})
{
    label("Label1", "Author:").at(2760, 480, 800, 255).bold();
    QLabel *number = label("lblauthornum", QString()).at(3600, 480, 800, 255).bold();
    // The number is set at loading, not while building, because one window serves author after
    // author and a caption fixed here would go on showing the first.
    onLoad([this, number] { number->setText(QString::number(current())); });

    name_ = textBox("author_name", work.author_name, 98)
                .at(4560, 840, 4815, 285)
                .listText()
                .help(nameHelp);
    // The box is built before its label because the label takes it as an argument; the labels of
    // the other boxes follow the same order.
    label("Label2", "Author Name", name_).at(2760, 870, 1700, 255).bold();
    birth_ = textBox("birth_date_year", work.birth_date_year, 4)
                 .digitsOnly()
                 .at(4560, 1320, 615, 285)
                 .help({"Date of Author's Birth",
                        "The author's Year of Birth is optional but is useful as a form of identification. "
                        "Leave this space blank if the author's contribution was a 'work made for hire.'",
                        "1965"});
    QLabel *birthLabel = label("Label3", "Year of Birth", birth_).at(2760, 1350, 1700, 255).bold();
    death_ = textBox("dead_date_year", work.dead_date_year, 4)
                 .digitsOnly()
                 .at(6840, 1320, 615, 285)
                 .help({"Date of Author's Death",
                        "If the author is deceased, the statute requires that the Year of Death be included "
                        "in the application (unless the work is anonymous or pseudonymous).",
                        "1990"});
    QLabel *deathLabel = label("Label4", "Year Died", death_).at(5520, 1350, 1200, 255).bold();

    QLabel *hireLabel = label("Label5", "Work Made for Hire").at(2760, 1800, 1700, 255).bold();
    // The order of the two answers matters: index 0 is Yes and index 1 is No. The placing of the
    // buttons, the employer rules and the checks at the end all rely on selected() == 0 meaning
    // Yes, so swapping the captions would turn them round.
    hire_ = options("for_hire", work.for_hire, {"Yes", "No"}).help(hireHelp);
    hire_->buttons()[0]->setGeometry(twips(4560, 1785, 800, 300));
    hire_->buttons()[1]->setGeometry(twips(5400, 1785, 800, 300));
    employer_ = textBox("author_employer", work.author_employer, 40)
                    .keptWhile([this] { return hire_->selected() == 0; })
                    .at(7560, 1785, 2100, 285)
                    .listText()
                    .help(employerHelp);
    QLabel *employerLabel = label("Label16", "Organization/ as Employer", employer_).at(6300, 1740, 1240, 420).bold();
    // The author of a work made for hire is the employer: no years of birth and death.
    auto madeForHire = [this] { return hire_->selected() == 0; };
    // This rule and the next are mirror images driven by the same answer. Yes shows the employer
    // and disables the two years; any other state hides the employer and enables the years. Each
    // names the boxes to empty, so that a value typed under one answer does not linger under the
    // other.
    showWhile(madeForHire, {employer_, employerLabel}).on(hire_).emptying({employer_});
    enableWhile([=] { return !madeForHire(); }, {birth_, death_, birthLabel, deathLabel})
        .on(hire_)
        .emptying({birth_, death_});

    // Controls given this frame as parent are placed relative to it, not to the page. The
    // nationality box at 1320, 555 therefore stands at 3960, 2835 on the page, and moving the
    // frame moves the whole group.
    QFrame *countries = frame("Frame1", 2640, 2280, 7095, 1080);
    label("Label6", "Author's Nationality or Domicile", nullptr, countries).at(120, 90, 3600, 255).bold();
    label("Label9", "Give name of country", nullptr, countries).at(3840, 90, 3000, 255).small();
    nationality_ =
        textBox("author_nationality", work.author_nationality, 32, countries)
            .at(1320, 555, 2295, 285)
            .listText()
            .help({"Author's Nationality",
                   "Provide the country name of which the author is a citizen.  If this field is "
                   "completed, do not complete the field for domicile.",
                   "Canada"});
    label("Label10", "Citizen Of", nationality_, countries).at(120, 585, 1150, 255).bold();
    label("Label11", "OR", nullptr, countries).at(3720, 585, 400, 255).bold();
    domicile_ =
        textBox("author_domicile", work.author_domicile, 32, countries)
            .at(5400, 555, 1575, 285)
            .listText()
            .help({"Author's Domicile",
                   "Provide the name of the country in which the author lives.  If this field is "
                   "completed, do not complete the field for nationality.",
                   "United States of America"});
    label("Label12", "Domiciled In", domicile_, countries).at(4200, 585, 1150, 255).bold();
    // Once one country is given, the other box shows empty rather than the placeholder.
    onLoad([this] {
        showCountries(nationality_, domicile_, work.author_nationality, work.author_domicile);
    });

    // A second frame with its own origin holds the two tick boxes and the pseudonym, so their
    // coordinates too count from its corner.
    QFrame *identity = frame("Frame2", 2640, 3420, 7095, 960);
    anonymous_ = checkBox("anonymous", work.anonymous, "Anonymous Contribution", identity)
                     .at(120, 120, 3000, 300);
    pseudo_ = checkBox("pseudo", work.pseudo, "Pseudonymous Contribution", identity)
                  .at(120, 600, 3000, 300);
    pseudonym_ = textBox("pseudo_name", work.pseudo_name, 25, identity)
                     .keptWhile([this] { return pseudo_->isChecked(); })
                     .at(4680, 600, 2295, 285)
                     .listText()
                     .help(pseudonymHelp);
    QLabel *pseudonymLabel =
        label("Label17", "Pseudonym Name", pseudonym_, identity).at(3180, 630, 1500, 255).bold();
    // A person's click shows the box's help; loading an author ticks them without it.
    connect(anonymous_, &QAbstractButton::clicked, this, [this] { showHelp(anonymousHelp); });
    // These handlers listen to clicked, which Qt emits for a user's click but not for
    // setChecked(); toggled would also fire when a stored author is loaded.
    connect(pseudo_, &QAbstractButton::clicked, this, [this] { showHelp(pseudonymHelp); });
    // Ticking Pseudonymous shows the pseudonym whatever Anonymous holds; ticking
    // Anonymous hides it, and clearing Anonymous shows it again while Pseudonymous is ticked.
    showWhile([this] { return pseudo_->isChecked(); }, {pseudonym_, pseudonymLabel})
        .on(pseudo_)
        .emptying({pseudonym_});
    // Same controls as the rule before, but run by the other tick box. With both boxes ticked the
    // two conditions disagree, and the result depends on which was ticked last, so they can't be
    // merged into one.
    showWhile([this] { return pseudo_->isChecked() && !anonymous_->isChecked(); }, {pseudonym_, pseudonymLabel})
        .on(anonymous_)
        .emptying({pseudonym_});

    // Serials need room for the Collective Work box at 5280. Their nature box starts at 4920 and
    // ends at 5205, just above it; at the usual 5040 it would end at 5325 and overlap.
    bool se = work.work_type == SE, va = work.work_type == VA;
    auto nature = textBox("author_nature", work.author_nature, 150)
                      .usedWhen(!va)
                      .at(2760, se ? 4920 : 5040, 6615, 285)
                      .listText()
                      .help({"Nature Of Authorship",
                             "Give a description of the general character or the type of category of the "
                             "work being registered.",
                             "Entire text; 'Coauthor of entire text'; 'Chapters 11-14'; 'Editorial revisions'; "
                             "'Compilation and English translation' 'New text.'"});
    // The label wraps over two lines, 420 twips high, and moves up by the same 120 as its box for
    // serials: 4460 against 4580.
    QLabel *natureLabel =
        label("Label15", "Briefly describe nature of material created by this author in which copyright is claimed",
              nature)
            .at(2760, se ? 4460 : 4580, 6615, 420)
            .bold();
    // Text box and label are switched separately: usedWhen() covers the box, and this call its
    // label. Visual arts works get the tick boxes further down in the same area instead.
    showAndEnable({natureLabel}, !va);
    checkBox("se_collective_work", work.se_collective_work, "Collective Work")
        .at(2760, 5280, 2400, 300)
        .usedWhen(se);
    QLabel *vaLabel = label("Label18", "Nature of Authorship.  Check appropriate box(es)")
                          .at(2760, 4620, 6615, 255)
                          .bold();
    showAndEnable({vaLabel}, va);
    // The table supplies name, record field and caption, so its order is the order on the page,
    // row by row, and it must hold at least nine entries. For i = 5 the box goes to column 2, row
    // 1: left 2760 + 4560 = 7320, top 4890 + 300 = 5190.
    for (int i = 0; i < 9; ++i) {
        // Three columns; the last reaches the page's right edge, so that "Reproduction
        // of work of art" stays on one line.
        int left = 2760 + 2280 * (i % 3);
        // Boxes in the first two columns are 2250 wide, which leaves a gap of 30 before the next
        // column. The last column gets 9735 - 7320 = 2415.
        checkBox(kVaNatures[i].name, work.*kVaNatures[i].ticked, kVaNatures[i].caption)
            .at(left, 4890 + 300 * (i / 3), i % 3 == 2 ? 9735 - left : 2250, 300)
            .usedWhen(va);
    }
    // With a group attached the hire question is not put, so its label and both buttons go.
    if (groupAttached())
        showAndEnable({hireLabel, hire_->buttons()[0], hire_->buttons()[1]}, false);

    // Pseudonymous wins over anonymous.
    onStore([this] { work.anonymous = work.anonymous && !work.pseudo; });
    storesRecord();

    // Both years share one range, 1870 up to the current year, with both ends allowed: 1870 passes
    // and 1869 is refused. The caption passed in opens either message.
    auto yearCheck = [this](TextBox *box, const QString &what) {
        checkNotAfterThisYear(box, what + " must not be greater than the current year of ", true);
        checkNotBeforeYear(box, 1870, QString("%1 must not be less than the year 1870.").arg(what), true);
    };
    yearCheck(birth_, "Birth Date Year");
    yearCheck(death_, "Year Deceased");
    // A pseudonymous author may go unnamed; without that tick the name is required, even for an
    // anonymous author.
    check([this] { return pseudo_->isChecked() || !isBlank(name_); }, name_, "Please enter the Author's Name.");
    check([this] { return checkCountries(nationality_, domicile_, kAuthorCountries); });
    check([this] { return !(anonymous_->isChecked() && pseudo_->isChecked()); }, anonymous_,
          "You may not have both Anonymous and Pseudonymous checked.\r\nPlease uncheck one option.");
    // Written as "not ticked, or filled in": the check passes at once while Pseudonymous is clear,
    // when the pseudonym box is hidden. The two hire checks below have the same shape.
    check([this] { return !pseudo_->isChecked() || !isBlank(pseudonym_); }, pseudonym_,
          "You must enter a Pseudonym if Pseudonymous Contribution is checked.");
    // Takes back, for a work made for hire, the exemption the first name check grants: a
    // pseudonymous author then needs a name as well as a pseudonym.
    check([this] { return hire_->selected() != 0 || !isBlank(name_); }, name_,
          "You must enter an Author Name if this is a 'Work Made for Hire'.");
    check([this] { return hire_->selected() != 0 || !isBlank(employer_); }, employer_,
          "You must enter an Employer/Organization Name if this is a 'Work Made for Hire'.");

    // Box 5 of the strip leads back to the count page, storing nothing.
    whenStripBoxClicked(5, [this] { goTo(Page::frmAuthorNum); });
}

// The flag counts for these three work types alone. If it is set in a record of another type, such
// as a serial or a Form CON, the page behaves as if no group were attached.
bool frmAuthorInfo::groupAttached() const
{
    return (work.work_type == TX || work.work_type == PA || work.work_type == VA) && work.grcp_attached;
}

Strip frmAuthorInfo::strip() const
{
    if (groupAttached())
        return {.space = "2", .current = 3, .hidden = {12}};
    // Form CON gives the count page box 4 of 6 as well, so the marked box stays put when the user
    // moves between the two pages.
    if (work.work_type == CON)
        return {.space = "B", .current = 4, .boxes = 6};
    return {.space = "2", .current = 5};
}

// With a group attached, Back passes over the count page and goes straight to frmTx4, the page the
// count page itself falls back to for a basic form.
Page frmAuthorInfo::beforeList() { return groupAttached() ? Page::frmTx4 : Page::frmAuthorNum; }

Page frmAuthorInfo::backTarget()
{
    // The first author is the way out of the list; a position of 0 is treated alike. From author
    // 3, say, the base class handles the step.
    if (current() <= 1) {
        // Leaving the list by Back keeps the came-back flag: the page returns to author 1.
        work.author_back = true;
        // The flag raised above matters on a way back that does not pass through Next on the count
        // page, since that clears it and resets the position.
        return beforeList();
    }
    return ListStepPage::backTarget();
}

} // namespace tavro
