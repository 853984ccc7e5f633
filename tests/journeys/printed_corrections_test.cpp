// Form CA filled from the form chooser through every page and printed: the
// answers stand in their fields on Form CA and on the Form CON sheet that carries
// the continued title, and a withdrawn agent's principal is printed nowhere.

#include "core/forms.h"
#include "printed_sheets.h"

namespace tavro {
namespace {

using PrintedCorrections = test::PrintedJourney;

// Walks Form CA page by page, checks that a side trip and a change of certification keep the right
// answers, then reads the two printed sheets field by field. The order matters: the agent's
// certification has to be stored by going on before it is withdrawn, or there would be nothing
// left over to leak onto paper. Values typed early on are compared only after printing, so a
// mismatch may arise on a page, in the work or on the sheet.
TEST_F(PrintedCorrections, FormCaWithAContinuedTitleAndAWithdrawnAgent)
{
    fromChooser(WorkType::CA);
    ASSERT_EQ(page(), Page::frmCa1);
    set("ca_reg_year", "1998");
    set("ca_reg_number", "TX-778-537");
    type("title", "Harbour Lights");
    type("ca_author_names", "Ann Lee; Bo Ray");
    type("ca_claimant_names", "Lantern Books");
    click("cmdConTitle");
    ASSERT_EQ(page(), Page::frmCon2);
    type("con_title2", "and Other Stories of the Sea");
    // The continued title is a detour: this step returns to frmCa1, and only the next one goes on
    // to frmCa2.
    next(Page::frmCa1);
    EXPECT_EQ(text("ca_reg_number"), "TX-778-537"); // the side trip kept the page's answers
    next(Page::frmCa2);
    type("ca_line_number", "10");
    type("ca_line_heading", "Citizenship of Author");
    type("ca_incorrect_info", "Canada");
    type("ca_correct_info", "France");
    type("ca_explanation", "Typing error");
    next(Page::frmCa3);
    type("ca_amp_line_number", "6");
    type("ca_amp_line_heading", "Derivation");
    // The line break is deliberate input; the printed field must hold the same two lines.
    type("ca_amp_info", "Studio\naddress added");
    next(Page::frmCa4);
    click("ca_continuation(0)");
    type("ca_continuation_info", "More about the correction");
    next(Page::frmTx11);
    depositAndCorrespondence(Page::frmCaCertification);

    // First as the agent of a principal, stored; then back, and certified as the author.
    click("cert(3)");
    set("cert_name", "Lantern Books Agency");
    set("app_name", "Ann Lee");
    set("app_date", "3/4/2026");
    next(Page::frmTx14);
    // The work counts certifications from 1 while the buttons count from 0, so cert(3) is stored
    // as 4.
    EXPECT_EQ(work.cert, 4);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmCaCertification);
    // Only the choice changes. The test neither clears cert_name nor types app_name and app_date
    // again, yet the name and date must still print and the principal must not.
    click("cert(0)");
    next(Page::frmTx14);
    certificateAddress(Page::frmPrint);
    screenshot("printed-ca");
    // An assertion that stops the test, since the second sheet is printed by number further down.
    ASSERT_EQ(buttons(), 2);

    const test::PrintedSheet ca = print(1);
    // The left column holds the field names used to look up the sheet, so their spelling must
    // match the form's letter for letter, odd ones such as "Year od Basic Registration" included.
    const std::pair<const char *, const char *> expected[] = {
        {"Title", "Harbour Lights"},
        {"Registration Number", "TX-778-537"},
        {"Year od Basic Registration", "1998"},
        {"Names", "Ann Lee; Bo Ray"},
        {"Names 2", "Lantern Books"},
        {"Line Number", "10"},
        {"Line Heading", "Citizenship of Author"},
        {"Incoreect Info", "Canada"},
        {"Corrected Info", "France"},
        {"Explanation", "Typing error"},
        {"Line Number 2", "6"},
        {"Line Heading 2", "Derivation"},
        {"Amplified Explanation", "Studio\naddress added"},
        {"Continuation", "More about the correction"},
        {"Name on Account", "Harbour Deposit"},
        {"Account Number", "DA123456"},
        {"email address", "ann@example.com"},
        {"Typed name", "Ann Lee"},
        {"date", "3/4/2026"},
        {"Name", "Mail To Lee"},
        {"Address2", "9 Quay Road"},
    };
    for (const auto &[field, value] : expected)
        EXPECT_EQ(ca[field], value) << field;
    EXPECT_NE(ca["author"], "") << "the author's box is ticked";
    // A ticked box reads as some value of its own, which the test doesn't fix; it only rules out
    // empty and "Off".
    EXPECT_NE(ca["author"], "Off");
    // The other three certification boxes must be clear, "other" among them, so choosing the
    // author has to replace the agent and not add to it.
    for (const char *box : {"other", "exclusive rights", "duly"})
        EXPECT_TRUE(ca[box] == "" || ca[box] == "Off") << box << " " << ca[box];
    EXPECT_TRUE(ca.nowhere("Lantern Books Agency")) << "a withdrawn agent's principal was printed";
    EXPECT_TRUE(ca.shows("Harbour Lights"));
    // Portland isn't typed in this test; it comes from the shared helpers that fill in the closing
    // pages.
    EXPECT_TRUE(ca.shows("Portland"));

    const test::PrintedSheet con = print(2);
    EXPECT_EQ(con["title"], "Harbour Lights");
    // The continuation sheet repeats the title and claimant from Form CA, while its own field
    // carries only the continued words, not the whole title joined up.
    EXPECT_EQ(con["claimant"], "Lantern Books");
    EXPECT_EQ(con["continuaton of"], "and Other Stories of the Sea");
    EXPECT_TRUE(con.shows("and Other Stories of the Sea"));
    EXPECT_TRUE(con.nowhere("Lantern Books Agency"));
}

} // namespace
} // namespace tavro
