#pragma once
// Yes/No questions asked one after another: a question shows only while every
// earlier one is answered Yes. A No hides every later question with No selected;
// the Yes before the last question starts that one at No; the last answer shows
// or hides what the questions lead to.

#include <QObject>
#include <functional>
#include <vector>

#include "toolkit/controls.h"

namespace tavro {

class YesNoCascade : public QObject {
    Q_OBJECT
public:
    explicit YesNoCascade(QObject *parent) : QObject(parent) {}

    // A question: its Yes/No pair (index 0 "Yes", 1 "No") and the labels and
    // buttons that show and hide with it.
    void add(OptionGroup *answers, std::vector<QWidget *> parts);
    // What the last answer shows or hides.
    std::function<void(bool yes)> onLast;
    // Runs once an answer has had all its effects, the later questions it reset
    // included, so that what it shows (a help text) is not overwritten by theirs.
    std::function<void(std::size_t question, bool yes)> onAnswered;

    bool allYes() const;
    // The opening answers: Yes to every question, in order, or No to the first.
    void answerAll(bool yes);

private:
    void answered(std::size_t question, int index);
    void show(std::size_t question, bool shown);
    struct Question {
        OptionGroup *answers;
        std::vector<QWidget *> parts;
    };
    std::vector<Question> questions_;
};

} // namespace tavro
