#pragma once
// The interview's recommendation pages: each names one form, explains when it is
// used, and on Next starts that form at its first page. The pages differ only in
// their data (recommendation_page.cpp).

#include "pages/skeleton/wizard_page.h"

namespace tavro {

struct Recommendation;

class RecommendationPage : public WizardPage {
    Q_OBJECT
public:
    RecommendationPage(Wizard &wizard, Page page);

protected:
    QString caption() const override;
    Page nextTarget() override;
    Page backTarget() override;

private:
    const Recommendation &recommendation_;
    QLabel *text_ = nullptr;
};

} // namespace tavro
