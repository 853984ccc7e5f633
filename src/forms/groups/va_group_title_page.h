#pragma once

#include "pages/basic/group_photos_question_page.h"
#include "pages/skeleton/title_page.h"

namespace tavro {

// Space 1 of a Form VA group of published photographs: the group's title, the nature
// of the work and publication as a contribution. Such a registration always carries
// the previous title "Group Registration/Photos".
class frmTitleGVa : public TitlePage {
    Q_OBJECT
public:
    explicit frmTitleGVa(Wizard &wizard);

protected:
    Strip strip() const override { return {.space = "1", .current = 1, .boxes = 11}; }
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override { work.title_page_name = "frmTitleGVa"; }

private:
    std::string shownPreviousTitle_ = kGroupPhotosPreviousTitle;
};

} // namespace tavro
