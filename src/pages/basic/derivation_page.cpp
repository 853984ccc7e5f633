/*
 * Lays out the choice between derivative work and compilation, the two text areas and the button
 * to the continuation page. asksKind() gates three things that must agree: whether the choice is
 * shown, whether it is loaded and whether it is stored. groupAttached() steers the rest, giving a
 * work with Form GR/CP attached a shorter strip and a shorter way to the author pages.
 */
#include "derivation_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

const Help kindHelp{
    "Derivative Work or Compilation",
    "A derivative work is based on one or more preexisting works. It contains new, original "
    "authorship and differs enough from the earlier work to count as a new work, or contains a "
    "substantial amount of new material.\r\n\r\n"
    "Compilations consist of the collection of pre-existing work into a unique whole and include "
    "original works of authorship.",
    "The Copyright Office lists some examples of derivative works as follows:\r\n"
    "translations, fictionalizations, abridgments, condensations and other recastings, and "
    "editorial revisions, annotations or other modifications that as a whole are original.\r\n\r\n"
    "A compilation: a collection of certain speeches of 1917 by Ada Marlowe."};

const Help preexistingHelp{
    "Pre-existing Material",
    "For Derivative works, complete this space and the space for material added.  Enter "
    "pre-existing work that has been transformed, adapted or updated. If more space is needed, "
    "click the 'Continue this Work' button.",
    "Television dramas (based on a novel), Motion picture (based on a play), English translation "
    "of a Russian novel, Words and music (words are from the Declaration of Independence)"};

const Help addedHelp{
    "Material Added to this Work",
    "Enter a brief statement of the new material covered by the copyright claim. For a "
    "compilation, describe the compilation itself and the material added. If more space is "
    "needed, click the 'Continue this Work' button.",
    "Best Short Stories 2001 (Compiled from short stories in magazines for that year), Biggest "
    "Pop Hits 2000 (Compiled from songs released that year)"};

} // namespace

frmTx4::frmTx4(Wizard &wizard) : WizardPage(wizard, Page::frmTx4)
{
    label("Label1", "Derivative Work or Compilation").at(2760, 720, 2655, 255).bold();
    kind_ = options("der_or_comp", {"Derivative", "Compilation"}).help(kindHelp);
    kind_->buttons()[0]->setGeometry(twips(2760, 1080, 1200, 300));
    kind_->buttons()[1]->setGeometry(twips(4080, 1080, 1400, 300));
    // The buttons are created on all forms, so kind_ can be used without a null test; forms TX and
    // SR merely keep them hidden and disabled.
    showAndEnable(kind_->buttons(), asksKind());

    preexisting_ = textArea("derivative_work", work.derivative_work, 435).at(2760, 2160, 6255, 735).help(preexistingHelp);
    QLabel *preexistingLabel = label("Label2", "Preexisting Material:", preexisting_).at(2760, 1920, 6255, 255).bold();
    // A compilation has no preexisting material: the text is gone at once.
    showWhile([this] { return kind_->selected() == 0; }, {preexisting_, preexistingLabel})
        .on(kind_)
        .emptying({preexisting_});
    auto added = textArea("material_added", work.material_added, 358).at(2760, 3720, 6255, 615).help(addedHelp);
    label("Label4", "Material Added to this Work:", added).at(2760, 3480, 6255, 255).bold();

    // store() comes before goTo() so that the text typed so far is in the record before the page
    // is left; con4_caller_form notes which page opened the continuation page.
    imageButton("cmdCon", "continwrkbtn", "Continue this Work", [this] {
        store();
        work.con4_caller_form = "frmTx4";
        goTo(Page::frmCon4);
    })->setGeometry(twips(2700, 4800, 1635, 300));

    onLoad([this] {
        if (asksKind())
            kind_->select(work.der_or_comp ? 1 : 0);
    });
    // On a form that does not ask, der_or_comp keeps its stored value. Button 0 stores false and
    // button 1 stores true, the reverse of the mapping in onLoad.
    onStore([this] {
        if (asksKind())
            work.der_or_comp = kind_->selected() != 0;
    });
}

bool frmTx4::asksKind() const
{
    return work.work_type == PA || work.work_type == VA || work.work_type == SE;
}

// The flag counts only on the three forms listed; with SR or SE a set grcp_attached is ignored.
bool frmTx4::groupAttached() const
{
    return (work.work_type == TX || work.work_type == PA || work.work_type == VA) && work.grcp_attached;
}

// Form3 takes position 1 or 3 by the same test, so this page follows it at 2 or 4.
Strip frmTx4::strip() const
{
    if (groupAttached())
        return {.space = "6", .current = 2, .hidden = {12}};
    return {.space = "6", .current = 4};
}

// With a group attached the question of how many authors is skipped, because frmGrCpQ has already
// set num_authors to 1. The author index and the back flag are reset so that frmAuthorInfo begins
// at the first author.
Page frmTx4::nextTarget()
{
    if (!groupAttached())
        return Page::frmAuthorNum;
    work.cur_author_num = 0;
    work.author_back = false;
    return Page::frmAuthorInfo;
}

// Makes the same resets as nextTarget(), but chooses no page.
void frmTx4::recordForPrint()
{
    if (groupAttached()) {
        work.cur_author_num = 0;
        work.author_back = false;
    }
}

} // namespace tavro
