#pragma once

#include "pages/skeleton/cascade.h"
#include "pages/skeleton/wizard_page.h"

namespace tavro {

// The previous title that a registration for a group of published photographs
// always carries; it goes when the group is withdrawn.
inline const std::string kGroupPhotosPreviousTitle = "Group Registration/Photos";

// The second page of Form VA: is this a single registration for a group of
// published photographs? Four Yes/No questions, one after another, then the count.
class frmVaGroupPhoto : public WizardPage {
    Q_OBJECT
public:
    explicit frmVaGroupPhoto(Wizard &wizard);

protected:
    // The page speaks of the continuation sheet for groups of photographs.
    QString caption() const override { return "Form GR/PPH/CON - Tavrolune Copyright"; }
    Strip strip() const override { return {.boxes = 0}; }
    Page backTarget() override { return Page::frmGrCpQ; }
    Page nextTarget() override;
    void recordForPrint() override;

private:
    YesNoCascade *cascade_;
    std::vector<QWidget *> count_;
    TextBox *photos_;
    bool groupAtLoad_;
    std::int16_t photosAtLoad_;
};

} // namespace tavro
