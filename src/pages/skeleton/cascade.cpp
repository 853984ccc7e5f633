/*
 * Each answer acts directly on the next question only; selecting No there passes the reset further
 * down.
 */
#include "cascade.h"

#include "wizard_page.h"

namespace tavro {

void YesNoCascade::add(OptionGroup *answers, std::vector<QWidget *> parts)
{
    std::size_t question = questions_.size();
    questions_.push_back({answers, std::move(parts)});
    // Captures the index, because a reference into questions_ could dangle when the vector grows.
    connect(answers, &OptionGroup::chosen, this, [this, question](int index) { answered(question, index); });
}

bool YesNoCascade::allYes() const
{
    for (const Question &q : questions_)
        if (q.answers->selected() != 0)
            return false;
    return true;
}

void YesNoCascade::answerAll(bool yes)
{
    if (!yes) {
        // Needs at least one question to have been added.
        questions_.front().answers->select(1);
        return;
    }
    for (const Question &q : questions_)
        q.answers->select(0);
}

void YesNoCascade::show(std::size_t question, bool shown)
{
    showAndEnable(questions_[question].parts, shown);
}

void YesNoCascade::answered(std::size_t question, int index)
{
    bool yes = index == 0;
    if (question + 1 == questions_.size()) {
        if (onLast)
            onLast(yes);
    } else {
        show(question + 1, yes);
        // With three questions, Yes to the first leaves the second's answer alone, while Yes to
        // the second sets the third to No.
        if (!yes || question + 2 == questions_.size())
            questions_[question + 1].answers->select(1);
    }
    if (onAnswered)
        onAnswered(question, yes);
}

} // namespace tavro
