// Option sets answer as they do on every desktop: a click on the answer already chosen
// changes nothing, Tab stops at a set's chosen answer, and the arrow keys choose the
// next answer with everything a click on it does.

#include <QPointer>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "core/forms.h"
#include "support/journey.h"
#include "toolkit/controls.h"
#include "window_state.h"

namespace tavro {

using enum WorkType;

namespace {

using monkey::differences;
using monkey::stateOf;

std::vector<OptionButton *> usableOptions(Window *window)
{
    std::vector<OptionButton *> found;
    for (OptionButton *b : window->findChildren<OptionButton *>())
        if (b->isVisibleTo(window) && b->isEnabled())
            found.push_back(b);
    return found;
}

struct OptionGroups : test::Journey {
    bool chosen(const char *name) { return control<QAbstractButton>(name)->isChecked(); }
    bool visible(const char *name) { return control<QWidget>(name)->isVisible(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
        settle();
    }
    void activate()
    {
        shown()->activateWindow();
        QApplication::setActiveWindow(shown());
        settle();
    }
};

TEST_F(OptionGroups, AClickOnTheChosenAnswerKeepsWhatTheLaterQuestionsHold)
{
    struct QuestionPage {
        WorkType form;
        Page page;
        std::vector<const char *> questions; // each question's Yes
        const char *count;
    };
    const QuestionPage pages[] = {
        {VA,
         Page::frmVaGroupPhoto,
         {"v_group_photo(0)", "v_same_author(0)", "v_same_claimant(0)", "v_published_twelve(0)"},
         "number_of_photographs"},
        {TX,
         Page::frmGrCpQ,
         {"grcp_registering(0)", "grcp_same_author(0)", "grcp_same_claimant(0)",
          "grcp_published_twelve(0)"},
         "number_of_periodicals"},
    };
    for (const QuestionPage &p : pages) {
        leaveAll();
        work.work_type = p.form;
        open(p.page);
        for (const char *yes : p.questions)
            click(yes);
        control<QLineEdit>(p.count)->clear();
        type(p.count, "7");
        // Every chosen Yes clicked again, the last one first: nothing is reset.
        for (auto yes = p.questions.rbegin(); yes != p.questions.rend(); ++yes) {
            click(*yes);
            std::string why = std::string(pageName(p.page)) + ", " + *yes + " clicked again";
            for (const char *question : p.questions)
                EXPECT_TRUE(chosen(question)) << question << ": " << why;
            EXPECT_TRUE(visible(p.count)) << why;
            EXPECT_EQ(text(p.count), "7") << why;
        }
    }
}

// Every window, under every form: each option the window shows is clicked once, going
// first into what the last click showed, and after each click, with something typed
// in every box, every chosen option in view is clicked again, which must change
// nothing the window shows.
class EveryWindowsOptions : public test::Journey, public ::testing::WithParamInterface<WorkType> {
  protected:
    // Opens each window of the program in turn, under the form of the test, hands it
    // to `visit` and destroys it (and any window it opened) afterwards.
    void forEveryWindow(const std::function<void(QPointer<Window> &, Page)> &visit)
    {
        for (int i = 0; i <= static_cast<int>(Page::frmWorkType); ++i) {
            Page page = static_cast<Page>(i);
            program.clearWorkRecord();
            work.work_type = GetParam();
            work.print_reached = true;
            QPointer<Window> window = makeWindow(wizard, page);
            if (!window)
                continue;
            window->opened();
            window->show();
            QApplication::setActiveWindow(window);
            settle();
            visit(window, page);
            delete window.data();
            for (Window *w : wizard.windows())
                delete w;
            settle();
        }
    }
};

TEST_P(EveryWindowsOptions, AClickOnAChosenOptionChangesNothing)
{
    int groups = 0;
    forEveryWindow([&](QPointer<Window> &window, Page page) {
        std::set<OptionButton *> clicked;
        std::map<OptionButton *, int> seenAt;
        for (int step = 0; window && window->isVisible(); ++step) {
            OptionButton *next = nullptr;
            for (OptionButton *b : usableOptions(window)) {
                seenAt.emplace(b, step);
                if (!b->isChecked() && !clicked.count(b) && (!next || seenAt[b] > seenAt[next]))
                    next = b;
            }
            // Something typed in every box, which a rule that runs again would replace.
            for (QLineEdit *box : window->findChildren<QLineEdit *>())
                if (box->isVisibleTo(window) && box->isEnabled() && !box->isReadOnly())
                    box->setText("7");
            // The later questions first, before an earlier one that resets them could.
            std::vector<OptionButton *> options = usableOptions(window);
            for (auto it = options.rbegin(); it != options.rend(); ++it) {
                OptionButton *b = *it;
                if (!window || !b->isVisibleTo(window) || !b->isChecked())
                    continue;
                ++groups;
                auto before = stateOf(window);
                std::size_t messages = desktop.messages.size();
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                settle();
                ASSERT_TRUE(window && window->isVisible())
                    << pageName(page) << " left on " << b->objectName().toStdString();
                std::string changed = differences(before, stateOf(window));
                EXPECT_TRUE(changed.empty())
                    << pageName(page) << ": a click on the chosen " << b->objectName().toStdString()
                    << " changed" << changed;
                EXPECT_EQ(desktop.messages.size(), messages)
                    << pageName(page) << ", " << b->objectName().toStdString() << ": "
                    << desktop.lastMessage();
            }
            if (!next)
                break;
            clicked.insert(next);
            QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
            settle();
        }
    });
    EXPECT_GT(groups, 0);
}

// Tab round every window, under every form, as it opens and once every option in view
// has been clicked: each option Tab lands on is its set's chosen one (the first while
// none is chosen), and no set is passed over.
TEST_P(EveryWindowsOptions, TabStopsAtEachSetsChosenOption)
{
    int landed = 0;
    forEveryWindow([&](QPointer<Window> &window, Page page) {
        for (int pass = 0; pass < 2 && window && window->isVisible(); ++pass) {
            if (pass == 1)
                for (OptionButton *b : usableOptions(window))
                    if (window && b->isVisibleTo(window) && b->isEnabled())
                        b->click();
            if (!window || !window->isVisible())
                break;
            std::set<OptionGroup *> reached;
            QWidget *start = window->focusWidget() ? window->focusWidget() : window.data();
            if (auto *option = qobject_cast<OptionButton *>(start))
                reached.insert(option->group());
            QWidget *at = start;
            for (int step = 0; step < 200 && window; ++step) {
                QTest::keyClick(at, Qt::Key_Tab);
                at = window->focusWidget();
                if (!at || at == start)
                    break;
                auto *option = qobject_cast<OptionButton *>(at);
                if (!option)
                    continue;
                ++landed;
                OptionGroup *group = option->group();
                reached.insert(group);
                EXPECT_EQ(option, group->buttons()[std::size_t(std::max(group->selected(), 0))])
                    << pageName(page) << (pass ? " after its clicks" : " as opened")
                    << ": Tab landed on " << option->objectName().toStdString();
            }
            if (!window || at != start)
                continue; // the ring was not gone round
            for (OptionButton *b : usableOptions(window)) {
                if (b->isChecked()) {
                    EXPECT_TRUE(reached.count(b->group()))
                        << pageName(page) << (pass ? " after its clicks" : " as opened")
                        << ": Tab passed over the chosen " << b->objectName().toStdString();
                }
            }
        }
    });
    EXPECT_GT(landed, 0);
}

std::vector<WorkType> noFormAndEveryForm()
{
    std::vector<WorkType> types{NoForm};
    types.insert(types.end(), kForms.begin(), kForms.end());
    return types;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, EveryWindowsOptions, ::testing::ValuesIn(noFormAndEveryForm()),
                         [](const ::testing::TestParamInfo<WorkType> &info) {
                             std::string name =
                                 isForm(info.param) ? workTypeName(info.param) : "NoForm";
                             std::string out;
                             for (char c : name)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     out += c;
                             return out;
                         });

TEST_F(OptionGroups, TabStopsAtTheChosenAnswerAndTheArrowsChooseAsAClickDoes)
{
    work.work_type = VA;
    open(Page::frmVaGroupPhoto);
    activate();
    ASSERT_TRUE(chosen("v_group_photo(1)"));
    // The page opens on its first question's answer, No; Tab goes round to it again.
    EXPECT_EQ(focused(), control<QWidget>("v_group_photo(1)"));
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        std::vector<QString> visited;
        for (int i = 0;
             i < 12 && (visited.empty() || focused() != control<QWidget>("v_group_photo(1)"));
             ++i) {
            press(key);
            visited.push_back(focused()->objectName());
        }
        EXPECT_EQ(focused(), control<QWidget>("v_group_photo(1)"))
            << "Tab went round " << visited.size() << " controls";
        EXPECT_EQ(std::count(visited.begin(), visited.end(), "v_group_photo(0)"), 0);
    }

    // Up chooses Yes, as a click does: the next question shows, with No chosen, and
    // the focus is on the answer chosen.
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), control<QWidget>("v_group_photo(0)"));
    EXPECT_TRUE(chosen("v_group_photo(0)"));
    EXPECT_FALSE(chosen("v_group_photo(1)"));
    EXPECT_TRUE(visible("v_same_author(0)"));
    EXPECT_TRUE(chosen("v_same_author(1)"));
    // Tab goes on to the next question's chosen No, and Left (round from the first)
    // and Right choose in turn.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), control<QWidget>("v_same_author(1)"));
    press(Qt::Key_Right);
    EXPECT_TRUE(chosen("v_same_author(0)"));
    EXPECT_TRUE(visible("v_same_claimant(0)"));
    press(Qt::Key_Right);
    EXPECT_TRUE(chosen("v_same_author(1)"));
    EXPECT_FALSE(visible("v_same_claimant(0)"));
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Left);
    press(Qt::Key_Tab);
    press(Qt::Key_Up);
    // All four answered Yes by the keys: the count shows as the last click shows it.
    for (const char *yes :
         {"v_group_photo(0)", "v_same_author(0)", "v_same_claimant(0)", "v_published_twelve(0)"})
        EXPECT_TRUE(chosen(yes)) << yes;
    EXPECT_EQ(focused(), control<QWidget>("v_published_twelve(0)"));
    EXPECT_TRUE(visible("number_of_photographs"));
    EXPECT_EQ(text("number_of_photographs"), "2");
    screenshot("frmVaGroupPhoto-by-keys");
}

TEST_F(OptionGroups, TheArrowsFollowThePagesOrderAndSkipWhatIsHidden)
{
    // The form chooser lays its options out in columns, in an order of its own.
    open(Page::frmChooseForm);
    activate();
    click("worktype(11)"); // Form CA, first in the first column
    QWidget *ca = control<QWidget>("worktype(11)");
    ca->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(focused()->objectName(), "worktype(9)") << "Form CON lies below Form CA";
    EXPECT_TRUE(chosen("worktype(9)"));
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focused()->objectName(), "worktype(3)") << "round to the last, Form VA";
    EXPECT_TRUE(chosen("worktype(3)"));
    // A hidden option is passed over.
    control<QWidget>("worktype(0)")->hide(); // Form TX, above Form VA
    press(Qt::Key_Up);
    EXPECT_EQ(focused()->objectName(), "worktype(2)") << "Form SR, above Form TX";
}

} // namespace
} // namespace tavro
