// Journeys through Form MW and Form MW/CON: the owner loop, the exploitation and
// contribution spaces, the two continuation side trips, the continuation sheet on
// its own, and every check with its message.

#include <fstream>
#include <iterator>

#include "core/forms.h"
#include "core/lists.h"
#include "support/journey.h"
#include "toolkit/twips.h"

namespace tavro {

using enum WorkType;

namespace {

// Fixture for the tests below. A test usually puts its state into `work` and then opens a page,
// because the pages fill their boxes from `work` when they open; a field changed afterwards is not
// expected to show until a page is opened again.
struct MaskWork : test::Journey {
    // Replaces the whole text through setText, with no key presses, so it can put in what typing
    // would refuse or cut. A missing box ends just this helper, as ASSERT does in a void function;
    // the test itself goes on with the failure recorded.
    void set(const char *box, const QString &text)
    {
        auto *line = control<QLineEdit>(box);
        ASSERT_TRUE(line) << box;
        line->setText(text);
    }
    // Refused with this message; the page stays and, when named, the focus is in that box.
    void refused(const std::string &message, const char *focus = nullptr)
    {
        // Read before the click, so that the later comparison is with the page the person was on
        // and not the one the click may have led to.
        Page before = page();
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), message);
        EXPECT_EQ(page(), before) << message;
        // Callers leave `focus` out where the message concerns no single box, such as the one
        // about the derivations; the focus is then not checked at all.
        if (focus) {
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(focus)) << message;
        }
    }
    // A box the page does not have counts as not shown, the same as a hidden one, so a false
    // result does not tell the two apart.
    bool shownBox(const char *name) { return control<QWidget>(name) && control<QWidget>(name)->isVisible(); }
    std::string saved(const std::string &name) { return folder / ("savedwork/" + name); }
    // Owner n as the list holds it.
    WorkRecord owner(int n)
    {
        // The list loads an entry into the record's single set of owner fields. Loading into a
        // copy keeps the owner that `work` holds at the moment, so a check here cannot disturb the
        // journey. Entries count from 1.
        WorkRecord copy = work;
        mwOwnerList().load(copy, n);
        return copy;
    }
    // Types at the end of a multi-line box.
    void append(const char *box, const QString &text)
    {
        auto *area = control<QPlainTextEdit>(box);
        ASSERT_TRUE(area) << box;
        // Keys go in where the cursor stands, so without this the added text would not be sure to
        // follow the stored text, and checks such as "Stored contribution and more" would fail.
        area->moveCursor(QTextCursor::End);
        type(box, text);
    }
    // Counts Image1, Image2 and so on up to the first that is hidden or missing. With Image1 and
    // Image2 shown and Image3 not, the result is 2; a sheet shown after a gap would not be
    // counted.
    int visibleSheets()
    {
        int n = 0;
        while (shownBox(QString("Image%1").arg(n + 1).toUtf8().constData()))
            ++n;
        return n;
    }
};

// One walk from the title page to the print page with an organization as first owner and a person
// as second. The steps build on the work left by those before them, so the page checks are mostly
// ASSERTs: on a wrong page the later clicks would mean nothing.
TEST_F(MaskWork, FormMwWithTwoOwnersAndBothContinuations)
{
    work.work_type = MW;
    work.mw_entry_page = "frmChooseForm";
    open(Page::frmTitleMw);
    ASSERT_EQ(page(), Page::frmTitleMw);
    EXPECT_EQ(shown()->windowTitle(), "Form MW - Tavrolune Copyright");
    EXPECT_FALSE(shownBox("printimg"));
    EXPECT_TRUE(enabled("mnuCirc"));
    screenshot("frmTitleMw");
    type("title", "Kestrel K7").type("nature_of_deposit", "Chips\nand plots");

    // The deposit side trip: only the deposit part, and the title page again.
    click("cmdConND");
    ASSERT_EQ(page(), Page::frmMwCon3);
    EXPECT_EQ(shown()->windowTitle(), "Form MW/CON - Tavrolune Copyright");
    EXPECT_TRUE(shownBox("mwcon_deposit"));
    EXPECT_FALSE(shownBox("mwcon_contribution"));
    screenshot("frmMwCon3_deposit_trip");
    type("mwcon_deposit", "Seven of nine acetate layers");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTitleMw);
    EXPECT_EQ(text("title"), "Kestrel K7");
    // The line break typed as \n is kept in the work as \r\n, so a comparison with the typed text
    // must allow for it.
    EXPECT_EQ(work.nature_of_deposit, "Chips\r\nand plots");
    EXPECT_EQ(work.mwcon_deposit, "Seven of nine acetate layers");
    // The mark stands for a trip under way. Next ends the trip and takes it off again, while the
    // continued text stays; a Save in mid-trip leaves it on, as a later test shows.
    EXPECT_FALSE(work.mwcon_type_deposit);

    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwnerNum);
    // The test has set no owner count, so 1 is what the page offers by itself.
    EXPECT_EQ(text("txtNumOwners"), "1");
    screenshot("frmMwOwnerNum");
    set("txtNumOwners", "2");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo);
    EXPECT_EQ(control<QLabel>("lblownernum")->text(), "1");
    screenshot("frmMwOwnerInfo");
    type("mw_ownerorg", "Kestrel Microsystems, Inc.").type("mw_owner_addr_city", "San Jose");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo2);
    // "Country" is the prompt an unanswered box shows. The checks count it as no answer, so the
    // nationality set below can stand beside a domicile that still reads "Country".
    EXPECT_EQ(text("mw_owner_nationality"), "Country");
    EXPECT_EQ(text("mw_owner_domicile"), "Country");
    EXPECT_TRUE(control<QAbstractButton>("mw_creator(1)")->isChecked());
    screenshot("frmMwOwnerInfo2");
    set("mw_owner_nationality", "United States");
    // The wording depends on the page before: with an organization entered there and the creator
    // answer left at No, a derivation must be chosen. No box is named, so the focus is left
    // unchecked.
    refused("Since you entered an Owner Organization on the previous screen, you must select one of the "
            "Derivations of Ownership.");
    // The buttons count from 0 and the stored value from 1, so this choice is kept as
    // mw_derivation 1, and 0 is left to mean that none was chosen.
    click("mw_derivation(0)");
    click("cmdNext");

    // The second owner, a person who created the work.
    ASSERT_EQ(page(), Page::frmMwOwnerInfo);
    EXPECT_EQ(control<QLabel>("lblownernum")->text(), "2");
    // The first owner's organization must not carry over into the second owner's empty page.
    EXPECT_EQ(text("mw_ownerorg"), "");
    type("mw_owner_name", "Dana Whitfield");
    click("cmdNext");
    click("mw_creator(0)");
    // Yes as creator greys the derivations, which is why this owner passes without one and is
    // stored with mw_derivation 0.
    EXPECT_FALSE(control<QWidget>("mw_derivation(0)")->isEnabled());
    set("mw_owner_nationality", "");
    set("mw_owner_domicile", "Canada");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner1);
    // The answer starts at No, and the date boxes stay greyed until Yes is clicked.
    EXPECT_FALSE(control<QWidget>("exploit_month")->isEnabled());
    screenshot("frmMwOwner1_no");

    // Back returns to the last owner's second page, and on again.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo2);
    EXPECT_EQ(control<QLabel>("lblownernum")->text(), "2");
    EXPECT_EQ(text("mw_owner_domicile"), "Canada");
    EXPECT_EQ(text("mw_owner_nationality"), "");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner1);

    click("commercial_exploit(0)");
    // Yes fills the date boxes at once although the work holds no date yet. The year is the same
    // one that the year check names as the current year in its message.
    EXPECT_EQ(text("exploit_month"), "12");
    EXPECT_EQ(text("exploit_day"), "29");
    EXPECT_EQ(text("exploit_year"), "2026");
    EXPECT_EQ(text("exploit_nationality"), "Country");
    screenshot("frmMwOwner1_yes");
    set("exploit_month", "02");
    set("exploit_day", "3");
    set("exploit_year", "2004");
    set("exploit_nation", "Japan");
    set("exploit_nationality", "United States");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner2);
    // The month is stored as a number, so the typed "02" comes back as 2.
    EXPECT_EQ(work.exploit_month, 2);
    EXPECT_EQ(work.exploit_domicile, "Country");
    screenshot("frmMwOwner2");
    type("mw_contribution", "Second-generation layout");

    // The contribution side trip: its part stands at the top, box 4 highlighted.
    click("cmdConC");
    ASSERT_EQ(page(), Page::frmMwCon3);
    EXPECT_FALSE(shownBox("mwcon_deposit"));
    ASSERT_TRUE(shownBox("mwcon_contribution"));
    EXPECT_EQ(control<QWidget>("mwcon_contribution")->y(), px(1200));
    EXPECT_EQ(control<QWidget>("Label2")->y(), px(840));
    screenshot("frmMwCon3_contribution_trip");
    type("mwcon_contribution", "Faster cache");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner2);
    EXPECT_EQ(text("mw_contribution"), "Second-generation layout");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx11);

    EXPECT_EQ(work.num_mw_owners, 2);
    // num_mw_owners is the answer from the count page, while count() tells how many entries the
    // list holds. They agree here but may differ: after the count is lowered, the list keeps the
    // further owners.
    EXPECT_EQ(mwOwnerList().count(work), 2);
    EXPECT_EQ(owner(1).mw_ownerorg, "Kestrel Microsystems, Inc.");
    EXPECT_EQ(owner(1).mw_owner_nationality, "United States");
    // A prompt left in the box is stored as it stands, so "Country" in a record means unanswered
    // and not a country's name.
    EXPECT_EQ(owner(1).mw_owner_domicile, "Country");
    EXPECT_EQ(owner(1).mw_derivation, 1);
    EXPECT_EQ(owner(2).mw_owner_name, "Dana Whitfield");
    EXPECT_TRUE(owner(2).mw_creator);
    EXPECT_EQ(owner(2).mw_derivation, 0);
    EXPECT_EQ(work.mwcon_deposit, "Seven of nine acetate layers");
    EXPECT_EQ(work.mwcon_contribution, "Faster cache");
    EXPECT_FALSE(work.mwcon_type_deposit || work.mwcon_type_contribution);

    // The print page plans Form MW and the continuation sheets for the two texts.
    open(Page::frmPrint);
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_EQ(work.cur_mw_owner_num, 2);
    // The texts checked below are looked for from the second sheet on, so with fewer than two
    // sheets there would be nothing to read.
    ASSERT_GE(visibleSheets(), 2);
    // Clicks a sheet and returns the bytes of the newest file in `filled`. With no file filled it
    // returns an empty string, so the searches below fail as ordinary expectations and back() is
    // never called on an empty list.
    auto fdfOf = [this](const char *sheet) {
        click(sheet);
        if (desktop.filled.empty())
            return std::string();
        std::ifstream in(desktop.filled.back(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string mw = fdfOf("Image1");
    EXPECT_NE(mw.find("Kestrel K7"), std::string::npos);
    EXPECT_NE(mw.find("Kestrel Microsystems, Inc."), std::string::npos);
    // The continued texts are printed on the continuation sheets that follow.
    std::string continued;
    // Joins the sheets after the first, so the checks hold whichever of them carries which text.
    // The number of sheets is taken once, before the clicks.
    for (int n = 2, sheets = visibleSheets(); n <= sheets; ++n)
        continued += fdfOf(QString("Image%1").arg(n).toUtf8().constData());
    EXPECT_NE(continued.find("Seven of nine acetate layers"), std::string::npos) << continued;
    EXPECT_NE(continued.find("Faster cache"), std::string::npos);
}

// The continuation sheet as a work of its own: its three pages, then the owner pages shared with
// Form MW, and from the last owner straight to print, without the exploitation and contribution
// pages.
TEST_F(MaskWork, FormMwConAloneAndBackToWhereItWasEntered)
{
    work.work_type = MWCON;
    // The page is kept by name in the work. Back on the first page leads there, and since the name
    // is saved with the work, it still does after the file is opened again.
    work.mwcon_entry_page = "frmMwConSummary";
    open(Page::frmMwCon1);
    ASSERT_EQ(page(), Page::frmMwCon1);
    EXPECT_EQ(shown()->windowTitle(), "Form MW/CON - Tavrolune Copyright");
    EXPECT_FALSE(enabled("mnuCirc"));
    screenshot("frmMwCon1");
    type("title", "Kestrel K7").type("mwcon_cowner", "Kestrel Microsystems");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwCon2);
    screenshot("frmMwCon2");
    refused("You must select a Form MW Space to continue.", "mwcon_type_deposit");
    click("mwcon_type_contribution");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Nature of Contribution");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwCon3);
    EXPECT_FALSE(shownBox("mwcon_deposit"));
    screenshot("frmMwCon3_mwcon");
    type("mwcon_contribution", "Faster cache");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwnerNum);
    // Just the contribution was ticked, so the deposit part was not shown and its text stays
    // empty.
    EXPECT_EQ(work.mwcon_deposit, "");
    EXPECT_FALSE(shownBox("nav6"));
    screenshot("frmMwOwnerNum_mwcon");
    // Takes the count as the page offers it, which leads to the single owner's first page, where
    // the name is then typed.
    click("cmdNext");
    type("mw_owner_name", "Dana Whitfield");
    click("cmdNext");
    set("mw_owner_nationality", "Canada");
    // Without this the answer would stand at No and the page would ask for a derivation before
    // going on.
    click("mw_creator(0)");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_EQ(work.cur_mw_owner_num, 1);

    // Back from the print page shows the last owner; Back all the way leads to
    // the recommendation page the sheet was entered from.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo2);
    EXPECT_EQ(text("mw_owner_nationality"), "Canada");
    // The forward path in reverse. The ASSERT stops at the first wrong page, since the pages after
    // it would be wrong as well.
    for (Page expected : {Page::frmMwOwnerInfo, Page::frmMwOwnerNum, Page::frmMwCon3, Page::frmMwCon2,
                          Page::frmMwCon1}) {
        click("cmdBack");
        ASSERT_EQ(page(), expected);
    }
    EXPECT_EQ(text("mwcon_cowner"), "Kestrel Microsystems");
    // The answer for the file dialog must be in place before the click that opens it.
    desktop.files = {saved("chip.tvc")};
    click("cmdSave");
    EXPECT_EQ(shown()->windowTitle(), "chip.tvc - Form MW/CON - Tavrolune Copyright");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmMwConSummary);

    // Reopened, the work still goes back to the recommendation page.
    open(Page::frmTavroluneOpen);
    desktop.files = {saved("chip.tvc")};
    ASSERT_EQ(wizard.openRegistration(shown()), Wizard::OpenResult::Opened);
    // openRegistration is called directly and not through a click, so the window's pending work is
    // let finish before the page is looked at.
    settle();
    ASSERT_EQ(page(), Page::frmMwCon1);
    EXPECT_EQ(text("title"), "Kestrel K7");
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmMwConSummary);
}

// Two rules of the spaces page: which heading it shows for the ticks it opens with, and that a
// reminder is for a space ticked since the page opened, not for one ticked before.
TEST_F(MaskWork, TheSpacesPageShowsTheLastChosenSpaceAndRemindsOfNewOnes)
{
    work.work_type = MWCON;
    // The printer icon is clicked below; on a work that has not reached the print page it is not
    // shown, as the first journey checks on the title page.
    work.print_reached = true;
    struct Case {
        bool deposit, contribution;
        QString heading;
    };
    // With both spaces ticked the contribution's heading wins. The contribution ticked alone is
    // covered by the journey before this one.
    for (const Case &c : {Case{false, false, ""}, Case{true, false, "Nature of Deposit"},
                          Case{true, true, "Nature of Contribution"}}) {
        work.mwcon_type_deposit = c.deposit;
        work.mwcon_type_contribution = c.contribution;
        open(Page::frmMwCon2);
        EXPECT_EQ(control<QLabel>("lblEx")->text(), c.heading) << c.deposit << c.contribution;
    }
    // Both were chosen when the page opened: no reminder, even when one was set.
    work.remind_mwcon_deposit = true;
    click("printimg");
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_FALSE(work.remind_mwcon_deposit || work.remind_mwcon_contribution);

    // Both ticks are off when the page opens again. The deposit then goes from off to on and gets
    // its reminder; the contribution stays off and gets none.
    work.mwcon_type_deposit = work.mwcon_type_contribution = false;
    open(Page::frmMwCon2);
    click("mwcon_type_deposit");
    click("printimg");
    EXPECT_TRUE(work.mwcon_type_deposit);
    EXPECT_FALSE(work.mwcon_type_contribution);
    EXPECT_TRUE(work.remind_mwcon_deposit);
    EXPECT_FALSE(work.remind_mwcon_contribution);
}

// A space unticked on the spaces page, then the printer icon there: the text of
// that space is kept for a change of mind, and not continued on the sheet.
TEST_F(MaskWork, ASpaceUntickedBeforeThePrinterIconIsNotContinued)
{
    work.work_type = MWCON;
    work.print_reached = true;
    // The owner pages are skipped in this test, so the count they would have stored is set by
    // hand.
    work.num_mw_owners = 1;
    work.mwcon_type_deposit = work.mwcon_type_contribution = true;
    work.mwcon_deposit = "Layer plots";
    work.mwcon_contribution = "Faster cache";
    open(Page::frmMwCon2);
    ASSERT_EQ(page(), Page::frmMwCon2);
    click("mwcon_type_deposit");
    click("printimg");
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_FALSE(work.mwcon_type_deposit);
    EXPECT_EQ(work.mwcon_deposit, "Layer plots");
    EXPECT_EQ(visibleSheets(), 2); // one sheet: its number and its name

    click("Image1");
    // One click must fill exactly one file, which also makes the index 0 below valid.
    ASSERT_EQ(desktop.filled.size(), 1u);
    std::ifstream in(desktop.filled[0], std::ios::binary);
    const std::string fdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // In FDF, /V holds a field's value and /T its name, so this one search fixes the heading, the
    // text and the field they go into. The whole file is shown when it fails.
    EXPECT_NE(fdf.find("<< /V (8.Nature of Contribution- Faster cache)/T (add)>>"), std::string::npos) << fdf;
    EXPECT_EQ(fdf.find("Layer plots"), std::string::npos) << fdf;
}

TEST_F(MaskWork, EachSideTripServesItsOwnTextEvenWithAMarkLeftFromAnother)
{
    // A work saved during the deposit trip keeps its deposit mark.
    work.work_type = MW;
    // The stale mark is for the deposit, and the trip below is for the contribution. If the trip
    // merely added its own mark, both parts would show.
    work.mwcon_type_deposit = true;
    work.mwcon_deposit = "Stored deposit";
    work.mwcon_contribution = "Stored contribution";
    open(Page::frmMwOwner2);
    click("cmdConC");
    ASSERT_EQ(page(), Page::frmMwCon3);
    EXPECT_FALSE(shownBox("mwcon_deposit"));
    EXPECT_EQ(text("mwcon_contribution"), "Stored contribution");
    append("mwcon_contribution", " and more");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner2);
    EXPECT_EQ(work.mwcon_contribution, "Stored contribution and more");
    EXPECT_EQ(work.mwcon_deposit, "Stored deposit");
    // Ending the trip clears the stale mark too, not just that of the trip that ran.
    EXPECT_FALSE(work.mwcon_type_deposit || work.mwcon_type_contribution);

    // Back on a trip drops the typed text; Save on a trip keeps it and the trip.
    open(Page::frmTitleMw);
    click("cmdConND");
    append("mwcon_deposit", " dropped");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTitleMw);
    EXPECT_EQ(work.mwcon_deposit, "Stored deposit");
    click("cmdConND");
    append("mwcon_deposit", " saved");
    desktop.files = {saved("trip.tvc")};
    click("cmdSave");
    EXPECT_EQ(work.mwcon_deposit, "Stored deposit saved");
    // The mark is saved while the trip is still open. This is how a work comes to hold the
    // leftover mark that the test starts from.
    EXPECT_TRUE(work.mwcon_type_deposit);
    EXPECT_EQ(work.mwcon_contribution, "Stored contribution and more");
}

TEST_F(MaskWork, TheCountPageKeepsTheStoredCountOnBackAndOnAnEmptySave)
{
    work.work_type = MW;
    // A stored count unlike both the offered 1 and the 5 typed below, so that a value kept can be
    // told from one reset or overwritten.
    work.num_mw_owners = 3;
    open(Page::frmMwOwnerNum);
    struct Case {
        const char *typed;
        std::string message;
    };
    // An empty box and a box of zeros are refused with different messages: "0000" is made of
    // numerals, but its value is 0.
    for (const Case &c : {Case{"", "You must enter at least 1 Owner."}, Case{"0000", "There must be at least 1 Owner."}}) {
        set("txtNumOwners", c.typed);
        refused(c.message, "txtNumOwners");
    }
    // Typed and not set, because this message answers a key press and setText would send none.
    type("txtNumOwners", "x");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");

    // Save with an empty box writes the work and keeps the stored count.
    set("txtNumOwners", "");
    desktop.files = {saved("count.tvc")};
    click("cmdSave");
    EXPECT_EQ(program.file.fileName, saved("count.tvc"));
    EXPECT_EQ(work.num_mw_owners, 3);

    set("txtNumOwners", "5");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmTitleMw);
    EXPECT_EQ(work.num_mw_owners, 3);

    // The printer icon: the reminder follows a count raised since the page opened.
    work.print_reached = true;
    // Against the stored 3, a typed 3 raises nothing and sets no reminder, while 4 does. The
    // stored count is put back to 3 in each pass, so both compare with the same number.
    for (auto [typed, reminded] : {std::pair{"3", false}, std::pair{"4", true}}) {
        work.num_mw_owners = 3;
        work.cur_mw_owner_num = 2;
        open(Page::frmMwOwnerNum);
        set("txtNumOwners", typed);
        click("printimg");
        ASSERT_EQ(page(), Page::frmPrint);
        EXPECT_EQ(work.remind_mw_owners, reminded) << typed;
    }
}

// The count limits how many owners the pages walk through, not what the list keeps. The third
// owner is left out of a walk with the count at 2 and is back, name and all, once the count is 3
// again.
TEST_F(MaskWork, OwnersBeyondALoweredCountKeepTheirAnswers)
{
    work.work_type = MW;
    for (int n = 1; n <= 3; ++n) {
        work.mw_owner_name = "Owner " + std::to_string(n);
        work.mw_owner_nationality = "Japan";
        work.mw_creator = true;
        mwOwnerList().store(work, n);
    }
    // Empties the owner fields still holding the third owner, so that what the pages show later
    // must come from the list.
    mwOwnerList().clearFields(work);
    work.num_mw_owners = 3;
    open(Page::frmMwOwnerNum);
    set("txtNumOwners", "2");
    // Five clicks: one leaves the count page, and two owners take two pages each. The nationality
    // and the creator answer stored above let the owners pass the checks with nothing typed.
    click("cmdNext");
    click("cmdNext");
    click("cmdNext");
    click("cmdNext");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner1);
    EXPECT_EQ(mwOwnerList().count(work), 3);
    // Four clicks back over the same two owners end on the first page of owner 1; a fifth reaches
    // the count page.
    click("cmdBack");
    click("cmdBack");
    click("cmdBack");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo);
    EXPECT_EQ(control<QLabel>("lblownernum")->text(), "1");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmMwOwnerNum);
    set("txtNumOwners", "3");
    // Again one click for the count page and two for each of owners 1 and 2, but with the count at
    // 3 the fifth now lands on owner 3.
    for (int i = 0; i < 5; ++i)
        click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo);
    EXPECT_EQ(control<QLabel>("lblownernum")->text(), "3");
    EXPECT_EQ(text("mw_owner_name"), "Owner 3");
}

TEST_F(MaskWork, OwnerPagesCheckInOrderWithTheirMessages)
{
    work.work_type = MW;
    work.num_mw_owners = 1;
    open(Page::frmMwOwnerInfo);
    set("mw_owner_name", "   ");
    refused("You must enter Owner Information.");
    // Spaces count as blank, and a refused page adds no entry to the list. Any one field with
    // content is enough, as the zip below shows while the name is still spaces.
    EXPECT_EQ(mwOwnerList().count(work), 0);
    set("mw_owner_addr_zip", "9");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo2);

    struct Case {
        const char *citizen, *domicile;
        std::string message;
    };
    // The prompt counts as unanswered in exactly this spelling: "country" in small letters passes
    // as a nationality, and the check moves on to the derivation. A box of spaces counts as empty,
    // while an empty box beside the prompt gets the same message as two prompts.
    const Case cases[] = {
        {"Country", "Country", "Please enter either Owner's Nationality OR Owner's Domicile."},
        {"Japan", "Canada", "You may only enter either Owner's Nationality OR Owner's Domicile."},
        {" ", "", "Please choose Owner's Nationality OR Domicile."},
        {"", "Country", "Please enter either Owner's Nationality OR Owner's Domicile."},
        {"country", "", "You must select one of the Derivations of Ownership."},
    };
    for (const Case &c : cases) {
        set("mw_owner_nationality", c.citizen);
        set("mw_owner_domicile", c.domicile);
        // The derivation message points to no box; the others put the focus in the nationality
        // box, even where the domicile is the one at fault.
        refused(c.message, c.message.find("Derivations") == std::string::npos ? "mw_owner_nationality" : nullptr);
    }
    // Back in that state keeps the owner's derivation and what the boxes hold.
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmMwOwnerInfo);
    EXPECT_EQ(owner(1).mw_owner_nationality, "country");
    EXPECT_EQ(owner(1).mw_derivation, 0);
    EXPECT_EQ(owner(1).mw_owner_addr_zip, "9");
}

TEST_F(MaskWork, ExploitationChecksRunInTheirOrder)
{
    work.work_type = MW;
    // Opens the page with Yes chosen. With No, Next would go on without looking at the boxes.
    work.commercial_exploit = true;
    open(Page::frmMwOwner1);
    ASSERT_EQ(page(), Page::frmMwOwner1);
    struct Case {
        const char *month, *day, *year, *nation, *citizen, *domicile;
        std::string message;
        const char *focus;
    };
    const std::string occurred = " when the First Commercial Exploitation occured.";
    // A row is right in all that is checked before its own fault, so the rows fix the order as
    // well as the wording. 1900 is no leap year, being divisible by 100 but not by 400, so 29
    // February fails there; 2000 is one, so the same day passes and the later rows reach the
    // nation and then the citizenship.
    const Case cases[] = {
        {"", "1", "2000", "Japan", "Japan", "", "You must enter a Month.", "exploit_month"},
        {"13", "1", "2000", "Japan", "Japan", "", "First Commercial Exploitation Date Month must be between months 1 and 12.", "exploit_month"},
        {"1", " ", "2000", "Japan", "Japan", "", "You must enter a Day.", "exploit_day"},
        {"1", "32", "2000", "Japan", "Japan", "", "First Commercial Exploitation Date Day must be between days 1 and 31.", "exploit_day"},
        {"1", "1", "", "Japan", "Japan", "", "You must enter a Year.", "exploit_year"},
        {"1", "1", "2027", "Japan", "Japan", "", "First Commercial Exploitation Date Year must not be greater than the current year of 2026.", "exploit_year"},
        {"1", "1", "99", "Japan", "Japan", "", "First Commercial Exploitation Date Year must not be less than the year 1800.", "exploit_year"},
        {"2", "29", "1900", "Japan", "Japan", "", "February has only 28 days in it for the year 1900.", "exploit_day"},
        {"9", "31", "2000", "Japan", "Japan", "", "September has only 30 days in it.", "exploit_day"},
        {"2", "29", "2000", " ", "Japan", "", "You must enter the Nation of the first commercial exploitation.", "exploit_nation"},
        {"2", "29", "2000", "Japan", "Country", "Country", "Please enter either Owner's Citizenship OR Owner's Domicile" + occurred, "exploit_nationality"},
        {"2", "29", "2000", "Japan", "Japan", "Canada", "You may only enter either Owner's Citizenship OR Owner's Domicile" + occurred, "exploit_nationality"},
        {"2", "29", "2000", "Japan", "", " ", "Please choose Owner's Citizenship OR Domicile" + occurred, "exploit_nationality"},
        {"2", "29", "2000", "Japan", "", "Country", "Please enter either Owner's Citizenship OR Owner's Domicile" + occurred, "exploit_nationality"},
    };
    // All six boxes are filled anew for each row, so nothing from the row before can decide the
    // result.
    for (const Case &c : cases) {
        set("exploit_month", c.month);
        set("exploit_day", c.day);
        set("exploit_year", c.year);
        set("exploit_nation", c.nation);
        set("exploit_nationality", c.citizen);
        set("exploit_domicile", c.domicile);
        refused(c.message, c.focus);
    }
    EXPECT_EQ(work.exploit_year, 0); // nothing stored

    // Save with the day left blank keeps the stored day and saves the rest.
    work.exploit_day = 17;
    set("exploit_day", "");
    set("exploit_domicile", "Canada");
    desktop.files = {saved("exploit.tvc")};
    click("cmdSave");
    EXPECT_EQ(program.file.fileName, saved("exploit.tvc"));
    EXPECT_EQ(work.exploit_day, 17);
    // The month 2 comes from the last row of the table, still in its box: Save stored it although
    // Next had refused that page.
    EXPECT_EQ(work.exploit_month, 2);
    EXPECT_EQ(work.exploit_domicile, "Canada");

    // No stores nothing but the answer, whatever the boxes hold.
    click("commercial_exploit(1)");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner2);
    EXPECT_FALSE(work.commercial_exploit);
    // The Save above had stored month 2, so this shows that No clears what was stored and does not
    // merely skip the boxes.
    EXPECT_EQ(work.exploit_month, 0);
    EXPECT_EQ(work.exploit_nation, "");
}

// A profile's country fills the nation and citizenship boxes whichever answer is
// chosen. With No they stay greyed and showing it; Yes fills them from the record
// again, and No stores nothing of them.
TEST_F(MaskWork, AProfileLoadedWhileNoIsChosenShowsInTheGreyedBoxes)
{
    program.profile.prof_country = "Slovenia";
    std::string name = "Ann";
    ASSERT_TRUE(program.profiles.saveProfile(name));
    work.work_type = MW;
    work.exploit_nation = "Japan"; // stored before the answer became No
    open(Page::frmMwOwner1);
    // The work was given no answer, so No is chosen although a nation is stored.
    ASSERT_TRUE(control<QAbstractButton>("commercial_exploit(1)")->isChecked());

    menu("mnuProfilesLoad(0)");
    EXPECT_EQ(text("exploit_nation"), "Slovenia");
    EXPECT_EQ(text("exploit_nationality"), "Slovenia");
    // The profile's country goes into the nation and citizenship boxes; the domicile keeps its
    // prompt, or the page would hold two answers where one is allowed.
    EXPECT_EQ(text("exploit_domicile"), "Country");
    EXPECT_FALSE(control<QWidget>("exploit_nation")->isEnabled());
    EXPECT_TRUE(desktop.messages.empty()) << desktop.lastMessage();
    screenshot("frmMwOwner1_profile_no");

    click("commercial_exploit(0)");
    // Yes reads the boxes from the work again, so the stored "Japan" replaces the profile's
    // "Slovenia", which had been put in the boxes but not in the work.
    EXPECT_EQ(text("exploit_nation"), "Japan");
    EXPECT_EQ(text("exploit_nationality"), "Country");

    click("commercial_exploit(1)");
    // Loaded once more so that the greyed boxes hold a country when Next is clicked. The work must
    // then have neither "Slovenia" from the boxes nor the "Japan" it held before.
    menu("mnuProfilesLoad(0)");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmMwOwner2);
    EXPECT_FALSE(work.commercial_exploit);
    EXPECT_EQ(work.exploit_nation, "");
    EXPECT_EQ(work.exploit_nationality, "");
}

} // namespace
} // namespace tavro
