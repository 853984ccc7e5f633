#pragma once

#include "pages/skeleton/title_page.h"

namespace tavro {

// Space 1 of Form PA: the title, previous or alternative titles, the nature of the work.
class frmWorkPa : public TitlePage {
    Q_OBJECT
public:
    explicit frmWorkPa(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "1", .current = 1}; }
    Page backTarget() override { return Page::frmGrCpQ; }
};

} // namespace tavro
