// The writers against readable lists of the fields they print, and the plan of
// sheets an application needs.

#include <gtest/gtest.h>

#include "core/claimants.h"
#include "core/forms.h"
#include "core/packed_list.h"
#include "output/address.h"
#include "output/fdf.h"
#include "core/lists.h"
#include "output/plan.h"
#include "output/print_buttons.h"
#include "output/writers.h"

namespace tavro::output {

using enum WorkType;

namespace {

// "name = value" lines, one per field, in the order written.
std::string listOf(const Fields &fields)
{
    std::string s;
    // Each field takes one line of the list, so a CR LF inside a value is shown as a backslash and
    // an n. An empty value still gets its line, "name = " with the blank at the end, which keeps a
    // field printed empty apart from a field not printed.
    for (const FieldValue &f : fields)
        s += f.name + " = " + replaceAll(f.value, "\r\n", "\\n") + "\n";
    return s;
}

// The fields whose names start with a prefix, or whose names are listed.
Fields only(const Fields &fields, std::initializer_list<const char *> names)
{
    Fields out;
    // The outer loop runs over the sheet, so the result keeps the order in which the fields were
    // written, whatever the order of the names asked for. A name must match whole; one the sheet
    // lacks is passed over without an error, and the tests below use that to show that a field is
    // left out.
    for (const FieldValue &f : fields)
        for (const char *n : names)
            if (f.name == n)
                out.push_back(f);
    return out;
}

// Stores author n through the author fields of the record. The birth year is 1950 + n, so author 4
// prints "year born" 1954 and a value from the wrong author shows at once.
void addAuthor(WorkRecord &w, int n, const std::string &name, const std::string &nature = "text")
{
    w.author_name = name;
    w.author_nature = nature;
    w.birth_date_year = std::to_string(1950 + n);
    // Author 2 gets the placeholder "Country", which prints as nothing; the empty "citizen 2b"
    // expected on Form TX comes from here.
    w.author_nationality = n == 2 ? "Country" : "U.S.A.";
    w.author_domicile = "";
    w.for_hire = false;
    // store takes the author from the fields filled above, so it has to come after them. Clearing
    // afterwards leaves no author behind in the fields as if it were being edited.
    authorList().store(w, n);
    authorList().clearFields(w);
}

// Builds a Form TX application with authors "Author 1" to "Author count", numbered from 1, and a
// certification address. No claimant and no continuation is set, so a test that needs one adds it
// itself.
WorkRecord txWithAuthors(int count)
{
    WorkRecord w;
    w.work_type = TX;
    w.title = "Harbour Lights";
    w.num_authors = static_cast<std::int16_t>(count);
    for (int n = 1; n <= count; ++n)
        addAuthor(w, n, "Author " + std::to_string(n));
    w.cert_mail_name = "Renée Dawn";
    w.cert_addr_street1 = "1 Main St";
    w.cert_addr_apt = "4";
    w.cert_addr_city = "Austin";
    w.cert_addr_state = "TX";
    w.cert_addr_zip = "78701";
    return w;
}

TEST(FdfText, BytesExactlyAsTheFormatHasThem)
{
    Sheet sheet{"formtx.pdf", {}, {}};
    // One value for each kind of byte the writer must change: é and the curly quote become the
    // single bytes E9 and 92, and the parenthesis and the backslash each get a backslash in front.
    sheet.add("title", "Renée’s (draft\\");
    sheet.add("correspondence", "A\r\nB");
    std::string bytes = fdfBytes(sheet, "/opt/My Programs (x86/temp/~rs1.tmp");
    // The literal is broken after \xE9 because a hex escape takes in every hex digit that follows:
    // the "e" of "Renée" would otherwise be read as part of the number.
    EXPECT_EQ(bytes, "%FDF-1.2\r\n1 0 obj<<\r\n/FDF << /Fields [\r\n"
                     "<< /V (Ren\xE9" "e\x92s \\(draft\\\\)/T (title)>>\r\n"
                     "<< /V (A\r\nB)/T (correspondence)>>\r\n"
                     "\r\n ]/F (/opt/My Programs \\(x86/temp/~rs1.tmp)>>\r\n>>\r\nendobj\r\ntrailer\r\n"
                     "<</Root 1 0 R>>\r\n%%EOF");
    EXPECT_EQ(fdfFileName(Sheet{"formgr_pph_con.pdf", {}, {}}), "formgr_pph_con.fdf");
    // A bare CR in a literal string reads as a line feed: the path's CR is escaped,
    // where a value's line breaks stay as typed.
    EXPECT_NE(fdfBytes(sheet, "/opt/a\rb/temp/~rs1.tmp").find("\r\n ]/F (/opt/a\\rb/temp/~rs1.tmp)>>\r\n"),
              std::string::npos);
}

TEST(Formatters, AddressesPhonesAndPseudonyms)
{
    const auto cityLine = [](const char *city, const char *state, const char *zip) {
        return formatAddress({.city = city, .state = state, .zip = zip}, AddressStyle::CityLine);
    };
    // With a state, the city line has a comma after the city and two blanks before the ZIP code;
    // without one it has a single blank and no comma. A missing ZIP code after a state leaves one
    // blank at the end.
    EXPECT_EQ(cityLine("Austin", "TX", "78701"), "Austin, TX  78701");
    EXPECT_EQ(cityLine("Austin", "", "78701"), "Austin 78701");
    EXPECT_EQ(cityLine("", "TX", ""), "TX");
    EXPECT_EQ(cityLine("Austin", "TX", ""), "Austin, TX ");
    // The " # " is put before the apartment as typed, so "Apt 4" keeps its own word and comes out
    // as "# Apt 4".
    EXPECT_EQ(formatAddress({.street1 = "1 Main", .street2 = "Rear", .apt = "Apt 4"}, AddressStyle::StreetLine),
              "1 Main, Rear # Apt 4");
    // The dash belongs to the first part: no area code means no dash, but an area code without a
    // number keeps it, as "512-".
    EXPECT_EQ(joinWithDash("", "555"), "555");
    EXPECT_EQ(joinWithDash("512", ""), "512-");
    EXPECT_EQ(authorWithPseudonym("", "Q"), "Pseudonym: Q");
    EXPECT_EQ(authorWithPseudonym("", ""), "");
    // The street and city lines of a correspondence address keep their places even when empty, so
    // a name alone is followed by two line breaks.
    EXPECT_EQ(formatAddress({.name = "Ann"}, AddressStyle::Correspondence), "Ann\r\n\r\n");
    // The placeholder is matched exactly: another case or a trailing blank makes it ordinary text,
    // which is printed.
    EXPECT_EQ(blankCountryPlaceholder("Country"), "");
    EXPECT_EQ(blankCountryPlaceholder("country"), "country");
    EXPECT_EQ(blankCountryPlaceholder("Country "), "Country ");
}

// Seven authors on Form TX: three on the form, three on the first CON sheet, the
// seventh on the second.
TEST(Writers, SevenAuthorsOnFormTxAndTwoConSheets)
{
    WorkRecord w = txWithAuthors(7);
    w.title_con = true;
    w.con_title2 = "More titles";
    Plan plan = planSheets(w);
    EXPECT_EQ(plan.sheets[0], "formtx.pdf");
    EXPECT_EQ(plan.sheets[1], "formcon.pdf");
    EXPECT_EQ(plan.sheets[2], "formcon.pdf");
    EXPECT_EQ(plan.sheets[3], "");
    auto kinds = conKinds(w);
    // The kinds go to the CON sheets in turn. The first takes the continued title, 1, and carries
    // authors 4 to 6 as well; the second has no space left to continue and gets 4, the kind of a
    // sheet with authors alone.
    EXPECT_EQ(kinds, (std::array<int, 3>{1, 4, 0}));

    Sheet tx = writeBasicForm(w, TX);
    // The names are the form's own and must stay letter for letter: Form TX has "domicled 2b"
    // where the CON sheet has "domiciled 2a". A respelled name would find no field, and its line
    // would drop out of the list.
    EXPECT_EQ(listOf(only(tx.fields, {"name of author 2a", "name of author 2b", "name of author 2c",
                                      "citizen 2b", "domicled 2b", "nature 2c"})),
              "name of author 2a = Author 1\n"
              "name of author 2b = Author 2\n"
              "citizen 2b = \n"
              "domicled 2b = \n"
              "name of author 2c = Author 3\n"
              "nature 2c = text\n");

    // Slots count from 1 and plan.sheets from 0, so slot 2 is plan.sheets[1], the first CON sheet.
    // The result can be empty, and the ASSERT stops the test before it is dereferenced.
    auto first = sheetForSlot(w, plan, kinds, 2);
    ASSERT_TRUE(first);
    // The whole sheet is compared, not a selection, so an added, missing or moved field fails
    // here.
    EXPECT_EQ(listOf(first->sheet.fields),
              "title = Harbour Lights\n"
              "claimant = \n"
              "space 1 = Yes\nspace 4 = Off\nspace 6 = Off\n"
              "continuaton of = More titles\n"
              "name of author 2a = Author 4\nyear born 2a = 1954\nyear died 2a = \nB yes = Off\nB no = Yes\n"
              "citizen 2a = U.S.A.\ndomiciled 2a = \n2a yes anon = Off\n2a no anon = Yes\n"
              "2a yes psuedo = Off\n2a no psuedo = Yes\nnature b = text\n"
              "name of author e = Author 5\nyear born e = 1955\nyear died e = \nE yes = Off\nE no = Yes\n"
              "citizen 2e = U.S.A.\ndomiciled 2e = \n2e yes anon = Off\n2e no anon = Yes\n"
              "2e yes psuedo = Off\n2e no psuedo = Yes\nnature e = text\n"
              "name of author f = Author 6\nyear born f = 1956\nyear died f = \nF yes = Off\nF no = Yes\n"
              "citizen 2f = U.S.A.\ndomiciled 2f = \n2f yes anon = Off\n2f no anon = Yes\n"
              "2f yes psuedo = Off\n2f no psuedo = Yes\nnature f = text\n"
              "mailing name = Renée Dawn\nstreet = 1 Main St # 4\ncity zip = Austin, TX  78701\n");
    auto second = sheetForSlot(w, plan, kinds, 3);
    ASSERT_TRUE(second);
    // Two of the three names are absent on purpose: a sheet of kind 4 writes no "space 1" box, and
    // with author 7 alone there is nothing for the second author block.
    EXPECT_EQ(listOf(only(second->sheet.fields, {"space 1", "name of author 2a", "name of author e"})),
              "name of author 2a = Author 7\n");
}

TEST(Writers, PrintingLeavesTheRecordAsItWas)
{
    WorkRecord w = txWithAuthors(4);
    // The author fields hold the author being edited, while the stored ones live in the list.
    // Printing goes through authors 1 to 4, and this value shows that none of them is left in the
    // fields.
    w.author_name = "being edited";
    writeBasicForm(w, TX);
    // Kind 4, with three authors already printed, so the sheet starts at author 4.
    writeConSheet(w, 4, 3);
    EXPECT_EQ(w.author_name, "being edited");
}

TEST(Writers, ClaimantLines)
{
    struct Case {
        int count;
        const char *name2, *org2, *name3;
        const char *main, *con;
    };
    // A single claimant is not numbered; two or more are, each on a line of its own after two
    // blanks. An organization stands in for an empty name. The form sets the city off with ", "
    // and the CON header does so with " / " from claimant 2 on, and an empty street keeps its
    // place before either: "Bo, , Reno" and "Bo,  / Reno".
    const Case cases[] = {
        {1, "", "", "", "Ann, 1 Main, Austin, TX 78701", "Ann, 1 Main, Austin, TX 78701 "},
        // A second claimant that was entered but is no longer counted is not printed.
        {1, "Bo", "", "", "Ann, 1 Main, Austin, TX 78701", "Ann, 1 Main, Austin, TX 78701 "},
        {2, "Bo", "", "Cy", "1. Ann, 1 Main, Austin, TX 78701\\n  2. Bo, , Reno, NV ",
         "1. Ann, 1 Main, Austin, TX 78701 \\n  2. Bo,  / Reno, NV "},
        {3, "", "Lantern Books", "Cy", "1. Ann, 1 Main, Austin, TX 78701\\n  2. Lantern Books, , Reno, NV \\n  3. Cy",
         "1. Ann, 1 Main, Austin, TX 78701 \\n  2. Lantern Books,  / Reno, NV \\n  3. Cy"},
    };
    for (const Case &c : cases) {
        WorkRecord w;
        w.work_type = TX;
        w.num_claimants = static_cast<std::int16_t>(c.count);
        w.claimant1_name = "Ann";
        w.claimant1_addr_street1 = "1 Main";
        w.claimant1_addr_city = "Austin";
        w.claimant1_addr_state = "TX";
        w.claimant1_addr_zip = "78701";
        // The placeholder must not be printed; in the CON header, the blank that follows the ZIP
        // code still stands, hence "78701 " at the end of the single claimant's line.
        w.claimant1_addr_country = "Country";
        w.claimant2_name = c.name2;
        w.claimant2_org = c.org2;
        w.claimant2_addr_city = "Reno";
        w.claimant2_addr_state = "NV";
        w.claimant3_name = c.name3;
        EXPECT_EQ(replaceAll(claimantsText(w), "\r\n", "\\n"), c.main) << c.count;
        EXPECT_EQ(replaceAll(conClaimantsText(w), "\r\n", "\\n"), c.con) << c.count;
    }
}

// A CON sheet's header sets a claimant's country apart from a street line that
// would run into it, for each of the three claimants; a country after a city,
// state or ZIP code, which end in a blank or ", ", or after nothing, stays as it was.
TEST(Writers, ConHeaderCountryStandsApartFromTheStreet)
{
    struct Case {
        const char *street1, *street2, *apt, *city, *state, *zip, *country;
        const char *first, *later; // claimant 1's address, and that of claimants 2 and 3
    };
    // The two expected texts differ only where a street meets a city: claimant 1 has ", " and the
    // later ones " / ". That separator comes with the city, so rows without one have none. In the
    // last three rows, a street already ending in a blank gets no second one, and the placeholder
    // or a lone blank as country adds nothing.
    const Case cases[] = {
        {"3 Rue", "", "", "", "", "", "France", "3 Rue France", "3 Rue France"},
        {"3 Rue", "", "2", "", "", "", "France", "3 Rue # 2 France", "3 Rue # 2 France"},
        {"3 Rue", "Rear", "", "", "", "", "France", "3 Rue, Rear France", "3 Rue, Rear France"},
        {"", "Rear", "", "", "", "", "France", ", Rear France", ", Rear France"},
        {"3 Rue", "", "", "Lyon", "", "", "France", "3 Rue, Lyon, France", "3 Rue / Lyon, France"},
        {"3 Rue", "", "", "", "QC", "", "Canada", "3 RueQC Canada", "3 RueQC Canada"},
        {"3 Rue", "", "", "", "", "69001", "France", "3 Rue69001 France", "3 Rue69001 France"},
        {"3 Rue", "", "", "Lyon", "RH", "69001", "France", "3 Rue, Lyon, RH 69001 France",
         "3 Rue / Lyon, RH 69001 France"},
        {"", "", "", "", "", "", "France", "France", "France"},
        {"3 Rue ", "", "", "", "", "", "France", "3 Rue France", "3 Rue France"},
        {"3 Rue", "", "", "", "", "", "Country", "3 Rue", "3 Rue"},
        {"3 Rue", "", "", "", "", "", " ", "3 Rue", "3 Rue"},
    };
    for (const Case &c : cases) {
        WorkRecord w;
        w.work_type = TX;
        w.num_claimants = 3;
        w.claimant1_name = "Ann";
        w.claimant2_name = "Bo";
        w.claimant3_name = "Cy";
        for (int n = 1; n <= 3; ++n) {
            // claimantFields gives pointers to the members of claimant n, so one loop fills all
            // three claimants. In w.*f.street1 the dot binds first: f.street1 is picked, then
            // applied to w.
            const ClaimantFields &f = claimantFields(n);
            w.*f.street1 = c.street1;
            w.*f.street2 = c.street2;
            w.*f.apt = c.apt;
            w.*f.city = c.city;
            w.*f.state = c.state;
            w.*f.zip = c.zip;
            w.*f.country = c.country;
        }
        EXPECT_EQ(replaceAll(conClaimantsText(w), "\r\n", "\\n"),
                  std::string("1. Ann, ") + c.first + "\\n  2. Bo, " + c.later + "\\n  3. Cy, " + c.later)
            << c.first;
    }
}

TEST(Writers, ConSheetWithNothingContinuedKeepsHeaderAuthorsAndAddress)
{
    WorkRecord w = txWithAuthors(4);
    w.claimant1_name = "Ann";
    // Kind 0 continues nothing, so no "space 1" box is written, yet author 4 still follows the
    // three on the form. Claimant 1 keeps the ", " after the name without an address, unlike the
    // bare "3. Cy" above.
    Sheet s = writeConSheet(w, 0, 3);
    EXPECT_EQ(listOf(only(s.fields, {"title", "claimant", "space 1", "name of author 2a", "mailing name"})),
              "title = Harbour Lights\nclaimant = Ann, \nname of author 2a = Author 4\nmailing name = Renée Dawn\n");
}

TEST(Writers, BasicFormSpacesThatDependOnAnswers)
{
    WorkRecord w = txWithAuthors(1);
    w.ser_issue_date = "Spring 2001"; // no volume or number
    // The name is filled in for both answers, so its absence under 3 shows that the answer
    // decides: 3 ticks "cert owner" and prints no name, 4 ticks "agent" and prints the name in
    // "authorized".
    w.cert = 3;
    w.cert_name = "Withdrawn Agent";
    w.year_completed = 0;
    Sheet tx = writeBasicForm(w, TX);
    // A year of 0 is printed as "0", not left blank. "month 3b" is written empty, whereas
    // "authorized" and "a pr" are not written at all.
    EXPECT_EQ(listOf(only(tx.fields, {"issue", "authorized", "creation 3a", "month 3b", "a pr", "cert owner"})),
              "issue = Spring 2001\ncreation 3a = 0\nmonth 3b = \ncert owner = Yes\n");
    w.cert = 4;
    w.corr_area_code = "512";
    w.corr_phone_number = "555";
    // The issue is still in the record, but Form PA has no such field, so it is missing from the
    // list.
    Sheet pa = writeBasicForm(w, PA);
    EXPECT_EQ(listOf(only(pa.fields, {"authorized", "area code 1", "phone 1", "agent", "issue"})),
              "area code 1 = 512\nphone 1 = 555\nauthorized = Withdrawn Agent\nagent = Yes\n");
    EXPECT_EQ(listOf(only(writeBasicForm(w, TX).fields, {"phone 1"})), "phone 1 = 512-555\n");
}

// Space 7 of the basic forms, from a record whose parts all differ: each part in
// its own box, in the sheet's order; Forms PA and VA give the area codes boxes of
// their own, the others join them to the numbers.
TEST(Writers, BasicFormsContactBoxes)
{
    WorkRecord w;
    w.corr_name = "Ann Lee";
    w.corr_addr_street1 = "1 Main St";
    w.corr_apt = "4";
    w.corr_city = "Austin";
    w.corr_state = "TX";
    w.corr_zip = "78701";
    w.corr_area_code = "512";
    w.corr_phone_number = "555-0100";
    w.corr_fax_area_code = "513";
    w.corr_fax = "555-0199";
    w.corr_email = "ann@example.com";
    w.deposit_name = "Lee Books";
    w.deposit_acct_number = "DA1";
    // In this box one blank stands before the ZIP code, where the plain city line has two.
    const std::string account = "da name = Lee Books\naccount = DA1\n"
                                "correspondence = Ann Lee\\n1 Main St # 4\\nAustin, TX 78701\n";
    const std::string joined =
        account + "phone 1 = 512-555-0100\nphone 2 = 513-555-0199\nemail = ann@example.com\n";
    const std::string split = account + "area code 1 = 512\nphone 1 = 555-0100\narea code 2 = 513\n"
                                        "phone 2 = 555-0199\nemail = ann@example.com\n";
    // The pairs hold references, not copies, so joined and split must outlive the loop.
    const std::pair<WorkType, const std::string &> cases[] = {
        {TX, joined}, {SR, joined}, {SE, joined}, {PA, split}, {VA, split}};
    for (const auto &[form, expected] : cases)
        EXPECT_EQ(listOf(only(writeBasicForm(w, form).fields,
                              {"da name", "account", "correspondence", "area code 1", "phone 1",
                               "area code 2", "phone 2", "email"})),
                  expected)
            << basicFormFile(form);
}

TEST(Writers, GrCpRowsAcrossSheets)
{
    WorkRecord w;
    w.work_type = GRCP;
    w.grcp_type = 3;
    w.number_of_periodicals = 20;
    for (int n = 1; n <= 20; ++n) {
        w.grcp_contribution_title = "Piece " + std::to_string(n);
        // Contribution 20 has no month, and no day or year is set for any, so its date prints as
        // "0/0/0" and not as an empty box.
        w.grcp_publication_date_mo = n == 20 ? 0 : 5;
        contributionList().store(w, n);
    }
    Plan plan = planSheets(w);
    EXPECT_EQ(plan.sheets[1], "formgrcp.pdf");
    // The second argument is the number of contributions already printed. A sheet has 19 rows, so
    // the twentieth goes to the next one, where the box "no 1" holds the running number 20.
    Sheet first = writeGrCpForm(w, 0);
    EXPECT_EQ(listOf(only(first.fields, {"ck_va", "no 1", "title of contribution", "no 19", "no 20"})),
              "ck_va = Yes\nno 1 = 1\ntitle of contribution = Piece 1\nno 19 = 19\n");
    auto second = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(listOf(only(second->sheet.fields, {"no 1", "title of contribution", "date of pub", "no 2"})),
              "no 1 = 20\ntitle of contribution = Piece 20\ndate of pub = 0/0/0\n");
}

TEST(Plan, SheetsForEachForm)
{
    struct Case {
        const char *what;
        void (*fill)(WorkRecord &);
        std::vector<std::string> sheets;
    };
    // What follows a file name tells where its sheet starts. After "|" stands the number of rows
    // already printed: 35 photos at 17 a sheet give 0, 17 and 34. On formgatc.pdf it is a space
    // instead, 1 authors, 2 owners, 3 limitation, 4 titles, with "*" before a second space sharing
    // the sheet. On formmwc.pdf "|1" stands for the deposit text and "*" for the owners already
    // printed: of 4 owners the form takes one and each sheet two, so "*1" and "*3".
    const Case cases[] = {
        {"TX, two authors", [](WorkRecord &w) { w.work_type = TX; w.num_authors = 2; }, {"formtx.pdf"}},
        {"TX, 4 authors, 20 contributions",
         [](WorkRecord &w) { w.work_type = TX; w.num_authors = 4; w.grcp_attached = true; w.number_of_periodicals = 20; },
         {"formtx.pdf", "formcon.pdf", "formgrcp.pdf|0", "formgrcp.pdf|19"}},
        {"VA, 3 authors", [](WorkRecord &w) { w.work_type = VA; w.num_authors = 3; }, {"formva.pdf", "formcon.pdf"}},
        {"VA, 35 group photos",
         [](WorkRecord &w) { w.work_type = VA; w.num_authors = 1; w.va_group_photo = true; w.number_of_photographs = 35; },
         {"formva.pdf", "formgr_pph_con.pdf|0", "formgr_pph_con.pdf|17", "formgr_pph_con.pdf|34"}},
        {"GR/PPh/CON, 18 photos", [](WorkRecord &w) { w.work_type = GRPPHCON; w.number_of_photographs = 18; },
         {"formgr_pph_con.pdf", "formgr_pph_con.pdf|17"}},
        {"RE, 4 claimants, Addendum",
         [](WorkRecord &w) { w.work_type = RE; w.num_renewal_claimants = 4; w.num_group_renewals = 2; w.re_orig_reg = 1; },
         {"formre.pdf", "formrec.pdf", "formrea.pdf"}},
        {"RE/CON, 6 and 12", [](WorkRecord &w) { w.work_type = RECON; w.num_renewal_claimants = 6; w.num_group_renewals = 12; },
         {"formrec.pdf"}},
        {"GATT, authors and owner addresses only",
         [](WorkRecord &w) { w.work_type = GATT; w.g_number_of_authors = 3; w.gattcon_owner_addresses = "Rome"; },
         {"formgatt.pdf", "formgatc.pdf|1*2"}},
        {"GATT, authors, limitation, titles",
         [](WorkRecord &w) { w.work_type = GATT; w.g_number_of_authors = 3; w.gattcon_limitation = "x"; w.gattgrp_number_of_titles = 11; },
         {"formgatt.pdf", "formgatc.pdf|1*3", "formgatc.pdf|4"}},
        {"GATT/CON, owner means without the owners space",
         [](WorkRecord &w) { w.work_type = GATTCON; w.gattcon_owner_means = "deed"; },
         {"formgatc.pdf"}},
        {"GATT/CON, owner means with the owners space",
         [](WorkRecord &w) { w.work_type = GATTCON; w.gattcon_type_owners = true; w.gattcon_owner_means = "deed"; },
         {"formgatc.pdf|2"}},
        {"GATT/CON, every space chosen, the owners empty",
         [](WorkRecord &w) {
             w.work_type = GATTCON;
             // The owners are chosen but nothing is entered for them, so they take no room and the
             // limitation moves up beside the authors: "1*3", then the titles on "4".
             w.gattcon_type_authors = w.gattcon_type_owners = w.gattcon_type_limitation = w.gattcon_type_titles = true;
             w.g_number_of_authors = 2; w.gattcon_limitation = "x"; w.gattgrp_number_of_titles = 3;
         },
         {"formgatc.pdf|1*3", "formgatc.pdf|4"}},
        {"GATT/CON, authors and titles chosen, only the titles there",
         [](WorkRecord &w) {
             w.work_type = GATTCON; w.gattcon_type_authors = w.gattcon_type_titles = true;
             // A space is printed only when it is both chosen and filled: the limitation has text
             // but is not chosen, and the authors are chosen but have no count.
             w.gattgrp_number_of_titles = 3; w.gattcon_limitation = "x";
         },
         {"formgatc.pdf|4"}},
        {"MW, deposit text and 4 owners",
         [](WorkRecord &w) { w.work_type = MW; w.mwcon_deposit = "chip"; w.num_mw_owners = 4; },
         {"formmw.pdf", "formmwc.pdf|1*1", "formmwc.pdf*3"}},
        {"MW/CON, 3 owners", [](WorkRecord &w) { w.work_type = MWCON; w.num_mw_owners = 3; },
         {"formmwc.pdf*0", "formmwc.pdf*2"}},
        {"CON, 7 authors", [](WorkRecord &w) { w.work_type = CON; w.num_authors = 7; },
         {"formcon.pdf", "formcon.pdf", "formcon.pdf"}},
        {"SE/Group, 15 issues", [](WorkRecord &w) { w.work_type = SEG; w.seg_num = 15; }, {"formseg.pdf", "formseg.pdf"}},
        {"GR/CP, 19", [](WorkRecord &w) { w.work_type = GRCP; w.number_of_periodicals = 19; }, {"formgrcp.pdf"}},
    };
    for (const Case &c : cases) {
        WorkRecord w;
        c.fill(w);
        Plan plan = planSheets(w);
        std::vector<std::string> got;
        // Unused slots are empty strings. Skipping them lets a case list just its sheets, in
        // order.
        for (const std::string &s : plan.sheets)
            if (!s.empty())
                got.push_back(s);
        EXPECT_EQ(got, c.sheets) << c.what;
        EXPECT_TRUE(plan.unplaced.empty()) << c.what;
    }
}

TEST(Plan, SheetsBeyondTheTenButtonsAreNamed)
{
    WorkRecord w = txWithAuthors(40);
    Plan plan = planSheets(w);
    EXPECT_EQ(plan.sheets[9], "formcon.pdf");
    // Three authors go on the form and the other 37 need 13 CON sheets at three each. Nine buttons
    // are left after the form, so four sheets find no place.
    EXPECT_EQ(plan.unplaced, (std::vector<std::string>(4, "formcon.pdf")));
    // Button 10 starts after author 27.
    auto last = sheetForSlot(w, plan, conKinds(w), 10);
    // Buttons 2 to 9 hold eight CON sheets, so 3 + 8 * 3 = 27 authors come before this one.
    ASSERT_TRUE(last);
    EXPECT_EQ(listOf(only(last->sheet.fields, {"name of author 2a"})), "name of author 2a = Author 28\n");
}

TEST(Plan, ConKinds)
{
    WorkRecord w = txWithAuthors(5);
    // Three kinds fit. With title, claimant and derivative work all continued, the authors' kind 4
    // is crowded out; once the title is dropped, the others move up and 4 takes the last place.
    w.title_con = w.claimant_con = w.derivative_con = true;
    EXPECT_EQ(conKinds(w), (std::array<int, 3>{1, 2, 3}));
    w.title_con = false;
    EXPECT_EQ(conKinds(w), (std::array<int, 3>{2, 3, 4}));
    WorkRecord con;
    con.work_type = CON;
    // A CON application has no basic form to take the first three authors, so a single author is
    // enough for kind 4.
    con.num_authors = 1;
    EXPECT_EQ(conKinds(con), (std::array<int, 3>{4, 0, 0}));
}

} // namespace
} // namespace tavro::output
