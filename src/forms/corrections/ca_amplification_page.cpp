/*
 * Lets the applicant say which line and heading of the basic registration is to be amplified, and
 * give the added information. The three boxes are handed their record fields directly, so the page
 * needs no load or store rule of its own, and it adds no check that would refuse an empty box.
 */
#include "ca_amplification_page.h"

namespace tavro {

frmCa3::frmCa3(Wizard &wizard) : WizardPage(wizard, Page::frmCa3)
{
    // The four numbers are left, top, width and height in twips, 1440 to the inch. The box starts
    // at 3960, where its label, 1215 wide from 2760, ends at 3975.
    auto number = textBox("ca_amp_line_number", work.ca_amp_line_number, 13)
                      .at(3960, 720, 2295, 285)
                      .help({"Line Number",
                             "Give the line number in the Basic Registration where the information to be amplified "
                             "should appear.",
                             "55"});
    label("lblTitle", "Line Number", number).at(2760, 750, 1215, 255).bold();
    auto heading = textBox("ca_amp_line_heading", work.ca_amp_line_heading, 33)
                       .at(3960, 1305, 5535, 285)
                       .help({"Line Heading",
                              "Give the heading or description of the space in the Basic Registration where the "
                              "information to be amplified should appear.",
                              "Address of Claimant"});
    label("Label1", "Line Heading", heading).at(2760, 1350, 1215, 255).bold();
    auto info = textArea("ca_amp_info", work.ca_amp_info, 1710)
                    .at(2760, 2160, 6855, 3255)
                    .help({"Amplified Information",
                           "Give a statement of the additional, updated, or explanatory information as clearly and "
                           "succinctly as possible.  Add an explanation of the amplification if necessary.",
                           "Claimant Address listed as Corporate Office and should be listed as Production Studio."});
    // A bar that is always present keeps the width for the text constant, so lines do not wrap
    // anew when a long statement outgrows the box.
    info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label2", "Amplified Information and Explanation of Information", info).at(2760, 1920, 4455, 255).bold();
}

} // namespace tavro
