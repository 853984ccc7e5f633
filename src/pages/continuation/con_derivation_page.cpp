/*
 * Edits the text on a derivative work or compilation in one of two roles. With con4_caller_form
 * empty the page is a step of Form CON, between frmCon3 and frmAuthorNum; with any name in it, the
 * page is a side page that returns to frmTx4 both ways.
 */
#include "con_derivation_page.h"

namespace tavro {

using enum WorkType;

namespace {

const Help derivationHelp{
    "Derivative Work or Compilation",
    "A derivative work is based on one or more works that already exist, and adds new authorship to them. "
    "It must differ enough from the works it is based on to be a new work in itself, or it must contain a "
    "substantial amount of new material.\r\n\r\n"
    "A compilation gathers works or material that already exist into a unique whole, and includes new "
    "authorship in the way they are selected, arranged or brought together.",
    "Derivative Example:\r\n"
    "Editorial revisions, translations, abridgements, motion picture versions.\r\n"
    "\r\n"
    "Compilation Example:\r\n"
    "Provide a general statement describing the material compiled and the compilation itself. i.e. "
    "'Compilation of Late-20th Century Marching Band Songs'."};

WizardPage::Options derivationOptions()
{
    WizardPage::Options o;
    o.menus.help = "Help";
    return o;
}

} // namespace

frmCon4::frmCon4(Wizard &wizard) : ContinuationPage(wizard, Page::frmCon4, derivationOptions())
{
    // The box is bound to the record, and the store rule below reads the record field instead of
    // the box, so it relies on the binding having written first. A single space already counts as
    // text there.
    auto text = textArea("con_derivative", work.con_derivative, 4150).at(2760, 960, 6855, 4410).help(derivationHelp);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label1", "Derivative Work or Compilation", text).at(centred(2655), 630, 2655, 255);

    // Every way out stores the text as it stands and marks it continued while it
    // holds anything, so that a text typed and then erased is withdrawn.
    onStore([this] { work.derivative_con = !work.con_derivative.empty(); });
}

Strip frmCon4::strip() const
{
    WorkType type = work.work_type;
    // The attached-group case is tested first; a TX work without grcp_attached falls through to
    // the last strip, with box 4 current and none hidden.
    if ((type == TX || type == PA || type == VA) && work.grcp_attached)
        return {.space = "C", .current = 2, .hidden = {12}};
    if (type == CON)
        return {.space = "C", .current = 3, .hidden = {7, 8, 9, 10, 11, 12}};
    return {.space = "C", .current = 4};
}

Page frmCon4::nextTarget()
{
    if (sidePage())
        return Page::frmTx4;
    // Names this page as the one that opened frmAuthorNum; frmCon3 writes its own name there when
    // it skips this page.
    work.authornum_caller_form = "frmCon4";
    return Page::frmAuthorNum;
}

void frmCon4::recordForPrint()
{
    // Leaves the same mark as Next, but without choosing a page.
    if (!sidePage())
        work.authornum_caller_form = "frmCon4";
}

Page frmCon4::backTarget()
{
    // The target must be chosen before the clear: sidePage() reads con4_caller_form, so clearing
    // first would always lead to frmCon3.
    Page target = sidePage() ? Page::frmTx4 : Page::frmCon3;
    work.con4_caller_form.clear();
    return target;
}

} // namespace tavro
