// Form GATT, Form GATT/GRP and the GATT/CON sheets, from records.

#include <gtest/gtest.h>

#include "core/forms.h"
#include "core/lists.h"
#include "field_list.h"
#include "output/plan.h"
#include "output/print_buttons.h"
#include "output/writers.h"

namespace tavro::output {

using enum WorkType;

namespace {

// Fills records with numbered sample authors and titles, then compares what the GATT writers
// produce with expected text, field by field and in writing order. restored() puts each item
// through the record's entry fields into its list, then clears those fields, so the writers have
// to read the lists. Whole forms come straight from their writer. For continuation sheets,
// planSheets must run first, because sheetForSlot takes its plan to tell which parts share a
// sheet. The item numbers show in the names and years, so a skipped or renumbered item is easy to
// see in the output.
void addAuthor(WorkRecord &w, int n)
{
    w.gatt_author_name = "Author " + std::to_string(n);
    // Author 3 has a nationality but no death year or domicile. Author 4 keeps "Country", the
    // untouched prompt, which the sheets leave out: it prints as "Domicile: Spain, Date of Death:
    // 1904". The others are complete, with 1900 + n as the year, so author 5 died in 1905.
    w.gatt_dead_date_year = n == 3 ? "" : std::to_string(1900 + n);
    w.gatt_author_nationality = n == 3 ? "Italy" : n == 4 ? "Country" : "France";
    w.gatt_author_domicile = n == 3 ? "" : "Spain";
    gattAuthorList().store(w, n);
}

// The entry fields are filled first, because store copies them into the list under number n,
// counted from 1.
void addTitle(WorkRecord &w, int n)
{
    w.gattgrptitle_title = "Titolo " + std::to_string(n);
    w.gattgrptitle_translation = "Title " + std::to_string(n);
    gattTitleList().store(w, n);
}

WorkRecord restored(WorkType workType, int authors, int titles)
{
    WorkRecord w;
    w.work_type = workType;
    w.title = "La Notte";
    w.g_number_of_authors = static_cast<std::int16_t>(authors);
    w.gattgrp_number_of_titles = static_cast<std::int16_t>(titles);
    for (int n = 1; n <= authors; ++n)
        addAuthor(w, n);
    for (int n = 1; n <= titles; ++n)
        addTitle(w, n);
    // The entry fields still hold the last item added, Author 5 in a record of five. Clearing them
    // keeps that leftover out of the output.
    gattAuthorList().clearFields(w);
    gattTitleList().clearFields(w);
    // Set for each record built here, which is why the whole-form lists below end with the same
    // mailing lines.
    w.cert_mail_name = "Studio Uno";
    w.cert_addr_street1 = "Via Roma 1";
    w.cert_addr_city = "Roma";
    return w;
}

TEST(GattWriters, FormGattCarriesTwoAuthors)
{
    // The form has room for authors 2a and 2b, so Author 3 to Author 5 must not appear in its
    // fields.
    WorkRecord w = restored(GATT, 5, 0);
    w.g_translation = "The Night";
    w.g_desc_literary = true;
    w.g_desc_sound = true;
    w.g_desc_sound_year = 1950;
    w.published = true;
    w.published_year = 1951;
    w.published_nation = "Italy";
    w.g_owner_names = "Studio Uno";
    w.g_owner_addresses = "Via Roma 1";
    w.g_owner_means = "by will";
    w.prev_registration = true;
    w.prev_reg_number = "TX 123";
    w.prev_reg_year = 1990;
    w.corr_name = "Ann";
    w.corr_addr_street1 = "1 Main";
    w.corr_city = "Austin";
    w.corr_state = "TX";
    w.corr_zip = "78701";
    w.corr_phone_number = "555";
    // The area code is joined to the fax number with a hyphen, giving 512-556. The phone has no
    // area code and prints as 555 alone.
    w.corr_fax_area_code = "512";
    w.corr_fax = "556";
    w.gatt_cert = 3;
    w.cert_name = "Studio Uno";
    w.app_name = "Ann";
    w.app_date = "2/2/2002";
    // Comparing the full list fixes the order and the empty fields too. Form GATT writes a box
    // that is not ticked as Off.
    EXPECT_EQ(fieldList(writeGattForm(w).fields),
              "title = La Notte\ntranslation = The Night\nText = Yes\nMusic = Off\nDramatic = Off\n"
              "Pantomine = Off\n2d = Off\nAudiovisual = Off\nArchitecture = Off\ng_desc_sound_year = 1950\n"
              "Sound = Yes\n"
              "name of author 2a = Author 1\ncitizen 2a = France\ndomiciled 2a = Spain\nyear died 2a = 1901\n"
              "name of author 2b = Author 2\ncitizen 2b = France\ndomiciled 2b = Spain\nyear died 2b = 1902\n"
              "year 3b = 1951\nnation 3b = Italy\n"
              "claimant = Studio Uno\naddress = Via Roma 1\ntransfer = by will\nlimitation = \n"
              "previous reg = Previous #: TX 123   Previous Yr: 1990\n"
              "da name = \naccount = \nsame as 4a = Off\nsames as 9 = Off\n"
              "correspondence = Ann\\n1 Main\\nAustin, TX 78701\n"
              "phone # = 555\nemail = \nphone # fax = 512-556\n"
              "cert agent = Yes\nauthorized = Studio Uno\n"
              "printed name = Ann\ndate = 2/2/2002\n"
              "mailing name = Studio Uno\nstreet = Via Roma 1\ncity zip = Roma\n");
}

TEST(GattWriters, CertificationWritesOnlyTheChosenBox)
{
    // Indexed by the value of gatt_cert: 0 writes none of the boxes, and 3 also writes the
    // certifier's name as authorized.
    const char *expected[4] = {"", "cert. author = Yes\n", "cert owner = Yes\n",
                               "cert agent = Yes\nauthorized = Ann Lee\n"};
    for (int cert = 0; cert <= 3; ++cert) {
        WorkRecord w = restored(GATT, 1, 0);
        w.gatt_cert = static_cast<std::int16_t>(cert);
        w.cert_name = "Ann Lee";
        // The named list keeps its backing array alive for the whole loop body, so both calls can
        // read it.
        const std::initializer_list<std::string> names = {"cert. author", "cert owner", "cert agent", "authorized"};
        EXPECT_EQ(fieldList(writeGattForm(w).fields, names), expected[cert]) << cert;
        EXPECT_EQ(fieldList(writeGattGrpForm(w).fields, names), expected[cert]) << cert;
    }
}

// All four parts after Form GATT: authors and owners on the first sheet, the
// limitation and the titles on the second.
TEST(GattWriters, ConSheetsAfterFormGatt)
{
    // Authors 3 to 5 are beyond the two on Form GATT, and titles 11 and 12 are beyond the ten that
    // come before a continuation, so both lists have something to carry over.
    WorkRecord w = restored(GATT, 5, 12);
    w.gattcon_owner_names = "Studio Due";
    w.gattcon_limitation = "Music only";
    Plan plan = planSheets(w);
    // A plan entry is the blank form's file name, a bar, then the front and back parts joined by a
    // star. Entry 0 is Form GATT itself.
    ASSERT_EQ(plan.sheets[1], "formgatc.pdf|1*2");
    ASSERT_EQ(plan.sheets[2], "formgatc.pdf|3*4");
    // Slots count from 1 and plan entries from 0, so slot 2 is plan.sheets[1].
    auto first = sheetForSlot(w, plan, conKinds(w), 2);
    auto second = sheetForSlot(w, plan, conKinds(w), 3);
    ASSERT_TRUE(first && second);
    // Owner addresses and means were left empty, yet their headings are still written after the
    // names.
    EXPECT_EQ(fieldList(first->sheet.fields),
              "title = La Notte\nspace 2 = Yes\n"
              "continuation = Name: Author 3, Citizenship: Italy\\n"
              "Name: Author 4, Domicile: Spain, Date of Death: 1904\\n"
              "Name: Author 5, Citizenship: France, Domicile: Spain, Date of Death: 1905\\n\n"
              "space 4 page 2 = Yes\n"
              "continuation page 2 = Names: Studio Due\\n\\nAddresses: \\n\\nMeans: \n");
    // Carried titles are numbered afresh from 1 on the sheet, so Titolo 11 is printed as Title 1.
    EXPECT_EQ(fieldList(second->sheet.fields),
              "title = La Notte\nspace 5 = Yes\ncontinuation = Music only\n"
              "space page 2 = Yes\nspace other = 1\n"
              "continuation page 2 = Title 1: Titolo 11, Translation: Title 11     "
              "Title 2: Titolo 12, Translation: Title 12     \n");
}

TEST(GattWriters, FormGattGrpAndItsTitlesSheet)
{
    WorkRecord w = restored(GATTGRP, 1, 13);
    w.gattgrp_sound = true;
    // A year of zero is still written as 0 once the sound box is ticked.
    w.gattgrp_sound_year = 0;
    Sheet form = writeGattGrpForm(w);
    // Some names are asked for to prove their absence: title 11 is past the form's ten, Text is
    // not ticked and, unlike on Form GATT, gets no Off, and there is no second author.
    EXPECT_EQ(fieldList(form.fields, {"title 1", "translation 1", "title 10", "title 11", "Text", "Sound", "soundyr",
                                      "name of author 2a", "name of author 2b"}),
              "title 1 = Titolo 1\ntranslation 1 = Title 1\ntitle 10 = Titolo 10\nSound = Yes\nsoundyr = 0\n"
              "name of author 2a = Author 1\n");

    Plan plan = planSheets(w);
    // Titles are the one part carried over, so the entry has no star and the part goes on the
    // front.
    ASSERT_EQ(plan.sheets[1], "formgatc.pdf|4");
    auto titles = sheetForSlot(w, plan, conKinds(w), 2);
    ASSERT_TRUE(titles);
    // The heading is the group's first title, Titolo 1, and not the record's own title, La Notte.
    EXPECT_EQ(fieldList(titles->sheet.fields),
              "title = Titolo 1\nspace = Yes\nSPACE# = 1\n"
              "continuation = Title 1: Titolo 11, Translation: Title 11     "
              "Title 2: Titolo 12, Translation: Title 12     Title 3: Titolo 13, Translation: Title 13     \n");

    WorkRecord plain = restored(GATTGRP, 2, 1);
    plain.prev_registration = true;
    plain.gatt_prev_reg_title = "Night";
    plain.prev_reg_number = "RE 9";
    plain.prev_reg_year = 1970;
    plain.corr_fax = "556";
    // With no description ticked, the form writes no boxes and no sound year. The empty
    // correspondence address still yields its two line breaks, and a fax without an area code
    // prints without a hyphen.
    EXPECT_EQ(fieldList(writeGattGrpForm(plain).fields),
              "title 1 = Titolo 1\ntranslation 1 = Title 1\n"
              "name of author 2a = Author 1\ncitizen 2a = France\ndomiciled 2a = Spain\nyear died 2a = 1901\n"
              "name of author 2b = Author 2\ncitizen 2b = France\ndomiciled 2b = Spain\nyear died 2b = 1902\n"
              "owners name = \nowners address = \ntransfer statement = \nlimitation = \n"
              "previous reg = Title: Night / Number: RE 9 / Year: 1970\n"
              "da name = \naccount = \ncorrespondence = \\n\\n\nphone # = \nphone # fax = 556\nemail = \n"
              "printed name = \ndate = \nmailing name = Studio Uno\nstreet = Via Roma 1\ncity zip = Roma\n");
}

TEST(GattWriters, FormGattConOnItsOwn)
{
    // No form precedes this sheet, so the list starts at Author 1. After Form GATT it starts at
    // Author 3.
    WorkRecord w = restored(GATTCON, 3, 0);
    // On its own, the sheet gets its part from this flag, and the authors become part 1 in the
    // first plan entry.
    w.gattcon_type_authors = true;
    Plan plan = planSheets(w);
    ASSERT_EQ(plan.sheets[0], "formgatc.pdf|1");
    auto sheet = sheetForSlot(w, plan, conKinds(w), 1);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(fieldList(sheet->sheet.fields),
              "title = La Notte\nspace 2 = Yes\n"
              "continuation = Name: Author 1, Citizenship: France, Domicile: Spain, Date of Death: 1901\\n"
              "Name: Author 2, Citizenship: France, Domicile: Spain, Date of Death: 1902\\n"
              "Name: Author 3, Citizenship: Italy\\n\n");

    // Authors are only ever a front part; an unknown part writes nothing.
    EXPECT_EQ(fieldList(writeGattConSheet(w, 0, 5, 1).fields), "title = La Notte\n");
    // Authors that all fit on Form GATT: the box and an empty text.
    WorkRecord two = restored(GATT, 2, 0);
    EXPECT_EQ(fieldList(writeGattConSheet(two, 1, 1, 0).fields), "title = La Notte\nspace 2 = Yes\ncontinuation = \n");
}

} // namespace
} // namespace tavro::output
