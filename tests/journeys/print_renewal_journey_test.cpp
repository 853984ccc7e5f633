// Printing the renewal and correction forms from the print page: each planned
// sheet is written and handed over, the Addendum after its notice.

#include <fstream>
#include <sstream>

#include "core/lists.h"
#include "support/journey.h"

namespace tavro {
namespace {

// Runs the print page on a work mostly filled in directly, or through a page or two, and reads
// back what was handed over. A test puts stub blanks in the folder, opens a page, and clicks the
// sheet images. Each sheet's FDF path is then taken from desktop.filled, in click order, and its
// raw text is searched for whole field entries such as "<< /V (Old Songs)/T (title of work)>>".
struct PrintingRenewals : test::Journey {
    void placeBlank(const std::string &name)
    {
        std::filesystem::create_directories(folder.path() + "/official");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any page can look for it. The content is a stub, enough because the
        // tests read only the FDF.
        std::ofstream(folder.path() + "/official/" + name) << "%PDF-1.4 blank " << name;
    }
    static std::string read(const std::string &path)
    {
        // A path that can't be opened gives an empty string, not an error. A search expecting text
        // to be absent would then succeed, so such searches below follow one that must find
        // something.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void set(const char *box, const QString &value)
    {
        auto *line = control<QLineEdit>(box);
        // ASSERT_TRUE returns from set alone. The failure is recorded with the box's name, but the
        // calling test carries on.
        ASSERT_TRUE(line) << box;
        line->setText(value);
    }
};

TEST_F(PrintingRenewals, FormReItsContinuationAndTheAddendum)
{
    for (const char *blank : {"formre.pdf", "formrec.pdf", "formrea.pdf"})
        placeBlank(blank);
    work.work_type = WorkType::RE;
    work.title = "Old Songs";
    work.re_orig_reg = 1;
    work.rea_title = "Old Songs";
    work.num_renewal_claimants = 4;
    for (int n = 1; n <= 4; ++n) {
        work.reclaimant_name = "Claimant " + std::to_string(n);
        // store files the claimant now held in the work under a number starting at 1, so
        // reclaimant_name must be set before each call.
        reclaimantList().store(work, n);
    }
    open(Page::frmPrint);
    ASSERT_EQ(page(), Page::frmPrint);
    // Messages from opening the page are counted here, so the later check sees only those the
    // three clicks add.
    const std::size_t before = desktop.messages.size();

    click("Image1");
    click("Image3");
    click("Image5");
    ASSERT_EQ(desktop.filled.size(), 3u);
    EXPECT_EQ(desktop.filled[0], folder.path() + "/temp/formre.fdf");
    // Four claimants split across two sheets: the third fills place c on Form RE, the fourth opens
    // the continuation at B1.
    EXPECT_NE(read(desktop.filled[0]).find("<< /V (Claimant 3)/T (renewclaim c name)>>"), std::string::npos);
    EXPECT_NE(read(desktop.filled[1]).find("<< /V (Claimant 4)/T (B1 name)>>"), std::string::npos);
    EXPECT_NE(read(desktop.filled[2]).find("<< /V (Old Songs)/T (title of work)>>"), std::string::npos);
    // Only the Addendum's reminder to sign was shown.
    ASSERT_EQ(desktop.messages.size(), before + 1);
    // rfind with position 0 can match only at the start, so this tests the message's opening words
    // and leaves the rest free.
    EXPECT_EQ(desktop.messages.back().rfind("After printing this form from Adobe Acrobat Reader", 0), 0u);
}

// A date typed for the published form, then the unpublished form chosen with a
// date of its own: the work keeps both dates, the sheet prints the one chosen.
TEST_F(PrintingRenewals, FormReLeavesOutTheOriginalDateOfTheFormNotChosen)
{
    placeBlank("formre.pdf");
    work.work_type = WorkType::RE;
    work.print_reached = true;
    open(Page::frmReOrigReg);
    ASSERT_EQ(page(), Page::frmReOrigReg);
    click("re_orig_reg");
    click("re_published_form(0)");
    set("re_pub_mo", "11");
    set("re_pub_day", "10");
    set("re_pub_year", "1964");
    // Going on and back again makes the published date an answer the work already holds before the
    // other form is chosen.
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReGroupQ);
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReOrigReg);
    click("re_published_form(1)");
    set("re_reg_mo", "3");
    set("re_reg_day", "16");
    set("re_reg_year", "1965");
    click("printimg");
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_FALSE(work.re_published_form);
    EXPECT_EQ(work.re_pub_mo, 11);
    EXPECT_EQ(work.re_reg_mo, 3);

    click("Image1");
    ASSERT_EQ(desktop.filled.size(), 1u);
    const std::string fdf = read(desktop.filled[0]);
    EXPECT_NE(fdf.find("<< /V (3/16/1965)/T (date of registration)>>"), std::string::npos);
    // The field's name must be missing altogether; an entry with an empty value would fail too.
    EXPECT_EQ(fdf.find("(date of publication)"), std::string::npos) << fdf;
}

// A renewal claimant entered, then counted away: the list keeps the record, the
// RE/CON sheet's header names no claimant.
TEST_F(PrintingRenewals, ReConHeaderNamesNoClaimantCountedAway)
{
    placeBlank("formrec.pdf");
    work.work_type = WorkType::RECON;
    work.title = "Old Songs";
    work.print_reached = true;
    open(Page::frmReCon2);
    ASSERT_EQ(page(), Page::frmReCon2);
    set("NumReClaimants", "1");
    set("num_group_renewals", "1");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmReClaimantInfo1);
    set("reclaimant_name", "Gone Claimant");
    set("reclaimant_addr_city", "X");
    click("cmdBack");
    ASSERT_EQ(page(), Page::frmReCon2);
    // Going back has stored the claimant. Without this check, the missing name on the sheet could
    // just mean it was never recorded.
    EXPECT_EQ(reclaimantList().count(work), 1);
    set("NumReClaimants", "0");
    click("printimg");
    ASSERT_EQ(page(), Page::frmPrint);
    EXPECT_EQ(work.num_renewal_claimants, 0);

    click("Image1");
    ASSERT_EQ(desktop.filled.size(), 1u);
    const std::string fdf = read(desktop.filled[0]);
    // The value for no claimant is two spaces, not an empty string, and the search must match it
    // exactly.
    EXPECT_NE(fdf.find("<< /V (  )/T (claim1)>>"), std::string::npos) << fdf;
    EXPECT_EQ(fdf.find("Gone Claimant"), std::string::npos) << fdf;
}

TEST_F(PrintingRenewals, FormCaUsesItsOwnFdfName)
{
    placeBlank("formca.pdf");
    work.work_type = WorkType::CA;
    work.title = "Harbour Lights";
    open(Page::frmPrint);
    click("Image1");
    ASSERT_EQ(desktop.filled.size(), 1u);
    EXPECT_EQ(desktop.filled[0], folder.path() + "/temp/formca.fdf");
    EXPECT_NE(read(desktop.filled[0]).find("<< /V (Harbour Lights)/T (Title)>>"), std::string::npos);
}

} // namespace
} // namespace tavro
