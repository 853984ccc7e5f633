// Forms GATT, GATT/GRP and GATT/CON filled from the form chooser through every
// page and printed: each answer stands in its field on the main form, and what the
// main form has no room for goes on GATT/CON sheets.

#include "core/forms.h"
#include "printed_sheets.h"

namespace tavro {

using enum WorkType;

namespace {

// Fills the three GATT forms and checks how their overflow is shared out over GATT/CON sheets.
// Each such sheet has a front and a second page, and the tests follow what goes on which: authors
// and owners on one sheet, limitation and titles on another. The helpers expect to be called in
// page order, author once for each author announced in g_number_of_authors, then ownersToPrint for
// all the remaining pages. Form GATT/CON on its own ends without those closing pages, so its tests
// go to the print page themselves.
struct PrintedRestored : test::PrintedJourney {
    void author(const QString &name, const QString &died, const QString &citizen, const QString &domicile)
    {
        ASSERT_EQ(page(), Page::frmGattA1);
        set("author_name", name);
        set("dead_date_year", died);
        set("author_nationality", citizen);
        set("author_domicile", domicile);
        // The count before the click tells a message raised by this author from earlier ones. A
        // refusal is reported here with its text, and the next helper's page check then stops at
        // the wrong page.
        const size_t before = desktop.messages.size();
        click("cmdNext");
        EXPECT_EQ(desktop.messages.size(), before) << desktop.lastMessage();
    }
    // Owners and limitation with no previous registration, through to the
    // certification as the owner, the certificate address and the print page.
    void ownersToPrint(bool continued)
    {
        ASSERT_EQ(page(), Page::frmGatt2);
        type("g_owner_names", "Jeanne Roux");
        type("g_owner_addresses", "1 Rue Haute, Lyon");
        type("g_owner_means", "By will");
        // With continued set, two detours add further owners and a further limitation. Each comes
        // back to the page it left, so the main pages follow in the same order either way.
        if (continued) {
            click("cmdConOwner");
            ASSERT_EQ(page(), Page::frmGattCon3);
            type("gattcon_owner_names", "Piet Smit; Ana Ruiz");
            type("gattcon_owner_addresses", "Gent; Madrid");
            type("gattcon_owner_means", "By contract");
            next(Page::frmGatt2);
        }
        next(Page::frmGatt3);
        type("g_limitation", "Text only");
        if (continued) {
            click("cmdConLimitation");
            ASSERT_EQ(page(), Page::frmGattCon4);
            type("gattcon_limitation", "Illustrations by others");
            next(Page::frmGatt3);
        }
        // Button 1 answers No, so the "previous reg" field is expected to be empty.
        click("prev_registration(1)");
        next(Page::frmTx11);
        depositAndCorrespondence(Page::frmGattCertification);
        // Button 1 certifies as the owner, which must tick "cert owner" and neither of the other
        // boxes checked.
        click("cert(1)");
        set("app_name", "Jeanne Roux");
        set("app_date", "5/6/2026");
        next(Page::frmTx14);
        certificateAddress(Page::frmPrint);
    }
    static bool ticked(const test::PrintedSheet &s, const std::string &box)
    {
        // Three replies count as not ticked: empty, "Off" and the notice that the sheet has no
        // such field. Without the last, a misspelled box name would look ticked.
        return s[box] != "" && s[box] != "Off" && s[box].find("<no field") == std::string::npos;
    }
};

TEST_F(PrintedRestored, FormGattWithThreeAuthorsContinuedOwnersAndLimitation)
{
    fromChooser(GATT);
    ASSERT_EQ(page(), Page::frmTitleGatt);
    type("title", "La Vie").type("g_translation", "Life");
    click("g_desc_literary").click("g_desc_sound");
    set("g_desc_sound_year", "1985");
    next(Page::frmGatt1);
    click("Check1");
    set("published_year", "1990");
    type("published_nation", "France");
    set("g_number_of_authors", "3");
    next(Page::frmGattA1);
    // Exactly three authors are entered, to match the number given above. The second has different
    // countries for citizenship and domicile, so a swap of the two would show.
    author("Jeanne Roux", "1960", "France", "France");
    author("Piet Smit", "", "Netherlands", "Belgium");
    author("Ana Ruiz", "", "Spain", "Spain");
    ownersToPrint(true);
    screenshot("printed-gatt");
    // The main form has places for two authors. The third shares a GATT/CON sheet with the
    // continued owners, one on each page, and the limitation needs another sheet.
    ASSERT_EQ(buttons(), 3) << "Form GATT and two GATT/CON sheets";

    const test::PrintedSheet gatt = print(1);
    const std::pair<const char *, const char *> expected[] = {
        {"title", "La Vie"},
        {"translation", "Life"},
        {"g_desc_sound_year", "1985"},
        {"name of author 2a", "Jeanne Roux"},
        {"year died 2a", "1960"},
        {"citizen 2a", "France"},
        {"domiciled 2a", "France"},
        {"name of author 2b", "Piet Smit"},
        {"citizen 2b", "Netherlands"},
        {"domiciled 2b", "Belgium"},
        {"year 3b", "1990"},
        {"nation 3b", "France"},
        {"claimant", "Jeanne Roux"},
        {"address", "1 Rue Haute, Lyon"},
        {"transfer", "By will"},
        {"limitation", "Text only"},
        {"da name", "Harbour Deposit"},
        {"account", "DA123456"},
        {"email", "ann@example.com"},
        {"printed name", "Jeanne Roux"},
        {"date", "5/6/2026"},
        {"mailing name", "Mail To Lee"},
        {"street", "9 Quay Road"},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(gatt[field], value) << field;
    EXPECT_TRUE(ticked(gatt, "Text") && ticked(gatt, "Sound"));
    EXPECT_FALSE(ticked(gatt, "Music"));
    EXPECT_TRUE(ticked(gatt, "cert owner"));
    EXPECT_FALSE(ticked(gatt, "cert agent") || ticked(gatt, "cert. author"));
    // No previous registration was claimed, so nothing may stand here.
    EXPECT_EQ(gatt["previous reg"], "");
    EXPECT_TRUE(gatt.nowhere("Ana Ruiz")) << "the third author belongs on GATT/CON";
    EXPECT_TRUE(gatt.nowhere("Illustrations by others"));

    // The first GATT/CON sheet: the third author in front, the continued owners behind.
    const test::PrintedSheet con = print(2);
    EXPECT_EQ(con["title"], "La Vie");
    // The box names tell the two pages apart: "space 2" marks the authors in front, "space 4 page
    // 2" the owners behind.
    EXPECT_TRUE(ticked(con, "space 2") && ticked(con, "space 4 page 2"));
    // Ana Ruiz has no year of death, so the entry ends after the domicile with no empty label.
    // Each author's entry closes with a line break, the last one included.
    EXPECT_EQ(con["continuation"], "Name: Ana Ruiz, Citizenship: Spain, Domicile: Spain\n");
    // The three owner answers are joined under their labels with a blank line between them and
    // none at the end.
    EXPECT_EQ(con["continuation page 2"], "Names: Piet Smit; Ana Ruiz\n\nAddresses: Gent; Madrid\n\nMeans: By contract");
    // Jeanne Roux is both the first author and the first owner, so her name here would betray
    // either list being repeated from its start.
    EXPECT_TRUE(con.nowhere("Jeanne Roux")) << "an author the main form printed is not repeated";
    EXPECT_TRUE(con.shows("Ana Ruiz"));

    // The second: the continued limitation.
    const test::PrintedSheet limitation = print(3);
    EXPECT_TRUE(ticked(limitation, "space 5"));
    EXPECT_EQ(limitation["continuation"], "Illustrations by others");
    // Ticks belong to one sheet; the author space marked on the first must not be marked again
    // here.
    EXPECT_FALSE(ticked(limitation, "space 2"));
}

TEST_F(PrintedRestored, GattGrpWithMoreTitlesThanItsFormHolds)
{
    fromChooser(GATTGRP);
    ASSERT_EQ(page(), Page::frmGattGrpNum);
    set("gattgrp_number_of_titles", "12");
    next(Page::frmGattGrpTitle);
    // The titles say "Titre" and the translations "Title", so a mix-up of the two columns shows on
    // the sheet.
    for (int n = 1; n <= 12; ++n) {
        set("gattgrptitle_title", QString("Titre %1").arg(n));
        set("gattgrptitle_translation", QString("Title %1").arg(n));
        click("cmdNext");
    }
    ASSERT_EQ(page(), Page::frmGattGrp1);
    click("gattgrp_musical").click("Check1");
    set("published_year", "1991");
    type("published_nation", "Belgium");
    // The group form asks for the number of authors on a page of its own, unlike Form GATT, where
    // it stood with the publication details.
    next(Page::frmGattAuthors);
    set("g_number_of_authors", "1");
    next(Page::frmGattA1);
    author("Piet Smit", "1970", "Netherlands", "Belgium");
    ownersToPrint(false);
    // The form has ten title rows, so titles 11 and 12 go on one continuation sheet. With no
    // continued owners or limitation, nothing else needs one.
    ASSERT_EQ(buttons(), 2) << "Form GATT/GRP and one GATT/CON sheet for the titles it has no room for";

    const test::PrintedSheet grp = print(1);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(grp["title " + std::to_string(n)], "Titre " + std::to_string(n));
        EXPECT_EQ(grp["translation " + std::to_string(n)], "Title " + std::to_string(n));
    }
    // The overflow must be moved, not printed twice.
    EXPECT_TRUE(grp.nowhere("Titre 11") && grp.nowhere("Titre 12"));
    EXPECT_TRUE(ticked(grp, "Music"));
    EXPECT_FALSE(ticked(grp, "Text"));
    EXPECT_EQ(grp["name of author 2a"], "Piet Smit");
    EXPECT_EQ(grp["year died 2a"], "1970");
    EXPECT_EQ(grp["year 3b"], "1991");
    EXPECT_EQ(grp["nation 3b"], "Belgium");
    EXPECT_EQ(grp["owners name"], "Jeanne Roux");
    EXPECT_EQ(grp["owners address"], "1 Rue Haute, Lyon");
    EXPECT_EQ(grp["transfer statement"], "By will");
    EXPECT_EQ(grp["limitation"], "Text only");
    EXPECT_TRUE(ticked(grp, "cert owner"));
    EXPECT_EQ(grp["printed name"], "Jeanne Roux");

    const test::PrintedSheet con = print(2);
    // A group has no single title, so the continuation sheet is headed with the first one.
    EXPECT_EQ(con["title"], "Titre 1");
    EXPECT_TRUE(ticked(con, "space"));
    EXPECT_EQ(con["SPACE#"], "1");
    // The list counts from 1 again on the sheet, so Titre 11 appears as "Title 1". Each entry ends
    // with five spaces, the last one too, and the comparison is exact.
    EXPECT_EQ(con["continuation"],
              "Title 1: Titre 11, Translation: Title 11     Title 2: Titre 12, Translation: Title 12     ");
    EXPECT_TRUE(con.shows("Titre 12"));
    // Titre 10 is the last title the main form holds, so it shows whether the continuation starts
    // one too early.
    EXPECT_TRUE(con.nowhere("Titre 10"));
}

// Form GATT/CON on its own, each space chosen and filled, on two sheets.
TEST_F(PrintedRestored, GattConAloneWithEachSpace)
{
    fromChooser(GATTCON);
    ASSERT_EQ(page(), Page::frmGattCon);
    type("title", "La Vie");
    next(Page::frmGattCon2);
    // All four spaces are chosen, and the pages then come in the order owners, limitation, authors
    // and titles.
    for (int i = 0; i < 4; ++i)
        click(QString("gattcon_type(%1)").arg(i));
    next(Page::frmGattCon3);
    type("gattcon_owner_names", "Piet Smit");
    type("gattcon_owner_addresses", "Gent");
    type("gattcon_owner_means", "By contract");
    next(Page::frmGattCon4);
    type("gattcon_limitation", "Photographs by others");
    next(Page::frmGattAuthors);
    set("g_number_of_authors", "2");
    next(Page::frmGattA1);
    // One author without a year of death and one with it, so the printed text shows both forms of
    // the entry.
    author("Ana Ruiz", "", "Spain", "Spain");
    author("Luc Bernard", "1950", "France", "Italy");
    ASSERT_EQ(page(), Page::frmGattGrpNum);
    set("gattgrp_number_of_titles", "2");
    next(Page::frmGattGrpTitle);
    for (const char *title : {"Titre A", "Titre B"}) {
        set("gattgrptitle_title", title);
        set("gattgrptitle_translation", "");
        click("cmdNext");
    }
    // The last title leads straight to the print page, with no certification or certificate
    // address in between.
    ASSERT_EQ(page(), Page::frmPrint);
    screenshot("printed-gattcon");
    // Four filled spaces at two pages to a sheet make two sheets.
    ASSERT_EQ(buttons(), 2);

    const test::PrintedSheet first = print(1);
    EXPECT_EQ(first["title"], "La Vie");
    // The sheets don't follow the order of entry: authors, entered third, are in front of the
    // owners, entered first.
    EXPECT_TRUE(ticked(first, "space 2") && ticked(first, "space 4 page 2"));
    // The date of death is added only for Luc Bernard, who has one.
    EXPECT_EQ(first["continuation"],
              "Name: Ana Ruiz, Citizenship: Spain, Domicile: Spain\nName: Luc Bernard, Citizenship: France, "
              "Domicile: Italy, Date of Death: 1950\n");
    EXPECT_EQ(first["continuation page 2"], "Names: Piet Smit\n\nAddresses: Gent\n\nMeans: By contract");

    const test::PrintedSheet second = print(2);
    EXPECT_TRUE(ticked(second, "space 5") && ticked(second, "space page 2"));
    EXPECT_EQ(second["continuation"], "Photographs by others");
    EXPECT_EQ(second["space other"], "1");
    // An empty translation keeps its label. The six spaces after the colon are the one that
    // follows it plus the five that end each entry.
    EXPECT_EQ(second["continuation page 2"],
              "Title 1: Titre A, Translation:      Title 2: Titre B, Translation:      ");
}

// A chosen space left empty prints nothing and takes no place from a filled one; a
// space no longer chosen prints nothing whatever it still holds.
TEST_F(PrintedRestored, GattConPrintsOnlyTheChosenSpacesThatHoldSomething)
{
    fromChooser(GATTCON);
    type("title", "La Vie");
    next(Page::frmGattCon2);
    click("gattcon_type(0)").click("gattcon_type(1)"); // owners and limitation
    next(Page::frmGattCon3);
    next(Page::frmGattCon4); // the three owner boxes left empty
    type("gattcon_limitation", "Photographs by others");
    next(Page::frmPrint);
    screenshot("printed-gattcon-limitation-only");
    // Two spaces were chosen but only the limitation has text, so one sheet is enough.
    ASSERT_EQ(buttons(), 1);
    const test::PrintedSheet limitation = print(1);
    EXPECT_EQ(limitation["title"], "La Vie");
    EXPECT_TRUE(ticked(limitation, "space 5"));
    // The limitation stands in front, although the empty owners' space was chosen as well.
    EXPECT_EQ(limitation["continuation"], "Photographs by others");
    EXPECT_FALSE(ticked(limitation, "space 4") || ticked(limitation, "space 4 page 2"));
    EXPECT_TRUE(limitation.nowhere("Names:"));

    // The limitation withdrawn, with its text still held, and the owners still empty:
    // the sheet carries the title alone.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattCon4);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattCon3);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattCon2);
    // A second click on the same box clears it; the owners stay chosen.
    click("gattcon_type(1)");
    next(Page::frmGattCon3);
    // With the limitation no longer chosen its page is skipped, and the owners' page leads
    // directly to printing.
    next(Page::frmPrint);
    // The text must still be in the work, or its absence from the sheet would prove nothing about
    // the choice.
    ASSERT_EQ(work.gattcon_limitation, "Photographs by others");
    // One sheet is still offered although no chosen space holds anything.
    ASSERT_EQ(buttons(), 1);
    const test::PrintedSheet titleOnly = print(1);
    EXPECT_EQ(titleOnly["title"], "La Vie");
    EXPECT_TRUE(titleOnly.nowhere("Photographs by others"));
    EXPECT_FALSE(ticked(titleOnly, "space 4") || ticked(titleOnly, "space 5"));
}

} // namespace
} // namespace tavro
