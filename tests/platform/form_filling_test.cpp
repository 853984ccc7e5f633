// Filling a blank form from the program's FDF file: pdftk, pdftotext and mutool, as
// independent readers, must find every answer as typed, and a box must print its
// longest answer whole.

#include <filesystem>
#include <gtest/gtest.h>

#include "pdf_readers.h"
#include "platform/form_filling.h"
#include "platform/pdf_text.h"
#include "support/temp_folder.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

// An FDF file as the program writes it: Windows-1252 bytes, values escaped.
std::string fdfText(const std::vector<std::pair<std::string, std::string>> &fields, const std::string &target)
{
    auto escaped = [](const std::string &s) {
        std::string out;
        for (char c : s) {
            if (c == '\\' || c == '(' || c == ')')
                out += '\\';
            out += c;
        }
        return out;
    };
    std::string text = "%FDF-1.2\r\n1 0 obj<<\r\n/FDF << /Fields [\r\n";
    for (const auto &[name, value] : fields)
        text += "<< /V (" + escaped(value) + ")/T (" + name + ")>>\r\n";
    return text + "\r\n ]/F (" + escaped(target) + ")>>\r\n>>\r\nendobj\r\ntrailer\r\n<</Root 1 0 R>>\r\n%%EOF";
}

std::vector<std::string> pdfsIn(const std::string &folder)
{
    std::vector<std::string> out;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".pdf")
            out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

const std::string kLongLine = "The longest title a person might type into this box, and then some more words "
                              "so that it cannot fit at the usual size of type, ending here: END";
const std::string kLongBlock =
    [] {
        std::string s;
        for (int i = 1; i <= 14; ++i)
            s += "Harbour Lane " + std::to_string(i) + ", Suite 1200, Portland, Oregon 97201; ";
        return s + "LAST";
    }();

TEST(FormFilling, EveryReaderSeesTheAnswersOfAFilledStandIn)
{
    ASSERT_TRUE(test::haveCommand("pdftk"));
    test::TempFolder t;
    // A program folder whose name needs escaping in the FDF file.
    std::string temp = t / "My Programs (x86/temp";
    fs::create_directories(temp);
    std::string copy = temp + "/~rs1.tmp";
    fs::copy_file(std::string(TAVROLUNE_RESOURCES) + "/forms/formtx.pdf", copy);
    std::string fdf = temp + "/formtx.fdf";
    test::writeBytes(fdf, fdfText({
                              {"title", "Ren\xE9" "e\x92s \x93" "Dawn\x94 (draft)"},
                              {"previous", "C:\\Back\\slash (unbalanced"},
                              {"nature of work", kLongLine},
                              {"claimant", "1. Ann Author, 12 Harbour Lane\r\n  2. Lantern Books, Austin, TX  78701"},
                              {"correspondence", kLongBlock},
                              {"2a yes", "Yes"},
                              {"2a no", "Off"},
                              {"a field this form lacks", "ignored"},
                          },
                          copy));

    auto form = platform::fillForm(fdf);
    ASSERT_TRUE(form) << form.error();
    const std::string filled = form.value().path;
    EXPECT_EQ(fs::path(filled).parent_path(), fs::path(temp));
    EXPECT_EQ(fs::path(filled).filename(), "formtx-1.pdf");

    const std::string title = "Ren\u00e9e\u2019s \u201cDawn\u201d (draft)";
    const std::string claimant = "1. Ann Author, 12 Harbour Lane\n  2. Lantern Books, Austin, TX  78701";
    auto fields = test::pdftkFields(filled);
    EXPECT_EQ(fields["title"].value, title);
    EXPECT_EQ(fields["previous"].value, "C:\\Back\\slash (unbalanced");
    EXPECT_EQ(fields["nature of work"].value, kLongLine);
    EXPECT_EQ(fields["claimant"].value, claimant);
    EXPECT_EQ(fields["correspondence"].value, kLongBlock);
    EXPECT_EQ(fields["2a yes"].value, "Yes");
    EXPECT_EQ(fields["2a no"].value, "Off");
    EXPECT_EQ(fields["name of author 2a"].value, "");

    // What is drawn on the page, read back as text: whole, as typed.
    std::vector<std::pair<std::string, std::string>> readers = {{"pdftotext", test::pdftotext(filled)}};
    if (test::haveCommand("mutool"))
        readers.push_back({"mutool", test::mutoolText(filled)});
    for (const auto &[reader, text] : readers) {
        std::string page = test::squeezed(text);
        for (const std::string &expected : {title, std::string("C:\\Back\\slash (unbalanced"), kLongLine,
                                            test::squeezed(claimant), kLongBlock})
            EXPECT_NE(page.find(expected), std::string::npos) << reader << " lacks: " << expected;
    }

    // A second printing gets a file of its own; the first stays for a viewer that holds it.
    auto again = platform::fillForm(fdf);
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(fs::path(again.value().path).filename(), "formtx-2.pdf");
    EXPECT_TRUE(fs::exists(filled));
}

TEST(FormFilling, LayoutPrintsTheLongestAnswerWhole)
{
    std::string word60(60, 'W');
    struct Case {
        const char *what;
        std::string text;
        double width, height, preferred;
        bool multi;
        double expectSize; // 0: smaller than the box's usual size
    } cases[] = {
        {"short line keeps its size", "Orbit Labs", 200, 14, 0, false, 10},
        {"short line keeps the form's size", "Orbit Labs", 200, 14, 8, false, 8},
        {"long line shrinks", kLongLine, 200, 14, 0, false, 0},
        {"long block wraps and shrinks", kLongBlock, 540, 60, 0, true, 0},
        {"long line in a tall one-line box wraps", kLongLine, 200, 40, 0, false, 0},
        {"line breaks in a one-line box", "one\ntwo\nthree", 200, 11, 0, false, 0},
        {"a word wider than the box", word60 + " end", 50, 60, 0, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::TextLayout layout = platform::layoutText(c.text, c.width, c.height, c.preferred, c.multi);
        if (!c.multi && c.height >= 40) { // room for several lines: readable type, not one tiny line
            EXPECT_GE(layout.size, 7) << layout.lines.size() << " lines";
        }
        if (c.expectSize)
            EXPECT_DOUBLE_EQ(layout.size, c.expectSize);
        else
            EXPECT_LT(layout.size, 10);
        std::string joined;
        for (const std::string &line : layout.lines) {
            EXPECT_LE(pdftext::textWidth(line, layout.size), c.width + 1e-9) << line;
            joined += line;
        }
        double height = (static_cast<double>(layout.lines.size()) - 1) * 1.15 * layout.size + 1.11 * layout.size;
        EXPECT_LE(height, c.height + 1e-9);
        // Nothing lost: the lines hold every character but the blanks they broke at.
        auto noBlanks = [](std::string s) {
            s.erase(std::remove_if(s.begin(), s.end(), [](char ch) { return ch == ' ' || ch == '\n'; }), s.end());
            return s;
        };
        EXPECT_EQ(noBlanks(joined), noBlanks(c.text));
    }
}

TEST(FormFilling, FailsWithAReasonAndLeavesNoFilledForm)
{
    test::TempFolder t;
    struct Case {
        const char *what;
        std::string fdf;        // empty: no FDF file at all
        std::string copyBytes;  // the bytes of the copy the FDF file names
        std::string inReason;
    } cases[] = {
        {"no FDF file", "", "", "cannot be read"},
        {"not an FDF file", "hello", "", "is not an FDF file"},
        {"damaged FDF file", "%FDF-1.2\r\n1 0 obj<<\r\n/FDF << /Fields [\r\n<< /V (open\r\nendobj", "", "damaged"},
        {"blank missing", "names-missing", "", "cannot be read"},
        {"blank empty", "names-copy", "", "is empty"},
        {"blank not a PDF", "names-copy", "not a pdf at all", "not a readable PDF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string folder = t / std::to_string(&c - cases);
        fs::create_directories(folder);
        std::string copy = folder + "/~rs1.tmp", fdf = folder + "/formca.fdf";
        std::string text = c.fdf;
        if (c.fdf == "names-missing")
            text = fdfText({{"Title", "x"}}, folder + "/~rs9.tmp");
        if (c.fdf == "names-copy") {
            test::writeBytes(copy, c.copyBytes);
            text = fdfText({{"Title", "x"}}, copy);
        }
        if (!text.empty())
            test::writeBytes(fdf, text);
        auto form = platform::fillForm(fdf);
        ASSERT_FALSE(form);
        EXPECT_NE(form.error().find(c.inReason), std::string::npos) << form.error();
        EXPECT_TRUE(pdfsIn(folder).empty());
    }
}

// A small AcroForm of another maker's kind: a field inside a parent, the form's own
// type size and colour, numbers with decimals, a check box whose on state is not "Yes", and a request that
// viewers draw the fields themselves.
std::string otherMakersForm()
{
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 6 0 R] /NeedAppearances true >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Annots [5 0 R 6 0 R] >>",
        "<< /T (person) /Kids [5 0 R] >>",
        "<< /Type /Annot /Subtype /Widget /Parent 4 0 R /T (name) /FT /Tx /DA (/Helv 9.5 Tf 1 0 0 rg)"
        " /Rect [10.5 150.25 290.75 170.5] /P 3 0 R >>",
        "<< /Type /Annot /Subtype /Widget /FT /Btn /T (agree) /V /Off /AS /Off /Rect [10 100 22 112] /P 3 0 R"
        " /AP << /N << /On 7 0 R /Off 8 0 R >> >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 12 12] /Length 16 >>\nstream\n0 0 12 12 re f\n\nendstream",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 12 12] /Length 0 >>\nstream\n\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    return pdf + "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

TEST(FormFilling, FillsAnyAcroFormNotOnlyTheStandIns)
{
    test::TempFolder t;
    std::string copy = t / "~rs2.tmp", fdf = t / "official.fdf";
    test::writeBytes(copy, otherMakersForm());
    // Answers this blank has no field for are named, so they are not lost unsaid;
    // a blank answer or an unticked box is nothing to miss.
    test::writeBytes(fdf, fdfText({{"person.name", "Zo\xEB \x93Q\x94"},
                                   {"agree", "Yes"},
                                   {"nature of work", "Poems"},
                                   {"2a yes", "Yes"},
                                   {"2a no", "Off"},
                                   {"previous", " "}},
                                  copy));
    auto form = platform::fillForm(fdf);
    ASSERT_TRUE(form) << form.error();
    const auto &[filled, unplaced] = form.value();
    EXPECT_EQ(unplaced, (std::vector<std::string>{"nature of work", "2a yes"}));
    const std::string notice = platform::unplacedNotice(unplaced);
    EXPECT_NE(notice.find("2 of your answers (\"nature of work\", \"2a yes\")"), std::string::npos) << notice;
    EXPECT_NE(platform::unplacedNotice(std::vector<std::string>(11, "x")).find("and 3 more"), std::string::npos);
    auto fields = test::pdftkFields(filled);
    EXPECT_EQ(fields["person.name"].value, "Zo\u00eb \u201cQ\u201d");
    EXPECT_EQ(fields["agree"].value, "On");
    EXPECT_NE(test::pdftotext(filled).find("Zo\u00eb \u201cQ\u201d"), std::string::npos);
    // The drawn appearances are final: nothing asks a viewer to redraw the fields.
    EXPECT_EQ(test::readBytes(filled).find("NeedAppearances"), std::string::npos);
    // The form's type size and the box's size are read and written with a decimal
    // point, whatever the locale (the tests run under a comma locale as well).
    const std::string plain = test::runCommand("pdftk " + test::quoted(filled) + " output - uncompress");
    EXPECT_NE(plain.find("/TvSans 9.500 Tf"), std::string::npos);
    EXPECT_NE(plain.find("1.000 1.000 278.250 18.250 re W n"), std::string::npos);
}

} // namespace
} // namespace tavro
