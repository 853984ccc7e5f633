#pragma once

#include "pages/skeleton/wizard_page.h"

namespace tavro {

// How many authors and claimants there are (basic forms), claimants only (Form VA's
// group of photographs), further authors (Form CON) or renewal claimants (Form RE);
// the pages after it step through that many records.
class frmAuthorNum : public WizardPage {
    Q_OBJECT
public:
    enum class Mode { Renewal, GroupPhotos, Continuation, Basic };
    explicit frmAuthorNum(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void recordForPrint() override;

private:
    Mode mode() const;
    void storeCounts(bool onlyFilled);
    void showAuthorsHelp(bool fromLabel);
    TextBox *authors_, *claimants_, *renewals_;
    // The counts as they stood when the page opened, for the print page's reminders.
    std::int16_t fan_session_author_num, fan_session_claimant_num, fan_session_renewal_num;
};

} // namespace tavro
