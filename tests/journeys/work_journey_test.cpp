// Form TX's title page on the skeleton, and the work's Save, Save As and Open from
// a page, with the save questions of New, Open and Exit.

#include <QLabel>

#include <QClipboard>

#include "core/cp1252.h"
#include "core/work_file.h"
#include "support/journey.h"

namespace tavro {

using enum WorkType;

namespace {

// Walks the wizard's real pages with typed keys, clicks and menu choices, then checks the work
// record, the page on show, the captions and the bytes of the saved files. Replies are queued in
// desktop before the action that asks for them: answers feed the questions and files feed the Save
// and Open dialogs. The tests share one record, work, between pages, core calls and checks, so a
// field meant to show on a page is set before that page is opened. Saved files are read back as
// bytes or into a second record, so a check does not rest on what the page displays.
struct WorkJourney : test::Journey {
    // The work type is set before the page opens. ASSERT_EQ returns from the function it stands
    // in, so this helper has to return void.
    void startTitlePage()
    {
        work.work_type = TX;
        open(Page::Form1);
        ASSERT_EQ(page(), Page::Form1);
    }
    // Gives the full path as a string, the same form that program.file.fileName and the queued
    // dialog replies use.
    std::string saved(const std::string &name) { return folder / ("savedwork/" + name); }
};

TEST_F(WorkJourney, TheTitlePageLoadsStoresAndMovesOn)
{
    work.title = std::string(205, 'T'); // longer than the box: kept whole
    work.con2_caller_form = "";
    startTitlePage();
    EXPECT_EQ(shown()->windowTitle(), "Form TX - Tavrolune Copyright");
    EXPECT_EQ(text("title").length(), 205);
    // text() answers with this marker for a name that is not an edit box, so the label is read
    // through control<QLabel> instead.
    EXPECT_EQ(text("lblEx"), "<no box lblEx>");
    EXPECT_EQ(control<QLabel>("lblEx")->text(), "Title of Work");
    EXPECT_FALSE(control<QWidget>("printimg")->isVisible());
    screenshot("form1");

    type("ser_volume", "Vol. 5");
    type("ser_number", "12a");
    // The letter is refused as it is typed, so the digits before it stay: "12a" leaves "12".
    EXPECT_EQ(text("ser_number"), "12");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");
    type("collective_title", "Guide\nTo Classics");
    click("cmdNext");
    // The 200-character limit holds for typing and pasting. A title of 205 loaded from the record
    // must come back uncut when the page stores it.
    EXPECT_EQ(work.title, std::string(205, 'T'));
    EXPECT_EQ(work.ser_volume, "Vol. 5");
    EXPECT_EQ(work.ser_number, "12");
    // The box holds a typed break as a lone line feed, while the record keeps it as carriage
    // return and line feed.
    EXPECT_EQ(work.collective_title, "Guide\r\nTo Classics");
    EXPECT_EQ(work.title_page_name, "Form1");
    EXPECT_EQ(page(), Page::Form2);
    click("cmdBack");
    EXPECT_EQ(page(), Page::Form1);
    EXPECT_EQ(text("ser_number"), "12");
}

TEST_F(WorkJourney, TheTitleBoxTakesTwoHundredCharactersTypedOrPasted)
{
    startTitlePage();
    // The b is character 200 and fits; the c would be number 201 and is dropped.
    type("title", QString(199, 'a') + "bc");
    EXPECT_EQ(text("title"), QString(199, 'a') + "b");
    auto *title = control<QLineEdit>("title");
    title->clear();
    // A paste that is merely too long is cut to the limit, 250 down to 200, unlike one with a
    // refused character, which adds nothing.
    QGuiApplication::clipboard()->setText(QString(250, 'p'));
    title->setFocus();
    QTest::keySequence(title, QKeySequence::Paste);
    EXPECT_EQ(title->text().length(), 200);
}

TEST_F(WorkJourney, APasteWithARefusedCharacterIsRefusedWhole)
{
    startTitlePage();
    auto *number = control<QLineEdit>("ser_number");
    number->setFocus();
    // Typed key by key this would leave the digits in the box. Pasted, the hyphen makes the box
    // refuse the digits as well.
    QGuiApplication::clipboard()->setText("12-4");
    QTest::keySequence(number, QKeySequence::Paste);
    EXPECT_EQ(number->text(), "");
    EXPECT_EQ(desktop.lastMessage(), "You may only enter numerals.");

    auto *title = control<QLineEdit>("title");
    title->setFocus();
    // The sharp s has a place in code page 1252, the encoding of work files, but U+0142 has none,
    // and that one character turns the whole paste away.
    QGuiApplication::clipboard()->setText(QString("Stra\u00dfe ") + QChar(0x0142));
    QTest::keySequence(title, QKeySequence::Paste);
    EXPECT_EQ(title->text(), "");
    // 0x9D is a position that code page 1252 leaves unassigned, so this control character is
    // refused too.
    QGuiApplication::clipboard()->setText(QString("bad") + QChar(0x9D));
    QTest::keySequence(title, QKeySequence::Paste);
    EXPECT_EQ(title->text(), "");
    // Curly quotes lie far above U+00FF in Unicode but have places in code page 1252, so a test of
    // the code point's size alone would wrongly refuse them.
    QGuiApplication::clipboard()->setText(QString("Chlo\u00eb\u2019s \u201cDawn\u201d"));
    QTest::keySequence(title, QKeySequence::Paste);
    EXPECT_EQ(title->text(), QString("Chlo\u00eb\u2019s \u201cDawn\u201d"));
}

TEST_F(WorkJourney, AMultiLineBoxLeftAloneSavesItsTextAsTheFileGaveIt)
{
    struct Box {
        Page page;
        WorkType workType;
        const char *name;
        // A pointer to member lets one loop set and check a different text field of the record for
        // each page.
        std::string WorkRecord::*field;
    };
    const Box boxes[] = {
        {Page::Form1, TX, "collective_title", &WorkRecord::collective_title},
        {Page::frmTitleSr, SR, "title", &WorkRecord::title},
        {Page::frmCon2, CON, "con_title2", &WorkRecord::con_title2},
    };
    // A lone line feed is an ordinary character of a work file's line.
    const std::string given = "Guide\nTo\r\nClassics";
    for (const Box &b : boxes) {
        // Windows from the pass before are left and settled before the record is cleared and
        // filled again for the next page.
        for (Window *w : wizard.windows())
            w->leave();
        settle();
        std::string file = saved(std::string(b.name) + ".tvc");
        work.clear();
        work.work_type = b.workType;
        work.*b.field = given;
        // With the file named beforehand, the save needs no dialog and no queued path.
        program.file.fileName = file;
        ASSERT_TRUE(program.saveWork());
        work.clear();
        ASSERT_TRUE(program.openWorkFile(file));
        // Proves that file writing and reading keep the mixed line breaks before a page is
        // involved, so a later mismatch points at the page.
        ASSERT_EQ(work.*b.field, given) << b.name;

        open(b.page);
        ASSERT_EQ(page(), b.page);
        // A QPlainTextEdit hands its text back with plain line feeds, whichever kind it was given.
        // Storing that text unedited would lose the difference between the two breaks in given.
        click("cmdSave");
        EXPECT_EQ(work.*b.field, given) << b.name << " on " << pageName(b.page);
        EXPECT_NE(test::readBytes(file).find(given), std::string::npos) << b.name;

        // Once the person edits the text, every line break is stored as typed ones are.
        control<QPlainTextEdit>(b.name)->moveCursor(QTextCursor::End);
        type(b.name, "!\nVol");
        click("cmdSave");
        // The edit was at the end, yet the lone feed after "Guide" becomes a pair as well: the
        // text is converted as a whole, not just where it changed.
        EXPECT_EQ(work.*b.field, "Guide\r\nTo\r\nClassics!\r\nVol") << b.name;
        EXPECT_NE(test::readBytes(file).find("Guide\r\nTo\r\nClassics!\r\nVol"), std::string::npos) << b.name;
    }
}

TEST_F(WorkJourney, BackGoesToTheContinuedTitlePageWhileTheMarkerIsSet)
{
    startTitlePage();
    click("cmdBack");
    EXPECT_EQ(page(), Page::frmGrCpQ);
    // The marker is set in the record before the page opens, and pressing cmdConTitle must leave
    // it as it was.
    work.con2_caller_form = "Form1";
    open(Page::Form1);
    click("cmdConTitle");
    EXPECT_EQ(work.con2_caller_form, "Form1");
}

TEST_F(WorkJourney, SaveReopenAndSaveAsLoseNothing)
{
    startTitlePage();
    type("title", "Harbour Lights \u00e9t\u00e9").type("prev_title", "The Harbour");
    type("collective_title", "Line one\nLine two");
    // The work has no file name yet, so the first Save takes its path from this queue.
    desktop.files = {saved("harbour.tvc")};
    click("cmdSave");
    EXPECT_EQ(shown()->windowTitle(), "harbour.tvc - Form TX - Tavrolune Copyright");
    EXPECT_EQ(program.file.fileName, saved("harbour.tvc"));

    // Save As to a second file, then change the work and open the first again.
    desktop.files = {saved("copy.tvc")};
    menu("mnuSaveAs");
    EXPECT_EQ(shown()->windowTitle(), "copy.tvc - Form TX - Tavrolune Copyright");
    // Nothing was edited between the two saves, so the files must match byte for byte.
    EXPECT_EQ(test::readBytes(saved("copy.tvc")), test::readBytes(saved("harbour.tvc")));

    type("title", " changed");
    desktop.answers = {Answer::No};
    desktop.files = {saved("harbour.tvc")};
    menu("mnuOpen");
    // Save As made copy.tvc the current file, so the question names the copy and not harbour.tvc.
    EXPECT_EQ(desktop.questions.back(), "Do you want to save \"copy.tvc\"?");
    EXPECT_EQ(page(), Page::frmGrCpQ);
    // Answering No dropped " changed", and harbour.tvc still holds the title as first saved.
    EXPECT_EQ(work.title, "Harbour Lights \u00e9t\u00e9");
    EXPECT_EQ(work.collective_title, "Line one\r\nLine two");
    EXPECT_EQ(program.file.fileName, saved("harbour.tvc"));
}

TEST_F(WorkJourney, NewOpenAndExitGoOnOnlyWhenTheSaveWrote)
{
    startTitlePage();
    type("title", "Unsaved");

    // Yes, then a cancelled Save dialog: nothing is lost and the page stays.
    desktop.answers = {Answer::Yes};
    // No path is queued here, and the fixture treats that as a cancelled Save dialog.
    menu("mnuNew");
    EXPECT_EQ(desktop.questions.back(), "Do you want to save your work?");
    EXPECT_EQ(page(), Page::Form1);
    EXPECT_EQ(work.title, "Unsaved");

    // Yes, then a failing disk: the same.
    fs.failAt = test::FaultyFileSystem::Step::Write;
    desktop.answers = {Answer::Yes};
    desktop.files = {saved("full.tvc")};
    menu("mnuExit");
    EXPECT_EQ(desktop.questions.back(), "Do you want to save your work before exiting?");
    EXPECT_FALSE(wizard.quitting());
    EXPECT_EQ(page(), Page::Form1);
    // The work must not take the name of a file whose write failed, or a later Save would go there
    // without asking.
    EXPECT_EQ(program.file.fileName, "");
    fs.failAt = test::FaultyFileSystem::Step::None;

    // Cancel asks nothing more and keeps the page.
    desktop.answers = {Answer::Cancel};
    menu("mnuOpen");
    EXPECT_EQ(page(), Page::Form1);
    EXPECT_TRUE(desktop.files.empty() || desktop.files.front() == saved("full.tvc"));

    // Yes and a good save: New goes on to a fresh registration.
    desktop.files = {saved("kept.tvc")};
    desktop.answers = {Answer::Yes};
    menu("mnuNew");
    EXPECT_EQ(page(), Page::frmWorkType);
    EXPECT_EQ(work.title, "");
    EXPECT_NE(test::readBytes(saved("kept.tvc")).find("Unsaved"), std::string::npos);
}

// A form's answers are still there when the user goes back through the chooser to
// the registration choice and into the interview: New, Open, Exit and the close
// button there ask as a form page does. Before a form is chosen they act at once.
TEST_F(WorkJourney, BackInTheInterviewAFormsWorkIsStillAskedAbout)
{
    // Goes from the registration choice to the form chooser, where worktype(2) selects Form SR.
    open(Page::frmWorkType).click("cmdFormType").click("worktype(2)").click("cmdNext");
    ASSERT_EQ(page(), Page::frmTitleSr);
    type("title", "Harbour Lights");
    // The first Back returns to the chooser and the second to the registration choice, with the
    // title still in the record.
    click("cmdBack").click("cmdBack");
    ASSERT_EQ(page(), Page::frmWorkType);

    const std::string exitQuestion = "Do you want to save your work before exiting?";
    struct Step {
        const char *item;
        std::vector<Answer> answers;
        // An empty optional stands for a dialog the user cancels; a string is the path chosen.
        std::deque<std::optional<std::string>> files;
        std::string question;
    };
    // None of these goes on: Cancel, a cancelled Save dialog, a cancelled Open dialog.
    const std::vector<Step> staying = {
        {"mnuExit", {Answer::Cancel}, {}, exitQuestion},
        {"mnuNew", {Answer::Yes}, {std::nullopt}, "Do you want to save your work?"},
        {"mnuOpen", {Answer::Yes}, {std::nullopt}, "Do you want to save your work?"},
        {"mnuOpen", {Answer::No}, {std::nullopt}, "Do you want to save your work?"},
        {"close", {Answer::Cancel}, {}, exitQuestion},
    };
    // Yes on the registration choice saves too, though its own Save is greyed.
    ASSERT_EQ(page(), Page::frmWorkType);
    desktop.answers = {Answer::Yes};
    // One queue serves both dialogs in turn: the save takes choice.tvc, then the Open dialog is
    // cancelled, so the work stays loaded.
    desktop.files = {saved("choice.tvc"), std::nullopt};
    menu("mnuOpen");
    ASSERT_TRUE(std::filesystem::exists(saved("choice.tvc")));
    {
        WorkRecord reread;
        reread.clear();
        readBufferString(reread, cp1252::decode(test::readBytes(saved("choice.tvc"))));
        EXPECT_EQ(reread.title, "Harbour Lights");
        EXPECT_EQ(reread.work_type, SR);
    }
    // The save above named the file. Left in place, the name would appear in the questions below,
    // and Yes would write without the Save dialog that the steps cancel.
    program.file.fileName.clear();
    for (Page at : {Page::frmWorkType, Page::frmQuestion1, Page::frmQuestion2}) {
        if (at == Page::frmQuestion1)
            click("Command1");
        if (at == Page::frmQuestion2)
            click("newbutton");
        ASSERT_EQ(page(), at);
        for (const Step &step : staying) {
            SCOPED_TRACE(std::string(pageName(at)) + " " + step.item);
            if (at == Page::frmWorkType && std::string(step.item) == "mnuNew") {
                EXPECT_FALSE(enabled("mnuNew")); // the registration choice offers no New
                continue;
            }
            // Emptied for each step so that the comparison below proves exactly one question was
            // asked.
            desktop.questions.clear();
            desktop.answers.assign(step.answers.begin(), step.answers.end());
            desktop.files = step.files;
            if (std::string(step.item) == "close") {
                shown()->close();
                settle();
            } else {
                menu(step.item);
            }
            EXPECT_EQ(desktop.questions, std::vector<std::string>{step.question});
            EXPECT_EQ(page(), at);
            EXPECT_FALSE(wizard.quitting());
            EXPECT_EQ(work.title, "Harbour Lights");
            EXPECT_EQ(work.work_type, SR);
        }
    }

    // Yes writes the work as it stands, Form SR still, and names the file in the
    // next question; the caption stays the question's own.
    desktop.answers = {Answer::Yes};
    desktop.files = {saved("harbour.tvc"), std::nullopt};
    menu("mnuOpen");
    EXPECT_EQ(page(), Page::frmQuestion2);
    EXPECT_EQ(shown()->windowTitle(), "Interview Question - Work Type - Tavrolune Copyright");
    WorkRecord reread;
    reread.clear();
    // Reads the file into a fresh record, so the check cannot pass on values still held in work.
    readBufferString(reread, cp1252::decode(test::readBytes(saved("harbour.tvc"))));
    EXPECT_EQ(reread.title, "Harbour Lights");
    EXPECT_EQ(reread.work_type, SR);
    desktop.answers = {Answer::No};
    menu("mnuNew");
    EXPECT_EQ(desktop.questions.back(), "Do you want to save \"harbour.tvc\"?");
    EXPECT_EQ(page(), Page::frmWorkType);
    EXPECT_EQ(work.title, "");

    // Nothing chosen yet, nothing to lose: Exit ends the program at once.
    desktop.questions.clear();
    // Leaves the registration choice for the first interview question, so Exit is tried there with
    // an empty record.
    click("Command1");
    menu("mnuExit");
    EXPECT_TRUE(wizard.quitting());
    EXPECT_TRUE(desktop.questions.empty());
}

TEST_F(WorkJourney, TheCloseButtonAsksAsExitDoes)
{
    startTitlePage();
    desktop.answers = {Answer::Cancel};
    shown()->close();
    settle();
    EXPECT_EQ(page(), Page::Form1);
    desktop.answers = {Answer::No};
    shown()->close();
    settle();
    EXPECT_TRUE(wizard.quitting());
    EXPECT_TRUE(wizard.windows().empty());
}

TEST_F(WorkJourney, AFailedOpenKeepsTheWorkAndThePage)
{
    startTitlePage();
    type("title", "Mine");
    // The No answers the question about "Mine"; the failure comes afterwards, when the file is
    // read. The old work may therefore be replaced only once the new file has proved readable.
    test::writeBytes(saved("notes.tvc"), "not a work file\r\n");
    desktop.answers = {Answer::No};
    desktop.files = {saved("notes.tvc")};
    menu("mnuOpen");
    EXPECT_EQ(desktop.lastMessage(),
              "Error reading file: " + saved("notes.tvc") + ".\r\nIt is not a Tavrolune Copyright work file.");
    EXPECT_EQ(page(), Page::Form1);
    EXPECT_EQ(text("title"), "Mine");
}

TEST_F(WorkJourney, TheOpeningScreenOpensAWorkFile)
{
    // The trailing underscore keeps the helper saved() within reach; a local of the same name
    // would hide it.
    WorkRecord saved_;
    saved_.clear();
    saved_.work_type = TX;
    saved_.title = "From disk";
    // Builds the file from the core functions, without the program's own Save, so this test
    // depends on Open alone.
    test::writeBytes(saved("disk.tvc"), cp1252::encode(makeBufferString(saved_)) + "\r\n");
    open(Page::frmTavroluneOpen);
    desktop.files = {std::nullopt};
    click("Command2");
    EXPECT_EQ(page(), Page::frmTavroluneOpen);
    desktop.files = {saved("disk.tvc")};
    click("Command2");
    EXPECT_EQ(work.title, "From disk");
    EXPECT_EQ(program.file.fileName, saved("disk.tvc"));
}

} // namespace
} // namespace tavro
