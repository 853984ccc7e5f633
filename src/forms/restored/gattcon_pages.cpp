/*
 * Collects the continuation sheet of Form GATT: its title, the choice of spaces to continue, and
 * the continued owners and limitation. The spaces page writes the flags in the work record from
 * which the route functions then pick each Next, Back and strip box. The owners and limitation
 * pages share one class and also serve as side trips of the other two restored-work forms; there
 * the work type overrides the route and both directions return to the page the trip belongs to.
 */
#include "gattcon_pages.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

// ---- Title ----

GattConTitlePage::GattConTitlePage(Wizard &wizard) : WizardPage(wizard, Page::frmGattCon)
{
    // Edits the same record field as the title page of Form GATT, so a title entered on one
    // appears on the other; only the length argument differs, 550 here and 219 there.
    auto title = textBox("title", work.title, 550)
                     .at(2760, 1200, 6855, 285)
                     .help({"Title",
                            "Use this space to identify the title of the work (Form GATT) OR first title of a group "
                            "of works (Form GATT/Grp) of the basic application this continuation sheet will be "
                            "submitted with.",
                            "La Vie; Das Boot"});
    label("lblTitle", "Title from Form GATT or first Title from Form GATT/GRP", title).at(2760, 900, 6855, 255).bold();
}

Page GattConTitlePage::backTarget()
{
    // The entry page is kept apart from Form GATT's own, and only these two pages are accepted as
    // a way back; otherwise Back opens the opening screen.
    return gatt::entryBack(work.gattcon_entry_page, {Page::frmChooseForm, Page::frmQuestionCon});
}

// ---- Spaces ----

namespace {

// The four arrays from here on are parallel: index 0 is owners, 1 limitation, 2 authors, 3 titles,
// the order of gatt::Space. A change to one needs the same change in the others.
const char *const spaceNames[] = {"gattcon_type(0)", "gattcon_type(1)", "gattcon_type(2)", "gattcon_type(3)"};
const QString spaceCaptions[] = {"Owner(s) of U.S. Copyright", "Limitation of Copyright", "Author(s)",
                                 "Form GATT/GRP Titles"};
bool WorkRecord::*const spaceFlags[] = {&WorkRecord::gattcon_type_owners, &WorkRecord::gattcon_type_limitation,
                                        &WorkRecord::gattcon_type_authors, &WorkRecord::gattcon_type_titles};
bool WorkRecord::*const spaceReminders[] = {&WorkRecord::remind_gattcon_owners,
                                            &WorkRecord::remind_gattcon_limitation, &WorkRecord::remind_gatt_authors,
                                            &WorkRecord::remind_gatt_titles};

} // namespace

GattConSpacesPage::GattConSpacesPage(Wizard &wizard) : WizardPage(wizard, Page::frmGattCon2)
{
    label("Label1", "What Space are you Continuing?").at(2760, 720, 6000, 255).bold();
    for (int i = 0; i < 4; ++i)
        spaces_.push_back(checkBox(spaceNames[i], work.*spaceFlags[i], spaceCaptions[i]).at(3000, 1200 + 600 * i, 4500, 285));
    // Keeps the choices as they stood on opening, before the user can alter them; recordForPrint()
    // needs them to tell a new choice from an old one.
    onLoad([this] {
        for (int i = 0; i < 4; ++i)
            opened_[i] = work.*spaceFlags[i];
    });
    // With no space ticked, nextFromSpaces() would find no stop and lead straight to the print
    // page.
    check([this] { return std::any_of(spaces_.begin(), spaces_.end(), [](CheckBox *b) { return b->isChecked(); }); },
          nullptr, "You must choose at least one Space to continue.");
}

void GattConSpacesPage::loaded()
{
    populate_instruct_examples("Select the information from the GATT or GATT/GRP form you are continuing.  Select "
                               "all that apply.",
                               "Space you are continuing",
                               "1. Owners of U.S. Copyright\r\n2. Limitation of U.S. Copyright\r\n3. Owners of U.S. "
                               "Copyright, Authors\r\n4. Owners of U.S. Copyright, Authors, Form GATT/GRP Titles");
}

// Each reminder is assigned, not just switched on, so stale ones go too. If owners was ticked on
// opening and authors is ticked now, the owners reminder becomes false and the authors reminder
// true. Unticking a space also makes its reminder false.
void GattConSpacesPage::recordForPrint()
{
    // A space chosen on this visit has pages the shortcut skips; any other
    // reminder of these spaces is cleared.
    for (int i = 0; i < 4; ++i)
        work.*spaceReminders[i] = spaces_[i]->isChecked() && !opened_[i];
}

// ---- Continued owners and limitation ----

namespace {

const QString limitationInstruction =
    "If the work(s) listed in the application are owned in part by an additional party OR the work(s) is derived "
    "from another, provide a description of copyright limitations.";
const QString limitationLines[] = {
    "1. Owner has rights to the text in a book but NOT the illustrations; state 'text'.",
    "2. Work is derived from or based on an earlier work; Work is a screenplay based on a novel; state "
    "'screenplay'.",
    "3. Work is a revised edition of a textbook with additional text & illustrations; state 'revisions, additional "
    "text & illustrations'."};

// The field help separates the lines with a blank line, the page's instruction panel with a single
// break; both draw on the same three lines so the wording cannot drift apart.
QString limitationExample(const QString &breakText)
{
    return limitationLines[0] + breakText + limitationLines[1] + breakText + limitationLines[2];
}

// An owner's address as one text, every part in place even when empty.
std::string ownerAddress(const Profile &p)
{
    // The separators are fixed, so empty parts leave gaps: street "9 Mill Lane", city "York", zip
    // "YO1 7HH" and country "England" alone give "9 Mill Lane , apt , York, , YO1 7HH,  England".
    return p.prof_street1 + " " + p.prof_street2 + ", apt " + p.prof_apt + ", " + p.prof_city + ", " + p.prof_state +
           ", " + p.prof_zip + ",  " + p.prof_country;
}

// The continued owners' names and addresses collect; the limitation takes nothing.
const ProfileCopy ownersFromProfile[] = {
    {"gattcon_owner_names", fullName, "; "},
    {"gattcon_owner_addresses", ownerAddress, "; "},
};

// A free function that takes the page, because it runs while the arguments for the base class are
// being built, when page() and space() cannot be called yet.
WizardPage::Options continuedOptions(Page page)
{
    return page == Page::frmGattCon3 ? WizardPage::loadingProfiles(ownersFromProfile) : WizardPage::Options();
}

} // namespace

GattContinuedPage::GattContinuedPage(Wizard &wizard, Page page)
    : WizardPage(wizard, page, continuedOptions(page))
{
    auto scrolled = [](QPlainTextEdit *box) { box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); };
    // The limitation page has a single field and returns early, so names_ and addresses_ stay null
    // there; code outside the constructor must not use them without checking which page this is.
    if (page == Page::frmGattCon4) {
        auto text = textArea("gattcon_limitation", work.gattcon_limitation, 3280)
                        .at(2760, 840, 6855, 4455)
                        .help({"Continuation of Limitation of Copyright", limitationInstruction,
                               limitationExample("\r\n\r\n")});
        scrolled(text);
        label("Label2", "Please enter the Continuation of Limitation of Copyright:", text).at(2760, 600, 6855, 255).bold();
        return;
    }
    names_ = textArea("gattcon_owner_names", work.gattcon_owner_names, 1000)
                 .at(2760, 840, 6855, 975)
                 .help({"Name(s)",
                        "1. Use this space to continue listing the name(s) and addresses of the current owner(s).  "
                        "For series published under a single title, the owner must be the same for all episodes, "
                        "installments or issues.\r\n2. If the named author(s) is not the current owner(s) of the U.S. "
                        "Copyright, describe how the copyright was transferred.",
                        "1. Halvorsen Editions, Music Division\r\n2. Clara Voss, The Westbrook Museum and the Renner "
                        "Foundation by assignment of all U.S. rights from the Alder Foundation"});
    label("Label2", "Name(s) of Owner(s) of U.S. Copyright Continuation:", names_).at(2760, 600, 6855, 255).bold();
    addresses_ = textArea("gattcon_owner_addresses", work.gattcon_owner_addresses, 1000)
                     .at(2760, 2400, 6855, 1215)
                     .help({"Adress", "Provide address information for all owners listed.",
                            "Editions Lumière\r\n12 rue des Lilas\r\n75011 Paris, France\r\n\r\nNordlicht "
                            "Verlag GmbH\r\nHafenstrasse 4\r\n20457 Hamburg, Germany\r\n\r\nAlder Press Ltd\r\n"
                            "9 Mill Lane\r\nYork YO1 7HH, England"});
    label("Label3", "Address(es) of Owner(s) of U.S. Copyright Continuation:", addresses_)
        .at(2760, 2160, 6855, 255)
        .bold();
    // Not listed in ownersFromProfile, so loading a profile fills the names and addresses but
    // leaves the means to the user.
    auto means = textArea("gattcon_owner_means", work.gattcon_owner_means, 1280)
                     .at(2760, 4680, 6855, 735)
                     .help({"Means of transfer",
                            "If the named author(s) is not the current owner(s) of the U.S. Copyright, describe how "
                            "the copyright was obtained.",
                            "1. Assignment of all U.S. rights\r\n2. Contract\r\n3. Will"});
    label("Label4", "If Owner is not the Author, enter the Means by which Copyright Ownership was transferred:", means)
        .at(2760, 3960, 6855, 615)
        .bold();
    // The casts give the three boxes one pointer type, which a braced list in a range-for
    // requires.
    for (QPlainTextEdit *box : {static_cast<QPlainTextEdit *>(names_), static_cast<QPlainTextEdit *>(addresses_),
                                static_cast<QPlainTextEdit *>(means)})
        scrolled(box);
}

// Everything but frmGattCon3 counts as the limitation, so a third page given to this class would
// need its own case here.
gatt::Space GattContinuedPage::space() const
{
    return page() == Page::frmGattCon3 ? gatt::Space::Owners : gatt::Space::Limitation;
}

void GattContinuedPage::loaded()
{
    if (space() == gatt::Space::Limitation)
        populate_instruct_examples(limitationInstruction, "Limitation of Copyright", limitationExample("\r\n"));
}

Strip GattContinuedPage::strip() const
{
    // A side trip keeps the ten-box strip of the form it interrupts. On Form GATT/CON the box
    // depends on the choices: the limitation is box 4 when owners is chosen too, and box 3 when it
    // is not.
    if (gatt::isSideTrip(work.work_type))
        return gatt::formStrip("B", space() == gatt::Space::Owners ? 4 : 5);
    return gatt::conStrip(work, "B", gatt::spaceBox(work, space()));
}

Page GattContinuedPage::nextTarget()
{
    // Next and Back give the same page on a side trip, so the two branches must be kept alike.
    if (gatt::isSideTrip(work.work_type))
        return space() == gatt::Space::Owners ? Page::frmGatt2 : Page::frmGatt3;
    return gatt::nextAfter(work, space());
}

Page GattContinuedPage::backTarget()
{
    if (gatt::isSideTrip(work.work_type))
        return space() == gatt::Space::Owners ? Page::frmGatt2 : Page::frmGatt3;
    // No came-back flag is set from here: the only stop that can precede these two spaces is
    // owners, which is not a list page.
    return gatt::backBefore(work, space());
}

} // namespace tavro
