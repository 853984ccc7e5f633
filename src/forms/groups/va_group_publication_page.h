#pragma once

#include "pages/skeleton/list_step_page.h"

namespace tavro {

// Space 3 of a Form VA group of published photographs: the year the photographs were
// completed, and when and where they were published: all on one date, on dates
// within one calendar year, or within the three months before registration.
class frmGVaPublication : public WizardPage {
    Q_OBJECT
public:
    explicit frmGVaPublication(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "3", .current = 3, .boxes = 11}; }
    Page backTarget() override { return Page::frmGVaAuthorInfo; }
    Page nextTarget() override { return Page::frmAuthorNum; }

private:
    OptionGroup *publishedOn_;
    DateBoxes date_;
    TextBox *rangeFrom_, *rangeTo_, *rangeAll_;
};

} // namespace tavro
