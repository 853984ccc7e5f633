// Boxes that follow another answer on their page: an answer that hides or greys them
// empties them at once, and the answer that brings them back shows them empty.

#include "core/lists.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

struct DependentBoxes : test::Journey {
    bool hidden(const char *name) { return !control<QWidget>(name)->isVisibleTo(shown()); }
    bool greyed(const char *name) { return !control<QWidget>(name)->isEnabled(); }
    // Opens the second owner page on a stored first owner who is not its creator.
    void openOwner(std::int16_t derivation)
    {
        work.work_type = MW;
        work.mw_owner_name = "Tessellate Ltd";
        work.mw_creator = false;
        work.mw_derivation = derivation;
        mwOwnerList().store(work, 1);
        work.num_mw_owners = 1;
        work.cur_mw_owner_num = 1;
        work.mw_owner_back = true;
        open(Page::frmMwOwnerInfo2);
        ASSERT_EQ(page(), Page::frmMwOwnerInfo2);
    }
    std::int16_t storedDerivation()
    {
        WorkRecord copy = work;
        mwOwnerList().load(copy, 1);
        return copy.mw_derivation;
    }
};

TEST_F(DependentBoxes, AnAnswerThatHidesOrGreysABoxEmptiesIt)
{
    struct Case {
        WorkType type;
        Page page;
        std::vector<const char *> first; // the clicks that bring the box into use
        const char *box;
        const char *off;  // the click that hides or greys it
        bool hides;       // hidden as well as greyed
        const char *back; // the click that brings it back
    };
    const Case cases[] = {
        {TX, Page::frmAuthorInfo, {"for_hire(1)"}, "birth_date_year", "for_hire(0)", false, "for_hire(1)"},
        {TX, Page::frmAuthorInfo, {"for_hire(1)"}, "dead_date_year", "for_hire(0)", false, "for_hire(1)"},
        {TX, Page::frmAuthorInfo, {"for_hire(0)"}, "author_employer", "for_hire(1)", true, "for_hire(0)"},
        {TX, Page::frmAuthorInfo, {"pseudo"}, "pseudo_name", "pseudo", true, "pseudo"},
        // Anonymous hides the pseudonym; cleared again, it shows it while Pseudonymous is ticked.
        {TX, Page::frmAuthorInfo, {"pseudo"}, "pseudo_name", "anonymous", true, "anonymous"},
        {VA, Page::frmGVaAuthorInfo, {"for_hire1(1)"}, "birth_date1_year", "for_hire1(0)", false, "for_hire1(1)"},
        {VA, Page::frmGVaAuthorInfo, {"pseudo1"}, "pseudo1_name", "anonymous1", true, "anonymous1"},
        {TX, Page::Form3, {"prev_registration(0)"}, "prev_reg_number", "prev_registration(1)", false,
         "prev_registration(0)"},
        {RE, Page::frmReA2, {"rea_manufacture(0)"}, "rea_manufacture_country", "rea_manufacture(1)", false,
         "rea_manufacture(0)"},
        {RE, Page::frmReA3, {"rea_deposit(1)"}, "rea_deposit_reason", "rea_deposit(0)", false, "rea_deposit(1)"},
        {PA, Page::frmTx4, {"der_or_comp(0)"}, "derivative_work", "der_or_comp(1)", true, "der_or_comp(0)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(pageName(c.page)) + " " + c.box + " by " + c.off);
        work.work_type = c.type;
        open(c.page);
        ASSERT_EQ(page(), c.page);
        for (const char *click_ : c.first)
            click(click_);
        type(c.box, "1999");
        ASSERT_EQ(text(c.box), "1999");

        click(c.off);
        screenshot(std::string(pageName(c.page)) + "-" + c.box + "-by-" + c.off);
        EXPECT_EQ(text(c.box), "");
        EXPECT_TRUE(greyed(c.box));
        EXPECT_EQ(hidden(c.box), c.hides);

        click(c.back);
        EXPECT_FALSE(greyed(c.box));
        EXPECT_FALSE(hidden(c.box));
        EXPECT_EQ(text(c.box), "");
        shown()->hide();
    }
}

TEST_F(DependentBoxes, TheCreatorOfAMaskWorkDerivesNothing)
{
    openOwner(2);
    EXPECT_TRUE(control<QAbstractButton>("mw_derivation(1)")->isChecked());

    click("mw_creator(0)");
    for (const char *option : {"mw_derivation(0)", "mw_derivation(1)", "mw_derivation(2)"}) {
        EXPECT_FALSE(control<QAbstractButton>(option)->isChecked()) << option;
        EXPECT_TRUE(greyed(option)) << option;
    }
    EXPECT_TRUE(greyed("Label3"));
    click("cmdBack");
    EXPECT_EQ(storedDerivation(), 0);
}

TEST_F(DependentBoxes, WithNoDerivationChosenTheOwnerKeepsItsStoredOne)
{
    openOwner(3);
    EXPECT_TRUE(control<QAbstractButton>("mw_derivation(2)")->isChecked());
    click("cmdBack");
    EXPECT_EQ(storedDerivation(), 3);
    // An owner stored with a derivation the page does not offer shows none, and keeps it.
    openOwner(7);
    click("cmdBack");
    EXPECT_EQ(storedDerivation(), 7);
}

TEST_F(DependentBoxes, TheGroupAuthorLoadedAsMadeForHireKeepsItsYearsGreyed)
{
    work.work_type = VA;
    work.for_hire1 = true;
    work.author1_employer = "Okafor Publishing";
    work.birth_date1_year = "1950";
    open(Page::frmGVaAuthorInfo);
    ASSERT_EQ(page(), Page::frmGVaAuthorInfo);
    EXPECT_EQ(text("birth_date1_year"), "1950");
    EXPECT_TRUE(greyed("birth_date1_year"));
    EXPECT_EQ(text("author1_employer"), "Okafor Publishing");
    EXPECT_FALSE(hidden("author1_employer"));

    // "No" hides the employer's text, which is stored as empty.
    click("for_hire1(1)");
    EXPECT_TRUE(hidden("author1_employer"));
    click("cmdBack");
    EXPECT_FALSE(work.for_hire1);
    EXPECT_EQ(work.author1_employer, "");
    EXPECT_EQ(work.birth_date1_year, "1950");
}

} // namespace

} // namespace tavro
