// Form RE, its Addendum and the Form RE/CON sheets, from records.

#include <gtest/gtest.h>

#include "core/forms.h"
#include "core/lists.h"
#include "field_list.h"
#include "output/plan.h"
#include "output/print_buttons.h"
#include "output/writers.h"
#include "support/work_type_printer.h"

namespace tavro::output {

using enum WorkType;

namespace {

// Checks the renewal sheets with numbered claimants and works, so that each expected row tells
// which record it came from. renewal builds the record through addClaimant and addWork, which fill
// the editing fields, store them under a number and clear them. The first tests call the Form RE
// and Addendum writers directly; the continuation tests go through the plan, where claimants and
// works each run on from sheet to sheet at their own pace. The header tests then separate the
// claimant typed for a sheet from the one in the list. The last test looks below the writers, at
// the text one claimant record is packed into.
void addClaimant(WorkRecord &w, int n, const std::string &name)
{
    w.reclaimant_name = name;
    w.reclaimant_addr_street1 = std::to_string(n) + " Elm St";
    w.reclaimant_addr_city = "Salem";
    w.reclaimant_addr_state = "OR";
    w.reclaimant_addr_zip = "97301";
    w.reclaimant_addr_country = n == 1 ? "Country" : "USA";
    w.reclaimant_claiming_as = "the author";
    reclaimantList().store(w, n);
    reclaimantList().clearFields(w);
}

// Work 1 has no volume and work 2 has no publication month, so gaps occur among otherwise regular
// records. The other values carry the number n, as in "Story 5" and "B5", which shows the record
// behind any printed row.
void addWork(WorkRecord &w, int n)
{
    w.re_contribution_title = "Story " + std::to_string(n);
    w.re_periodical_title = "Weekly";
    w.re_volume = n == 1 ? "" : "V" + std::to_string(n);
    w.re_issue_date = "May " + std::to_string(n);
    w.re_publication_date_mo = static_cast<std::int16_t>(n == 2 ? 0 : 5);
    w.re_publication_date_day = 1;
    w.re_publication_date_year = 1960;
    w.re_registration_number = "B" + std::to_string(n);
    groupRenewalList().store(w, n);
    groupRenewalList().clearFields(w);
}

// The counts are set from the same arguments as the records, so here they agree. Tests that need a
// count without records, or records without a count, change the count afterwards. Claimant 1 has a
// real name and the country "Country", which drops out of the printed address.
WorkRecord renewal(WorkType workType, int claimants, int works)
{
    WorkRecord w;
    w.work_type = workType;
    w.title = "Old Songs";
    w.num_renewal_claimants = static_cast<std::int16_t>(claimants);
    w.num_group_renewals = static_cast<std::int16_t>(works);
    for (int n = 1; n <= claimants; ++n)
        addClaimant(w, n, n == 1 ? "Ida Moss" : "Claimant " + std::to_string(n));
    for (int n = 1; n <= works; ++n)
        addWork(w, n);
    w.cert_mail_name = "Ida Moss";
    w.cert_addr_street1 = "1 Elm St";
    w.cert_addr_city = "Salem";
    w.cert_addr_state = "OR";
    w.cert_addr_zip = "97301";
    return w;
}

TEST(RenewalWriters, FormReCarriesThreeClaimantsAndFourWorks)
{
    // More claimants and works than the form has room for: claimants 4 and 5 and works 5 to 7 must
    // not appear in the full comparison below.
    WorkRecord w = renewal(RE, 5, 7);
    w.renewable_matter = "text";
    w.collective_title = "Weekly";
    w.ser_issue_date = "Fall 1960"; // no volume or number: printed as entered
    w.re_renewable_name = "Ida Moss";
    w.re_orig_reg_number = "A 1";
    w.re_orig_claimant = "Ida Moss";
    // A month of 0 means no publication date, although a day is given. The sheet has no such field
    // at all, and the registration date prints as 4/5/1961.
    w.re_pub_mo = 0;
    w.re_pub_day = 3;
    w.re_reg_mo = 4;
    w.re_reg_day = 5;
    w.re_reg_year = 1961;
    w.deposit_name = "Moss";
    w.deposit_acct_number = "DA1";
    w.corr_name = "Ida Moss";
    w.corr_addr_street1 = "1 Elm St";
    w.corr_apt = "2";
    w.corr_city = "Salem";
    w.corr_area_code = "503";
    w.corr_phone_number = "555-0100";
    w.re_cert = 1;
    // The agent's name stays in the record while the choice is the claimant. The expected text has
    // agent = Off and no "agent of" field, so the name must not leak onto the sheet.
    w.cert_name = "Withdrawn Principal";
    w.app_name = "Ida Moss";
    w.app_date = "1/2/1988";
    // The field names do not follow one pattern from row to row: "renewal for group works a",
    // "renewal of group works b", "renewal of group of works d", and "number b " with a blank at
    // the end. They cannot be put together from the row letter, so each has to match exactly. The
    // area code is joined to the phone number with a hyphen, but an empty fax number prints
    // without one.
    EXPECT_EQ(fieldList(writeReForm(w).fields),
              "renewclaim a name = Ida Moss\n"
              "renewclaim a addr = 1 Elm St  Salem,   OR  97301\n"
              "renewclaim a as = the author\n"
              "renewclaim b name = Claimant 2\n"
              "renewclaim b addr = 2 Elm St  Salem,   OR  97301  USA\n"
              "renewclaim b as = the author\n"
              "renewclaim c name = Claimant 3\n"
              "renewclaim c addr = 3 Elm St  Salem,   OR  97301  USA\n"
              "renewclaim c as = the author\n"
              "title of work = Old Songs\n"
              "renewable matter = text\n"
              "title of collective work = Weekly\n"
              "volume = \n"
              "number = \n"
              "issue date = Fall 1960\n"
              "authors of renewable work = Ida Moss\n"
              "orig registration no = A 1\n"
              "orig copyright claimant = Ida Moss\n"
              "date of registration = 4/5/1961\n"
              "title of contribution = Story 1\n"
              "renewal for group works a = Weekly\n"
              "volume a = \n"
              "number a = \n"
              "issue date a = May 1\n"
              "registration number a = B1\n"
              "title of contribution b = Story 2\n"
              "renewal of group works b = Weekly\n"
              "volume b = V2\n"
              "number b  = \n"
              "issue date b = May 2\n"
              "registration number b = B2\n"
              "title of contribution c = Story 3\n"
              "renewal for group works c = Weekly\n"
              "volume c = V3\n"
              "number c = \n"
              "issue date c = May 3\n"
              "registration number c = B3\n"
              "title of contribution d = Story 4\n"
              "renewal of group of works d = Weekly\n"
              "volume d = V4\n"
              "number d = \n"
              "issue date d = May 4\n"
              "registration number d = B4\n"
              "deposit account name = Moss\n"
              "account number = DA1\n"
              "corr_name = Ida Moss\n"
              "corr_addr = 1 Elm St # 2\n"
              "corr_city = Salem\n"
              "phone number = 503-555-0100\n"
              "fax number = \n"
              "email = \n"
              "claimant = Yes\n"
              "agent = Off\n"
              "typed name = Ida Moss\n"
              "date = 1/2/1988\n"
              "mailing name = Ida Moss\n"
              "street = 1 Elm St\n"
              "city zip = Salem, OR  97301\n");
}

TEST(RenewalWriters, CertificationBoxesFollowTheChoiceMade)
{
    struct Case {
        int cert;
        const char *expected;
    };
    // The boxes are both written for any choice, while "agent of" appears with choice 2 only. The
    // name is filled in all three cases, so its absence depends on the choice and not on missing
    // data.
    const Case cases[] = {
        {0, "claimant = Off\nagent = Off\n"},
        {1, "claimant = Yes\nagent = Off\n"},
        {2, "claimant = Off\nagent = Yes\nagent of = Ann Lee\n"},
    };
    for (const Case &c : cases) {
        WorkRecord w = renewal(RE, 0, 0);
        w.re_cert = static_cast<std::int16_t>(c.cert);
        w.cert_name = "Ann Lee";
        EXPECT_EQ(fieldList(writeReForm(w).fields, {"claimant", "agent", "agent of"}), c.expected) << c.cert;
    }
}

TEST(RenewalWriters, ClaimantAddressKeepsItsSpacing)
{
    WorkRecord w = renewal(RE, 0, 0);
    // renewal was asked for no claimants, so the count is raised by hand to cover the two stored
    // below.
    w.num_renewal_claimants = 2;
    w.reclaimant_name = "Only City";
    w.reclaimant_addr_city = "Salem";
    reclaimantList().store(w, 1);
    // The editing fields are not cleared after the first store, so the city Salem carries over
    // into claimant 2. That is why the second address has a city that is not set here.
    w.reclaimant_name = "Bo Lind";
    w.reclaimant_addr_street1 = "9 Oak";
    w.reclaimant_addr_apt = "3";
    w.reclaimant_addr_street2 = "Rear";
    w.reclaimant_addr_state = "OR";
    w.reclaimant_addr_zip = "97301";
    w.reclaimant_addr_country = "Canada";
    reclaimantList().store(w, 2);
    // Two blanks stand before the city even with no street, and a comma and a blank follow it even
    // with no state. The state, ZIP code and country each bring two blanks of their own, so the
    // city's blank and the state's two make three in "Salem,   OR".
    EXPECT_EQ(fieldList(writeReForm(w).fields,
                        {"renewclaim a addr", "renewclaim b name", "renewclaim b addr"}),
              "renewclaim a addr =   Salem, \n"
              "renewclaim b name = Bo Lind\n"
              "renewclaim b addr = 9 Oak # 3,  Rear  Salem,   OR  97301  Canada\n");
}

// The original registration prints the date of the form it was made in; the
// other form's date, which the page keeps in case the user changes their mind
// again, is not printed, nor is a chosen date whose month is 0.
TEST(RenewalWriters, OriginalDateOfTheFormChosenOnly)
{
    struct Case {
        bool published;
        int pubMonth, regMonth;
        const char *expected;
    };
    // In the third case the work was registered as published but has no publication month. Nothing
    // prints then: the registration date is not used in its place, although its month is 3. The
    // fourth case is the same the other way round.
    const Case cases[] = {
        {true, 11, 3, "date of publication = 11/10/1964\n"},
        {false, 11, 3, "date of registration = 3/16/1965\n"},
        {true, 0, 3, ""},
        {false, 11, 0, ""},
    };
    for (const Case &c : cases) {
        WorkRecord w = renewal(RE, 0, 0);
        // Each round fills both dates with different days and years, so a date taken from the
        // wrong form would show in the text.
        w.re_orig_reg = 2;
        w.re_published_form = c.published;
        w.re_pub_mo = static_cast<std::int16_t>(c.pubMonth);
        w.re_pub_day = 10;
        w.re_pub_year = 1964;
        w.re_reg_mo = static_cast<std::int16_t>(c.regMonth);
        w.re_reg_day = 16;
        w.re_reg_year = 1965;
        EXPECT_EQ(fieldList(writeReForm(w).fields, {"date of publication", "date of registration"}), c.expected)
            << c.published << " " << c.pubMonth << " " << c.regMonth;
    }
}

TEST(RenewalWriters, AddendumDepositBoxes)
{
    struct Case {
        int deposit;
        const char *expected;
    };
    // The reason is in the record each time and is written only with choice 2. Before any choice
    // both boxes are Off.
    const Case cases[] = {
        {0, "A = Off\nB = Off\n"},
        {1, "A = Yes\nB = Off\n"},
        {2, "A = Off\nB = Yes\nreason = lost\n"},
    };
    for (const Case &c : cases) {
        WorkRecord w;
        w.work_type = REA;
        w.rea_deposit = static_cast<std::int16_t>(c.deposit);
        w.rea_deposit_reason = "lost";
        EXPECT_EQ(fieldList(writeReaForm(w).fields, {"A", "B", "reason"}), c.expected) << c.deposit;
    }
    // The writer is called directly, so this record needs no work type and no plan. The date was
    // not entered and prints as 0/0/0, unlike the original dates on Form RE, which are left out
    // when their month is 0.
    WorkRecord w;
    w.rea_title = "Old Songs";
    w.rea_author_name = "Ida Moss";
    w.rea_author_nationality_domicile = "USA / USA";
    w.rea_published_nation = "UK";
    w.rea_manufacture = true;
    w.rea_manufacture_country = "UK";
    w.rea_manufacture_processes = "typeset";
    w.rea_deposit = 1;
    w.rea_daytime_phone = "555";
    EXPECT_EQ(fieldList(writeReaForm(w).fields),
              "title of work = Old Songs\nname of authors = Ida Moss\ncitizenship/domicile = USA / USA\n"
              "date = 0/0/0\nnation = UK\nmanufacturing country = UK\nmanufacturing process = typeset\n"
              "A = Yes\nB = Off\nphone_no = 555\nfax_no = \nemail = \n");
}

// The RE/CON sheets after Form RE start after its three claimants and four works;
// works are numbered in the whole group on every sheet.
TEST(RenewalWriters, ReConSheetsAfterFormRe)
{
    // A continuation sheet holds 6 claimants and 12 works. After Form RE the first takes claimants
    // 4 and 5 and works 5 to 16, and the second only works 17 to 20.
    WorkRecord w = renewal(RE, 5, 20);
    Plan plan = planSheets(w);
    // Both entries are the bare file name with no offset, so sheetForSlot has to find the starting
    // claimant and work from the position of the slot.
    ASSERT_EQ(plan.sheets[1], "formrec.pdf");
    ASSERT_EQ(plan.sheets[2], "formrec.pdf");
    auto first = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sheet.pdfName, "formrec.pdf");
    // Claimants are numbered afresh on the sheet, so Claimant 4 is "no. 1 = 1", while works keep
    // their number in the group, so row 1 is 5. The names differ by a dot only: "no. 1" is a
    // claimant row and "no 1" a work row. "no. 3" is missing because there is no sixth claimant.
    EXPECT_EQ(fieldList(first->sheet.fields, {"no. 1", "B1 name", "B1 address", "B1 as", "no. 2", "B2 name", "no. 3",
                                              "no 1", "title of contribution", "no 12", "title of contribution  12",
                                              "date of pub12", "title", "claim1"}),
              "no. 1 = 1\nB1 name = Claimant 4\nB1 address = 4 Elm St  Salem,   OR  97301  USA\nB1 as = the author\n"
              "no. 2 = 2\nB2 name = Claimant 5\n"
              "no 1 = 5\ntitle of contribution = Story 5\n"
              "no 12 = 16\ntitle of contribution  12 = Story 16\ndate of pub12 = 5/1/1960\n"
              "title = Old Songs\nclaim1 = Ida Moss  1 Elm St  Salem,   OR  97301\n");
    auto second = sheetForSlot(w, plan, conKinds(w), 3);
    ASSERT_TRUE(second);
    // The claimants ran out on the sheet before, so there are no claimant rows at all, not empty
    // ones. The header still names the first claimant.
    EXPECT_EQ(fieldList(second->sheet.fields),
              "no 1 = 17\ntitle of contribution = Story 17\ntitle of periodical = Weekly\nvolume = V17\nnumber = \n"
              "issue date = May 17\ndate of pub = 5/1/1960\nregistration number = B17\n"
              "no 2 = 18\ntitle of contribution 2 = Story 18\ntitle of periodical 2 = Weekly\nvolume 2 = V18\n"
              "number 2 = \nissue date 2 = May 18\ndate of pub 2 = 5/1/1960\nregistration number 2 = B18\n"
              "no 3 = 19\ntitle of contribution 3 = Story 19\ntitle of periodical 3 = Weekly\nvolume 3 = V19\n"
              "number 3 = \nissue date 3 = May 19\ndate of pub 3 = 5/1/1960\nregistration number 3 = B19\n"
              "no 4 = 20\ntitle of contribution  4 = Story 20\ntitle of periodical 4 = Weekly\nvolume 4 = V20\n"
              "number 4 = \nissue date 4 = May 20\ndate of pub 4 = 5/1/1960\nregistration number 4 = B20\n"
              "title = Old Songs\nclaim1 = Ida Moss  1 Elm St  Salem,   OR  97301\n"
              "mailing name = Ida Moss\nstreet = 1 Elm St\ncity zip = Salem, OR  97301\n");
}

TEST(RenewalWriters, FormReConOnItsOwn)
{
    // With no Form RE in front, slot 1 starts at claimant 1 and work 1 and is full with 6 and 12.
    // Slot 2 gets claimants 7 and 8, numbered 1 and 2 there, and works 13 and 14 under their own
    // numbers.
    WorkRecord w = renewal(RECON, 8, 14);
    Plan plan = planSheets(w);
    auto first = sheetForSlot(w, plan, conKinds(w), 1);
    auto second = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(fieldList(first->sheet.fields, {"no. 6", "B6 name", "no 1", "no 12", "registration number 12"}),
              "no. 6 = 6\nB6 name = Claimant 6\nno 1 = 1\nno 12 = 12\nregistration number 12 = B12\n");
    EXPECT_EQ(fieldList(second->sheet.fields, {"no. 1", "B1 name", "no. 2", "B2 name", "no. 3", "no 1", "no 2",
                                               "title of contribution 2", "no 3"}),
              "no. 1 = 1\nB1 name = Claimant 7\nno. 2 = 2\nB2 name = Claimant 8\n"
              "no 1 = 13\nno 2 = 14\ntitle of contribution 2 = Story 14\n");

    // Past both lists: the header and the address only. No claimant at all: two blanks.
    WorkRecord empty = renewal(RECON, 0, 0);
    // Offsets beyond both counts are allowed and give no rows. The two blanks in claim1 are the
    // separator between an empty name and an empty address.
    EXPECT_EQ(fieldList(writeReConSheet(empty, 6, 12).fields),
              "title = Old Songs\nclaim1 =   \nmailing name = Ida Moss\nstreet = 1 Elm St\n"
              "city zip = Salem, OR  97301\n");
}

// Form RE/CON's header names the claimant typed for it; Form RE's sheets do not.
// Otherwise it names the first renewal claimant while one is counted: a claimant
// entered and then counted away is not printed, from the list or from the
// claimant being edited.
TEST(RenewalWriters, ReConHeaderClaimant)
{
    struct Case {
        WorkType workType;
        int count;
        const char *typed, *expected;
    };
    // A typed text of blanks only counts as not typed: with one claimant counted the list is used,
    // with none the header is two blanks. On Form RE's sheets the typed text is passed over even
    // when there is no claimant to take its place.
    const Case cases[] = {
        {RECON, 1, "Lantern Books, Boston", "claim1 = Lantern Books, Boston\n"},
        {RECON, 1, "   ", "claim1 = Ida Moss  1 Elm St  Salem,   OR  97301\n"},
        {RE, 1, "Lantern Books, Boston", "claim1 = Ida Moss  1 Elm St  Salem,   OR  97301\n"},
        {RECON, 0, "Lantern Books, Boston", "claim1 = Lantern Books, Boston\n"},
        {RECON, 0, "", "claim1 =   \n"},
        {RECON, 0, "   ", "claim1 =   \n"},
        {RE, 0, "Lantern Books, Boston", "claim1 =   \n"},
    };
    for (const Case &c : cases) {
        WorkRecord w = renewal(c.workType, 1, 1);
        // Claimant 1 was stored by renewal. Setting the count to 0 leaves the record in the list,
        // which is the state of a claimant counted away.
        w.num_renewal_claimants = static_cast<std::int16_t>(c.count);
        reclaimantList().load(w, 1); // the claimant pages left it as the current claimant
        w.recon_claimant1 = c.typed;
        EXPECT_EQ(fieldList(writeReConSheet(w, 0, 0).fields, {"claim1"}), c.expected)
            << c.workType << " " << c.count << " '" << c.typed << "'";
    }
}

} // namespace
} // namespace tavro::output

namespace tavro {
namespace {

// A renewal claimant record carries all twelve answers after its number.
TEST(RenewalClaimantRecord, EndsWithThe28thYearAnswer)
{
    // The answers in between are left empty on purpose, so the expected text shows that each still
    // takes its place in the record.
    WorkRecord w;
    w.reclaimant_name = "Ida";
    w.reclaimant_claiming_as = "the widow";
    w.reclaimant_claiming = 3;
    w.reclaimant_year_28 = true;
    const std::string f = kListFieldMark;
    // The number passed to build comes first, then the name, eight empty answers, the claiming
    // text, the number 3 and the flag as the word True. A mark follows each of them, the last one
    // included. Adding or moving an answer shifts those behind it, so records already saved would
    // be read into the wrong fields.
    EXPECT_EQ(reclaimantList().build(w, 2), "2" + f + "Ida" + f + f + f + f + f + f + f + f + f + "the widow" + f +
                                                "3" + f + "True" + f);
    reclaimantList().store(w, 1);
    reclaimantList().clearFields(w);
    // Shows that the flag is really reset before the load. Without this check the last two
    // expectations could pass on values that had simply stayed in the record.
    EXPECT_FALSE(w.reclaimant_year_28);
    reclaimantList().load(w, 1);
    EXPECT_TRUE(w.reclaimant_year_28);
    EXPECT_EQ(w.reclaimant_claiming, 3);
}

} // namespace
} // namespace tavro
