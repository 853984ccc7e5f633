/*
 * Shows the nineteen forms as option buttons and turns the chosen one into the work type that
 * decides the next page. One table supplies the buttons and the texts of the instruction panel,
 * and the index in each row links the button, the group and kForms. Loading selects the option for
 * the current work type, storing writes the selection back, and nextTarget then reads the stored
 * type, so the store has to come before it.
 */
#include "form_chooser_page.h"

#include "core/forms.h"

namespace tavro {

namespace {

// Each form's option: caption, place, and the texts the instruction panel shows.
// The index is the work type less one; the table runs in tab order (alphabetical).
struct Choice {
    int index;
    const char *caption;
    int left, top;
    const char *category, *heading, *description;
};

// The indexes must cover 0 to 18 once each and match the order of kForms. Places form three
// columns, 2400 twips apart, with rows 600 apart; at 2100 by 495 for each option, that leaves gaps
// of 300 and 105.
const Choice choices[] = {
    {11, "Form CA", 2880, 840, "Corrections & Amplifications", "Form CA",
     "To correct an error or amplify the information given in a registration."},
    {9, "Form CON", 2880, 1440, "Continuation Sheet", "Form CON",
     "To be used only in conjunction with basic application Forms CA, PA, SE, SR, TX, and VA only."},
    {7, "Form GATT", 2880, 2040, "General Agreement on Trades & Tariffs", "Form GATT",
     "Use on or after January 1, 1996 for claim in a  work in which U.S. copyright was restored "
     "under the 1994 Uruguay Round Agreement Act (URAA)."},
    {16, "Form GATT/CON", 2880, 2640, "General Agreement on Trades & Tariffs Continuation Sheet",
     "Form GATT/CON", "Continuation sheet to be used in conjunction with Form GATT"},
    {15, "Form GATT/GRP", 2880, 3240, "General Agreement on Trades & Tariffs for Group Registration",
     "Form GATT/GRP",
     "Use on or after January 1, 1996 for claim in a group work in which U.S. copyright was "
     "restored under the 1994 Uruguay Round Agreement Act (URAA)."},
    {13, "Form G/DN", 2880, 3840, "Group/Daily Newspapers or Newsletters", "Form G/DN",
     "For group registration of daily newspapers or newsletters that meet certain conditions"},
    {18, "Form GR/CP", 2880, 4440, "Group Contribution to Periodicals", "Form GR/CP",
     "Adjunct application when submitting basic Forms TX, PA or VA only if works listed all "
     "qualify for a single registration"},
    {4, "Form GR/PPh/CON", 5280, 840, "Group Registration of Published Photographs Continuation Sheet",
     "Form GR/PPH/CON", "Used only in conjunction with Form VA"},
    {8, "Form MW", 5280, 1440, "Mask Work", "Form MW", "Works fixed in a semiconductor chip product"},
    {17, "Form MW/CON", 5280, 2040, "Mask Work Continuation Sheet", "Form MW/CON",
     "Used only in conjunction with Form MW"},
    {1, "Form PA", 5280, 2640, "Performing Arts", "Form PA",
     "Published or unpublished works 'performed' directly/indirectly before an audience"},
    {6, "Form RE", 5280, 3240, "Renewal of Copyright", "Form RE",
     "For works copyrighted before January 1, 1978; to be filed in the last (28th) year of the "
     "original term and anytime within the renewed & extended term of 67 years."},
    {14, "Form RE/CON", 5280, 3840, "Renewal of Copyright Continuation Sheet", "Form RE/CON",
     "To be used only in conjunction with Form RE"},
    {10, "Addendum to Form RE ", 5280, 4440, "Supplement to Renewal of Copyright (Form RE)",
     "Addendum to Form RE",
     "Aplies to works copyrighted before January 1, 1978.  Must be completed when registration of "
     "a work for which renewal is sought was NOT completed during the first 28-year term of "
     "copyright."},
    {5, "Form SE", 7680, 840, "Serials", "Form SE", "For registration of periodical and serial works."},
    {12, "Form SE/Group", 7680, 1440, "Serial Group Registration", "Form SE/GRP",
     "For registration of (2) or more issues of a periodical or serial as a group."},
    {2, "Form SR", 7680, 2040, "Sound Recordings", "Form SR",
     "Registration of published or unpublished sound fixed in a series and embodied in a "
     "physical medium."},
    {0, "Form TX", 7680, 2640, "Textual Based Works", "Form TX",
     "Published or unpublished non-dramatic textual works with or without illustrations."},
    {3, "Form VA", 7680, 3240, "Visual Arts", "Form VA",
     "Registration of pictorial, graphic or sculptural works in 2 or 3D."},
};

// Options for the base page, with its header strip and circulars switched off. They come from a
// function because the base constructor needs them before this class's own body runs.
WizardPage::Options pageOptions()
{
    WizardPage::Options o;
    o.headerStrip = false;
    o.circulars = false;
    return o;
}

// Looks a row up by index, since table position differs from index: index 0, Form TX, is the
// second row from the end. An unknown index gives the first row, so the returned reference is
// always valid.
const Choice &choiceOf(int index)
{
    for (const Choice &c : choices)
        if (c.index == index)
            return c;
    return choices[0];
}

} // namespace

frmChooseForm::frmChooseForm(Wizard &wizard) : WizardPage(wizard, Page::frmChooseForm, pageOptions())
{
    // Options are made in tab order; the group keeps them by index.
    std::vector<OptionButton *> byIndex(19);
    for (const Choice &c : choices) {
        auto *option = new OptionButton(body(), c.caption);
        // Only the name is trimmed; the visible caption keeps its spacing, such as the blank that
        // ends "Addendum to Form RE ".
        name(option, QString("worktype(%1)").arg(c.index), QString(c.caption).trimmed());
        option->setGeometry(twips(c.left, c.top, 2100, 495));
        byIndex[c.index] = option;
    }
    // The group must receive the buttons by index, not in tab order, because selected() is used
    // directly as an index into kForms.
    for (OptionButton *option : byIndex)
        forms_.add(option);
    // Keeps the instruction panel in step with the choice by showing the texts from the chosen
    // option's row.
    connect(&forms_, &OptionGroup::chosen, this, [this](int index) {
        const Choice &c = choiceOf(index);
        populate_instruct_examples(c.category, c.heading, c.description);
    });

    check([this] { return forms_.selected() >= 0; }, nullptr, "You must select a Form to continue.");
    // Tests the selection again so that a store with nothing chosen leaves the work type alone and
    // never reads kForms at a negative index.
    onStore([this] {
        if (forms_.selected() >= 0)
            work.work_type = kForms[forms_.selected()];
    });
}

void frmChooseForm::loaded()
{
    // With no form yet, index 11 is preselected: Form CA, the first option in tab order. Otherwise
    // the work type's number less one is the index, so number 1 selects index 0, Form TX. A type
    // that is neither changes no selection here.
    if (work.work_type == WorkType::NoForm)
        forms_.select(11);
    else if (isForm(work.work_type))
        forms_.select(workTypeNumber(work.work_type) - 1);
    // Puts the keyboard on the selected option; the test guards the list against an index below
    // zero.
    if (forms_.selected() >= 0)
        forms_.buttons()[forms_.selected()]->setFocus();
}

// Prepares the work record for the chosen form and gives its first page. The work type must be one
// that has a first page, as the result is dereferenced without a test.
Page frmChooseForm::nextTarget()
{
    // A form chosen here is not the interview's: no Form SR is owed after Form PA.
    work.music_needs_sr = false;
    // Not every type need have an entry page field, so a null result is passed over; otherwise
    // this page's name is recorded as the place the form was entered from.
    if (std::string *entry = entryPageField(work, work.work_type))
        *entry = "frmChooseForm";
    return *firstPage(work.work_type);
}

} // namespace tavro
