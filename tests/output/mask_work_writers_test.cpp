// Form MW and the Form MW/CON sheets, from records.

#include <gtest/gtest.h>

#include "core/forms.h"
#include "core/lists.h"
#include "field_list.h"
#include "output/address.h"
#include "output/plan.h"
#include "output/print_buttons.h"
#include "output/writers.h"

namespace tavro::output {

using enum WorkType;

namespace {

// Checks how mask work owners reach paper: first the composed address line by itself, then Form
// MW, then the continuation sheets. The address test hands its parts straight to formatAddress,
// while the others build a record with maskWork, which stores numbered owners whose derivation
// changes with the number. Continuation sheets depend on two things carried in the plan text, the
// nature text to continue and the number of owners already printed. The tests check that text
// first and then the sheet made from it.
TEST(MaskWorkWriters, OwnerAddressLine)
{
    struct Case {
        const char *org, *name, *street1, *street2, *apt, *city, *state, *zip, *expected;
    };
    // The parts stand in the order of the struct. Most are joined by a comma and a blank, but the
    // apartment follows the second street line after a blank only, as in "Rear Apt. 4". A state
    // brings its own blank for the ZIP code, so "IL" with no ZIP code prints as "IL " with the
    // blank left at the end.
    const Case cases[] = {
        {"Orbit Labs", "Ann", "1 Main", "Rear", "4", "Austin", "TX", "78701",
         "Orbit Labs, Ann, 1 Main, Rear Apt. 4, Austin, TX 78701"},
        {"", "", "", "", "4", "", "", "", "Apt. 4"},
        // A one-character organisation is a part like any other.
        {"O", "Ann", "", "", "", "", "", "", "O, Ann"},
        {"", "Ann", "", "", "", "", "", "", "Ann"},
        // The line starts at the first part there is.
        {"", "", "1 Main", "", "", "", "", "", "1 Main"},
        {"", "", "", "Rear", "", "Chicago", "", "", "Rear, Chicago"},
        {"", "", "", "", "", "Chicago", "IL", "60601", "Chicago, IL 60601"},
        // Without a state the ZIP code follows after one blank, or stands alone.
        {"Orbit Labs", "", "", "", "", "", "", "60601", "Orbit Labs 60601"},
        {"", "", "", "", "", "", "", "60601", "60601"},
        {"", "", "", "", "", "", "IL", "", "IL "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatAddress({c.org, c.name, c.street1, c.street2, c.apt, c.city, c.state, c.zip},
                                AddressStyle::MaskWorkOwner),
                  c.expected)
            << c.expected;
}

// Owner n gets derivation n % 4, so owners 1, 2 and 3 cover the three boxes, owner 4 has none and
// owner 5 starts again with 1. Owner 1 has the citizenship "Country", which prints empty, so that
// owner can be told from the rest by this field too.
WorkRecord maskWork(WorkType workType, int owners)
{
    WorkRecord w;
    w.work_type = workType;
    w.title = "Chip A1";
    w.num_mw_owners = static_cast<std::int16_t>(owners);
    for (int n = 1; n <= owners; ++n) {
        w.mw_ownerorg = "";
        w.mw_owner_name = "Owner " + std::to_string(n);
        w.mw_owner_addr_city = "Chicago";
        w.mw_owner_addr_state = "IL";
        w.mw_owner_addr_zip = "60601";
        w.mw_owner_nationality = n == 1 ? "Country" : "USA";
        w.mw_owner_domicile = "USA";
        w.mw_derivation = static_cast<std::int16_t>(n % 4);
        mwOwnerList().store(w, n);
    }
    // One clearing after the loop is enough, because each pass overwrites the same editing fields.
    // It keeps the last owner from being printed out of them.
    mwOwnerList().clearFields(w);
    return w;
}

TEST(MaskWorkWriters, FormMw)
{
    WorkRecord w = maskWork(MW, 1);
    w.nature_of_deposit = "layout";
    w.commercial_exploit = true;
    w.exploit_month = 3;
    w.exploit_day = 7;
    w.exploit_year = 2001;
    w.exploit_nation = "USA";
    w.exploit_nationality = "Country";
    w.exploit_domicile = "USA";
    w.mw_contribution = "entire";
    w.corr_name = "Ann";
    w.corr_addr_street1 = "1 Main";
    // The apartment joins the first street line as "1 Main # 4", and the second street line moves
    // down in front of the city. This differs from the owner's line, where the apartment is
    // written "Apt. 4".
    w.corr_apt = "4";
    w.corr_addr_street2 = "Rear";
    w.corr_city = "Austin";
    w.corr_state = "TX";
    w.corr_zip = "78701";
    w.corr_area_code = "512";
    w.corr_phone_number = "555";
    w.corr_fax_area_code = "513";
    w.app_name = "Ann";
    w.cert_mail_name = "Orbit";
    w.cert_addr_street1 = "2 Main";
    w.cert_addr_city = "Austin";
    w.cert_addr_state = "TX";
    w.cert_addr_zip = "78701";
    EXPECT_EQ(fieldList(writeMwForm(w).fields),
              "title = Chip A1\nnature_dep = layout\nowners = Owner 1, Chicago, IL 60601\ncitizen = \n"
              "domiciled = USA\nderiva = Yes\n"
              "comm_month = 3\ncomm_day = 7\ncomm_year = 2001\ncomm_nation = USA\nexp_citizen = \n"
              "exp_domiciled = USA\nnature = entire\n"
              "cont_name = Ann\ncont_areacode = 512\ncont_phone = 555\ncont_addr = 1 Main # 4\n"
              "cont_addr1 = Rear, Austin, TX  78701\ncont_faxarea = 513\ncont_fax = \ncont_email = \n"
              "dep_name = \ndep_no = \ntyped_sig = Ann\ncert_name = Orbit\ncert_addr = 2 Main\n"
              "cert_citystate = Austin, TX  78701\n");

    // No commercial exploitation: none of its rows. The contact's city line alone.
    w.commercial_exploit = false;
    // The exploitation date and citizenship are still in the record, so the flag alone decides.
    // comm_month and exp_citizen are missing from the result altogether, not written empty.
    w.corr_addr_street2 = "";
    EXPECT_EQ(fieldList(writeMwForm(w).fields, {"comm_month", "exp_citizen", "cont_addr1"}),
              "cont_addr1 = Austin, TX  78701\n");
}

TEST(MaskWorkWriters, MwConSheetsAfterFormMw)
{
    WorkRecord w = maskWork(MW, 5);
    w.mwcon_deposit = "more layout";
    Plan plan = planSheets(w);
    // After the bar comes the nature text, 1 for the deposit, and after the star the number of
    // owners already printed. Form MW has shown owner 1, so this sheet takes owners 2 and 3, and
    // the next, with *3, takes 4 and 5. The second entry has no bar part because the deposit text
    // is already placed.
    ASSERT_EQ(plan.sheets[1], "formmwc.pdf|1*1");
    ASSERT_EQ(plan.sheets[2], "formmwc.pdf*3");
    auto first = sheetForSlot(w, plan, conKinds(w), 2);
    auto second = sheetForSlot(w, plan, conKinds(w), 3);
    ASSERT_TRUE(first && second);
    // Each sheet repeats the title and owner 1 as its heading. Owner 2 has derivation 2 and ticks
    // derivb; owner 3 has derivation 3 and ticks derivc2 in the second block.
    EXPECT_EQ(fieldList(first->sheet.fields),
              "title = Chip A1\nowners = Owner 1, Chicago, IL 60601\nadd = 2.Nature of Deposit- more layout\n"
              "owners1 = Owner 2, Chicago, IL 60601\ncitizen = USA\ndomiciled = USA\nderivb = Yes\n"
              "owners2 = Owner 3, Chicago, IL 60601\ncitizen2 = USA\ndomiciled2 = USA\nderivc2 = Yes\n");
    // Owner 4 has no derivation; owner 5 the first again.
    EXPECT_EQ(fieldList(second->sheet.fields),
              "title = Chip A1\nowners = Owner 1, Chicago, IL 60601\n"
              "owners1 = Owner 4, Chicago, IL 60601\ncitizen = USA\ndomiciled = USA\n"
              "owners2 = Owner 5, Chicago, IL 60601\ncitizen2 = USA\ndomiciled2 = USA\nderiva2 = Yes\n");

    // A nature text without owners; an owner past the list prints an empty block.
    EXPECT_EQ(fieldList(writeMwConSheet(w, 2, 10000).fields),
              "title = Chip A1\nowners = Owner 1, Chicago, IL 60601\nadd = 8.Nature of Contribution- \n");
    // Seven owners are counted but five are stored. After 6, the first block is owner 7, counted
    // without a record, so it is written empty. The second block would be owner 8, beyond the
    // count, and is not written.
    w.num_mw_owners = 7;
    EXPECT_EQ(fieldList(writeMwConSheet(w, 0, 6).fields, {"owners1", "citizen", "owners2"}),
              "owners1 = \ncitizen = \n");
}

TEST(MaskWorkWriters, FormMwConOnItsOwn)
{
    // No Form MW comes before these sheets, so the blocks begin with owner 1, who also stands in
    // the heading. Three owners at two a sheet leave owner 3 alone on the second, without an
    // owners2 field.
    WorkRecord w = maskWork(MWCON, 3);
    Plan plan = planSheets(w);
    auto first = sheetForSlot(w, plan, conKinds(w), 1);
    auto second = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(fieldList(first->sheet.fields, {"owners", "owners1", "owners2"}),
              "owners = Owner 1, Chicago, IL 60601\nowners1 = Owner 1, Chicago, IL 60601\n"
              "owners2 = Owner 2, Chicago, IL 60601\n");
    EXPECT_EQ(fieldList(second->sheet.fields, {"owners", "owners1", "owners2"}),
              "owners = Owner 1, Chicago, IL 60601\nowners1 = Owner 3, Chicago, IL 60601\n");
}

// Form MW/CON continues a nature text only while its space is ticked: a text kept
// for a space the user unticked on the spaces page is not printed.
TEST(MaskWorkWriters, FormMwConContinuesTheTickedSpacesOnly)
{
    struct Case {
        bool deposit, contribution;
        const char *slot1, *slot2, *add;
    };
    // With both spaces ticked each text needs a sheet of its own. The single owner goes on the
    // first, so the second entry has no star part. With one space ticked there is one sheet, and
    // it starts with that text, 2 for the contribution.
    const Case cases[] = {
        {true, true, "formmwc.pdf|1*0", "formmwc.pdf|2", "add = 2.Nature of Deposit- more layout\n"},
        {false, true, "formmwc.pdf|2*0", "", "add = 8.Nature of Contribution- more parts\n"},
        {true, false, "formmwc.pdf|1*0", "", "add = 2.Nature of Deposit- more layout\n"},
    };
    for (const Case &c : cases) {
        WorkRecord w = maskWork(MWCON, 1);
        // Both texts are filled in each case, so only the ticks can make the plans differ.
        w.mwcon_deposit = "more layout";
        w.mwcon_contribution = "more parts";
        w.mwcon_type_deposit = c.deposit;
        w.mwcon_type_contribution = c.contribution;
        Plan plan = planSheets(w);
        EXPECT_EQ(plan.sheets[0], c.slot1) << c.deposit << c.contribution;
        EXPECT_EQ(plan.sheets[1], c.slot2) << c.deposit << c.contribution;
        auto first = sheetForSlot(w, plan, conKinds(w), 1);
        ASSERT_TRUE(first);
        EXPECT_EQ(fieldList(first->sheet.fields, {"add"}), c.add) << c.deposit << c.contribution;
    }
}

} // namespace
} // namespace tavro::output
