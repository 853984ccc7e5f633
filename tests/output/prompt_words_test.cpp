// The words some boxes start with, "Country" and the agent boxes' prompts, on the
// sheets: empty in the field filled from such a box, also as a part of a composed
// line; as typed in every other field, and on another form's agent line.

#include <gtest/gtest.h>

#include "core/forms.h"
#include "core/lists.h"
#include "output/writers.h"

namespace tavro::output {

using enum WorkType;

namespace {

// Runs two tables of cases through printedIn, which fills a fresh record, prints one sheet and
// picks out one field. The first table puts the prompt words where they are real answers and
// expects them unchanged; the second leaves them in the boxes they belong to and expects nothing
// in their place. Small helpers fill one person or owner each, and where a form keeps people in a
// list they set the count, store record 1 and clear the editing fields. The three constants are
// the agent prompts, one wording for the basic forms and Form CA, one for Form RE and one for Form
// GATT.
const char *const kClaimantPrompt = "Name of Author or Other Copyright Claimant";
const char *const kRenewalPrompt = "Name of Renewal Claimant";
const char *const kRestoredPrompt = "Name of Author or Owner of U.S. copyright";

// Name, citizenship and domicile are separate arguments so a case can put the same word in any of
// them. Calling it again replaces author 1 and does not add a second one.
void author(WorkRecord &w, const std::string &name, const std::string &citizen,
            const std::string &domicile)
{
    w.num_authors = 1;
    w.author_name = name;
    w.author_nationality = citizen;
    w.author_domicile = domicile;
    authorList().store(w, 1);
    authorList().clearFields(w);
}

void gattAuthor(WorkRecord &w, const std::string &name, const std::string &citizen,
                const std::string &domicile)
{
    w.g_number_of_authors = 1;
    w.gatt_author_name = name;
    w.gatt_author_nationality = citizen;
    w.gatt_author_domicile = domicile;
    gattAuthorList().store(w, 1);
    gattAuthorList().clearFields(w);
}

// The first claimant is kept in plain record fields, so there is no store or clear here, unlike
// the helpers for authors and renewal claimants. The street and city are fixed, so the expected
// lines show what is left around a dropped name or country.
void claimant(WorkRecord &w, const std::string &name, const std::string &country)
{
    w.num_claimants = 1;
    w.claimant1_name = name;
    w.claimant1_addr_street1 = "1 Main";
    w.claimant1_addr_city = "Austin";
    w.claimant1_addr_country = country;
}

void renewalClaimant(WorkRecord &w, const std::string &name, const std::string &country)
{
    w.num_renewal_claimants = 1;
    w.reclaimant_name = name;
    w.reclaimant_addr_street1 = "1 Elm";
    w.reclaimant_addr_city = "Salem";
    w.reclaimant_addr_country = country;
    reclaimantList().store(w, 1);
    reclaimantList().clearFields(w);
}

// The name "Ann" is fixed so that the owner line is not empty when a case gives no organisation.
// The organisation can then be checked as one part of a longer line.
void maskWorkOwner(WorkRecord &w, const std::string &org, const std::string &citizen)
{
    w.num_mw_owners = 1;
    w.mw_ownerorg = org;
    w.mw_owner_name = "Ann";
    w.mw_owner_nationality = citizen;
    w.mw_owner_domicile = "USA";
    mwOwnerList().store(w, 1);
    mwOwnerList().clearFields(w);
}

// The sheets, each from a record alone.
const auto formTx = [](WorkRecord w) { return writeBasicForm(w, TX); };
// A lambda without captures converts to a plain function pointer, which is what Case::print holds.
// Fixing the form or the offsets here gives all these sheets the one signature the tables need.
const auto formPa = [](WorkRecord w) { return writeBasicForm(w, PA); };
const auto formSr = [](WorkRecord w) { return writeBasicForm(w, SR); };
const auto formVa = [](WorkRecord w) { return writeBasicForm(w, VA); };
const auto conAuthors = [](WorkRecord w) { return writeConSheet(w, 4, 0); };
// Authors on the front when there are any, else the owners.
const auto gattConFront = [](WorkRecord w) {
    return writeGattConSheet(w, 0, w.g_number_of_authors > 0 ? 1 : 2, 0);
};
// Both offsets are 0, so the sheet begins with the first claimant and the first work.
const auto reConSheet = [](WorkRecord w) { return writeReConSheet(w, 0, 0); };
const auto grCpSheet = [](WorkRecord w) { return writeGrCpForm(w, 0); };
const auto seGroupSheet = [](WorkRecord w) { return writeSeGroupForm(w, 0); };

struct Case {
    const char *what;
    WorkType workType;
    // Runs after the work type is set, on an otherwise new record, so a case states just the
    // answers it is about.
    void (*answer)(WorkRecord &);
    // Writers such as writeCaForm stand in the tables without a wrapper, which works only while
    // they take the record by value and nothing else. A changed parameter list there needs a
    // lambda like those above.
    Sheet (*print)(WorkRecord);
    const char *field, *printed;
};

// Returns the value of the first field with the wanted name. A missing field gives "(not
// written)", so a case that expects an empty value passes only if the field is on the sheet and
// empty.
std::string printedIn(const Case &c)
{
    WorkRecord w;
    w.work_type = c.workType;
    c.answer(w);
    // The loop refers to a data member of the temporary sheet, which keeps the whole sheet alive
    // until the loop ends. Reaching the fields through a function returning a reference would not
    // do that before C++23.
    for (const FieldValue &f : c.print(w).fields)
        if (f.name == c.field)
            return f.value;
    return "(not written)";
}

TEST(PromptWords, TypedIntoAnyOtherBoxPrintAsTyped)
{
    // The match depends on the box as well as the word. "Country" as an author's or claimant's
    // name is printed, also inside a composed line, and "country" in lower case is printed even as
    // a citizenship. For GATT/CON, the author line "Name: Country, Citizenship: Italy" has no
    // domicile part, because an empty answer drops its label too.
    const Case cases[] = {
        {"Form SR title", SR, [](WorkRecord &w) { w.title = "Country"; }, formSr, "title",
         "Country"},
        {"Form TX author name", TX, [](WorkRecord &w) { author(w, "Country", "France", ""); },
         formTx, "name of author 2a", "Country"},
        {"Form PA transfer", PA, [](WorkRecord &w) { w.claimant_transfer = "Country"; }, formPa,
         "transfer", "Country"},
        {"Form VA claimant name", VA, [](WorkRecord &w) { claimant(w, "Country", ""); }, formVa,
         "claimant", "Country, 1 Main, Austin,"},
        {"Form TX previous title", TX, [](WorkRecord &w) { w.prev_title = kClaimantPrompt; },
         formTx, "previous", kClaimantPrompt},
        {"a citizenship in lower case", TX, [](WorkRecord &w) { author(w, "Ann", "country", ""); },
         formTx, "citizen 2a", "country"},
        {"Form CON title and author", TX,
         [](WorkRecord &w) { w.title = "Country", author(w, "Country", "", "Peru"); }, conAuthors,
         "name of author 2a", "Country"},
        {"Form CA title", CA, [](WorkRecord &w) { w.title = "Country"; }, writeCaForm, "Title",
         "Country"},
        {"Form CA authors", CA, [](WorkRecord &w) { w.ca_author_names = "Country"; }, writeCaForm,
         "Names", "Country"},
        {"Form GATT author name", GATT,
         [](WorkRecord &w) { gattAuthor(w, "Country", "Italy", "Italy"); }, writeGattForm,
         "name of author 2a", "Country"},
        {"Form GATT owners", GATT, [](WorkRecord &w) { w.g_owner_names = "Country"; },
         writeGattForm, "claimant", "Country"},
        {"GATT/CON author line", GATTCON,
         [](WorkRecord &w) { gattAuthor(w, "Country", "Italy", ""); }, gattConFront, "continuation",
         "Name: Country, Citizenship: Italy\r\n"},
        {"GATT/CON owner names", GATTCON,
         [](WorkRecord &w) { w.gattcon_owner_names = kRestoredPrompt; }, gattConFront,
         "continuation",
         "Names: Name of Author or Owner of U.S. copyright\r\n\r\nAddresses: \r\n\r\nMeans: "},
        {"Form MW owner organisation", MW,
         [](WorkRecord &w) { maskWorkOwner(w, "Country", "USA"); }, writeMwForm, "owners",
         "Country, Ann"},
        {"Form RE claimant name", RE,
         [](WorkRecord &w) { renewalClaimant(w, kRenewalPrompt, "USA"); }, writeReForm,
         "renewclaim a name", kRenewalPrompt},
        {"Form RE/CON header", RE, [](WorkRecord &w) { renewalClaimant(w, "Country", ""); },
         reConSheet, "claim1", "Country  1 Elm  Salem, "},
        {"Form SE/Group title", SEG, [](WorkRecord &w) { w.title = "Country"; }, seGroupSheet,
         "Title", "Country"},
        {"Form G/DN title", GDN, [](WorkRecord &w) { w.title = "Country"; }, writeGdnForm, "title",
         "Country"},
        {"Form GR/CP contribution", GRCP,
         [](WorkRecord &w) {
             // The count and record 1 go together: offset 0 in grCpSheet starts the sheet at this
             // contribution.
             w.number_of_periodicals = 1;
             w.grcp_contribution_title = "Country";
             contributionList().store(w, 1);
         },
         grCpSheet, "title of contribution", "Country"},
        // Each form's agent box has its own prompt; another form's prompt is a name.
        {"Form TX agent", TX, [](WorkRecord &w) { w.cert = 4, w.cert_name = kRenewalPrompt; },
         formTx, "authorized", kRenewalPrompt},
        {"Form RE agent", RE, [](WorkRecord &w) { w.re_cert = 2, w.cert_name = kRestoredPrompt; },
         writeReForm, "agent of", kRestoredPrompt},
        {"Form GATT agent", GATT,
         [](WorkRecord &w) { w.gatt_cert = 3, w.cert_name = kClaimantPrompt; }, writeGattForm,
         "authorized", kClaimantPrompt},
    };
    // EXPECT lets the loop go on after a failure, so one run reports all wrong cases, each under
    // its own description.
    for (const Case &c : cases)
        EXPECT_EQ(printedIn(c), c.printed) << c.what;
}

TEST(PromptWords, LeftInTheirOwnBoxesPrintEmpty)
{
    // In a composed line the prompt goes together with what belongs to it: "Name: Ana, Domicile:
    // Spain" has no citizenship label. The claimant lines end after the city, with a comma on Form
    // TX and a comma and a blank on Form CON, and that difference is expected. The exploitation
    // cases set commercial_exploit, since without it their fields are not written. The agent cases
    // also make the certification choice that goes with the agent's name, which has a different
    // number on different forms.
    const Case cases[] = {
        {"Form TX citizenship", TX, [](WorkRecord &w) { author(w, "Ann", "Country", "Peru"); },
         formTx, "citizen 2a", ""},
        {"Form TX domicile", TX, [](WorkRecord &w) { author(w, "Ann", "Peru", "Country"); }, formTx,
         "domiciled 2a", ""},
        {"Form TX nation", TX, [](WorkRecord &w) { w.published_nation = "Country"; }, formTx,
         "nation 3b", ""},
        {"Form TX claimant country", TX, [](WorkRecord &w) { claimant(w, "Ann", "Country"); },
         formTx, "claimant", "Ann, 1 Main, Austin,"},
        {"Form CON claimant country", TX, [](WorkRecord &w) { claimant(w, "Ann", "Country"); },
         conAuthors, "claimant", "Ann, 1 Main, Austin, "},
        {"Form CON citizenship", TX, [](WorkRecord &w) { author(w, "Ann", "Country", "Peru"); },
         conAuthors, "citizen 2a", ""},
        {"Form GATT citizenship", GATT,
         [](WorkRecord &w) { gattAuthor(w, "Ana", "Country", "Spain"); }, writeGattForm,
         "citizen 2a", ""},
        {"GATT/CON author line", GATTCON,
         [](WorkRecord &w) { gattAuthor(w, "Ana", "Country", "Spain"); }, gattConFront,
         "continuation", "Name: Ana, Domicile: Spain\r\n"},
        {"Form MW owner citizenship", MW, [](WorkRecord &w) { maskWorkOwner(w, "", "Country"); },
         writeMwForm, "citizen", ""},
        {"Form MW exploitation citizenship", MW,
         [](WorkRecord &w) { w.commercial_exploit = true, w.exploit_nationality = "Country"; },
         writeMwForm, "exp_citizen", ""},
        {"Form MW exploitation nation", MW,
         [](WorkRecord &w) { w.commercial_exploit = true, w.exploit_nation = "Country"; },
         writeMwForm, "comm_nation", ""},
        {"Form SE/Group nation", SEG, [](WorkRecord &w) { w.published_nation = "Country"; },
         seGroupSheet, "nation of publication", ""},
        {"Form RE claimant country", RE, [](WorkRecord &w) { renewalClaimant(w, "Bo", "Country"); },
         writeReForm, "renewclaim a addr", "1 Elm  Salem, "},
        {"Form TX agent", TX, [](WorkRecord &w) { w.cert = 4, w.cert_name = kClaimantPrompt; },
         formTx, "authorized", ""},
        {"Form CA agent", CA, [](WorkRecord &w) { w.cert = 4, w.cert_name = kClaimantPrompt; },
         writeCaForm, "Name of author", ""},
        {"Form RE agent", RE, [](WorkRecord &w) { w.re_cert = 2, w.cert_name = kRenewalPrompt; },
         writeReForm, "agent of", ""},
        {"Form GATT agent", GATT,
         [](WorkRecord &w) { w.gatt_cert = 3, w.cert_name = kRestoredPrompt; }, writeGattForm,
         "authorized", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(printedIn(c), c.printed) << c.what;
}

} // namespace
} // namespace tavro::output
