// The interview: every road of the question tree to its recommendation, Back along
// each road, the messages of the question pages, and what each recommendation
// records for the form it starts.

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

#include "answers.h"
#include "core/forms.h"
#include "support/journey.h"
#include "toolkit/twips.h"

namespace tavro {

using enum WorkType;

namespace {

// The forms' first pages and the print page belong to other page families; here
// any page the table cannot make yet stands in as a bare window, so that a journey
// can see it open and the page before it close.
Window *withStandIns(Wizard &wizard, Page page)
{
    // makeWindow is asked first, so a page that has a real window gets it. Only when that yields
    // null does the bare Window below take its place, and the wizard then receives a window for
    // either kind of page.
    if (Window *made = makeWindow(wizard, page))
        return made;
    return new Window(wizard, page);
}

// Two wizards live side by side in these tests: the journey's own, driven through the inherited
// open and click, and standIns, driven through the helpers below. Both are built on the same
// program and pictures, so a helper that looks at standIns does not see a page opened with the
// inherited open.
struct Interview : test::Journey {
    Wizard standIns{program, pictures, withStandIns};

    // The windows are deleted in the destructor's body, while standIns and the journey's program
    // and pictures still exist. The base destructor runs later, so nothing a window may still
    // refer to has gone by then.
    ~Interview() override
    {
        for (Window *w : standIns.windows())
            delete w;
        settle();
    }

    // With more than one window visible, the last one in the order of windows() is taken, and null
    // is returned when none is visible. Tests that need a single page check onScreen as well,
    // because top alone would hide a page that failed to close.
    Window *top() const
    {
        Window *found = nullptr;
        for (Window *w : standIns.windows())
            if (w->isVisible())
                found = w;
        return found;
    }
    std::vector<Page> onScreen() const
    {
        std::vector<Page> pages;
        for (Window *w : standIns.windows())
            if (w->isVisible())
                pages.push_back(w->page());
        return pages;
    }
    // With no window visible this gives the splash page, which no test here expects. A comparison
    // then fails with a readable page name, where reading the page through a null window would
    // crash.
    Page at() const { return top() ? top()->page() : Page::frmSplash; }
    // Opens a page as the only window on screen.
    void start(Page page)
    {
        // The list is taken before the open, so it holds just the earlier windows. The open may
        // hand back a window that was in the list already, and the comparison in the loop keeps
        // that one from being told to leave.
        std::vector<Window *> before = standIns.windows();
        Window *opened = standIns.open(page);
        for (Window *w : before)
            if (w != opened)
                w->leave();
        settle();
    }
    void press(const QString &name)
    {
        auto *button = top() ? top()->findChild<QAbstractButton *>(name) : nullptr;
        // A failed ASSERT returns from this helper alone, and the calling test runs on. That is
        // why tests check at() or onScreen() after a press whose outcome matters.
        ASSERT_TRUE(button) << "no " << name.toStdString() << " on " << pageName(at());
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }
    // The second press looks up the top window afresh, so the option must leave the same question
    // on screen. On the first question, whose buttons act at once, press is used alone.
    void choose(const QString &option)
    {
        press(option);
        press("cmdNext");
    }
    void item(const QString &name)
    {
        QAction *action = top() ? top()->findChild<QAction *>(name) : nullptr;
        ASSERT_TRUE(action) << name.toStdString();
        EXPECT_TRUE(action->isEnabled()) << name.toStdString() << " is greyed";
        action->trigger();
        settle();
    }
    // False means either an enabled item or no such item, so only a true result proves that the
    // item exists. The function needs a visible window, as do checked and panel, since top() is
    // used without a null test.
    bool greyed(const QString &name) const
    {
        QAction *action = top()->findChild<QAction *>(name);
        return action && !action->isEnabled();
    }
    bool checked(const QString &option) const
    {
        auto *button = top()->findChild<QAbstractButton *>(option);
        return button && button->isChecked();
    }
    QString panel(const char *name) const
    {
        if (auto *box = top()->findChild<QPlainTextEdit *>(name))
            return box->toPlainText();
        if (auto *label = top()->findChild<QLabel *>(name))
            return label->text();
        return "<none>";
    }
    void picture(const std::string &name) const
    {
        // Pictures are written only when the variable names a folder. The result of the save is
        // ignored, so a folder that cannot be written to does not fail a test.
        QByteArray dir = qgetenv("TAVROLUNE_SCREENSHOTS");
        if (!dir.isEmpty() && top())
            top()->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
    }
};

// A road from the interview's first page: the option taken on each page (the
// first page's buttons act at once; on the others the option is chosen and Next
// pressed), the page it ends on and the name it leaves for that page's Back.
struct Road {
    // Pairs run in the order the pages are met, first question first. The test reads them forwards
    // to reach the recommendation and backwards to check Back.
    std::vector<std::pair<Page, QString>> steps;
    Page end;
    // The value "unchanged" is no page name: it is what the test puts in the record beforehand. A
    // road that expects it shows that going straight from the first page to a recommendation
    // leaves the field alone.
    std::string returnPage;
};

const Page Q1 = Page::frmQuestion1, Q2 = Page::frmQuestion2, Written = Page::frmQuestionWritten,
           Literary = Page::frmQuestionLiterary, Cpu = Page::frmQuestionCpu, Cpu2 = Page::frmQuestionCpu2,
           Con = Page::frmQuestionCon, Media = Page::frmQuestionMedia, Music = Page::frmQuestionMusic,
           Music2 = Page::frmQuestionMusic2, Serial = Page::frmQuestionSerial,
           Serial2 = Page::frmQuestionSerial2;

// The page a road ends on does not identify the road: six of them end on frmPaSummary, each with a
// different return name. Options 1, 3 and 4 of the continuation question are absent because they
// lead to a form's page and have a test of their own.
const std::vector<Road> roads = {
    {{{Q1, "newbutton"}, {Q2, "q2(0)"}, {Written, "qwritten(0)"}, {Literary, "qliterary(0)"}},
     Page::frmTxSummary, "frmQuestionLiterary"},
    {{{Q1, "newbutton"}, {Q2, "q2(0)"}, {Written, "qwritten(0)"}, {Literary, "qliterary(1)"}},
     Page::frmPaSummary, "frmQuestionLiterary"},
    {{{Q1, "newbutton"}, {Q2, "q2(0)"}, {Written, "qwritten(1)"}, {Serial, "Option1(0)"}},
     Page::frmSeSummary, "frmQuestionSerial"},
    {{{Q1, "newbutton"}, {Q2, "q2(0)"}, {Written, "qwritten(1)"}, {Serial, "Option1(1)"}, {Serial2, "Option1(0)"}},
     Page::frmGdnSummary, "frmQuestionSerial2"},
    {{{Q1, "newbutton"}, {Q2, "q2(0)"}, {Written, "qwritten(1)"}, {Serial, "Option1(1)"}, {Serial2, "Option1(1)"}},
     Page::frmSegSummary, "frmQuestionSerial2"},
    {{{Q1, "newbutton"}, {Q2, "q2(1)"}}, Page::frmPaSummary, "frmQuestion2"},
    {{{Q1, "newbutton"}, {Q2, "q2(2)"}}, Page::frmVaSummary, "frmQuestion2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(0)"}}, Page::frmTxSummary, "frmQuestionCpu"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(2)"}}, Page::frmMwSummary, "frmQuestionCpu"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(0)"}}, Page::frmVaSummary,
     "frmQuestionCpu2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(1)"}}, Page::frmPaSummary,
     "frmQuestionCpu2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(2)"}}, Page::frmSrSummary,
     "frmQuestionCpu2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(3)"}}, Page::frmSeSummary,
     "frmQuestionCpu2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(4)"}, {Serial2, "Option1(0)"}},
     Page::frmGdnSummary, "frmQuestionSerial2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(4)"}, {Serial2, "Option1(1)"}},
     Page::frmSegSummary, "frmQuestionSerial2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(5)"}}, Page::frmTxSummary,
     "frmQuestionCpu2"},
    {{{Q1, "newbutton"}, {Q2, "q2(3)"}, {Cpu, "Option1(1)"}, {Cpu2, "Option1(6)"}}, Page::frmGrcpSummary,
     "frmQuestionCpu2"},
    {{{Q1, "newbutton"}, {Q2, "q2(4)"}, {Media, "Option1(0)"}}, Page::frmPaSummary, "frmQuestionMedia"},
    {{{Q1, "newbutton"}, {Q2, "q2(4)"}, {Media, "Option1(1)"}}, Page::frmSrSummary, "frmQuestionMedia"},
    {{{Q1, "newbutton"}, {Q2, "q2(4)"}, {Media, "Option1(2)"}}, Page::frmTxSummary, "frmQuestionMedia"},
    {{{Q1, "newbutton"}, {Q2, "q2(5)"}, {Music, "Option1(0)"}}, Page::frmPaSummary, "frmQuestionMusic"},
    {{{Q1, "newbutton"}, {Q2, "q2(5)"}, {Music, "Option1(1)"}}, Page::frmSrSummary, "frmQuestionMusic"},
    {{{Q1, "newbutton"}, {Q2, "q2(5)"}, {Music, "Option1(2)"}, {Music2, "Option1(0)"}}, Page::frmSrSummary,
     "frmQuestionMusic2"},
    {{{Q1, "newbutton"}, {Q2, "q2(5)"}, {Music, "Option1(2)"}, {Music2, "Option1(1)"}}, Page::frmPaSummary,
     "frmQuestionMusic2"},
    {{{Q1, "renew"}}, Page::frmReSummary, "unchanged"},
    {{{Q1, "cmdca"}}, Page::frmCaSummary, "unchanged"},
    {{{Q1, "continuation"}, {Con, "Option1(0)"}}, Page::frmConSummary, "frmQuestionCon"},
    {{{Q1, "continuation"}, {Con, "Option1(2)"}}, Page::frmGrpphconSummary, "frmQuestionCon"},
};

TEST_F(Interview, EveryRoadLeadsToItsRecommendationAndBackAlongItself)
{
    // This opening part runs on the journey's own wizard and shows that the interview can be
    // reached from the opening screen by clicks. The roads below start directly on the first
    // question in standIns.
    open(Page::frmTavroluneOpen).click("Command1").click("Command1");
    EXPECT_EQ(page(), Page::frmQuestion1); // "I don't know which form I need"
    click("cmdCancel");

    for (const Road &road : roads) {
        SCOPED_TRACE(pageName(road.end));
        // The field is seeded again for each road, since the road before has usually left its own
        // question's name there.
        work.interview_return_page = "unchanged";
        start(Q1);
        for (const auto &[onPage, option] : road.steps) {
            // A wrong page ends the whole test here, because the remaining options of the road
            // would be sought on a page that does not have them.
            ASSERT_EQ(at(), onPage);
            if (onPage == Q1)
                press(option);
            else
                choose(option);
        }
        ASSERT_EQ(at(), road.end);
        // One visible window at the end means that each page on the way closed when the next one
        // opened.
        EXPECT_EQ(onScreen().size(), 1u);
        EXPECT_EQ(work.interview_return_page, road.returnPage);
        EXPECT_EQ(work.work_type, NoForm); // only the recommendation's Next or Save sets it

        // Back retraces the road, each page showing the answer that led on.
        for (auto step = road.steps.rbegin(); step != road.steps.rend(); ++step) {
            // For the first road this is four presses from frmTxSummary: to Literary with
            // qliterary(0) checked, to Written with qwritten(0), to Q2 with q2(0), and last to Q1.
            press("cmdBack");
            ASSERT_EQ(at(), step->first);
            // The first question is left out because its buttons act at once and there is no
            // chosen option to show again.
            if (step->first != Q1) {
                EXPECT_TRUE(checked(step->second)) << step->second.toStdString();
            }
        }
        EXPECT_EQ(onScreen().size(), 1u);
    }
}

// These are the options of the continuation question that skip the recommendation page. With no
// recommendation to record the form, the question's own Next has to set the work type and the
// entry pages.
TEST_F(Interview, ThreeContinuationFormsStartFromTheQuestionItself)
{
    struct Case {
        QString option;
        WorkType workType;
        // A pointer to member lets one loop read a different entry field for each form:
        // work.*c.entry is gattcon_entry_page in the first case and mwcon_entry_page in the
        // second.
        std::string WorkRecord::*entry;
        Page first;
    };
    const Case cases[] = {
        {"Option1(1)", GATTCON, &WorkRecord::gattcon_entry_page, Page::frmGattCon},
        {"Option1(3)", MWCON, &WorkRecord::mwcon_entry_page, Page::frmMwCon1},
        {"Option1(4)", RECON, &WorkRecord::recon_entry_page, Page::frmReCon},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(pageName(c.first));
        program.clearWorkRecord();
        start(Q1);
        press("continuation");
        choose(c.option);
        EXPECT_EQ(onScreen(), std::vector<Page>{c.first});
        EXPECT_EQ(work.work_type, c.workType);
        // The question's name must be in two places, the form's own entry field and
        // con_entry_page. Checking one would not show that the other was filled.
        EXPECT_EQ(work.*c.entry, "frmQuestionCon");
        EXPECT_EQ(work.con_entry_page, "frmQuestionCon");
        EXPECT_EQ(work.interview_return_page, "frmQuestionCon");

        // A saved and reopened work still goes back to the question.
        std::string path = folder / "savedwork/continued.tvc";
        desktop.files = {path};
        ASSERT_TRUE(program.saveWorkAs());
        // Clearing between the save and the open makes sure that the values checked next come from
        // the file and are not left over in memory. The same path serves all three cases, each
        // save replacing the one before.
        program.clearWorkRecord();
        ASSERT_TRUE(program.openWorkFile(path));
        EXPECT_EQ(work.work_type, c.workType);
        EXPECT_EQ(work.*c.entry, "frmQuestionCon");
        EXPECT_EQ(entryOrOpeningScreen(work.*c.entry), Page::frmQuestionCon);
    }
    // The question shows the last answer again.
    start(Con);
    // The loop's last case chose Option1(4), and the work record has been cleared since then. That
    // the option is still checked shows that this answer outlives a cleared record.
    EXPECT_TRUE(checked("Option1(4)"));
    EXPECT_EQ(panel("txtInstruct"), "Used ONLY in conjunction with Form RE - Renewal of Copyright.");
    EXPECT_EQ(panel("lblEx"), "Form RE/CON");
}

TEST_F(Interview, NextWithNothingChosenSaysSoAndStays)
{
    // The music question is missing from this table because it opens with an option already
    // chosen, so Next there cannot be refused. The last part of the test covers it.
    const std::pair<Page, std::string> cases[] = {
        {Q2, "You must select a Work Type."},
        {Written, "You must select a Written Work Type."},
        {Literary, "You must select a Literary Work Type."},
        {Cpu, "You must select a Work Type."},
        {Cpu2, "You must select an Online Work Type."},
        {Con, "Please select a continuation form to continue."},
        {Media, "To continue, select an one of the options."},
        {Music2, "To continue, choose Yes or No to the question."},
        {Serial, "You must specify the number of serial issues that you are registering."},
        {Serial2, "You must select a Serial Work type."},
    };
    // One seed is enough for the whole loop, since a refused Next must not write to the field. A
    // page that did write would show up in its own turn.
    work.interview_return_page = "before";
    for (const auto &[question, message] : cases) {
        SCOPED_TRACE(pageName(question));
        start(question);
        press("cmdNext");
        EXPECT_EQ(desktop.lastMessage(), message);
        EXPECT_EQ(onScreen(), std::vector<Page>{question});
        EXPECT_EQ(work.interview_return_page, "before");
    }
    // A stored answer is the option's number plus one, so zero means that nothing was chosen. As
    // no answer is negative, a sum of zero proves that each of these fields is still empty.
    EXPECT_EQ(work.q_worktype_answer + work.q_written_answer + work.q_literary_answer + work.q_computer_answer +
                  work.q_online_answer + work.q_con_answer + work.q_media_answer + work.q_music_owner_answer +
                  work.q_serial_answer + work.q_serial_group_answer,
              0);

    // The music question never lacks an answer: a first visit chooses the composition.
    start(Music);
    EXPECT_TRUE(checked("Option1(0)"));
    EXPECT_EQ(panel("txtInstruct"), "Musical works including any accompanying words.");
    EXPECT_EQ(panel("lblEx"), "Composition");
    EXPECT_EQ(panel("txtEx"), "Opera, Musical");
    press("cmdNext");
    EXPECT_EQ(at(), Page::frmPaSummary);
    // The first option, Option1(0), is stored as 1. It is stored by Next even though the user
    // never clicked it.
    EXPECT_EQ(work.q_music_answer, 1);
}

TEST_F(Interview, SomeQuestionsKeepAChoiceLeftByBackAndOthersDoNot)
{
    // The computer and continuation questions store the choice on Back.
    start(Q1);
    press("continuation");
    press("Option1(4)");
    press("cmdBack");
    EXPECT_EQ(at(), Q1);
    // Option1(4) is stored as 5, one more than its number, although Next was never pressed.
    EXPECT_EQ(work.q_con_answer, 5);
    EXPECT_EQ(work.interview_return_page, "frmQuestion1");

    // The music question does not: Back forgets the recording.
    press("newbutton");
    choose("q2(5)");
    // The option is pressed without Next, so the only thing that could store it is the Back that
    // follows.
    press("Option1(1)");
    press("cmdBack");
    EXPECT_EQ(at(), Q2);
    EXPECT_EQ(work.q_music_answer, 0);
    EXPECT_TRUE(checked("q2(5)"));
    press("cmdNext");
    // With nothing stored, the page falls back to its preset first option. Had Back kept the
    // recording, Option1(1) would be checked here.
    EXPECT_TRUE(checked("Option1(0)"));

    // The first three questions forget their answers with the work record; the
    // later ones keep theirs for the rest of the run.
    press("cmdCancel");
    EXPECT_EQ(at(), Page::frmTavroluneOpen);
    EXPECT_EQ(work.q_worktype_answer, 0);
    start(Q2);
    EXPECT_FALSE(checked("q2(5)"));
    start(Con);
    EXPECT_TRUE(checked("Option1(4)"));
}

// The flag music_needs_sr is set by one pair of answers, option 2 on the music question and then
// option 1 on the ownership question. The test follows the flag itself, and the next one follows
// the notice that it leads to.
TEST_F(Interview, FormPaAsksForFormSrOnlyWhileTheOwnersDiffer)
{
    start(Music);
    choose("Option1(2)");
    ASSERT_EQ(at(), Music2);
    EXPECT_EQ(panel("lblEx"), "Is ownership in the composition and sound recording exactly the same?");
    choose("Option1(1)");
    EXPECT_EQ(at(), Page::frmPaSummary);
    EXPECT_TRUE(work.music_needs_sr);

    // The user changes the answer to a plain recording: no Form SR is owed.
    press("cmdBack");
    ASSERT_EQ(at(), Music2);
    press("cmdBack");
    ASSERT_EQ(at(), Music);
    choose("Option1(1)");
    EXPECT_EQ(at(), Page::frmSrSummary);
    EXPECT_FALSE(work.music_needs_sr);

    // Nor after a new registration.
    work.music_needs_sr = true;
    // The step before had already lowered the flag, so it was raised by hand above. Otherwise the
    // check after Cancel would pass without Cancel doing anything.
    press("cmdCancel");
    EXPECT_FALSE(work.music_needs_sr);
}

// Music, then Both, then No on the ownership question: Form PA is followed by
// Form SR. An answer off that road, Next on another recommendation or on the form
// chooser withdraws it; Back alone does not, nor the notice's own OK.
TEST_F(Interview, TheFormSrNoticeFollowsTheLatestAnswers)
{
    // Leaves the wizard on the Form PA recommendation with Form SR owed. From there one Back
    // reaches the ownership question, two the music question, three Q2, four Q1 and five the form
    // chooser, which explains the counts passed to back below.
    auto differentOwners = [this] {
        program.clearWorkRecord();
        start(Q1);
        press("newbutton");
        choose("q2(5)");
        choose("Option1(2)");
        choose("Option1(1)");
        ASSERT_EQ(at(), Page::frmPaSummary);
    };
    auto back = [this](int times) {
        for (int i = 0; i < times; ++i)
            press("cmdBack");
    };
    // Fills Form PA from here on and prints its first sheet; true when the print
    // asked for Form SR (answered Cancel, or OK when `ok`).
    auto printFormPa = [this](bool ok, const std::string &shot) {
        monkey::fillAnswers(work, PA);
        // The scripted answers are queued in plenty, so that a question raised by a form page on
        // the way finds a Yes waiting.
        desktop.answers.assign(100, Answer::Yes);
        // The limit of 80 turns keeps a page that refuses Next from looping for ever. The check
        // after the loop then reports that the print page was not reached.
        for (int turns = 0; turns < 80 && at() != Page::frmPrint; ++turns)
            press("cmdNext");
        EXPECT_EQ(at(), Page::frmPrint);
        if (!shot.empty())
            picture(shot);
        // Questions asked on the way through the form are dropped here, so the count taken after
        // the print covers the print alone.
        desktop.questions.clear();
        desktop.confirmations = {ok};
        press("Image2");
        return desktop.questions.size() == 1 &&
               desktop.questions[0].find("Sound Reording are not the same") != std::string::npos;
    };

    // The road itself, Back to the recommendation on the way: the notice, whose
    // OK opens the Form SR recommendation, whose Back brings it back.
    differentOwners();
    // Going into the form and back once before printing shows that neither move withdraws the
    // notice.
    press("cmdNext");
    back(1);
    ASSERT_EQ(at(), Page::frmPaSummary);
    EXPECT_TRUE(printFormPa(true, "print-form-pa-owing-form-sr"));
    ASSERT_EQ(at(), Page::frmSrSummary);
    press("cmdBack");
    ASSERT_EQ(at(), Page::frmPrint);
    press("Image2");
    // The list was last emptied inside printFormPa, just before its print. It therefore holds that
    // notice and the one from this second print, which makes two.
    EXPECT_EQ(desktop.questions.size(), 2u); // asked again
    desktop.questions.clear();

    // Performing Arts, or Multimedia with an audiovisual element, after all.
    differentOwners();
    // Three Backs lead to Q2, and another option there leads to the same recommendation,
    // frmPaSummary, by a road without the ownership question. The page is the same, so only the
    // withdrawn flag can make the print silent.
    back(3);
    choose("q2(1)");
    ASSERT_EQ(at(), Page::frmPaSummary);
    EXPECT_FALSE(printFormPa(false, "print-form-pa-alone"));
    differentOwners();
    back(3);
    choose("q2(4)");
    choose("Option1(0)");
    ASSERT_EQ(at(), Page::frmPaSummary);
    EXPECT_FALSE(printFormPa(false, {}));

    // Form PA chosen on the chooser instead.
    differentOwners();
    back(5);
    ASSERT_EQ(at(), Page::frmWorkType);
    monkey::fillAnswers(work, PA);
    press("cmdFormType");
    ASSERT_TRUE(checked("worktype(1)"));
    press("cmdNext");
    EXPECT_FALSE(printFormPa(false, {}));

    // Another recommendation's Next: here Form RE's.
    differentOwners();
    back(4);
    press("renew");
    press("cmdNext");
    EXPECT_EQ(at(), Page::frmAuthorNum);
    // The flag is read directly here, since this road has left Form PA and there is no Form PA
    // print to try.
    EXPECT_FALSE(work.music_needs_sr);
}

TEST_F(Interview, BeforeAFormIsChosenQuestionPagesAskNothingAndKeepTheirCaption)
{
    std::string path = folder / "savedwork/mine.tvc";
    desktop.files = {path};
    // The work is given a file name first. The name would otherwise be missing from the caption
    // simply because there was none to show.
    ASSERT_TRUE(program.saveWorkAs());
    for (Page question : {Q1, Q2, Cpu2}) {
        start(question);
        EXPECT_FALSE(top()->windowTitle().contains("mine.tvc"));
        EXPECT_TRUE(greyed("mnuSave"));
        EXPECT_TRUE(greyed("mnuSaveAs"));
        EXPECT_TRUE(greyed("mnuLoadProf"));
        EXPECT_FALSE(top()->findChild<QAbstractButton *>("cmdSave"));
        // One comparison covers both outcomes: the item is greyed on the first two questions and
        // not on Cpu2.
        EXPECT_EQ(greyed("mnuCirc"), question != Cpu2);
    }
    start(Q2);
    EXPECT_EQ(top()->windowTitle(), "Interview Question - Work Type - Tavrolune Copyright");

    work.title = "typed on a form page";
    start(Cpu2);
    item("mnuNew");
    EXPECT_EQ(at(), Page::frmWorkType);
    EXPECT_EQ(work.title, "");
    // The title typed above was never saved, yet New dropped it without asking. The empty list of
    // questions is what proves this.
    EXPECT_TRUE(desktop.questions.empty());

    start(Serial);
    // An empty optional in the list of files plays the user cancelling the file dialog.
    desktop.files = {std::nullopt};
    item("mnuOpen");
    EXPECT_EQ(at(), Serial); // the cancelled open keeps the page
    item("mnuExit");
    EXPECT_TRUE(standIns.quitting());
    EXPECT_TRUE(desktop.questions.empty());
}

} // namespace
} // namespace tavro

namespace tavro {
namespace {

// One row holds what the Next of a recommendation must do: the work type it sets, the entry field
// it fills and the page it opens.
struct Recommended {
    Page page;
    WorkType workType;
    std::string WorkRecord::*entry;
    Page first;
};

// The table also covers frmMwConSummary and frmReConSummary, which no road of the interview ends
// on. Forms TX, PA and VA share the first page frmGrCpQ, so the page alone cannot show that the
// right form was recorded, and the work type is checked too.
const Recommended recommended[] = {
    {Page::frmTxSummary, TX, &WorkRecord::tx_entry_page, Page::frmGrCpQ},
    {Page::frmReSummary, RE, &WorkRecord::re_entry_page, Page::frmAuthorNum},
    {Page::frmPaSummary, PA, &WorkRecord::pa_entry_page, Page::frmGrCpQ},
    {Page::frmSrSummary, SR, &WorkRecord::sr_entry_page, Page::frmTitleSr},
    {Page::frmVaSummary, VA, &WorkRecord::va_entry_page, Page::frmGrCpQ},
    {Page::frmSeSummary, SE, &WorkRecord::se_entry_page, Page::frmTitleSe},
    {Page::frmSegSummary, SEG, &WorkRecord::seg_entry_page, Page::frmTitleSeGroup},
    {Page::frmGdnSummary, GDN, &WorkRecord::gdn_entry_page, Page::frmTitleGdn},
    {Page::frmConSummary, CON, &WorkRecord::con_entry_page, Page::frmCon1},
    {Page::frmGrpphconSummary, GRPPHCON, &WorkRecord::grpph_entry_page, Page::frmGrPph1},
    {Page::frmMwConSummary, MWCON, &WorkRecord::mwcon_entry_page, Page::frmMwCon1},
    {Page::frmReConSummary, RECON, &WorkRecord::recon_entry_page, Page::frmReCon},
    {Page::frmCaSummary, CA, &WorkRecord::ca_entry_page, Page::frmCa1},
    {Page::frmMwSummary, MW, &WorkRecord::mw_entry_page, Page::frmTitleMw},
    {Page::frmGrcpSummary, GRCP, &WorkRecord::grcp_entry_page, Page::frmGrCp1},
};

TEST_F(Interview, EachRecommendationRecordsItsFormAndOpensItsFirstPage)
{
    for (const Recommended &r : recommended) {
        SCOPED_TRACE(pageName(r.page));
        program.clearWorkRecord();
        start(r.page);
        picture(std::string("recommendation-") + pageName(r.page));

        // Save records the form before Next has been pressed, but no entry page.
        std::string path = folder / ("savedwork/" + std::string(pageName(r.page)) + ".tvc");
        desktop.files = {path};
        item("mnuSaveAs");
        EXPECT_EQ(top()->windowTitle().toStdString(),
                  std::string(pageName(r.page)) + ".tvc - " + top()->windowTitle().toStdString().substr(
                      top()->windowTitle().toStdString().find(" - ") + 3));
        program.clearWorkRecord();
        ASSERT_TRUE(program.openWorkFile(path));
        EXPECT_EQ(work.work_type, r.workType);
        // The entry page stays empty because it is written only by Next. A work saved at this
        // point knows its form but not the page that led to it.
        EXPECT_EQ(work.*r.entry, "");

        // Next records the form and the page, opens the first page and closes.
        work.work_type = NoForm;
        // The work type was reset just above because the reopened file had brought it back.
        // Without that, the check after Next could not tell who had set it.
        start(r.page);
        press("cmdNext");
        EXPECT_EQ(onScreen(), std::vector<Page>{r.first});
        EXPECT_EQ(work.work_type, r.workType);
        EXPECT_EQ(work.*r.entry, pageName(r.page));
        // ... and the saved work's first page leads back here.
        desktop.files = {path};
        ASSERT_TRUE(program.saveWorkAs());
        program.clearWorkRecord();
        ASSERT_TRUE(program.openWorkFile(path));
        EXPECT_EQ(work.work_type, r.workType);
        EXPECT_EQ(firstPage(work.work_type), r.first);
        // The stored name is turned back into a page, which closes the circle: the form's first
        // page can find this recommendation again from the file alone.
        EXPECT_EQ(entryOrOpeningScreen(work.*r.entry), r.page);
    }
}

TEST_F(Interview, FormVaGoesBackToItsRecommendationInTheSameRunAndAfterReopening)
{
    start(Q2);
    choose("q2(2)");
    press("cmdNext");
    EXPECT_EQ(onScreen(), std::vector<Page>{Page::frmGrCpQ}); // the recommendation has closed
    // The recommendation's window has closed, so Back has to open the page anew from the name kept
    // in va_entry_page.
    press("cmdBack");
    EXPECT_EQ(onScreen(), std::vector<Page>{Page::frmVaSummary});

    press("cmdNext");
    std::string path = folder / "savedwork/va.tvc";
    desktop.files = {path};
    ASSERT_TRUE(program.saveWorkAs());
    program.clearWorkRecord();
    work.interview_return_page.clear(); // as in a new run
    ASSERT_TRUE(program.openWorkFile(path));
    // firstPage gives an optional, and reading it here relies on the file having restored the work
    // type VA.
    start(*firstPage(work.work_type));
    press("cmdBack");
    EXPECT_EQ(onScreen(), std::vector<Page>{Page::frmVaSummary});
    press("cmdBack"); // its question is unknown in this run
    // The file brought back the recommendation's name but not the question before it. With
    // interview_return_page empty, Form VA's recommendation falls back to the interview's first
    // page.
    EXPECT_EQ(onScreen(), std::vector<Page>{Q1});
}

TEST_F(Interview, RecommendationsGoBackByTheQuestionThatLedThere)
{
    struct Case {
        Page page;
        std::string returnPage;
        Page back;
    };
    // Each page accepts only certain names and otherwise uses a fallback of its own. The name
    // frmPrint takes the Form SR recommendation to the print page, while Form PA's ignores it and
    // goes to Literary; the group photograph and the two continuation pages at the end fall back
    // to the opening screen.
    const Case cases[] = {
        // Pages whose own questions are unknown to them, as after a work reopened in
        // a new run, start the interview again.
        {Page::frmTxSummary, "", Q1},
        {Page::frmTxSummary, "frmQuestion2", Q1},
        {Page::frmSrSummary, "frmQuestion2", Q1},
        {Page::frmVaSummary, "frmQuestionMusic", Q1},
        {Page::frmSeSummary, "", Q1},
        {Page::frmSegSummary, "frmQuestionSerial", Q1},
        {Page::frmMwSummary, "frmQuestionCpu2", Q1},
        {Page::frmGrcpSummary, "", Q1},
        {Page::frmSrSummary, "frmPrint", Page::frmPrint},
        {Page::frmPaSummary, "", Literary},
        {Page::frmPaSummary, "frmPrint", Literary},
        {Page::frmPaSummary, "frmQuestionCpu2", Cpu2},
        {Page::frmGdnSummary, "", Serial2},
        {Page::frmConSummary, "", Con},
        {Page::frmReSummary, "frmQuestionCpu", Q1},
        {Page::frmCaSummary, "frmQuestionCpu", Q1},
        {Page::frmGrpphconSummary, "frmQuestionCon", Con},
        {Page::frmGrpphconSummary, "frmQuestion2", Page::frmTavroluneOpen},
        {Page::frmMwConSummary, "frmQuestionCon", Con},
        {Page::frmMwConSummary, "", Page::frmTavroluneOpen},
        {Page::frmReConSummary, "", Page::frmTavroluneOpen},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(pageName(c.page)) + " with '" + c.returnPage + "'");
        work.work_type = NoForm;
        work.interview_return_page = c.returnPage;
        start(c.page);
        press("cmdBack");
        EXPECT_EQ(onScreen(), std::vector<Page>{c.back});
        EXPECT_EQ(work.work_type, NoForm); // Back stores nothing
        EXPECT_EQ(work.interview_return_page, c.returnPage);
    }
}

TEST_F(Interview, RecommendationMenusAndTexts)
{
    std::filesystem::create_directory(folder / "profiles");
    // With a profile file in place, an item that is greyed below cannot be explained by an empty
    // profiles folder.
    test::writeBytes(folder / "profiles/Ann.tvp", "Ann\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\x9d\r\n");
    start(Page::frmCaSummary);
    // On this page the item does not exist at all, which greyed could not tell from an enabled
    // one, so the action itself is looked up.
    EXPECT_FALSE(top()->findChild<QAction *>("mnuCirc"));
    EXPECT_TRUE(greyed("mnuNewProf"));
    EXPECT_EQ(panel("Label2").toStdString(),
              "Use Form CA When:\n\n-An earlier registration has been completed in the Copyright Office; and \n\n"
              "-Some of the facts given in that registration are incorrect or incomplete; and \n\n"
              "-You want to place the correct or complete facts on record.");
    EXPECT_EQ(panel("txtInstruct"), "");

    start(Page::frmSrSummary);
    EXPECT_FALSE(greyed("mnuNewProf"));
    EXPECT_TRUE(greyed("mnuLoadProf"));
    EXPECT_TRUE(panel("Label2").contains("the underlyingmusical, dramatic"));
    EXPECT_TRUE(panel("Label2").contains("picture soundtrackor an audio"));
    EXPECT_EQ(top()->windowTitle(), "Form SR Summary - Tavrolune Copyright");

    start(Page::frmPaSummary);
    EXPECT_TRUE(greyed("mnuNewProf"));
    EXPECT_TRUE(panel("Label2").contains("(2)dramatic works"));
    work.work_type = PA;
    item("mnuCirc");
    EXPECT_TRUE(standIns.find(Page::frmCircPa));

    start(Page::frmReSummary);
    EXPECT_TRUE(panel("Label3").startsWith("Some Basic Points About Renewal:\n\n(1) A work"));
    EXPECT_FALSE(top()->findChild<QLabel *>("Label2"));

    start(Page::frmGrcpSummary);
    EXPECT_EQ(top()->windowTitle(), "Form GRCP Summary - Tavrolune Copyright");
    EXPECT_FALSE(top()->findChild<QLabel *>("Label2"));
}

TEST_F(Interview, TheStartPageExplainsEachChoiceUnderTheMouse)
{
    start(Q1);
    picture("interview-start");
    // The text shown before the mouse moves is kept, so that it can be compared whole once the
    // pointer has left the button.
    QString overview = panel("txtInstruct");
    EXPECT_TRUE(overview.startsWith("1. New Registration - Work has never been registered.\n\n2. Renewal"));
    auto *renew = top()->findChild<QWidget *>("renew");
    QTest::mouseMove(renew, renew->rect().center());
    settle();
    EXPECT_EQ(panel("txtInstruct"),
              "For works originally registered between Jan. 1, 1964 through Dec. 31, 1977.");
    QTest::mouseMove(top()->body(), QPoint(px(3000), px(5000))); // the bare window
    settle();
    EXPECT_EQ(panel("txtInstruct").toStdString(), overview.toStdString());

    // This loop checks nothing beyond opening each question; it is there for the pictures, which
    // are taken only when a screenshot folder is set.
    for (Page question : {Q2, Written, Literary, Cpu, Cpu2, Con, Media, Music, Music2, Serial, Serial2}) {
        start(question);
        picture(std::string("question-") + pageName(question));
    }
    start(Cpu);
    EXPECT_EQ(panel("lblEx"), "Type of computer work");
    EXPECT_FALSE(checked("Option1(0)"));
    start(Cpu2);
    EXPECT_EQ(panel("txtInstruct"), "");
    // The explanation must change as soon as the option is pressed, so Next is not pressed here.
    press("Option1(6)");
    EXPECT_EQ(panel("lblEx"), "A group of contributions to a periodical");
    // The expected text holds a curly apostrophe, which takes several bytes in UTF-8, so it is
    // decoded explicitly.
    EXPECT_EQ(panel("txtInstruct"), QString::fromUtf8("All issues are a new collective work and it’s a work made for hire."));
    start(Serial);
    press("Option1(1)");
    EXPECT_EQ(panel("lblEx"), "Multiple Issues of a Serial");
    start(Literary);
    press("qliterary(0)");
    EXPECT_EQ(panel("lblEx"), "Written Work");
}

// Each question page heads the two frames of its instruction column in bold
// 8.25-point type; what the frames hold keeps the ordinary type.
TEST_F(Interview, TheInstructionColumnsFramesAreHeadedInBold)
{
    for (Page question :
         {Q1, Q2, Written, Literary, Cpu, Cpu2, Con, Media, Music, Music2, Serial, Serial2}) {
        SCOPED_TRACE(pageName(question));
        start(question);
        for (const char *frame : {"Frame2", "Frame3"}) {
            QFont caption = top()->findChild<QWidget *>(frame)->font();
            EXPECT_TRUE(caption.bold()) << frame;
            // Comparing for exact equality is sound here because 8.25 has an exact binary value.
            EXPECT_EQ(caption.pointSizeF(), 8.25) << frame;
        }
        // In Qt a child widget takes its parent's font unless it has one of its own. Bold set on a
        // frame would therefore spread to the boxes inside it, and this check catches that.
        for (const char *box : {"txtInstruct", "txtEx"})
            EXPECT_FALSE(top()->findChild<QWidget *>(box)->font().bold()) << box;
    }
}

} // namespace
} // namespace tavro
