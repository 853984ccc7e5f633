// The basic forms, their Form CON continuation sheets and the Form GR/CP sheets
// that list contributions to periodicals.

#include <algorithm>

#include "core/box_prompts.h"
#include "core/forms.h"
#include "core/lists.h"
#include "core/packed_list.h"
#include "core/va_natures.h"
#include "address.h"
#include "fdf.h"
#include "writers.h"

namespace tavro::output {

using enum WorkType;

namespace {

// Text of nothing but blanks counts as not given, so an employer typed as a few blanks leaves the
// author's name alone.
bool given(const std::string &text) { return !trimmed(text).empty(); }

// A claimant given only as an organisation is named by it.
std::string_view shownName(const Address &claimant)
{
    // The test is for empty, not blank: a name holding one blank still wins over the organisation.
    // The result views the claimant's own text and copies nothing.
    return claimant.name.empty() ? claimant.org : claimant.name;
}

// Claimant lines, each claimant's address in its own style: line 2 only for a
// second claimant that is counted and named, line 3 only after line 2 and for a
// third that is counted and named; "1. " only when a line 2 follows.
std::string claimantLines(const WorkRecord &w, const AddressStyle (&styles)[3])
{
    // Each Address only views the strings in `w`, so the record must stay unchanged while these
    // are in use.
    const Address c[3] = {claimantAddress(w, 1), claimantAddress(w, 2), claimantAddress(w, 3)};
    const bool line2 = !shownName(c[1]).empty() && w.num_claimants > 1;
    const bool shown[3] = {true, line2, line2 && !shownName(c[2]).empty() && w.num_claimants > 2};
    std::string s;
    // With neither name nor organisation the first line is the bare address. Otherwise two
    // claimants give "1. Ann, 1 Main, Austin, TX 78701", then a line break and "  2. Bob, " with
    // the second address.
    if (shownName(c[0]).empty())
        s = formatAddress(c[0], styles[0]);
    else
        s = (line2 ? "1. " : "") + std::string(shownName(c[0])) + ", " + formatAddress(c[0], styles[0]);
    for (int k = 2; k <= 3; ++k) {
        if (!shown[k - 1])
            continue;
        s += kCrLf + "  " + std::to_string(k) + ". " + std::string(shownName(c[k - 1]));
        const std::string a = formatAddress(c[k - 1], styles[k - 1]);
        if (!a.empty())
            s += ", " + a;
    }
    return s;
}

// An author's name as the forms print it: the employer for hire first, the
// pseudonym only when the author is pseudonymous.
std::string authorNameText(const std::string &name, const std::string &employer, bool pseudo,
                           const std::string &pseudonym)
{
    std::string s = name;
    // The employer goes in before the pseudonym, so the pseudonym is joined to the whole phrase:
    // "Acme" and "Ann" first become "Acme employer for hire of Ann". The text alone decides here;
    // the for-hire answer only sets the boxes.
    if (given(employer))
        s = employer + " employer for hire of " + s;
    if (pseudo)
        s = authorWithPseudonym(s, pseudonym);
    return s;
}

// The boxes of one author block, under the blank's own names, slips included: the
// eleven every block has, the nature of authorship, and the collective-work box of
// Form SE.
struct AuthorBlock {
    // The tables below fill these by position, with each "yes" box just before its "no" box, so a
    // new member must go into every table at the same place. Only `nature` and `collective` may be
    // null, and a writer must not add a null name to a sheet.
    const char *name, *born, *died, *forHire, *notForHire, *citizen, *domicile, *anon, *notAnon,
        *pseudo, *notPseudo, *nature, *collective;
};

// A main form's three blocks; Form VA's second, with names of its own and, as on
// its first, ticked natures in place of a nature box; a CON sheet's three.
const AuthorBlock kFormBlocks[3] = {
    {"name of author 2a", "year born 2a", "year died 2a", "2a yes", "2a no", "citizen 2a",
     "domiciled 2a", "2a yes anon", "2a no anon", "2a yes psuedo", "2a no psuedo", "nature 2A",
     "2a collective work"},
    {"name of author 2b", "year born 2b", "year died 2b", "2b yes", "2b no", "citizen 2b",
     "domiciled 2b", "2b yes anon", "no anon2b", "2by psuedo", "no psuedono", "nature 2B",
     "2b collective work"},
    {"name of author 2c", "year born 2c", "year died 2c", "2c yes", "2c no", "citizen 2c",
     "domiciled 2c", "anon2", "anon2 no", "psuedo2", "psuedo2 no", "nature 2c", "2c collective work"},
};
// The two nulls are never read: on Form VA writeBasicForm ticks one box per nature and skips the
// branch that uses `nature` and `collective`.
const AuthorBlock kVaSecondBlock = {
    "name of author 2c", "year born 2c", "year died 2c", "2c yes", "2c no", "citizen 2b",
    "domicled 2b", "anon2", "anon2 no", "psuedo2", "psuedo2 no", nullptr, nullptr};
// These blocks have no collective-work box, since conNature puts that answer into the nature text
// instead.
const AuthorBlock kConBlocks[3] = {
    {"name of author 2a", "year born 2a", "year died 2a", "B yes", "B no", "citizen 2a",
     "domiciled 2a", "2a yes anon", "2a no anon", "2a yes psuedo", "2a no psuedo", "nature b", nullptr},
    {"name of author e", "year born e", "year died e", "E yes", "E no", "citizen 2e", "domiciled 2e",
     "2e yes anon", "2e no anon", "2e yes psuedo", "2e no psuedo", "nature e", nullptr},
    {"name of author f", "year born f", "year died f", "F yes", "F no", "citizen 2f", "domiciled 2f",
     "2f yes anon", "2f no anon", "2f yes psuedo", "2f no psuedo", "nature f", nullptr},
};

// One author's answers, as an author block prints them.
struct AuthorAnswers {
    // These are references into the record, not copies. Loading another author into the same
    // record changes what they show, so a set of answers must be used up before the next load.
    const std::string &name, &employer, &born, &died, &citizen, &domicile, &pseudonym;
    bool forHire, anonymous, pseudo;
};

// The author last loaded from the list.
AuthorAnswers currentAuthor(const WorkRecord &w)
{
    // The order must match the members of AuthorAnswers. Seven strings and then three flags are
    // matched by position alone, so two swapped strings would still compile and print in each
    // other's boxes.
    return {w.author_name,        w.author_employer, w.birth_date_year, w.dead_date_year,
            w.author_nationality, w.author_domicile, w.pseudo_name,     w.for_hire,
            w.anonymous,          w.pseudo};
}

// The first author of a Form VA group of photographs, from fields of its own.
AuthorAnswers groupPhotographer(const WorkRecord &w)
{
    return {w.author1_name,        w.author1_employer, w.birth_date1_year, w.dead_date1_year,
            w.author_nationality1, w.author_domicile1, w.pseudo1_name,     w.for_hire1,
            w.anonymous1,          w.pseudo1};
}

// The eleven boxes every author block has.
void addAuthorBlock(Sheet &sheet, const AuthorBlock &b, const AuthorAnswers &a)
{
    sheet.add(b.name, authorNameText(a.name, a.employer, a.pseudo, a.pseudonym));
    sheet.add(b.born, a.born);
    sheet.add(b.died, a.died);
    // Each yes/no answer sets two boxes to opposite values, so just one of the pair is ticked,
    // also for an author whose questions were left at false.
    sheet.box(b.forHire, a.forHire);
    sheet.box(b.notForHire, !a.forHire);
    sheet.add(b.citizen, blankCountryPlaceholder(a.citizen));
    sheet.add(b.domicile, blankCountryPlaceholder(a.domicile));
    sheet.box(b.anon, a.anonymous);
    sheet.box(b.notAnon, !a.anonymous);
    sheet.box(b.pseudo, a.pseudo);
    sheet.box(b.notPseudo, !a.pseudo);
}

// The nature of authorship of the author last loaded, as a CON sheet prints it:
// Form VA's ticked natures in words, a collective serial's marked as such.
std::string conNature(const WorkRecord &w)
{
    // The choice goes by the record's own type, because the CON sheet is one blank shared by all
    // the forms and has a single text box for the nature.
    if (w.work_type == VA) {
        std::string s;
        for (const VaNature &n : kVaNatures)
            if (w.*n.ticked)
                s += (s.empty() ? "" : ", ") + std::string(n.text);
        return s;
    }
    if (w.work_type == SE && w.se_collective_work)
        return "COLLECTIVE WORK.  " + w.author_nature;
    return w.author_nature;
}

} // namespace

std::string claimantsText(const WorkRecord &work)
{
    using enum AddressStyle;
    // The second style differs by one blank after the state: "1 Main" + ", Austin," + " TX " + "
    // 78701" has two blanks before the ZIP code, where the first and third claimants get one.
    return claimantLines(work, {Claimant, SecondClaimant, Claimant});
}

std::string conClaimantsText(const WorkRecord &work)
{
    using enum AddressStyle;
    return claimantLines(work, {ConClaimant, LaterConClaimant, LaterConClaimant});
}

void addMailingAddress(Sheet &sheet, const WorkRecord &w, const MailingBoxes &boxes)
{
    const Address mailing = mailingAddress(w);
    sheet.add(boxes.name, w.cert_mail_name);
    sheet.add(boxes.street, formatAddress(mailing, AddressStyle::StreetLine));
    // With a city this gives "Austin" + ", TX " + " 78701", two blanks before the ZIP code.
    // Without one the state is the first text printed and loses its comma and its blank after,
    // giving "TX 78701".
    sheet.add(boxes.city, formatAddress(mailing, AddressStyle::CityLine));
}

void addContact(Sheet &sheet, const WorkRecord &w, std::span<const ContactBox> boxes)
{
    const std::string faxArea = w.corr_fax_area_code.value_or("");
    // An empty city, state or ZIP code adds no entry to the sheet at all, while the other text
    // parts are added even when empty.
    const auto ifTyped = [&sheet](const char *name, const std::string &value) {
        if (!value.empty())
            sheet.add(name, value);
    };
    using enum ContactPart;
    for (const ContactBox &b : boxes) {
        switch (b.part) {
        case Name: sheet.add(b.name, w.corr_name); break;
        // `b.style` matters only for this part; the other parts ignore it.
        case AddressLine: sheet.add(b.name, formatAddress(correspondentAddress(w), b.style)); break;
        case Street1: sheet.add(b.name, w.corr_addr_street1); break;
        case City: ifTyped(b.name, w.corr_city); break;
        case State: ifTyped(b.name, w.corr_state); break;
        case Zip: ifTyped(b.name, w.corr_zip); break;
        case Phone: sheet.add(b.name, joinWithDash(w.corr_area_code, w.corr_phone_number)); break;
        case Fax: sheet.add(b.name, joinWithDash(faxArea, w.corr_fax)); break;
        case PhoneArea: sheet.add(b.name, w.corr_area_code); break;
        case PhoneNumber: sheet.add(b.name, w.corr_phone_number); break;
        case FaxArea: sheet.add(b.name, faxArea); break;
        case FaxNumber: sheet.add(b.name, w.corr_fax); break;
        case Email: sheet.add(b.name, w.corr_email); break;
        case DepositName: sheet.add(b.name, w.deposit_name); break;
        case DepositAccount: sheet.add(b.name, w.deposit_acct_number); break;
        case Unticked: sheet.box(b.name, false); break;
        }
    }
}

const char *basicFormFile(WorkType form)
{
    // A null result means the type has no basic form here. Callers must test for it, as
    // writeBasicForm does before making a string of it.
    switch (form) {
    case TX: return "formtx.pdf";
    case PA: return "formpa.pdf";
    case SR: return "formsr.pdf";
    case VA: return "formva.pdf";
    case SE: return "formse.pdf";
    default: return nullptr;
    }
}

// The record is taken by value because loading an author overwrites its current-author fields; the
// caller's record keeps its own. `form` picks the blank and its boxes and is separate from the
// record's work type.
Sheet writeBasicForm(WorkRecord w, WorkType form)
{
    const char *pdfName = basicFormFile(form);
    Sheet sheet{pdfName ? pdfName : "", {}, {}};
    const bool tx = form == TX, pa = form == PA, sr = form == SR, va = form == VA, se = form == SE;

    // Space 1.
    sheet.add("title", w.title);
    sheet.add("previous", w.prev_title);
    if (va)
        sheet.add("Collective title", w.collective_title);
    // The box "nature of work" takes the collective title on Form TX but the nature of the work on
    // Forms PA and VA. The two conditions exclude each other, so the box is filled once at most.
    if (tx)
        sheet.add("nature of work", w.collective_title);
    if (pa || va)
        sheet.add("nature of work", w.work_nature);
    if (tx || va || se) {
        sheet.add("volume", w.ser_volume);
        sheet.add("number", w.ser_number);
    }
    if (tx || va) {
        sheet.add("issue", w.ser_issue_date); // as entered, with or without a volume
        sheet.add("pages", w.ser_on_pages);
    }
    if (se) {
        sheet.add("dates", w.se_copies_date);
        sheet.add("Frequency", w.se_freq_pub);
    }

    // Space 2: the author blocks.
    const int lastBlock = std::min<int>(w.num_authors, va ? 2 : 3);
    // Form VA has room for two authors and the others for three. Of five authors Form TX prints
    // three, and the other two go to a CON sheet called with `authorsPrinted` 3.
    for (int k = 1; k <= lastBlock; ++k) {
        // This must come first in the loop: the names, natures and flags read below are those of
        // the author last loaded.
        authorList().load(w, k);
        AuthorBlock b = va && k == 2 ? kVaSecondBlock : kFormBlocks[k - 1];
        // `b` is a copy, so this change of box name for Forms TX and SR does not reach the shared
        // table, which Forms PA and SE use as it stands.
        if (k == 2 && (tx || sr))
            b.domicile = "domicled 2b";
        // Only the name block comes from the group's own fields; the natures are still read from
        // the author just loaded.
        const bool photographer = va && k == 1 && w.va_group_photo;
        addAuthorBlock(sheet, b, photographer ? groupPhotographer(w) : currentAuthor(w));
        if (va) {
            // A group of photographs ticks Photograph for its first author.
            for (const VaNature &n : kVaNatures)
                sheet.box(std::string(n.box) + (k == 2 ? " b" : ""),
                          w.*n.ticked || (photographer && n.ticked == &WorkRecord::va_author_nature_photo));
        } else {
            sheet.add(b.nature, w.author_nature);
            if (se && w.se_collective_work)
                sheet.add(b.collective, "Yes");
        }
    }

    // Space 3.
    sheet.add("creation 3a", number(w.year_completed));
    // Value 2 prints two dates joined by " - " and value 3 a range typed as one text. Anything
    // else uses the month, day and year boxes, so a sheet never carries both a range and a single
    // date.
    if (va && (w.gva_published_on == 2 || w.gva_published_on == 3)) {
        sheet.add("pubrange", w.gva_published_on == 2 ? w.gva_date_range1 + " - " + w.gva_date_range2
                                                      : w.gva_date_range_all);
    } else {
        sheet.add("month 3b", numberOrEmpty(w.published_month));
        sheet.add("day 3b", numberOrEmpty(w.published_day));
        sheet.add("year 3b", numberOrEmpty(w.published_year));
    }
    sheet.add("nation 3b", blankCountryPlaceholder(w.published_nation));

    // Space 4.
    sheet.add("claimant", claimantsText(w));
    sheet.add("transfer", w.claimant_transfer);

    // Space 5.
    sheet.box("yes pr", w.prev_registration);
    sheet.box("no pr", !w.prev_registration);
    // Answers left over from an earlier "yes" are not printed once the answer is "no".
    if (w.prev_registration) {
        sheet.box("a pr", w.prev_registration_sought == 1);
        sheet.box("b pr", w.prev_registration_sought == 2);
        sheet.box("c pr", w.prev_registration_sought == 3);
        sheet.add("prevreg", w.prev_reg_number);
        sheet.add("yrreg", w.prev_reg_year > 0 ? number(w.prev_reg_year) : std::string());
    }

    // Space 6.
    sheet.add("preexisting", w.derivative_work);
    sheet.add("added", w.material_added);

    // Space 7: Forms PA and VA give the area codes boxes of their own.
    using enum ContactPart;
    static const ContactBox joinedContact[] = {
        {DepositName, "da name"}, {DepositAccount, "account"},
        {AddressLine, "correspondence", AddressStyle::Correspondence},
        {Phone, "phone 1"}, {Fax, "phone 2"}, {Email, "email"},
    };
    static const ContactBox splitContact[] = {
        {DepositName, "da name"}, {DepositAccount, "account"},
        {AddressLine, "correspondence", AddressStyle::Correspondence},
        {PhoneArea, "area code 1"}, {PhoneNumber, "phone 1"},
        {FaxArea, "area code 2"}, {FaxNumber, "phone 2"}, {Email, "email"},
    };
    // The arrays hold six and eight boxes and so differ in type; naming the span on one side lets
    // the other convert to it. The span only points at them, which is why they are static.
    addContact(sheet, w, pa || va ? std::span<const ContactBox>(splitContact) : joinedContact);

    // Space 8: the agent's principal only while the agent option is chosen.
    if (w.cert == 4)
        sheet.add("authorized", blankPrincipalPrompt(w.cert_name, prompt::kClaimantPrincipal));
    sheet.box("cert. author", w.cert == 1);
    sheet.box("cert. other", w.cert == 2);
    sheet.box(pa ? "owner" : "cert owner", w.cert == 3);
    sheet.box(pa ? "agent" : "cert agent", w.cert == 4);
    sheet.add("printed name", w.app_name);
    sheet.add("date", w.app_date);

    // Space 9.
    addMailingAddress(sheet, w);
    return sheet;
}

Sheet writeGrCpForm(WorkRecord w, int offset)
{
    Sheet sheet{"formgrcp.pdf", {}, {}};
    // A sheet has 19 rows and `offset` counts the contributions on earlier sheets: 45
    // contributions at offsets 0, 19 and 38 give 19, 19 and 7 rows. A list of up to 19 ignores the
    // offset here, so it must be called with 0.
    const int rows = w.number_of_periodicals <= 19 ? w.number_of_periodicals
                                                    : std::min(19, w.number_of_periodicals - offset);
    // The form the contributions go with: 1 Form TX, 2 Form PA, 3 Form VA.
    const int accompanied = w.work_type == GRCP ? w.grcp_type
                            : w.work_type == TX ? 1
                            : w.work_type == PA ? 2
                            : w.work_type == VA ? 3
                                                : 0;
    // The range is tested first because the choice of name below would take any other number for
    // Form VA.
    if (accompanied >= 1 && accompanied <= 3)
        sheet.add(accompanied == 1 ? "ck_tx" : accompanied == 2 ? "ck_pa" : "ck_va", "Yes");
    if (w.work_type == GRCP) {
        sheet.add("author_name", w.grcp_author_name);
        sheet.add("claimant_name", w.grcp_claimant_name);
    } else {
        // With no authors there is nothing to load, and the author box is left out.
        if (w.num_authors > 0) {
            authorList().load(w, 1);
            sheet.add("author_name", w.author_name);
        }
        sheet.add("claimant_name", w.claimant1_name);
    }
    for (int i = 1; i <= rows; ++i) {
        contributionList().load(w, offset + i);
        // The first row's boxes have no number in their names, except "no 1". At offset 19, row 2
        // loads contribution 21, prints 21 in "no 2" and its title in "title of contribution2".
        const std::string s = i == 1 ? "" : std::to_string(i);
        sheet.add("no " + std::to_string(i), number(offset + i));
        sheet.add("title of contribution" + s, w.grcp_contribution_title);
        sheet.add("title of periodical" + s, w.grcp_periodical_title);
        sheet.add("volume" + s, w.grcp_volume);
        sheet.add("number" + s, w.grcp_number);
        sheet.add("issue date" + s, w.grcp_issue_date);
        sheet.add("pages" + s, w.grcp_pages);
        sheet.add("date of pub" + s, formatDate(w.grcp_publication_date_mo, w.grcp_publication_date_day,
                                                w.grcp_publication_date_year));
        sheet.add("nation of pub" + s, blankCountryPlaceholder(w.grcp_country));
    }
    return sheet;
}

Sheet writeConSheet(WorkRecord w, int kind, int authorsPrinted)
{
    Sheet sheet{"formcon.pdf", {}, {}};
    // Kinds 1 to 3 continue a space; 0 and 4 give a sheet with only the header, authors and
    // mailing address. Any other kind returns a sheet with no entries.
    if (kind < 0 || kind > 4)
        return sheet;

    // Header.
    if (w.work_type == CON) {
        sheet.add("title", w.con_title);
        sheet.add("claimant", w.con_claimants);
    } else {
        sheet.add("title", w.title);
        sheet.add("claimant", w.work_type == CA ? w.ca_claimant_names : conClaimantsText(w));
    }

    // The continued space.
    if (kind >= 1 && kind <= 3) {
        sheet.box("space 1", kind == 1);
        sheet.box("space 4", kind == 2);
        sheet.box("space 6", kind == 3);
        sheet.add("continuaton of", kind == 1 ? w.con_title2 : kind == 2 ? w.con_claimants2 : w.con_derivative);
    }

    // Further authors.
    const int count = std::min(3, w.num_authors - authorsPrinted);
    for (int p = 1; p <= count; ++p) {
        authorList().load(w, authorsPrinted + p);
        addAuthorBlock(sheet, kConBlocks[p - 1], currentAuthor(w));
        sheet.add(kConBlocks[p - 1].nature, conNature(w));
    }

    addMailingAddress(sheet, w);
    return sheet;
}

} // namespace tavro::output
