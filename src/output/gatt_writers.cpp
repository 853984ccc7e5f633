// The restored-work forms: Form GATT, Form GATT/GRP for a group of works, and the
// GATT/CON sheets that continue their authors, owners, limitation and titles.

#include <algorithm>

#include "core/box_prompts.h"
#include "core/lists.h"
#include "address.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

namespace {

// The room the main forms have: two authors, ten titles of a group.
constexpr int kAuthorsOnForm = 2;
// Also the number of titles a continuation sheet skips when it follows a main form, so the two
// must change together.
constexpr int kTitlesOnForm = 10;

// The certification of both main forms: only the chosen box, and the principal
// only for the agent.
void addGattCertification(Sheet &sheet, const WorkRecord &w)
{
    // The values 1, 2 and 3 pick author, owner and agent; with any other value no certification
    // field is added.
    if (w.gatt_cert == 1)
        sheet.add("cert. author", "Yes");
    if (w.gatt_cert == 2)
        sheet.add("cert owner", "Yes");
    if (w.gatt_cert == 3) {
        sheet.add("cert agent", "Yes");
        sheet.add("authorized", blankPrincipalPrompt(w.cert_name, prompt::kRestoredPrincipal));
    }
}

// The two author blocks of a main form.
void addGattAuthors(Sheet &sheet, WorkRecord &w, int count)
{
    // Holds one suffix for each block the form has; author 1 fills the boxes ending in "2a",
    // author 2 those ending in "2b".
    static const char *const blocks[kAuthorsOnForm] = {"2a", "2b"};
    // With five authors only the first two are written here, and authorsText can give the other
    // three. A count of 0 leaves both blocks out.
    for (int a = 1; a <= std::min(count, kAuthorsOnForm); ++a) {
        // Loading puts this author's values into the record's gatt_author fields and
        // gatt_dead_date_year, over those of the author before. They must be read before the next
        // load, and the record cannot be const.
        gattAuthorList().load(w, a);
        const std::string b = blocks[a - 1];
        sheet.add("name of author " + b, w.gatt_author_name);
        sheet.add("citizen " + b, blankCountryPlaceholder(w.gatt_author_nationality));
        sheet.add("domiciled " + b, blankCountryPlaceholder(w.gatt_author_domicile));
        sheet.add("year died " + b, w.gatt_dead_date_year);
    }
}

void addCertificateAddress(Sheet &sheet, const WorkRecord &w)
{
    sheet.add("printed name", w.app_name);
    sheet.add("date", w.app_date);
    addMailingAddress(sheet, w);
}

// One line per author after those already printed.
std::string authorsText(WorkRecord &w, int printed)
{
    std::string s;
    // With five authors and two printed, i runs from 1 to 3 and loads authors 3, 4 and 5. When no
    // author is left over the loop does not run and the text is empty.
    for (int i = 1; i <= w.g_number_of_authors - printed; ++i) {
        gattAuthorList().load(w, printed + i);
        const std::string citizen = blankCountryPlaceholder(w.gatt_author_nationality);
        const std::string domicile = blankCountryPlaceholder(w.gatt_author_domicile);
        s += "Name: " + w.gatt_author_name;
        // An empty detail is dropped together with its label, so a line may hold the name alone.
        // The country fields are tested after the placeholder is blanked, so an untouched
        // "Country" drops out too.
        if (!citizen.empty())
            s += ", Citizenship: " + citizen;
        if (!domicile.empty())
            s += ", Domicile: " + domicile;
        if (!w.gatt_dead_date_year.empty())
            s += ", Date of Death: " + w.gatt_dead_date_year;
        s += kCrLf;
    }
    return s;
}

std::string ownersText(const WorkRecord &w)
{
    return "Names: " + w.gattcon_owner_names + kCrLf + kCrLf +
           "Addresses: " + w.gattcon_owner_addresses + kCrLf + kCrLf +
           "Means: " + w.gattcon_owner_means;
}

// The titles after those already printed, on one line, numbered from 1 on this
// sheet; `printed` advances past them.
std::string titlesText(WorkRecord &w, int &printed)
{
    std::string s;
    // Fixed before the loop, because `printed` grows inside it and a bound worked out anew on each
    // turn would end the loop early.
    const int count = w.gattgrp_number_of_titles - printed;
    for (int i = 1; i <= count; ++i) {
        // Since `printed` moves on with each title, the next one is always at printed + 1. With 13
        // titles and 10 printed, this loads 11, 12 and 13, labels them Title 1 to Title 3 and
        // leaves `printed` at 13, so a second call returns an empty text.
        gattTitleList().load(w, printed + 1);
        ++printed;
        s += "Title " + number(i) + ": " + w.gattgrptitle_title + ", Translation: " +
             w.gattgrptitle_translation + "     ";
    }
    return s;
}

} // namespace

// Takes the record by value: loading the authors overwrites fields of this copy and not the
// caller's record.
Sheet writeGattForm(WorkRecord w)
{
    Sheet sheet{"formgatt.pdf", {}, {}};
    sheet.add("title", w.title);
    sheet.add("translation", w.g_translation);
    sheet.box("Text", w.g_desc_literary);
    sheet.box("Music", w.g_desc_musical);
    sheet.box("Dramatic", w.g_desc_dramatic);
    sheet.box("Pantomine", w.g_desc_pantomime);
    sheet.box("2d", w.g_desc_graphic);
    sheet.box("Audiovisual", w.g_desc_movie);
    sheet.box("Architecture", w.g_desc_architectural);
    // The year goes in only with the sound recording box, so a year left over from an earlier
    // choice is not printed.
    if (w.g_desc_sound)
        sheet.add("g_desc_sound_year", number(w.g_desc_sound_year));
    sheet.box("Sound", w.g_desc_sound);

    addGattAuthors(sheet, w, w.g_number_of_authors);
    // An unpublished work gets neither year nor nation, even if the record still holds them.
    if (w.published) {
        sheet.add("year 3b", number(w.published_year));
        sheet.add("nation 3b", blankCountryPlaceholder(w.published_nation));
    }
    sheet.add("claimant", w.g_owner_names);
    sheet.add("address", w.g_owner_addresses);
    sheet.add("transfer", w.g_owner_means);
    sheet.add("limitation", w.g_limitation);
    if (w.prev_registration)
        sheet.add("previous reg",
                  "Previous #: " + w.prev_reg_number + "   Previous Yr: " + number(w.prev_reg_year));

    // The sheet's two "same as" boxes, between the account and the correspondent,
    // stay unticked.
    using enum ContactPart;
    static const ContactBox contact[] = {
        {DepositName, "da name"}, {DepositAccount, "account"},
        {Unticked, "same as 4a"}, {Unticked, "sames as 9"},
        {AddressLine, "correspondence", AddressStyle::Correspondence},
        {Phone, "phone #"}, {Email, "email"}, {Fax, "phone # fax"},
    };
    addContact(sheet, w, contact);
    addGattCertification(sheet, w);
    addCertificateAddress(sheet, w);
    return sheet;
}

Sheet writeGattGrpForm(WorkRecord w)
{
    Sheet sheet{"formgatg.pdf", {}, {}};
    // The explicit int makes std::min compare both arguments as int. With 13 titles the form takes
    // 1 to 10; titles 11 to 13 are left for a continuation sheet.
    for (int n = 1; n <= std::min<int>(w.gattgrp_number_of_titles, kTitlesOnForm); ++n) {
        gattTitleList().load(w, n);
        sheet.add("title " + number(n), w.gattgrptitle_title);
        sheet.add("translation " + number(n), w.gattgrptitle_translation);
    }

    // Description: only the boxes that are ticked.
    const std::pair<const char *, bool> kinds[] = {
        {"Text", w.gattgrp_literary},     {"Music", w.gattgrp_musical},         {"Dramatic", w.gattgrp_dramatic},
        {"Pantomine", w.gattgrp_pantomime}, {"2d", w.gattgrp_pictorial},        {"Audiovisual", w.gattgrp_motion},
        {"Architecture", w.gattgrp_architectural}, {"Sound", w.gattgrp_sound},
    };
    // Adds a field only for a ticked kind, so the others do not appear in the sheet's field list
    // at all.
    for (const auto &[name, ticked] : kinds)
        if (ticked)
            sheet.add(name, "Yes");
    if (w.gattgrp_sound)
        sheet.add("soundyr", number(w.gattgrp_sound_year));

    addGattAuthors(sheet, w, w.g_number_of_authors);
    if (w.published) {
        sheet.add("year 3b", number(w.published_year));
        sheet.add("nation 3b", blankCountryPlaceholder(w.published_nation));
    }
    sheet.add("owners name", w.g_owner_names);
    sheet.add("owners address", w.g_owner_addresses);
    sheet.add("transfer statement", w.g_owner_means);
    sheet.add("limitation", w.g_limitation);
    if (w.prev_registration)
        sheet.add("previous reg", "Title: " + w.gatt_prev_reg_title + " / Number: " + w.prev_reg_number +
                                      " / Year: " + number(w.prev_reg_year));

    using enum ContactPart;
    static const ContactBox contact[] = {
        {DepositName, "da name"}, {DepositAccount, "account"},
        {AddressLine, "correspondence", AddressStyle::Correspondence},
        {Phone, "phone #"}, {Fax, "phone # fax"}, {Email, "email"},
    };
    addContact(sheet, w, contact);
    addGattCertification(sheet, w);
    addCertificateAddress(sheet, w);
    return sheet;
}

// `kind` tells what the sheet follows: 0 means nothing has been printed before it, 2 heads it with
// the first title of the group, and any other value heads it with the work's own title. `front`
// and `back` choose the part each page carries: 1 authors, 2 owners, 3 limitation, 4 titles.
Sheet writeGattConSheet(WorkRecord w, int kind, int front, int back)
{
    Sheet sheet{"formgatc.pdf", {}, {}};
    if (kind == 2) {
        // The heading must be taken now, because titlesText later loads other titles into the same
        // fields.
        gattTitleList().load(w, 1);
        sheet.add("title", w.gattgrptitle_title);
    } else {
        sheet.add("title", w.title);
    }
    // A sheet after a main form continues after what that form has room for.
    const int authorsPrinted = kind == 0 ? 0 : kAuthorsOnForm;
    // Not const, unlike the author count: titlesText advances it, and the value carries over from
    // the front page to the back page. If both pages ask for titles, the front one takes all that
    // are left.
    int titlesPrinted = kind == 0 ? 0 : kTitlesOnForm;

    // Each page carries one part: the front page's names, then the back page's.
    struct Names {
        const char *box, *text;
    };
    // The first text is a suffix for the tick box names, so part 2 ticks "space 4" in front and
    // "space 4 page 2" on the back. The second is the full name of the page's text box.
    const Names pages[2] = {{"", "continuation"}, {" page 2", "continuation page 2"}};
    const int parts[2] = {front, back};
    for (int p = 0; p < 2; ++p) {
        const std::string page = pages[p].box;
        switch (parts[p]) {
        case 1: // authors continue on a front page only
            if (p == 0) {
                sheet.add("space 2", "Yes");
                sheet.add(pages[p].text, authorsText(w, authorsPrinted));
            }
            break;
        case 2:
            sheet.add("space 4" + page, "Yes");
            sheet.add(pages[p].text, ownersText(w));
            break;
        case 3:
            sheet.add("space 5" + page, "Yes");
            sheet.add(pages[p].text, w.gattcon_limitation);
            break;
        case 4:
            sheet.add("space" + page, "Yes");
            // Here the box names do not follow the page suffix, so each page's name is written
            // out.
            sheet.add(p == 0 ? "SPACE#" : "space other", "1");
            sheet.add(pages[p].text, titlesText(w, titlesPrinted));
            break;
        // Any other part number leaves the page blank.
        default: break;
        }
    }
    return sheet;
}

} // namespace tavro::output
