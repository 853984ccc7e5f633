/*
 * Takes further explanation for either the correction or the amplification, and records which of
 * the two it continues. The choice needs its own load and store rules because the record counts
 * from 1 and the options from 0; the description is handed its record field directly.
 */
#include "ca_continuation_page.h"

namespace tavro {

namespace {

// Shown both for the description box and whenever an option is chosen. The limit of 1460 is
// written out in this text and again where the box is made, so the two must change together.
const Help descriptionHelp{
    "Description",
    "(Note: This field is optional and is only used if you do not have enough space to clarify Copyright "
    "Office Space B or C.)\r\n\r\n"
    "Provide additional  explanation information to clarify the correction OR amplification.\r\n\r\n"
    "(Note: This text field allows for a maximum of 1460 characters).",
    "Claimant (s) consist of the Corporate owners and all retail licensees of its wholly owned subsidaries in "
    "the US who elected to provide a percentage of revenue to contribute to (1) or all (10) videos in the "
    "series."};

} // namespace

frmCa4::frmCa4(Wizard &wizard) : WizardPage(wizard, Page::frmCa4)
{
    label("lblTitle", "Continuation of:").at(2760, 600, 1455, 255).bold();
    // Option 0 stores 1 (space B), option 1 stores 2 (space C). Once a space is
    // chosen the page offers no way back to none.
    OptionGroup *space = options("ca_continuation", {"Correction", "Amplification"});
    space->buttons()[0]->setGeometry(twips(4200, 585, 1095, 285));
    space->buttons()[1]->setGeometry(twips(5400, 585, 1455, 285));
    connect(space, &OptionGroup::chosen, this, [this] {
        showHelp(descriptionHelp);
    });
    // A stored 2 selects index 1, "Amplification". Any number but 1 or 2 clears the choice, so no
    // index outside the two options is ever selected. The group is captured as a pointer copy
    // because it is a local that the page does not keep.
    onLoad([this, space] {
        if (work.ca_continuation == 1 || work.ca_continuation == 2)
            space->select(work.ca_continuation - 1);
        else
            space->clear();
    });
    // With neither chosen the stored value stays, whatever it is.
    onStore([this, space] {
        if (space->selected() >= 0)
            work.ca_continuation = static_cast<std::int16_t>(space->selected() + 1);
    });

    auto info = textArea("ca_continuation_info", work.ca_continuation_info, 1460)
                    .at(2760, 1320, 6855, 4215)
                    .help(descriptionHelp);
    info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label2", "Description:", info).at(2760, 1080, 1095, 255).bold();
}

} // namespace tavro
