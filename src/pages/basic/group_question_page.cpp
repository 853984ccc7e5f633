/*
 * Asks whether the work is a group of contributions to periodicals and sends the user down one of
 * two paths. A YesNoCascade leads through the four questions; its last answer calls showNumbers(),
 * which reveals or hides the count and the year. allYes() is the test behind storing, checking and
 * navigation, so they follow the buttons as they stand. Four Yes answers attach Form GR/CP and
 * skip the title and publication pages, while other answers lead to the usual page of the form.
 * The state found at opening is kept so that recordForPrint() can tell whether contributions were
 * added.
 */
#include "group_question_page.h"

#include "core/forms.h"

namespace tavro {

using enum WorkType;

namespace {

// Must stay above questionHelp, which copies it: objects in one source file are initialized in the
// order of their definitions. The second example, June 5, 1989 to June 4, 1990, shows that the
// period may cross a calendar year.
const QString sixDates =
    "First Work Published: January 1, 1999\r\nLast Work Published: December 31, 1999\r\n\r\n"
    "First Work Published: June 5, 1989\r\nLast Work Published: June 4, 1990\r\n\r\n"
    "First Work Published: April 10, 2000\r\nLast Work Published: November 1, 2000";

// Indexed by question number in step with questionPlaces; a question moved in one table must be
// moved in the other.
const Help questionHelp[4] = {
    {"Single Registration for Group",
     "Registration for group contributions is only applicable when the basic application is made "
     "on forms TX, PA, OR VA.  For all works first published  on or after March 1, 1989, a single "
     "copyright registration can be made if certain conditions are met. To view conditions, "
     "proceed by answering 'Yes' and viewing the subsequent questions.",
     sixDates},
    {"All Works By Same Author",
     "A work is protected by copyright from the time it is created in a a fixed form. Usually, the "
     "author who created the work claims the copright. The exception to this rule are 'works made "
     "for hire'. 'Work for hire' falls into two categories:\r\n\r\n"
     "1. Works created by employees within their duties of employment or \r\n\r\n"
     "2. Works commissioned by an agent, corporation, or individual (in this context, also "
     "considered an employer) in whole or as part of a contribution to a collective work. In such "
     "cases, the 'employer' is considered the author and would claim the copyright to the work "
     "created.",
     "Marta Velasquez"},
    // This heading takes the Examples layout of a longer one.
    {"All Works Have Same Claimant",
     "The claimant holds the copyright & title to the work and is either:\r\n\r\n"
     "1. The author of the work (including the 'employer' in the case of a 'work for hire')\r\n\r\n"
     "2. A person or organization to whom the initial copyright has been transferred.",
     "Marta Velasquez, Harbor City Gazette Company", 30},
    {"All Works Published In 12 Month Period",
     "All contributions listed must have been published within a 12-month period.  Publication "
     "within a calendar is not required; however to meet the requirements for grouping in a "
     "single application, the earliest/first and the latest/last contributions must not have "
     "been published more than 12 months apart.",
     sixDates},
};

struct Question {
    const char *name, *labelName, *caption;
    int top;
};
// Array order is the order of asking. The constructor adds the note about employees for hire to
// entry 1.
const Question questionPlaces[4] = {
    {"grcp_registering", "Label1",
     "Are you making a single registration for a Group of Contributions to Periodicals?", 720},
    {"grcp_same_author", "Label4", "Are all of the works by the same author?", 1560},
    {"grcp_same_claimant", "Label6", "Do all of the works have the same copyright claimant?", 2400},
    {"grcp_published_twelve", "Label7", "Were all of the works first published within a 12-month period?", 3240},
};

} // namespace

// The flag and the count are copied here, before anything on the page can store, because
// recordForPrint() measures the change against them.
frmGrCpQ::frmGrCpQ(Wizard &wizard)
    : WizardPage(wizard, Page::frmGrCpQ), attachedAtOpening_(wizard.program.work.grcp_attached),
      countAtOpening_(wizard.program.work.number_of_periodicals)
{
    cascade_ = new YesNoCascade(this);
    for (int q = 0; q < 4; ++q) {
        const Question &place = questionPlaces[q];
        QLabel *caption = label(place.labelName, place.caption).at(2760, place.top, 6855, 255).bold();
        OptionGroup *answers = options(place.name, {"Yes", "No"});
        QWidget *buttons = new QWidget(body());
        // The frame names do not run on evenly: questions 0, 1, 2 and 3 give Frame0, Frame1,
        // Frame4 and Frame5.
        buttons->setObjectName(q == 0 ? "Frame0" : QString("Frame%1").arg(q == 1 ? 1 : q + 2));
        buttons->setGeometry(twips(2760, place.top + 240, 1700, 330));
        for (int i = 0; i < 2; ++i) {
            OptionButton *option = answers->buttons()[i];
            // Once the button belongs to the frame, its geometry counts from the frame's corner,
            // so the same two offsets, 0 and 720, serve all four questions.
            option->setParent(buttons);
            option->setGeometry(twips(720 * i, 0, 700, 300));
            // Help is attached to each button here, unlike on the photographs page, where the
            // cascade's onAnswered callback shows it.
            setHelp(option, questionHelp[q]);
        }
        std::vector<QWidget *> parts{caption, buttons};
        if (q == 1) {
            // The caption is narrowed to make room for the note on its right: 2760 + 3400 = 6160,
            // just short of the note's left edge at 6240.
            caption->setFixedWidth(px(3400));
            parts.push_back(label("Label5", "(Must not be an employee for hire)").at(6240, 1590, 2175, 255).small());
        }
        cascade_->add(answers, parts);
    }
    // showNumbers() uses numbers_, count_ and year_, which are created further down. The callback
    // must therefore not fire until the constructor has made them; the answers are first set in
    // the onLoad callback.
    cascade_->onLast = [this](bool yes) { showNumbers(yes); };

    count_ = numberBox("number_of_periodicals", 4)
                 .at(6720, 4080, 600, 285)
                 .help({"Number of Contributions",
                        "Each work contribution must be identified separately including the periodical "
                        "containing it and the date of initial publication.",
                        "The Lighthouse Keeper, Harbor Monthly - March 3, 1950\r\n\r\n"
                        "Salt and Stone, Harbor Monthly - June 9, 1950\r\n\r\n"
                        "Winter Crossing, Coast Review - October 21, 1950"});
    year_ = numberBox("grcp_year_completed", 4)
                .at(8400, 4560, 700, 285)
                .help({"Year of Creation of Last Contribution Completed",
                       "A work is created when it is fixed in a media (text, phonorecord, film, disc, art, "
                       "ect.) for the first time. If a work is prepared over a period of time, the part of "
                       "the work that is fixed on a particular date constitutes the created work as of "
                       "that date. Give the year of creation of the last contribution to be completed.",
                       "1997"});
    // Labels and boxes are kept in one list so that showNumbers() can switch them together; a
    // label left out would stay visible without its box.
    numbers_ = {label("Label2", "How many Contributions are you registering?", count_).at(2760, 4125, 3855, 255).bold(),
                count_,
                label("Label3", "Year of creation of the last of the Contributions to be completed?", year_)
                    .at(2760, 4605, 5600, 255)
                    .bold(),
                year_};

    // The record holds one flag for all four questions, so a single No is not remembered by its
    // question.
    onLoad([this] { cascade_->answerAll(work.grcp_attached); });
    onStore([this] {
        if (allYes()) {
            // An empty box keeps the stored number (Back, Save and Save As store unchecked).
            auto take = [](const TextBox *box, std::int16_t &field) {
                if (!isBlank(box))
                    field = static_cast<std::int16_t>(numberIn(box));
            };
            // The title is replaced by a fixed reference to the attached form, since this path
            // does not pass through a title page.
            work.title = "See Form GR/CP, attached.";
            // The same field is edited as Year Work Completed on Form2, a page the group path
            // skips, so the year has to be collected here.
            take(year_, work.year_completed);
            work.grcp_attached = true;
            take(count_, work.number_of_periodicals);
        } else {
            // Zeroing the count with the flag keeps recordForPrint() from taking a withdrawn group
            // for an increase.
            work.grcp_attached = false;
            work.number_of_periodicals = 0;
        }
    });

    // The checks need the allYes() condition because hidden boxes are not empty: showNumbers()
    // leaves "0" in them, which would fail the minimum of 2 and block a user who answered No.
    check([this] { return !isBlank(count_); }, count_,
          "You must enter at least 2 Contributions if you are registering a Group of Contributions.")
        .onlyWhen([this] { return allYes(); });
    check([this] { return numberIn(count_) >= 2; }, count_,
          "If you are registering a Group of Contributions to Periodicals, you must have at least 2 Contributions.")
        .onlyWhen([this] { return allYes(); });
    check([this] { return !isBlank(year_); }, year_, "You must enter the Year of Creation of the last of the contributions.")
        .onlyWhen([this] { return allYes(); });
    checkNotAfterThisYear(year_, "Year of Creation cannot be greater than the current year of ").onlyWhen([this] {
        return allYes();
    });
}

// Hiding the boxes also overwrites their text, so a number typed earlier is lost if the last
// answer changes to No and back to Yes; the boxes are then filled again from the record. A stored
// count of 7 shows as 7, and 0 shows as 2, the smallest count accepted.
void frmGrCpQ::showNumbers(bool shown)
{
    showAndEnable(numbers_, shown);
    if (!shown) {
        count_->setText("0");
        year_->setText("0");
        return;
    }
    count_->setText(QString::number(work.number_of_periodicals ? work.number_of_periodicals : 2));
    showYearOrThisYear(year_, work.year_completed);
}

Page frmGrCpQ::backTarget()
{
    // entryPageField() returns a pointer that may be null; the return statement below then passes
    // an empty string instead of dereferencing it. The summary page offered depends on the form,
    // with TX as the fallback.
    std::string *entry = entryPageField(work, work.work_type);
    Page summary = work.work_type == PA ? Page::frmPaSummary
                   : work.work_type == VA ? Page::frmVaSummary
                                           : Page::frmTxSummary;
    return entryOrOpeningScreen(entry ? *entry : std::string(), {Page::frmChooseForm, Page::frmWorkType, summary});
}

Page frmGrCpQ::nextTarget()
{
    // One author and one claimant follow from the Yes answers to the second and third questions.
    // Form3 is the first page that both paths share, and its own backTarget() returns here for a
    // group.
    if (allYes()) {
        work.num_authors = 1;
        work.num_claimants = 1;
        return Page::Form3;
    }
    // Form VA goes on to its second group question, about photographs; the default covers Form TX.
    switch (work.work_type) {
    case PA: return Page::frmWorkPa;
    case VA: return Page::frmVaGroupPhoto;
    default: return Page::Form1;
    }
}

void frmGrCpQ::recordForPrint()
{
    // Repeats the two settings of nextTarget() so that the record also has them when no next page
    // is chosen.
    if (allYes()) {
        work.num_authors = 1;
        work.num_claimants = 1;
    }
    // True when the group is new or its count has grown. From 5 to 7 contributions gives true,
    // from 5 to 4 false, and a withdrawn group has a count of 0, which cannot exceed the earlier
    // one.
    bool raised = (!attachedAtOpening_ && work.grcp_attached) || work.number_of_periodicals > countAtOpening_;
    work.remind_contributions = raised;
    if (raised) {
        // The position among the contributions goes back to the start only when there are more of
        // them; otherwise the stored position is left alone.
        work.cur_contribution_num = 0;
        work.contribution_back = false;
    }
}

} // namespace tavro
