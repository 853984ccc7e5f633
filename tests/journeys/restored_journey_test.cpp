// Forms GATT, GATT/GRP and GATT/CON, driven through their pages.

#include "core/forms.h"
#include "core/restored_lists.h"
#include "support/journey.h"
#include "toolkit/controls.h"

namespace tavro {

using enum WorkType;

namespace {

// F closes a field and R closes a record. A list record is its number, then its fields, each
// closed by F, then R, so a field left empty shows as two F in a row.
const std::string F = kListFieldMark, R = kListRecordMark;

// Each test gets its own fixture object. The helpers find controls by name on the page being
// shown, so they must be called after that page is open.
struct Restored : test::Journey {
    // The work type is stored before the page opens because shared pages depend on it: frmGattA1
    // belongs to a strip of ten boxes in GATT and to a shorter one in GATTCON. A failed ASSERT
    // here returns from this helper but does not stop the calling test.
    void start(WorkType workType, Page first)
    {
        work.work_type = workType;
        open(first);
        ASSERT_EQ(page(), first);
    }
    // Replaces the whole text in one step, so prefilled text such as a default year needs no
    // clearing first. The name must belong to a QLineEdit or a QPlainTextEdit; the second lookup
    // is used as the fallback when the first finds nothing.
    void set(const char *box, const QString &value)
    {
        if (auto *line = control<QLineEdit>(box))
            line->setText(value);
        else
            control<QPlainTextEdit>(box)->setPlainText(value);
    }
    // Fills all four boxes, so the result does not depend on what the page showed before. Leaving
    // out the last argument empties the year of death.
    void author(const QString &name, const QString &citizen, const QString &domicile, const QString &died = {})
    {
        set("author_name", name);
        set("dead_date_year", died);
        set("author_nationality", citizen);
        set("author_domicile", domicile);
    }
    QString label(const char *name) const { return control<QLabel>(name)->text(); }
    // The header strip: the boxes shown and the one highlighted.
    std::pair<int, int> strip() const
    {
        // The local count hides the method of the same name, which is why the loop has to write
        // this->shown().
        int shown = 0, highlighted = 0;
        // All fifteen boxes must exist on the page, hidden or not, because each one is used
        // without a null test.
        for (int n = 1; n <= 15; ++n) {
            auto *box = control<Picture>(QString("nav%1").arg(n));
            // isVisibleTo asks whether the box would show if the window did, so a box counts
            // unless it or a parent inside the window was hidden.
            if (!box->isVisibleTo(this->shown()))
                continue;
            ++shown;
            // The value kept is the number in the control's name, not the position among the shown
            // boxes. It stays 0 if no box is highlighted, and the highest number wins if several
            // are.
            if (box->pictureName().find("hl") != std::string::npos)
                highlighted = n;
        }
        return {shown, highlighted};
    }
    // A hidden mark gives an empty string, so one comparison tests both whether the mark shows and
    // which picture it has.
    std::string spaceMark() const
    {
        auto *space = control<Picture>("space");
        return space->isVisibleTo(shown()) ? space->pictureName() : "";
    }
};

// Walks Form GATT from its title page to frmTx11, leaving pages by Next, by Back and by side
// trips, and compares the stored record with what was entered along the way.
TEST_F(Restored, FormGattWithThreeAuthorsContinuedOwnersAndLimitation)
{
    work.gatt_entry_page = "frmChooseForm";
    start(GATT, Page::frmTitleGatt);
    EXPECT_EQ(shown()->windowTitle(), "Form GATT - Tavrolune Copyright");
    EXPECT_EQ(strip(), std::make_pair(10, 1));
    // The year box stays disabled until Sound Recording is ticked.
    EXPECT_FALSE(control<QWidget>("g_desc_sound_year")->isEnabled());
    type("title", "La Vie").type("g_translation", "Life");
    click("g_desc_literary").click("g_desc_sound");
    // The tick fills in the current year, which is 2026 in these tests. The same year is the upper
    // limit in the year checks further down.
    EXPECT_EQ(text("g_desc_sound_year"), "2026");
    screenshot("gatt-title");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGatt1);
    EXPECT_EQ(text("g_number_of_authors"), "1");
    // The tick has to come before the typing, since the nation box is disabled while Check1 is
    // clear.
    click("Check1");
    set("published_year", "1990");
    type("published_nation", "France");
    set("g_number_of_authors", "3");
    screenshot("gatt-publication");
    click("cmdNext");

    // Three authors on one page; the number steps with Next and Back.
    ASSERT_EQ(page(), Page::frmGattA1);
    EXPECT_EQ(label("Label5"), "1");
    // Country is the prompt of an unfilled nationality, not a value: Next refuses the page while
    // it stands there.
    EXPECT_EQ(text("author_nationality"), "Country");
    screenshot("gatt-author");
    author("Jeanne Roux", "France", "France", "1960");
    click("cmdNext");
    EXPECT_EQ(label("Label5"), "2");
    EXPECT_EQ(text("author_name"), "");
    author("Piet Smit", "Netherlands", "Belgium");
    // Back also stores the author being left. Piet Smit is entered and left by Back alone, yet is
    // there again when Next returns to author 2.
    click("cmdBack");
    EXPECT_EQ(label("Label5"), "1");
    EXPECT_EQ(text("author_name"), "Jeanne Roux");
    click("cmdNext");
    EXPECT_EQ(text("author_name"), "Piet Smit");
    click("cmdNext");
    author("Ana Ruiz", "Spain", "Spain");
    click("cmdNext");
    // With three authors, the Next pressed on author 3 is the first to leave the page; the earlier
    // ones stepped the number.
    ASSERT_EQ(page(), Page::frmGatt2);
    // Author 1 was stored more than once, yet has one record: storing under a used number replaces
    // that record. The second and third records have F twice after the name because no year of
    // death was given.
    EXPECT_EQ(work.gatt_author_list, "1" + F + "Jeanne Roux" + F + "1960" + F + "France" + F + "France" + F + R +
                                         "2" + F + "Piet Smit" + F + F + "Netherlands" + F + "Belgium" + F + R +
                                         "3" + F + "Ana Ruiz" + F + F + "Spain" + F + "Spain" + F + R);

    // Owners, continued on the side trip, which returns by Next and by Back.
    type("g_owner_names", "Jeanne Roux");
    screenshot("gatt-owners");
    click("cmdConOwner");
    ASSERT_EQ(page(), Page::frmGattCon3);
    EXPECT_EQ(shown()->windowTitle(), "Form GATT/CON - Tavrolune Copyright");
    // On a side trip the page keeps the ten boxes of Form GATT, with the box of the page it came
    // from. In Form GATT/CON alone the same page shows a strip sized by the chosen spaces.
    EXPECT_EQ(strip(), std::make_pair(10, 4));
    type("gattcon_owner_names", "Piet Smit; Ana Ruiz");
    screenshot("gattcon-owners-side-trip");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGatt2);
    // The main owners box and its continuation are separate fields, so text entered on the side
    // trip leaves the first one as it was.
    EXPECT_EQ(text("g_owner_names"), "Jeanne Roux");
    EXPECT_EQ(work.gattcon_owner_names, "Piet Smit; Ana Ruiz");
    EXPECT_FALSE(work.gattcon_type_owners); // a side trip chooses no space
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattA1);
    EXPECT_EQ(label("Label5"), "3"); // the last author again
    EXPECT_EQ(text("author_name"), "Ana Ruiz");
    // The first Next leaves author 3 for the owners page, the second leaves the owners page.
    click("cmdNext").click("cmdNext");

    ASSERT_EQ(page(), Page::frmGatt3);
    type("g_limitation", "text");
    screenshot("gatt-limitation");
    click("cmdConLimitation");
    ASSERT_EQ(page(), Page::frmGattCon4);
    EXPECT_EQ(strip(), std::make_pair(10, 5));
    type("gattcon_limitation", "illustrations by others");
    screenshot("gattcon-limitation-side-trip");
    // Leaving by Back must store the continuation text just as Next does; it is compared in the
    // record below.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGatt3);
    EXPECT_EQ(text("g_limitation"), "text");
    click("cmdNext");
    EXPECT_EQ(work.g_limitation, "text");
    EXPECT_EQ(work.gattcon_limitation, "illustrations by others");
    EXPECT_FALSE(work.prev_registration);
    EXPECT_EQ(page(), Page::frmTx11); // on to the deposit account
    EXPECT_EQ(work.title, "La Vie");
    EXPECT_TRUE(work.g_desc_literary && work.g_desc_sound && !work.g_desc_musical);
    // This year was not typed. It is the one filled in by the tick, stored with the page.
    EXPECT_EQ(work.g_desc_sound_year, 2026);
    EXPECT_EQ(work.published_year, 1990);
    EXPECT_EQ(work.g_number_of_authors, 3);
}

// Back with the publication box cleared keeps the year and the nation for a later
// tick; every other way out erases them.
TEST_F(Restored, TheGattPublicationKeepsAClearedYearAndNationOnlyOnBack)
{
    start(GATT, Page::frmTitleGatt);
    // Next is accepted with the title page left blank: neither a title nor a description is
    // required here.
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGatt1);
    click("Check1");
    set("published_year", "1990");
    type("published_nation", "Turkey");
    click("cmdBack");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGatt1);
    // The Back before this stored the box as ticked, so this click clears it. The page then
    // empties the year on screen and disables the nation, while the record still holds 1990 and
    // Turkey.
    click("Check1");
    EXPECT_EQ(text("published_year"), "");
    EXPECT_FALSE(control<QWidget>("published_nation")->isEnabled());
    screenshot("gatt-publication-cleared");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTitleGatt);
    EXPECT_FALSE(work.published);
    const std::string file = folder / "savedwork/gatt.tvc";
    desktop.files = {file};
    click("cmdSave");
    // The record is cleared before the file is opened, so the year and nation found afterwards can
    // only have come from the file.
    program.clearWorkRecord();
    ASSERT_TRUE(program.openWorkFile(file));
    EXPECT_FALSE(work.published);
    EXPECT_EQ(work.published_year, 1990);
    EXPECT_EQ(work.published_nation, "Turkey");

    // The next visit shows them again when the box is ticked.
    open(Page::frmGatt1);
    EXPECT_FALSE(control<QAbstractButton>("Check1")->isChecked());
    click("Check1");
    EXPECT_EQ(text("published_year"), "1990");
    EXPECT_EQ(text("published_nation"), "Turkey");
    screenshot("gatt-publication-kept");

    // Next, the printer icon, Save and Save As store a cleared box as no year and no nation.
    work.print_reached = true;
    for (const char *exit : {"cmdNext", "printimg", "cmdSave", "mnuSaveAs"}) {
        // The exit tried in the round before has erased these values, so they are set again, and
        // before the page opens because it shows them from the record.
        work.published = true;
        work.published_year = 1990;
        work.published_nation = "Turkey";
        open(Page::frmGatt1);
        // The page opened with the box ticked, so this click clears it.
        click("Check1");
        desktop.files = {file};
        if (std::string(exit) == "mnuSaveAs")
            menu(exit);
        else
            click(exit);
        EXPECT_FALSE(work.published) << exit;
        EXPECT_EQ(work.published_year, 0) << exit;
        EXPECT_EQ(work.published_nation, "") << exit;
        // The windows of this round are left before the next one opens the page again with new
        // values.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
    }
}

// Leaves the certification page by Back with two different choices, and reopens it each time to
// compare what is shown with what is stored.
TEST_F(Restored, TheGattCertificationStoresItsChoiceAndKeepsAWithdrawnPrincipal)
{
    start(GATT, Page::frmGattCertification);
    EXPECT_EQ(text("cert_name"), "Name of Author or Owner of U.S. copyright");
    EXPECT_EQ(text("app_date"), "12/29/2026");
    screenshot("gatt-certification");
    // The choice is stored as the button's index plus one: cert(2) gives 3, and cert(0) further
    // down gives 1.
    click("cert(2)");
    set("cert_name", "Clara Voss");
    type("app_name", "Paul Renner");
    click("cmdBack");
    EXPECT_EQ(work.gatt_cert, 3);
    EXPECT_EQ(work.cert_name, "Clara Voss");
    open(Page::frmGattCertification);
    EXPECT_EQ(text("cert_name"), "Clara Voss");
    click("cert(0)");
    click("cmdBack");
    EXPECT_EQ(work.gatt_cert, 1);
    EXPECT_EQ(work.cert_name, "Clara Voss"); // kept, shown and printed only for an agent
    open(Page::frmGattCertification);
    EXPECT_EQ(text("cert_name"), "Name of Author or Owner of U.S. copyright");
    // The digit is accepted; it is the letter that brings up the message.
    type("app_date", "1a");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter a / or numbers 0 - 9.");
}

// Takes twelve titles through one page, changes the last one by going back, and then follows the
// group form as far as its first author.
TEST_F(Restored, GattGrpWithMoreTitlesThanItsFormHolds)
{
    work.gattgrp_entry_page = "frmChooseForm";
    start(GATTGRP, Page::frmGattGrpNum);
    EXPECT_EQ(shown()->windowTitle(), "Form GATT/GRP - Tavrolune Copyright");
    EXPECT_EQ(strip(), std::make_pair(10, 1));
    EXPECT_EQ(text("gattgrp_number_of_titles"), "1");
    set("gattgrp_number_of_titles", "12");
    screenshot("gattgrp-count");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGattGrpTitle);
    // Kept to prove that stepping from title to title refills this window and does not open
    // another.
    Window *titlePage = shown();
    screenshot("gattgrp-title");
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(label("Label4"), QString::number(n));
        set("gattgrptitle_title", QString("Titre %1").arg(n));
        set("gattgrptitle_translation", n == 2 ? QString() : QString("Title %1").arg(n));
        click("cmdNext");
        // The twelfth Next leaves for the description page, so the window is compared for the
        // first eleven steps only.
        if (n < 12) {
            EXPECT_EQ(shown(), titlePage) << "one window serves every title";
        }
    }
    ASSERT_EQ(page(), Page::frmGattGrp1);
    EXPECT_EQ(gattTitleList().count(work), 12);
    // Searching from the R that ends record 1 to the number of record 3 proves that record 2 lies
    // between them and that its missing translation is kept as an empty field.
    EXPECT_NE(work.gatt_title_list.find(R + "2" + F + "Titre 2" + F + F + R + "3" + F), std::string::npos);

    // Back shows the last title, and steps back through them.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattGrpTitle);
    EXPECT_EQ(label("Label4"), "12");
    EXPECT_EQ(text("gattgrptitle_title"), "Titre 12");
    set("gattgrptitle_title", "Titre douze");
    click("cmdBack");
    EXPECT_EQ(label("Label4"), "11");
    EXPECT_EQ(text("gattgrptitle_title"), "Titre 11");
    // Back had moved to title 11, so one Next returns to title 12 and the second leaves the page.
    click("cmdNext").click("cmdNext");
    ASSERT_EQ(page(), Page::frmGattGrp1);
    EXPECT_EQ(gattTitleList().count(work), 12);
    // load copies the fields of the numbered record into the work record, where they can be read
    // by name.
    gattTitleList().load(work, 12);
    EXPECT_EQ(work.gattgrptitle_title, "Titre douze");
    gattTitleList().load(work, 10);
    EXPECT_EQ(work.gattgrptitle_title, "Titre 10"); // storing 12 left 10 to 11 alone

    // The description, then the authors.
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must check at least one description.");
    // Two things are ticked: a description, which Next insists on, and publication, which fills in
    // the current year.
    click("gattgrp_musical").click("Check1");
    EXPECT_EQ(text("published_year"), "2026");
    screenshot("gattgrp-description");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGattAuthors);
    EXPECT_EQ(strip(), std::make_pair(10, 3));
    screenshot("gatt-author-count");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGattA1);
    author("Ana Ruiz", "Spain", "Spain");
    // At author 1 Back returns to the page before the loop. Here that is the author-count page; in
    // Form GATT it is frmGatt1.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattAuthors);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmGattGrp1);
    EXPECT_TRUE(work.published && work.gattgrp_musical);
}

// Form GATT/CON alone: each choice of spaces and the pages it leads through.
TEST_F(Restored, GattConAloneVisitsOnlyTheChosenSpacesInOrder)
{
    struct Case {
        std::vector<int> chosen; // 0 owners, 1 limitation, 2 authors, 3 titles
        std::vector<Page> forward;
        // The strip has three boxes besides one for each chosen space: two spaces give 3 + 2 = 5,
        // all four give 7. The spaces page itself is box 2.
        std::pair<int, int> spacesStrip;
    };
    const Case cases[] = {
        {{0}, {Page::frmGattCon3}, {4, 2}},
        {{1}, {Page::frmGattCon4}, {4, 2}},
        {{2}, {Page::frmGattAuthors, Page::frmGattA1}, {4, 2}},
        {{3}, {Page::frmGattGrpNum, Page::frmGattGrpTitle}, {4, 2}},
        {{0, 2}, {Page::frmGattCon3, Page::frmGattAuthors, Page::frmGattA1}, {5, 2}},
        {{0, 1, 2, 3},
         {Page::frmGattCon3, Page::frmGattCon4, Page::frmGattAuthors, Page::frmGattA1, Page::frmGattGrpNum,
          Page::frmGattGrpTitle},
         {7, 2}},
    };
    for (const Case &c : cases) {
        program.clearWorkRecord();
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        // Old messages are removed so that the one expected below must come from this round.
        desktop.messages.clear();
        work.gattcon_entry_page = "frmChooseForm";
        start(GATTCON, Page::frmGattCon);
        // With nothing chosen yet the strip shows four boxes, the same number as with one space
        // chosen.
        EXPECT_EQ(strip(), std::make_pair(4, 1));
        type("title", "La Vie; Das Boot");
        click("cmdNext");
        ASSERT_EQ(page(), Page::frmGattCon2);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), "You must choose at least one Space to continue.");
        for (int i : c.chosen)
            click(QString("gattcon_type(%1)").arg(i));
        click("cmdBack").click("cmdNext"); // the strip follows the stored choice
        EXPECT_EQ(strip(), c.spacesStrip);
        EXPECT_EQ(spaceMark(), "");
        click("cmdNext");
        // Boxes 1 and 2 are the title page and the spaces page, so the first chosen space is box
        // 3.
        int box = 3;
        for (Page expected : c.forward) {
            ASSERT_EQ(page(), expected) << pageName(expected);
            EXPECT_EQ(shown()->windowTitle(), "Form GATT/CON - Tavrolune Copyright");
            EXPECT_EQ(strip(), std::make_pair(3 + static_cast<int>(c.chosen.size()), box)) << pageName(expected);
            EXPECT_EQ(spaceMark(), "spB.gif");
            // Next refuses this page until nationality and domicile are filled in. The other pages
            // on these routes let it pass with what they show at first.
            if (expected == Page::frmGattA1)
                author("Ana Ruiz", "Spain", "Spain");
            // The number of chosen spaces in the name keeps pictures of the same page from
            // different cases apart.
            screenshot(std::string("gattcon-") + pageName(expected) + "-" + std::to_string(c.chosen.size()));
            click("cmdNext");
            // For authors alone, the count page and the author page are both box 3, so the number
            // must not rise between them.
            if (expected == Page::frmGattAuthors || expected == Page::frmGattGrpNum)
                continue; // the list page belongs to the same box
            ++box;
        }
        // After the last space comes the print page; from there, retrace the route.
        EXPECT_EQ(page(), Page::frmPrint);
        click("cmdBack");
        // Back retraces the route to the spaces page.
        for (auto it = c.forward.rbegin(); it != c.forward.rend(); ++it) {
            ASSERT_EQ(page(), *it);
            click("cmdBack");
        }
        EXPECT_EQ(page(), Page::frmGattCon2);
        // The first Back reaches the title page, the second leaves the form by the entry page set
        // above.
        click("cmdBack").click("cmdBack");
        EXPECT_EQ(page(), Page::frmChooseForm);
        EXPECT_EQ(work.title, "La Vie; Das Boot");
    }
}

// A reminder is raised for a space ticked on this visit. Authors was already chosen when the page
// opened, so its old reminder is cleared, and owners, not chosen at all, gets none.
TEST_F(Restored, TheSpacesPageRemindsOfSpacesNewlyChosen)
{
    work.print_reached = true;
    work.gattcon_type_authors = true;
    work.remind_gatt_authors = true; // left by the author-count page
    start(GATTCON, Page::frmGattCon2);
    screenshot("gattcon-spaces");
    click("gattcon_type(1)");
    click("printimg");
    EXPECT_TRUE(work.remind_gattcon_limitation);
    EXPECT_FALSE(work.remind_gatt_authors);
    EXPECT_FALSE(work.remind_gattcon_owners);
}

// Every check of these pages, with its message and where the focus goes.
TEST_F(Restored, EveryCheckWithItsMessage)
{
    struct Case {
        Page page;
        std::vector<std::pair<const char *, QString>> boxes; // set before Next
        std::vector<const char *> clicks;                     // clicked first
        std::string message;
        // Null where the case makes no claim about the focus.
        const char *focus;
    };
    // Where two boxes are wrong, the case fixes which check comes first: a missing author count is
    // reported before a published year of 1800. Values beside a limit show where it lies: a
    // previous registration year of 1800 passes and the missing number is reported next. Blanks
    // count as empty, but the prompt is matched exactly, so country in small letters passes as a
    // nationality and the year of death is refused instead.
    const Case cases[] = {
        {Page::frmTitleGatt, {{"g_desc_sound_year", ""}}, {"g_desc_sound"},
         "When you select Sound Recording, you must give the Year the Sound Recording was created in.",
         "g_desc_sound_year"},
        {Page::frmTitleGatt, {{"g_desc_sound_year", "2027"}}, {"g_desc_sound"},
         "Sound Recording Year must not be greater than the current year of 2026.", "g_desc_sound_year"},
        {Page::frmTitleGatt, {{"g_desc_sound_year", "1869"}}, {"g_desc_sound"},
         "Sound Recording Year must not be less than the year 1870.", "g_desc_sound_year"},
        {Page::frmGatt1, {{"g_number_of_authors", ""}, {"published_year", "1800"}}, {"Check1"},
         "You must enter at least 1 Author.", "g_number_of_authors"},
        {Page::frmGatt1, {{"g_number_of_authors", "0000"}}, {}, "There must be at least 1 Author.",
         "g_number_of_authors"},
        {Page::frmGatt1, {{"published_year", ""}}, {"Check1"},
         "If this work has been Published, you must enter the Year the work was published.", "published_year"},
        {Page::frmGatt1, {{"published_year", "2027"}}, {"Check1"},
         "Year Published cannot be greater than the current year of 2026.", "published_year"},
        {Page::frmGatt1, {{"published_year", "1869"}}, {"Check1"}, "Year Published must not be less than the year 1870.",
         "published_year"},
        {Page::frmGattA1, {}, {}, "You must enter both the Author's Nationality AND the Author's Domicile.",
         "author_nationality"},
        {Page::frmGattA1, {{"author_domicile", "Spain"}}, {}, "Please enter Author's Nationality AND Domicile.",
         "author_nationality"},
        {Page::frmGattA1, {{"author_nationality", "  "}, {"author_domicile", "Spain"}}, {},
         "You must enter both the Author's Nationality AND the Author's Domicile.", "author_nationality"},
        {Page::frmGattA1, {{"author_nationality", "country"}, {"author_domicile", "Spain"}, {"dead_date_year", "2027"}},
         {}, "Year Deceased must not be greater than the current year of 2026.", "dead_date_year"},
        {Page::frmGattA1, {{"author_nationality", "Spain"}, {"author_domicile", "Spain"}, {"dead_date_year", "1869"}},
         {}, "Year Deceased must not be less than the year 1870.", "dead_date_year"},
        {Page::frmGattAuthors, {{"g_number_of_authors", " "}}, {}, "You must enter at least 1 Author.",
         "g_number_of_authors"},
        {Page::frmGattAuthors, {{"g_number_of_authors", "00"}}, {}, "There must be at least 1 Author.",
         "g_number_of_authors"},
        {Page::frmGattGrpNum, {{"gattgrp_number_of_titles", ""}}, {}, "You must enter at least 1 Title.",
         "gattgrp_number_of_titles"},
        {Page::frmGattGrpNum, {{"gattgrp_number_of_titles", "000"}}, {}, "There must be at least 1 Title.",
         "gattgrp_number_of_titles"},
        {Page::frmGatt3, {{"prev_reg_year", ""}}, {"prev_registration(0)"},
         "You must enter a Previous Registration Year if you had a Previous Registration.", "prev_reg_year"},
        {Page::frmGatt3, {{"prev_reg_year", "2027"}}, {"prev_registration(0)"},
         "Previous Registration Year cannot be greater than the current year of 2026.", "prev_reg_year"},
        {Page::frmGatt3, {{"prev_reg_year", "0"}}, {"prev_registration(0)"},
         "Previous Registration Year must not be less than the year 1800.", "prev_reg_year"},
        {Page::frmGatt3, {{"prev_reg_year", "1800"}}, {"prev_registration(0)"},
         "You must enter a Previous Registration Number if you had a Previous Registration.", "prev_reg_number"},
        {Page::frmGatt3, {{"prev_reg_year", "1999"}, {"prev_reg_number", "567-LT5678"}}, {"prev_registration(0)"},
         "You must enter a Previous Registration Title if you had a Previous Registration.", "gatt_prev_reg_title"},
        {Page::frmGattCertification, {{"cert_name", "  "}}, {"cert(2)"},
         "Please enter the name of author or owner of U.S. copyright.", "cert_name"},
        {Page::frmGattCertification, {{"app_name", "Ana"}}, {}, "You must must select who you are certifying as.",
         nullptr},
        {Page::frmGattCertification, {}, {"cert(1)"}, "You must enter your Name to certify.", "app_name"},
        {Page::frmGattCertification, {{"app_name", "Ana"}, {"app_date", ""}}, {"cert(0)"},
         "You must enter a date to proceed.", "app_date"},
        {Page::frmGattGrp1, {}, {}, "You must check at least one description.", nullptr},
        {Page::frmGattGrp1, {{"gattgrp_sound_year", ""}, {"published_year", ""}}, {"gattgrp_sound", "Check1"},
         "When you select Sound Recording, you must give the Year the Sound Recording was created in.",
         "gattgrp_sound_year"},
        {Page::frmGattGrp1, {{"published_year", ""}}, {"gattgrp_literary", "Check1"},
         "You must enter a Published Date Year.", "published_year"},
        {Page::frmGattGrp1, {{"published_year", "2027"}}, {"gattgrp_literary", "Check1"},
         "Published Date Year must not be greater than the current year of 2026.", "published_year"},
        {Page::frmGattGrp1, {{"published_year", "1799"}}, {"gattgrp_literary", "Check1"},
         "Published Date Year must not be less than the year 1800.", "published_year"},
    };
    for (const Case &c : cases) {
        program.clearWorkRecord();
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        // Two of the pages belong to the group form; the rest are tested as pages of Form GATT.
        start(c.page == Page::frmGattGrp1 || c.page == Page::frmGattGrpNum ? GATTGRP : GATT, c.page);
        // Clicks come before the values because a tick can fill in a year. Set afterwards, an
        // empty sound year replaces the 2026 that the tick put there.
        for (const char *name : c.clicks)
            click(name);
        for (const auto &[box, value] : c.boxes)
            set(box, value);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message) << pageName(c.page);
        // A refused Next must leave the same page showing.
        EXPECT_EQ(page(), c.page);
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(c.focus)) << c.message;
        }
    }
    EXPECT_EQ(work.gatt_author_list, ""); // nothing was stored
}

// Leaving for the continuation page asks for the year and then the number of an earlier
// registration, in words slightly different from those of Next.
TEST_F(Restored, TheContinueLimitationButtonHasItsOwnChecks)
{
    start(GATT, Page::frmGatt3);
    // Index 0 is the Yes button and index 1, used further down, is No.
    click("prev_registration(0)");
    EXPECT_EQ(text("prev_reg_year"), "");
    click("cmdConLimitation");
    EXPECT_EQ(desktop.lastMessage(), "You must enter a Previous Registration Year if you have a Previous Registration.");
    set("prev_reg_year", "1999");
    click("cmdConLimitation");
    EXPECT_EQ(desktop.lastMessage(),
              "You must enter a Previous Registration Number if you have a Previous Registration.");
    set("prev_reg_number", "567-LT5678");
    click("cmdConLimitation"); // no title needed here
    ASSERT_EQ(page(), Page::frmGattCon4);
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmGatt3);
    // The side trip stored the page before leaving it, so the number is still there on return.
    EXPECT_EQ(text("prev_reg_number"), "567-LT5678");
    // No keeps the stored number and year, out of sight.
    click("prev_registration(1)");
    EXPECT_EQ(text("prev_reg_number"), "");
    // Back stores the No but not the emptied boxes, which would otherwise wipe the number and
    // year.
    click("cmdBack");
    EXPECT_FALSE(work.prev_registration);
    EXPECT_EQ(work.prev_reg_number, "567-LT5678");
    EXPECT_EQ(work.prev_reg_year, 1999);
}

// The list rules the author and title pages keep.
TEST_F(Restored, TheListPagesKeepTheListRules)
{
    // The two marks are refused in every box whose text goes into a list.
    start(GATT, Page::frmGattA1);
    for (const char *box : {"author_name", "author_nationality", "author_domicile"}) {
        // Cleared for each box, so a message left by the box before cannot satisfy the check.
        desktop.messages.clear();
        type(box, QString::fromUtf8("\u017e"));
        EXPECT_EQ(desktop.lastMessage(), kListMarkRefused) << box;
    }
    // Back at author 1 leaves the loop.
    click("cmdBack");
    // Back is let through although the nationality still shows its prompt, which Next would
    // refuse.
    EXPECT_EQ(page(), Page::frmGatt1);

    // Re-entered by Back with the counter at 0 (after a reset or an Open), the page
    // shows the last author in use and stores it under that number.
    work.g_number_of_authors = 2;
    // The second record breaks off after its name, without the closing marks of its fields and of
    // the record.
    work.gatt_author_list = "1" + F + "Jeanne" + F + F + "France" + F + "France" + F + R + "2" + F + "Piet";
    work.cur_gatt_author_num = 0;
    // This flag tells the page it is entered from behind. With the counter at 0 it then starts at
    // the number of authors, here 2.
    work.gatt_author_back = true;
    open(Page::frmGattA1);
    EXPECT_EQ(label("Label5"), "2");
    EXPECT_EQ(text("author_name"), ""); // the damaged second record reads as empty
    EXPECT_EQ(text("author_nationality"), "Country");
    set("author_name", "Piet Smit");
    click("cmdBack");
    EXPECT_EQ(label("Label5"), "1");
    EXPECT_EQ(text("author_name"), "Jeanne");
    // Still two: the new text replaced the damaged record under number 2 and was not added as a
    // third.
    EXPECT_EQ(gattAuthorList().count(work), 2);

    // A title list page re-entered at 0 does the same.
    program.clearWorkRecord();
    for (Window *w : wizard.windows())
        w->leave();
    settle();
    work.work_type = GATTGRP;
    work.gattgrp_number_of_titles = 3;
    work.gatt_title_back = true;
    open(Page::frmGattGrpTitle);
    // The list is empty here, so the 3 comes from the number of titles entered and not from the
    // length of the list.
    EXPECT_EQ(label("Label4"), "3");
    type("gattgrptitle_title", "Drei");
    click("cmdBack");
    // Storing 3 into an empty list first appends empty titles 1 and 2.
    EXPECT_EQ(work.gatt_title_list,
              "1" + F + F + F + R + "2" + F + F + F + R + "3" + F + "Drei" + F + F + R);
}

// The first pages' Back goes by their entry page; a name they do not know goes to
// the opening screen, as an empty one does.
TEST_F(Restored, FirstPagesGoBackByTheirEntryPage)
{
    struct Case {
        WorkType workType;
        Page first;
        // A pointer to member lets one loop set a different entry field for each form.
        std::string WorkRecord::*entry;
        std::string value;
        Page expected;
    };
    // The name must match exactly: frmchooseform in small letters falls through to the opening
    // screen, and so does frmGatt3, although it is a real page.
    const Case cases[] = {
        {GATT, Page::frmTitleGatt, &WorkRecord::gatt_entry_page, "frmChooseForm", Page::frmChooseForm},
        {GATT, Page::frmTitleGatt, &WorkRecord::gatt_entry_page, "frmWorkType", Page::frmWorkType},
        {GATT, Page::frmTitleGatt, &WorkRecord::gatt_entry_page, "", Page::frmTavroluneOpen},
        {GATT, Page::frmTitleGatt, &WorkRecord::gatt_entry_page, "frmGatt3", Page::frmTavroluneOpen},
        {GATTCON, Page::frmGattCon, &WorkRecord::gattcon_entry_page, "frmChooseForm", Page::frmChooseForm},
        {GATTCON, Page::frmGattCon, &WorkRecord::gattcon_entry_page, "frmchooseform", Page::frmTavroluneOpen},
        {GATTCON, Page::frmGattCon, &WorkRecord::gattcon_entry_page, "", Page::frmTavroluneOpen},
        {GATTGRP, Page::frmGattGrpNum, &WorkRecord::gattgrp_entry_page, "frmChooseForm", Page::frmChooseForm},
        {GATTGRP, Page::frmGattGrpNum, &WorkRecord::gattgrp_entry_page, "frmGattGrp1", Page::frmTavroluneOpen},
    };
    for (const Case &c : cases) {
        // The windows are left between cases but the record is not cleared; each case overwrites
        // the entry field it depends on.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        work.*c.entry = c.value;
        start(c.workType, c.first);
        click("cmdBack");
        EXPECT_EQ(page(), c.expected) << pageName(c.first) << " " << c.value;
    }
    // The last case started a group form, so its work type must still be stored after Back.
    EXPECT_EQ(work.work_type, GATTGRP); // Back resets nothing
}

} // namespace
} // namespace tavro
