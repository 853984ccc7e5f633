#pragma once

#include "continuation_page.h"

namespace tavro {

// Section A of the Form CON sheet, the title: in Form CON the title as the continued form gives
// it and any further title; as a side page of a title page, the further title alone.
class frmCon2 : public ContinuationPage {
    Q_OBJECT
public:
    explicit frmCon2(Wizard &wizard);

protected:
    Strip strip() const override;
    Page backTarget() override;
    Page nextTarget() override;
    void loaded() override;

private:
    std::optional<Page> callerPage() const;
    std::string referenceShown_;
    TextBox *reference_;
    TextArea *further_;
};

} // namespace tavro
