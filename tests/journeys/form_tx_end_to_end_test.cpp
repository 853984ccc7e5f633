// A Form TX application from the opening screen to the filled sheet, as a person
// fills it in, read back from the PDF by two independent readers.

#include "platform/form_filling.h"
#include "platform/pdf_readers.h"
#include "support/journey.h"

namespace tavro {
namespace {

using EndToEnd = test::Journey;

// Each cmdNext is followed by an ASSERT on the page it should lead to, so a page that refuses to
// be left ends the test there, before later lines look for controls on the wrong page.
TEST_F(EndToEnd, FormTxFromTheOpeningScreenToItsFilledSheet)
{
    open(Page::frmTavroluneOpen).click("Command1").click("cmdFormType").click("worktype(0)").click("cmdNext");
    ASSERT_EQ(page(), Page::frmGrCpQ);
    click("cmdNext");
    ASSERT_EQ(page(), Page::Form1);
    // The accented letter, curly apostrophe and curly quotes lie outside ASCII, so an encoding
    // slip anywhere between the box and the PDF breaks the comparisons below.
    const QString title = QString::fromUtf8("Ren\u00e9e\u2019s \u201cDawn\u201d (draft)");
    type("title", title).type("ser_volume", "IV");
    click("cmdNext");
    ASSERT_EQ(page(), Page::Form2);
    click("Check1");
    type("published_nation", "U.S.A.");
    click("cmdNext");
    ASSERT_EQ(page(), Page::Form3);
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx4);
    type("material_added", "New text\nand photographs");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmAuthorNum);
    // This count decides how often frmAuthorInfo comes up; it must equal the number of names in
    // the loop below.
    control<QLineEdit>("txtNumAuthors")->setText("2");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmAuthorInfo);
    // The first Next must bring the author page again and the second must leave it, which the
    // assertion on frmTx9 after the loop confirms.
    for (const char *name : {"Ann Lee", "Bo Chan"}) {
        type("author_name", name);
        control<QLineEdit>("author_domicile")->setText("");
        control<QLineEdit>("author_nationality")->setText("Canada");
        type("author_nature", "Entire text");
        click("cmdNext");
    }
    ASSERT_EQ(page(), Page::frmTx9);
    type("claimant_name", "Ann Lee").type("claimant_addr_street1", "400 Main Street");
    type("claimant_addr_city", "Austin").type("claimant_addr_state", "TX").type("claimant_addr_zip", "78701");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx10);
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx11);
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx12);
    type("corr_name", "Ann Lee").type("corr_email", "ann@example.com");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx13);
    click("cert(0)");
    type("app_name", "Ann Lee");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmTx14);
    type("cert_mail_name", "Ann Lee").type("cert_addr_street1", "400 Main Street");
    click("cmdNext");
    ASSERT_EQ(page(), Page::frmPrint);
    screenshot("print-tx");

    // The first print button writes Form TX.
    click("Image2");
    // It must be an ASSERT, because the next line reads element 0.
    ASSERT_EQ(desktop.filled.size(), 1u) << desktop.lastMessage();
    auto form = platform::fillForm(desktop.filled[0]);
    ASSERT_TRUE(form) << form.error();
    const std::string filled = form.value().path;

    // A copy is kept only when the variable names a directory. Without overwrite_existing,
    // copy_file would throw on a second run into the same directory.
    if (QByteArray dir = qgetenv("TAVROLUNE_SCREENSHOTS"); !dir.isEmpty())
        std::filesystem::copy_file(filled, dir.toStdString() + "/filled-tx.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    auto fields = test::pdftkFields(filled);
    ASSERT_FALSE(fields.empty());
    const std::string expectedTitle = title.toStdString();
    bool titleFound = false;
    // The whole value of a field must equal the title, but the field may have any name, so
    // renaming fields in the form does not break this check.
    for (const auto &[name, field] : fields)
        titleFound = titleFound || field.value == expectedTitle;
    EXPECT_TRUE(titleFound) << "no field holds the title";
    // The second reader looks at the text of the sheet, not at its fields.
    std::string text = test::pdftotext(filled);
    EXPECT_NE(text.find(expectedTitle), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("Ann Lee"), std::string::npos);
    EXPECT_NE(text.find("Bo Chan"), std::string::npos);
    EXPECT_NE(text.find("400 Main Street"), std::string::npos);
}

} // namespace
} // namespace tavro
