#pragma once
// What the interview's question pages share: no header strip, no Save button, a
// caption that never names the work file, and a File menu without Save whose New,
// Open and Exit ask whether to save only when a form's answers could be lost.

#include "pages/skeleton/wizard_page.h"

namespace tavro {

class InterviewPage : public WizardPage {
    Q_OBJECT
public:
    // `circularsEnabled`: Help > Circulars shown enabled (it does nothing) rather
    // than greyed.
    InterviewPage(Wizard &wizard, Page page, QString caption, bool circularsEnabled);
    void opened() override;

protected:
    QString caption() const override { return caption_; }
    Page nextTarget() override { return page(); }

private:
    QString caption_;
    bool circularsEnabled_;
};

} // namespace tavro
