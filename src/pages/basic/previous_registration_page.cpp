/*
 * Asks whether the work was registered before and, after a Yes, for the reason, number and year.
 * The details live in one frame that follows the answer: a No disables the frame and empties its
 * fields, while the record keeps the details stored earlier. Loading and storing convert between
 * the reason's button index and its stored number. groupAttached() decides the strip and the way
 * back, because a group arrives straight from frmGrCpQ and other works come from Form2.
 */
#include "previous_registration_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

const Help previousHelp{
    "Previous Registration",
    "As a general rule, only one basic copyright registration can be made for the same version of "
    "a particular work. A second registration of the same version can be made only in these "
    "cases:\r\n\r\n"
    "1) the work was registered in unpublished form and a second registration is now sought for "
    "the first published edition\r\n OR\r\n"
    "2) someone other than the author is named as copyright claimant in the earlier "
    "registration, and the author is now seeking registration in his or her own name\r\n OR\r\n"
    "3) the work has been changed, and this registration is sought to cover the additions or "
    "revisions\r\n OR\r\n"
    "4) the earlier registration was for a technical drawing and this one is for the "
    "architectural work it shows",
    "Original Registration:\r\nApocalypse Now\r\n\r\nSecond Registration:\r\nApocalypse Now Redux"};

const Help reasonHelp{"",
                      "Please select one of the following conditions that would necessitate a second "
                      "copyright registration; then provide the first registration number and year.",
                      ""};

} // namespace

Form3::Form3(Wizard &wizard) : WizardPage(wizard, Page::Form3)
{
    label("Label5", "Previous Registration").at(2760, 600, 2055, 255).bold();
    label("Label6",
          "Has registration for this work, or for an earlier version of this work, already been made "
          "in the Copyright Office?")
        .at(2760, 840, 6855, 450);
    registered_ = options("prev_registration", {"Yes", "No"}).help(previousHelp);
    registered_->buttons()[0]->setGeometry(twips(2760, 1320, 800, 300));
    registered_->buttons()[1]->setGeometry(twips(3600, 1320, 800, 300));

    // The parent of the reason buttons and both boxes. Their positions count from its corner, and
    // disabling it disables all of them, as Qt does for child widgets.
    details_ = frame("Frame3", 2760, 1800, 6855, 3855);
    label("Label9", "Why is another registration being sought?", nullptr, details_).at(360, 360, 4815, 255);
    // The wording is fixed when the page is built, from the work type at that moment; only the
    // first reason differs for Form SR.
    QString first = work.work_type == SR
                        ? "This work was previously registered in unpublished form and now has been published "
                          "for the first time"
                        : "This is the first published edition of a work previously registered in unpublished form";
    // The order of the reasons is part of the stored data: the record keeps the index plus one, so
    // reordering them would change the meaning of saved works.
    reason_ = options("prev_registration_sought",
                      {first, "This is the first application submitted by this author as copyright claimant",
                       "This is a changed version of the work"},
                      details_);
    const int tops[] = {720, 1200, 1680};
    for (int i = 0; i < 3; ++i)
        reason_->buttons()[i]->setGeometry(twips(360, tops[i], 6255, 495));
    // Choosing a reason brings up a help text of its own, apart from the one attached to the
    // Yes/No question.
    connect(reason_, &OptionGroup::chosen, this,
            [this] { showHelp(reasonHelp); });

    number_ = textBox("prev_reg_number", 25, details_).at(2520, 2505, 2535, 285);
    label("Label10", "Previous Registration Number", number_, details_).at(360, 2400, 1815, 495);
    // The number's help shows when its text changes, not when it takes the focus.
    connect(number_, &QLineEdit::textChanged, this, [this] {
        populate_instruct_examples("If an application for this work was previously submitted and a "
                                   "certificate of registration issued, please provide the registration number.",
                                   "Previous Registration Number", "10023-209872");
    });
    year_ = numberBox("prev_reg_year", 4, details_)
                .at(2520, 3240, 855, 285)
                .help({"Previous Registration Year",
                       "If a this work was previously registered and numbered, please provide the year "
                       "of prior registration.",
                       "1988"});
    label("Label4", "Previous Registration Year", year_, details_).at(360, 3120, 1815, 495);
    label("Label1", "yyyy", nullptr, details_).at(3480, 3240, 375, 255);
    // One condition shared by the frame and by all the checks, so that no check can demand a field
    // the user cannot reach. Button 0 is Yes.
    auto yes = [this] { return registered_->selected() == 0; };
    enableWhile(yes, {details_}).on(registered_).emptying({reason_, number_, year_});

    onLoad([this] {
        if (!work.prev_registration) {
            registered_->select(1);
            return;
        }
        // Yes is selected before the details are filled in, because this answer governs whether
        // the frame is enabled and its fields are emptied.
        registered_->select(0);
        // Stored reasons run from 1 to 3 and the buttons from 0 to 2, so a stored 2 selects the
        // second button. A value outside the range selects nothing, and the last check then asks
        // for a reason.
        if (work.prev_registration_sought >= 1 && work.prev_registration_sought <= 3)
            reason_->select(work.prev_registration_sought - 1);
        number_->setValue(work.prev_reg_number);
        showYearOrThisYear(year_, work.prev_reg_year);
    });
    // "No" stores only the answer; a blank year or no reason keeps what was stored.
    onStore([this] {
        bool yes = registered_->selected() == 0;
        work.prev_registration = yes;
        if (!yes)
            return;
        // selected() is negative while no reason is chosen; without this test -1 would be stored
        // as 0. The third button, index 2, is stored as 3.
        if (reason_->selected() >= 0)
            work.prev_registration_sought = static_cast<std::int16_t>(reason_->selected() + 1);
        // Unlike the reason and the year, the number is stored even when blank, so emptying the
        // box clears the stored number.
        work.prev_reg_number = number_->value();
        if (!isBlank(year_))
            work.prev_reg_year = static_cast<std::int16_t>(numberIn(year_));
    });

    // The year must be present and lie between 1800 and the current year, both included. The
    // checks run only after a Yes, since a No has emptied the boxes.
    check([this] { return !isBlank(year_); }, year_,
          "You must enter a Previous Registration Year if you have a Previous Registration.")
        .onlyWhen(yes);
    checkNotAfterThisYear(year_, "Previous Registration Year cannot be greater than the current year of ").onlyWhen(yes);
    checkNotBeforeYear(year_, 1800, "Previous Registration Year must not be less than the year 1800.").onlyWhen(yes);
    check([this] { return !isBlank(number_); }, number_,
          "You must enter a Previous Registration Number if you have a Previous Registration.")
        .onlyWhen(yes);
    check([this] { return reason_->selected() >= 0; }, reason_->buttons()[0],
          "You must enter a reason if you have a Previous Registration.")
        .onlyWhen(yes);
}

// The same test as in frmTx4. The two must agree, or the strip would jump between the two pages.
bool Form3::groupAttached() const
{
    return (work.work_type == TX || work.work_type == PA || work.work_type == VA) && work.grcp_attached;
}

// A group has skipped the title and publication pages, so this page stands at position 1 instead
// of 3.
Strip Form3::strip() const
{
    if (groupAttached())
        return {.space = "5", .current = 1, .hidden = {12}};
    return {.space = "5", .current = 3};
}

// Mirrors the ways in: frmGrCpQ::nextTarget() sends a group directly here, past Form2.
Page Form3::backTarget() { return groupAttached() ? Page::frmGrCpQ : Page::Form2; }

} // namespace tavro
