/*
 * Asks for the owners of a mask work: first how many, then two pages for each, one for name and
 * address and one for nationality and derivation of the rights. The count page starts the list
 * cursor before it hands over, and the owner pages step by that cursor, sharing the current
 * owner's fields in the work record. The second page depends on the first: it looks in the record
 * for the organization stored there when it words its error message. The work type decides which
 * pages come before the count and after the last owner.
 */
#include "owner_pages.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

namespace {

const Help countHelp{
    "Number of Owners",
    "List the number of owners for this registration. Individual fields will be provided for the "
    "total number of owners listed.",
    "5"};

const Help organizationHelp{
    "Owner Organization",
    "The owner of a mask work is:\r\n\r\n"
    "1. the person who created the mask work;\r\n"
    "2. the legal representative of that person, if that person is dead or legally incapacitated;\r\n"
    "3. the employer for whom the person created the mask work within the scope of his or her "
    "employment; or\r\n"
    "4. the party to whom all the rights of the person or employer have been transferred.",
    "Joan Fairweather\r\nPeter Holm\r\nKestrel Microsystems, Inc.\r\nBlue Ridge Silicon Corp."};
const Help nameHelp{"Owner Name",
                    "Give the name of the current owner of the mask work: a person or an organization.",
                    "Kestrel Microsystems, Inc."};
const Help streetHelp{"Street Address", "List the street address of the owner.", "1400 Harbor Road"};
const Help street2Help{"Address Line 2", "Give further address information as appropriate.",
                       "Building 7, Mail Stop 12"};
const Help aptHelp{"Apt/Ste", "Enter apartment or suite information if applicable.", "4B"};
const Help cityHelp{"City", "Give the city of the owner's address.", "San Jose\r\nAustin\r\nPortland"};
const Help stateHelp{"State", "Give the state of the owner's address.", "California\r\nTexas\r\nOregon"};
const Help zipHelp{"Postal Code", "Give the 5 digit zip code of the owner's address.", "95134\r\n78701\r\n97201"};

const Help citizenHelp{"Citizen Of", "Give the name of the country of which the owner is a citizen.",
                       "United States\r\nJapan\r\nGermany\r\nCanada"};
const Help domicileHelp{"Domiciled In", "Give the name of the country in which the owner resides.",
                        "United States\r\nFrance"};
// Shown in two places: when the creator question is answered with No, and when the derivation is
// missing although an organization was given.
const QString notTheCreator =
    "If this owner is not the creator of the mask work, state how the ownership rights were "
    "obtained by choosing one of the descriptions under 'Derivation of Ownership' below.";
// Indexed by the number of the derivation button, so the order must stay that of the three
// captions in frmMwOwnerInfo2: 0 employer, 1 acquired by transfer, 2 legal representative.
const Help derivationHelp[] = {
    {"Owner is Employer",
     "A mask work prepared by an employee within the scope of his or her employment is a work made "
     "for hire: the employer, not the employee, holds the rights in it.",
     "A chip designer on the staff of an electronics firm lays out a new memory controller; the "
     "firm is the owner."},
    {"Owner has acquired",
     "The owner has acquired the rights directly or indirectly from the creator, the employer or "
     "the legal representative.",
     "By contract\r\nBy will\r\nBy a written assignment of all rights"},
    {"Owner is an agent",
     "The owner acts for a rights holder who has died, who is legally incapable, or who has asked "
     "to be represented.",
     "The lawyer of an estate\r\nA trustee\r\nThe executor of a will"},
};

const CountryMessages ownerCountries{
    "You may only enter either Owner's Nationality OR Owner's Domicile.",
    "Please enter either Owner's Nationality OR Owner's Domicile.",
    "Please choose Owner's Nationality OR Domicile."};

using P = Profile;
// Pairs a box's name with what fills it, either fullName or a field of the profile. The names are
// those given to textBox below, so a box renamed there must be renamed here too.
const ProfileCopy ownerFromProfile[] = {
    {"mw_owner_name", fullName},
    {"mw_ownerorg", &P::prof_org},
};

// The owner's address has no country. The apartment's texts follow its text, not
// its focus, so its box declares no help.
using W = WorkRecord;
// Entries go by position. The two empty ones keep the places of the country box and the
// instruction text, which the renewal claimants' address fills in.
const AddressDesign ownerAddress{
    {"mw_owner_addr_street1", &W::mw_owner_addr_street1, 40, streetHelp},
    {"mw_owner_addr_street2", &W::mw_owner_addr_street2, 40, street2Help},
    {"mw_owner_addr_apt", &W::mw_owner_addr_apt, 5, {}},
    {"mw_owner_addr_city", &W::mw_owner_addr_city, 25, cityHelp},
    {"mw_owner_addr_state", &W::mw_owner_addr_state, 28, stateHelp},
    {"mw_owner_addr_zip", &W::mw_owner_addr_zip, 10, zipHelp},
    {},
    {},
    true};
const ProfileCopy citizenshipFromProfile[] = {{"mw_owner_nationality", &P::prof_country}};

} // namespace

// ---- The count ----

frmMwOwnerNum::frmMwOwnerNum(Wizard &wizard) : CountedPage(wizard, Page::frmMwOwnerNum, Options())
{
    // Bound to num_mw_owners, the same count that the owner cursor steps up to.
    TextBox *count =
        countBox("txtNumOwners", work.num_mw_owners, "Owner", &WorkRecord::remind_mw_owners, false);
    setHelp(count, countHelp);
    lines({{"Please Enter Number of Owners", {count}}}, twips(2640, 1200, 7095, 800));
}

Page frmMwOwnerNum::backTarget()
{
    // The count page follows a different page in each form, so Back has to ask the work type.
    return work.work_type == WorkType::MWCON ? Page::frmMwCon3 : Page::frmTitleMw;
}

Page frmMwOwnerNum::nextTarget()
{
    // Must run before the first owner page opens, or the pages would go on from wherever the
    // cursor was last left.
    startList(maskwork::ownerCursor());
    return Page::frmMwOwnerInfo;
}

// Does the base page's recording first, then starts the list as nextTarget does, so that the owner
// list begins at its first owner on this way out as well.
void frmMwOwnerNum::recordForPrint()
{
    CountedPage::recordForPrint();
    startList(maskwork::ownerCursor());
}

// ---- Stepping ----

OwnerPage::OwnerPage(Wizard &wizard, Page page, Options options)
    : ListStepPage(wizard, page, std::move(options), maskwork::ownerCursor(),
                   {Page::frmMwOwnerInfo, Page::frmMwOwnerInfo2})
{
    label("Label9", "Owner:").at(2880, 600, 1000, 255).bold(9.75);
    QLabel *number = label("lblownernum", QString()).bold(9.75);
    number->setGeometry(twips(3960, 600, 1200, 255));
    // The same page serves one owner after another, so the number is written at each load and not
    // once here.
    onLoad([this, number] { number->setText(QString::number(current())); });
}

// After the last owner Form MW/CON is finished and goes to print, while Form MW goes on to further
// pages.
Page OwnerPage::afterList() { return work.work_type == WorkType::MWCON ? Page::frmPrint : Page::frmMwOwner1; }

// ---- Name and address ----

frmMwOwnerInfo::frmMwOwnerInfo(Wizard &wizard)
    : OwnerPage(wizard, Page::frmMwOwnerInfo, loadingProfiles(ownerFromProfile))
{
    auto org = textBox("mw_ownerorg", work.mw_ownerorg, 40).listText().help(organizationHelp);
    auto name = textBox("mw_owner_name", work.mw_owner_name, 25).listText().help(nameHelp);
    AddressBoxes a = addressBoxes(ownerAddress);
    connect(a.apt, &QLineEdit::textChanged, this, [this] { showHelp(aptHelp); });
    storesRecord();

    // Organization and name come first; the address lines are appended to them so that lines()
    // lays out a single block.
    std::vector<Line> all{{"Owner Organization", {org}}, {"Owner Name", {name}}};
    for (Line &line : addressLines(a, AddressLayout::OnePerLine))
        all.push_back(std::move(line));
    lines(all, twips(2640, 1080, 7095, 4500));

    const std::vector<TextBox *> boxes = {org, name, a.street1, a.street2, a.apt, a.city, a.state, a.zip};
    // One filled box of the eight is enough: a city alone passes. The list is captured by value
    // because the check runs after the constructor has returned and its locals are gone. No box is
    // named for the failure, as no single one is to blame.
    check([boxes] { return std::any_of(boxes.begin(), boxes.end(), [](TextBox *b) { return !isBlank(b); }); },
          nullptr, "You must enter Owner Information.");
}

Page frmMwOwnerInfo::backTarget()
{
    // Leaving the list by Back keeps the came-back flag: the page returns to owner 1.
    work.mw_owner_back = true;
    // The flag is set before the base class works out the target. Back from every owner passes
    // here, not just from the first.
    return OwnerPage::backTarget();
}

// ---- Citizenship and derivation ----

frmMwOwnerInfo2::frmMwOwnerInfo2(Wizard &wizard)
    : OwnerPage(wizard, Page::frmMwOwnerInfo2, loadingProfiles(citizenshipFromProfile))
{
    citizen_ = textBox("mw_owner_nationality", work.mw_owner_nationality, 32).listText().help(citizenHelp);
    domicile_ = textBox("mw_owner_domicile", work.mw_owner_domicile, 32).listText().help(domicileHelp);
    // Button 0 is Yes and 1 is No; the rules below test these numbers, and a negative number means
    // no answer.
    creator_ = options("mw_creator", work.mw_creator, {"Yes", "No"});
    derivation_ = options(
        "mw_derivation", work.mw_derivation,
        {"The owner is the employer of a person who created such mask work within the scope of his/her "
         "employment.",
         "The owner has acquired the rights by transfer from the creator, employer or representative.",
         "The owner is the legal representative of the deceased or legally incapacitated creator."})
        // A creator derives nothing; with no derivation chosen the owner keeps the one
        // it was loaded with.
        .keptWhile([this] { return creator_->selected() != 0; })
        .unansweredKeeps();

    lines({{"Is this Owner the Creator?", {creator_->buttons()[0], creator_->buttons()[1]}}},
          twips(2640, 1020, 7095, 400));
    QFrame *countries = group("Frame1", {{"Citizen Of", {citizen_}, "OR"}, {"Domiciled In", {domicile_}}});
    countries->setGeometry(twips(2640, 1500, 7095, 1740));
    // The heading stands inside the border, above the lines.
    label("Label10", "Owner's Nationality or Domicile  (Give name of country)", nullptr, countries)
        .at(120, 30, 6000, 255)
        .small();
    // The top margin leaves room for the heading, which is placed by hand and is not part of the
    // layout.
    countries->layout()->setContentsMargins(10, 20, 10, 4);
    QLabel *derivationLabel = label("Label3", "Derivation of Ownership").at(2640, 3360, 4000, 255).bold();
    // Holds the heading with the three buttons, so that all four are greyed together.
    std::vector<QWidget *> derivation = {derivationLabel};
    for (int i = 0; i < 3; ++i) {
        // Buttons stand 660 twips apart, with their tops at 3660, 4320 and 4980.
        derivation_->buttons()[i]->setGeometry(twips(2880, 3660 + 660 * i, 6855, 600));
        derivation.push_back(derivation_->buttons()[i]);
    }

    // Off only when Yes is chosen; an unanswered question leaves the derivation open. Turning it
    // off also empties the choice, so an owner marked as creator does not go on showing a
    // derivation.
    enableWhile([this] { return creator_->selected() != 0; }, derivation).on(creator_).emptying({derivation_});
    connect(creator_, &OptionGroup::chosen, this, [this](int index) {
        if (index != 0)
            showHelp({QString(), notTheCreator, QString()});
    });
    connect(derivation_, &OptionGroup::chosen, this, [this](int index) {
        // The range test keeps an index without a button, such as -1, from reading outside
        // derivationHelp.
        if (index >= 0 && index < 3)
            showHelp(derivationHelp[index]);
    });

    // Nationality and domicile are shown as a pair, since the form takes one or the other;
    // checkCountries below tests the same pair.
    onLoad([this] { showCountries(citizen_, domicile_, work.mw_owner_nationality, work.mw_owner_domicile); });
    storesRecord();

    check([this] { return checkCountries(citizen_, domicile_, ownerCountries); });
    // Fails only when No is chosen and no derivation is. An empty CheckFailure lets the page go
    // on, so Yes, or No with any derivation, returns at once.
    check([this] {
        if (creator_->selected() != 1 || derivation_->selected() >= 0)
            return CheckFailure{};
        // The organization belongs to the previous page, so it is read from the record. Trimming
        // makes a value of spaces count as none, which gives the short message; with a name
        // stored, the help text and the longer message below appear.
        if (QString::fromStdString(work.mw_ownerorg).trimmed().isEmpty())
            return CheckFailure{"You must select one of the Derivations of Ownership.", nullptr};
        showHelp({QString(), notTheCreator, QString()});
        return CheckFailure{"Since you entered an Owner Organization on the previous screen, you must select one "
                            "of the Derivations of Ownership.",
                            nullptr};
    });
}

} // namespace tavro
