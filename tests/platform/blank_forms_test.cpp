// The stand-in blank forms made at build time: each holds exactly the fields its
// description lists, of the kind described, with its label and its stand-in notice
// visible on the page.

#include <filesystem>
#include <gtest/gtest.h>

#include "pdf_readers.h"

namespace tavro {
namespace {

// Base names that descriptionOf() and blankOf() turn into paths. A form left out of this list is
// checked by none of the three tests that loop over it; the spelling test at the end carries its
// own names.
const char *const kBlankForms[] = {
    "formtx",  "formpa",  "formsr",  "formva",  "formgr_pph_con", "formse",  "formre",
    "formgatt", "formmw", "formcon", "formrea", "formca",         "formseg", "formgdn",
    "formrec", "formgatg", "formgatc", "formmwc", "formgrcp",
};

std::string descriptionOf(const std::string &form)
{
    return std::string(TAVROLUNE_FORM_DESCRIPTIONS) + "/" + form + ".fields";
}

std::string blankOf(const std::string &form)
{
    return std::string(TAVROLUNE_RESOURCES) + "/forms/" + form + ".pdf";
}

TEST(BlankForms, EachBlankHoldsExactlyItsDescribedFieldsOfTheirKinds)
{
    ASSERT_TRUE(test::haveCommand("pdftk"));
    for (const char *form : kBlankForms) {
        SCOPED_TRACE(form);
        auto described = test::describedFields(descriptionOf(form));
        // An empty description would match an empty dump and leave the loop below nothing to
        // check, so the test would pass without looking at a field.
        ASSERT_FALSE(described.empty());
        auto dumped = test::pdftkFields(blankOf(form));
        // Equal counts, with each described name found below, also rule out a field in the PDF
        // that its description lacks.
        ASSERT_EQ(dumped.size(), described.size());
        for (const auto &[name, field] : described) {
            SCOPED_TRACE("field \"" + name + "\"");
            auto found = dumped.find(name);
            ASSERT_NE(found, dumped.end());
            const test::DumpedField &pdf = found->second;
            switch (field.kind) {
            case test::FieldKind::Text:
                EXPECT_EQ(pdf.type, "Text");
                // Both kinds of text field are dumped as "Text"; only the flag 4096 (1 << 12,
                // multi-line in PDF) tells them apart.
                EXPECT_EQ(pdf.flags & 4096, 0);
                break;
            case test::FieldKind::MultiLine:
                EXPECT_EQ(pdf.type, "Text");
                EXPECT_EQ(pdf.flags & 4096, 4096);
                break;
            case test::FieldKind::Check:
                EXPECT_EQ(pdf.type, "Button");
                // The comparison minds order and spelling. Filled sheets rely on the same two
                // names: a tick box there is expected to read back as "Yes" or "Off".
                EXPECT_EQ(pdf.states, (std::vector<std::string>{"Off", "Yes"}));
                EXPECT_EQ(pdf.value, "Off");
                break;
            }
        }
    }
}

TEST(BlankForms, EveryPageSaysItStandsInAndEveryLabelIsPrinted)
{
    for (const char *form : kBlankForms) {
        SCOPED_TRACE(form);
        std::string blank = blankOf(form);
        int pages = test::pageCount(blank);
        // With no pages the loop below would not run and the missing notice would go unnoticed.
        ASSERT_GE(pages, 1);
        std::string all;
        for (int page = 1; page <= pages; ++page) {
            std::string text = test::pdftotext(blank, page);
            EXPECT_NE(text.find("Stand-in for the official "), std::string::npos) << "page " << page;
            all += text;
        }
        // Labels are sought in the text of all pages joined, so a label may stand on any of them.
        // Only the page text is squeezed, so a description must give its label with the spacing
        // already in that form.
        all = test::squeezed(all);
        for (const auto &[name, field] : test::describedFields(descriptionOf(form)))
            EXPECT_NE(all.find(field.label), std::string::npos) << "label of \"" << name << "\"";
    }
}

// A reader finds nothing damaged in a blank: every sheet filled from it carries its
// streams, and a viewer that warns of a broken stream leaves the signer unsure of what
// the sheet shows.
TEST(BlankForms, EveryBlankReadsWithoutAWarning)
{
    ASSERT_TRUE(test::haveCommand("mutool"));
    for (const char *form : kBlankForms) {
        SCOPED_TRACE(form);
        for (const std::string &warning : test::mutoolWarnings(blankOf(form)))
            ADD_FAILURE() << warning;
    }
}

// Names that look like slips are the names the forms' writers print under.
TEST(BlankForms, KeepTheFormsOwnSpellingOfFieldNames)
{
    // A false `present` pins a near miss that must stay out: formgdn has "cont_fax_area" but not
    // "cont_faxarea", while formmw has the latter. Spaces count too, as at the end of "number b ".
    struct Case {
        const char *form, *name;
        bool present;
    } cases[] = {
        {"formcon", "continuaton of", true},   {"formca", "Incoreect Info", true},
        {"formca", "Year od Basic Registration", true},
        {"formtx", "domicled 2b", true},       {"formsr", "domicled 2b", true},
        {"formpa", "domiciled 2b", true},      {"formva", "domicled 2b", true},
        {"formtx", "2by psuedo", true},        {"formtx", "no psuedono", true},
        {"formgatt", "Pantomine", true},       {"formgatt", "sames as 9", true},
        {"formre", "number b ", true},         {"formre", "renewal of group of works d", true},
        {"formrec", "title of contribution  4", true}, {"formrec", "date of pub12", true},
        {"formgr_pph_con", "title16", false},  {"formgr_pph_con", "title18", true},
        {"formgrcp", "no 1", true},            {"formgrcp", "title of contribution19", true},
        {"formgdn", "cont_fax_area", true},    {"formgdn", "cont_faxarea", false},
        {"formmw", "cont_faxarea", true},
    };
    for (const Case &c : cases) {
        // Only the descriptions are read here; the first test ties them to the fields of the PDFs.
        auto fields = test::describedFields(descriptionOf(c.form));
        EXPECT_EQ(fields.count(c.name), c.present ? 1u : 0u) << c.form << ": \"" << c.name << "\"";
    }
}

} // namespace
} // namespace tavro
