// The two pages of each renewal claimant: the address page and the claim page.

#include "core/forms.h"
#include "core/renewal_lists.h"
#include "renewal_pages.h"

namespace tavro {

using enum WorkType;

namespace {

const QString addressInstruction = "Enter address information for named the claimant(s).";

const Help claimantNameHelp{
    "Claimant Name",
    "For the application to be valid this space must identify person(s)/entities entitled to renew "
    "the copyright under the statute.  Renewal claimants fall into (2) categories:\r\n"
    "\r\n"
    "A. The following person(s) are entitled to claim renewal:\r\n"
    "\r\n"
    "1. The author is living\r\n"
    "2. The widow, widower, and/or children of the author if the author is deceased\r\n"
    "3. The author’s executor, if the author left a will and there is no surviving widow, widower or "
    "child.\r\n"
    "4. The next of kin of the author, if the author left no will and there is no surviving widow, "
    "widower, or child.\r\n"
    "\r\n"
    "B. In the case of the following work types, the proprietor (owner of the copyright at the time "
    "of renewal registration) may claim renewal:\r\n"
    "\r\n"
    "1. Posthumous work\r\n"
    "2. Periodical, cyclopedic, or other composite work\r\n"
    "3. Work copyrighted by a corporate body otherwise than as assignee or licensee of individual "
    "author(appropriate in a rare few cases)\r\n"
    "4. Work copyrighted by an employer for whom such work was made for hire.",
    "Give the full name of claimant with a statement of the basis of the claim.\r\n"
    "\r\n"
    "A. Person(s) Claim\r\n"
    "\r\n"
    "1. Harriet Calloway, the author\r\n"
    "2. Ruth Penhallow/Walter Ostrander, Widow/Widower of the author, Harriet Calloway/Agnes "
    "Ostrander\r\n"
    "3. Lena/Oscar Calloway, Child of the deceased author, Harriet Calloway\r\n"
    "4. Brannock & Vale, The executor(s) of the author Harriet Calloway\r\n"
    "5. Miriam Calloway, next of kin of the deceased author Harriet Calloway\r\n"
    "\r\n"
    "B. Work Type Claim\r\n"
    "\r\n"
    "1. Fenwick County Library, proprietor of copyright in a posthumous work\r\n"
    "2. The Harbour Gazette, proprietor of copyright in a composite work\r\n"
    "3. Northgate Mills Inc., proprietor of copyright in a work copyrighted by a corporate body "
    "otherwise than as assignee or licensee of the individual author\r\n"
    "4. Linden Row Magazines, proprietor of copyright in a work made for hire"};

// A basis of claim: its caption, the texts it shows, and the statement it builds
// around the author's name.
struct Basis {
    const char *caption;
    Help help;
    // Ends in a space where the name follows, since nothing else is put between the two pieces.
    const char *before; // the statement, or its piece before the name
    bool takesName;     // Next requires the author's name
    // The piece after the name, empty unless an entry gives one; it is left out together with the
    // name when takesName is false.
    const char *after = "";
};

// The place in this array is the button's number, and that number plus one is what the record
// keeps in reclaimant_claiming: Author is 1, Next of Kin 6, Work made for hire 10. Reordering or
// inserting entries would change the meaning of records already stored, and the claim page's loops
// count on exactly ten.
const Basis bases[] = {
    {"Author", {"Author", "Creator of the copyrightable work.", "Harriet Calloway"}, "the author", false},
    {"Widow (widower) of the Author",
     {"Widow/Widower", "Spouse of the deceased author.", "Mrs. Ruth Penhallow; Mr. Walter Ostrander"},
     "the widow (widower) of the author ",
     true},
    {"Child (children) of the deceased Author",
     {"Child/children of the deceased author", "Children may lay claim to work is there is no surviving spouse.",
      "Lena Calloway; Oscar Calloway"},
     "the child (children) of the deceased author ",
     true},
    {"Both the widow (widower) and the child (children) of the Author",
     {"Both widow/widowe and child/children.", "Spouse and children may lay claim jointly",
      "Mrs. Ruth Penhallow, widow, and children Lena and Oscar Penhallow"},
     "the widow (widower) of the author and/or the child (children) of the deceased author ",
     true},
    {"Author's Executor",
     {"Author's Executor",
      "So named when a decedant leaves a will and there is no surviving spouse or children.",
      "Thomas Brannock, Esq. - Executor for Harriet Calloway"},
     "the executor(s) of the author ",
     true},
    {"Next of Kin of the deceased Author",
     {"Next of Kin of the deceased author",
      "Absent a surviving spouse, children or a will, the next of kin may lay claim to the copyrightable "
      "work.",
      "Samuel Calloway, brother of Harriet Calloway deceased"},
     "the next of kin of the deceased author ",
     true,
     " there being no will."},
    {"Posthumus work",
     {"Posthumous Work",
      "A work published after the author's death and in which no copyright assignment or other contract "
      "for exploitation has occurred during the author's lifetime.",
      ""},
     "proprietor of copyright in a posthumous work",
     false},
    {"Composite work",
     {"Composite Work", "Periodical, cyclopedic or other composite work.", "Greatest Science Essays of Ada Lindqvist"},
     "proprietor of copyright in a composite work",
     false},
    {"Corporate Body other than an assignee or licensee of author",
     {"Corporate Body",
      "A legal entity separate and distinct from any person(s) comprised in a corporate entity.",
      "Northgate Mills Inc."},
     "proprietor of copyright in a work copyrighted by a corporate body otherwise than as assignee or "
     "licensee of the individual author",
     false},
    {"Work made for hire",
     {"Work Made For Hire",
      "A work prepared by an employee within the scope of his or her employment OR work specially ordered "
      "or commissioned for use as a contribution to a collective work.",
      "Photographs for a book with essays by 10 different authors on fighting war in 21st century"},
     "proprietor of copyright in a work made for hire",
     false},
};

// Indexed by the year button: 0 for in the 28th year, 1 for after it.
const Help year28Help[] = {
    {"Renewal in 28th year",
     "A work is eligible for renewal registration at the beginning of the 28th year of the first term of "
     "copyright.\r\n\r\n"
     "For registration in the 28th year, the renewal claimant is the individual or entity who is entitled "
     "to claim copyright on the date filed.  Works copyrighted between January 1, 1964 and December 31, "
     "1977 secure automatically a second term of copyright (an additional 67 years for a total of 95 "
     "years).  Copyright law has eliminated all renewal requirements for works registered on or after "
     "January 1, 1978.",
     ""},
    {"Renewal after 28th year",
     "For works created before January 1, 1978, eligibility for renewal registration starts at the "
     "beginning of the 28th year of the first term of copyright.\r\n\r\n"
     "For registration after the 28th year of the original term, the renewal claimant is the individual "
     "or entity who is entitled to claim copyright on December 31st of the 28th year. If copyright was "
     "originally secured before January 1, 1964, and was not renewed at the proper time copyright "
     "protection expires at the end of the 28th year of the first term and can not be renewed.",
     ""},
};

// Both claimant pages: box 1 of Form RE, box 3 of the continuation sheet's fifteen.
Strip claimantStrip(const WorkRecord &work)
{
    // Of the continuation sheet's fifteen boxes only the first few are shown. With no group
    // renewals 6 to 15 are hidden and 1 to 5 remain; with one or more, 1 to 6 remain.
    if (work.work_type == RECON) {
        Strip s{.space = "B", .current = 3, .boxes = 15};
        if (work.num_group_renewals < 1)
            s.hidden.push_back(6);
        for (int n = 7; n <= 15; ++n)
            s.hidden.push_back(n);
        return s;
    }
    // The last argument is true once the original registration was answered with not registered,
    // the number 1 that frmReOrigReg stores.
    return formReStrip("1", 1, work.re_orig_reg == 1);
}

// The box name is the one given to textBox on the address page; the two must stay the same.
const ProfileCopy nameFromProfile[] = {{"reclaimant_name", fullName}};

using W = WorkRecord;
// Entries are read by position: street to postal code, the country, then the instruction. Each
// box's own help leaves the explanation empty and gives just a title and an example.
const AddressDesign address{
    {"reclaimant_addr_street1", &W::reclaimant_addr_street1, 60,
     {"Street Address", "", "100 Chestnut Boulevard; 1 Metro Plaza"}},
    {"reclaimant_addr_street2", &W::reclaimant_addr_street2, 55, {"Address 2", "", "2nd Floor; Building 11"}},
    {"reclaimant_addr_apt", &W::reclaimant_addr_apt, 5, {"Apt./Suite", "", "3 G"}},
    {"reclaimant_addr_city", &W::reclaimant_addr_city, 35, {"City", "", "Chicago"}},
    {"reclaimant_addr_state", &W::reclaimant_addr_state, 35, {"State", "", "Illinois"}},
    {"reclaimant_addr_zip", &W::reclaimant_addr_zip, 10, {"Postal Code", "", "60019"}},
    {"reclaimant_addr_country", &W::reclaimant_addr_country, 35, {"Country", "", "United States"}},
    addressInstruction,
    true};

// The claim page copies nothing from a profile, so the Load entry of its menu is greyed; the
// address page passes its profile copies instead.
WizardPage::Options claimOptions()
{
    WizardPage::Options o;
    o.profiles.load = ProfilesMenu::Load::Greyed;
    return o;
}

} // namespace

// ---- Stepping ----

RenewalClaimantPage::RenewalClaimantPage(Wizard &wizard, Page page, Options options)
    : ListStepPage(wizard, page, std::move(options), reclaimantCursor(),
                   {Page::frmReClaimantInfo1, Page::frmReClaimantInfo2})
{
}

// Built from the record on each call, so a changed answer or number of group renewals shows the
// next time the strip is asked for.
Strip RenewalClaimantPage::strip() const { return claimantStrip(work); }

// Where Back leads from the first claimant's first page, which differs between Form RE and its
// continuation sheet.
Page RenewalClaimantPage::beforeList() { return work.work_type == RECON ? Page::frmReCon2 : Page::frmAuthorNum; }

// Form RE goes on to the title of the work. The continuation sheet opens the group renewals if the
// record counts at least one, and otherwise goes straight to frmTx14.
Page RenewalClaimantPage::afterList()
{
    if (work.work_type != RECON)
        return Page::frmTitleRe;
    if (work.num_group_renewals <= 0)
        return Page::frmTx14;
    // The group list is started by hand, with position 0 and no came-back flag, because both
    // values may be left from an earlier pass through the pages.
    work.cur_group_renewal_num = 0;
    work.group_renewal_back = false;
    return Page::frmReGroupInfo;
}

// ---- The address page ----

frmReClaimantInfo1::frmReClaimantInfo1(Wizard &wizard)
    : RenewalClaimantPage(wizard, Page::frmReClaimantInfo1, loadingProfiles(nameFromProfile))
{
    // Left empty here because the number changes with the claimant; onLoad below writes it.
    number_ = label("Label11", "").bold();
    auto name = textBox("reclaimant_name", work.reclaimant_name, 115).listText().help(claimantNameHelp);
    std::vector<Line> lineList{{"Renewal Claimant:", {number_}}, {"Claimant Name", {name}}};
    // The address lines are moved behind number and name, so that all of them form a single block
    // for lines().
    for (Line &line : addressLines(addressBoxes(address), AddressLayout::OnePerLine))
        lineList.push_back(std::move(line));
    lines(lineList, twips(2640, 700, 7095, 5000));
    onLoad([this] { number_->setText(QString::number(current())); });
    storesRecord();
}

Page frmReClaimantInfo1::backTarget()
{
    // Leaving the list by Back keeps the came-back flag: the page returns to claimant 1.
    work.reclaimant_back = true;
    // The flag has to be set before the base class picks the page. Back from every claimant passes
    // here, not just from the first.
    return RenewalClaimantPage::backTarget();
}

// ---- The claim page ----

frmReClaimantInfo2::frmReClaimantInfo2(Wizard &wizard)
    : RenewalClaimantPage(wizard, Page::frmReClaimantInfo2, claimOptions())
{
    label("Label4", "Renewal Claimant:").at(2760, 600, 1800, 255).bold();
    number_ = label("Label11", "").at(4620, 600, 900, 255).bold();
    label("Label2", "Is this Renewal for registration in the 28th year or after the 28th year?")
        .at(2760, 960, 6900, 255)
        .bold();
    // The record holds a yes or no and not a button number, so this group is given no field.
    // onLoad and onStore translate between them, true being button 0.
    year28_ = options("reclaimant_year_28", {"In the 28th year", "After the 28th year"});
    year28_->buttons()[0]->setGeometry(twips(2760, 1260, 2600, 285));
    year28_->buttons()[1]->setGeometry(twips(5520, 1260, 2600, 285));
    // Stays open whatever basis is chosen, though only five of the ten put the name into their
    // statement; the last check asks for it with those five alone.
    author_ = textBox("reclaimant_author_name", work.reclaimant_author_name, 40)
                  .listText()
                  .at(4440, 1680, 5295, 285)
                  .help({"Name of Author", "Give the full name of the living/deceased author(s) who created the work.",
                         "Harriet Calloway"});
    label("Label10", "Name of Author", author_).at(2760, 1710, 1600, 255).bold();

    QFrame *frame = this->frame("Frame1", 2640, 2100, 7095, 3660);
    label("Label3", "Is this Claimant the:", nullptr, frame).at(120, 120, 3000, 255).bold();
    std::vector<QString> captions;
    for (const Basis &b : bases)
        captions.push_back(b.caption);
    // Given no field either: the record counts the bases from 1 and keeps the finished statement
    // beside the number, and onStore writes both.
    basis_ = options("reclaimant_claiming", captions, frame);
    // Two columns of five. Button 7 is in the second column, third row, at 3600 across and 450 +
    // 630 * 2 = 1710 down. The number ten must follow the length of bases.
    for (int i = 0; i < 10; ++i)
        basis_->buttons()[i]->setGeometry(twips(i < 5 ? 120 : 3600, 450 + 630 * (i % 5), 3375, 600));

    // The bases are reached row by row, across the two columns.
    QWidget *order[] = {year28_->buttons()[0], year28_->buttons()[1], author_};
    // Each setTabOrder call links just two widgets, so the end of the chain is carried along in
    // previous, first through the year buttons and the name box and then through the bases.
    QWidget *previous = order[0];
    for (QWidget *w : {order[1], order[2]}) {
        setTabOrder(previous, w);
        previous = w;
    }
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 2; ++column) {
            // Row and column are turned back into a button number, because the numbers run down
            // the columns. The Tab key therefore visits 0, 5, 1, 6, 2, 7, 3, 8, 4 and 9.
            QWidget *w = basis_->buttons()[row + 5 * column];
            setTabOrder(previous, w);
            previous = w;
        }

    // The signal passes the button number, which both slots use as the index of their help texts.
    connect(year28_, &OptionGroup::chosen, this, &frmReClaimantInfo2::yearChosen);
    connect(basis_, &OptionGroup::chosen, this, &frmReClaimantInfo2::basisChosen);

    // Sets the three controls that have no binding to the record: the claimant's number, the year
    // and the basis.
    onLoad([this] {
        number_->setText(QString::number(current()));
        year28_->select(work.reclaimant_year_28 ? 0 : 1);
        // Stored numbers 1 to 10 become buttons 0 to 9. With another number, 0 for instance, no
        // basis is shown, and clear() removes a choice that the buttons may still hold.
        if (work.reclaimant_claiming >= 1 && work.reclaimant_claiming <= 10)
            basis_->select(work.reclaimant_claiming - 1);
        else
            basis_->clear();
    });
    onStore([this] {
        // Any state but button 0 stores false, the value that loads as "After the 28th year".
        work.reclaimant_year_28 = year28_->selected() == 0;
        // With no basis chosen, the stored number and statement are left as they were.
        if (int i = basis_->selected(); i >= 0) {
            const Basis &b = bases[i];
            // Back to counting from 1: button 5, Next of Kin, is stored as 6.
            work.reclaimant_claiming = static_cast<std::int16_t>(i + 1);
            // With "A. Author" in the name box, button 1 gives "the widow (widower) of the author
            // A. Author" and button 5 "the next of kin of the deceased author A. Author there
            // being no will." A basis that takes no name stores its text alone, even when the name
            // box is filled.
            work.reclaimant_claiming_as =
                std::string(b.before) + (b.takesName ? author_->value() + b.after : std::string());
        }
        // The author's name box is bound and stores itself; the record follows it.
        work.reclaimant_author_name = author_->value();
    });
    storesRecord();

    check([this] { return basis_->selected() >= 0; }, nullptr, "You must select who this Claimant is.");
    // Reads bases at the chosen index, so it is meaningful only with a basis chosen, which the
    // check before it demands; the two must stay in this order.
    check([this] { return !bases[basis_->selected()].takesName || !author_->text().isEmpty(); }, nullptr,
          "You must enter the Author's Name.");
}

// The button number is the place in bases, so the texts shown belong to the basis that was just
// chosen.
void frmReClaimantInfo2::basisChosen(int index)
{
    const Help &h = bases[index].help;
    showHelp(h);
}

void frmReClaimantInfo2::yearChosen(int index)
{
    const Help &h = year28Help[index];
    showHelp(h);
}

} // namespace tavro
