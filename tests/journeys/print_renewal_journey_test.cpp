// Printing the renewal and correction forms from the print page: each planned
// sheet is written and handed over, the Addendum after its notice.

#include <fstream>
#include <sstream>

#include "core/lists.h"
#include "support/journey.h"

namespace tavro {
namespace {

struct PrintingRenewals : test::Journey {
    void placeBlank(const std::string &name)
    {
        std::filesystem::create_directories(folder.path() + "/official");
        std::ofstream(folder.path() + "/official/" + name) << "%PDF-1.4 blank " << name;
    }
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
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
        reclaimantList().store(work, n);
    }
    open(Page::frmPrint);
    ASSERT_EQ(page(), Page::frmPrint);
    const std::size_t before = desktop.messages.size();

    click("Image1");
    click("Image3");
    click("Image5");
    ASSERT_EQ(desktop.filled.size(), 3u);
    EXPECT_EQ(desktop.filled[0], folder.path() + "/temp/formre.fdf");
    EXPECT_NE(read(desktop.filled[0]).find("<< /V (Claimant 3)/T (renewclaim c name)>>"), std::string::npos);
    EXPECT_NE(read(desktop.filled[1]).find("<< /V (Claimant 4)/T (B1 name)>>"), std::string::npos);
    EXPECT_NE(read(desktop.filled[2]).find("<< /V (Old Songs)/T (title of work)>>"), std::string::npos);
    // Only the Addendum's reminder to sign was shown.
    ASSERT_EQ(desktop.messages.size(), before + 1);
    EXPECT_EQ(desktop.messages.back().rfind("After printing this form from Adobe Acrobat Reader", 0), 0u);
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
