#pragma once
// The interview's first page: what kind of registration the user wants, as four
// picture buttons that act at once.

#include "interview_page.h"

namespace tavro {

class frmQuestion1 : public InterviewPage {
    Q_OBJECT
public:
    explicit frmQuestion1(Wizard &wizard);

protected:
    void loaded() override;
    Page backTarget() override { return Page::frmWorkType; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showInstruction(const QString &text);
    std::vector<std::pair<QWidget *, QString>> descriptions_;
};

} // namespace tavro
