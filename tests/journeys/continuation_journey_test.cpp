// The continuation sheet's pages: Form CON's own route, and the side trips of the
// forms it continues.

#include "app/window_table.h"
#include "core/profile.h"
#include "pages/continuation/con_claimants_page.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Helpers for the tests below. They work through the record, the opened page and the scripted
// desktop that the journey fixture supplies. The test framework builds a new fixture for each
// test, so marks and flags set in one test don't reach the next, but they do carry over between
// passes of a loop inside one test.
struct Continuation : test::Journey {
    // The work type goes into the record before the page opens, because these pages show different
    // boxes and routes for Form CON than for a basic form. A failed ASSERT here leaves only this
    // helper; the calling test runs on.
    void start(WorkType workType, Page page)
    {
        work.work_type = workType;
        open(page);
        ASSERT_EQ(this->page(), page);
    }
    // Tries the box as a many-line edit first and falls back to a single-line one, so callers
    // needn't know which kind a page uses.
    void erase(const char *box)
    {
        if (auto *area = control<QPlainTextEdit>(box))
            area->clear();
        else
            control<QLineEdit>(box)->clear();
    }
    // Queues the path as the answer to a file dialog, so it has to be called before the click or
    // menu command that saves.
    std::string saveAs(const char *name)
    {
        std::string path = (folder / "savedwork") + "/" + name;
        desktop.files.push_back(path);
        return path;
    }
    // Stores a profile under the given file name. The address is the same for each one, so the
    // claimant lines expected later differ only in the name.
    void profile(const std::string &file, const std::string &first, const std::string &last)
    {
        program.profile.clear();
        program.profile.prof_fname = first;
        program.profile.prof_lname = last;
        program.profile.prof_street1 = "1 Elm St";
        program.profile.prof_city = "Reno";
        program.profile.prof_state = "NV";
        program.profile.prof_zip = "89501";
        std::string name = file;
        ASSERT_TRUE(program.profiles.saveProfile(name));
    }
    // Profiles > Load > the profile of that name.
    void load(const QString &profileName)
    {
        // The load items are told apart by their shown text; the object name only proves that an
        // action belongs to the load menu. Without a match the failure is recorded but the test
        // continues.
        for (QAction *item : shown()->findChildren<QAction *>())
            if (item->objectName().startsWith("mnuProfilesLoad(") && item->text() == profileName) {
                item->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "no profile " << profileName.toStdString() << " to load";
    }
    QString heading() const { return control<QLabel>("lblEx")->text(); }
};

TEST_F(Continuation, FormConRunsFromItsStartPageThroughItsOwnPages)
{
    start(CON, Page::frmCon1);
    EXPECT_EQ(shown()->windowTitle(), "Form CON - Tavrolune Copyright");
    EXPECT_FALSE(control<QWidget>("nav1")->isVisible());
    screenshot("frmCon1");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must select which Form you are continuing.");
    EXPECT_EQ(page(), Page::frmCon1);

    // The button's index is not the code that is stored: button 4 puts 6 into con_type, as checked
    // after Next, and in the next test code 12 checks button 5.
    click("con_type(4)");
    EXPECT_EQ(heading(), "Form SE");
    screenshot("frmCon1-chosen");
    // With this mark still set, the title page would open as a side trip, hiding the title box and
    // returning to a title page. Next from the start page therefore has to clear it.
    work.con2_caller_form = "frmTitleSe"; // left over in a work file
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCon2);
    EXPECT_EQ(work.con_type, 6);
    EXPECT_EQ(work.con2_caller_form, "");
    EXPECT_EQ(shown()->windowTitle(), "Form CON - Tavrolune Copyright");
    EXPECT_TRUE(control<QWidget>("nav6")->isVisible());
    EXPECT_FALSE(control<QWidget>("nav7")->isVisible());
    screenshot("frmCon2-formcon");

    // Three blanks are refused just like an empty box, and the focus goes to the box at fault.
    type("con_title", "   ");
    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(),
              "You must enter the Title as given in the continuing form, even if you are not continuing the title.");
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("con_title"));
    // The blanks go first, so that they can't end up in the title compared below.
    erase("con_title");
    type("con_title", "Harbour Almanac");
    type("con_title2", "Volume Two: The Tides");
    // The same check for the claimants page: a leftover side-trip mark must be gone once Form
    // CON's own route gets there.
    work.con3_caller_form = "frmClaimant3";
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCon3);
    EXPECT_EQ(work.con_title, "Harbour Almanac");
    EXPECT_EQ(work.con_title2, "Volume Two: The Tides");
    // The flag comes from the further title in con_title2. The reference title alone doesn't raise
    // it.
    EXPECT_TRUE(work.title_con);
    EXPECT_EQ(work.con3_caller_form, "");
    EXPECT_TRUE(control<QWidget>("con_claimants")->isVisible());
    screenshot("frmCon3-formcon");

    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter at least one Copyright Claimant from the continuing form, even "
                                     "if you are not continuing Claimant Information.");
    type("con_claimants", "\n"); // a line break is text
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCon4);
    // The single line break typed is stored as a carriage return and line feed. It satisfies the
    // required box, yet claimant_con stays false because con_claimants2 is empty.
    EXPECT_EQ(work.con_claimants, "\r\n");
    EXPECT_FALSE(work.claimant_con);
    screenshot("frmCon4-formcon");

    // Back stores the box too: the two blanks typed here raise derivative_con, although blanks in
    // the title box were refused.
    type("con_derivative", "  ");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmCon3);
    EXPECT_TRUE(work.derivative_con); // blanks count as text here
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmCon4);
    click("cmdNext");
    // The count page is shared, so the page that opens it leaves its own name here for Back to
    // follow.
    EXPECT_EQ(work.authornum_caller_form, "frmCon4");
    expectArrivedAt(Page::frmAuthorNum, Page::frmCon4);
    if (page() == Page::frmAuthorNum) {
        click("cmdBack"); // the count page returns to the page that opened it
        EXPECT_EQ(page(), Page::frmCon4);
        EXPECT_EQ(text("con_derivative"), "  ");
    }
}

TEST_F(Continuation, ContinuingFormCaSkipsTheDerivationPage)
{
    // Set before the start page opens, so the page has to find the button for a stored code
    // instead of getting a click.
    work.con_type = 12;
    work.con_claimants = "Ivy Lane Press";
    start(CON, Page::frmCon1);
    EXPECT_TRUE(control<QAbstractButton>("con_type(5)")->isChecked());
    EXPECT_EQ(heading(), "Form CA");
    EXPECT_EQ(control<QPlainTextEdit>("txtInstruct")->toPlainText(), "Use Form/CON to continue this application.");
    open(Page::frmCon3);
    click("cmdNext");
    // For this form the claimants page opens the count page itself, so its own name is the one
    // recorded, where the longer route records frmCon4.
    EXPECT_EQ(work.authornum_caller_form, "frmCon3");
    expectArrivedAt(Page::frmAuthorNum, Page::frmCon3);
    if (page() == Page::frmAuthorNum) {
        click("cmdBack"); // and back to the claimants page, not the derivation page
        EXPECT_EQ(page(), Page::frmCon3);
        EXPECT_EQ(text("con_claimants"), "Ivy Lane Press");
    }
}

TEST_F(Continuation, TheStartPageGoesBackByItsEntryPageAndKeepsAnUnknownForm)
{
    const std::pair<std::string, Page> entries[] = {
        {"frmChooseForm", Page::frmChooseForm},
        {"frmWorkType", Page::frmWorkType},
        {"", Page::frmTavroluneOpen},
        {"Form1", Page::frmTavroluneOpen}, // no page leaves that name here
    };
    for (const auto &[entry, target] : entries) {
        // With a code that fits none of the six buttons, the page shows no choice and must leave
        // the 5 in the record when it is left by Back.
        work.con_type = 5; // no form has that code
        work.con_entry_page = entry;
        start(CON, Page::frmCon1);
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(control<QAbstractButton>(QString("con_type(%1)").arg(i))->isChecked());
        click("cmdBack");
        EXPECT_EQ(page(), target) << entry;
        EXPECT_EQ(work.con_type, 5);
    }
    for (Page entry : {Page::frmQuestionCon, Page::frmConSummary}) {
        work.con_entry_page = pageName(entry);
        start(CON, Page::frmCon1);
        click("cmdBack");
        expectArrivedAt(entry, Page::frmCon1, pageName(entry));
    }
}

// A text typed, then erased, and left by any exit is gone from the record, with
// its continued flag, even where an earlier visit had stored it.
TEST_F(Continuation, AnErasedTextIsWithdrawnByEveryExit)
{
    // Member pointers let one loop body test three pages, each with its text and the flag that
    // follows from it.
    struct Box {
        Page page;
        const char *box;
        std::string WorkRecord::*text;
        bool WorkRecord::*flag;
    };
    const Box boxes[] = {
        {Page::frmCon2, "con_title2", &WorkRecord::con_title2, &WorkRecord::title_con},
        {Page::frmCon3, "con_claimants2", &WorkRecord::con_claimants2, &WorkRecord::claimant_con},
        {Page::frmCon4, "con_derivative", &WorkRecord::con_derivative, &WorkRecord::derivative_con},
    };
    // The loop below tells a menu item from a button by the first letter, so a new menu exit must
    // start with "m" and a button must not.
    const char *exits[] = {"cmdNext", "cmdBack", "cmdSave", "mnuSaveAs"};
    // Numbers the save files across all the loops. Two work types, three boxes and two saving
    // exits give erased1.tvc to erased12.tvc, so no pass meets a file from an earlier one.
    int saved = 0;
    for (WorkType workType : {CON, TX}) {
        for (const Box &b : boxes) {
            for (const char *exit : exits) {
                SCOPED_TRACE(std::string(pageName(b.page)) + " " + exit + " in " +
                             workTypeName(workType));
                // Each pass starts from a stored text and a raised flag, since the pass before
                // cleared them. The reference title and claimant are filled so that Form CON's
                // Next isn't refused for another reason.
                work.*(b.text) = "Stored before";
                work.*(b.flag) = true;
                work.con_title = "Harbour Almanac";
                work.con_claimants = "Ivy Lane Press";
                work.num_claimants = 4;
                // Without a file name a plain save also has to ask for one, which is why a path is
                // queued for cmdSave as well.
                program.file.fileName.clear();
                start(workType, b.page);
                EXPECT_EQ(text(b.box), "Stored before");
                // Typing before erasing makes the box really change, so the test covers an edit
                // that ends empty and not just an untouched box.
                type(b.box, " and typed");
                erase(b.box);
                if (std::string(exit) == "mnuSaveAs" || std::string(exit) == "cmdSave")
                    saveAs(("erased" + std::to_string(++saved) + ".tvc").c_str());
                if (exit[0] == 'm')
                    menu(exit);
                else
                    click(exit);
                // One of the 24 combinations is refused: with four claimants the fourth belongs in
                // this box. The page stays open, so the record isn't checked for that pass.
                if (workType == TX && b.page == Page::frmCon3 && std::string(exit) == "cmdNext") {
                    // A basic form must name its further claimants.
                    EXPECT_EQ(desktop.lastMessage(),
                              "You must enter Claimant Information, since you entered 4 claimants.");
                    continue;
                }
                EXPECT_EQ(work.*(b.text), "");
                EXPECT_FALSE(work.*(b.flag));
            }
        }
    }
}

TEST_F(Continuation, TheReferenceTitleAndClaimantNeverMarkAContinuation)
{
    start(CON, Page::frmCon2);
    // Only the reference title is filled. Back stores it without raising title_con.
    type("con_title", "Harbour Almanac");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmCon1);
    EXPECT_EQ(work.con_title, "Harbour Almanac");
    EXPECT_FALSE(work.title_con);

    work.con_claimants = "Ivy Lane Press";
    start(CON, Page::frmCon3);
    // Unlike the further texts in the test above, an erased reference claimant is not withdrawn by
    // Back.
    erase("con_claimants");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmCon2);
    EXPECT_EQ(work.con_claimants, "Ivy Lane Press"); // Back keeps it where the box is blank
    EXPECT_FALSE(work.claimant_con);
}

TEST_F(Continuation, TheTitlePageTakesAFurtherTitleOnASideTripFromFormTx)
{
    start(TX, Page::Form1);
    type("title", "Harbour Lights");
    click("cmdConTitle");
    ASSERT_EQ(page(), Page::frmCon2);
    EXPECT_EQ(work.title, "Harbour Lights");
    EXPECT_EQ(work.con2_caller_form, "Form1");
    EXPECT_EQ(shown()->windowTitle(), "Form CON - Tavrolune Copyright");
    EXPECT_FALSE(control<QWidget>("con_title")->isVisible());
    EXPECT_FALSE(control<QWidget>("Label3")->isVisible());
    // With the reference title hidden, the remaining label and box sit at 720 and 960 twips, which
    // is 48 and 64 pixels at 100%.
    EXPECT_EQ(control<QWidget>("Label2")->y(), px(720));
    EXPECT_EQ(control<QWidget>("con_title2")->y(), px(960));
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("con_title2"));
    EXPECT_TRUE(control<QWidget>("nav12")->isVisible());
    EXPECT_TRUE(enabled("mnuCirc"));
    screenshot("frmCon2-side");

    click("cmdNext"); // nothing is checked on a side trip
    ASSERT_EQ(page(), Page::Form1);
    EXPECT_FALSE(work.title_con);
    // Next leaves the mark in place, and the title page's own Back depends on it further down.
    EXPECT_EQ(work.con2_caller_form, "Form1");

    click("cmdConTitle");
    // The leading blank must survive, since the stored text is compared with it included.
    type("con_title2", " and the Long Night");
    click("cmdNext");
    ASSERT_EQ(page(), Page::Form1);
    EXPECT_TRUE(work.title_con);
    EXPECT_EQ(work.con_title2, " and the Long Night");
    EXPECT_EQ(text("title"), "Harbour Lights");

    click("cmdBack"); // the title page's Back comes here while the mark is set
    ASSERT_EQ(page(), Page::frmCon2);
    EXPECT_EQ(text("con_title2"), " and the Long Night");
    click("cmdBack");
    ASSERT_EQ(page(), Page::Form1);
    // Back ends the side trip by clearing the mark, but the text and its flag stay.
    EXPECT_EQ(work.con2_caller_form, "");
    EXPECT_EQ(work.con_title2, " and the Long Night");
    EXPECT_TRUE(work.title_con);

    // The printer icon leaves the mark set, so the title page's Back still leads here.
    work.print_reached = true;
    // The Back above cleared the mark, so the side trip has to be opened again before the printer
    // icon is tried.
    click("cmdConTitle");
    click("printimg");
    EXPECT_EQ(work.con2_caller_form, "Form1");
    expectArrivedAt(Page::frmPrint, Page::frmCon2);
}

TEST_F(Continuation, TheSideTripsReturnToEachTitlePageAndAnUnknownMarkGoesOnInFormCon)
{
    // The last entry names no known caller. Next then goes on to the claimants page, even though
    // the work is a Form TX.
    const std::pair<const char *, Page> callers[] = {
        {"Form1", Page::Form1}, {"frmCa1", Page::frmCa1}, {"frmCon9", Page::frmCon3}};
    for (const auto &[caller, target] : callers) {
        work.con2_caller_form = caller;
        // The caller is a plain character pointer, so one side becomes a std::string to compare
        // the letters and not the addresses.
        start(caller == std::string("frmCa1") ? CA : TX, Page::frmCon2);
        click("cmdNext");
        EXPECT_EQ(page(), target) << caller;
        EXPECT_EQ(work.con2_caller_form, caller);
    }
    // Back treats the unknown mark differently from Next: it leads to Form CON's start page and
    // clears the mark.
    work.con2_caller_form = "frmCon9";
    start(TX, Page::frmCon2);
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmCon1);
    EXPECT_EQ(work.con2_caller_form, "");
}

TEST_F(Continuation, TheClaimantsPageTakesTheFurtherClaimantsOfABasicForm)
{
    // Five claimants leave the fourth and fifth for this page. Claimant one's name and address are
    // filled because Next builds the hidden reference claimant from them.
    work.num_claimants = 5;
    work.claimant1_name = "Ann Lee";
    work.claimant1_addr_street1 = "1 Elm St";
    work.claimant1_addr_city = "Reno";
    work.con3_caller_form = "frmClaimant3";
    start(TX, Page::frmCon3);
    EXPECT_FALSE(control<QWidget>("con_claimants")->isVisible());
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Enter remaining Copyright Claimants' information");
    EXPECT_EQ(control<QWidget>("con_claimants2")->y(), px(960));
    EXPECT_EQ(control<Picture>("nav6")->pictureName(), "line_6hl.gif");
    screenshot("frmCon3-basic");

    click("cmdNext");
    EXPECT_EQ(desktop.lastMessage(), "You must enter Claimant Information, since you entered 5 claimants.");
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("con_claimants2"));
    type("con_claimants2", "4. Bo Ray\n5. Cy Dunn");
    // Drops the refusal above, so that it can't be mistaken for a message from the next click.
    desktop.messages.clear();
    click("cmdNext");
    expectArrivedAt(Page::frmTx10, Page::frmCon3, "the transfer page");
    EXPECT_EQ(work.con_claimants, "Ann Lee, 1 Elm St, Reno");
    EXPECT_EQ(work.con_claimants2, "4. Bo Ray\r\n5. Cy Dunn");
    EXPECT_TRUE(work.claimant_con);
    if (page() == Page::frmTx10) {
        // The transfer page's Back returns here, as the third claimant page's side page.
        work.con3_caller_form.clear();
        click("cmdBack");
        ASSERT_EQ(page(), Page::frmCon3);
        // The mark was emptied just before, so finding it here shows that the transfer page's Back
        // sets it again.
        EXPECT_EQ(work.con3_caller_form, "frmClaimant3");
        EXPECT_EQ(text("con_claimants2"), "4. Bo Ray\n5. Cy Dunn");
    }

    // Without the third claimant page's mark Next still goes to the transfer page,
    // never on to the derivation page of Form CON.
    work.con3_caller_form.clear();
    // The further claimants stored above are still in the record, so Next has no reason to refuse
    // and only the route is tested.
    start(TX, Page::frmCon3);
    desktop.messages.clear();
    click("cmdNext");
    expectArrivedAt(Page::frmTx10, Page::frmCon3, "the transfer page without the mark");

    // With four claimants just one is left to enter, so the label says "last" where five gave
    // "remaining".
    work.num_claimants = 4;
    work.con3_caller_form = "frmClaimant3";
    start(TX, Page::frmCon3);
    EXPECT_EQ(control<QLabel>("Label1")->text(), "Enter last Copyright Claimant's information");
    click("cmdBack");
    EXPECT_EQ(work.con3_caller_form, "");
}

// Empty optional parts drop out together with their separator, but one separator remains even for
// an empty record. In the fourth case the organisation and apartment hold only blanks and vanish,
// while the one-blank name is kept, giving " , ".
TEST_F(Continuation, TheReferenceClaimantIsOneLineOfClaimantOne)
{
    struct Case {
        std::string org, name, street1, street2, apt, city, state, zip, country, expected;
    };
    const Case cases[] = {
        {"Lantern Books", "Ann Lee", "1 Elm St", "", "4B", "Reno", "NV", "89501", "",
         "Lantern Books, Ann Lee, 1 Elm St, Apt/Suite 4B, Reno, NV, 89501"},
        {"", "Ann Lee", "1 Elm St", "Unit 2", "", "Reno", "", "", "Canada",
         "Ann Lee, 1 Elm St, Unit 2, Reno, Canada"},
        {"", "", "", "", "", "", "", "", "", ", "},
        {"  ", " ", "", "", "  ", "", "", "", "", " , "},
        {"Lantern Books", "", "", "", "", "", "", "", "", "Lantern Books, , "},
    };
    for (const Case &c : cases) {
        // A new record for each case, so no part of an earlier address can leak into the expected
        // line.
        WorkRecord w;
        w.claimant1_org = c.org;
        w.claimant1_name = c.name;
        w.claimant1_addr_street1 = c.street1;
        w.claimant1_addr_street2 = c.street2;
        w.claimant1_addr_apt = c.apt;
        w.claimant1_addr_city = c.city;
        w.claimant1_addr_state = c.state;
        w.claimant1_addr_zip = c.zip;
        w.claimant1_addr_country = c.country;
        EXPECT_EQ(claimantReference(w), c.expected);
    }
}

TEST_F(Continuation, ProfilesFillTheClaimantBoxesByTheClaimantCount)
{
    profile("ann", "Ann", "Lee");
    profile("bo", "Bo", "Ray");
    // Six claimants leave three for this box, so a second profile is added after the first, with a
    // semicolon and two blanks between them.
    work.num_claimants = 6;
    start(TX, Page::frmCon3);
    load("ann");
    load("bo");
    EXPECT_EQ(text("con_claimants2"), "Ann Lee, 1 Elm St, Reno, NV 89501;  Bo Ray, 1 Elm St, Reno, NV 89501");

    // With four claimants the box has room for one, so the second profile replaces the first.
    work.num_claimants = 4;
    start(TX, Page::frmCon3);
    load("ann");
    load("bo");
    EXPECT_EQ(text("con_claimants2"), "Bo Ray, 1 Elm St, Reno, NV 89501");

    // In Form CON the profile goes into the reference box instead, as the bare name without an
    // address.
    start(CON, Page::frmCon3);
    load("ann");
    EXPECT_EQ(text("con_claimants"), "Ann Lee");
    EXPECT_EQ(text("con_claimants2"), "");
}

TEST_F(Continuation, TheDerivationPageReturnsToItsCallerAndShowsItsForm)
{
    work.con4_caller_form = "frmTx4";
    work.print_reached = true;
    start(TX, Page::frmCon4);
    EXPECT_EQ(control<Picture>("nav4")->pictureName(), "line_4hl.gif");
    EXPECT_EQ(control<Picture>("space")->pictureName(), "spC.gif");
    screenshot("frmCon4-side");
    click("printimg");
    // The printer icon must not record this page as the opener of the count page, and it leaves
    // the side-trip mark alone.
    EXPECT_EQ(work.authornum_caller_form, "");
    EXPECT_EQ(work.con4_caller_form, "frmTx4");
    expectArrivedAt(Page::frmPrint, Page::frmCon4);
    // The side page is opened again only if the print page came up; otherwise it is still showing.
    if (page() != Page::frmCon4)
        start(TX, Page::frmCon4); // the side page again, its mark still set
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmTx4);
    // Back clears the mark, so the following click on cmdCon has to set it afresh for Next to find
    // its way to the same page.
    EXPECT_EQ(work.con4_caller_form, "");
    click("cmdCon");
    ASSERT_EQ(page(), Page::frmCon4);
    type("con_derivative", "Revised text");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx4);
    EXPECT_EQ(work.con4_caller_form, "frmTx4"); // Next keeps the mark
    EXPECT_TRUE(work.derivative_con);

    // Without a caller's mark the page belongs to Form CON's chain, even for a Form PA work: nav2
    // is highlighted in place of nav4.
    work.con4_caller_form.clear();
    work.grcp_attached = true;
    start(PA, Page::frmCon4);
    EXPECT_EQ(control<Picture>("nav2")->pictureName(), "line_2hl.gif");
    EXPECT_EQ(control<Picture>("nav4")->pictureName(), "line_4.gif");
    EXPECT_FALSE(control<QWidget>("nav12")->isVisible());
    click("cmdBack"); // in Form CON's chain Back leads to the claimants page
    EXPECT_EQ(page(), Page::frmCon3);
}

} // namespace
} // namespace tavro
