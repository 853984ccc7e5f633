// The count page and the author page of the basic forms: authors stepped through in
// one window, forward and back, with every check of the author page.

#include "core/packed_list.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Shortcuts for the author tests on top of the journey fixture. set looks its box up by name at
// each call, so it works on whichever page is open at that moment.
struct Authors : test::Journey {
    void startTx()
    {
        // Set before the page opens, since the type decides where the author page leads: TX goes
        // on to frmTx9 and CON to frmTx14.
        work.work_type = TX;
        open(Page::frmAuthorNum);
        ASSERT_EQ(page(), Page::frmAuthorNum);
    }
    void set(const char *box, const QString &value) { control<QLineEdit>(box)->setText(value); }
};

TEST_F(Authors, TwoAuthorsForwardAndBackThenTheClaimants)
{
    startTx();
    EXPECT_EQ(text("txtNumAuthors"), "1");
    screenshot("frmAuthorNum");
    set("txtNumAuthors", "2");
    set("txtNumClaimants", "1");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmAuthorInfo);
    EXPECT_EQ(control<QLabel>("lblauthornum")->text(), "1");
    // Country is what the box shows before a choice, and the page's checks treat it as no entry.
    EXPECT_EQ(text("author_nationality"), "Country");
    screenshot("frmAuthorInfo");
    type("author_name", "Ann Lee").type("birth_date_year", "1970");
    set("author_domicile", "");
    set("author_nationality", "Canada");
    Window *window = shown();
    click("cmdNext");
    EXPECT_EQ(shown(), window); // the same window, refilled
    EXPECT_EQ(control<QLabel>("lblauthornum")->text(), "2");
    // The refilled window must not carry the first author's entries over to the second.
    EXPECT_EQ(text("author_name"), "");
    EXPECT_EQ(text("birth_date_year"), "");
    type("author_name", "Bo Chan");
    set("author_nationality", "");
    set("author_domicile", "Peru");
    // Back has to store the second author before it shows the first, because the next click on
    // cmdNext must find Bo Chan again.
    click("cmdBack");
    EXPECT_EQ(control<QLabel>("lblauthornum")->text(), "1");
    EXPECT_EQ(text("author_name"), "Ann Lee");
    // A box that was emptied stays empty and does not return to Country.
    EXPECT_EQ(text("author_domicile"), "");
    click("cmdNext");
    EXPECT_EQ(text("author_name"), "Bo Chan");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx9);
    // The second author was left twice, once by Back and once by Next, yet there are two records:
    // storing replaces a record that already exists.
    EXPECT_EQ(authorList().count(work), 2);
    authorList().load(work, 2);
    EXPECT_EQ(work.author_domicile, "Peru");
    EXPECT_EQ(work.author_nationality, "");

    // Back from the first claimant shows the last author, not the first.
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmAuthorInfo);
    EXPECT_EQ(text("author_name"), "Bo Chan");
}

TEST_F(Authors, TheCountPageRefusesMissingCounts)
{
    startTx();
    // For authors an empty box and a 0 give the same message; for claimants they give two
    // different ones.
    const std::tuple<QString, QString, std::string> cases[] = {
        {"0", "1", "You must enter at least 1 Author."},
        {"", "1", "You must enter at least 1 Author."},
        {"2", "", "You must enter at least 1 Claimant."},
        {"2", "0", "There must be at least 1 Claimant."},
    };
    for (const auto &[authors, claimants, message] : cases) {
        set("txtNumAuthors", authors);
        set("txtNumClaimants", claimants);
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), message);
        EXPECT_EQ(page(), Page::frmAuthorNum);
    }
    // Save with an empty box keeps the stored count and saves the rest.
    work.num_claimants = 5;
    // Set to tell the two buttons apart: Save must leave it alone, and Back must clear it.
    work.claimant_con = true;
    set("txtNumAuthors", "3");
    set("txtNumClaimants", "");
    // The path the save is to use; the test looks for the file there afterwards.
    desktop.files = {folder / "savedwork/count.tvc"};
    click("cmdSave");
    EXPECT_EQ(work.num_authors, 3);
    // The empty box does not turn the stored 5 into 0, while the 3 from the other box is taken.
    EXPECT_EQ(work.num_claimants, 5);
    EXPECT_TRUE(work.claimant_con);
    EXPECT_TRUE(std::filesystem::exists(folder / "savedwork/count.tvc"));
    set("txtNumClaimants", "3");
    click("cmdBack");
    EXPECT_FALSE(work.claimant_con);
}

TEST_F(Authors, EveryCheckOfTheAuthorPageInOrder)
{
    work.work_type = TX;
    // The page is opened directly, so the count is set by hand. With one author, a page that
    // passes its checks leads straight on to frmTx9.
    work.num_authors = 1;
    open(Page::frmAuthorInfo);
    struct Case {
        // Makes the change to a good page that should bring up the message.
        std::function<void()> spoil;
        std::string message;
    };
    auto good = [this] {
        set("author_name", "Ann Lee");
        set("birth_date_year", "1970");
        set("dead_date_year", "");
        set("author_nationality", "Canada");
        set("author_domicile", "Country");
        // A click toggles the box, so it is sent only when the box is ticked; otherwise it would
        // tick a clear one.
        if (control<QAbstractButton>("anonymous")->isChecked())
            click("anonymous");
        if (control<QAbstractButton>("pseudo")->isChecked())
            click("pseudo");
        // Undoes the choice of for_hire(0), which is the one that means made for hire.
        click("for_hire(1)");
    };
    // The years tried lie one outside the range 1870 to 2026, so the program must see a date in
    // 2026. good does not empty pseudo_name itself, so the case that needs it empty stands before
    // the one that fills it.
    const Case cases[] = {
        {[this] { set("birth_date_year", "2027"); }, "Birth Date Year must not be greater than the current year of 2026."},
        {[this] { set("birth_date_year", "1869"); }, "Birth Date Year must not be less than the year 1870."},
        {[this] { set("dead_date_year", "2027"); }, "Year Deceased must not be greater than the current year of 2026."},
        {[this] { set("dead_date_year", "1869"); }, "Year Deceased must not be less than the year 1870."},
        {[this] { set("author_name", " "); }, "Please enter the Author's Name."},
        {[this] { set("author_nationality", "Country"); }, "Please enter either Author's Nationality or Author's Domicile."},
        {[this] { set("author_domicile", "Peru"); }, "You may only enter either Author's Nationality OR Author's Domicile."},
        {[this] { set("author_nationality", ""); set("author_domicile", ""); }, "Please choose Author's Nationality OR Domicile."},
        {[this] { set("author_nationality", ""); }, "Please enter either Author's Nationality or Author's Domicile."},
        {[this] { click("anonymous"); click("pseudo"); },
         "You may not have both Anonymous and Pseudonymous checked.\r\nPlease uncheck one option."},
        {[this] { click("pseudo"); }, "You must enter a Pseudonym if Pseudonymous Contribution is checked."},
        {[this] {
             // A filled pseudonym gets past the pseudonym check and excuses a missing name, so
             // only the made for hire rule is left to object.
             click("pseudo");
             set("pseudo_name", "R. Calder");
             click("for_hire(0)");
             set("author_name", "");
         },
         "You must enter an Author Name if this is a 'Work Made for Hire'."},
        {[this] { click("for_hire(0)"); }, "You must enter an Employer/Organization Name if this is a 'Work Made for Hire'."},
    };
    for (const Case &c : cases) {
        good();
        c.spoil();
        // Without this, a message left from the case before could pass for this one's.
        desktop.messages.clear();
        click("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), c.message);
        EXPECT_EQ(page(), Page::frmAuthorInfo);
    }
    // A pseudonymous author needs no name unless made for hire.
    good();
    set("author_name", "");
    click("pseudo");
    set("pseudo_name", "R. Calder");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx9);
    // Reads the stored record back, so the checks below do not rest on what the page left in the
    // fields.
    authorList().load(work, 1);
    EXPECT_TRUE(work.pseudo);
    EXPECT_EQ(work.pseudo_name, "R. Calder");
}

TEST_F(Authors, FormVaTakesTheNatureAsBoxesAndFormConGoesOnToTheAddress)
{
    work.work_type = VA;
    work.num_authors = 1;
    // An old text that form VA must drop: its boxes take the place of this field, which is hidden
    // and stored empty.
    work.author_nature = "kept";
    open(Page::frmAuthorInfo);
    EXPECT_FALSE(control<QWidget>("author_nature")->isVisible());
    screenshot("frmAuthorInfo-va");
    type("author_name", "Ann Lee");
    set("author_nationality", "Canada");
    click("va_author_nature_photo");
    click("cmdNext");
    authorList().load(work, 1);
    EXPECT_TRUE(work.va_author_nature_photo);
    EXPECT_EQ(work.author_nature, "");

    // Removes the first work's author and settings. The type and the count go with them, so both
    // are set again before the page opens.
    work.clear();
    work.work_type = CON;
    work.num_authors = 1;
    open(Page::frmAuthorInfo);
    type("author_name", "Cy Park");
    set("author_domicile", "Chile");
    click("cmdNext");
    EXPECT_EQ(page(), Page::frmTx14);
}

} // namespace
} // namespace tavro
