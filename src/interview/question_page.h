#pragma once
// The interview's question pages: one question, a column of options and the page
// each answer leads to. The pages differ only in their data (question_page.cpp).

#include "interview_page.h"

namespace tavro {

struct Question;

class QuestionPage : public InterviewPage {
    Q_OBJECT
public:
    QuestionPage(Wizard &wizard, Page page);

protected:
    void loaded() override;
    Page backTarget() override;

private:
    void moveOn();
    void showOption(int index);

    const Question &question_;
    OptionGroup *options_ = nullptr;
};

} // namespace tavro
