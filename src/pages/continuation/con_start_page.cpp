#include "con_start_page.h"

#include <array>

namespace tavro {

namespace {

// The forms a continuation sheet continues, and the work type each is stored as.
struct ContinuedForm {
    const char *caption;
    std::int16_t workType;
};
constexpr std::array<ContinuedForm, 6> continuedForms{{
    {"Form TX", 1}, {"Form PA", 2}, {"Form SR", 3}, {"Form VA", 4}, {"Form SE", 6}, {"Form CA", 12}}};

const QString kInstruction = "Use Form/CON to continue this application.";
const QString kExample = "If you submit this continuation sheet, clip  (do not tape or staple) it to the basic "
                         "form and fold the two together before submitting them.";

// The pages that open Form CON, by the name they leave in the entry-page field.
constexpr std::array<Page, 4> entryPages{Page::frmChooseForm, Page::frmWorkType, Page::frmQuestionCon,
                                         Page::frmConSummary};

} // namespace

frmCon1::frmCon1(Wizard &wizard) : ContinuationPage(wizard, Page::frmCon1)
{
    label("Label1", "What Form are you Continuing?").at(centred(2775), 1200, 2775, 255).bold();
    std::vector<QString> captions;
    for (const ContinuedForm &form : continuedForms)
        captions.push_back(form.caption);
    forms_ = options("con_type", captions);
    for (std::size_t i = 0; i < continuedForms.size(); ++i)
        // Placed as designed, a little wider so that no caption wraps.
        forms_->buttons()[i]->setGeometry(twips(centred(960), 1680 + 480 * static_cast<int>(i), 1335, 375));

    connect(forms_, &OptionGroup::chosen, this, [this](int index) {
        populate_instruct_examples(kInstruction, continuedForms[index].caption, kExample);
    });
    onLoad([this] {
        forms_->clear();
        for (std::size_t i = 0; i < continuedForms.size(); ++i)
            if (continuedForms[i].workType == work.con_type)
                forms_->select(static_cast<int>(i));
    });
    // With nothing chosen the stored form stays, even one no option names.
    onStore([this] {
        if (forms_->selected() >= 0)
            work.con_type = continuedForms[forms_->selected()].workType;
    });

    check([this] { return forms_->selected() >= 0; }, nullptr,
          "You must select which Form you are continuing.");
}

Page frmCon1::nextTarget()
{
    // The title page then works as Form CON's own page, whatever a work file said.
    work.con2_caller_form.clear();
    return Page::frmCon2;
}

Page frmCon1::backTarget()
{
    for (Page entry : entryPages)
        if (work.con_entry_page == pageName(entry))
            return entry;
    // Empty, or a name no page of the program writes there.
    return Page::frmTavroluneOpen;
}

} // namespace tavro
