// The GR/PPh/CON, SE/Group, G/DN and CA writers from records, and a sheet for
// every slot the plan gives any form.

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

// Builds a work record in memory, plans its sheets with planSheets, and compares the name and
// value pairs a writer puts on a sheet with the expected text. Most tests reach a writer through
// sheetForSlot, which needs the record, its plan and the kinds from conKinds; others call a writer
// directly to check one switch. Repeated items such as photographs and serial issues go through
// the record's editing fields into a list, one store per item, before planning. The last test
// takes each type in kForms through the same plan and checks only that the planned sheets can be
// made.
void addMailing(WorkRecord &w)
{
    w.cert_mail_name = "Ann";
    w.cert_addr_street1 = "1 Main";
    w.cert_addr_city = "Austin";
    w.cert_addr_state = "TX";
    w.cert_addr_zip = "78701";
}

// Counted and stored photographs are separate arguments because the writers go by the count:
// photographs(GRPPHCON, 20, 19) leaves number 20 counted with no record behind it. Both the group
// names and the VA names are filled, with different texts, so a sheet that takes the wrong pair
// shows it.
WorkRecord photographs(WorkType workType, int count, int stored)
{
    WorkRecord w;
    w.work_type = workType;
    w.number_of_photographs = static_cast<std::int16_t>(count);
    for (int n = 1; n <= stored; ++n) {
        w.photo_title = "Photo " + std::to_string(n);
        w.photo_month = 3;
        w.photo_day = 7;
        w.photo_year = 2001;
        w.photo_nation = "USA";
        w.photo_description = "pier";
        photoList().store(w, n);
    }
    // store leaves the last photograph in the editing fields. Emptying them means a title found on
    // a sheet must have come from the list, not from these leftovers.
    photoList().clearFields(w);
    w.grpph_author_name = "Group Author";
    w.grpph_claimant_name = "Group Claimant";
    w.author1_name = "VA Author";
    w.claimant1_name = "VA Claimant";
    addMailing(w);
    return w;
}

TEST(GroupWriters, PhotographsAcrossSheets)
{
    WorkRecord w = photographs(GRPPHCON, 20, 19);
    Plan plan = planSheets(w);
    // sheets is indexed from 0 while slots count from 1, so this is slot 2. The number after the
    // bar is how many photographs come before the sheet: 17 fit on the first, so the second begins
    // with Photo 18 in its row 1. ASSERT stops the test here, as the sheets below would be
    // meaningless with another plan.
    ASSERT_EQ(plan.sheets[1], "formgr_pph_con.pdf|17");
    auto first = sheetForSlot(w, plan, conKinds(w), 1);
    auto second = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(first && second);
    // Rows 16 and 17 use the blank's suffixes 17 and 18; it has no 16.
    EXPECT_EQ(fieldList(first->sheet.fields, {"author", "claimant", "title1", "date1", "number1", "title15",
                                              "title16", "title17", "number17", "title18", "number18"}),
              "author = Group Author\nclaimant = Group Claimant\ntitle1 = Photo 1\ndate1 = 3/7/2001\nnumber1 = 1\n"
              "title15 = Photo 15\ntitle17 = Photo 16\nnumber17 = 16\ntitle18 = Photo 17\nnumber18 = 17\n");
    // Photograph 20 was counted but never entered.
    EXPECT_EQ(fieldList(second->sheet.fields),
              "author = Group Author\nclaimant = Group Claimant\n"
              "title1 = Photo 18\ndate1 = 3/7/2001\nnation1 = USA\ndescription1 = pier\nnumber1 = 18\n"
              "title2 = Photo 19\ndate2 = 3/7/2001\nnation2 = USA\ndescription2 = pier\nnumber2 = 19\n"
              "title3 = \ndate3 = 0/0/0\nnation3 = \ndescription3 = \nnumber3 = 20\n"
              "mailing name = Ann\nstreet = 1 Main\ncity zip = Austin, TX  78701\n");

    // On a VA work the photograph sheet follows the basic form, so it sits in slot 2 and still
    // starts at offset 0. Its author and claimant come from author1_name and claimant1_name,
    // although the group names are filled as well. Five photographs are counted, so title6 is not
    // written.
    WorkRecord va = photographs(VA, 5, 5);
    va.va_group_photo = true;
    va.num_authors = 1;
    Plan vaPlan = planSheets(va);
    ASSERT_EQ(vaPlan.sheets[1], "formgr_pph_con.pdf|0");
    auto vaSheet = sheetForSlot(va, vaPlan, conKinds(va), 2);
    ASSERT_TRUE(vaSheet);
    EXPECT_EQ(fieldList(vaSheet->sheet.fields, {"author", "claimant", "number5", "title6"}),
              "author = VA Author\nclaimant = VA Claimant\nnumber5 = 5\n");
}

TEST(GroupWriters, SerialIssuesAcrossSheets)
{
    WorkRecord w;
    w.work_type = SEG;
    w.title = "Daily Tide";
    w.issn = "1234-5678";
    w.seg_num = 20;
    for (int n = 1; n <= 20; ++n) {
        w.seg_volume = std::to_string(n);
        w.seg_number = "No " + std::to_string(n);
        w.seg_issue_date = "May " + std::to_string(n);
        // Issue 15 has no publication date. It is also the first issue of the second sheet, so its
        // row shows both the carry-over and how a zero date prints.
        w.seg_pub_month = static_cast<std::int16_t>(n == 15 ? 0 : 5);
        w.seg_pub_day = static_cast<std::int16_t>(n == 15 ? 0 : n);
        w.seg_pub_year = static_cast<std::int16_t>(n == 15 ? 0 : 2004);
        serialList().store(w, n);
    }
    serialList().clearFields(w);
    w.seg_author_address = "Tide Press, Austin";
    // The word "Country" here and in published_nation is what those boxes start with, so both must
    // come out empty below, while the domicile USA prints.
    w.author_nationality1 = "Country";
    w.author_domicile1 = "USA";
    w.published_nation = "Country";
    w.corr_name = "Ann";
    w.corr_addr_street1 = "1 Main";
    w.corr_phone_number = "555";
    addMailing(w);
    Plan plan = planSheets(w);
    auto first = sheetForSlot(w, plan, conKinds(w), 1);
    auto second = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(fieldList(first->sheet.fields, {"list_vol1", "list_vol14", "list_mdy14"}),
              "list_vol1 = 1\nlist_vol14 = 14\nlist_mdy14 = 5/14/2004\n");
    // The first sheet takes 14 issues, so row 1 here is issue 15 and row 6 is issue 20. Its zero
    // date prints as 0/0/0, not as an empty field. The contact address keeps its separators when
    // city, state and ZIP code are empty, which is why "1 Main" is followed by commas and blanks.
    EXPECT_EQ(fieldList(second->sheet.fields),
              "Title = Daily Tide\nISSN = 1234-5678\n"
              "list_vol1 = 15\nlist_num1 = No 15\nlist_date1 = May 15\nlist_mdy1 = 0/0/0\n"
              "list_vol2 = 16\nlist_num2 = No 16\nlist_date2 = May 16\nlist_mdy2 = 5/16/2004\n"
              "list_vol3 = 17\nlist_num3 = No 17\nlist_date3 = May 17\nlist_mdy3 = 5/17/2004\n"
              "list_vol4 = 18\nlist_num4 = No 18\nlist_date4 = May 18\nlist_mdy4 = 5/18/2004\n"
              "list_vol5 = 19\nlist_num5 = No 19\nlist_date5 = May 19\nlist_mdy5 = 5/19/2004\n"
              "list_vol6 = 20\nlist_num6 = No 20\nlist_date6 = May 20\nlist_mdy6 = 5/20/2004\n"
              "name/address = Tide Press, Austin\ncitizenship = \ndomicile = USA\nnation of publication = \n"
              "typed/printed name = \ncontact = Ann\naddress = 1 Main, ,  \nphone = 555\nfax # = \n"
              "email address = \naccount # = \naccount name = \nName = Ann\nstreet address = 1 Main\n"
              "City/State/zip = Austin, TX  78701\n");
    w.identical_prev_reg = true;
    EXPECT_EQ(fieldList(writeSeGroupForm(w, 0).fields, {"no previous"}), "no previous = Yes\n");
}

TEST(GroupWriters, FormGdn)
{
    WorkRecord w;
    w.work_type = GDN;
    w.gdn_type = 1;
    w.title = "Daily Tide";
    w.gdn_city = "Austin";
    w.gdn_date = "May 2004";
    w.gdn_number_issues = 31;
    w.gdn_edition = "late";
    w.gdn_author_address = "Tide Press";
    w.gdn_author_text = true;
    // A description whose box is not ticked. The full comparison below has neither ck_other nor
    // other_desc, so the text stays in the record without reaching the sheet until
    // gdn_author_other is set further down.
    w.gdn_author_other_desc = "not ticked";
    w.gdn_first_month = 5;
    w.gdn_first_day = 1;
    w.gdn_first_year = 2004;
    w.corr_name = "Ann";
    w.corr_addr_street1 = "1 Main";
    w.corr_city = "Austin";
    w.corr_state = "TX";
    w.corr_zip = "78701";
    w.corr_fax_area_code = "512";
    w.corr_fax = "556";
    w.app_name = "Ann";
    addMailing(w);
    Sheet sheet = writeGdnForm(w);
    EXPECT_EQ(sheet.fdfName, "formgdn.fdf");
    // The last issue date was not entered and prints as three zeros, one in each field. The box
    // for the text is written because gdn_author_text is set.
    EXPECT_EQ(fieldList(sheet.fields),
              "ck_newspaper = Yes\nck_newsletter = Off\ntitle = Daily Tide\ncitystate = Austin, \ndate = May 2004\n"
              "num_issues = 31\nissn = \nedition = late\nauthors = Tide Press\nck_text = Yes\n"
              "month = 5\nday = 1\nyear = 2004\nl_month = 0\nl_day = 0\nl_year = 0\n"
              "cont_name = Ann\ncont_areacode = \ncont_phone = \ncont_addr = 1 Main\n"
              "cont_addr1 = Austin, TX  78701\ncont_fax_area = 512\ncont_fax = 556\ncont_email = \n"
              "dep_name = \ndep_no = \ntyped_name = Ann\ncert_name = Ann\ncert_addr = 1 Main\n"
              "cert_citystate = Austin, TX  78701\n");

    // A kind never chosen ticks neither box.
    const char *kinds[3] = {"ck_newspaper = Off\nck_newsletter = Off\n", "ck_newspaper = Yes\nck_newsletter = Off\n",
                            "ck_newspaper = Off\nck_newsletter = Yes\n"};
    // The type is also the index into kinds: 0 leaves both boxes Off, 1 ticks the newspaper and 2
    // the newsletter. Both fields are written each time, so an unticked box is "Off" and not
    // missing.
    for (int type = 0; type <= 2; ++type) {
        w.gdn_type = static_cast<std::int16_t>(type);
        EXPECT_EQ(fieldList(writeGdnForm(w).fields, {"ck_newspaper", "ck_newsletter"}), kinds[type]) << type;
    }

    // The author text is cut at 600 characters, an accented one counting once.
    w.gdn_author_other = true;
    // This makes 601 characters: 599 letters, é as number 600 and z as number 601. Only z may be
    // lost. In UTF-8 é takes two bytes, so a cut at 600 bytes would split it and leave broken
    // text.
    w.gdn_author_address = std::string(599, 'a') + "éz";
    w.corr_addr_street2 = "Rear";
    // With no city, state or ZIP code the second address line is the second street line alone,
    // "Rear", without a trailing comma.
    w.corr_city = w.corr_state = w.corr_zip = "";
    EXPECT_EQ(fieldList(writeGdnForm(w).fields, {"authors", "ck_other", "other_desc", "cont_addr1"}),
              "authors = " + std::string(599, 'a') + "é\nck_other = Yes\nother_desc = not ticked\ncont_addr1 = Rear\n");
}

TEST(GroupWriters, FormCa)
{
    WorkRecord w;
    w.work_type = CA;
    w.title = "Harbour Lights";
    w.ca_reg_number = "TX 1";
    w.ca_author_names = "Ann";
    w.ca_claimant_names = "Ann";
    w.ca_line_number = "2";
    w.ca_line_heading = "Author";
    w.ca_incorrect_info = "Anne";
    w.ca_correct_info = "Ann";
    w.ca_explanation = "typo";
    w.ca_continuation = 1;
    w.ca_continuation_info = "more";
    w.corr_name = "Ann";
    w.corr_area_code = "512";
    w.corr_phone_number = "555";
    // Choice 3 ticks the exclusive rights box. The name in cert_name belongs to choice 4, so it
    // must not show on this sheet even though the record still holds it.
    w.cert = 3;
    w.cert_name = "Withdrawn Principal";
    w.app_name = "Ann";
    w.app_date = "1/1/2004";
    addMailing(w);
    Sheet sheet = writeCaForm(w);
    EXPECT_EQ(sheet.fdfName, "formca.fdf");
    // The address has a backslash and the letter n where a line should break, as two characters
    // and not a real line break. Only the contact's name is filled, so both breaks follow it with
    // nothing between them. Continuation choice 1 gives contb = Yes and contC = Off.
    EXPECT_EQ(fieldList(sheet.fields),
              "Title = Harbour Lights\nRegistration Number = TX 1\nYear od Basic Registration = 0\nNames = Ann\n"
              "Names 2 = Ann\nLine Number = 2\nLine Heading = Author\nIncoreect Info = Anne\nCorrected Info = Ann\n"
              "Explanation = typo\nLine Number 2 = \nLine Heading 2 = \nAmplified Explanation = \n"
              "Continuation = more\ncontb = Yes\ncontC = Off\nAddress = Ann\\n\\n\nareac = 512\nphone # = 555\n"
              "faxc = \nfax # = \nemail address = \nName on Account = \nAccount Number = \n"
              "author = Off\nother = Off\nexclusive rights = Yes\nduly = Off\n"
              "Typed name = Ann\ndate = 1/1/2004\nName = Ann\nAddress2 = 1 Main\nCity/State = Austin, TX  78701\n");
    w.cert = 4;
    EXPECT_EQ(fieldList(writeCaForm(w).fields, {"duly", "Name of author"}),
              "duly = Yes\nName of author = Withdrawn Principal\n");
}

// Every slot the plan fills, for every form, gives a sheet of the blank it names.
TEST(GroupWriters, EverySlotOfEveryFormPrints)
{
    // One record carries large counts for many forms at once, and each type uses those that
    // concern it. Nothing is stored in the lists, so rows must also come out for items that are
    // counted but have no record.
    for (WorkType type : kForms) {
        WorkRecord w;
        w.work_type = type;
        w.num_authors = 8;
        w.title_con = w.claimant_con = true;
        w.grcp_attached = true;
        w.number_of_periodicals = 20;
        w.va_group_photo = true;
        w.number_of_photographs = 20;
        w.num_renewal_claimants = 9;
        w.num_group_renewals = 5;
        w.re_orig_reg = 1;
        w.g_number_of_authors = 3;
        w.gattcon_type_authors = w.gattcon_type_owners = w.gattcon_type_limitation = w.gattcon_type_titles = true;
        w.gattcon_owner_names = "x";
        w.gattcon_limitation = "y";
        w.gattgrp_number_of_titles = 11;
        w.mwcon_deposit = w.mwcon_contribution = "z";
        w.num_mw_owners = 6;
        w.seg_num = 15;
        Plan plan = planSheets(w);
        const auto kinds = conKinds(w);
        for (int k = 1; k <= kSlots; ++k) {
            const std::string &text = plan.sheets[k - 1];
            if (text.empty())
                continue;
            auto slot = sheetForSlot(w, plan, kinds, k);
            // Stops before the optional is dereferenced. The type, slot and plan text in the
            // message tell which round of the loop failed.
            ASSERT_TRUE(slot) << type << " slot " << k << " " << text;
            // The plan text may go on after the file name, as in "formgr_pph_con.pdf|17", so only
            // its beginning is compared with the name of the blank.
            EXPECT_EQ(text.substr(0, slot->sheet.pdfName.size()), slot->sheet.pdfName) << type << " slot " << k;
            EXPECT_FALSE(slot->sheet.fields.empty()) << type << " slot " << k;
        }
    }
}

} // namespace
} // namespace tavro::output
