/*
 * Identifies the line and heading in error, then takes the wrong statement, the corrected one and
 * an explanation. The last three differ only in their data, so they are described in a table and
 * built by one loop. Every box works directly on its record field.
 */
#include "ca_correction_page.h"

namespace tavro {

namespace {

// A free function because it is called while the base class is still being constructed, before any
// member of the page can be used. Only theInNewQuestion is changed; the other options keep their
// defaults.
WizardPage::Options pageOptions()
{
    WizardPage::Options o;
    o.theInNewQuestion = true;
    return o;
}

} // namespace

frmCa2::frmCa2(Wizard &wizard) : WizardPage(wizard, Page::frmCa2, pageOptions())
{
    auto number = textBox("ca_line_number", work.ca_line_number, 13)
                      .at(3960, 720, 2295, 285)
                      .help({"Line Number", "Give the line number in the Basic Registration where the error occurs.",
                             "10, 22, 35"});
    label("lblTitle", "Line Number", number).at(2760, 750, 1215, 255).bold();
    auto heading = textBox("ca_line_heading", work.ca_line_heading, 33)
                       .at(3960, 1305, 5535, 285)
                       .help({"Line Heading",
                              "Give the heading or description of the space in the Basic Registration where the "
                              "error occurs.",
                              "Citizenship of Author; Claimant"});
    label("Label1", "Line Heading", heading).at(2760, 1350, 1215, 255).bold();

    struct Area {
        const char *name;
        // A reference, so each row names the record's own string and not a copy. It stays writable
        // through the const table, which is what lets the loop hand it to textArea.
        std::string &field;
        int limit;
        const char *labelName;
        QString caption;
        Help help;
    };
    const Area areas[] = {
        {"ca_incorrect_info", work.ca_incorrect_info, 260, "Label2",
         "Incorrect Information as it appears in Basic Registration",
         {"Incorrect Information",
          "Transcribe the incorrect statement exactly as it appears in the Basic Registration, even if Basic "
          "Registration information already appears in the previous form.",
          "The Land of Lost Loves"}},
        {"ca_correct_info", work.ca_correct_info, 257, "Label3", "Corrected Information",
         {"Corrected Information",
          "Give the statement as it SHOULD have appeared in the application for Basic Registration.",
          "Land and Love Lost"}},
        {"ca_explanation", work.ca_explanation, 257, "Label4", "Explanation of Correction",
         {"Explanation", "If necessary, provide an explantion to clarify the correction.", "Additional Claimant"}},
    };
    // Each round places a label 255 high with a box 735 high right below it, then moves down 1140,
    // leaving a gap of 150. The labels fall at 1860, 3000 and 4140, and the last box ends at 5130.
    // A fourth row would start at 5280.
    int top = 1860;
    for (const Area &a : areas) {
        auto box = textArea(a.name, a.field, a.limit).at(2760, top + 255, 6855, 735).help(a.help);
        label(a.labelName, a.caption, box).at(2760, top, 6855, 255).bold();
        top += 1140;
    }
}

} // namespace tavro
