/*
 * Builds the three pages of Form MW/CON: title and owner, choice of the spaces to continue, and
 * the continued texts. The choice is kept in two marks in the work record, one for the deposit and
 * one for the contribution, and the last page shows and stores its texts according to them. That
 * last page also serves Form MW as a side trip; there the marks say which trip is open, and they
 * are cleared when it ends.
 */
#include "form_mwcon_pages.h"

#include "core/forms.h"
#include "core/profile.h"

namespace tavro {

namespace {

const Help conTitleHelp{
    "Title of work you are continuing",
    "This continuation sheet is used only together with a Form MW application. Give the title "
    "exactly as it is written on that Form MW.",
    "Kestrel K7 Memory Controller, model KM-7200"};
const Help ownerHelp{
    "Name and Address of at least (1) current owner",
    "Give the names and addresses of further owners of the mask work.",
    "Attn: Dana Whitfield\r\nKestrel Microsystems, Inc.\r\n1400 Harbor Road\r\nSan Jose, CA\r\n95134"};

const Help spaceDepositHelp{
    "Nature of Deposit",
    "Choose this space to continue the description of the object deposited as identifying "
    "material.",
    "A four-layer chip with a transparent film of each layer"};
const Help spaceContributionHelp{
    "Nature of Contribution",
    "Choose this space to continue the description of the contribution added to the pre-existing, "
    "industry-standard material, on which the claim rests.",
    "Faster cache and reduced power draw; deposit: acetate overlay sheets and a composite plot"};

const Help loadHelp{
    "Additional Information for Nature of Contribution",
    "Enter your additional information below. It will appear in the right place on the "
    "continuation sheet.",
    "Remember: Form MW and Form MW/CON must both be submitted, printed and signed."};
const Help moreDepositHelp{
    "Nature of Deposit",
    "Give more information on the nature of the deposit: the work deposited as identifying "
    "material. It will appear in the right place on the continuation sheet.",
    "Composite plot of all layers mounted on a chip board"};
const Help moreContributionHelp{
    "Nature of Contribution",
    "Give more information on the nature of the contribution on which the claim is based, naming "
    "where appropriate the earlier mask works on which this one is based, so that the new material "
    "can be told from the pre-existing work.",
    "A faster chip with a layered instruction set, built on another maker's silicon process."};

// Left of a control centred in the part of the page right of the instruction panel.
int centredLeft(int widthTwips) { return (9975 + 2415 - widthTwips) / 2; }

// The owner's name and address as one line, every part in place even when empty;
// the owners collect.
std::string ownerLine(const Profile &p)
{
    // With no second street line and no apartment, "1400 Harbor Road" is followed by ",  apt , San
    // Jose": the separators are fixed text and do not depend on the parts.
    return fullName(p) + ", " + p.prof_street1 + ", " + p.prof_street2 + " apt " + p.prof_apt + ", " +
           p.prof_city + ", " + p.prof_state + ", " + p.prof_zip;
}
// The third entry is the text put between owners, so a second profile is added behind the first
// after "; ".
const ProfileCopy ownerFromProfile[] = {{"mwcon_cowner", ownerLine, "; "}};

} // namespace

// ---- Title and current owner ----

frmMwCon1::frmMwCon1(Wizard &wizard)
    : WizardPage(wizard, Page::frmMwCon1, loadingProfiles(ownerFromProfile))
{
    // This is the same record field that the title page of Form MW edits, so a title entered there
    // appears here too.
    auto title = textBox("title", work.title, 97).at(2880, 1140, 6615, 285).help(conTitleHelp);
    label("Label1", "Title of the Work you are Continuing", title).at(2880, 840, 6000, 255).bold();
    auto owner = textArea("mwcon_cowner", work.mwcon_cowner, 488).at(2880, 2040, 6615, 2400).help(ownerHelp);
    label("Label2", "Name and Address of at least one Current Owner", owner).at(2880, 1740, 6000, 255).bold();
}

Page frmMwCon1::backTarget()
{
    return entryOrOpeningScreen(work.mwcon_entry_page,
                                {Page::frmChooseForm, Page::frmQuestionCon, Page::frmMwConSummary});
}

// ---- Spaces ----

frmMwCon2::frmMwCon2(Wizard &wizard) : WizardPage(wizard, Page::frmMwCon2)
{
    QLabel *question = label("lblTitle", "Which Form MW Space would you like to continue?").bold();
    deposit_ = checkBox("mwcon_type_deposit", work.mwcon_type_deposit, "Nature of Deposit");
    contribution_ = checkBox("mwcon_type_contribution", work.mwcon_type_contribution, "Nature of Contribution");
    struct Place {
        QWidget *control;
        int top, width;
    };
    // For the question, 5400 wide, the left edge is (9975 + 2415 - 5400) / 2 = 3495. The two check
    // boxes share the width 2900 and so line up at 4745.
    for (const Place &p : {Place{question, 1200, 5400}, Place{deposit_, 1920, 2900}, Place{contribution_, 2520, 2900}})
        p.control->setGeometry(twips(centredLeft(p.width), p.top, p.width, 330));

    // A tick, by hand or by the page's own loading, shows that space's texts.
    connect(deposit_, &CheckBox::changed, this, [this] {
        showHelp(spaceDepositHelp);
    });
    connect(contribution_, &CheckBox::changed, this, [this] {
        showHelp(spaceContributionHelp);
    });
    onLoad([this] {
        // Opening ticks only the chosen spaces, so the panel shows the last of them.
        if (!work.mwcon_type_deposit && !work.mwcon_type_contribution)
            populate_instruct_examples(QString(), QString(), QString());
        else if (!work.mwcon_type_contribution)
            deposit_->tick(true);
        // Remembers the marks as they were on opening. recordForPrint() needs them later, when the
        // record may already hold the new ticks.
        loadedDeposit_ = work.mwcon_type_deposit;
        loadedContribution_ = work.mwcon_type_contribution;
    });
    check([this] { return deposit_->isChecked() || contribution_->isChecked(); }, deposit_,
          "You must select a Form MW Space to continue.");
}

// Sets a reminder only for a space that was unticked on opening and is ticked now. If the deposit
// was already chosen and the contribution is added on this visit, only the contribution gets one.
// Both flags are assigned each time, so an earlier reminder does not linger.
void frmMwCon2::recordForPrint()
{
    // A space chosen on this visit has pages the shortcut skips.
    work.remind_mwcon_deposit = !loadedDeposit_ && deposit_->isChecked();
    work.remind_mwcon_contribution = !loadedContribution_ && contribution_->isChecked();
}

// ---- Continued texts ----

frmMwCon3::frmMwCon3(Wizard &wizard) : WizardPage(wizard, Page::frmMwCon3)
{
    // Neither text box is bound to a record field, because what may be loaded or stored depends on
    // the marks. The load callback and storeTexts() do that work.
    deposit_ = textArea("mwcon_deposit", 800).at(2880, 1200, 6615, 1335).help(moreDepositHelp);
    depositLabel_ =
        label("label1", "Please enter your additional information below for Space: Nature of Deposit", deposit_)
            .at(2880, 840, 6495, 255)
            .bold();
    contribution_ = textArea("mwcon_contribution", 800).at(2880, 3240, 6615, 1815).help(moreContributionHelp);
    contributionLabel_ =
        label("Label2", "Please enter your additional information below for Space: Nature of Contribution",
              contribution_)
            .at(2880, 2880, 6855, 255)
            .bold();
    for (TextArea *box : {deposit_, contribution_})
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    onLoad([this] {
        // A copy is needed because storeTexts() clears the mark in the record when a trip ends,
        // while tripOrigin() must still know which page to return to.
        depositTrip_ = work.mwcon_type_deposit;
        bool deposit = work.mwcon_type_deposit, contribution = work.mwcon_type_contribution;
        showAndEnable({deposit_, depositLabel_}, deposit);
        // Without the deposit part the contribution moves up into its place.
        contributionLabel_->move(contributionLabel_->x(), px(deposit ? 2880 : 840));
        // Only the height changes. The positions 840 and 1200 are those of the deposit's label and
        // box, and 2880 and 3240 are the contribution's own. Both cases are set on each load,
        // since the page may have been laid out the other way before.
        contribution_->move(contribution_->x(), px(deposit ? 3240 : 1200));
        showAndEnable({contribution_, contributionLabel_}, contribution);
        deposit_->setValue(deposit ? work.mwcon_deposit : std::string());
        // The contribution box is left empty only when the deposit alone is marked. With neither
        // mark set it still receives the stored text, although it is hidden.
        contribution_->setValue(contribution || !deposit ? work.mwcon_contribution : std::string());
    });
    onStore([this] { storeTexts(); });
}

bool frmMwCon3::sideTrip() const { return work.work_type == WorkType::MW; }

void frmMwCon3::storeTexts()
{
    // These are references, so assigning to a mark below changes the work record itself.
    bool &depositMark = work.mwcon_type_deposit, &contributionMark = work.mwcon_type_contribution;
    if (!sideTrip()) {
        // Form MW/CON: a space not chosen is emptied, except by Back.
        bool back = leaving() == Leaving::Back;
        // A chosen space is stored on every way out, Back included. For a space not chosen, Back
        // leaves the stored text alone, so the user can return to the choice of spaces and tick it
        // again without losing the text; Next, Save and Print empty it.
        if (depositMark || !back)
            work.mwcon_deposit = depositMark ? deposit_->value() : std::string();
        if (contributionMark || !back)
            work.mwcon_contribution = contributionMark ? contribution_->value() : std::string();
        return;
    }
    switch (leaving()) {
    case Leaving::Save:
        // Saving on a trip keeps the trip open.
        if (depositMark)
            work.mwcon_deposit = deposit_->value();
        if (contributionMark)
            work.mwcon_contribution = contribution_->value();
        break;
    case Leaving::Next:
    case Leaving::Print:
        // The trip's own text is kept and the trip ends; the deposit is served first.
        if (depositTrip_) {
            // If both marks are set, only the deposit text is written and only its mark is
            // cleared; the contribution mark stays set for a later visit.
            work.mwcon_deposit = deposit_->value();
            depositMark = false;
        } else if (contributionMark) {
            work.mwcon_contribution = contribution_->value();
            contributionMark = false;
        }
        break;
    // Neither text field is written here, so the record keeps what it held before, including text
    // saved earlier on the same trip. Only the mark is cleared.
    case Leaving::Back:
        // Back drops what was typed on the trip.
        if (depositTrip_)
            depositMark = false;
        else
            contributionMark = false;
        break;
    }
}

void frmMwCon3::loaded() { showHelp(loadHelp); }

Strip frmMwCon3::strip() const
{
    // The sheet itself is box 3 of 5. On a side trip the strip repeats the place of the page that
    // opened it: box 4 of 9 for the contribution, box 1 of 9 for the deposit.
    if (work.work_type == WorkType::MWCON)
        return {.current = 3, .boxes = 5};
    return {.current = work.mwcon_type_contribution ? 4 : 1, .boxes = 9};
}

// On a side trip Back and Next lead to the same page and differ only in what storeTexts() keeps.
// On the sheet they lead to the choice of spaces and on to the owner pages.
Page frmMwCon3::backTarget() { return sideTrip() ? tripOrigin() : Page::frmMwCon2; }
Page frmMwCon3::nextTarget() { return sideTrip() ? tripOrigin() : Page::frmMwOwnerNum; }

} // namespace tavro
