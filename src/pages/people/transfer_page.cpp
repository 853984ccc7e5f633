#include "transfer_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

const Help transferHelp{
    "Transfer",
    "Any or all of the copyright owner's exclusive rights or any subdivision of those rights may "
    "be "
    "transferred.  If any copyright claimant is not an author of to this work, a statement of how "
    "ownership was obtained is required.",
    "Written contract, Transfer of all rights by author, Assignment, Will"};

} // namespace

frmTx10::frmTx10(Wizard &wizard) : WizardPage(wizard, Page::frmTx10)
{
    auto transfer = textArea("claimant_transfer", work.claimant_transfer, 200)
                        .at(3120, 1680, 6135, 735)
                        .help(transferHelp);
    // With both scroll bars off, the text area keeps its full width and height for text.
    transfer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    transfer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label("Label4", "Transfer", transfer).at(3120, 960, 855, 255).bold();
    label("Label3",
          "If the claimant(s) is (are) different from the author(s) named in space 2, give a brief "
          "statement of how the claimant(s) obtained ownership of the copyright")
        .at(3120, 1200, 6495, 375)
        .small();
}

Strip frmTx10::strip() const
{
    // The grcp_attached flag counts only for these three types; an SR work with the flag set still
    // gets step 7.
    bool family = work.work_type == TX || work.work_type == PA || work.work_type == VA;
    if ((work.work_type == VA && work.va_group_photo) || (family && work.grcp_attached))
        return {.space = "4", .current = 5, .hidden = {12}};
    return {.space = "4", .current = 7};
}

Page frmTx10::backTarget()
{
    if (work.num_claimants >= 4) {
        // The continuation claimants page leads back here only when it knows it was
        // reached from the claimant pages.
        work.con3_caller_form = "frmClaimant3";
        return Page::frmCon3;
    }
    // Back opens the page of the last claimant: a count of 3 gives frmClaimant3, and 0 or 1 falls
    // to frmTx9.
    switch (work.num_claimants) {
    case 3: return Page::frmClaimant3;
    case 2: return Page::frmClaimant2;
    default: return Page::frmTx9;
    }
}

} // namespace tavro
