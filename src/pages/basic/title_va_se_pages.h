#pragma once

#include "pages/skeleton/title_page.h"

namespace tavro {

// Space 1 of Form VA when it is no group of photographs: the title, previous or
// alternative titles, the nature of the work and publication as a contribution.
class frmTitleVa : public TitlePage {
    Q_OBJECT
public:
    explicit frmTitleVa(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "1", .current = 1}; }
    Page backTarget() override
    {
        return work.con2_caller_form.empty() ? Page::frmVaGroupPhoto : Page::frmCon2;
    }
};

// Space 1 of Form SE, its first page: the serial's title and the issue registered.
class frmTitleSe : public TitlePage {
    Q_OBJECT
public:
    explicit frmTitleSe(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "1", .current = 1}; }
    Page backTarget() override
    {
        return entryOrOpeningScreen(work.se_entry_page,
                                    {Page::frmChooseForm, Page::frmWorkType, Page::frmSeSummary});
    }
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tavro
