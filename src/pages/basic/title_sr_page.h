#pragma once

#include "pages/skeleton/title_page.h"

namespace tavro {

// Space 1 of Form SR, its first page: the title, and the kind and description of any
// previous, alternative or contents titles.
class frmTitleSr : public TitlePage {
    Q_OBJECT
public:
    explicit frmTitleSr(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "1", .current = 1}; }
    Page backTarget() override;

private:
    OptionGroup *kind_;
};

} // namespace tavro
